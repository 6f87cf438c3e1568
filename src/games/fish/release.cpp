#include "games/fish/release.h"

#include "engine/clock.h"

#include <algorithm>

namespace fish {

void Release::onStarted()
{
    if (delay <= 0)
        return;
    m_due = Clock::Instance().time() + delay;
    waitForDue();
}

void Release::onActivated()
{
    // Hidden, it waits on; shown again after its time, it goes at once.
    if (m_due >= 0)
        waitForDue();
}

void Release::waitForDue()
{
    stopAllRoutines();
    after(std::max(m_due - Clock::Instance().time(), 0.0), [this] { ReleaseNow(); });
}

void Release::ReleaseNow()
{
    destroyTree(parentItem() ? parentItem() : this);
}

} // namespace fish

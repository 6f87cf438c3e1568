/*
 * Counts the frames' time from the latest showing and, once it reaches TIMEOUT_LOADING, hides the
 * panel and runs the callback given with that showing.
 */
#include "games/fish/loading_panel.h"

#include "engine/geometry.h"

#include <cmath>

namespace fish {

void LoadingPanel::onCreated()
{
    enableFrames();
}

void LoadingPanel::ShowLoading(const QString& text, OwnedCallback<> callBackTimeOut)
{
    setVisible(true);
    description->setText(text);
    m_callBackTimeOut = std::move(callBackTimeOut);
    m_countTimeOut = 0;
    m_isCountTimeOut = true;
}

void LoadingPanel::HideLoading()
{
    setVisible(false);
    m_countTimeOut = 0;
    m_callBackTimeOut = {};
    m_isCountTimeOut = false;
}

void LoadingPanel::onFrame(double seconds)
{
    // The remainder keeps the angle within one turn: from -358 a step of 4 gives -362, which
    // becomes -2.
    setAngle(loadingImage, std::fmod(angleOf(loadingImage) - turnPerFrame, 360));
    if (!m_isCountTimeOut)
        return;
    m_countTimeOut += seconds;
    if (m_countTimeOut < TIMEOUT_LOADING)
        return;
    // Hidden first, so that the callback may show it again.
    const OwnedCallback<> callback = std::move(m_callBackTimeOut);
    // HideLoading empties m_callBackTimeOut, so the callback must already be moved out.
    HideLoading();
    callback();
}

} // namespace fish

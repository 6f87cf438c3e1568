/*
 * Switches a list's looks, and turns a loading that lasts 15 seconds into a failure.
 */
#include "ui/lists/list_status.h"

namespace {
constexpr double loadingTimeout = 15;
}

void ListStatus::onCreated()
{
    btnRetry->onClick.add(this, [this] {
        // Goes first, so that a listener that answers at once is not covered by the loading look.
        showLoading();
        onRetry.fire();
    });
}

void ListStatus::setPhase(Phase phase)
{
    m_phase = phase;
    if (btnRetry)
        btnRetry->setVisible(!onRetry.isEmpty());
    watchLoading();
    emit phaseChanged();
}

void ListStatus::watchLoading()
{
    m_timeout.stop();
    if (m_phase == Loading)
        m_timeout = after(loadingTimeout, [this] { showFailed(); });
}

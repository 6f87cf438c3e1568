/*
 * Decides whether a refused play is sent again or ends. Each busy refusal counts towards the limit
 * until an answer or the end of the play resets it.
 */
#include "games/common/play_errors.h"

PlayErrors::PlayErrors(ViewBase* view, RequestControllerBase& play, double resendDelay)
    : m_view(view), m_play(play), m_resendDelay(resendDelay)
{
}

void PlayErrors::fail(const ErrorMessage& error)
{
    // A closed window bets nothing, so its pause would never end.
    const bool isBusy = error.code == busy || error.code == bonusBusy;
    if (isBusy && !m_view->isActive())
        return end();
    // Five busy refusals in a row each lead to a resend; the sixth falls through and is reported.
    if (isBusy && m_resends < maxResends) {
        ++m_resends;
        m_pending.stop();
        m_isResendDue = true;
        m_pending = m_view->after(m_resendDelay, [this] {
            m_isResendDue = false;
            m_play.ResendRequest();
        });
        return;
    }
    end();
    // The qualified call runs the base handler even if the view overrides it.
    m_view->ViewBase::handleErrorMessage(m_play.code(), m_play.type(), error);
}

void PlayErrors::drop()
{
    if (!m_isResendDue)
        return;
    m_isResendDue = false;
    m_pending.stop();
    end();
}

void PlayErrors::end()
{
    m_resends = 0;
    onEnded.fire();
}

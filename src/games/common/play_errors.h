// What a game does with a play that the server refused: "busy" sends the same request again after a pause, a few
// times at most; not enough money offers the shop; anything else shows the server's message. The windows of mini poker
// and the slots share it.
#pragma once

#include "controllers/api_base_controller.h"
#include "ui/view_base.h"

class PlayErrors {
public:
    static constexpr int busy = 1007;
    static constexpr int bonusBusy = 1004; // a bonus move
    static constexpr int maxResends = 5;

    // The pauses run on the view, so that closing it ends them; it then calls drop().
    PlayErrors(ViewBase* view, RequestControllerBase& play, double resendDelay);

    // From the play's error delegate. Unless a resend is due, the play has ended and onEnded has run.
    void fail(const ErrorMessage& error);
    // The play was answered.
    void succeeded() { m_resends = 0; }
    // Forgets a resend that is due, as the play then ends.
    void drop();
    bool isResending() const { return m_isResendDue; }

    // The play will not be answered: unlock it and stop auto play.
    Event<> onEnded;

private:
    void end();

    ViewBase* m_view;
    RequestControllerBase& m_play;
    double m_resendDelay;
    int m_resends = 0;
    RoutineHandle m_pending;
    bool m_isResendDue = false; // the pause may have ended with the view, before drop()
};

// One money request at a time from a form. Its buttons stay locked from the send until the reply, a failure or a drop
// of the connection, and for at most `limit` seconds; a drop or the limit leaves the outcome unknown, and the player is
// told so, so that nobody pays twice by tapping again.
//
//     RequestLock lock{this, {&btnTopUp}};   // in the view, after its controllers
//     lock.guard(topUpApi);                  // once, in AwakeView
//     if (lock.acquire()) topUpApi.sendRequest(...);
#pragma once

#include "controllers/api_base_controller.h"
#include "engine/ref.h"
#include "engine/routine.h"

class UIButton;
class ViewBase;

class RequestLock : public QObject {
public:
    static constexpr double limit = 30;

    RequestLock(ViewBase* view, std::initializer_list<const Ref<UIButton>*> buttons);

    // False, and nothing changes, while a request is out.
    bool acquire();
    bool isLocked() const { return m_isLocked; }
    // After the reply or its failure; guard() does it by itself.
    void release();

    // The controller's reply and failure release the lock; a failure still reaches the view as before.
    template <class Request, class Response>
    void guard(RequestController<Request, Response>& controller)
    {
        controller.handler.add(this, [this](const Response&) { release(); });
        guardFailures(controller);
    }

private:
    void guardFailures(RequestControllerBase& controller);
    void setButtons(bool enabled);
    void giveUp();
    static Routine watch(QPointer<RequestLock> lock, int request);

    ViewBase* m_view;
    std::vector<const Ref<UIButton>*> m_buttons;
    bool m_isLocked = false;
    int m_request = 0; // which acquire() the watch belongs to
    int m_connection = 0;
    double m_since = 0;
};

/*
 * Disables a form's buttons while a request is out and enables them on its reply, its failure, the
 * end of the session or when the wait is given up. acquire() starts a watch() that carries the
 * request's number, and release() moves the number on, so the watch of a finished request ends
 * silently. If the number still stands when the wait ends, the connection or the time limit was
 * the cause, and giveUp() tells the player.
 */
#include "ui/request_lock.h"

#include "core/log_manager.h"
#include "core/network/network_client.h"
#include "core/player_session.h"
#include "engine/clock.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"
#include "ui/view_base.h"
#include "ui/widgets/ui_button.h"

// Keeps the addresses of the view's Ref members, which must outlive the lock. The buttons behind
// them are looked up at each use and may be missing.
RequestLock::RequestLock(ViewBase* view, std::initializer_list<const Ref<UIButton>*> buttons)
    : m_view(view), m_buttons(buttons)
{
    // A reply to a request of the player before is dropped, so nothing else would open the lock.
    PlayerSession::Instance().onEnded.add(this, [this] {
        if (m_isLocked)
            release();
    });
}

bool RequestLock::acquire()
{
    if (m_isLocked)
        return false;
    m_isLocked = true;
    // Compared in watch(), so that a new connection ends the wait even if IsDisconnected() is
    // false whenever it is checked.
    m_connection = NetworkClient::connectionNumber();
    m_since = Clock::Instance().time();
    setButtons(false);
    // The first acquire() starts watch 1, its release() moves the number to 2, and the next
    // acquire() starts watch 3. Watch 1 can therefore not open the lock of the later request.
    PlayerSession::Instance().start(watch(this, ++m_request));
    return true;
}

void RequestLock::release()
{
    m_isLocked = false;
    ++m_request; // ends the watch
    setButtons(true);
}

void RequestLock::guardFailures(RequestControllerBase& controller)
{
    // Where the controller already has a failure listener, the lock only opens; otherwise it must
    // also pass the error to the view. The choice is made once, so the view's own listeners have
    // to be added before guard() is called.
    if (!controller.handlerError.isEmpty()) {
        controller.handlerError.add(this, [this](const ErrorMessage&) { release(); });
        return;
    }
    controller.handlerError.add(this, [this, &controller](const ErrorMessage& error) {
        release();
        m_view->handleErrorMessage(controller.code(), controller.type(), error);
    });
}

void RequestLock::setButtons(bool enabled)
{
    for (const Ref<UIButton>* button : m_buttons) {
        if (UIButton* widget = button->get())
            widget->SetEnableUIButton(enabled);
    }
}

void RequestLock::giveUp()
{
    LogManager::LogError("A request was left without its reply");
    release();
    DialogManager::ShowLoading(false);
    DialogManager::announce(LanguageManager::LoadKey("REQUEST_OUTCOME_UNKNOWN"));
}

Routine RequestLock::watch(QPointer<RequestLock> lock, int request)
{
    const auto isOver = [lock, request] {
        // The null check comes first because the lock may be destroyed during the wait, and the
        // later conditions read its fields.
        return !lock || lock->m_request != request || NetworkClient::IsDisconnected() ||
               NetworkClient::connectionNumber() != lock->m_connection ||
               Clock::Instance().time() - lock->m_since >= limit;
    };
    co_await until(isOver);
    if (lock && lock->m_request == request)
        lock->giveUp();
}

/*
 * Sends a controller's request and brings the reply back to it by sender id. sendJson keeps the
 * request, makes sure of a listener and then sends; onResponse passes the reply to deliver, or a
 * failure to HandleErrorMessage. The listener is removed when the view turns inactive or the
 * controller is destroyed.
 */
#include "controllers/api_base_controller.h"

#include "core/network/income_message_processor.h"
#include "core/network/network_client.h"
#include "core/player_session.h"

namespace {

// Ids start at 1, as the counter is raised before use, so no controller gets 0, which PushPingApi
// takes as the mark of a server push.
struct SenderIds : Singleton<SenderIds> {
    int last = 0;
};

} // namespace

RequestControllerBase::RequestControllerBase(ControllerOwner* owner, const QString& code, int type)
    : ControllerBase(owner, code.toLower(), type), senderId(++SenderIds::Instance().last)
{
    view->onActiveChange.add(this, &RequestControllerBase::ActiveChange);
}

RequestControllerBase::~RequestControllerBase()
{
    ActiveChange(false);
}

void RequestControllerBase::sendJson(QByteArray content)
{
    requestBase = {code(), type(), senderId, std::move(content)};
    // Called even when the view is inactive, and before sending, so that the reply finds a
    // listener.
    ActiveChange(true);
    ResendRequest();
}

void RequestControllerBase::ResendRequest()
{
    if (!requestBase)
        return;
    // Noted at each send: a request first sent in session 4 and resent in session 5 has its reply
    // accepted in 5.
    m_playerSession = PlayerSession::Instance().number();
    NetworkClient::SendRequest(*requestBase);
}

void RequestControllerBase::ActiveChange(bool active)
{
    if (active) {
        // A request sent again and again, as a shot's, keeps the listener that its first set.
        IncomeMessageProcessor& incoming = IncomeMessageProcessor::Instance();
        const IncomeMessageProcessor::RecordReader reader{m_replyRecord, m_mapReply};
        if (!incoming.isListening(senderId, this, reader))
            incoming.RegisterDataListener(senderId, this, bindTo(this, &RequestControllerBase::onResponse), reader);
    } else if (auto* incoming = IncomeMessageProcessor::existing()) {
        incoming->RemoveListenerSender(senderId);
    }
}

void RequestControllerBase::onResponse(const ResponseObject& response)
{
    // A reply from an earlier session is dropped silently, failures included.
    if (!view || m_playerSession != PlayerSession::Instance().number())
        return;
    if (!response.status)
        HandleErrorMessage(response.error.value_or(ApiErrorConfig::API_FORMAT_ERROR));
    else if (deliver(response) != Outcome::Delivered)
        HandleErrorMessage(ApiErrorConfig::API_FORMAT_ERROR); // the view may be holding a spinner or a locked button
}

void RequestControllerBase::HandleErrorMessage(const ErrorMessage& error)
{
    if (handlerError.isEmpty())
        view->handleErrorMessage(code(), type(), error);
    else
        handlerError.fire(error);
}

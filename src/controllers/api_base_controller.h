// Request controllers. One line declares an operation, and one line in a view uses it:
//
//     using TXMBetApi = ApiBaseController<"txm", 3, TXM3_Request, TXM3_Response>;
//     TXMBetApi betApi{this, &View::onBetAccepted};      // a third argument handles errors in place of the view
//     betApi.sendRequest(roomId, side, userId, amount, moneyType);
//
// A reply is heard while the view is active, or after a request sent while it was not. It is never heard after a
// logout. A controller without a handler hears only failures.
#pragma once

#include "controllers/controller_base.h"
#include "controllers/controller_kinds.h"
#include "core/network/request_base.h"

// The part of a request controller that does not depend on its records.
class RequestControllerBase : public ControllerBase {
public:
    ~RequestControllerBase() override;

    // Sends the text as it is.
    void sendJson(QByteArray content);
    // Queues the last request again; nothing if there was none.
    void ResendRequest();

    // While it has no listener, errors go to the view's handleErrorMessage.
    Event<ErrorMessage> handlerError;

protected:
    RequestControllerBase(ControllerOwner* view, const QString& code, int type);

    // A failed reply, or one that could not be read. By default it goes to handlerError, or to the view without one.
    virtual void HandleErrorMessage(const ErrorMessage& error);

    // Lets a large reply be mapped to its record as it comes, off the main thread.
    void mapAhead(const std::type_info& record, std::shared_ptr<const void> (*map)(const QJsonValue&))
    {
        m_replyRecord = &record;
        m_mapReply = map;
    }

private:
    void ActiveChange(bool active);
    void onResponse(const ResponseObject& response);

    const int senderId;
    std::optional<RequestBase> requestBase;
    int m_playerSession = 0;
    const std::type_info* m_replyRecord = nullptr;
    std::shared_ptr<const void> (*m_mapReply)(const QJsonValue&) = nullptr;
};

// For a view that learns its service code at run time; others use ApiBaseController.
template <class Request, class Response>
class RequestController : public RequestControllerBase {
public:
    RequestController(ControllerOwner* view, const QString& code, int type) : RequestControllerBase(view, code, type)
    {
        // Reading a record with an afterRead may do more than fill it, which belongs on the main thread.
        if constexpr (json::readsOnlyItself<Response>())
            mapAhead(typeid(Response), &ControllerBase::mapRecord<Response>);
    }

    // The values fill the request's members in declared order.
    template <class... Values>
    void sendRequest(Values&&... values)
    {
        send(Request{std::forward<Values>(values)...});
    }
    void send(const Request& request) { sendJson(json::serialize(request)); }

    Event<Response> handler;

private:
    Outcome deliver(const ResponseObject& response) override { return decodeFor(handler, response); }
};

template <ServiceCode Code, int Type, class Request, class Response>
class ApiBaseController : public RequestController<Request, Response> {
public:
    explicit ApiBaseController(ControllerOwner* view) : RequestController<Request, Response>(view, Code.letters, Type)
    {
        static_cast<void>(&listed);
    }

    template <class View, class Handler>
    ApiBaseController(View* view, Handler onReply) : ApiBaseController(view)
    {
        this->handler.add(view, onReply);
    }

    template <class View, class Handler, class ErrorHandler>
    ApiBaseController(View* view, Handler onReply, ErrorHandler onError) : ApiBaseController(view, onReply)
    {
        this->handlerError.add(view, onError);
    }

private:
    static inline const bool listed = ControllerKinds::add<Response>(Code.letters, Type, false);
};

template <ServiceCode Code, int Type, class Request, class Item>
using CollectionApiBase = ApiBaseController<Code, Type, Request, QList<Item>>;

// Push controllers. They listen from their creation until the view is destroyed, also while it is inactive:
//
//     using TXMStepPushApi = PushApiBaseController<"TXM", 2, TXM2_Push>;
//     TXMStepPushApi stepPush{this, &View::onStep};
#pragma once

#include "controllers/controller_base.h"
#include "controllers/controller_kinds.h"

// The part of a push controller that does not depend on its record.
class PushControllerBase : public ControllerBase {
protected:
    PushControllerBase(ControllerOwner* view, const QString& code, int type, bool isPriority);

    // A priority listener also gets the replies of its command; this tells them from pushes.
    virtual bool accepts(const ResponseObject&) const { return true; }

    // Lets a large push of the command be mapped to its record as it comes, off the main thread.
    static void mapAhead(const QString& code, int type, const std::type_info& record,
                         std::shared_ptr<const void> (*map)(const QJsonValue&));

private:
    void HandlerResponse(const ResponseObject& response);
};

// For a view that learns its service code at run time; others use PushApiBaseController.
template <class Push>
class PushController : public PushControllerBase {
public:
    PushController(ControllerOwner* view, const QString& code, int type, bool isPriority = false)
        : PushControllerBase(view, code, type, isPriority)
    {
        // Reading a record with an afterRead may do more than fill it, which belongs on the main thread.
        if constexpr (json::readsOnlyItself<Push>())
            mapAhead(code, type, typeid(Push), &ControllerBase::mapRecord<Push>);
    }

    Event<Push> handler;

private:
    Outcome deliver(const ResponseObject& response) override { return decodeFor(handler, response); }
};

template <ServiceCode Code, int Type, class Push, bool IsPriority = false>
class PushApiBaseController : public PushController<Push> {
public:
    explicit PushApiBaseController(ControllerOwner* view) : PushController<Push>(view, Code.letters, Type, IsPriority)
    {
        static_cast<void>(&listed);
    }

    template <class View, class Handler>
    PushApiBaseController(View* view, Handler onPush) : PushApiBaseController(view)
    {
        this->handler.add(view, onPush);
    }

private:
    static inline const bool listed = ControllerKinds::add<Push>(Code.letters, Type, true);
};

template <ServiceCode Code, int Type, class Item>
using CollectionPushApiBase = PushApiBaseController<Code, Type, QList<Item>>;

template <int Type, class Push>
using SystemPushApi = PushApiBaseController<"sys", Type, Push>;

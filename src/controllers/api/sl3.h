// Controllers of the 3-reel mini slots. One protocol serves "sl3", "s34" and "s3w": the "sl3" controllers take the
// code of their family, and the others pass their own.
#pragma once

#include "controllers/api/slot_request.h"
#include "controllers/push_api_base_controller.h"
#include "network/sl3.h"

template <int Type, class Request, class Response>
class Reel3Api : public RequestController<Request, Response> {
public:
    explicit Reel3Api(ControllerOwner* view, const QString& code = QStringLiteral("sl3"))
        : RequestController<Request, Response>(view, code, Type)
    {
        static_cast<void>(&listed);
    }

private:
    static inline const bool listed = listSlotKind<Response>({"sl3", "s34", "s3w"}, Type, false);
};

class SL3StepPushApi : public PushController<SL3_4_Push> {
public:
    explicit SL3StepPushApi(ControllerOwner* view, const QString& code = QStringLiteral("sl3"))
        : PushController<SL3_4_Push>(view, code, 4, true)
    {
        static_cast<void>(&listed);
    }

private:
    static inline const bool listed = listSlotKind<SL3_4_Push>({"sl3", "s34", "s3w"}, 4, true);
};

using SL3EnterApi = Reel3Api<0, SL3_0_Request, SL3_0_Response>;
using SL3PlayApi = ReportsToItsHandlerOnly<Reel3Api<1, SL3_1_Request, SL3_1_Response>>;
using SL3ReconnectApi = Reel3Api<99, SL3_99_Request, SL3_0_Response>;

// Each variant is its "sl3" controller under its own code.
template <class Base, const char* Code>
struct Reel3Variant : Base {
    explicit Reel3Variant(ControllerOwner* view) : Base(view, QString::fromLatin1(Code)) {}
};
inline constexpr char s34Code[] = "s34";
inline constexpr char s3wCode[] = "s3w";
using S34EnterApi = Reel3Variant<SL3EnterApi, s34Code>;
using S34PlayApi = Reel3Variant<SL3PlayApi, s34Code>;
using S34ReconnectApi = Reel3Variant<SL3ReconnectApi, s34Code>;
using S34StepPushApi = Reel3Variant<SL3StepPushApi, s34Code>;
using S3WEnterApi = Reel3Variant<SL3EnterApi, s3wCode>;
using S3WPlayApi = Reel3Variant<SL3PlayApi, s3wCode>;
using S3WReconnectApi = Reel3Variant<SL3ReconnectApi, s3wCode>;
using S3WStepPushApi = Reel3Variant<SL3StepPushApi, s3wCode>;

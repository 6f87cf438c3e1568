// Request controllers of the slot families, whose service code the machine chooses when it opens. Each kind is listed
// under every code of its family, so whatever checks the client against its messages covers them all.
#pragma once

#include "controllers/api_base_controller.h"

#include <functional>

namespace slot_codes {
// Upper case, as the machines name themselves.
inline const QStringList line{QStringLiteral("SLO"), QStringLiteral("S45"), QStringLiteral("S20")};
inline const QStringList reel3{QStringLiteral("SL3"), QStringLiteral("S34"), QStringLiteral("S3W")};
} // namespace slot_codes

template <class Record>
bool listSlotKind(const std::initializer_list<const char*>& codes, int type, bool isPush)
{
    for (const char* code : codes)
        ControllerKinds::add<Record>(code, type, isPush);
    return true;
}

template <int Type, class Request, class Response>
class LineSlotApi : public RequestController<Request, Response> {
public:
    LineSlotApi(ControllerOwner* view, const QString& code) : RequestController<Request, Response>(view, code, Type)
    {
        static_cast<void>(&listed);
    }

private:
    static inline const bool listed = listSlotKind<Response>({"slo", "s45", "s20"}, Type, false);
};

// A request whose failure goes to handlerError only: without one it is dropped, as every game that sends it sets one.
template <class Base>
class ReportsToItsHandlerOnly : public Base {
public:
    using Base::Base;

protected:
    void HandleErrorMessage(const ErrorMessage& error) override
    {
        if (!this->handlerError.isEmpty())
            this->handlerError.fire(error);
    }
};

// The dialog that a failed bonus move shows after the controller's error handler, set once by the slot games.
struct BonusErrorDialog {
    static inline std::function<void(const ErrorMessage&)> show;
};

// A failure goes to handlerError when one is set, and then always to the bonus error dialog; "busy", which the
// window sends again, shows its dialog once until the window says that a reply came.
template <class Base>
class ShowsBonusError : public Base {
public:
    static constexpr int busy = 1004;

    using Base::Base;

    void answered() { m_hasShownBusy = false; }

protected:
    void HandleErrorMessage(const ErrorMessage& error) override
    {
        if (!this->handlerError.isEmpty())
            this->handlerError.fire(error);
        if (error.code == busy && std::exchange(m_hasShownBusy, true))
            return;
        if (BonusErrorDialog::show)
            BonusErrorDialog::show(error);
    }

private:
    bool m_hasShownBusy = false;
};

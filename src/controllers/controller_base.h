// What all controllers share: one server operation, tied to the view that owns it.
#pragma once

#include "controllers/controller_owner.h"

// Lets a service code be a template argument.
struct ServiceCode {
    consteval ServiceCode(const char (&code)[4]) : letters{code[0], code[1], code[2], 0} {}
    char letters[4];
};

// A controller is a member of its view, and stops listening when it goes.
class ControllerBase : public QObject {
public:
    const QString& code() const { return m_code; }
    int type() const { return m_type; }

protected:
    ControllerBase(ControllerOwner* view, QString code, int type);

    enum class Outcome { Delivered, Unreadable, FailedCheck };
    // Decodes `data` as the controller's record and hands it to the handlers.
    virtual Outcome deliver(const QByteArray& data) = 0;

    // A record with `bool valid() const` checks itself. Without a handler nobody waits for the record, so it is not
    // read at all.
    template <class Record>
    static Outcome decodeFor(const Event<Record>& handler, const QByteArray& data)
    {
        if (handler.isEmpty())
            return Outcome::Delivered;
        const std::optional<Record> record = json::parse<Record>(data);
        if (!record)
            return Outcome::Unreadable;
        if constexpr (requires { record->valid(); }) {
            if (!record->valid())
                return Outcome::FailedCheck;
        }
        handler.fire(*record);
        return Outcome::Delivered;
    }

    // Null once the view is destroyed.
    ControllerOwner* view;

private:
    QString m_code;
    int m_type;
};

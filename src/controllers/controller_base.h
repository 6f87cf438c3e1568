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
    // Decodes the envelope's data as the controller's record and hands it to the handlers.
    virtual Outcome deliver(const ResponseObject& response) = 0;

    // The envelope's record, from its text, from what was parsed of it ahead, or as it was mapped ahead.
    template <class Record>
    static std::optional<Record> recordOf(const ResponseObject& response)
    {
        if (response.mapped && *response.mappedType == typeid(Record))
            return *static_cast<const std::optional<Record>*>(response.mapped.get());
        return response.parsedData ? json::fromValue<Record>(*response.parsedData) : json::parse<Record>(response.data);
    }

    // The record mapped ahead, off the main thread, as recordOf takes it back.
    template <class Record>
    static std::shared_ptr<const void> mapRecord(const QJsonValue& value)
    {
        return std::make_shared<const std::optional<Record>>(json::fromValue<Record>(value));
    }

    // A record with `bool valid() const` checks itself. Without a handler nobody waits for the record, so it is not
    // read at all.
    template <class Record>
    static Outcome decodeFor(const Event<Record>& handler, const ResponseObject& response)
    {
        return handler.isEmpty() ? Outcome::Delivered : handOut(handler, recordOf<Record>(response));
    }
    template <class Record>
    static Outcome decodeFor(const Event<Record>& handler, const QByteArray& data)
    {
        return handler.isEmpty() ? Outcome::Delivered : handOut(handler, json::parse<Record>(data));
    }

    // Null once the view is destroyed.
    ControllerOwner* view;

private:
    template <class Record>
    static Outcome handOut(const Event<Record>& handler, const std::optional<Record>& record)
    {
        if (!record)
            return Outcome::Unreadable;
        if constexpr (requires { record->valid(); }) {
            if (!record->valid())
                return Outcome::FailedCheck;
        }
        handler.fire(*record);
        return Outcome::Delivered;
    }

    QString m_code;
    int m_type;
};

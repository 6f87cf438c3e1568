// Takes decoded frames from the socket's thread and hands them to their listeners on the main thread.
//
// Each fixed step takes every waiting priority frame or, if there is none, every waiting normal frame. They are handed
// out in the next display frame, in the order they arrived. A large frame, such as the pots of every game, is read
// ahead, envelope and record text: on the socket's thread as it comes, where a push is also mapped to its record, so
// that its frame costs only its listeners; or, when it was fed on the main thread, by the step that takes it if
// somebody listens for it then.
#pragma once

#include "core/network/message_packet.h"
#include "core/network/response_object.h"
#include "engine/event.h"
#include "engine/singleton.h"

#include <QMutex>
#include <QPointer>
#include <QSet>

#include <map>

class IncomeMessageProcessor : public QObject, public Singleton<IncomeMessageProcessor> {
public:
    using Callback = std::function<void(const ResponseObject&)>;

    IncomeMessageProcessor();

    // The only call that any thread may make.
    void PushMessage(MessagePacket packet);

    // Replaces an earlier listener of that sender id, and stays for later replies.
    void RegisterDataListener(int senderId, QObject* owner, Callback callback);
    void RemoveListenerSender(int senderId);
    // Listens until the owner is destroyed. A priority listener also gets the replies of its command.
    void RegisterPush(const QString& command, bool priority, QObject* owner, Callback callback);

    // Maps the record of a large push of the command as it comes on the socket's thread, so that its hand-out costs
    // the main thread only its listeners. It must read the record and do nothing else. A command whose listeners read
    // records of two types is mapped at its hand-out, by each as before.
    using Reader = std::shared_ptr<const void> (*)(const QJsonValue&);
    void RegisterReader(const QString& command, const std::type_info& record, Reader reader);

    // A push listener that is yet to be registered.
    struct PendingPush {
        QString command;
        bool priority = false;
        QPointer<QObject> owner;
        Callback callback;
    };
    using PendingPushes = std::vector<PendingPush>;
    // While `into` is set, RegisterPush keeps listeners there rather than registering them: a tree that is built
    // before it is shown must hear nothing, and make no command a priority one, until it comes to life. Null ends it.
    void DeferPushes(PendingPushes* into) { m_deferred = into; }
    // Registers in their order those whose owner is still there.
    void RegisterPushes(PendingPushes pending);

private:
    struct DataListener {
        QPointer<QObject> Obj;
        Callback ActionCallback;
    };
    struct Arrival {
        MessagePacket packet;
        QString command; // upper case, as the listeners are kept
        quint64 order;   // counts from 1 in the order the frames came off the wire
        qint64 queuedNs; // for a measuring run, when the frame was queued
        // The envelope, if the frame was read ahead: nothing in it when the frame holds no envelope.
        std::optional<std::optional<ResponseObject>> read;
    };
    struct Batch {
        qint64 takenInFrame;
        bool isPriority;
        std::vector<Arrival> arrivals;
    };

    // On the socket's thread, outside the lock.
    void mapAhead(const QString& command, ResponseObject& envelope);
    void takeFrames();
    bool isListenedFor(const Arrival& arrival, bool isPriority) const;
    void dispatchTaken();
    void dispatch(const Arrival& arrival, bool isPriority);

    struct RecordReader {
        const std::type_info* record;
        Reader read; // null where records of two types are read
    };

    QMutex m_lock; // guards the next five
    std::vector<Arrival> queue;
    std::vector<Arrival> queuePriority;
    QSet<QString> m_priorityCommands;
    quint64 m_arrivals = 0;
    QHash<QString, RecordReader> m_readers;

    std::deque<Batch> m_taken;
    QHash<int, DataListener> ResponsePacketDataListeners;
    std::map<QString, Event<ResponseObject>> PushPacketDataListeners;
    std::map<QString, Event<ResponseObject>> PushPriorityPacketDataListeners;
    PendingPushes* m_deferred = nullptr;
};

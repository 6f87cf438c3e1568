// Takes decoded frames from the socket's thread and hands them to their listeners on the main thread.
//
// Each fixed step takes every waiting priority frame or, if there is none, every waiting normal frame. They are handed
// out in the next display frame, in the order they arrived. A large frame, such as the pots of every game, is read
// ahead, envelope and record text: on the socket's thread as it comes, where it is also mapped to its record when its
// listeners have given their reader, so that its frame costs only its listeners; or, when it was fed on the main
// thread, by the step that takes it if somebody listens for it then. A frame whose listeners gave their reader, such
// as a spin's reply or a room's step, is read and mapped on the socket's thread whatever its size, and a push of a
// command that has had listeners is read whole there; of any other frame that comes there the envelope is read there.
// A record's text not yet parsed is parsed at its hand-out, once for all its listeners.
//
// The socket's thread reads the readers and the priority commands under the lock and calls a reader outside it; the
// listeners themselves are the main thread's alone. A reply's listener may be replaced between its frame's arrival and
// its hand-out, so the record mapped ahead goes only to a listener that reads the type that was mapped.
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

    // Maps a record of a frame's text, and does nothing else: a std::optional of `record`, as json::fromValue gives it.
    using Reader = std::shared_ptr<const void> (*)(const QJsonValue&);
    struct RecordReader {
        const std::type_info* record = nullptr;
        Reader read = nullptr; // null where records of two types are read, or one whose reading does more
    };

    // Replaces an earlier listener of that sender id, and stays for later replies. With a reader, a large reply is
    // mapped to its record as it comes on the socket's thread.
    void RegisterDataListener(int senderId, QObject* owner, Callback callback, RecordReader reader);
    void RegisterDataListener(int senderId, QObject* owner, Callback callback)
    {
        RegisterDataListener(senderId, owner, std::move(callback), RecordReader{});
    }
    // Whether the owner listens to that sender id already, with the same reader, as RegisterDataListener() keeps it.
    bool isListening(int senderId, const QObject* owner, const RecordReader& reader) const
    {
        const auto known = ResponsePacketDataListeners.constFind(senderId);
        return known != ResponsePacketDataListeners.cend() && known->Obj == owner &&
               known->record == (reader.read ? reader.record : nullptr);
    }
    void RemoveListenerSender(int senderId);
    // Listens until the owner is destroyed. A priority listener also gets the replies of its command.
    void RegisterPush(const QString& command, bool priority, QObject* owner, Callback callback);

    // Maps the record of a large push of the command as it comes on the socket's thread, so that its hand-out costs
    // the main thread only its listeners. It must read the record and do nothing else. A command whose listeners read
    // records of two types is mapped at its hand-out, by each as before.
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
        // Shared, so that a hand-out holds it while it runs, in case it replaces its own listener, without a copy.
        std::shared_ptr<const Callback> ActionCallback;
        const std::type_info* record = nullptr; // where it gave a reader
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

    // What maps a frame of the command from that sender, if any does; on the socket's thread.
    RecordReader readerOf(const QString& command, int senderId);
    // Whether a push listener of the command has been registered, though it may have gone since; on the socket's
    // thread.
    bool wasListenedFor(const QString& command);
    // On the main thread, at a reply's hand-out.
    static bool readsMapped(const std::type_info* record, const ResponseObject& envelope);
    static void dropMappedUnlessReadBy(const std::type_info* record, ResponseObject& envelope);
    void takeFrames();
    bool isListenedFor(const Arrival& arrival, bool isPriority) const;
    void dispatchTaken();
    void dispatch(const Arrival& arrival, bool isPriority);

    QMutex m_lock; // guards the next seven
    std::vector<Arrival> queue;
    std::vector<Arrival> queuePriority;
    QSet<QString> m_priorityCommands;
    QSet<QString> m_listenedCommands;
    quint64 m_arrivals = 0;
    QHash<QString, RecordReader> m_readers;
    QHash<int, RecordReader> m_replyReaders; // by sender id, as the reply listeners give them

    std::deque<Batch> m_taken;
    QHash<int, DataListener> ResponsePacketDataListeners;
    std::map<QString, Event<ResponseObject>> PushPacketDataListeners;
    std::map<QString, Event<ResponseObject>> PushPriorityPacketDataListeners;
    PendingPushes* m_deferred = nullptr;
};

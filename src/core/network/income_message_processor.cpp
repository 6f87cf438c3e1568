#include "core/network/income_message_processor.h"

#include "core/network/message_order.h"
#include "core/network/queue_waits.h"
#include "engine/clock.h"

#include <QThread>

namespace {

// A smaller frame is read at its hand-out: it costs little either way, and a step that takes thousands of them would
// otherwise hold all that it read until the next frame.
constexpr qsizetype readAheadBytes = 512;

std::optional<ResponseObject> envelopeOf(const MessagePacket& packet)
{
    // Blank text or null would read as an envelope of defaults: a failure, which a push would show the player.
    std::optional<ResponseObject> envelope = readEnvelope(packet.Content);
    if (envelope)
        envelope->senderId = packet.senderid;
    return envelope;
}

// Told when the frame is handed out, wherever it was read.
void warnUnreadable(const MessagePacket& packet)
{
    qWarning("The frame %s holds no valid envelope", qPrintable(packet.Command()));
}

// The envelope and, where it succeeded, its record's text parsed, which a frame read at its hand-out reads only where a
// handler waits for it.
std::optional<ResponseObject> readAhead(const MessagePacket& packet)
{
    std::optional<ResponseObject> envelope = envelopeOf(packet);
    if (envelope && envelope->status)
        envelope->parsedData = json::parseValue(envelope->data);
    return envelope;
}

} // namespace

IncomeMessageProcessor::IncomeMessageProcessor()
{
    Clock::Instance().onFixedStep.add(this, &IncomeMessageProcessor::takeFrames);
    Clock::Instance().onFrame.add(this, [this](double) { dispatchTaken(); });
}

void IncomeMessageProcessor::PushMessage(MessagePacket packet)
{
    const QString command = packet.Command().toUpper();
    const qint64 queuedNs = queue_waits::queuedNow();
    // A frame that comes on the socket's thread is read there, outside the lock, whether or not anybody listens: it
    // costs the main thread nothing. A large one is read whole, and mapped there too where its record's type is known,
    // as is a frame of any size whose record's type is known, since each listener would otherwise read it again, and a
    // push of a command that has been listened for. Of any other its envelope is read there and its record's text at
    // its hand-out, if anybody listens then. A frame fed on the main thread waits for the step that takes it.
    std::optional<std::optional<ResponseObject>> read;
    if (QThread::currentThread() != thread()) {
        const bool isLarge = packet.Content.size() >= readAheadBytes;
        const RecordReader reader = readerOf(command, packet.senderid);
        if (!isLarge && !reader.read && (packet.senderid != 0 || !wasListenedFor(command))) {
            read.emplace(envelopeOf(packet));
        } else {
            read.emplace(readAhead(packet));
            if (std::optional<ResponseObject>& envelope = *read; envelope && envelope->parsedData && reader.read) {
                envelope->mapped = reader.read(*envelope->parsedData);
                envelope->mappedType = reader.record;
                // The parse is let go here, where freeing its values costs the main thread nothing: the listeners
                // take the record, and one that reads another type, or a reply's new listener, reads the text.
                envelope->parsedData.reset();
            }
        }
    }
    const QMutexLocker lock(&m_lock);
    (m_priorityCommands.contains(command) ? queuePriority : queue)
        .push_back({std::move(packet), command, ++m_arrivals, queuedNs, std::move(read)});
}

void IncomeMessageProcessor::RegisterDataListener(int senderId, QObject* owner, Callback callback, RecordReader reader)
{
    if (!reader.read)
        reader.record = nullptr;
    const auto known = ResponsePacketDataListeners.constFind(senderId);
    // The lock is taken only where the socket's thread could see a change: a request sent again, as most are, keeps
    // its reader.
    if (known == ResponsePacketDataListeners.cend() ? reader.read != nullptr : known->record != reader.record) {
        const QMutexLocker lock(&m_lock);
        if (reader.read)
            m_replyReaders.insert(senderId, reader);
        else
            m_replyReaders.remove(senderId);
    }
    ResponsePacketDataListeners.insert(senderId,
                                       {owner, std::make_shared<const Callback>(std::move(callback)), reader.record});
}

void IncomeMessageProcessor::RemoveListenerSender(int senderId)
{
    const auto known = ResponsePacketDataListeners.constFind(senderId);
    if (known == ResponsePacketDataListeners.cend())
        return;
    if (known->record) {
        const QMutexLocker lock(&m_lock);
        m_replyReaders.remove(senderId);
    }
    ResponsePacketDataListeners.erase(known);
}

void IncomeMessageProcessor::RegisterPush(const QString& command, bool priority, QObject* owner, Callback callback)
{
    if (m_deferred) {
        m_deferred->push_back({command, priority, owner, std::move(callback)});
        return;
    }
    const QString key = command.toUpper();
    (priority ? PushPriorityPacketDataListeners : PushPacketDataListeners)[key].add(owner, callback);
    const QMutexLocker lock(&m_lock);
    if (priority)
        m_priorityCommands.insert(key);
    m_listenedCommands.insert(key);
}

void IncomeMessageProcessor::RegisterReader(const QString& command, const std::type_info& record, Reader reader)
{
    const QMutexLocker lock(&m_lock);
    const QString key = command.toUpper();
    if (const auto known = m_readers.find(key); known == m_readers.end())
        m_readers.insert(key, {&record, reader});
    else if (*known->record != record)
        known->read = nullptr;
}

bool IncomeMessageProcessor::wasListenedFor(const QString& command)
{
    const QMutexLocker lock(&m_lock);
    return m_listenedCommands.contains(command);
}

IncomeMessageProcessor::RecordReader IncomeMessageProcessor::readerOf(const QString& command, int senderId)
{
    // A priority command's replies go to its push listeners, which read the command's record.
    const QMutexLocker lock(&m_lock);
    if (senderId == 0 || m_priorityCommands.contains(command))
        return m_readers.value(command);
    return m_replyReaders.value(senderId);
}

bool IncomeMessageProcessor::readsMapped(const std::type_info* record, const ResponseObject& envelope)
{
    return !envelope.mapped || (record && *record == *envelope.mappedType);
}

void IncomeMessageProcessor::dropMappedUnlessReadBy(const std::type_info* record, ResponseObject& envelope)
{
    // The listener that gave the reader may have been replaced since, by one that reads another record or reads it
    // itself; it then maps the text as it would have without.
    if (!readsMapped(record, envelope)) {
        envelope.mapped.reset();
        envelope.mappedType = nullptr;
    }
}

void IncomeMessageProcessor::RegisterPushes(PendingPushes pending)
{
    for (PendingPush& push : pending) {
        if (push.owner)
            RegisterPush(push.command, push.priority, push.owner, std::move(push.callback));
    }
}

void IncomeMessageProcessor::takeFrames()
{
    {
        const QMutexLocker lock(&m_lock);
        const bool isPriority = !queuePriority.empty();
        if (!isPriority && queue.empty())
            return;
        m_taken.push_back(
            {Clock::Instance().frameCount(), isPriority, std::exchange(isPriority ? queuePriority : queue, {})});
    }
    Batch& batch = m_taken.back();
    for (Arrival& arrival : batch.arrivals) {
        if (!arrival.read && arrival.packet.Content.size() >= readAheadBytes &&
            isListenedFor(arrival, batch.isPriority))
            arrival.read.emplace(readAhead(arrival.packet));
    }
}

bool IncomeMessageProcessor::isListenedFor(const Arrival& arrival, bool isPriority) const
{
    if (!isPriority && arrival.packet.senderid != 0) {
        const auto listener = ResponsePacketDataListeners.constFind(arrival.packet.senderid);
        return listener != ResponsePacketDataListeners.cend() && isAlive(listener->Obj);
    }
    const auto& table = isPriority ? PushPriorityPacketDataListeners : PushPacketDataListeners;
    const auto listeners = table.find(arrival.command);
    return listeners != table.end() && !listeners->second.isEmpty();
}

void IncomeMessageProcessor::dispatchTaken()
{
    while (!m_taken.empty() && m_taken.front().takenInFrame < Clock::Instance().frameCount()) {
        const Batch batch = std::move(m_taken.front());
        m_taken.pop_front();
        for (const Arrival& arrival : batch.arrivals)
            dispatch(arrival, batch.isPriority);
    }
}

void IncomeMessageProcessor::dispatch(const Arrival& arrival, bool isPriority)
{
    const MessagePacket& packet = arrival.packet;
    queue_waits::handedOn(arrival.queuedNs);
    const message_order::Handling handling(arrival.order);
    const auto envelope = [&] {
        std::optional<ResponseObject> read = arrival.read ? *arrival.read : envelopeOf(packet);
        if (!read)
            warnUnreadable(packet);
        return read;
    };
    if (!isPriority && packet.senderid != 0) {
        const auto listener = ResponsePacketDataListeners.constFind(packet.senderid);
        if (listener == ResponsePacketDataListeners.cend() || !isAlive(listener->Obj))
            return;
        const std::shared_ptr<const Callback> callback = listener->ActionCallback;
        const std::type_info* const record = listener->record;
        // An envelope read ahead, with a record mapped for this listener if any, is handed on as it stands.
        if (arrival.read && *arrival.read && readsMapped(record, **arrival.read))
            return (*callback)(**arrival.read);
        // Somebody waits for this reply, so one that cannot be read counts as a failure without an error.
        ResponseObject reply = envelope().value_or(ResponseObject{.senderId = packet.senderid});
        dropMappedUnlessReadBy(record, reply);
        (*callback)(reply);
        return;
    }
    const auto& table = isPriority ? PushPriorityPacketDataListeners : PushPacketDataListeners;
    const auto listeners = table.find(arrival.command);
    if (listeners == table.end())
        return;
    std::optional<ResponseObject> envelopeRead = envelope();
    if (!envelopeRead)
        return;
    // Parsed once for all its listeners, where each would otherwise parse the text itself.
    if (envelopeRead->status && !envelopeRead->mapped && !envelopeRead->parsedData && !listeners->second.isEmpty())
        envelopeRead->parsedData = json::parseValue(envelopeRead->data);
    listeners->second.fire(*envelopeRead);
}

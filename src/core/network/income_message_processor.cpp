#include "core/network/income_message_processor.h"

#include "core/network/message_order.h"
#include "core/network/queue_waits.h"
#include "engine/clock.h"

namespace {

// A smaller frame is read at its hand-out: it costs little either way, and a step that takes thousands of them would
// otherwise hold all that it read until the next frame.
constexpr qsizetype readAheadBytes = 512;

std::optional<ResponseObject> ConvertMessage(const MessagePacket& packet)
{
    // Blank text or null would read as an envelope of defaults: a failure, which a push would show the player.
    if (std::optional<ResponseObject> envelope = readEnvelope(packet.Content)) {
        envelope->senderId = packet.senderid;
        return envelope;
    }
    qWarning("The frame %s holds no valid envelope", qPrintable(packet.Command()));
    return std::nullopt;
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
    const QMutexLocker lock(&m_lock);
    (m_priorityCommands.contains(command) ? queuePriority : queue)
        .push_back({std::move(packet), command, ++m_arrivals, queuedNs});
}

void IncomeMessageProcessor::RegisterDataListener(int senderId, QObject* owner, Callback callback)
{
    ResponsePacketDataListeners.insert(senderId, {owner, std::move(callback)});
}

void IncomeMessageProcessor::RemoveListenerSender(int senderId)
{
    ResponsePacketDataListeners.remove(senderId);
}

void IncomeMessageProcessor::RegisterPush(const QString& command, bool priority, QObject* owner, Callback callback)
{
    if (m_deferred) {
        m_deferred->push_back({command, priority, owner, std::move(callback)});
        return;
    }
    (priority ? PushPriorityPacketDataListeners : PushPacketDataListeners)[command.toUpper()].add(owner, callback);
    if (priority) {
        const QMutexLocker lock(&m_lock);
        m_priorityCommands.insert(command.toUpper());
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
    for (std::size_t at = 0; at < batch.arrivals.size(); ++at) {
        const Arrival& arrival = batch.arrivals[at];
        if (arrival.packet.Content.size() < readAheadBytes || !isListenedFor(arrival, batch.isPriority))
            continue;
        std::optional<ResponseObject> envelope = ConvertMessage(arrival.packet);
        // Its record too, which a frame read at its hand-out reads only where a handler waits for it.
        if (envelope && envelope->status)
            envelope->parsedData = json::parseValue(envelope->data);
        batch.read.emplace(at, std::move(envelope));
    }
}

bool IncomeMessageProcessor::isListenedFor(const Arrival& arrival, bool isPriority) const
{
    if (!isPriority && arrival.packet.senderid != 0)
        return isAlive(ResponsePacketDataListeners.value(arrival.packet.senderid).Obj);
    const auto& table = isPriority ? PushPriorityPacketDataListeners : PushPacketDataListeners;
    const auto listeners = table.find(arrival.command);
    return listeners != table.end() && !listeners->second.isEmpty();
}

void IncomeMessageProcessor::dispatchTaken()
{
    while (!m_taken.empty() && m_taken.front().takenInFrame < Clock::Instance().frameCount()) {
        const Batch batch = std::move(m_taken.front());
        m_taken.pop_front();
        for (std::size_t at = 0; at < batch.arrivals.size(); ++at) {
            const auto read = batch.read.find(at);
            dispatch(batch.arrivals[at], batch.isPriority, read != batch.read.end() ? &read->second : nullptr);
        }
    }
}

void IncomeMessageProcessor::dispatch(const Arrival& arrival, bool isPriority,
                                      const std::optional<ResponseObject>* read)
{
    const MessagePacket& packet = arrival.packet;
    queue_waits::handedOn(arrival.queuedNs);
    const message_order::Handling handling(arrival.order);
    const auto envelope = [&] { return read ? *read : ConvertMessage(packet); };
    if (!isPriority && packet.senderid != 0) {
        // Somebody waits for this reply, so one that cannot be read counts as a failure without an error.
        const DataListener listener = ResponsePacketDataListeners.value(packet.senderid);
        if (isAlive(listener.Obj))
            listener.ActionCallback(envelope().value_or(ResponseObject{.senderId = packet.senderid}));
        return;
    }
    const auto& table = isPriority ? PushPriorityPacketDataListeners : PushPacketDataListeners;
    const auto listeners = table.find(arrival.command);
    if (listeners == table.end())
        return;
    if (const std::optional<ResponseObject> envelopeRead = envelope())
        listeners->second.fire(*envelopeRead);
}

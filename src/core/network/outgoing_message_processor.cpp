/*
 * Moves requests through two queues, so that packing is kept out of the fixed step that releases
 * them. A fixed step shifts the oldest request into the second queue with the current frame
 * number; the frame handler packs those of earlier frames, in order.
 */
#include "core/network/outgoing_message_processor.h"

#include "core/network/frame_log.h"
#include "core/network/network_client.h"
#include "core/network/queue_waits.h"
#include "engine/clock.h"

OutgoingMessageProcessor::OutgoingMessageProcessor()
{
    Clock::Instance().onFixedStep.add(this, &OutgoingMessageProcessor::takeRequest);
    Clock::Instance().onFrame.add(this, [this](double) { sendTaken(); });
}

void OutgoingMessageProcessor::PushMessage(RequestBase request)
{
    queue.push_back({std::move(request), queue_waits::queuedNow()});
}

void OutgoingMessageProcessor::takeRequest()
{
    if (queue.empty())
        return;
    m_taken.push_back({Clock::Instance().frameCount(), std::move(queue.front())});
    queue.pop_front();
}

void OutgoingMessageProcessor::sendTaken()
{
    // The frames go out together, in one write: each write wakes the socket's thread.
    QByteArray frames;
    // A request taken in frame 7 waits until frame 8; two fixed steps in frame 7 put two requests
    // into one write.
    for (; !m_taken.empty() && m_taken.front().inFrame < Clock::Instance().frameCount(); m_taken.pop_front()) {
        const RequestBase& request = m_taken.front().queued.request;
        queue_waits::handedOn(m_taken.front().queued.queuedNs);
        MessagePacket packet{
            .Code = request.Code, .Type = request.Type, .senderid = request.SenderId, .Content = request.content};
        frames += packet.Pack(NetworkClient::codec());
        // Pack has filled in the flag and length by now.
        logSentFrame(packet);
    }
    if (!frames.isEmpty())
        NetworkClient::SendData(frames);
}

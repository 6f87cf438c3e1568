/*
 * Holds the one socket and ties it to the message queues: received packets are pushed to the
 * incoming processor, while requests go to the outgoing one, which comes back through SendData
 * with finished frames. Init builds the socket and stores the address, and StartNetwork connects
 * to it. Before Init, starting, stopping and sending do nothing.
 */
#include "core/network/network_client.h"

#include "core/log_manager.h"
#include "core/network/frame_log.h"
#include "core/network/income_message_processor.h"
#include "core/network/outgoing_message_processor.h"
#include "engine/text_format.h"

NetworkClient::NetworkClient()
{
    IncomeMessageProcessor::Instance(); // made first, so that it outlives the socket's thread
}

void NetworkClient::Init(const QString& host, int port)
{
    LogManager::LogNormal(formatText("StartNetwork, ip: {0}, port: {1}", host, port));
    const auto onReceivedPacket = [incoming = &IncomeMessageProcessor::Instance()](MessagePacket packet) {
        // Logged first, since the push moves the packet away.
        logReceivedFrame(packet);
        incoming->PushMessage(std::move(packet));
    };
    const auto onConnectError = [] {
        LogManager::LogError("Network Connect Exception");
        Instance().OnConnectErrorCallback.fire();
    };
    NetworkClient& self = Instance();
    self.client = std::make_unique<FrameSocket>(self.m_codec.xorKey, onReceivedPacket, onConnectError);
    self.serverHost = host;
    self.serverPort = port;
}

void NetworkClient::StartNetwork()
{
    if (NetworkClient& self = Instance(); self.client) {
        // Counted before Connect, so that whatever Connect sets off already sees the new number. A
        // call before Init counts nothing.
        ++self.m_connectionNumber;
        self.client->Connect(self.serverHost, self.serverPort);
    }
}

void NetworkClient::StopNetwork()
{
    if (Instance().client)
        Instance().client->Close();
}

bool NetworkClient::IsDisconnected()
{
    return Instance().client && !Instance().client->IsConnected();
}

void NetworkClient::SendData(const QByteArray& frame)
{
    if (Instance().client)
        Instance().client->Send(frame);
}

void NetworkClient::SendRequest(RequestBase request)
{
    OutgoingMessageProcessor::Instance().PushMessage(std::move(request));
}

FrameSocket::Traffic NetworkClient::traffic()
{
    return Instance().client ? Instance().client->traffic() : FrameSocket::Traffic();
}

// Cuts frames out of a byte stream, however the reads split it.
#pragma once

#include "core/network/message_packet.h"

#include <functional>

class FrameReader {
public:
    static constexpr int HeaderPhaseSize = MessagePacket::FlagSize + MessagePacket::LengthSize;

    explicit FrameReader(QByteArray xorKey) : m_xorKey(std::move(xorKey)) {}

    // Hands out every frame that the bytes complete. False at a frame that cannot be read: the stream has no marks to
    // find the next one by, so the connection must be closed.
    [[nodiscard]] bool feed(QByteArrayView bytes, const std::function<void(MessagePacket)>& onPacket);

private:
    QByteArray m_xorKey;
    QByteArray m_cache;
};

/*
 * Collects stream bytes and unpacks each complete frame, keeping an unfinished tail for the next
 * call.
 */
#include "core/network/frame_reader.h"

#include <QtEndian>

bool FrameReader::feed(QByteArrayView bytes, const std::function<void(MessagePacket)>& onPacket)
{
    m_cache.append(bytes);
    QByteArrayView rest = m_cache;
    while (rest.size() >= HeaderPhaseSize) {
        // The length excludes the inner header, and is checked before any size is computed from
        // it.
        const auto length = qFromBigEndian<qint32>(rest.data() + MessagePacket::FlagSize);
        if (length < 0 || length > MessagePacket::maxPayloadSize)
            return false;
        const qsizetype bodySize = MessagePacket::HeaderSize + length;
        if (rest.size() < HeaderPhaseSize + bodySize)
            break;
        auto packet = MessagePacket::Unpack(uchar(rest[0]), rest.sliced(HeaderPhaseSize, bodySize), m_xorKey);
        if (!packet)
            return false;
        onPacket(std::move(*packet));
        rest = rest.sliced(HeaderPhaseSize + bodySize);
    }
    // `rest` points into the cache, so trimming waits until the loop ends, and onPacket must not
    // call feed().
    m_cache.remove(0, m_cache.size() - rest.size());
    return true;
}

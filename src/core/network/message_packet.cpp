#include "core/network/message_packet.h"

#include "core/network/lzma.h"
#include "engine/text_format.h"

#include <QUuid>
#include <QtEndian>

#include <algorithm>

namespace {

// Its own inverse.
void scramble(char* bytes, qsizetype size, const QByteArray& key)
{
    const qsizetype keySize = key.size();
    if (keySize == 0 || size == 0)
        return;
    // A turn of the key at a time, with nothing to test within it: every push passes through here.
    for (qsizetype start = 0; start < size; start += keySize) {
        const qsizetype end = std::min(size, start + keySize);
        for (qsizetype at = start; at < end; ++at)
            bytes[at] ^= key[at - start];
    }
}

void scramble(QByteArray& payload, const QByteArray& key)
{
    if (!payload.isEmpty() && !key.isEmpty())
        scramble(payload.data(), payload.size(), key);
}

void appendInt32(QByteArray& bytes, qint32 value)
{
    const qint32 bigEndian = qToBigEndian(value);
    bytes.append(reinterpret_cast<const char*>(&bigEndian), sizeof bigEndian);
}

// In lower case. A code is a few ASCII letters, written straight in; anything else goes through UTF-8.
void appendCode(QByteArray& bytes, const QString& code)
{
    if (std::ranges::any_of(code, [](QChar c) { return c.unicode() >= 0x80; })) {
        bytes.append(code.toLower().toUtf8());
        return;
    }
    for (const QChar c : code)
        bytes.append(char(c.toLower().unicode()));
}

} // namespace

QByteArray MessagePacket::Pack(const PacketCodec& codec)
{
    const QByteArray compressed = codec.FlagCompress ? lzma::CompressStream(Content) : QByteArray();
    const QByteArray& payload = codec.FlagCompress ? compressed : Content;
    flag &= ~(CompressFlag | EncryptFlag);
    flag |= (codec.FlagCompress ? CompressFlag : 0) | (codec.FlagEncrypt ? EncryptFlag : 0);
    length = int(payload.size());

    // Put together in one buffer, the payload scrambled in place: a shot's report goes out at every fixed step.
    QByteArray frame;
    frame.reserve(FlagSize + LengthSize + HeaderSize + payload.size());
    frame.append(char(flag));
    appendInt32(frame, length);
    appendCode(frame, Code);
    frame.append(char(Type));
    appendInt32(frame, senderid);
    const qsizetype start = frame.size();
    frame.append(payload);
    if (codec.FlagEncrypt)
        scramble(frame.data() + start, frame.size() - start, codec.xorKey);
    return frame;
}

std::optional<MessagePacket> MessagePacket::Unpack(int flag, QByteArrayView body, const QByteArray& xorKey)
{
    if (body.size() < HeaderSize)
        return std::nullopt;
    MessagePacket packet{
        .flag = flag,
        .length = int(body.size()),
        .Code = QString::fromUtf8(body.first(CodeSize)),
        .Type = uchar(body[CodeSize]),
        .senderid = qFromBigEndian<qint32>(body.data() + CodeSize + TypeSize),
        .Content = body.sliced(HeaderSize).toByteArray(),
    };
    if (flag & EncryptFlag)
        scramble(packet.Content, xorKey);
    if (flag & CompressFlag) {
        std::optional<QByteArray> unpacked = lzma::DecompressStream(packet.Content, maxUnpackedSize);
        if (!unpacked)
            return std::nullopt;
        packet.Content = std::move(*unpacked);
    }
    // Qt's JSON reader refuses a whole text for one bad byte; a replacement character only spoils one name.
    if (!packet.Content.isValidUtf8())
        packet.Content = QString::fromUtf8(packet.Content).toUtf8();
    return packet;
}

QString MessagePacket::CommandType() const
{
    const int kind = flag & TypePositve;
    return (kind == PingFlag ? "2" : kind == PositveFlag ? "1" : "0") + Command();
}

QString MessagePacket::ToString() const
{
    return formatText("[Flag: {3} {0}] -[SenderID: {1}] - {2}", CommandType().toUpper(), senderid, Content, flag);
}

QString MessagePacket::GenerateKeyCrypto()
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).left(5);
}

// One frame of the game-server connection, and its bytes:
// flag (1) | payload length (4) | service code (3) | type (1) | sender id (4) | payload, all big-endian.
#pragma once

#include <QString>

#include <optional>

// How outgoing payloads are transformed. The scrambling hides nothing from anyone who has the client.
struct PacketCodec {
    QByteArray xorKey;
    bool FlagEncrypt = false;
    bool FlagCompress = false;
    QByteArray Key; // the text drawn for the key exchange; the scrambling does not use it
};

struct MessagePacket {
    static constexpr int FlagSize = 1;
    static constexpr int LengthSize = 4;
    static constexpr int CodeSize = 3;
    static constexpr int TypeSize = 1;
    static constexpr int SenderIdSize = 4;
    static constexpr int HeaderSize = CodeSize + TypeSize + SenderIdSize;

    static constexpr int TypePositve = 3; // the mask of the three kinds below
    static constexpr int PositveFlag = 0;
    static constexpr int NegativeFlag = 1;
    static constexpr int PingFlag = 2;
    static constexpr int EncryptFlag = 16;
    static constexpr int CompressFlag = 32;

    static constexpr int maxPayloadSize = 4 << 20;
    static constexpr int maxUnpackedSize = 16 << 20;

    int flag = 0;
    int length = 0;
    QString Code;
    int Type = 0;
    int senderid = 0;   // 0 marks a push
    QByteArray Content; // UTF-8 JSON text

    // Also sets `flag` and `length`.
    QByteArray Pack(const PacketCodec& codec);
    // The body is what follows the length. Nothing when it is too short or does not decompress within the limit.
    static std::optional<MessagePacket> Unpack(int flag, QByteArrayView body, const QByteArray& xorKey);

    QString Command() const { return Code + QString::number(Type); }
    QString CommandType() const;
    QString ToString() const;

    // Five lower-case hexadecimal digits.
    static QString GenerateKeyCrypto();
};

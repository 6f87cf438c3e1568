// Feeds any bytes to the client's road from the socket to a typed record: frames, their envelope, and records of
// every shape that the mapper knows. None of it may crash, read out of bounds or hang; refusing is fine.
#include "core/network/frame_reader.h"
#include "core/network/response_object.h"
#include "network/bct.h"
#include "network/chd.h"
#include "network/drg.h"
#include "network/evn.h"
#include "network/hev.h"
#include "network/mis.h"
#include "network/ofr.h"
#include "network/pkj.h"
#include "network/pkm.h"
#include "network/spn.h"
#include "network/tml.h"
#include "network/txm.h"
#include "network/xdg.h"
#include "network/xdm.h"

#include <QCoreApplication>

namespace {

enum class Suit { Hearts, Spades };
enum class Small : qint8 { Low = -1, High = 1 };

// The shapes that no record of the wire has all of at once.
struct Nested {
    std::optional<QString> name;
    QMap<QString, qint64> counts;
    std::vector<double> scores;
    Suit suit{};
    Small small{};
    quint16 port{};
    float share{};
    QJsonValue extra;
    QList<QList<int>> grid;
};
BOOST_DESCRIBE_STRUCT(Nested, (), (name, counts, scores, suit, small, port, share, extra, grid))

template <class Record>
void readAndWrite(const QByteArray& data)
{
    if (const std::optional<Record> record = json::parse<Record>(data)) {
        // What was read must write as JSON that reads again.
        const QByteArray written = json::serialize(*record);
        if (!json::parse<Record>(written))
            qFatal("A record did not read back: %s", written.constData());
    }
}

void handle(const MessagePacket& packet)
{
    (void)packet.ToString();
    const std::optional<ResponseObject> envelope = readEnvelope(packet.Content);
    // Cut from the payload or read with the whole, the record's text must be the same.
    std::optional<ResponseObject> whole;
    if (json::parseValue(packet.Content).isObject())
        whole = json::parse<ResponseObject>(packet.Content);
    if (envelope.has_value() != whole.has_value() || (envelope && envelope->data != whole->data))
        qFatal("An envelope reads differently with its record cut out: %s", packet.Content.constData());
    if (!envelope)
        return;
    const QByteArray& data = envelope->data;
    readAndWrite<TXM0_Response>(data);
    readAndWrite<TXM2_Push>(data);
    readAndWrite<TXM3_Response>(data);
    readAndWrite<QList<TXMHistory>>(data);
    readAndWrite<QList<TXM20_Response>>(data);
    readAndWrite<xdg::XocDiaGamePlayInfo>(data);
    readAndWrite<xdg::PayResponse>(data);
    readAndWrite<XDM11ResultUserResponse>(data);
    readAndWrite<BCT11ResultUserResponse>(data);
    // The mini games.
    readAndWrite<PKM0_Response>(data);
    readAndWrite<PKM2_Push>(data);
    readAndWrite<PKM3_Response>(data);
    readAndWrite<SPN0_Response>(data);
    readAndWrite<SPN2_Push>(data);
    readAndWrite<SPN3_Response>(data);
    readAndWrite<CHD0_Response>(data);
    readAndWrite<PKJ1_Response>(data);
    readAndWrite<PKJ6_Response>(data);
    readAndWrite<PKJ9_Response>(data);
    // The races' records without the player's own, which reads through the session's code.
    readAndWrite<DRStep>(data);
    readAndWrite<QList<Dog>>(data);
    readAndWrite<QList<DRSlot>>(data);
    readAndWrite<QList<DRForestSlot>>(data);
    readAndWrite<QList<SlotWin>>(data);
    readAndWrite<DRG5_Push>(data);
    // Mail, missions, offers, the pig, gift codes and events.
    readAndWrite<QList<Mail>>(data);
    readAndWrite<TML3_Push>(data);
    readAndWrite<NhanMailResponse>(data);
    readAndWrite<GiftPush>(data);
    readAndWrite<DailyMissionBaoDanhResponse>(data);
    readAndWrite<DailyMissionInfoResponse>(data);
    readAndWrite<QList<LifeMissionDataItem>>(data);
    readAndWrite<LifeMissionConfirmResponse>(data);
    readAndWrite<OFR0_Response>(data);
    readAndWrite<HEV1_Response>(data);
    readAndWrite<QList<NewEventEntity>>(data);
    readAndWrite<QList<EVN2_Response>>(data);
    readAndWrite<Nested>(data);
    readAndWrite<QList<Nested>>(data);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    qputenv("QT_LOGGING_RULES", "*.warning=false");
    return 0;
}

// The first byte decides how the rest is cut into reads, so that a frame split across reads is tried too.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* bytes, size_t size)
{
    if (size == 0)
        return 0;
    const QByteArrayView input(bytes + 1, qsizetype(size - 1));
    const qsizetype step = 1 + bytes[0] % 64;
    FrameReader reader("key");
    for (qsizetype at = 0; at < input.size(); at += step) {
        if (!reader.feed(input.sliced(at, qMin(step, input.size() - at)), handle))
            break;
    }
    return 0;
}

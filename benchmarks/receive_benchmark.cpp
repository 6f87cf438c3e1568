// receive: scrambled bet pushes, from the bytes off the socket to the typed handler, beside Qt parsing the same two
// JSON texts of each (the envelope and the record in it).
#include "controllers/api/txm.h"
#include "core/network/frame_reader.h"
#include "core/network/income_message_processor.h"
#include "engine/clock.h"
#include "measures.h"
#include "sandbox/connection.h"
#include "sandbox/sandbox.h"

#include <QJsonDocument>

#include <gmock/gmock.h>

namespace {

// Large enough that the cost per push outweighs the timer and the few frames that hand the pushes
// out.
constexpr int pushCount = 100'000;
constexpr int repeats = 9;
// What one read of the socket brings, at most.
constexpr qsizetype readSize = 64 << 10;

// Counts what reaches the typed handler, so that a run that lost or misread a push fails instead
// of looking fast. betPush comes last because its initialiser takes this: the counters are set
// before it exists.
struct BetBoard : QObject, ControllerOwner {
    void handleErrorMessage(const QString&, int, const ErrorMessage&) override { ++errors; }
    void onBet(const TXM3_Response& bet)
    {
        ++heard;
        total += bet.bet;
    }

    int heard = 0;
    int errors = 0;
    Money total = 0;
    TXMBetPushApi betPush{this, &BetBoard::onBet};
};

struct Pushes {
    QByteArray bytes;
    QList<QByteArray> envelopes;
    QList<QByteArray> records;
    Money total = 0;
};

Pushes makePushes()
{
    // The reader in receiveMs is built from the same key; with another one the frames could not be
    // read back.
    const PacketCodec codec{.xorKey = sandbox::Sandbox::xorKey.toLatin1(), .FlagEncrypt = true};
    Pushes pushes;
    for (int at = 0; at < pushCount; ++at) {
        // The fields vary with the index. Push 1 is a TAI bet of 1000 + 1 * 500 = 1500, and push
        // 50 is back at XIU with 1000, so the bets run from 1000 to 25,500 and sum to
        // 1,325,000,000.
        const TXM3_Response bet{.slotName = at % 2 ? "TAI" : "XIU",
                                .userId = QString::number(100'000 + at),
                                .userName = "player" + QString::number(at % 977),
                                .slotId = at % 2,
                                .bet = 1000 + at % 50 * 500,
                                .totalUserBet = 5000 + at,
                                .totalUserInSlotBet = 2000 + at,
                                .totalBet = 1'000'000 + qint64(at) * 1000,
                                .roomId = 1,
                                .userBetCount = 1 + at % 7};
        pushes.records.append(json::serialize(bet));
        // The envelope wraps the record just appended, so the two lists stay in step by index, as
        // parseMs needs.
        pushes.envelopes.append(sandbox::successJson(pushes.records.last()));
        pushes.total += bet.bet;
        pushes.bytes += MessagePacket{.Code = "txm", .Type = 3, .Content = pushes.envelopes.last()}.Pack(codec);
    }
    return pushes;
}

double receiveMs(const Pushes& pushes)
{
    // Built before the timer starts, and needed before the first hand-out, or nobody would hear
    // the bets.
    BetBoard board;
    const qint64 start = bench::nowNs();
    FrameReader reader(sandbox::Sandbox::xorKey.toLatin1());
    IncomeMessageProcessor& income = IncomeMessageProcessor::Instance();
    // The last slice is cut to what remains. A frame may straddle two slices, so one reader must
    // take them all, in order.
    for (qsizetype at = 0; at < pushes.bytes.size(); at += readSize) {
        const bool isRead =
            reader.feed(QByteArrayView(pushes.bytes).sliced(at, std::min(readSize, pushes.bytes.size() - at)),
                        [&](MessagePacket packet) { income.PushMessage(std::move(packet)); });
        EXPECT_TRUE(isRead);
    }
    // One step takes them, the next frame hands them out.
    while (board.heard < pushCount && Clock::Instance().frameCount() < 10)
        Clock::Instance().advance();
    // Taken before the checks and the teardown, which are not part of receiving.
    const double ms = bench::millisecondsSince(start);
    EXPECT_EQ(board.heard, pushCount);
    EXPECT_EQ(board.errors, 0);
    EXPECT_EQ(board.total, pushes.total);
    singletons::destroyAll();
    return ms;
}

double parseMs(const Pushes& pushes)
{
    const qint64 start = bench::nowNs();
    qsizetype members = 0;
    for (int at = 0; at < pushCount; ++at) {
        members += QJsonDocument::fromJson(pushes.envelopes[at]).object().size();
        members += QJsonDocument::fromJson(pushes.records[at]).object().size();
    }
    const double ms = bench::millisecondsSince(start);
    // Three members an envelope and eleven a record make 1,400,000. A text that fails to parse
    // gives an empty object and breaks the sum.
    EXPECT_EQ(members, pushCount * (3 + 11));
    return ms;
}

} // namespace

TEST(Wire, receive)
{
    const Pushes pushes = makePushes();
    QList<double> values;
    QList<double> floors;
    // Both measures alternate within a run, so a slow spell of the machine touches both; the
    // median of nine drops the outliers.
    for (int run = 0; run < repeats; ++run) {
        floors.append(parseMs(pushes));
        values.append(receiveMs(pushes));
    }
    bench::report({{"value", bench::median(values)}, {"floor", bench::median(floors)}});
}

/*
 * Serves two lists, special offers under "ofr" and quests under "nru", through one claim(). The
 * rows are built anew for each request from the play log, the account and the set of ids already
 * received, so a claim is judged by the same status the player would be shown. Both lists share
 * that set and the reward table, so an id must be unique across the two.
 */
#include "sandbox/services/offer_service.h"

#include "sandbox/services/ledger.h"
#include "sandbox/services/play_log.h"

namespace sandbox {
namespace {

// Codes for a refused claim: one for a gift not yet earned, the other for a gift already received.
constexpr int notYet = 5;
constexpr int receivedBefore = 6;

// The reward of each offer and quest, by its id.
const QHash<int, Money> rewards{{11, 50'000}, {12, 15'000}, {13, 99'000}, {1, 5'000},
                                {2, 8'000},   {3, 12'000},  {4, 30'000}};

} // namespace

OfferService::OfferService(Sandbox& sandbox) : Service(sandbox)
{
    sandbox.game.on<EmptyRequest>(
        "ofr", 1, [this](const Call& call, const EmptyRequest&) { call.reply(OFR1_Response{secondsToMidnight()}); });
    sandbox.game.onPlayer<OFR0_Request>("ofr", 0, [this](const Call& call, Account& account, const OFR0_Request& r) {
        // Any type other than 1 gets an empty list rather than an error.
        call.reply(r.type == 1 ? specialOffersOf(account) : QList<OFR0_Response>());
    });
    sandbox.game.onPlayer<OFR2_Request>("ofr", 2, [this](const Call& call, Account& account, const OFR2_Request& r) {
        claim(call, account, specialOffersOf(account), r.offer_id);
    });
    sandbox.game.onPlayer<OFR0_Request>(
        "nru", 0, [this](const Call& call, Account& account, const OFR0_Request&) { call.reply(questsOf(account)); });
    sandbox.game.onPlayer<OFR2_Request>("nru", 1, [this](const Call& call, Account& account, const OFR2_Request& r) {
        claim(call, account, questsOf(account), r.offer_id);
    });
}

// Ranges from 1 to 86'400: at 23:59:00 UTC it is 60, and at midnight exactly it is a whole day,
// not 0.
int OfferService::secondsToMidnight() const
{
    constexpr int day = 24 * 60 * 60;
    return day - int(sandbox.time.unixTime() % day);
}

// Counts the plays still in the log, whatever their day or result.
int OfferService::roundsOf(const Account& account) const
{
    return int(sandbox.service<PlayLog>().playsOf(account.user.userId, "TXM").size());
}

QList<OFR0_Response> OfferService::specialOffersOf(const Account& account) const
{
    const QSet<int> received = m_received.value(account.user.userId);
    // Received wins over done, so a finished offer does not become claimable again. A status of 0
    // means that it is not earned yet.
    const auto statusOf = [&](int id, bool isDone) {
        return received.contains(id) ? OfferStatus::Received : isDone ? OfferStatus::Claimable : 0;
    };
    // Progress is capped at the target: 3 rounds show offer 12 as 3 of 5 with status 0, while 7
    // rounds show 5 of 5 and make it claimable.
    const int rounds = roundsOf(account);
    return {
        {11, "Top up 100.000 today", "Top up today and get half of it again.", "50.000 Gem", secondsToMidnight(),
         statusOf(11, false), "0", "100.000"},
        {12, "Play 5 rounds of Tài Xỉu", "Any stake counts.", "15.000 Gem", secondsToMidnight() + 2 * 24 * 3600,
         statusOf(12, rounds >= 5), QString::number(std::min(rounds, 5)), "5"},
        {13, "Weekend special", "Over until next weekend.", "99.000 Gem", 0, statusOf(13, false), "0", "1"},
    };
}

QList<OFR0_Response> OfferService::questsOf(const Account& account) const
{
    const QSet<int> received = m_received.value(account.user.userId);
    const auto statusOf = [&](int id, bool isDone) {
        return received.contains(id) ? OfferStatus::Received : isDone ? OfferStatus::Claimable : 0;
    };
    // Quest 1 asks for nothing more and is claimable until received. Quest 2 depends on the
    // display name alone, and quest 3 needs three logged rounds.
    const int rounds = roundsOf(account);
    return {
        {1, "Welcome", "Log in for the first time.", "5.000 Gem", 7 * 24 * 3600, statusOf(1, true), "1", "1"},
        {2, "Your name", "Choose a display name.", "8.000 Gem", 7 * 24 * 3600,
         statusOf(2, !account.user.displayName.isEmpty()), account.user.displayName.isEmpty() ? "0" : "1", "1"},
        {3, "First rounds", "Play 3 rounds of Tài Xỉu.", "12.000 Gem", 7 * 24 * 3600, statusOf(3, rounds >= 3),
         QString::number(std::min(rounds, 3)), "3"},
        {4, "First top-up", "Top up once.", "30.000 Gem", 0, statusOf(4, false), "0", "1"},
    };
}

// The rows limit what can be claimed: id 11 sent to "nru" is refused, since questsOf() does not
// list it. They are a snapshot taken before the claim, so the row still holds the old status after
// the id is inserted.
void OfferService::claim(const Call& call, Account& account, const QList<OFR0_Response>& rows, int offerId)
{
    const auto row = std::ranges::find(rows, offerId, &OFR0_Response::offer_id);
    if (row == rows.end())
        return call.fail(GameServer::refused, "There is no such offer");
    if (row->status == OfferStatus::Received)
        return call.fail(receivedBefore, "You have received this gift already");
    if (row->status != OfferStatus::Claimable)
        return call.fail(notYet, "This gift is not yours yet");
    m_received[account.user.userId].insert(offerId);
    Ledger& ledger = sandbox.service<Ledger>();
    // The amount paid comes from the reward table, whereas the reply quotes the row's text, so
    // "15.000 Gem" in a row and 15'000 in the table must be changed together. An id absent from
    // the table would yield 0.
    ledger.move(account, MoneyType::Main, rewards.value(offerId), "Offers", row->title);
    call.reply(OFR2_Response{"You received " + row->value + "."});
    ledger.push(account);
}

} // namespace sandbox

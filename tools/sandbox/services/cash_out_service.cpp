/*
 * Sells phone cards for the main currency, at the prices that KeyExchangeService's reply holds
 * when the request arrives. The client lists the cards, asks for one card's cost and then
 * confirms; confirm relies on nothing kept from the earlier steps and checks everything again. A
 * success takes the cost, starts the player's waiting time and puts the card's code and serial
 * into the history, where the client fetches them.
 */
#include "sandbox/services/cash_out_service.h"

#include "core/string_class.h"
#include "engine/text_format.h"
#include "network/crt.h"
#include "sandbox/services/key_exchange_service.h"
#include "sandbox/services/wallet_rules.h"

#include <cmath>

namespace sandbox {
namespace {

// Requests are matched against the first list and the index found is used in the second, so both
// must keep the order of the price lists.
const QStringList carriers{"viettel", "vinaphone", "mobifone", "gate"};
const QStringList carrierNames{"Viettel", "Vinaphone", "Mobifone", "Gate"};

} // namespace

CashOutService::CashOutService(Sandbox& sandbox) : Service(sandbox)
{
    sandbox.game.onPlayer<CashOutRequest>("cas", 0, [this](const Call& call, Account& account, const CashOutRequest&) {
        call.reply(m_history.value(account.user.userId));
    });
    sandbox.game.onPlayer<CashOutRequest>("cas", 1, [this](const Call& call, Account& account, const CashOutRequest&) {
        call.reply(CashOutListReponse{remainingTime(account), cardsOnOffer()});
    });
    sandbox.game.onPlayer<CashOutRequest>("cas", 2, [this](const Call& call, Account&, const CashOutRequest& request) {
        const QList<IAPCard> cards = cardsOnOffer();
        const auto card =
            std::find_if(cards.begin(), cards.end(), [&](const IAPCard& c) { return c.id == request.id; });
        if (card == cards.end())
            return call.fail(GameServer::refused, "There is no such card");
        const TelecomService& tel = this->sandbox.service<KeyExchangeService>().reply.tel;
        // If the value or the whole list is absent, the chained value() calls fall back to a rate
        // of 1. With the sandbox's lists, 50,000 at 1.2 is quoted as 60,000.
        const float rate = tel.telPriceOutMultiplies.value(0).value(tel.telPriceOut.value(0).indexOf(card->value), 1);
        call.reply(
            CashOutDetailResponse{carrierNames.mid(0, 3), card->value, int(std::trunc(float(card->value) * rate)), 3});
    });
    sandbox.game.onPlayer<CashOutConfirmRequest>("cas", 3, std::bind_front(&CashOutService::confirm, this));
}

int CashOutService::remainingTime(const Account& account) const
{
    const auto last = m_last.constFind(account.user.userId);
    if (last == m_last.cend())
        return 0;
    // A cash-out at 1000 seen at 1045 leaves 1000 + 120 - 1045 = 75 seconds; once the time has
    // passed, the negative result is raised to 0.
    return int(std::max<qint64>(0, *last + waitSeconds - sandbox.time.unixTime()));
}

QList<IAPCard> CashOutService::cardsOnOffer() const
{
    QList<IAPCard> cards;
    // Ids are positions counted from 1 and are worked out anew each time, so a change of the price
    // list also changes which card an id means.
    for (const Money value : sandbox.service<KeyExchangeService>().reply.tel.telPriceOut.value(0))
        cards.append({int(value), int(cards.size() + 1)});
    return cards;
}

void CashOutService::confirm(const Call& call, Account& account, const CashOutConfirmRequest& request)
{
    const TelecomService& tel = sandbox.service<KeyExchangeService>().reply.tel;
    // An unknown carrier gives -1, for which value() returns an empty list and position is -1 too.
    // Indexing with [] is allowed only after the check below has refused both.
    const int carrier = int(carriers.indexOf(request.cardType));
    const qsizetype position = tel.telPriceOut.value(carrier).indexOf(Money(request.cardValue));
    if (carrier < 0 || !tel.telServiceOut.contains(carrier) || position < 0 || request.amount != 1)
        return call.fail(GameServer::refused, "There is no such card to cash out");
    if (const int wait = remainingTime(account); wait > 0)
        return call.fail(GameServer::refused, formatText("Please wait {0} seconds before the next cash-out.", wait));
    // Checked after the card and the waiting time, so a request that fails on those never gets as
    // far as its code.
    if (!codesAreRight(sandbox, account, request.otp, request.token))
        return call.fail(GameServer::refused, "The one-time code is wrong");
    const Money cost = Money(std::trunc(float(request.cardValue) * tel.telPriceOutMultiplies[carrier][position]));
    if (account.user.m < cost)
        return call.fail(3, "You do not have enough to cash out this card");
    account.user.m -= cost;
    // Only a completed cash-out starts the wait; the refusals above leave the time of the last one
    // as it was.
    m_last.insert(account.user.userId, sandbox.time.unixTime());
    m_history[account.user.userId].prepend({carrierNames[carrier], 1, request.cardValue, digits(sandbox.random, 13),
                                            digits(sandbox.random, 11), sandbox.time.unixTime()});
    call.reply(
        CashOutConfirmRespone{formatText("Your {0} card of {1} is on its way: its code will be in your history.",
                                         carrierNames[carrier], StringClass::FormatFormMoney(request.cardValue))});
    pushBalances(call, account);
}

} // namespace sandbox

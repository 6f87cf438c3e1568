#include "sandbox/services/cash_in_service.h"

#include "core/string_class.h"
#include "engine/text_format.h"
#include "sandbox/services/key_exchange_service.h"
#include "sandbox/services/wallet_rules.h"

#include <cmath>

namespace sandbox {
namespace {

const QStringList carrierNames{"viettel", "vinaphone", "mobifone", "gate"};

TelecomService priceLists()
{
    return {
        .telServiceIn = {0, 1, 2, 3},
        .telPriceIn = {{10'000, 20'000, 50'000, 100'000, 200'000, 500'000},
                       {10'000, 20'000, 50'000, 100'000},
                       {10'000, 50'000, 100'000},
                       {50'000, 100'000}},
        .telPriceInMultiplies = {{1, 1, 1, 1, 1, 1}, {0.95f, 0.95f, 0.95f, 0.95f}, {0.9f, 0.9f, 0.9f}, {1.2f, 1.2f}},
        .telServiceOut = {0, 1, 2},
        .telPriceOut = {{50'000, 100'000, 200'000, 500'000}, {50'000, 100'000}, {50'000, 100'000, 200'000}},
        .telPriceOutMultiplies = {{1.2f, 1.2f, 1.2f, 1.2f}, {1.25f, 1.25f}, {1.2f, 1.2f, 1.2f}},
    };
}

const QList<CardType> offers{
    {1, CardType::store, 0, "A handful of Gem", 20'000, 20'000, 22'000, "gem.handful"},
    {2, CardType::sms, 1, "SMS", 20'000, 16'000, 18'000, ""},
    {3, CardType::store, 2, "A pouch of Gem", 100'000, 100'000, 110'000, "gem.pouch"},
    {4, CardType::sms, 3, "SMS", 100'000, 80'000, 90'000, ""},
};

QString digits(Random& random, int count)
{
    QString text;
    for (int i = 0; i < count; ++i)
        text += QChar(u'0' + random.between(0, 9));
    return text;
}

} // namespace

CashInService::CashInService(Sandbox& sandbox) : Service(sandbox)
{
    sandbox.service<KeyExchangeService>().reply.tel = priceLists();
    sandbox.game.onPlayer<CAM2_Request>("cam", 2, std::bind_front(&CashInService::takeCard, this));
    sandbox.game.on<TRA3_Request>("tra", 3, [](const Call& call, const TRA3_Request&) { call.reply(offers); });
    sandbox.game.onPlayer<TRA1_Request>("tra", 1, std::bind_front(&CashInService::takeReceipt, this));
}

CashInService::Card CashInService::issueCard(int carrier, Money faceValue)
{
    m_cards.append({carrier, faceValue, digits(sandbox.random, 13), digits(sandbox.random, 11)});
    const Card& card = m_cards.last();
    qInfo("A %s card of %lld: code %s, serial %s", qPrintable(carrierNames.value(carrier)), faceValue,
          qPrintable(card.pin), qPrintable(card.serial));
    return card;
}

void CashInService::stockShop()
{
    const TelecomService tel = priceLists();
    for (int carrier = 0; carrier < carriers; ++carrier)
        issueCard(carrier, tel.telPriceIn[carrier].value(1, tel.telPriceIn[carrier].first()));
}

void CashInService::record(const Account& account, int channel, Money paid, Money received, const QString& telco)
{
    QList<CashInHistory>& history = m_history[account.user.userId];
    history.prepend({QString::number(history.size() + 1), channel, paid, received, 0, sandbox.time.unixTime(), telco});
}

QString CashInService::storeSignature(const QString& signedData)
{
    return QCryptographicHash::hash("sandbox store key" + signedData.toUtf8(), QCryptographicHash::Sha256).toHex();
}

void CashInService::takeReceipt(const Call& call, Account& account, const TRA1_Request& request)
{
    const std::optional<StorePurchase> purchase = json::parse<StorePurchase>(request.signedData.toUtf8());
    if (!purchase || request.signature != storeSignature(request.signedData))
        return call.fail(GameServer::refused, "The store's receipt does not check out");
    if (purchase->buyer != account.user.userId)
        return call.fail(GameServer::refused, "This purchase was made for another account");
    const auto offer = std::find_if(offers.begin(), offers.end(), [&](const CardType& o) {
        return o.type == CardType::store && o.productId == purchase->productId;
    });
    if (offer == offers.end())
        return call.fail(GameServer::refused, "The store sells no such product");
    User& user = account.user;
    if (!m_receipts.contains(purchase->orderId)) {
        const Money credit = user.vip > 0 ? offer->kimVip : offer->kim;
        user.m += credit;
        user.total_trans += offer->price;
        record(account, 3, offer->price, credit, "store");
        m_receipts.insert(purchase->orderId, {0, 0, user.level, credit, 0, 0, user.vip, offer->price, "VND"});
    }
    // A repeat is answered as the first, with the balances of now.
    TRA_Response reply = m_receipts.value(purchase->orderId);
    reply.totalKim = user.m;
    reply.totalKimK = user.mk;
    call.reply(reply);
    pushBalances(call, account);
}

void CashInService::takeCard(const Call& call, Account& account, const CAM2_Request& request)
{
    const auto refuse = [&call](const QString& message) { call.reply(CAM2_Response{{1, message}}); };
    const auto card = std::find_if(m_cards.begin(), m_cards.end(), [&](const Card& card) {
        return card.pin == request.cardCode && card.serial == request.cardSerial;
    });
    if (card == m_cards.end())
        return refuse("The card's code or serial is wrong.");
    if (card->isUsed)
        return refuse("This card has been used already.");
    if (card->faceValue != request.price)
        return refuse(formatText("This card is worth {0}, not {1}.", StringClass::FormatFormMoney(card->faceValue),
                                 StringClass::FormatFormMoney(request.price)));
    const TelecomService tel = priceLists();
    const qsizetype position = tel.telPriceIn[card->carrier].indexOf(card->faceValue);
    const float rate = position < 0 ? 1 : tel.telPriceInMultiplies[card->carrier][position];
    const Money amount = Money(std::trunc(float(card->faceValue) * rate));
    card->isUsed = true;
    account.user.m += amount;
    account.user.total_trans += card->faceValue;
    record(account, std::min(card->carrier, 2), card->faceValue, amount, carrierNames.value(card->carrier));
    call.reply(CAM2_Response{{0, "The card was accepted."}, int(card->faceValue), int(amount)});
    pushBalances(call, account);
}

} // namespace sandbox

/*
 * Registers the client's top-up, exchange, VIP and cash-out requests in its constructor, and first
 * puts the price lists into KeyExchangeService's shared reply. Cards, e-wallet orders and deposits
 * wait in member lists as unpaid entries; a later request finds its entry, marks it used or paid,
 * and only then credits the player. E-wallet and mobile-money payments therefore take two steps:
 * CAM1 and then payOrder, or CAM3 and then CAM4. Cards, SMS and store receipts also raise
 * total_trans, which the VIP levels are measured against. Balances go out through pushBalances
 * when a game call is being answered, and through Ledger when the payment comes from outside one.
 */
#include "sandbox/services/cash_in_service.h"

#include "core/string_class.h"
#include "engine/text_format.h"
#include "network/inf.h"
#include "sandbox/services/key_exchange_service.h"
#include "sandbox/services/ledger.h"
#include "sandbox/services/sms_service.h"
#include "sandbox/services/wallet_rules.h"

#include <cmath>

namespace sandbox {
namespace {

const QStringList carrierNames{"viettel", "vinaphone", "mobifone", "gate"};

// The lists run in parallel: the outer index is the carrier, and a price and its multiplier share
// the same inner position. A Mobifone card of 50,000 is at position 1 of list 2, so its rate is
// 0.9 and it credits 45,000. A price added to one list needs a multiplier at the same place in the
// other. Gate has no entry on the out side.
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

// Only the store entries are credited from here, by takeReceipt. The SMS entries are for display:
// receiveSms takes its sums from smsConfig, so the figures of K20 and K100 must be kept equal in
// both places.
const QList<CardType> offers{
    {1, CardType::store, 0, "A handful of Gem", 20'000, 20'000, 22'000, "gem.handful"},
    {2, CardType::sms, 1, "SMS", 20'000, 16'000, 18'000, ""},
    {3, CardType::store, 2, "A pouch of Gem", 100'000, 100'000, 110'000, "gem.pouch"},
    {4, CardType::sms, 3, "SMS", 100'000, 80'000, 90'000, ""},
};

SmsConfig smsConfig()
{
    return {"8079",
            "8069",
            "MK",
            {"NAP [smsId] [money] [optional]", "NAP [smsId] [money] [optional]", "NAP [smsId] [money] [optional]"},
            {{"K20", 20'000, 16'000, 18'000}, {"K100", 100'000, 80'000, 90'000}}};
}

// The coin sums are texts with a dot between the thousands; whoever credits them must strip the
// dots first.
QList<CamCashIn> walletPackages()
{
    return {{10, "$10", "+10%", "44.000", "40.000"}, {20, "$20", "+15%", "92.000", "80.000"}};
}

QList<CamCashOut> walletOptions()
{
    return {{60'000, 50'000}, {120'000, 100'000}};
}

const QList<MenhGia> exchangePackages{{1, 10'000, 9'000, 9}, {2, 50'000, 47'000, 9}, {3, 100'000, 96'000, 9}};

} // namespace

CashInService::CashInService(Sandbox& sandbox) : Service(sandbox)
{
    // Stored in the shared reply, because CashOutService reads its prices from there at each
    // request.
    sandbox.service<KeyExchangeService>().reply.tel = priceLists();
    sandbox.game.onPlayer<CAM2_Request>("cam", 2, std::bind_front(&CashInService::takeCard, this));
    // The quick form's card: its value is the card's own.
    sandbox.game.onPlayer<TRA0_Request>(
        "tra", 0, [this](const Call& call, Account& account, const TRA0_Request& request) {
            // The search runs over the member list itself, so that setting isUsed below marks the
            // stored card. Used cards are left out of the search, so a spent card gets the same
            // refusal as an unknown one; takeCard tells the two apart.
            const auto card = std::find_if(m_cards.begin(), m_cards.end(), [&](const Card& card) {
                return card.pin == request.pin && card.serial == request.serial && !card.isUsed;
            });
            if (card == m_cards.end())
                return call.fail(GameServer::refused, "The card's code or serial is wrong, or it has been used");
            card->isUsed = true;
            account.user.m += card->faceValue;
            account.user.total_trans += card->faceValue;
            record(account, std::min(card->carrier, 2), card->faceValue, card->faceValue, request.cardType);
            call.reply(TRA_Response{account.user.m, account.user.mk, account.user.level, card->faceValue, 0, 0,
                                    account.user.vip, card->faceValue, "VND"});
            pushBalances(call, account);
        });
    sandbox.game.on<TRA3_Request>("tra", 3, [](const Call& call, const TRA3_Request&) { call.reply(offers); });
    CRT0_Response& keys = sandbox.service<KeyExchangeService>().reply;
    keys.sms_config = smsConfig();
    keys.Weiluy = keys.Wing = keys.balanceDeposit = walletPackages();
    keys.weiluyOut = keys.wingOut = walletOptions();
    sandbox.game.on<EmptyEntity>("tra", 6, [](const Call& call, const EmptyEntity&) { call.reply(smsConfig()); });
    sandbox.game.onPlayer<tra::CashInRequest>("tra", 5, [this](const Call& call, Account& account, const auto&) {
        // A player without top-ups gets an empty list, and value() adds no entry for them.
        call.reply(m_history.value(account.user.userId));
    });
    sandbox.game.onPlayer<tra::CashInRequest>(
        "tra", 9, [](const Call& call, Account&, const auto&) { call.reply(exchangePackages); });
    sandbox.game.onPlayer<CashInExchangeRequest>(
        "tra", 10, [](const Call& call, Account& account, const auto& request) {
            const auto package = std::find_if(exchangePackages.begin(), exchangePackages.end(),
                                              [&](const MenhGia& p) { return p.id == request.id; });
            if (package == exchangePackages.end())
                return call.fail(GameServer::refused, "There is no such package");
            // Lack of funds has its own code, 3, while an unknown package is merely refused. The
            // price leaves m and the value goes to mk, so both balances change and are pushed
            // together.
            if (account.user.m < package->money)
                return call.fail(3, "You do not have enough Gem for this package");
            account.user.m -= package->money;
            account.user.mk += package->value;
            call.reply(
                CashInExchangeResponse{formatText("You got {0} Gom.", StringClass::FormatFormMoney(package->value))});
            pushBalances(call, account);
        });
    sandbox.game.onPlayer<EmptyEntity>("tra", 7, [this](const Call& call, Account& account, const EmptyEntity&) {
        QList<Vip> levels;
        const Money paid = account.user.total_trans;
        // Each level needs 200,000 more than the one before, and the progress shown stops at the
        // target. With 450,000 paid at VIP 2 and nothing claimed, level 1 shows 200,000 of
        // 200,000, level 2 shows 400,000 of 400,000 and can be claimed, and level 3 shows 450,000
        // of 600,000.
        for (int level = 1; level <= 5; ++level) {
            const Money target = Money(level) * 200'000;
            const bool claimable =
                paid >= target && level == account.user.vip && !m_vipClaimed.contains(account.user.userId);
            levels.append(Vip{level, formatText("VIP {0}", level),
                              formatText("{0} Gem once you have topped up {1}", level * 10'000, target),
                              std::min(paid, target), target, false, claimable});
        }
        call.reply(levels);
    });
    // Checks the conditions again, since a request need not follow a fresh level list. The 200,000
    // and 10,000 per level are written in both handlers and must change together, or the reward
    // paid will differ from the one described.
    sandbox.game.onPlayer<VipReceiveRequest>("tra", 8, [this](const Call& call, Account& account, const auto& request) {
        if (request.id != account.user.vip || m_vipClaimed.contains(account.user.userId) ||
            account.user.total_trans < Money(request.id) * 200'000)
            return call.fail(GameServer::refused, "This reward cannot be claimed");
        m_vipClaimed.insert(account.user.userId, request.id);
        account.user.m += Money(request.id) * 10'000;
        call.reply(VipReceiveResponse{});
        pushBalances(call, account);
    });
    sandbox.game.onPlayer<CAM1_Request>(
        "cam", 1, [this](const Call& call, Account& account, const CAM1_Request& request) {
            const QList<CamCashIn> packages = walletPackages();
            const auto package = std::find_if(packages.begin(), packages.end(),
                                              [&](const CamCashIn& p) { return p.amount == request.amount; });
            // The "cam" handlers report a refusal inside an ordinary reply, with code 1 and a
            // message, and not through call.fail.
            if (package == packages.end() ||
                (request.type != CamPaymentDefs::WING && request.type != CamPaymentDefs::ASIA_WEILUY))
                return call.reply(CAM1_Response{{1, "There is no such package."}, {}});
            // The member is reached through this, because plain sandbox would name the
            // constructor's parameter, which the lambda does not capture.
            const QString order = "W" + digits(this->sandbox.random, 8);
            // The dots must go before the conversion: "44.000" becomes 44000, whereas toLongLong
            // would reject the dotted text and return 0. The credit is fixed now, so payOrder does
            // not look the package up again.
            m_orders.insert(order, {account.user.userId, QString(package->coinNew).remove(u'.').toLongLong()});
            call.reply(
                CAM1_Response{{0, "Pay on the wallet's page."}, this->sandbox.web.url("ewallet/pay?order=" + order)});
        });
    // The page has no player of its own; the order number alone leads to the account. Opening it a
    // second time gives the 404 answer and credits nothing.
    sandbox.web.on("ewallet/pay", [this](const WebCall& call) {
        if (payOrder(call.parameter("order")))
            call.reply("Paid: you may go back to the game.");
        else
            call.reply("There is no such order, or it is paid already.", 404);
    });
    sandbox.game.onPlayer<CAM3_Request>(
        "cam", 3, [this](const Call& call, Account& account, const CAM3_Request& request) {
            const QList<CamCashIn> packages = walletPackages();
            const auto package = std::find_if(packages.begin(), packages.end(),
                                              [&](const CamCashIn& p) { return p.amount == request.amount; });
            if (package == packages.end() || request.phone.trimmed().size() < 6)
                return call.reply(CAM3_Response{{1, "The phone or the package is not right."}, {}});
            // The code goes to the phone now, but nothing is credited until CAM4 returns it
            // together with the sid made here.
            this->sandbox.service<SmsService>().sendCode(account, request.phone.trimmed());
            const QString sid = "S" + digits(this->sandbox.random, 8);
            m_deposits.insert(sid, {account.user.userId, QString(package->coinNew).remove(u'.').toLongLong()});
            call.reply(CAM3_Response{{0, "A code is on its way to that phone."}, sid});
        });
    sandbox.game.onPlayer<CAM4_Request>(
        "cam", 4, [this](const Call& call, Account& account, const CAM4_Request& request) {
            const auto deposit = m_deposits.find(request.sid);
            // The deposit must exist, belong to this player and be unpaid before the code is
            // looked at, so a wrong sid never reaches SmsService. A wrong code leaves isPaid
            // false, and the same sid can be tried again.
            if (deposit == m_deposits.end() || deposit->userId != account.user.userId || deposit->isPaid)
                return call.reply(CAM4_Response{{1, "This deposit is not waiting for a code."}, 0});
            if (!this->sandbox.service<SmsService>().redeem(account, request.otp))
                return call.reply(CAM4_Response{{1, "The code is wrong."}, 0});
            deposit->isPaid = true;
            account.user.m += deposit->credit;
            record(account, 3, deposit->credit, deposit->credit, "deposit");
            call.reply(CAM4_Response{
                {0, formatText("{0} Gem are on your balance.", StringClass::FormatFormMoney(deposit->credit))},
                int(deposit->credit)});
            pushBalances(call, account);
        });
    sandbox.game.onPlayer<CAM5_Request>("cam", 5, [](const Call& call, Account& account, const CAM5_Request& request) {
        const QList<CamCashOut> options = walletOptions();
        // The request names the sum that reaches the wallet, which is the option's price; what the
        // player is charged is the option's amount.
        const auto option = std::find_if(options.begin(), options.end(),
                                         [&](const CamCashOut& o) { return o.price == request.amount; });
        if (option == options.end() || request.mobile.isEmpty() || request.fullName.isEmpty())
            return call.reply(CamResponse{1, "The wallet account is not complete."});
        if (account.user.m < option->amount)
            return call.reply(CamResponse{1, "You do not have enough Gem for this."});
        account.user.m -= option->amount;
        call.reply(CamResponse{
            0, formatText("{0} are on their way to the wallet.", StringClass::FormatFormMoney(option->price))});
        pushBalances(call, account);
    });
    sandbox.game.onPlayer<CAM6_Request>("cam", 6, [](const Call& call, Account& account, const CAM6_Request& request) {
        const TelecomService tel = priceLists();
        // MetFone has no list of its own and is priced by the first carrier's cash-out list. A
        // card of 50,000 is at position 0 with a rate of 1.2, so it costs 60,000; a sum outside
        // the list gives -1 and is refused before the multiplier is read.
        const qsizetype position = tel.telPriceOut[0].indexOf(Money(request.amount));
        if (position < 0 || request.telcom != u"METFONE")
            return call.reply(CamResponse{1, "There is no such card."});
        const Money cost = Money(std::trunc(float(request.amount) * tel.telPriceOutMultiplies[0][position]));
        if (account.user.m < cost)
            return call.reply(CamResponse{1, "You do not have enough Gem for this card."});
        account.user.m -= cost;
        call.reply(CamResponse{
            0, formatText("Your MetFone card of {0} is on its way.", StringClass::FormatFormMoney(request.amount))});
        pushBalances(call, account);
    });
    sandbox.game.onPlayer<TRA1_Request>("tra", 1, std::bind_front(&CashInService::takeReceipt, this));
}

// The code is drawn before the serial, as a braced list is evaluated from left to right; swapping
// them changes which random digits each one gets. The result is a copy, because a later append may
// move the list's elements, and so its isUsed does not follow the stored card.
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
    // Takes each carrier's second price, or the first where there is only one: 20,000, 20,000,
    // 50,000 and 100,000. The loop bound comes from the header, so priceLists needs an incoming
    // list for every carrier counted there.
    for (int carrier = 0; carrier < carriers; ++carrier)
        issueCard(carrier, tel.telPriceIn[carrier].value(1, tel.telPriceIn[carrier].first()));
}

void CashInService::record(const Account& account, int channel, Money paid, Money received, const QString& telco)
{
    // The newest entry stands first. Its number is the size before the insertion plus one, so the
    // oldest keeps "1" while later ones are put ahead of it.
    QList<CashInHistory>& history = m_history[account.user.userId];
    history.prepend({QString::number(history.size() + 1), channel, paid, received, 0, sandbox.time.unixTime(), telco});
}

bool CashInService::receiveSms(const QString& number, const QString& text)
{
    const SmsConfig config = smsConfig();
    const QStringList words = text.split(u' ', Qt::SkipEmptyParts);
    // The text must have exactly four words: NAP, the package's id, its price and the player's
    // user id, as in "NAP K20 20000" followed by the id. Repeated spaces do no harm, but letter
    // case counts, and the price must be plain digits that agree with the package.
    if (number != config.smsNumber || words.size() != 4 || words[0] != u"NAP")
        return false;
    Account* account = sandbox.accounts.byUserId(words[3]);
    const auto package = std::find_if(config.smsType.begin(), config.smsType.end(), [&](const SmsType& type) {
        return type.smsId == words[1] && QString::number(type.price) == words[2];
    });
    if (!account || package == config.smsType.end())
        return false;
    // Any VIP level above 0 earns the higher credit, yet total_trans grows by the price. K20
    // therefore counts as 20,000 paid whichever credit applies.
    const Money credit = account->user.vip > 0 ? package->kimVip : package->kim;
    account->user.m += credit;
    account->user.total_trans += package->price;
    record(*account, 0, package->price, credit, "sms");
    sandbox.service<Ledger>().push(*account);
    return true;
}

bool CashInService::payOrder(const QString& order)
{
    const auto found = m_orders.find(order);
    // An unknown order leaves account null, and that is tested first below, so found is never read
    // when it points at the end.
    Account* account = found == m_orders.end() ? nullptr : sandbox.accounts.byUserId(found->userId);
    if (!account || found->isPaid)
        return false;
    found->isPaid = true;
    account->user.m += found->credit;
    record(*account, 3, found->credit, found->credit, "ewallet");
    sandbox.service<Ledger>().push(*account);
    return true;
}

QString CashInService::storeSignature(const QString& signedData)
{
    return QCryptographicHash::hash("sandbox store key" + signedData.toUtf8(), QCryptographicHash::Sha256).toHex();
}

void CashInService::takeReceipt(const Call& call, Account& account, const TRA1_Request& request)
{
    // The signature is computed over the text as received, not over the parsed purchase, so even a
    // change of spacing in the JSON makes it fail.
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
    // The order id decides whether anything is credited. The first receipt raises the balance and
    // the history and stores its answer; a repeat skips all of that. The two zeros at the front of
    // the stored answer are the balances, which are filled in below for first and repeated
    // receipts alike.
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
    // The price the player picked must equal the card's value. A mismatch returns before isUsed is
    // set, so the card can still be entered with the right price.
    if (card->faceValue != request.price)
        return refuse(formatText("This card is worth {0}, not {1}.", StringClass::FormatFormMoney(card->faceValue),
                                 StringClass::FormatFormMoney(request.price)));
    const TelecomService tel = priceLists();
    const qsizetype position = tel.telPriceIn[card->carrier].indexOf(card->faceValue);
    // A card may be issued with a value outside its carrier's list; it then has no multiplier and
    // is credited in full.
    const float rate = position < 0 ? 1 : tel.telPriceInMultiplies[card->carrier][position];
    // The product must stay a float before it is cut. 0.95f is slightly below 0.95, and 20,000
    // times it rounds to 19,000 as a float, while the same product in double precision would be
    // cut to 18,999.
    const Money amount = Money(std::trunc(float(card->faceValue) * rate));
    card->isUsed = true;
    account.user.m += amount;
    account.user.total_trans += card->faceValue;
    // Store, e-wallet and deposit entries use channel 3, so Gate, whose carrier index is also 3,
    // is recorded under 2. The history keeps both the face value and the credited amount, for
    // example 100,000 and 120,000 for a Gate card.
    record(account, std::min(card->carrier, 2), card->faceValue, amount, carrierNames.value(card->carrier));
    call.reply(CAM2_Response{{0, "The card was accepted."}, int(card->faceValue), int(amount)});
    pushBalances(call, account);
}

} // namespace sandbox

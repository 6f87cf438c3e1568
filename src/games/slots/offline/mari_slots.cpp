/*
 * Stands between the fruit machine and the local draw: the machine calls buyIn, play and doubleUp
 * here, and each answer goes straight back to it within the same call. Coins move through the
 * hall's purse, while the ledger only counts.
 */
#include "games/slots/offline/mari_slots.h"

#include "platform/platform.h"

void MariSlots::AwakeView()
{
    m_machine.awake();
    btnLeave->onClick.add(this, [this] { HidePage(); });
    // Quitting mid-round settles the round, as leaving does.
    platform().onQuit.add(this, [this] { m_machine.leave(); });
}

void MariSlots::SetCreditPriceIndex(int index)
{
    roomIndex = std::max(0, index);
}

void MariSlots::onActivated()
{
    UIPage::onActivated();
    m_machine.reset();
    const QList<Money> prices = m_purse.prices ? m_purse.prices() : QList<Money>{};
    const XES0_Response room = m_server.enter(prices);
    if (!m_machine.showRoom(room))
        return;
    // An index past the last price picks the last one: 5 with three prices becomes 2.
    m_machine.OnBtnSelectCreditPriceClicked(std::min(roomIndex, int(room.creditPrices.size()) - 1));
    buyIn(room.roomId, m_machine.creditPrice());
}

void MariSlots::onDeactivated()
{
    m_machine.leave();
    UIPage::onDeactivated();
}

void MariSlots::setBalance(Money balance)
{
    if (m_purse.set)
        m_purse.set(std::max<Money>(0, balance));
}

void MariSlots::buyIn(int, Money creditPrice)
{
    m_machine.XESBuyInResponse(m_server.buyIn(creditPrice));
}

void MariSlots::play(int, const QList<Slot>& bets)
{
    const Money price = m_machine.creditPrice();
    // The purse is passed as it stands; nothing is deducted for the bets here.
    const XES2_Response reply = m_server.play(bets, balance(), price);
    for (const Slot& bet : bets)
        m_ledger.staked += bet.credit * price;
    // A reply without a user paid nothing and adds 0.
    m_ledger.paid += reply.user ? reply.user->money - reply.moneyAfterBet : 0;
    ++m_ledger.rounds;
    m_machine.XESPlayResponse(reply);
}

void MariSlots::doubleUp(int, int big, Money stake)
{
    const Money price = m_machine.creditPrice();
    if (stake <= 0 || price <= 0 || balance() < stake * price) {
        m_machine.XESDoubleError();
        return;
    }
    // The stake leaves before the draw, since the reply adds the win to the purse it is given. At
    // price 100 and stake 4, 1000 coins become 600; a win of 8 credits makes the reply 1400, and
    // the ledger gains 400 staked and 800 paid.
    setBalance(balance() - stake * price);
    const XES3_Response reply = m_server.doubleUp(big, stake, balance(), price);
    m_ledger.staked += stake * price;
    m_ledger.paid += reply.user ? reply.user->money - reply.moneyAfterBet : 0;
    m_machine.XESDoubleResponse(reply);
}

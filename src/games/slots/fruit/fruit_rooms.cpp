/*
 * Keeps the choice of currency and panel for the online machines and reads and writes the player's
 * balance in that currency. Button clicks either change the panel or currency here or go out
 * through the page's hooks. Each change of currency passes through setMoneyType and applyCurrency,
 * which redraws the panels and then tells the page. The balances live in the shared client
 * configuration, not in this class, so methods that touch them allow for a missing user.
 */
#include "games/slots/fruit/fruit_rooms.h"

#include "config/client_configs.h"
#include "config/server_configs.h"
#include "core/string_class.h"
#include "session/network_processor.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"

FruitPrices::FruitPrices(Node* page) : m_page(page), lstCreditPrice(page, "price") {}

void FruitPrices::awake(std::function<void(int index)> chosen)
{
    // Each toggle's handler holds its own copy of the callback and of its index, so neither has to
    // outlive this call.
    for (int i = 0; i < lstCreditPrice.size(); ++i)
        lstCreditPrice[i]->onClick.add(m_page, [chosen, i] { chosen(i); });
}

bool FruitPrices::canBuyIn(const QList<int>& prices)
{
    // The empty list needs its own test, since none_of is true for it. One bad price refuses the
    // whole room: 100, 500, 0 cannot be bought into.
    return !prices.isEmpty() && std::ranges::none_of(prices, [](int price) { return price <= 0; });
}

void FruitPrices::show(const QList<int>& prices)
{
    // With five toggles and three prices, toggles 3 and 4 are hidden. Prices beyond the number of
    // toggles are not shown.
    for (int i = 0; i < lstCreditPrice.size(); ++i) {
        lstCreditPrice[i]->setVisible(i < prices.size());
        if (i < prices.size())
            lstCreditPrice[i]->setText(StringClass::FormatFormMoney(prices[i]));
    }
}

void FruitPrices::choose(int index)
{
    // An index that matches no toggle turns them all off.
    for (int i = 0; i < lstCreditPrice.size(); ++i)
        lstCreditPrice[i]->setOn(i == index);
}

FruitRooms::FruitRooms(Node* page, Hooks hooks)
    : m_page(page),
      m_hooks(std::move(hooks)),
      panelSelectRoom(page, "fruitRooms"),
      panelBuyIn(page, "fruitBuyIn"),
      contentGame(page, "fruitGame"),
      tgMain(page, "currencyMain"),
      tgSecond(page, "currencySecond"),
      btnEnter(page, "enterRoom"),
      btnBuyIn(page, "buyIn"),
      btnChangeRoom(page, "changeRoom"),
      btnTop(page, "topPlayers"),
      btnLeave(page, "leaveGame"),
      txtSRMoney(page, "balanceMain"),
      txtSRMoneyK(page, "balanceSecond"),
      objGoldPlayerInfo(page, "goldInfo"),
      objSilverPlayerInfo(page, "silverInfo"),
      txtRoomMoney(page, "roomMoney"),
      txtWinUserMoney(page, "winUserMoney"),
      txtLoseUserMoney(page, "loseUserMoney"),
      txtPotPosition(page, "potPosition"),
      objTotalCredit(page, "creditsBox"),
      objTotalBet(page, "totalBetBox")
{
}

// An open loading dialog also holds requests back, even while connected.
bool FruitRooms::canSend()
{
    return NetworkProcessor::state() == NetWorkState::CONNECTED && !DialogManager::isLoading();
}

// Too little money goes to the page's own error handling. The rest opens a dialog with the
// server's message, and too few credits gets the announcement title instead of the error title.
void FruitRooms::showPlayRefusal(ViewBase& page, const QString& service, const ErrorMessage& error)
{
    if (error.code == ErrorMessage::notEnoughMoney) {
        page.handleErrorMessage(service, 2, error);
        return;
    }
    DialogManager::ShowPopupDialog(
        {.title = LanguageManager::LoadKey(error.code == notEnoughCredit ? "ANNOUNCEMENT" : "ANNOUNCEMENT_TITLE_ERROR"),
         .content = error.message});
}

void FruitRooms::awake()
{
    tgMain->setText(serverConfigs().Gold);
    tgSecond->setText(serverConfigs().Silver);
    tgMain->onClick.add(m_page, [this] { OnBtnRoomSelect(MoneyType::Main); });
    tgSecond->onClick.add(m_page, [this] { OnBtnRoomSelect(MoneyType::Second); });
    btnEnter->onClick.add(m_page, [this] { m_hooks.enter(); });
    btnBuyIn->onClick.add(m_page, [this] { m_hooks.buyIn(); });
    btnChangeRoom->onClick.add(m_page, [this] { show(Panel::Rooms); });
    btnTop->onClick.add(m_page, [this] { m_hooks.topPlayers(); });
    btnLeave->onClick.add(m_page, [this] { m_hooks.leave(); });
}

void FruitRooms::activated()
{
    const std::optional<User>& user = clientConfigs().User;
    txtSRMoney->setText(StringClass::FormatFormMoney(user ? user->m : 0));
    txtSRMoneyK->setText(StringClass::FormatFormMoney(user ? user->mk : 0));
    const bool showsFigures = serverConfigs().IsShowWinUserMoney;
    // The casts give labels and plain items one common type, which the braced list needs.
    for (QQuickItem* item : {(QQuickItem*)txtWinUserMoney.get(), (QQuickItem*)txtLoseUserMoney.get(),
                             (QQuickItem*)txtPotPosition.get(), objTotalCredit.get(), objTotalBet.get()})
        item->setVisible(showsFigures);
}

void FruitRooms::OnBtnRoomSelect(int moneyType)
{
    setMoneyType(moneyType);
}

void FruitRooms::setMoneyType(int moneyType)
{
    // Any value other than Main becomes Second, so the stored type is always one of the two.
    m_moneyType = moneyType == MoneyType::Main ? MoneyType::Main : MoneyType::Second;
    applyCurrency();
}

void FruitRooms::applyCurrency()
{
    const bool isMain = m_moneyType == MoneyType::Main;
    objGoldPlayerInfo->setVisible(isMain);
    objSilverPlayerInfo->setVisible(!isMain);
    tgMain->setOn(isMain);
    tgSecond->setOn(!isMain);
    txtRoomMoney->setText(isMain ? serverConfigs().Gold : serverConfigs().Silver);
    // The page is told last, when the stored type and the panels already agree, because it may
    // read the balance through this object.
    m_hooks.currencyChanged();
}

Money FruitRooms::balance() const
{
    const std::optional<User>& user = clientConfigs().User;
    // Without a user the balance reads as 0, and setBalance and applyBalances do nothing.
    return user ? user->balance(m_moneyType) : 0;
}

void FruitRooms::setBalance(Money balance) const
{
    // The user is bound by reference, so the change lands in the shared configuration and not in a
    // copy.
    if (std::optional<User>& user = clientConfigs().User)
        user->setBalance(m_moneyType, std::max<Money>(0, balance));
}

void FruitRooms::applyBalances(const UserResult& balances)
{
    if (std::optional<User>& user = clientConfigs().User) {
        user->setMoney(balances.money);
        user->setMoney_k(balances.money_k);
    }
}

QQuickItem* FruitRooms::panel(Panel panel) const
{
    switch (panel) {
    case Panel::Rooms:
        return panelSelectRoom;
    case Panel::BuyIn:
        return panelBuyIn;
    case Panel::Game:
        return contentGame;
    }
    // Reached only for a value outside the enumeration; show and isShown use the result without a
    // check.
    return nullptr;
}

void FruitRooms::show(Panel shown)
{
    DialogManager::ShowScreenCover(false);
    // All three panels are set on each call, so exactly the chosen one is left visible.
    for (Panel each : {Panel::Rooms, Panel::BuyIn, Panel::Game})
        panel(each)->setVisible(each == shown);
}

bool FruitRooms::isShown(Panel shown) const
{
    return panel(shown)->isVisible();
}

// Entries without a game id are skipped and the others compared without regard to case. A level
// outside an entry's list shows 0: level 3 of three values, for example. When no entry matches,
// the labels keep their former text; when several do, the last one stays.
void FruitRooms::showPots(const HuAll_Response& pots, const QString& gameId, int level)
{
    for (const SLOPot_Response& pot : pots.GamePots) {
        if (pot.gameId.isEmpty() || pot.gameId.compare(gameId, Qt::CaseInsensitive) != 0)
            continue;
        txtLoseUserMoney->setText(
            StringClass::FormatFormMoney(level >= 0 && level < pot.loseMoney.size() ? pot.loseMoney[level] : 0));
        txtPotPosition->setText(
            StringClass::FormatFormMoney(level >= 0 && level < pot.position.size() ? pot.position[level] : 0));
    }
}

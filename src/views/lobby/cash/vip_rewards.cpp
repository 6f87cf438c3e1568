/*
 * Shows the VIP levels, lets the player claim or share, and lists past top-ups. A row only fires
 * events; VipGroupView answers them, sending the claim or starting a share. A share runs from the
 * tap through an optional social login to onShared, and on success waits for the game connection
 * before it is announced. m_sharing and the loading screen span that whole path, and endShare
 * closes both.
 */
#include "views/lobby/cash/vip_rewards.h"

#include "config/client_configs.h"
#include "config/game_message.h"
#include "core/date_time_utils.h"
#include "core/log_manager.h"
#include "core/string_class.h"
#include "network/user.h"
#include "platform/platform.h"
#include "session/network_processor.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"
#include "views/common/fb_helper.h"
#include "views/common/tables/columns.h"

double VipItemView::progressOf(const Vip& level)
{
    // A zero target would divide by zero. Otherwise 250,000 of 1,000,000 gives 25, and 1,500,000
    // gives 150, as nothing is capped here.
    if (level.currentMoney == 0 || level.money == 0)
        return 0;
    return double(level.currentMoney) * 100 / double(level.money);
}

void VipItemView::onCreated()
{
    // Reads data at the tap, not at creation, so a row that has been bound to another level fires
    // the level it shows now.
    btn->onClick.add(this, [this] {
        // The grey look is only a look: the record says whether it can be claimed.
        if (data.active)
            action.fire(data);
    });
    btnShare->onClick.add(this, [this] { share.fire(); });
    Node::onCreated();
}

void VipItemView::bind(const Vip& level, int)
{
    data = level;
    name->setText(level.title);
    description->setText(level.description);
    mucTieu->setText(StringClass::FormatFormMoney(level.money));
    gift->setText(StringClass::FormatFormMoney(level.currentMoney));
    // The bar takes a fraction, so 25 percent becomes 0.25.
    slider->setValue(progressOf(level) / 100);
    vipImage->ShowVipImage(level.id);
    const std::optional<User>& user = loggedInUser();
    // Only the row of the player's present rank has a claim button; with nobody logged in no row
    // has one.
    btn->setVisible(user && user->vip == level.id);
    // Gold when it can be claimed, grey when not.
    btn->setProperty("kind", level.active ? "primary" : "normal");
    btn->SetEnableUIButton(level.active);
    // The level's id keeps the names apart from row to row: level 3 gets vipClaim3 and vipShare3.
    btn->setObjectName("vipClaim" + QString::number(level.id));
    btnShare->setObjectName("vipShare" + QString::number(level.id));
}

void VipGroupView::AwakeView()
{
    list.follow(vipApi);
    list->OnLoadData.add(this, [this] { vipApi.sendRequest(); });
    list.OnBindChildView.add(this, [this](VipItemView* row, const Vip&, int) {
        // A row can be bound more than once; without the removal each further binding would add a
        // handler and one tap would be answered several times.
        row->action.remove(this);
        row->action.add(this, &VipGroupView::OnBtnItemClick);
        row->share.remove(this);
        row->share.add(this, &VipGroupView::OnBtnShareClicked);
    });
    // The new state shows at the next showing; until then a second tap is not sent.
    vipReceiveApi.handler.add(this, [this](const VipReceiveResponse&) { vipApi.sendRequest(); });
}

void VipGroupView::OnBtnItemClick(const Vip& level)
{
    vipReceiveApi.sendRequest(level.id);
}

void VipGroupView::OnBtnShareClicked()
{
    // Tests and sets the flag in one step: the first tap finds false and goes on, later ones find
    // true and return.
    if (std::exchange(m_sharing, true))
        return;
    DialogManager::ShowLoading(true);
    // Copied into the login callback below, which can run after this method has returned.
    const OwnedCallback<SocialNetwork::Result> done{this, &VipGroupView::onShared};
    if (platform().social->isLoggedIn()) {
        FBHelper::ShareLink(clientConfigs().FacebookLink, "Korvan",
                            "Korvan, nổ hũ bất ngờ, đời đẹp như mơ, chơi ngay nhận thưởng.", {}, done);
        return;
    }
    // onShared is reached only through ShareLink, so the second callback has to end the share
    // itself.
    FBHelper::Login({this,
                     [done](const QString&) {
                         FBHelper::ShareLink(clientConfigs().FacebookLink, GameMessage::FBShareTitle,
                                             GameMessage::FBShareContent, {}, done);
                     }},
                    {this, [this] { endShare(); }});
}

void VipGroupView::onShared(const SocialNetwork::Result& result)
{
    if (!result.ok) {
        // Cancelled, failed, or no social network here: only the log hears of it.
        LogManager::LogError("ShareLink Error: " + result.error);
        endShare();
        return;
    }
    LogManager::LogNormal("ShareLink success!");
    start(announceShared());
}

Routine VipGroupView::announceShared()
{
    // Until the connection is up the loading screen stays and further taps on share are ignored.
    co_await until([] { return NetworkProcessor::state() == NetWorkState::CONNECTED; }, 0.1);
    endShare();
    DialogManager::announce(LanguageManager::LoadKey("ANNOUNCEMENT_SHARE_SUCCESS"));
}

void VipGroupView::endShare()
{
    // Each way out of a share must come through here, or m_sharing stays set and the button does
    // nothing more.
    DialogManager::ShowLoading(false);
    m_sharing = false;
}

Columns<CashInHistory> CashInHistoryView::columns()
{
    using Row = CashInHistory;
    const auto channel = [](const Row& row, int) {
        // Both lists are indexed by type and must keep the same order. Type 2 takes the third name
        // and colour; a type outside the list, such as 7 or -1, gives an empty name and keeps the
        // cell's default colour.
        static const QStringList names{"Viettel", "Vina", "Mobifone", "Visa"};
        static const QList<QColor> colors{QColor(31, 134, 42), QColor(25, 173, 132), QColor(42, 90, 139),
                                          QColor(42, 90, 139)};
        Cell cell{names.value(row.type)};
        if (row.type >= 0 && row.type < colors.size())
            cell.color = colors[row.type];
        return cell;
    };
    const auto day = [](const Row& row, int) {
        // In UTC, on the 24-hour clock; the date in the alert colour, which reads on the dark rows.
        const QDateTime time = DateTimeUtils::FromUnixTime(row.created);
        // The time fills {0} on the first line and the date {1} on the second; the colour wraps
        // the date alone.
        return Cell{"{0}\n<color=#d8343f>{1}</color>", {time.toString("HH:mm"), time.toString("dd/MM/yyyy")}};
    };
    return {
        {{"type", LanguageManager::LoadKey("HISTORY_CHANNEL"), 2}, channel},
        columns::money("amount", LanguageManager::LoadKey("HISTORY_PAID"), &Row::amount),
        columns::money("money", LanguageManager::LoadKey("HISTORY_RECEIVED"), &Row::money),
        {{"day", LanguageManager::LoadKey("HISTORY_TIME"), 2}, day},
    };
}

void CashInHistoryView::onActivated()
{
    ViewBase::onActivated();
    // With nobody logged in the list is still loaded, with an empty user id.
    list.load<CashInHistoryApi>(loggedInUser() ? loggedInUser()->userId : QString());
}

#include "games/fish/fish_main_view.h"

#include "config/server_configs.h"
#include "core/broadcast.h"
#include "core/network/network_client.h"
#include "core/player_session.h"
#include "core/string_class.h"
#include "engine/clock.h"
#include "engine/random.h"
#include "games/fish/fish_art.h"
#include "games/fish/fish_bots.h"
#include "games/fish/fish_screens.h"
#include "games/fish/fish_sound.h"
#include "hub/push_handler.h"
#include "hub/screen_names.h"
#include "hub/screens.h"
#include "hub/top_manager.h"
#include "network/user.h"
#include "session/network_processor.h"
#include "session/startup/gate.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"
#include "ui/links.h"
#include "ui/sound/audio_manager.h"
#include "views/common/player/display_name.h"

namespace {

struct SavedBuyIn : Singleton<SavedBuyIn> {
    int session = -1;
    fish::AutoBuyIn buyIn;
};

QString coins(Money amount)
{
    return StringClass::FormatFormMoney(amount);
}

QString text(const char* key, const char* fallback)
{
    return LanguageManager::LoadKey(key, fallback);
}

// The support button opens the live chat where the portal has one, and the mail otherwise.
bool hasLiveChat()
{
    const ServerConfigs& server = serverConfigs();
    return server.ActiveConfig.support && server.WebConfig && !server.WebConfig->fbLiveChat.isEmpty();
}

} // namespace

fish::AutoBuyIn& FishMainView::autoBuyIn()
{
    SavedBuyIn& saved = SavedBuyIn::Instance();
    if (saved.session != PlayerSession::Instance().number()) {
        saved.session = PlayerSession::Instance().number();
        saved.buyIn.restart();
    }
    return saved.buyIn;
}

void FishMainView::AwakeView()
{
    SceneBase::AwakeView();
    sea->setRoom(this);
    waves->setSea(sea);
    for (int seat = 0; seat < seatCount; ++seat) {
        guns[seat]->setSea(sea);
        guns[seat]->setAim(aims[seat]);
    }
    fish::sound::define();
    shop->buyIn = &autoBuyIn();
    shop->buy = [this](Money coin, bool playNormal, bool hide) { BuyXu(coin, playNormal, hide); };
    shop->exchange = [this](Money xu) { Exchange(xu); };
    bindControls();
    Broadcast::RegisterUpdateMoney(this, &FishMainView::UpdateUserMoney);
    PushHandler::follow(
        this, {GameEnum::BanCa},
        [this](const SLOPot_Response& pot) {
            m_pots = pot.money;
            showPots();
        },
        PotMatch::ByGame);
    showMenu();
}

void FishMainView::StartView()
{
    SceneBase::StartView();
    DialogManager::ShowLoading(false);
    showBalances();
    if (loggedInUser()) {
        mailCount.UpdateMail();
        getVipPointApi.sendRequest();
    }
}

void FishMainView::bindControls()
{
    btnPlay->onClick.add(this, [this] { PlayOnline(); });
    btnPractice->onClick.add(this, &FishMainView::PlayOffline);
    UIButton* rooms[] = {btnRoom1, btnRoom2, btnRoom3};
    for (int i = 0; i < roomCount; ++i)
        rooms[i]->onClick.add(this, [this, level = i + 1] {
            PlayOnline();
            SetBet(level);
        });
    // One on the menu and one in the game.
    for (UIButton* button : findChildren<UIButton*>("fishShop"))
        button->onClick.add(this, [this] { shop->Show(false, m_mode != Mode::Menu); });
    btnToLobby->onClick.add(this, &FishMainView::BackToLobby);
    bindShortcuts();
    btnToMenu->onClick.add(this, &FishMainView::BackToMenu);
    // The fish game's switch is the lobby's: one choice for all the portal's sound.
    btnSound->onClick.add(this, [this] {
        AudioManager::setSoundOn(!AudioManager::isSoundOn());
        showSound();
    });
    showSound();
    btnBetUp->onClick.add(this, &FishMainView::UpBet);
    btnBetDown->onClick.add(this, &FishMainView::DownBet);
    for (int i = 0; i < 4; ++i)
        skills[i].button->onClick.add(this, [this, i] { useSkill(i); });
    connect(findBoss, &UIToggle::selectedChanged, this, [this] {
        FishGun* gun = ownGun();
        if (!gun)
            return;
        gun->findBoss = findBoss->isSelected();
        if (gun->findBoss)
            for (SeaFish* fish : visibleFish())
                if (fish->record().id == fis::jackpotId) {
                    gun->SetAutoAim(fish);
                    break;
                }
    });
    connect(autoFire, &UIToggle::selectedChanged, this, [this] {
        if (m_ownSeat >= 0)
            guns[m_ownSeat]->autoFire = autoFire->isSelected();
    });
}

void FishMainView::bindShortcuts()
{
    // As in the lobbies, a button whose page this build lacks is hidden.
    const auto page = [](const char* name, const char* screen) {
        return Shortcut{name, [screen] { return Screens::has(screen); }, [screen] { Screens::open(screen); }};
    };
    m_shortcuts = {
        page("fishBuyGem", ScreenName::shop),
        page("fishCashIn", ScreenName::cashIn),
        page("fishCashOut", ScreenName::cashOut),
        {"fishEvents", [] { return Screens::has(ScreenName::events); }, [] { TopManager::ShowEvents(); }},
        {"fishOffers", [] { return Screens::has(ScreenName::offers); }, [] { TopManager::ShowOffer(1); }},
        {"fishSupport", [] { return hasLiveChat() || Screens::has(ScreenName::mail); },
         &FishMainView::OnBtnCSKHClicked},
        page("fishMail", ScreenName::mail),
        {"fishOtp", [] { return !serverConfigs().OTPLink.isEmpty(); },
         [] { OpenUrlStatic::ApplicationOpenURL(serverConfigs().OTPLink); }},
        page("fishHistory", FishScreen::history),
        page("fishHonours", FishScreen::honours),
        page("fishPaytable", FishScreen::paytable),
    };
    for (const Shortcut& shortcut : m_shortcuts)
        for (UIButton* button : findChildren<UIButton*>(shortcut.name))
            button->onClick.add(this, [open = shortcut.open] {
                // Without a player, as in the demo, none of these is shown; a tap on the way out changes nothing.
                if (loggedInUser())
                    open();
            });
    tabInMenu.opener->onClick.add(this, [this] { OpenTab(tabInMenu); });
    tabInGame.opener->onClick.add(this, [this] { OpenTab(tabInGame); });
}

void FishMainView::showShortcuts()
{
    const bool isLoggedIn = loggedInUser().has_value();
    tabInMenu.opener->setVisible(isLoggedIn);
    tabInGame.opener->setVisible(isLoggedIn);
    for (const Shortcut& shortcut : m_shortcuts) {
        const bool isOffered = isLoggedIn && shortcut.isOffered();
        for (UIButton* button : findChildren<UIButton*>(shortcut.name))
            button->setVisible(isOffered);
    }
}

void FishMainView::OpenTab(FoldOut& foldOut)
{
    foldOut.tab->setVisible(!foldOut.tab->isVisible());
    foldOut.cross->setRotation(foldOut.tab->isVisible() ? 45 : 0);
}

void FishMainView::OnBtnCSKHClicked()
{
    if (hasLiveChat())
        OpenUrlStatic::ApplicationOpenURL(serverConfigs().WebConfig->fbLiveChat);
    else
        Screens::open(ScreenName::mail);
}

void FishMainView::showMenu()
{
    m_mode = Mode::Menu;
    inGame->setVisible(false);
    menuScreen->setVisible(true);
    showBalances();
    showRoomPots();
}

void FishMainView::showInGame()
{
    menuScreen->setVisible(false);
    inGame->setVisible(true);
}

void FishMainView::showBalances()
{
    const std::optional<User>& user = loggedInUser();
    // Without a player, as in the demo, only practice is offered.
    for (QQuickItem* online : {(QQuickItem*)btnPlay, (QQuickItem*)btnRoom1, (QQuickItem*)btnRoom2,
                               (QQuickItem*)btnRoom3, (QQuickItem*)menuMoney, (QQuickItem*)menuXu})
        online->setVisible(user.has_value());
    for (UIButton* shop : findChildren<UIButton*>("fishShop"))
        shop->setVisible(user.has_value());
    showShortcuts();
    if (!user)
        return;
    menuName->setText(display_name::shortened(user->displayName));
    menuVip->setText("VIP " + QString::number(user->vip));
    menuMoney->setText(coins(user->money()));
    menuXu->setText(coins(user->xu()));
    if (m_mode != Mode::Practice)
        myCoins->setText(coins(user->xu()));
}

void FishMainView::showPots()
{
    showRoomPots();
    if (m_mode != Mode::Practice && m_level < m_pots.size())
        levelPot->setText(coins(m_pots[m_level]));
}

void FishMainView::showRoomPots()
{
    // They are on the menu, and shown again as it comes back.
    if (m_mode != Mode::Menu)
        return;
    for (int i = 0; i < roomPots.size(); ++i) {
        // A room without a pot shows none, rather than 0.
        const int level = i + 1;
        roomPots[i]->setText(level < m_pots.size() ? coins(m_pots[level]) : QString());
    }
}

void FishMainView::PlayOnline()
{
    // From a join to its reply, its refusal or a drop, another Play changes nothing.
    if (m_joining || m_mode != Mode::Menu)
        return;
    const std::optional<User>& user = loggedInUser();
    if (!user)
        return;
    if (user->xu() < minCashIn) {
        shop->Show(true, true);
        return;
    }
    m_joining = true;
    fisJoinRoomApi.sendRequest();
    joinLoading->ShowLoading(text("FISH_JOINING", "Finding you a seat in the room…"),
                             {this, [this] { onJoinTimedOut(); }});
}

void FishMainView::onJoinRefused(const ErrorMessage& error)
{
    m_joining = false;
    joinLoading->HideLoading();
    handleErrorMessage("fis", 1, error);
}

void FishMainView::onJoinTimedOut()
{
    // A reply that comes after this seats nobody: the player may ask again.
    m_joining = false;
    DialogManager::announce(text("FISH_JOIN_TIMEOUT", "The room did not answer. Please try again in a moment."));
}

void FishMainView::OnJoinRoomResponse(const FIS1_Response& reply)
{
    // Only the reply that was awaited seats the player.
    if (!std::exchange(m_joining, false) || m_mode != Mode::Menu)
        return;
    joinLoading->HideLoading();
    const fish::BetLevels levels(reply.betValues);
    if (!levels.isPlayable() || std::ranges::none_of(reply.fishes, fish::isUsable)) {
        DialogManager::announce(text("FISH_ROOM_UNAVAILABLE", "This room cannot be played just now."));
        return;
    }
    m_levels = levels;
    m_level = m_levels.clamp(m_level);
    m_joinedOn = NetworkClient::connectionNumber();
    fish::AutoBuyIn& buyIn = autoBuyIn();
    buyIn.lastCashIn = std::max(buyIn.lastCashIn, reply.betValues.last());
    m_mode = Mode::Online;
    showInGame();
    myCoinsCaption->setText(text("FISH_COINS", "Fish coins"));

    m_ownSeat = Random::Instance().between(0, seatCount - 1);
    int soon = 0;
    for (int seat = 0; seat < seatCount; ++seat) {
        const bool own = seat == m_ownSeat;
        guns[seat]->setVisible(own);
        seats[seat]->setVisible(own);
        m_bots[seat] = {};
        if (own)
            continue;
        // Some computer players sit down in a few seconds, the others over the next minutes.
        if (Random::Instance().between(0, 1) == 1 && soon < 3) {
            ++soon;
            m_botRoutines.start(SetupBot(seat, Random::Instance().real(3, 5)));
        } else {
            m_botRoutines.start(SetupBot(seat, Random::Instance().real(seat * 30.0, seat * 45.0)));
        }
    }
    computerNote->setText(text("FISH_COMPUTER_NOTE",
                               "The seats marked Computer are the computer's; they shoot at the same fish as you."));
    FishGun* gun = guns[m_ownSeat];
    gun->SetGunGameUser(m_level, bulletType());
    gun->aimAt({positionIn(gun, sea).x(), 0});
    gun->Play();
    sea->setPlayerGun(gun);
    const User& user = *loggedInUser();
    seats[m_ownSeat]->SetInfoUser(user.displayName, user.vip, user.xu(), bulletType(), true,
                                  text("FISH_SEAT_YOU", "You"));
    // The player's own bar stands by the player's gun.
    setLocalPosition(ownBar, panelPoint(m_ownSeat));
    UpdateBet();
    // Whole, since the waves name kinds by their place in the list.
    waves->PlayOnline(reply.fishes);
    m_isOut = true;
    m_countDown.stop();
    m_countDown = start(countDown());
}

QPointF FishMainView::panelPoint(int seat) const
{
    // Inward of the gun, toward the middle of the sea.
    const QPointF gun = positionIn(guns[seat], const_cast<FishMainView*>(this));
    return {gun.x(), gun.y() + (gun.y() < 0 ? 110 : -110)};
}

void FishMainView::SetBet(int level)
{
    m_level = level;
    if (m_mode == Mode::Online)
        UpdateBet();
}

void FishMainView::UpBet()
{
    if (m_mode == Mode::Practice)
        return NotChangeInPlayOffline();
    if (m_mode == Mode::Online && m_level < m_levels.last()) {
        ++m_level;
        UpdateBet();
    }
}

void FishMainView::DownBet()
{
    if (m_mode == Mode::Practice)
        return NotChangeInPlayOffline();
    if (m_mode == Mode::Online && m_level > fish::BetLevels::lowestOwn) {
        --m_level;
        UpdateBet();
    }
}

void FishMainView::UpdateBet()
{
    m_level = m_levels.clamp(m_level);
    myBet->setText(coins(bulletType()));
    if (m_ownSeat >= 0)
        seats[m_ownSeat]->SetInfoUserBulletType(bulletType());
    // Without a pot for the level the label keeps what it showed.
    if (m_level < m_pots.size())
        levelPot->setText(coins(m_pots[m_level]));
    if (m_ownSeat >= 0)
        guns[m_ownSeat]->SetGunGameUser(m_level, bulletType());
}

void FishMainView::BuyXu(Money coin, bool thenPlayNormal, bool thenHide)
{
    fisCashInApi.sendRequest(coin);
    m_thenPlayNormal = thenPlayNormal;
    m_thenHide = thenHide;
}

void FishMainView::Exchange(Money xu)
{
    fisExchangeApi.sendRequest(xu);
}

void FishMainView::OnCashInResponse(const FIS10_Response& reply)
{
    if (std::optional<User>& user = loggedInUser()) {
        user->setMoney(reply.money);
        user->setXu(reply.xu);
    }
    if (const std::optional<Money> spent = std::exchange(m_autoBuySent, std::nullopt))
        notice->setText(formatText(text("FISH_AUTO_BOUGHT", "Bought {0} fish coins automatically; you have {1}."),
                                   coins(*spent), coins(reply.xu)));
    if (std::exchange(m_thenPlayNormal, false))
        PlayOnline();
    if (std::exchange(m_thenHide, false))
        shop->Hide();
}

void FishMainView::onBuyRefused(const ErrorMessage& error)
{
    m_autoBuySent.reset();
    m_thenPlayNormal = false;
    m_thenHide = false;
    handleErrorMessage("fis", 10, error);
}

void FishMainView::OnExchangeResponse(const FIS11_Response& reply)
{
    if (std::optional<User>& user = loggedInUser()) {
        user->setMoney(reply.money);
        user->setXu(reply.xu);
    }
}

void FishMainView::UpdateUserMoney(Money cash, int moneyType)
{
    // The menu's balances are written while it shows, and from the player's record as it comes back: in the game,
    // where every verdict on the player's shot sets the fish coins, nobody would see them.
    const bool isMenuShown = m_mode == Mode::Menu;
    if (moneyType == MoneyType::FishCoins) {
        const QString shown = coins(cash);
        if (isMenuShown)
            menuXu->setText(shown);
        // In practice the seat shows the practice's own coins.
        if (m_mode != Mode::Practice) {
            myCoins->setText(shown);
            if (m_ownSeat >= 0)
                seats[m_ownSeat]->SetInfoUserXu(cash);
        }
    } else if (moneyType == MoneyType::Main && isMenuShown) {
        menuMoney->setText(coins(cash));
    }
}

void FishMainView::OnVipPointResponse(const VPP0_Response& reply)
{
    if (std::optional<User>& user = loggedInUser()) {
        user->vip = reply.currentVip;
        user->vipPoint = reply.vipPoint;
        if (m_mode != Mode::Menu && m_ownSeat >= 0)
            seats[m_ownSeat]->SetVip(user->vip);
    }
    showBalances();
}

SeaFish* FishMainView::targetOf(int botPos) const
{
    const int seat = botPos >= 0 ? botPos : m_ownSeat;
    return seat >= 0 && seat < guns.size() ? guns[seat]->target() : nullptr;
}

void FishMainView::onFishEntered(SeaFish* fish)
{
    if (fish->record().id != fis::jackpotId)
        return;
    if (FishGun* gun = ownGun(); gun && gun->findBoss)
        gun->SetAutoAim(fish);
    // Two of the computer's guns may go for the jackpot fish too.
    int asked = 0;
    for (int seat = 0; seat < seatCount && asked < 2; ++seat)
        if (seat != m_ownSeat && m_bots[seat].seated && guns[seat]->isVisible()) {
            ++asked;
            if (Random::Instance().between(0, 1) == 1)
                guns[seat]->SetAutoAim(fish);
        }
}

void FishMainView::onFishTouched(SeaFish* fish)
{
    // Only while the player is choosing what to aim at.
    if (!m_aimPick || !ownGun())
        return;
    m_aimPick = false;
    ownGun()->SetAutoAim(fish);
    autoAimText->setVisible(false);
    skills[AutoAim].running = start(IECountDownSkill(AutoAim));
}

void FishMainView::useSkill(int skill)
{
    if (m_mode == Mode::Menu)
        return;
    switch (skill) {
    case Freeze:
        waves->Freeze();
        break;
    case Slow:
        if (ownGun())
            ownGun()->Slow();
        break;
    case CallBoss:
        waves->CallBoss();
        break;
    case AutoAim:
        // Its cool-down starts once a fish has been touched.
        m_aimPick = true;
        autoAimText->setVisible(true);
        return;
    }
    skills[skill].running.stop();
    skills[skill].running = start(IECountDownSkill(skill));
}

Routine FishMainView::IECountDownSkill(int skill)
{
    Skill& used = skills[skill];
    used.button->SetEnableUIButton(false);
    const double startedAt = Clock::Instance().time();
    while (Clock::Instance().time() - startedAt < used.coolDown) {
        used.lock->setProperty("fill", 1 - (Clock::Instance().time() - startedAt) / used.coolDown);
        co_await nextFrame();
    }
    used.lock->setProperty("fill", 0);
    used.button->SetEnableUIButton(true);
}

void FishMainView::resetSkills()
{
    for (Skill& skill : skills) {
        skill.running.stop();
        skill.lock->setProperty("fill", 0);
        skill.button->SetEnableUIButton(true);
    }
    m_aimPick = false;
    autoAimText->setVisible(false);
    findBoss->SetSelected(false);
}

void FishMainView::onHit(SeaFish* fish, const SeaBullet& bullet, bool atZero)
{
    if (m_mode == Mode::Practice)
        return practiceHit(fish, bullet, atZero);
    // The room lives on the connection it was joined on. After a drop the scene gives way to the lobby, and the
    // session's resume brings the fish coins as the server has them; a shot sent now would be charged after that
    // figure, with nobody left to hear its verdict.
    if (m_mode != Mode::Online || NetworkClient::IsDisconnected() || NetworkClient::connectionNumber() != m_joinedOn)
        return;
    if (bullet.botPos < 0) {
        m_isOut = false;
        report(fish, bullet, atZero ? 0 : fish->HP);
        return;
    }
    const int seat = bullet.botPos;
    if (seat >= seatCount || !m_bots[seat].seated)
        return;
    // A computer player pays for each hit from its own coins, and claims a kill only now and then.
    RemoveXuBot(seat, bullet.bulletType);
    if (!atZero)
        report(fish, bullet, fish->HP, m_bots[seat].name);
    else if (fish::bots::claimsKill(fish->record().mul, bullet.levelLuck, Random::Instance()))
        report(fish, bullet, 0, m_bots[seat].name);
}

void FishMainView::report(SeaFish* fish, const SeaBullet& bullet, int heart, const QString& bot)
{
    // A computer seat without a name would be taken for the player's shot.
    const QString name = bot.trimmed();
    if (bullet.botPos >= 0 && name.isEmpty())
        return;
    auto free = std::ranges::find_if(reports, [](const Report& report) { return !report.busy; });
    if (free == reports.end()) {
        Report& added = reports.emplace_back();
        added.api = std::make_unique<FISFishDieApi>(
            this, [this, slot = &added](const FIS2_Response& verdict) { onVerdict(*slot, verdict); },
            [this, slot = &added](const ErrorMessage& error) { onHitRefused(*slot, error); });
        free = reports.end() - 1;
    }
    free->busy = true;
    free->fish = fish;
    // A fish that dies or leaves goes back to its pool and may come again as another: the report lets go of it then,
    // keeping where it was last. The listener keeps only the slot and its life, small enough to be held without an
    // allocation of its own: while the life lasts, the slot's fish is this one.
    fish->OnClearTarget.add(this, [slot = &*free, life = ++free->life] {
        if (slot->life == life && slot->fish) {
            slot->place = slot->fish->place();
            slot->fish = nullptr;
        }
    });
    free->record = fish->record();
    free->place = fish->place();
    free->botPos = bullet.botPos;
    free->sentAt = Clock::Instance().time();
    if (bullet.botPos < 0)
        free->api->sendHit(fish->record().id, bullet.bulletType, std::max(heart, 0));
    else
        free->api->sendBotHit(fish->record().id, bullet.bulletType, std::max(heart, 0), name, bullet.botPos);
}

void FishMainView::onVerdict(Report& slot, const FIS2_Response& verdict)
{
    slot.busy = false;
    if (slot.fish)
        slot.place = slot.fish->place();
    const int seat = slot.botPos < 0 ? m_ownSeat : slot.botPos;
    // Every verdict on the player's own shot sets the fish coins, whatever became of the fish. A computer player's
    // never touches them, whatever its reply says.
    if (std::optional<User>& user = loggedInUser(); user && slot.botPos < 0)
        user->setXu(verdict.xu);
    if (verdict.fishId == -1 || m_mode != Mode::Online || seat < 0 || seat >= seatCount)
        return;
    if (slot.fish && !slot.fish->isDead())
        slot.fish->die();
    const Money inc = std::clamp<Money>(verdict.inc, 0, fish::maxBet * Money(fish::maxMul));
    // Paid at the fish's last place; each kill shows what it won.
    payAtSeat(seat, slot.place, slot.record, inc);
    // The whole screen celebrates only the player's own jackpot.
    if (slot.record.id == fis::jackpotId && slot.botPos < 0)
        jackpotEffect->SetJackpotEffect(inc, false);
    if (slot.botPos >= 0 && m_bots[seat].seated)
        AddXuBot(seat, inc);
}

void FishMainView::onHitRefused(Report& slot, const ErrorMessage& error)
{
    slot.busy = false;
    // Only the player's own shots spend the player's money.
    if (error.code != 6 || m_mode != Mode::Online || slot.botPos >= 0)
        return;
    const std::optional<User>& user = loggedInUser();
    const fish::AutoBuyIn::Decision decision = autoBuyIn().onShort(user ? user->money() : 0, Clock::Instance().time());
    if (decision.step == fish::AutoBuyIn::Step::Buy) {
        m_autoBuySent = decision.amount;
        BuyXu(decision.amount, false, false);
    } else if (decision.step == fish::AutoBuyIn::Step::OpenShop) {
        ShowShopWhenNotEnoughXu();
    }
}

void FishMainView::ShowShopWhenNotEnoughXu()
{
    if (m_ownSeat >= 0)
        guns[m_ownSeat]->Pause();
    autoFire->SetSelected(false);
    findBoss->SetSelected(false);
    shop->Show(false, true);
}

Routine FishMainView::countDown()
{
    while (true) {
        co_await seconds(inactivitySeconds);
        if (m_isOut) {
            DialogManager::announce(
                text("FISH_KICKED", "You were kicked out of the room for being inactive for too long!"));
            BackToLobby();
            co_return;
        }
        m_isOut = true;
    }
}

void FishMainView::BackToMenu()
{
    m_countDown.stop();
    m_botRoutines.stopAll();
    for (BotSeat& bot : m_bots)
        bot = {};
    computerNote->setText("");
    practiceMarker->setVisible(false);
    waves->Shutdown();
    for (int seat = 0; seat < seatCount; ++seat) {
        guns[seat]->Shutdown();
        guns[seat]->setVisible(false);
        seats[seat]->setVisible(false);
    }
    sea->setPlayerGun(nullptr);
    sea->clear();
    m_ownSeat = -1;
    autoFire->SetSelected(false);
    resetSkills();
    notice->setText("");
    showMenu();
}

void FishMainView::BackToLobby()
{
    BackToMenu();
    // Nobody plays online without logging in, so the scene was opened from the demo's hall.
    if (loggedInUser())
        SwitchScene(lobbyScene);
    else
        SwitchScene(Gate::demoBundle, Gate::demoScene);
    StartLoadScene();
}

void FishMainView::OnReconnect()
{
    // The room is not entered again after a resume: the lobby shows the balances as they are. Shots that went out
    // on the new connection are heard first, so that their verdicts still set the fish coins.
    m_joining = false;
    joinLoading->HideLoading();
    if (m_mode == Mode::Menu)
        return BackToLobby();
    // No shot is taken from here on; those already sent may still be answered.
    m_mode = Mode::Menu;
    m_countDown.stop();
    m_botRoutines.stopAll();
    waves->Shutdown();
    for (FishGun* gun : guns.all())
        gun->Shutdown();
    sea->setPlayerGun(nullptr);
    sea->clear();
    start(leaveAfterResume(Clock::Instance().time()));
}

Routine FishMainView::leaveAfterResume(double resumedAt)
{
    // A shot sent on the old connection is never answered; one sent on the new is, within a moment.
    constexpr double answered = 2;
    co_await until([resumedAt] { return Clock::Instance().time() > resumedAt + answered; });
    BackToLobby();
}

const std::vector<SeaFish*>& FishMainView::visibleFish()
{
    sea->visibleFishInto(m_visible);
    return m_visible;
}

Routine FishMainView::SetupBot(int seat, double delay)
{
    co_await seconds(delay);
    if (m_mode != Mode::Online || seat == m_ownSeat)
        co_return;
    const std::optional<User>& user = loggedInUser();
    QStringList taken;
    for (const BotSeat& other : m_bots)
        if (other.seated)
            taken.append(other.name);
    BotSeat& bot = m_bots[seat];
    bot = {};
    bot.seated = true;
    bot.name = fish::bots::nameFor(Clock::Instance().dateTime().toSecsSinceEpoch(), seat, taken);
    bot.xu = fish::bots::startingCoins(user ? user->xu() : 0, Random::Instance());
    bot.startXu = bot.xu;
    bot.level = 1;
    bot.seatedAt = Clock::Instance().time();
    bot.stay = Random::Instance().real(fish::bots::minStay, fish::bots::maxStay);
    bot.lastCheck = bot.seatedAt;
    bot.nextCheck = 8 + Random::Instance().real(0, 20);
    guns[seat]->SetGunGameBot(seat, bot.level, m_levels.bet(bot.level), seat);
    guns[seat]->aimAt({positionIn(guns[seat], sea).x(), 0});
    guns[seat]->setVisible(true);
    seats[seat]->setVisible(true);
    seats[seat]->SetInfoUser(bot.name, std::nullopt, bot.xu, m_levels.bet(bot.level), false,
                             text("FISH_SEAT_COMPUTER", "Computer"));
    m_botRoutines.start(botFire(seat));
}

void FishMainView::showBot(int seat)
{
    seats[seat]->SetInfoUserXu(m_bots[seat].xu);
}

void FishMainView::showSound()
{
    btnSound->setProperty("icon", AudioManager::isSoundOn() ? "emoji/🔊" : "emoji/🔇");
}

void FishMainView::payAtSeat(int seat, QPointF place, const fis::Fish& record, Money amount)
{
    sea->flyCoins(place, positionIn(seats[seat]->coinLabel(), sea), fish::coinCount(record));
    sea->showReward(place, amount);
    if (record.id == fis::jackpotId)
        seats[seat]->ShowJackpotEffect(amount);
    else if (record.id >= fis::bigFishId)
        seats[seat]->ShowHighScoreEffect(amount);
}

void FishMainView::RemoveXuBot(int seat, Money bet)
{
    m_bots[seat].xu = std::max<Money>(0, m_bots[seat].xu - std::max<Money>(bet, 0));
    showBot(seat);
}

void FishMainView::AddXuBot(int seat, Money amount)
{
    BotSeat& bot = m_bots[seat];
    bot.xu += amount;
    showBot(seat);
    if (!bot.leaving && fish::bots::leavesAfterWin(bot.xu, bot.startXu, Random::Instance()))
        BotOutAndNewBotIn(seat);
}

void FishMainView::CheckAmmoBot(int seat)
{
    BotSeat& bot = m_bots[seat];
    const int divisor = fish::bots::betDivisor + Random::Instance().between(0, 19);
    const int afford = fish::bots::affordableLevel(bot.xu, divisor, m_levels.bets());
    const int top = std::min(fish::bots::maxLevel, m_levels.last());
    int level = bot.level;
    if (afford > level && level < top)
        ++level;
    else if (afford < level && level > 1)
        --level;
    if (level == bot.level)
        return;
    bot.level = level;
    guns[seat]->SetGunGameBot(seat, level, m_levels.bet(level), seat);
    seats[seat]->SetInfoUserBulletType(m_levels.bet(level));
}

void FishMainView::NextTarget(FishGun* gun)
{
    const std::vector<SeaFish*>& visible = visibleFish();
    if (visible.empty())
        return;
    SeaFish* picked = nullptr;
    for (std::size_t i = 0; i < visible.size(); ++i) {
        picked = visible[std::size_t(Random::Instance().between(0, int(visible.size()) - 1))];
        if (gun->isInsideCone(positionIn(picked, sea)))
            break;
    }
    gun->SetAutoAim(picked);
}

void FishMainView::BotOutAndNewBotIn(int seat)
{
    if (m_bots[seat].leaving)
        return;
    m_bots[seat].leaving = true;
    m_botRoutines.start(SetBotOutAndNewBotIn(seat));
}

Routine FishMainView::SetBotOutAndNewBotIn(int seat)
{
    // A computer player that has won enough, stayed long enough or run short goes, and after a while another comes.
    co_await seconds(Random::Instance().real(7, 15));
    guns[seat]->Shutdown();
    co_await seconds(Random::Instance().real(7, 15));
    guns[seat]->setVisible(false);
    seats[seat]->setVisible(false);
    m_bots[seat] = {};
    co_await seconds(Random::Instance().real(60, 300));
    m_botRoutines.start(SetupBot(seat, Random::Instance().real(3, 5)));
}

Routine FishMainView::botFire(int seat)
{
    FishGun* gun = guns[seat];
    co_await seconds(Random::Instance().real(0, 2));
    while (m_bots[seat].seated && !m_bots[seat].leaving) {
        BotSeat& bot = m_bots[seat];
        // A computer player waits out a drop of the connection, and plays on once it is back.
        if (NetworkProcessor::state() != NetWorkState::CONNECTED) {
            co_await seconds(FishGun::betweenDelay);
            continue;
        }
        // Counted before the waits below, and not looked at again after them.
        const int visible = sea->visibleFishCount();
        if (visible <= Random::Instance().between(3, 7)) {
            co_await seconds(FishGun::betweenDelay);
            continue;
        }
        const Money bet = m_levels.bet(bot.level);
        const bool canPay = bot.xu >= bet;
        // Where the target is, while no wait has come since it was looked at: it is aimed at there.
        std::optional<QPointF> aim;
        if (!gun->target()) {
            co_await seconds(Random::Instance().real(2, 8));
            NextTarget(gun);
        } else if (const QPointF at = positionIn(gun->target(), sea); !gun->isInsideCone(at)) {
            co_await seconds(Random::Instance().real(0.5, 1.5));
            gun->ClearForNextTarget();
            NextTarget(gun);
        } else {
            aim = at;
        }
        if (!m_bots[seat].seated || m_bots[seat].leaving)
            break;
        // It fires only at a target, and only what it can pay for; once the player has frozen the sea, it may too.
        if (canPay && gun->target()) {
            const double at = Clock::Instance().time();
            if (waves->playerPressedFreeze && visible > 14 &&
                (bot.lastFreeze <= 0 || at >= bot.lastFreeze + 180 + Random::Instance().real(0, 40))) {
                bot.lastFreeze = at;
                waves->Freeze();
            }
            const int kind = gun->target()->record().id;
            if ((kind >= fis::bigFishId || kind == fis::jackpotId) &&
                at > bot.seatedAt + 60 + Random::Instance().between(0, 19) && bot.slows <= 4 &&
                (bot.lastSlow <= 0 || at >= bot.lastSlow + 120 + Random::Instance().real(0, 20))) {
                bot.lastSlow = at;
                ++bot.slows;
                gun->Slow();
            }
            gun->aimAt(aim ? *aim : positionIn(gun->target(), sea));
            sea->fire(*gun, gun->slowing);
            co_await seconds(FishGun::betweenDelay);
        } else {
            co_await seconds(FishGun::betweenDelay);
        }
        const double now = Clock::Instance().time();
        if (!fish::bots::hasEnoughForMinimum(bot.xu, m_levels.bets(), Random::Instance()) ||
            now >= bot.seatedAt + bot.stay) {
            BotOutAndNewBotIn(seat);
            break;
        }
        if (now >= bot.lastCheck + bot.nextCheck) {
            bot.lastCheck = now;
            bot.nextCheck = 8 + Random::Instance().real(0, 20);
            const int before = bot.level;
            CheckAmmoBot(seat);
            if (bot.level != before)
                co_await seconds(Random::Instance().real(0, 2));
        }
    }
}

void FishMainView::PlayOffline()
{
    if (m_mode != Mode::Menu || m_joining)
        return;
    m_mode = Mode::Practice;
    showInGame();
    m_countDown.stop();
    m_countDown = start(practiceLimit());
    m_practiceXu = practiceCoins;
    practiceMarker->setVisible(true);
    m_botRoutines.start(growPracticeJackpot());
    m_ownSeat = Random::Instance().between(0, seatCount - 1);
    for (int seat = 0; seat < seatCount; ++seat) {
        guns[seat]->setVisible(seat == m_ownSeat);
        seats[seat]->setVisible(seat == m_ownSeat);
    }
    FishGun* gun = guns[m_ownSeat];
    gun->SetGunGameUser(0, practiceBet);
    gun->aimAt({positionIn(gun, sea).x(), 0});
    gun->Play();
    sea->setPlayerGun(gun);
    // Nobody need be logged in to practise: the demo has no player, and no VIP level.
    const std::optional<User>& user = loggedInUser();
    seats[m_ownSeat]->SetInfoUser(user ? user->displayName : text("FISH_SEAT_YOU", "You"),
                                  user ? std::optional<int>(user->vip) : std::nullopt, m_practiceXu, practiceBet, true,
                                  text("FISH_PRACTICE", "Practice"));
    setLocalPosition(ownBar, panelPoint(m_ownSeat));
    myBet->setText(coins(practiceBet));
    levelPot->setText(text("FISH_PRACTICE_POT", "Practice jackpot"));
    myCoinsCaption->setText(text("FISH_PRACTICE_COINS", "Practice coins"));
    showPracticeXu();
    waves->PlayOffline(fish::practiceFishes());
}

void FishMainView::showPracticeXu()
{
    myCoins->setText(coins(m_practiceXu));
    if (m_ownSeat >= 0)
        seats[m_ownSeat]->SetInfoUserXu(m_practiceXu);
}

void FishMainView::NotChangeInPlayOffline()
{
    DialogManager::announce(text("FISH_POPUP_NOT_ALLOW_WHEN_TRY", "The bet cannot be changed in practice."));
}

Routine FishMainView::practiceLimit()
{
    co_await seconds(practiceSeconds);
    DialogManager::announce(text("FISH_PRACTICE_TIMEOUT", "Trial mode timeout."));
    BackToMenu();
}

Routine FishMainView::growPracticeJackpot()
{
    while (true) {
        co_await seconds(5);
        m_practiceJackpot += Random::Instance().between(5'000, 49'999);
    }
}

void FishMainView::practiceHit(SeaFish* fish, const SeaBullet& bullet, bool atZero)
{
    if (bullet.botPos >= 0)
        return;
    const Money bet = bullet.bulletType;
    if (!atZero || !fish::rollKill(fish->record().mul, 0, Random::Instance())) {
        m_practiceXu -= bet;
        showPracticeXu();
        return;
    }
    const fis::Fish record = fish->record();
    const QPointF place = fish->place();
    fish->die();
    m_practiceXu -= bet;
    Money reward = 0;
    if (record.id == fis::jackpotId) {
        reward = std::exchange(m_practiceJackpot, practiceJackpotSeed);
        jackpotEffect->SetJackpotEffect(reward, true);
    } else {
        reward = fish::payout(bet, record.mul);
    }
    m_practiceXu += reward;
    payAtSeat(m_ownSeat, place, record, reward);
    showPracticeXu();
}

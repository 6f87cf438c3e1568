/*
 * Runs the demo hall around one number, Money_. Gains and losses pass through setMoney, which
 * stores the purse and redraws the labels and locks. The fruit machine page works on the same
 * purse through the callbacks it gets in AwakeView, and the shop adds to it from a finished video
 * or a store purchase. AwakeView has to read the purse before it calls initStore, because
 * undelivered purchases are granted there on top of Money_.
 */
#include "games/slots/offline/lobby_all_view.h"

#include "config/app_settings.h"
#include "config/client_configs.h"
#include "core/log_manager.h"
#include "core/string_class.h"
#include "engine/clock.h"
#include "games/slots/offline/hall_purse.h"
#include "hub/games.h"
#include "platform/platform.h"
#include "session/scene_loading.h"
#include "session/startup/gate.h"
#include "ui/dialog_manager.h"
#include "ui/language_manager.h"
#include "ui/scene_manager.h"

namespace {

QString reasonFor(Verdict verdict)
{
    if (verdict == Verdict::NoNetwork)
        return LanguageManager::LoadKey("DEMO_REASON_NO_NETWORK");
    if (verdict == Verdict::NoAddressLookup)
        return LanguageManager::LoadKey("DEMO_REASON_NO_LOOKUP");
    return appSettings().globalConfig.isEmpty() ? LanguageManager::LoadKey("DEMO_REASON_OFFLINE")
                                                : LanguageManager::LoadKey("DEMO_REASON_NO_CONFIGURATION");
}

QString coins(Money amount)
{
    return StringClass::FormatFormMoney(amount);
}

// Without a value the default is a null string and the pattern comes back untouched. An empty
// string that is not null still replaces {0}, with nothing.
QString text(const char* key, const QString& value = {})
{
    QString pattern = LanguageManager::LoadKey(key);
    return value.isNull() ? pattern : pattern.replace("{0}", value);
}

} // namespace

QPointer<LobbyAllView> LobbyAllView::Instance;

void LobbyAllView::AwakeView()
{
    Instance = this;
    lblReason->setText(reasonFor(Gate::Instance().verdict()));
    Money_ = offline::readPurse();
    // The page keeps no balance of its own: it asks for Money_ at each use and writes back through
    // setMoney, so hall and machine cannot drift apart.
    mariSlot->setPurse({.coins = [this] { return Money_; },
                        .set = [this](Money coins) { setMoney(coins); },
                        .prices = [] { return QList<Money>(MoneyBet.begin(), MoneyBet.end()); }});
    // Each handler captures its index by value. The price label is filled only where both a label
    // and a bet exist; label 1, for example, shows 200 coins.
    for (int i = 0; i < lstMachineButtons.size(); ++i) {
        lstMachineButtons[i]->onClick.add(this, [this, i] { OnSlotGameClicked(i); });
        if (i < lstMachinePrice.size() && i < int(MoneyBet.size()))
            lstMachinePrice[i]->setText(text("HALL_CREDIT_PRICE", coins(MoneyBet[size_t(i)])));
    }
    btnCloseShop->onClick.add(this, [this] { panelShop->setVisible(false); });
    btnVideo->onClick.add(this, &LobbyAllView::OnBtnVideoAdsClicked);
    for (int i = 0; i < lstIAP.size(); ++i)
        lstIAP[i]->onClick.add(this, [this, i] { OnBtnIAPClicked(i); });
    btnQuit->onClick.add(this, &LobbyAllView::OnBtnCloseClicked);
    const GameEntry* fish = Games::find({GameEnum::BanCa});
    btnFish->setVisible(fish != nullptr);
    // Bundle and scene are captured as values, so a later click does not go through the entry
    // pointer.
    if (fish)
        btnFish->onClick.add(this, [bundle = fish->bundle, scene = fish->asset] { loadScene(bundle, scene); });
    mariSlot->setVisible(false);
    panelShop->setVisible(false);
    fillShop();
    platform().ads->initialize(clientConfigs().GConfig.videoAndroidId);
    // Can grant coins at once, so it stands after the purse is read; with Money_ still 0, a grant
    // would overwrite the stored purse.
    initStore();
    refresh();
    start(runClock());
}

void LobbyAllView::onDestroyed()
{
    // A newer hall may already have put itself here in AwakeView, and the old one must not clear
    // that pointer as it goes.
    if (Instance == this)
        Instance = nullptr;
    ViewBase::onDestroyed();
}

void LobbyAllView::setMoney(Money coins)
{
    // The purse never goes below zero: 150 coins and a change of -200 leave 0.
    Money_ = std::max<Money>(0, coins);
    offline::storePurse(Money_);
    refresh();
}

void LobbyAllView::UpdateMoney(Money increase)
{
    setMoney(Money_ + increase);
}

void LobbyAllView::refresh()
{
    txtMoney->setText(coins(Money_));
    txtSlotMoney->setText(coins(Money_));
    // Lock 0 stays hidden, as the first machine has no target. With 7000 coins lock 1 is hidden
    // (5000 reached) and lock 2 shows (20000 not reached). A lock returns when the purse falls
    // below its target again.
    for (int i = 0; i < lstMachine.size(); ++i)
        lstMachine[i]->setVisible(i >= 1 && i - 1 < int(MoneyTarget.size()) && Money_ < MoneyTarget[size_t(i - 1)]);
}

Routine LobbyAllView::runClock()
{
    for (;;) {
        // Whole seconds, split into hours, minutes and seconds: 3725 gives 01:02:05. Two digits
        // are a minimum width, so 100 hours show as three.
        const qint64 elapsed = qint64(Clock::Instance().time());
        txtTimePlay->setText(QString("%1:%2:%3")
                                 .arg(elapsed / 3600, 2, 10, QChar('0'))
                                 .arg(elapsed / 60 % 60, 2, 10, QChar('0'))
                                 .arg(elapsed % 60, 2, 10, QChar('0')));
        // Waking four times a second keeps the shown second from lagging or skipping visibly.
        co_await seconds(0.25);
    }
}

void LobbyAllView::OnSlotGameClicked(int index)
{
    if (index < 0 || index >= int(MoneyBet.size()))
        return;
    // The lock mark is only a picture, so the target is checked again here. Index 0 skips the
    // check; index 2 with 7000 coins meets 20000 and gets the message instead of the machine.
    if (index >= 1 && Money_ < MoneyTarget[size_t(index - 1)]) {
        message(text("HALL_LOCKED", coins(MoneyTarget[size_t(index - 1)])));
        return;
    }
    // The index goes first, because the page reads it while it is being activated to pick the
    // credit price.
    mariSlot->SetCreditPriceIndex(index);
    mariSlot->ShowPage();
}

void LobbyAllView::fillShop()
{
    const GConfig& config = clientConfigs().GConfig;
    videoGold->setText("+" + coins(config.videoAdsEarn));
    txtVideoMark->setText("+" + coins(config.videoAdsEarn));
    // Buttons and packs match by position. Spare buttons are hidden, and packs beyond the last
    // button are not offered.
    for (int i = 0; i < lstIAP.size(); ++i) {
        const bool hasPack = i < config.iaps.size();
        lstIAP[i]->setVisible(hasPack);
        if (hasPack) {
            lstIAPGold[i]->setText(coins(config.iaps[i].gold));
            lstIAPPrice[i]->setText(config.iaps[i].price);
        }
    }
}

void LobbyAllView::OnBtnVideoAdsClicked()
{
    if (!platform().ads->isReady(videoPlacement)) {
        message(text("HALL_VIDEO_NOT_READY"));
        return;
    }
    // The result may arrive after the hall is gone; the guarded pointer then drops it, and no
    // coins are added.
    platform().ads->show(videoPlacement, [view = QPointer(this)](Ads::Result result) {
        if (view)
            view->HandleVideoAdsShowResult(result);
    });
}

void LobbyAllView::HandleVideoAdsShowResult(Ads::Result result)
{
    // Only a video watched to its end earns coins; the other two results are just logged.
    switch (result) {
    case Ads::Result::Finished:
        LogManager::LogNormal("Video completed - Offer a reward to the player");
        UpdateMoney(clientConfigs().GConfig.videoAdsEarn);
        break;
    case Ads::Result::Skipped:
        LogManager::LogNormal("Video was skipped - Do NOT reward the player");
        break;
    case Ads::Result::Failed:
        LogManager::LogError("Video failed to show");
        break;
    }
}

void LobbyAllView::initStore()
{
    Store& store = *platform().store;
    // The store belongs to the platform and can outlive this view, so a hall opened again does not
    // initialize it twice. The callback captures nothing of the view and may run after it is gone.
    if (!store.isInitialized()) {
        QStringList products;
        for (const IAPGlobal& pack : clientConfigs().GConfig.iaps)
            products.append(pack.id);
        store.initialize(products, [](const QString& failure) {
            if (failure.isEmpty())
                LogManager::LogNormal("OnInitialized: PASS");
            else
                LogManager::LogError("OnInitializeFailed InitializationFailureReason:" + failure);
        });
    }
    // What was paid for in an earlier run and not yet delivered.
    for (const Store::Purchase& purchase : store.unfinished())
        ProcessPurchase(purchase);
}

void LobbyAllView::OnBtnIAPClicked(int index)
{
    const QList<IAPGlobal>& packs = clientConfigs().GConfig.iaps;
    // The same position in the same pack list that fillShop used, so the button buys the pack it
    // shows.
    if (index >= 0 && index < packs.size())
        BuyProductID(packs[index].id);
}

void LobbyAllView::BuyProductID(const QString& productId)
{
    Store& store = *platform().store;
    if (!store.isInitialized()) {
        LogManager::LogError("BuyProductID FAIL. Not initialized.");
        message(text("HALL_BUY_NOT_INITIALIZED"));
        return;
    }
    const std::optional<Store::Product> product = store.product(productId);
    if (!product || !product->isAvailable) {
        LogManager::LogError(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
        message(text("HALL_BUY_NOT_FOUND"));
        return;
    }
    LogManager::LogNormal(QString("Purchasing product asychronously: '%1'").arg(productId));
    // If the hall is gone when the outcome comes, the purchase is neither granted nor finished
    // here; initStore takes up whatever the store then lists as unfinished.
    store.buy(productId, {}, [view = QPointer(this), productId](const Store::Outcome& outcome) {
        if (!view)
            return;
        if (outcome.purchase) {
            view->ProcessPurchase(*outcome.purchase);
            return;
        }
        LogManager::LogError(
            QString("OnPurchaseFailed: FAIL. Product: '%1', PurchaseFailureReason: %2").arg(productId, outcome.error));
        message(text("HALL_PURCHASE_FAILED", outcome.error));
    });
}

void LobbyAllView::ProcessPurchase(const Store::Purchase& purchase)
{
    LogManager::LogNormal(QString("ProcessPurchase: PASS. Product: '%1'").arg(purchase.productId));
    // Collects each pack with this product id; if two packs share it, both are paid out below.
    QList<IAPGlobal> packs;
    for (const IAPGlobal& pack : clientConfigs().GConfig.iaps) {
        if (pack.id == purchase.productId)
            packs.append(pack);
    }
    // A product that no pack names stays with the store, unconsumed, so that nothing paid for is lost.
    if (packs.isEmpty()) {
        message(text("HALL_UNKNOWN_PRODUCT", purchase.productId));
        return;
    }
    // A receipt is granted once, however often the store delivers it, and consumed only then.
    if (!offline::isGranted(purchase.transactionId)) {
        for (const IAPGlobal& pack : packs) {
            // A negative amount in the configuration counts as 0, so a purchase cannot take coins
            // away.
            UpdateMoney(std::max(0, pack.gold));
            message(text("HALL_PURCHASE_SUCCESS", coins(pack.gold)));
        }
        // Marked after the coins are stored and before the store is told. If the run ends between
        // this and finish, the next delivery finds the receipt granted, adds nothing and only
        // finishes it.
        offline::markGranted(purchase.transactionId);
    }
    // Also reached for a receipt granted earlier, so that the store can stop delivering it.
    platform().store->finish(purchase.transactionId);
}

void LobbyAllView::OnBtnCloseClicked()
{
    // Settling pays open bets and rounds back into the purse, which has to happen before the app
    // is told to quit.
    mariSlot->settle();
    platform().device->quit();
}

void LobbyAllView::message(const QString& content)
{
    DialogManager::ShowPopupDialog({.title = LanguageManager::LoadKey("DEMO_TITLE"), .content = content});
}

void registerDemoHall()
{
    SceneManager::add<LobbyAllView>(Gate::demoScene);
}

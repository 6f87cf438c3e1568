/*
 * Runs the dog-racing scene for two rooms, one for each money type, and draws the one that is
 * selected. Replies and pushes are written into m_tables and m_stakes, and showTable redraws the
 * whole board from them, so handlers change the data first and draw afterwards. A valid race push
 * starts runRace, which plays the runs, stops for the photos and opens the finish popup; the
 * player's winnings may arrive before or after that. Two endless routines, started with the scene,
 * keep the countdown and the dogs' legs going.
 */
#include "games/minigames/dogracing/dog_racing_view.h"

#include "config/client_configs.h"
#include "config/server_configs.h"
#include "core/string_class.h"
#include "engine/clock.h"
#include "engine/geometry.h"
#include "hub/top_manager.h"
#include "ui/language_manager.h"
#include "ui/scene_manager.h"
#include "ui/sound/audio_manager.h"
#include "views/common/history/history_boards.h"

namespace {

constexpr double photoTime = 0.4;
// Longer than photoTime, so the field stands still for another 0.2 seconds after the flash has
// faded.
constexpr double photoPause = 0.6;
constexpr double runOff = 1000;
// In track widths: how far a run may lead the winner's end. A run from the server past that is drawn at it.
constexpr double maxLead = 0.5;
constexpr double closeDelay = 0.3;
constexpr auto sounds = "DogRacingSound";
// Six dogs make 6 * 5 / 2 = 15 different pairs.
constexpr int pairCount = 15;

template <class T>
T* child(QQuickItem* root, const QString& name)
{
    return findItem<T>(root, name);
}

QString oneDecimal(double value)
{
    return QString::number(value, 'f', 1);
}

} // namespace

void DogRacingView::AwakeView()
{
    SceneBase::AwakeView();
    for (int dog = 0; dog < DogRacingLogic::dogCount; ++dog) {
        lstDogCage.append(child<UIButton>(this, QString("dogCage%1").arg(dog)));
        dogNames.append(child<Label>(this, QString("dogName%1").arg(dog)));
        dogRatings.append(child<Label>(this, QString("dogRating%1").arg(dog)));
        dogGraphs.append(child<QQuickItem>(this, QString("dogGraph%1").arg(dog)));
        lstRunners.append(child<QQuickItem>(this, QString("dogRunner%1").arg(dog)));
        lstPlaces.append(child<Label>(this, QString("dogPlace%1").arg(dog)));
        lstDogCage.last()->onClick.add(this, [this, dog] { OnBtnDogCageClicked(dog); });
        QList<Slot> cage;
        for (int slot = 0; slot < 3; ++slot) {
            const QString name = QString("dogBet%1_%2").arg(dog).arg(slot);
            UIButton* button = child<UIButton>(this, name);
            // Names such as rate and total repeat in every slot, so they are looked up below the
            // slot's own button and not from the scene.
            cage.append({button, child<Label>(button, "rate"), child<Label>(button, "total"),
                         child<Label>(button, "own"), child<Label>(button, "pending"),
                         child<QQuickItem>(button, "chip")});
            // Single slots are numbered from 1 to 18: slot 1 of dog 2 is 2 * 3 + 1 + 1 = 8.
            // showTable looks stakes up by the id in the server's record, so a tapped stake shows
            // on its slot only while both numberings agree.
            const int slotId = dog * 3 + slot + 1;
            button->onClick.add(this, [this, slotId] { addStake(slotId); });
        }
        m_cages.append(cage);
    }
    for (int pair = 0; pair < pairCount; ++pair) {
        UIButton* button = child<UIButton>(this, QString("dogPair%1").arg(pair));
        m_pairs.append({button, child<Label>(button, "rate"), child<Label>(button, "total"),
                        child<Label>(button, "own"), child<Label>(button, "pending"),
                        child<QQuickItem>(button, "chip")});
        button->onClick.add(this, [this, pair] { addStake(DogStakes::firstPairId + pair); });
    }
    for (const Money chip : chips) {
        Toggle* button = child<Toggle>(this, QString("dogChip%1").arg(chip));
        // The buttons are kept in the order of chips, because OnBtnSelectBetClicked matches the
        // two lists by index.
        chipButtons.append(button);
        button->setText(StringClass::FormatMoney(chip));
        button->onClick.add(this, [this, chip] { OnBtnSelectBetClicked(chip); });
    }

    tgMain->setText(serverConfigs().Gold);
    tgSecond->setText(serverConfigs().Silver);
    tgMain->onClick.add(this, [this] { ChangeMoneyType(MoneyType::Main); });
    tgSecond->onClick.add(this, [this] { ChangeMoneyType(MoneyType::Second); });
    tgSingle->onClick.add(this, [this] {
        objBetSingle->setVisible(true);
        objBetCouple->setVisible(false);
    });
    tgPairs->onClick.add(this, [this] {
        objBetSingle->setVisible(false);
        objBetCouple->setVisible(true);
    });
    tgSound->setOn(true);
    tgSound->onValueChanged.add(this, [](bool isOn) { AudioManager::muteGroup(sounds, !isOn); });
    btnConfirm->onClick.add(this, &DogRacingView::OnBtnAcceptBetClicked);
    btnCancel->onClick.add(this, &DogRacingView::OnBtnCancelBetClicked);
    // Adding 5 modulo 6 steps back by one without going negative: from dog 0 it gives 5.
    btnPrev->onClick.add(this, [this] { showProfile((currentDogSelected + 5) % 6); });
    btnNext->onClick.add(this, [this] { showProfile((currentDogSelected + 1) % 6); });
    btnHelp->onClick.add(this, [this] { objHelp->setVisible(true); });
    child<UIButton>(this, "dogHelpClose")->onClick.add(this, [this] { objHelp->setVisible(false); });
    child<UIButton>(this, "dogProfileClose")->onClick.add(this, [this] { dogProfileView->setVisible(false); });
    btnTop->onClick.add(this, [] { TopManager::ShowTopHonor({GameEnum::DogRacing}); });
    Screens::bind(btnHistory, ScreenName::gameHistory, HistoryBoards::GameHistory(GameEnum::DogRacing));
    btnLobby->onClick.add(this, [this] {
        SwitchScene(lobbyBundle, lobbyScene);
        StartLoadScene();
    });
    btnResultClose->onClick.add(this, &DogRacingView::hideFinish);
    AudioManager::defineGroup(sounds, "scene_dogracing");

    objUIRacing->setVisible(false);
    finishPopUp->setVisible(false);
    objHelp->setVisible(false);
    objBetCouple->setVisible(false);
    takePhotoEffect->setOpacity(0);
    // These two calls draw with the lists filled above, so they have to come after the loops. No
    // room has answered yet, and showTable hides the slots until one does.
    OnBtnSelectBetClicked(chips.first());
    ChangeMoneyType(MoneyType::Main);
}

void DogRacingView::StartView()
{
    SceneBase::StartView();
    enterRooms();
    start(countSteps());
    start(gallop());
}

void DogRacingView::OnReconnect()
{
    enterRooms();
}

// Both rooms are entered at once, so that switching the money type only has to redraw. A reconnect
// enters them again, which brings fresh tables and placed stakes but leaves pending ones waiting.
void DogRacingView::enterRooms()
{
    drgEnterApi.sendRequest(mainRoom);
    drgEnterApi.sendRequest(secondRoom);
}

void DogRacingView::HandleGameEnterResponse(const DRG0_Response& reply)
{
    // Whatever is not the second money type counts as the main one, so a reply always lands in one
    // of the two rooms.
    const int type = reply.moneyType == MoneyType::Second ? MoneyType::Second : MoneyType::Main;
    m_tables[type] = reply.info;
    m_stakes[type].standing(reply.info);
    // The scene follows a single step, so only the reply of the room on show may set it; the other
    // reply just fills its table and stakes.
    if (type == moneyType) {
        HandleStepPush(reply.step);
        showTable();
        showProfile(currentDogSelected);
    }
}

// Null until the selected room has answered, so callers have to check it before they read dogs or
// slots.
const SlotTableInfo* DogRacingView::shownTable() const
{
    const auto table = m_tables.find(moneyType);
    return table == m_tables.end() ? nullptr : &table->second;
}

// Each money type has its own DogStakes, so stakes tapped but not yet confirmed are still there
// when the player switches back.
void DogRacingView::ChangeMoneyType(int type)
{
    moneyType = type;
    tgMain->setOn(type == MoneyType::Main);
    tgSecond->setOn(type != MoneyType::Main);
    showTable();
    showBalances();
}

void DogRacingView::OnBtnSelectBetClicked(Money betMoney)
{
    currentBetSelected = betMoney;
    for (int i = 0; i < chipButtons.size(); ++i)
        chipButtons[i]->setOn(chips[i] == betMoney);
}

void DogRacingView::showSlot(const Slot& slot, int slotId, float rate, Money total)
{
    const Money own = stakes().placedOn(slotId);
    const Money pending = stakes().pendingOn(slotId);
    slot.rate->setText("x" + oneDecimal(rate));
    slot.total->setText(StringClass::FormatFormMoney(total));
    slot.own->setText(StringClass::FormatFormMoney(own));
    slot.pending->setVisible(pending > 0);
    slot.pending->setText("+" + StringClass::FormatFormMoney(pending));
    // The chip stands for placed and pending money together: 900 placed and 200 pending make
    // 1,100, which is picture 1. With neither, the result is -1 and the chip is hidden.
    const int chip = chipPictureOf(own + pending);
    slot.chip->setVisible(chip >= 0);
    slot.chip->setProperty("level", chip);
}

void DogRacingView::showTable()
{
    const SlotTableInfo* table = shownTable();
    for (int dog = 0; dog < DogRacingLogic::dogCount; ++dog) {
        const Dog* data = table && dog < table->dogs.size() ? &table->dogs[dog] : nullptr;
        dogNames[dog]->setText(data ? data->dogName : QString());
        dogRatings[dog]->setText(data ? oneDecimal(data->avg) : QString());
        if (data)
            dogGraphs[dog]->setProperty(
                "stats", QVariantList{data->speed, data->stamina, data->strength, data->control, data->acceleration});
        for (int slot = 0; slot < 3; ++slot) {
            // Records belong to buttons by position, three to a dog, so dog 2 shows records 6 to
            // 8. A button without a record is hidden.
            const int index = dog * 3 + slot;
            const DRSlot* record = table && index < table->drSlots.size() ? &table->drSlots[index] : nullptr;
            m_cages[dog][slot].button->setVisible(record != nullptr);
            if (record)
                showSlot(m_cages[dog][slot], record->id, record->rate, record->totalBet);
        }
    }
    for (int pair = 0; pair < m_pairs.size(); ++pair) {
        const DRForestSlot* record =
            table && pair < table->drForestSlots.size() ? &table->drForestSlots[pair] : nullptr;
        // rank and rank1 are used below as indexes into the dogs, so a pair that points outside
        // that list is hidden and skipped.
        const bool isKnown = record && record->rank >= 0 && record->rank < table->dogs.size() && record->rank1 >= 0 &&
                             record->rank1 < table->dogs.size();
        m_pairs[pair].button->setVisible(isKnown);
        if (!isKnown)
            continue;
        child<Label>(m_pairs[pair].button, "names")
            ->setText(table->dogs[record->rank].dogName + " + " + table->dogs[record->rank1].dogName);
        showSlot(m_pairs[pair], record->id, record->rate, record->totalBet);
    }
    txtTotalMoneyBet->setText(StringClass::FormatFormMoney(stakes().totalPlaced()));
    btnConfirm->setInteractable(stakes().hasPending() && !m_isConfirming);
}

// A tap only adds to the pending stakes on this side; nothing goes to the server before the
// confirm button. Tapping the same slot again adds the chip once more.
void DogRacingView::addStake(int slotId)
{
    if (m_step.drState != DRState::Bet || !shownTable())
        return;
    stakes().add(slotId, currentBetSelected);
    showTable();
}

void DogRacingView::OnBtnAcceptBetClicked()
{
    if (!stakes().hasPending() || m_isConfirming)
        return;
    // Blocks a second confirmation until the reply or the error arrives. Without it the same
    // pending stakes could be sent twice, as they stay pending until the server has taken them.
    m_isConfirming = true;
    // The copy is made before the request, so chips tapped during the wait are not part of it and
    // remain pending when the reply comes.
    stakes().send();
    drgBetApi.sendRequest(stakes().pendingOf(false), stakes().pendingOf(true),
                          moneyType == MoneyType::Main ? mainRoom : secondRoom);
    showTable();
}

void DogRacingView::HandleBetSlotResponse(const DRG1_Response& reply)
{
    m_isConfirming = false;
    // Only the two slot lists are replaced, so the dogs that came with the entry reply keep their
    // names and figures.
    m_tables[moneyType].drSlots = reply.drSlots;
    m_tables[moneyType].drForestSlots = reply.drForestSlots;
    stakes().taken(reply);
    setBalances(reply.user);
    showTable();
}

void DogRacingView::HandleBetError(const ErrorMessage& error)
{
    // Refused stakes stay pending, to be confirmed again.
    m_isConfirming = false;
    stakes().refused();
    handleErrorMessage(drgBetApi.code(), drgBetApi.type(), error);
    showTable();
}

// The board stays as it is until the reply comes, since the server decides what is left standing.
void DogRacingView::OnBtnCancelBetClicked()
{
    drgCancelBetApi.sendRequest(moneyType == MoneyType::Main ? mainRoom : secondRoom);
}

void DogRacingView::HandleCancelResponse(const DRG0_Response& reply)
{
    const int type = reply.moneyType == MoneyType::Second ? MoneyType::Second : MoneyType::Main;
    m_tables[type] = reply.info;
    // Clearing drops the pending and sent stakes too, and it has to come before standing, or it
    // would wipe the placed stakes just read.
    m_stakes[type].clear();
    m_stakes[type].standing(reply.info);
    setBalances(reply.info.user);
    showTable();
}

void DogRacingView::HandleBetPush(const DRG1_Response& push)
{
    // Everyone's totals; the player's own stakes come with the replies.
    for (auto& [type, table] : m_tables) {
        if (table.drSlots.size() != push.drSlots.size())
            continue;
        // A table takes the push only if its single slots carry the same ids in the same order;
        // otherwise its totals stay untouched.
        const bool isThisRoom = std::ranges::equal(table.drSlots, push.drSlots, {}, &DRSlot::id, &DRSlot::id);
        if (!isThisRoom)
            continue;
        for (int i = 0; i < push.drSlots.size(); ++i)
            table.drSlots[i].totalBet = push.drSlots[i].totalBet;
        // The number of pair slots has not been compared, so the loop stops at the shorter list.
        for (int i = 0; i < std::min(table.drForestSlots.size(), push.drForestSlots.size()); ++i)
            table.drForestSlots[i].totalBet = push.drForestSlots[i].totalBet;
    }
    showTable();
}

void DogRacingView::setBalances(const std::optional<User>& user)
{
    if (std::optional<User>& player = clientConfigs().User; player && user) {
        player->setMoney(user->m);
        player->setMoney_k(user->mk);
    }
    showBalances();
}

void DogRacingView::showBalances()
{
    if (const std::optional<User>& user = clientConfigs().User)
        txtMoney->setText(StringClass::FormatFormMoney(user->balance(moneyType)));
    txtMoney->setProperty("moneyType", moneyType);
}

void DogRacingView::showProfile(int dogIndex)
{
    // The choice is stored even when the table has not come yet; the entry reply calls this again
    // with the stored dog and fills in the profile.
    currentDogSelected = std::clamp(dogIndex, 0, DogRacingLogic::dogCount - 1);
    const SlotTableInfo* table = shownTable();
    if (!table || currentDogSelected >= table->dogs.size())
        return;
    const Dog& dog = table->dogs[currentDogSelected];
    txtProfileName->setText(dog.dogName);
    // The text takes acceleration before control, while the graph takes control first, so the two
    // lists of arguments cannot simply be copied from each other.
    txtProfileStats->setText(formatText(LanguageManager::LoadKey("DOG_PROFILE"), oneDecimal(dog.speed),
                                        oneDecimal(dog.stamina), oneDecimal(dog.strength), oneDecimal(dog.acceleration),
                                        oneDecimal(dog.control), dog.winHistory, oneDecimal(dog.avg)));
    profileGraph->setProperty("stats",
                              QVariantList{dog.speed, dog.stamina, dog.strength, dog.control, dog.acceleration});
    profileGraph->setProperty("lane", currentDogSelected);
    dogProfileView->setProperty("lane", currentDogSelected);
    for (int i = 0; i < lstDogCage.size(); ++i)
        lstDogCage[i]->setProperty("selected", i == currentDogSelected);
}

void DogRacingView::OnBtnDogCageClicked(int dogIndex)
{
    dogProfileView->setVisible(true);
    showProfile(dogIndex);
}

void DogRacingView::HandleStepPush(const DRStep& step)
{
    // This has to be worked out before m_step is overwritten. Only the change into Bet starts a
    // round, so a repeated Bet step does not wipe stakes placed meanwhile.
    const bool isNewRound = step.drState == DRState::Bet && m_step.drState != DRState::Bet;
    m_step = step;
    m_stepReceived = Clock::Instance().time();
    if (isNewRound) {
        // The stakes of the last race are settled; the board starts afresh.
        for (auto& [type, table] : m_tables) {
            for (DRSlot& slot : table.drSlots)
                slot.totalBet = slot.totalUserBet = 0;
            for (DRForestSlot& slot : table.drForestSlots)
                slot.totalBet = slot.totalUserBet = 0;
            // Stakes that were tapped but never confirmed go as well.
            m_stakes[type].clear();
        }
        // A race still playing is not cut short by the new round. The betting board then returns
        // when the player closes the finish popup.
        if (!m_race.isRunning())
            showBetting();
        showTable();
    }
    showStep();
}

Routine DogRacingView::gallop()
{
    constexpr double strideTime = 0.1;
    for (bool stride = false;; stride = !stride) {
        // Odd dogs are half a cycle apart from even ones: when stride is true, dog 0 gets true and
        // dog 1 false. While m_isGalloping is off, all of them get false and stand still.
        for (int dog = 0; dog < lstRunners.size(); ++dog)
            lstRunners[dog]->setProperty("stride", m_isGalloping && (stride != (dog % 2 == 1)));
        if (dogProfileView->isVisible())
            dogProfileView->setProperty("stride", stride);
        co_await seconds(strideTime);
    }
}

Routine DogRacingView::countSteps()
{
    while (true) {
        showStep();
        co_await seconds(0.5);
    }
}

void DogRacingView::showStep()
{
    // The time left is taken as of the step's arrival, and the local clock only measures what has
    // passed since. With 12000 left on arrival and 4.5 seconds gone, 7.5 remain and the text shows
    // 7. It stops at 0 if the next step is late.
    const double left = std::max(0.0, double(timeLeft(m_step.time, m_step.currentTime)) / 1000.0 -
                                          (Clock::Instance().time() - m_stepReceived));
    const QString key = m_step.drState == DRState::Bet    ? "DOG_STEP_BET"
                        : m_step.drState == DRState::Race ? "DOG_STEP_RACE"
                                                          : "DOG_STEP_RESULT";
    txtStep->setText(formatText(LanguageManager::LoadKey(key), int(left)));
    const bool isBetting = m_step.drState == DRState::Bet;
    btnCancel->setInteractable(isBetting);
    btnConfirm->setInteractable(isBetting && stakes().hasPending() && !m_isConfirming);
}

void DogRacingView::HandleStartRacingPush(const DRG5_Push& push)
{
    // An order that does not name each dog once is dropped before anything changes, because
    // racePaths and finishRace index by it.
    const std::optional<QList<int>> order = DogRacingLogic::finishOrderOf(push.results);
    if (!order)
        return;
    m_order = *order;
    // Forgets the last race's winnings, or the popup would show them again if this race's result
    // came late.
    m_win.reset();
    m_race.stop();
    m_race = start(runRace(push));
}

// The push is taken by value because the routine goes on long after the handler that received it
// has returned.
Routine DogRacingView::runRace(DRG5_Push race)
{
    finishPopUp->setVisible(false);
    objUIBet->setVisible(false);
    objUIRacing->setVisible(true);
    AudioManager::PlaySoundInGroup(sounds, "start_race");
    const std::array<RacingPath, DogRacingLogic::dogCount> paths =
        DogRacingLogic::racePaths(Random::Instance(), race, m_order);
    // Starts at 0, the winner's end, so the lead is never negative. If the furthest key of any run
    // is 0.3, the winner's run stops 0.3 * 512 = 153.6 short of the line.
    m_lead = 0;
    for (const RacingPath& path : paths)
        for (const RacingTimeline& key : path)
            m_lead = std::max(m_lead, double(key.position));
    m_lead = std::min(m_lead, maxLead);
    m_isGalloping = true;
    for (int dog = 0; dog < lstRunners.size(); ++dog) {
        // Tweens and offsets left from an earlier race are removed first, so that every dog starts
        // from its resting place.
        tween::killAll(lstRunners[dog]);
        setOffset(lstRunners[dog], {});
        lstRunners[dog]->setVisible(true);
        start(runDog(dog, paths[size_t(dog)], raceSeconds));
    }
    tween::value(timeBar, 0, 1, raceSeconds, [bar = timeBar.get()](double at) {
        bar->setProperty("value", at);
    }).ease(Ease::Linear);
    // Each run ends with a key at time 1, so this wait covers all six, and finishRace can measure
    // from where the dogs have stopped.
    co_await seconds(raceSeconds);
    co_await finishRace(m_order);
    showFinish();
}

Routine DogRacingView::runDog(int dog, RacingPath path, double raceTime)
{
    QQuickItem* runner = lstRunners[dog];
    const double finishX = finishLine();
    double last = 0;
    for (const RacingTimeline& key : path) {
        // Keys beyond the capped lead are held at it, so no target lies past the line. With a lead
        // of 0.5, a key at 0.8 ends on the line and one at 0 ends 256 before it.
        const double x = finishX + (std::min(double(key.position), m_lead) - m_lead) * XSize;
        // Each stretch lasts its share of the race: from a key at 0.1 to one at 0.3 takes 2 of 10
        // seconds.
        const Tween step = tween::moveXTo(runner, x, (key.timeLine - last) * raceTime).ease(Ease::InOutQuad);
        last = key.timeLine;
        co_await step;
    }
}

double DogRacingView::finishLine() const
{
    // In the track's own coordinates, with the dogs' noses on the white line.
    const QQuickItem* runner = lstRunners.first();
    // Half the track's and half the dog's width come off the mark: a mark at 900, a track of 1000
    // and dogs of 120 give 340. The first dog's width serves for all, so the runners have to be
    // equally wide.
    return finishMark->x() - runner->parentItem()->width() / 2 - runner->width() / 2;
}

Routine DogRacingView::takePhoto()
{
    m_isGalloping = false;
    takePhotoEffect->setOpacity(1);
    AudioManager::PlaySoundInGroup(sounds, "photo");
    const Tween fade = tween::fadeTo(takePhotoEffect, 0, photoTime).ease(Ease::Linear);
    co_await seconds(photoPause);
    m_isGalloping = true;
}

// The whole field shifts by the same distance at the same even speed, so the gaps between the dogs
// stay as the runs left them. A distance of 300 takes half a second.
Routine DogRacingView::moveAll(double distance)
{
    const double duration = std::abs(distance) / finishSpeed;
    for (QQuickItem* runner : lstRunners)
        tween::moveXTo(runner, localPosition(runner).x() + distance, duration).ease(Ease::Linear);
    co_await seconds(duration);
}

Routine DogRacingView::finishRace(QList<int> order)
{
    // The winner ends its run as far short of the line as the field once led; it then runs on to it.
    for (int place = 0; place <= 2 && place < order.size(); ++place) {
        // Measured anew for each of the first three, since the previous step moved everyone. A dog
        // 0.4 track widths behind the one just photographed has 204.8 to go. One that is already
        // at the line is not moved but still gets its photo.
        const double distance = finishLine() - localPosition(lstRunners[order[place]]).x();
        if (distance > 0.5)
            co_await moveAll(distance);
        co_await takePhoto();
    }
    co_await moveAll(runOff);
    m_isGalloping = false;
}

void DogRacingView::showFinish()
{
    const SlotTableInfo* table = shownTable();
    for (int place = 0; place < lstPlaces.size(); ++place) {
        const int dog = m_order.value(place, -1);
        const bool isKnown = table && dog >= 0 && dog < table->dogs.size();
        lstPlaces[place]->setText(isKnown ? QString("%1. %2").arg(place + 1).arg(table->dogs[dog].dogName) : QString());
    }
    // No value means that the result has not arrived, and the line stays hidden; a value of 0
    // means that it has and nothing was won.
    txtFinishWin->setVisible(m_win.has_value());
    txtFinishWin->setText(m_win && *m_win > 0
                              ? formatText(LanguageManager::LoadKey("DOG_WON"), StringClass::FormatFormMoney(*m_win))
                              : LanguageManager::LoadKey("DOG_NO_WIN"));
    finishPopUp->setVisible(true);
}

void DogRacingView::hideFinish()
{
    finishPopUp->setVisible(false);
    // Another race may start during the short delay, so the check is made when it ends; otherwise
    // the betting board would cover a running race.
    after(closeDelay, [this] {
        if (!m_race.isRunning())
            showBetting();
    });
}

void DogRacingView::showBetting()
{
    m_isGalloping = false;
    finishPopUp->setVisible(false);
    for (int dog = 0; dog < lstRunners.size(); ++dog) {
        // Stopping the tweens comes before resetting the offsets, or one still running would move
        // its dog away again.
        tween::killAll(lstRunners[dog]);
        setOffset(lstRunners[dog], {});
    }
    objUIBet->setVisible(true);
    objUIRacing->setVisible(false);
}

void DogRacingView::HandleResultPush(const DRG6_Push& push)
{
    // A race push without a result decodes as an empty one.
    if (push.slotWins.isEmpty() && !push.user && push.win == 0)
        return;
    setBalances(push.user);
    m_win = push.win;
    for (auto& [type, stake] : m_stakes)
        stake.clear();
    // With the popup already open, it is filled again to add the winnings. If the race is still
    // running, m_win simply waits until runRace calls showFinish.
    if (finishPopUp->isVisible())
        showFinish();
    showTable();
}

// The dog-racing scene: six dogs in their cages, each with three slots of odds and stakes, and pair slots; the player
// picks a chip, taps slots and confirms. The server runs the rounds: it closes the stakes, pushes the race, which the
// scene plays to its photo finish, and then the result with the player's winnings.
#pragma once

#include "controllers/api/drg.h"
#include "engine/widgets/label.h"
#include "engine/widgets/toggle.h"
#include "games/minigames/dogracing/dog_racing_logic.h"
#include "session/scene_base.h"
#include "ui/widgets/ui_button.h"

class DogRacingView : public SceneBase {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int mainRoom = 1000;
    static constexpr int secondRoom = 1100;
    static constexpr double XSize = 512;
    static constexpr double finishSpeed = 600;
    static constexpr double raceSeconds = 10;
    static inline const QList<Money> chips{100, 1000, 10000, 100000, 1000000};

    void OnReconnect() override;

    void OnBtnDogCageClicked(int dogIndex);
    void OnBtnSelectBetClicked(Money betMoney);
    void OnBtnAcceptBetClicked();
    void OnBtnCancelBetClicked();
    void ChangeMoneyType(int moneyType);
    void addStake(int slotId);

protected:
    void AwakeView() override;
    void StartView() override;

private:
    struct Slot {
        UIButton* button = nullptr;
        Label* rate = nullptr;
        Label* total = nullptr;
        Label* own = nullptr;
        Label* pending = nullptr;
        QQuickItem* chip = nullptr;
    };

    void HandleGameEnterResponse(const DRG0_Response& reply);
    void HandleBetSlotResponse(const DRG1_Response& reply);
    void HandleBetError(const ErrorMessage& error);
    void HandleCancelResponse(const DRG0_Response& reply);
    void HandleStepPush(const DRStep& step);
    void HandleBetPush(const DRG1_Response& push);
    void HandleStartRacingPush(const DRG5_Push& push);
    void HandleResultPush(const DRG6_Push& push);

    void enterRooms();
    void showTable();
    void showSlot(const Slot& slot, int slotId, float rate, Money total);
    void showProfile(int dogIndex);
    void showBalances();
    void showStep();
    void setBalances(const std::optional<User>& user);
    const SlotTableInfo* shownTable() const;
    DogStakes& stakes() { return m_stakes[moneyType]; }

    Routine runRace(DRG5_Push race);
    Routine runDog(int dog, RacingPath path, double seconds);
    Routine finishRace(QList<int> order);
    Routine moveAll(double distance);
    Routine takePhoto();
    double finishLine() const;
    void showFinish();
    void hideFinish();
    void showBetting();
    Routine countSteps();
    // The legs' cycle of the dogs on the track while they run, and of the one in the profile.
    Routine gallop();

    QList<QList<Slot>> m_cages; // by dog, three each
    QList<Slot> m_pairs;
    QList<UIButton*> lstDogCage;
    QList<Label*> dogNames;
    QList<Label*> dogRatings;
    QList<QQuickItem*> dogGraphs;
    QList<QQuickItem*> lstRunners;
    QList<Label*> lstPlaces;
    QList<Toggle*> chipButtons;

    Ref<> objUIBet{this, "dogBetting"};
    Ref<> objUIRacing{this, "dogRace"};
    Ref<> finishMark{this, "dogFinishLine"};
    Ref<> objBetSingle{this, "dogSinglePanel"};
    Ref<> objBetCouple{this, "dogPairPanel"};
    Ref<Toggle> tgSingle{this, "dogSingle"};
    Ref<Toggle> tgPairs{this, "dogPairs"};
    Ref<Toggle> tgMain{this, "dogMain"};
    Ref<Toggle> tgSecond{this, "dogSecond"};
    Ref<Toggle> tgSound{this, "dogSound"};
    Ref<UIButton> btnConfirm{this, "dogConfirm"};
    Ref<UIButton> btnCancel{this, "dogCancel"};
    Ref<UIButton> btnPrev{this, "dogPrev"};
    Ref<UIButton> btnNext{this, "dogNext"};
    Ref<UIButton> btnHelp{this, "dogHelp"};
    Ref<UIButton> btnTop{this, "dogTop"};
    Ref<UIButton> btnHistory{this, "dogHistory"};
    Ref<UIButton> btnLobby{this, "dogLobby"};
    Ref<UIButton> btnResultClose{this, "dogResultClose"};
    Ref<> objHelp{this, "dogHelpPanel"};
    Ref<> dogProfileView{this, "dogProfile"};
    Ref<Label> txtProfileName{this, "dogProfileName"};
    Ref<Label> txtProfileStats{this, "dogProfileStats"};
    Ref<QQuickItem> profileGraph{this, "dogProfileGraph"};
    Ref<Label> txtMoney{this, "dogBalance"};
    Ref<Label> txtTotalMoneyBet{this, "dogStakeTotal"};
    Ref<Label> txtStep{this, "dogStepText"};
    Ref<> finishPopUp{this, "dogFinish"};
    Ref<Label> txtFinishWin{this, "dogFinishWin"};
    Ref<> timeBar{this, "dogTimeBar"};
    Ref<> takePhotoEffect{this, "dogFlash"};

    DRGEnterApi drgEnterApi{this, &DogRacingView::HandleGameEnterResponse};
    DRGBetApi drgBetApi{this, &DogRacingView::HandleBetSlotResponse, &DogRacingView::HandleBetError};
    DRGCancelBetApi drgCancelBetApi{this, &DogRacingView::HandleCancelResponse};
    DRGStepPushApi drgStepPushApi{this, &DogRacingView::HandleStepPush};
    DRGBetPushApi drgBetPushApi{this, &DogRacingView::HandleBetPush};
    DRGStartRacingPushApi drgStartRacingPushApi{this, &DogRacingView::HandleStartRacingPush};
    DRGRaceResultPushApi drgRaceResultPushApi{this, &DogRacingView::HandleResultPush};
    DRGResultPushApi drgResultPushApi{this, &DogRacingView::HandleResultPush};

    std::map<int, SlotTableInfo> m_tables; // by money type
    std::map<int, DogStakes> m_stakes;     // by money type
    int moneyType = 0;
    Money currentBetSelected = 100;
    int currentDogSelected = 0;
    DRStep m_step;
    double m_stepReceived = 0;
    QList<int> m_order;
    std::optional<Money> m_win;
    bool m_isConfirming = false;
    RoutineHandle m_race;
    // The field's furthest lead along the run, by which the line is set back so that no dog crosses it early.
    double m_lead = 0;
    bool m_isGalloping = false;
};

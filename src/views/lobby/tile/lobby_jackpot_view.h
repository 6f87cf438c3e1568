// The jackpot list: each game's pot at the chosen bet level, the largest on top.
#pragma once

#include "engine/widgets/toggle.h"
#include "views/lobby/tile/lobby_pot_item_view.h"

class LobbyJackpotView : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int itemOffset MEMBER itemOffset NOTIFY rowsChanged)
    Q_PROPERTY(int rowCount READ rowCount NOTIFY rowsChanged)

public:
    int rowCount() const { return int(lstPots.size()); }

signals:
    void rowsChanged();

protected:
    void onCreated() override;

private:
    void OnBtnBetTypeChanged(int betIndex);
    void UpdatePots(const HuAll_Response& pots);
    // A game gets its row with its first pot, so one that has none takes no room.
    LobbyPotItemView& rowOf(const GameEntry& game);
    void ReOrderPotItem();

    Refs<Toggle> betLevels{this, "potLevel"};
    Ref<> rowGroup{this, "potRows"};
    QList<LobbyPotItemView*> lstPots;
    int itemOffset = 110;
    int currentBetIndex = 0;
};

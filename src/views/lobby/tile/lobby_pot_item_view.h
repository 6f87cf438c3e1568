// One game's row in the jackpot list.
#pragma once

#include "engine/widgets/picture.h"
#include "hub/games.h"
#include "network/hux.h"
#include "ui/labels/tween_label_view.h"

class LobbyPotItemView : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    void setGame(const GameEntry& entry)
    {
        game = entry.key;
        lblGameName->setText(entry.displayTitle());
        icon->setSource(entry.icon());
    }

    // A pot that lacks this bet level leaves the row without an amount.
    void ChangeJackpotValue(const SLOPot_Response& pot, int betIndex)
    {
        CurrentValue = pot.money.value(betIndex);
        if (betIndex < pot.money.size())
            tweenPot.Tween(CurrentValue, countTime);
        else
            tweenPot.ClearValue();
    }

    GameKey game;
    Money CurrentValue = 0;

private:
    static constexpr double countTime = 1.5;

    Ref<Picture> icon{this, "icon"};
    Ref<Label> lblGameName{this, "jackpotGame"};
    TweenLabelView tweenPot{this, "jackpot"};
};

// A jackpot pot that counts to each new amount. It is blank until it has one.
#pragma once

#include "core/money.h"
#include "engine/widgets/label.h"
#include "hub/push_handler.h"

class PotLabel : public Label {
    Q_OBJECT
    QML_NAMED_ELEMENT(PotLabelBase)
    Q_PROPERTY(double countSeconds MEMBER m_countSeconds)

public:
    void countTo(Money amount);

    // From now on shows the game's pot by itself. A bet level that the pot lacks shows 0.
    void follow(GameKey game, PotMatch match = PotMatch::ByGameAndRoom);
    void setBetLevel(int level);

private:
    double m_countSeconds = 1.5;
    int m_betLevel = 0;
    std::optional<QList<Money>> m_pots;
    std::optional<Money> m_target; // of the last count that the pots started
};

// One agent of the agents list: the shop and player names, region and phone, and what the player can do with it.
#pragma once

#include "engine/widgets/label.h"
#include "network/dli.h"
#include "ui/widgets/ui_button.h"

class DLItemView : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    void bind(const DLI0_Response& agent, int index);
    // After a join, for every row.
    void HideBtnJoinClan() { btnJoinClan->setVisible(false); }

    // The agent's name in the row: the shop's, from `location` when it names none, above the player's.
    static QString nameMarkup(const DLI0_Response& agent, QString* region);

    Event<QString> onJoin;              // the agent's id
    Event<QString, QString> onOrder;    // the agent's id and player name
    Event<QString, QString> onTransfer; // the same

protected:
    void onCreated() override;

private:
    Ref<Label> lblNumber{this, "agentNumber"};
    Ref<Label> lblName{this, "agentName"};
    Ref<Label> lblPhone{this, "agentPhone"};
    Ref<Label> lblRegion{this, "agentRegion"};
    Ref<UIButton> btnJoinClan{this, "agentJoin"};
    Ref<UIButton> btnPage{this, "agentPage"};
    Ref<UIButton> btnTransfer{this, "agentTransfer"};
    Ref<UIButton> btnOrder{this, "agentOrder"};
    DLI0_Response data;
};

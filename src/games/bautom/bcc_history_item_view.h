// One throw of three picture dice, as the table shows the current one and the strip its past ones.
#pragma once

#include "games/common/dice/xuc_xac_item.h"
#include "network/bcc.h"

class BCCHistoryItemView : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    // Die i shows value i; a value that is no face shows a blank die.
    void show(const QList<int>& dice);

protected:
    void onCreated() override;

private:
    Refs<XucXacItem> xx{this, "die"};
};

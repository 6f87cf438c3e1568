// A row of an event's honour table: a cell for each heading, empty where the row has fewer.
#pragma once

#include "engine/widgets/label.h"
#include "network/evn.h"

class NewEventTopItemView : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int columns = 5;

    void bind(const EVN2_Response& row, int index);

private:
    Refs<Label> txtTitle{this, "honourCell"};
};

// A reward line of a threshold of the daily missions.
#pragma once

#include "engine/widgets/label.h"
#include "network/mis.h"

class GiftRowView : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int kind MEMBER m_kind NOTIFY kindChanged)

public:
    void bind(const Gift& gift, int index);

signals:
    void kindChanged();

private:
    Ref<Label> text{this, "giftText"};
    int m_kind = 0;
};

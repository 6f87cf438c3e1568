// A button that stands for one stake, drawn as a chip.
#pragma once

#include "core/string_class.h"
#include "network/rol.h"
#include "ui/widgets/ui_button.h"

class RoomByBetView : public UIButton {
    Q_OBJECT
    QML_ELEMENT
    // The stake in decimal, by which the layout picks the chip.
    Q_PROPERTY(QString sprite MEMBER m_sprite NOTIFY bound)
    Q_PROPERTY(bool isLocked MEMBER m_isLocked NOTIFY bound)

public:
    void bind(RoomByBet room, OwnedCallback<Money> roomClickCallback)
    {
        m_sprite = QString::number(room.bet);
        m_isLocked = room.type == MoneyType::Second;
        setObjectName("stake" + m_sprite);
        setText(StringClass::FormatShortMoney(room.bet));
        onClick.clear();
        onClick.add(this, [roomClickCallback, bet = room.bet] { roomClickCallback(bet); });
        emit bound();
    }

signals:
    void bound();

private:
    QString m_sprite;
    bool m_isLocked = false;
};

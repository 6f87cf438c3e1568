// A row of the Xoc Dia history: number, time, round, winnings, the bet on each door, the result and a bought door.
#pragma once

#include "engine/widgets/label.h"
#include "network/his.h"

class XocDiaHistoryItemView : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isEven MEMBER m_isEven NOTIFY lookChanged)
    // -1 without a result picture.
    Q_PROPERTY(int resultPicture MEMBER m_resultPicture NOTIFY lookChanged)
    // 1 odd, 0 even, -1 no result.
    Q_PROPERTY(int oddMark MEMBER m_oddMark NOTIFY lookChanged)
    // 0 the even door, 1 the odd one, -1 none.
    Q_PROPERTY(int boughtDoor MEMBER m_boughtDoor NOTIFY lookChanged)

public:
    void bind(const HIS0_Response& round, int index);

signals:
    void lookChanged();

private:
    Ref<Label> txtIndex{this, "roundNumber"};
    Ref<Label> txtTime{this, "roundTime"};
    Ref<Label> txtRoomId{this, "roundId"};
    Ref<Label> txtMoney{this, "roundWon"};
    Refs<Label> txtBets{this, "roundBet"};
    bool m_isEven = false;
    int m_resultPicture = -1;
    int m_oddMark = -1;
    int m_boughtDoor = -1;
};

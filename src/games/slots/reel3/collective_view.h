// One collectible meter of an "s34" window: a row of icons that light as items fly in from the reels, the reward of a
// full meter at the chosen bet, and the effect that shows that reward once the meter fills.
#pragma once

#include "engine/node.h"
#include "engine/pool.h"
#include "games/slots/core/slot_core.h"

#include <QColor>

#include <memory>

class CatmullRom;

class CollectiveView : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString colId MEMBER colId)
    Q_PROPERTY(int index MEMBER index)
    Q_PROPERTY(QString money READ money NOTIFY shownChanged)
    Q_PROPERTY(QString receivedMoney READ receivedMoney NOTIFY shownChanged)
    Q_PROPERTY(bool isFull READ isFull NOTIFY shownChanged)

public:
    static constexpr double flightWait = 0.3;
    static constexpr double jumpTime = 0.5;
    static constexpr double jumpHeight = 60;
    static constexpr double shrinkTime = 0.3;
    static constexpr double shrunk = 0.3;
    static constexpr double effectTime = 3;

    QString colId;
    int index = 0;
    int totalItem = 0; // what the server counts at the chosen bet
    int countItem = 0; // the icons lit and the items on their way

    int size() const { return lstIcon.size(); }
    int litCount() const;
    QString money() const { return m_money; }
    QString receivedMoney() const { return m_receivedMoney; }
    bool isFull() const { return m_isFull; }

    void updateView(Money reward, int count);
    void updatePriceView(Money reward);
    // Lights as many icons as the server counts.
    void UpdateCollectiveView();
    // An item from the reels flies to the meter's next icon and goes back to its pool. The full effect follows when the
    // flight fills the meter.
    static Routine IeMoveItemToCollective(QPointer<CollectiveView> meter, QPointer<QQuickItem> item, PoolBase* pool);
    // The window went away: nothing is in flight any more, and the icons show what the server counts.
    void settle();

signals:
    void shownChanged();

protected:
    void onCreated() override;

private:
    void readIcons();
    void light(int from, int to, bool isLit);
    // The arc of an item's flight from a cell to an icon, made once for each pair: the cells and the icons lie still.
    std::shared_ptr<const CatmullRom> jumpBetween(QPointF from, QPointF to, int resolution);

    struct Jump {
        QPointF from;
        QPointF to;
        std::shared_ptr<const CatmullRom> curve;
    };

    Refs<QQuickItem> lstIcon{this, "icon"};
    QList<bool> m_lit; // what each icon was last set to show
    QList<Jump> m_jumps;
    QColor m_litColour;
    QString m_money;
    Money m_reward = 0;
    QString m_formatted; // m_reward's figure
    QString m_gain;      // and as the reward received
    QString m_receivedMoney;
    bool m_isFull = false;
    RoutineHandle m_effect;
};

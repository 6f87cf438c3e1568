// The latest rounds of a two-sided game as a row of dots, the newest last. A tap on one asks for its detail, unless the
// strip only shows them.
#pragma once

#include "games/common/outcome_dot.h"

class OutcomeStrip : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool clickable MEMBER m_clickable NOTIFY clickableChanged)

public:
    // Draws as many of the latest rounds as the layout has dots.
    void InitHistory(const QList<RoundHistory>& history);
    const QList<RoundHistory>& rounds() const { return m_rounds; }

    Event<RoundHistory> onRoundClicked;

signals:
    void clickableChanged();

protected:
    void onCreated() override;

private:
    Refs<OutcomeDot> lstHistory{this, "round"};
    QList<RoundHistory> m_rounds;
    bool m_clickable = true;
};

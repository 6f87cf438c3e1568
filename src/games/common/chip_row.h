// The table's chips to bet with, "chip0" and on in the order of its values, of which one is chosen. Values of 0 or
// less, and chips beyond the values, are hidden.
#pragma once

#include "ui/widgets/bet_button.h"

class ChipRow : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr int most = 7;

    // Keeps the choice where it can, else takes the first usable chip.
    void setValues(const QList<Money>& values);
    const QList<Money>& values() const { return m_values; }
    // The chosen chip's value; 0 while there is none.
    Money chosen() const;
    int chosenIndex() const { return m_chosen; }
    void choose(int index);

    Event<Money> onChosen;

protected:
    void onCreated() override;

private:
    bool isUsable(int index) const { return index >= 0 && index < m_values.size() && m_values[index] > 0; }

    Refs<BetButton> chips{this, "chip"};
    QList<Money> m_values;
    int m_chosen = -1;
};

// The telco-card price lists that the key exchange brings, read safely, and the rows that show them.
#pragma once

#include "core/money.h"
#include "engine/node.h"
#include "engine/ref.h"
#include "engine/widgets/label.h"

#include <QColor>

class UIButton;

namespace CardRates {

// The main currency for a face value at a multiplier: in single precision, as the server reckons it, truncated toward
// zero. A multiplier that is not a number, or is below 0, gives 0.
Money amountFor(Money faceValue, float multiplier);

struct Prices {
    QList<Money> faceValues;
    QList<float> multipliers; // one for each face value
};

// The face values of one carrier, at most `limit` of them. A value that is not above 0 or that has no usable
// multiplier is skipped, so that nothing is shown that could not be sent.
Prices pricesOf(const QList<QList<Money>>& faceValues, const QList<QList<float>>& multipliers, int carrier, int limit);

// The carriers that the list offers, of those that a form has: in order, each once.
QList<int> offered(const QList<int>& carriers, int count);

} // namespace CardRates

// One row of a rate table: a face value and what it brings or costs, in colours that alternate by row.
class CardRate : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color1 MEMBER color1)
    Q_PROPERTY(QColor color2 MEMBER color2)
    Q_PROPERTY(QColor background READ background NOTIFY backgroundChanged)

public:
    void Setup(int index, const QString& price, const QString& currency);
    QColor background() const { return m_background; }

signals:
    void backgroundChanged();

private:
    Ref<Label> cardPrice{this, "ratePrice"};
    Ref<Label> goldPrice{this, "rateGold"};
    QColor color1;
    QColor color2;
    QColor m_background;
};

// Fills the rate rows and the face-value buttons of a carrier; rows and buttons beyond its prices are hidden.
void showRates(const Refs<CardRate>& rows, const Refs<UIButton>& buttons, const CardRates::Prices& prices);

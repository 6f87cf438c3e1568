// A line of money over the dish that fades in, stays three seconds and fades out.
#pragma once

#include "engine/widgets/label.h"

class MoneyResult : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    static constexpr double fadeTime = 0.3;
    static constexpr double holdTime = 3;

    void setUp(const QString& message);

private:
    Ref<Label> label{this, "label"};
};

// A label that shows its number in digit pictures, "digit0" and on; a digit that changes drops into place.
#pragma once

#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"

class UITextNumber : public Label {
    Q_OBJECT
    QML_ELEMENT
    // Values up to this one are red, the others green.
    Q_PROPERTY(int numToRed MEMBER numToRed)

public:
    void SetNumber(const QString& numstr) { setText(numstr); }

protected:
    void onCreated() override;

private:
    void showDigits();

    Refs<Picture> lstCharImage{this, "digit"};
    int numToRed = 5;
};

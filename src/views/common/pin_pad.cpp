/*
 * Builds the PIN digit by digit, with show() setting the stored text and the dots together, and
 * reports it when the sixth digit lands.
 */
#include "views/common/pin_pad.h"

void PinPad::onCreated()
{
    for (UIButton* digit : digits.all())
        digit->onClick.add(this, [this, digit] { OnBtnNumnerClicked(digit->text()); });
    btnBack->onClick.add(this, &PinPad::OnBtnBackClicked);
}

void PinPad::OnBtnNumnerClicked(const QString& digit)
{
    if (currentPin.size() == pinLength)
        return;
    // Handlers of onEntered get this copy, which stays whole even if one of them calls clear().
    const QString pin = currentPin + digit;
    show(pin);
    if (pin.size() == pinLength)
        onEntered.fire(pin);
}

void PinPad::show(const QString& pin)
{
    currentPin = pin;
    for (int i = 0; i < tglPins.size(); ++i)
        tglPins[i]->setOn(i < pin.size());
}

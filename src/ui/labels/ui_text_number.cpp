/*
 * Follows its own text: a change makes showDigits deal the characters out to the picture slots
 * from the right, and dropIn animates the slots whose picture is a new one.
 */
#include "ui/labels/ui_text_number.h"

namespace {

constexpr double tweenTime = 0.3;
constexpr double dropHeight = 100;

void dropIn(Picture* slot, const QString& sprite)
{
    // A slot without a digit takes no room, so that a shorter number stays centred.
    slot->setVisible(!sprite.isEmpty());
    // The name of the picture includes the colour, so crossing numToRed drops unchanged digits in
    // again too.
    if (slot->source() == sprite)
        return;
    tween::killAll(slot);
    slot->setSource(sprite);
    slot->setOpacity(0);
    setOffset(slot, {0, dropHeight});
    tween::fadeTo(slot, 1, tweenTime);
    tween::offsetTo(slot, {}, tweenTime).ease(Ease::OutBack);
}

} // namespace

void UITextNumber::onCreated()
{
    connect(this, &Label::textChanged, this, &UITextNumber::showDigits);
    // A text set before the connection has sent its signal already.
    showDigits();
}

void UITextNumber::showDigits()
{
    const QString colour = text().toLongLong() <= numToRed ? "red" : "green";
    // With three slots "7" gets two blanks in front, and "1234" keeps only "234".
    const QString digits = text().rightJustified(lstCharImage.size()).right(lstCharImage.size());
    for (int i = 0; i < lstCharImage.size(); ++i) {
        // A blank or a minus sign gives -1, which empties the slot.
        const int digit = digits[i].digitValue();
        dropIn(lstCharImage[i], digit < 0 ? QString() : formatText("builtin/digits/{0}_{1}", colour, digit));
    }
}

#include "ui/widgets/hold_buttons.h"

namespace {

constexpr double holdTime = 0.5;
constexpr int slowRepeats = 5;
constexpr double slowInterval = 0.2;
constexpr double fastInterval = 0.1;

} // namespace

void UILongPressButton::setLook(Look look)
{
    m_timer.stop();
    if (std::exchange(m_look, look) != look)
        emit lookChanged();
}

void UILongPressButton::OnPointerDown(const Pointer&)
{
    setLook(Press);
    m_timer = after(holdTime, [this] {
        setLook(LongPress);
        onLongPress.fire();
    });
}

// Also comes when the button is disabled or hidden under the finger, which must not count as a click.
void UILongPressButton::OnPointerUp(const Pointer&)
{
    m_wasShortPress = m_look == Press;
    if (m_wasShortPress)
        setLook(Normal);
}

void UILongPressButton::OnPointerClick(const Pointer&)
{
    if (m_wasShortPress)
        onClick.fire();
}

void UIPressButton::OnPointerDown(const Pointer&)
{
    // Started first, so that a listener that disables the button also stops the repeats.
    m_repeating = start(repeat());
    onClick.fire();
}

Routine UIPressButton::repeat()
{
    co_await seconds(holdTime);
    for (int repeats = 1;; ++repeats) {
        onClick.fire();
        co_await seconds(repeats <= slowRepeats ? slowInterval : fastInterval);
    }
}

/*
 * Places a bubble, fades it in and, after a given time or on Hide, fades it out. Show and
 * ShowToast both go through appear, which stores the wanted point so that place can work from it
 * again when the size changes.
 */
#include "ui/dialogs/hint.h"

#include "core/log_manager.h"
#include "engine/stage.h"

namespace {
constexpr double fadeTime = 0.3;
constexpr double toastTime = 2;
constexpr QPointF abovePointer{0, 50};
} // namespace

void Hint::Show(const QString& text, double timeHide)
{
    appear(text, Stage::Instance().pointerPosition() + abovePointer);
    if (timeHide > 0)
        after(timeHide, [this] { Hide(); });
}

void Hint::ShowToast(const QString& message, QPointF position)
{
    LogManager::Log("ShowToast", LogManager::LType::LogInfo);
    appear(message, position);
    after(toastTime, [this] { Hide(); });
}

void Hint::Hide()
{
    tween::killAll(this);
    tween::fadeTo(this, 0, fadeTime).onComplete([this] { setVisible(false); });
}

void Hint::geometryChange(const QRectF& now, const QRectF& before)
{
    Node::geometryChange(now, before);
    // New text can resize the bubble after appear has placed it, so its position is worked out
    // again.
    place();
}

void Hint::appear(const QString& text, QPointF position)
{
    m_position = position;
    toolTipText->setText(text);
    setVisible(true);
    place();
    // A fade-out still under way would end by hiding the bubble that has just been shown.
    tween::killAll(this);
    tween::fadeTo(this, 1, fadeTime);
}

// As near to its point as it can be without leaving the screen.
void Hint::place()
{
    if (!parentItem())
        return;
    // A bubble 200 wide in a parent 800 wide has room for 300 either way, so an x of 350 becomes
    // 300. One larger than its parent gets 0 and is centred, which also keeps the clamp's bounds
    // in order.
    const QSizeF room = ((parentItem()->size() - size()) / 2).expandedTo({0, 0});
    setLocalPosition(this, {std::clamp(m_position.x(), -room.width(), room.width()),
                            std::clamp(m_position.y(), -room.height(), room.height())});
}

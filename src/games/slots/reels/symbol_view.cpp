/*
 * Dresses a reel cell through its owner's callbacks: a symbol number becomes a picture and, where
 * the owner gives one, an effect item placed inside the cell. Highlight and pulse are started
 * separately and taken off together by ClearEffect.
 */
#include "games/slots/reels/symbol_view.h"

#include "engine/random.h"
#include "engine/tween.h"

namespace {

constexpr double pulseScale = 1.2;
constexpr double pulseTime = 0.5;

} // namespace

void SymbolView::SetImage(int symbol, bool isFreeSpin)
{
    // Without an owner that can name pictures, the cell keeps both its symbol and its picture.
    if (!m_owner || !m_owner->pictureOf)
        return;
    m_symbol = symbol;
    image->setSource(m_owner->pictureOf(symbol, isFreeSpin));
    if (std::exchange(m_isFreeSpin, isFreeSpin) != isFreeSpin)
        emit pictureChanged();
    if (m_owner->effectOf) {
        if (QQuickItem* effect = m_owner->effectOf(symbol)) {
            effect->setParentItem(this);
            // Centred across and 8 above the bottom edge: a 60 by 40 effect in a 100 by 120 cell
            // stands at (20, 72).
            effect->setPosition({(width() - effect->width()) / 2, height() - effect->height() - 8});
        }
    }
}

void SymbolView::RandomSymbol(int maxIndex)
{
    if (m_owner && maxIndex > 0)
        SetImage(Random::Instance().between(0, maxIndex - 1), false);
}

void SymbolView::showLit(bool isLit)
{
    plain->setOpacity(isLit ? 0 : 1);
    lit->setOpacity(isLit ? 1 : 0);
    emit highlightChanged();
}

void SymbolView::ShowEffectHighlight()
{
    if (!std::exchange(m_isHighlighted, true))
        showLit(true);
}

void SymbolView::ShowEffectTween()
{
    tween::scaleTo(this, pulseScale, pulseTime).loops(Tween::endless, true);
    m_isPulsing = true;
}

void SymbolView::ClearEffect()
{
    if (std::exchange(m_isHighlighted, false))
        showLit(false);
    // Only the pulse tweens a cell: a cell that never pulsed has no tween to look for.
    if (std::exchange(m_isPulsing, false))
        tween::killAll(this);
    // A pulse can be stopped at any size on its way, so the scale is put back by hand.
    setScale(1);
}

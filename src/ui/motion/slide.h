// Slides an item into or out of its place in the layout, by its own width or height, with a fade.
//
// Each motion starts from a fixed position and replaces whatever was moving the item.
#pragma once

#include "engine/tween.h"

#include <QList>

#include <functional>

namespace slide {

enum class Side { Left, Right, Top, Bottom };

Tween in(QQuickItem* item, Side from, double delay = 0);
Tween out(QQuickItem* item, Side to, double delay = 0);

// One member after another. The callback runs when the last has arrived, at once if there is none.
void groupIn(const QList<QQuickItem*>& items, Side from, Action callback = {});
void groupOut(const QList<QQuickItem*>& items, Side to, Action callback = {});

// What every group motion of the kit shares: start(index, delay) starts a member's motion, each member
// EffectConfigs::TransformViewItemDelay after the one before, and the callback runs when the last one ends, at once
// when there is none.
void stagger(qsizetype count, const std::function<Tween(qsizetype index, double delay)>& start, Action callback);

} // namespace slide

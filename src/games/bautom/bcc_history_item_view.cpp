/*
 * Hands the dice their face pictures once, on creation, and afterwards picks among them by face
 * number.
 */
#include "games/bautom/bcc_history_item_view.h"

#include "games/bautom/bau_tom_rules.h"

void BCCHistoryItemView::onCreated()
{
    for (XucXacItem* die : xx.all())
        die->setProperty("spriteFrames", bau_tom::faceArts());
}

void BCCHistoryItemView::show(const QList<int>& dice)
{
    // The default of -1 covers a throw with fewer values than dice, so dice[i] is read only where
    // it exists.
    for (int i = 0; i < xx.size(); ++i)
        xx[i]->showIcon(bcc::isFace(dice.value(i, -1)) ? dice[i] : -1);
}

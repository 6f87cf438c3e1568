/*
 * Refits the badge's width whenever its caption, the caption's width or its own height changes.
 */
#include "engine/widgets/badge_base.h"

#include <cmath>

BadgeBase::BadgeBase()
{
    connect(this, &Label::shownInChanged, this, &BadgeBase::followCaption);
    connect(this, &QQuickItem::implicitHeightChanged, this, &BadgeBase::fit);
}

void BadgeBase::followCaption()
{
    disconnect(m_following);
    if (QQuickItem* caption = shownIn())
        m_following = connect(caption, &QQuickItem::implicitWidthChanged, this, &BadgeBase::fit);
    fit();
}

void BadgeBase::fit()
{
    const QQuickItem* caption = shownIn();
    const double captionWidth = caption ? std::ceil(caption->implicitWidth()) + margins : 0;
    // A caption 7.2 wide gives 8 + 20 = 28, so at height 32 the width stays 32.
    setImplicitWidth(std::max(implicitHeight(), captionWidth));
}

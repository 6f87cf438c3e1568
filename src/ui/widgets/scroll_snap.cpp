/*
 * Places the pages in a row and slides their container until the current one is in view. A change
 * of size or children runs layOutPages(), which recounts them and calls GoToScreen() to bring
 * m_page back into range; the end of a swipe goes there too.
 */
#include "ui/widgets/scroll_snap.h"

#include "ui/effect_configs.h"

namespace {
constexpr double swipeDistance = 40;
}

void ScrollSnap::onCreated()
{
    m_followsPages = connect(pages, &QQuickItem::childrenChanged, this, &ScrollSnap::layOutPages);
    layOutPages();
}

void ScrollSnap::geometryChange(const QRectF& now, const QRectF& before)
{
    Node::geometryChange(now, before);
    if (now.size() != before.size())
        layOutPages();
}

void ScrollSnap::layOutPages()
{
    if (!pages || isDestroyed())
        return;
    m_count = 0;
    for (QQuickItem* page : pages->childItems()) {
        if (page->inherits("QQuickRepeater"))
            continue;
        page->setSize(size());
        page->setX(m_count++ * width());
    }
    GoToScreen(m_page);
    m_snap.complete();
}

void ScrollSnap::GoToScreen(int page)
{
    // The lower limit is applied last, so that with no pages the result is 0 and not -1.
    const int previous = std::exchange(m_page, std::max(0, std::min(page, m_count - 1)));
    m_snap.kill();
    m_snap = tween::value(this, pages->x(), restingX(), EffectConfigs::TransformViewDuration,
                          [this](double x) { pages->setX(x); });
    emit pagesChanged();
    if (m_page != previous)
        onPageChanged.fire(m_page);
}

void ScrollSnap::endSwipe()
{
    // On page 1 at width 400 the rest is -400; pages left at -450 were pulled by 50, which is over
    // 40 and leads to page 2.
    const double pulled = restingX() - pages->x();
    GoToScreen(m_page + (pulled > swipeDistance) - (pulled < -swipeDistance));
}

/*
 * Shows and hides a content page along with its optional sub-title, and makes the page invisible
 * only once its exit is over. HideContentView sets m_isLeaving, ShowContentView clears it, and
 * leave reads it after the callback.
 */
#include "ui/views/base_content_view.h"

#include "ui/motion/slide.h"

void BaseContentView::onCreated()
{
    // GetContentTitle is asked before AwakeView runs, so it cannot rely on anything set up there.
    if (subTitleView)
        subTitleView->SetTitle(GetContentTitle());
    ViewBase::onCreated();
}

void BaseContentView::ShowContentView(ContentHost& manager)
{
    m_isLeaving = false;
    setVisible(true);
    OnShowContentView(manager);
}

void BaseContentView::HideContentView(ContentHost& manager, Action callback)
{
    m_isLeaving = true;
    OnHideContentView(manager, callback);
    Hide([this, callback] {
        if (!subTitleView)
            leave(callback);
    });
}

void BaseContentView::OnShowContentView(ContentHost& manager)
{
    manager.OnMainContentChange(GetContentTitle());
    if (subTitleView)
        slide::in(subTitleView, slide::Side::Top);
}

// leave is private, so with a sub-title an override has to call this version to reach it.
void BaseContentView::OnHideContentView(ContentHost&, Action callback)
{
    if (subTitleView)
        slide::out(subTitleView, slide::Side::Top).onComplete([this, callback] { leave(callback); });
}

void BaseContentView::leave(const Action& callback)
{
    runIfSet(callback);
    // The callback may have chosen this very page again.
    if (m_isLeaving)
        setVisible(false);
}

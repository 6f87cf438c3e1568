/*
 * Moves between pages along FatherPage: ShowOtherPage sets the link, ShowPage offers the back
 * button only while the linked page is alive, and BackPage uses the link up.
 */
#include "ui/views/ui_page.h"

#include "ui/front_stack.h"

void UIPage::onCreated()
{
    if (btnBack)
        btnBack->onClick.add(this, &UIPage::BackPage);
    if (btnClose)
        btnClose->onClick.add(this, [this] { HidePage(); });
    ViewBase::onCreated();
}

void UIPage::ShowPage()
{
    // Cleared first, because the overload below reads it for the back button.
    FatherPage = nullptr;
    ShowPage({});
}

void UIPage::ShowPage(Action finishCallback)
{
    if (btnBack)
        btnBack->setVisible(isAlive(FatherPage));
    FrontStack::bring(this);
    setVisible(true);
    runIfSet(finishCallback);
}

void UIPage::HidePage(Action finishCallback)
{
    runIfSet(finishCallback);
    setVisible(false);
}

void UIPage::BackPage()
{
    // This overload leaves the father's own link alone, so after A opened B and B opened C, two
    // steps back reach A.
    if (const QPointer<UIPage> father = std::exchange(FatherPage, nullptr); isAlive(father))
        father->ShowPage({});
    HidePage();
}

void UIPage::ShowOtherPage(UIPage* other, Action finishCallback)
{
    other->FatherPage = this;
    other->ShowPage(std::move(finishCallback));
    HidePage();
}

// The pages of the first-start tutorial, with "next" on every page but the last, which has "finish".
#pragma once

#include "ui/widgets/scroll_snap.h"
#include "ui/widgets/ui_button.h"

class FirstTutorial : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    // What finishing does is for the owner to say.
    Ref<UIButton> btnFinish{this, "finish"};

protected:
    void onCreated() override
    {
        btnNext->onClick.add(this, [this] { scrollSnap->GoToScreen(scrollSnap->currentPage() + 1); });
        connect(scrollSnap, &ScrollSnap::pagesChanged, this, &FirstTutorial::OnPageChanged);
        OnPageChanged();
    }

private:
    void OnPageChanged()
    {
        const bool isLast = scrollSnap->currentPage() + 1 >= scrollSnap->pageCount();
        btnNext->setVisible(!isLast);
        btnFinish->setVisible(isLast);
    }

    Ref<ScrollSnap> scrollSnap{this, "scrollSnap"};
    Ref<UIButton> btnNext{this, "next"};
};

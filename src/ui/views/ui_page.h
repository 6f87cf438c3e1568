// A page that remembers the page that opened it. A button named "back" returns there, and one named "close" hides it.
#pragma once

#include "ui/view_base.h"
#include "ui/widgets/ui_button.h"

class UIPage : public ViewBase {
    Q_OBJECT
    QML_ELEMENT

public:
    // As a root page, with no way back.
    void ShowPage();
    // Keeps the way back.
    void ShowPage(Action finishCallback);
    // The callback runs while the page is still active.
    void HidePage(Action finishCallback = {});
    void BackPage();
    void ShowOtherPage(UIPage* other, Action finishCallback = {});

    QPointer<UIPage> FatherPage;

protected:
    void onCreated() override;

private:
    OptionalRef<UIButton> btnBack{this, "back"};
    OptionalRef<UIButton> btnClose{this, "close"};
};

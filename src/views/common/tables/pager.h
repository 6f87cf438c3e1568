// The page number between its first, previous, next and last buttons.
#pragma once

#include "engine/widgets/label.h"
#include "ui/widgets/ui_button.h"

class Pager : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    // From 0. A total of 0 counts as 1, and a page outside the total as the nearest one within.
    void UpdatePaging(int page, int totalPage);
    int page() const { return m_page; }

    // The player has turned to page(), which may be the same page again.
    Event<> onTurned;

protected:
    void onCreated() override;

private:
    void turnTo(int page);

    Ref<UIButton> BtnFirst{this, "firstPage"};
    Ref<UIButton> BtnPrev{this, "previousPage"};
    Ref<UIButton> BtnNext{this, "nextPage"};
    Ref<UIButton> BtnLast{this, "lastPage"};
    Ref<Label> TxtPage{this, "pageNumber"};
    int m_page = 0;
    int m_totalPage = 1;
};

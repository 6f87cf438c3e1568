// A menu whose rows slide down into place and back up. Its owner opens and closes it; being activated does nothing.
#pragma once

#include "ui/lists/pooled_list.h"
#include "ui/motion/slide.h"

class DropDownList : public PooledList {
    Q_OBJECT
    QML_ELEMENT

public:
    DropDownList() { enableShowItemOnLoad = false; }

    void ShowDropDown()
    {
        setVisible(true);
        Show({});
    }
    void HideDropDown(Action callback = {})
    {
        Hide([this, callback] {
            runIfSet(callback);
            setVisible(false);
        });
    }

    // True once a row has slid in, false once one has slid out.
    bool show = false;

protected:
    void onActivated() override {}
    void onDeactivated() override
    {
        show = false;
        PooledList::onDeactivated();
    }
    void prepareShow(QQuickItem*) override {}
    void OnShowItem(QQuickItem* row, double delay) override
    {
        slide::in(row, slide::Side::Top, delay).onComplete([this] { show = true; });
    }
    void OnHideItem(QQuickItem* row, double delay) override
    {
        slide::out(row, slide::Side::Top, delay).onComplete([this] { show = false; });
    }
};

// The list that has one row for every item. Its everyday layout is the kit's ListBox.
#pragma once

#include "ui/lists/row_list.h"

class PooledList : public RowList {
    Q_OBJECT
    QML_ELEMENT
    // When false, new rows wait unseen for the next Show.
    Q_PROPERTY(bool enableShowItemOnLoad MEMBER enableShowItemOnLoad)
    // Loads its items each time that it is shown, and gives its rows back when it is hidden.
    Q_PROPERTY(bool loadsOnShow MEMBER loadsOnShow)

public:
    void Show(Action callback) override;
    void Hide(Action callback) override;

    bool enableShowItemOnLoad = true;

signals:
    void emptied();

protected:
    void addRows(int firstNew) override;
    void onEmptied() override { emit emptied(); }
    void onDeactivated() override;

private:
    bool loadsOnShow = false;
    bool showing = false;
};

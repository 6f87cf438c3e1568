// The gallery's page of lists.
#pragma once

#include "ui/lists/content_management.h"
#include "ui/lists/drop_down_item_view.h"

class GalleryLists : public ViewBase {
    Q_OBJECT
    QML_ELEMENT

protected:
    void StartView() override;

private:
    ContentManagement<QString, DropDownItemView> grid{this, "grid"};
    ContentManagement<QString, DropDownItemView> failing{this, "failing"};
    ScrollableView<QString, DropDownItemView> longList{this, "longList"};
    DropDownMenu<QString, DropDownItemView> menu{this, "dropDown"};
    Ref<UIButton> btnChoose{this, "choose"};
};

#include "drive/gallery/gallery_lists.h"

#include "core/string_class.h"

namespace {

QStringList numbers(int count)
{
    QStringList texts;
    for (int i = 1; i <= count; ++i)
        texts << StringClass::FormatFormMoney(i);
    return texts;
}

} // namespace

void GalleryLists::StartView()
{
    grid.add(numbers(20));
    longList.add(numbers(100'000));
    failing->OnLoadData.add(this, [this] { failing.replace(numbers(3)); });
    failing->showFailed();

    menu.add(numbers(3));
    btnChoose->onClick.add(this, [this] { menu->show ? menu->HideDropDown() : menu->ShowDropDown(); });
    menu.itemClickCallback.add(this, [this](const QString& choice, int) {
        btnChoose->setText(choice);
        menu->HideDropDown();
    });
}

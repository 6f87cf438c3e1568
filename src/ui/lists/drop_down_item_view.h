// A row of a drop-down: one text, from a list of texts or filled in directly with an id and a name.
#pragma once

#include "ui/widgets/ui_callback_button.h"

class DropDownItemView : public UICallbackButton {
    Q_OBJECT
    QML_ELEMENT

public:
    void bind(const QString& itemName, int /*index*/) { InitData({}, itemName, {}); }
    void InitData(const QString& id, const QString& itemName, OwnedCallback<QString> onSelected)
    {
        itemId = id;
        onItemSelected = std::move(onSelected);
        setText(itemName);
    }

    void CallClickedAction() override
    {
        UICallbackButton::CallClickedAction();
        onItemSelected(QString(itemId));
    }

private:
    QString itemId;
    OwnedCallback<QString> onItemSelected;
};

// A round icon of the check-in days and of the points bar: its label, a grey look, a highlight, and a tap.
#pragma once

#include "engine/widgets/label.h"
#include "ui/widgets/ui_button.h"

class DayIconView : public UIButton {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isGrey MEMBER m_isGrey NOTIFY lookChanged)
    Q_PROPERTY(bool isSelected MEMBER m_isSelected NOTIFY lookChanged)

public:
    // The callback hears the index.
    void Init(bool isActive, bool isSelected, int index, OwnedCallback<int> callback);
    void SetEffect(bool isSelected);
    void SetGrayScale(bool isGrey);
    void setTitle(const QString& title) { lblTitle->setText(title); }
    // Without a callback while unseen.
    void setShown(bool isShown);

signals:
    void lookChanged();

protected:
    void onCreated() override;

private:
    Ref<Label> lblTitle{this, "dayTitle"};
    OwnedCallback<int> clickedCallback;
    int thisIndex = 0;
    bool m_isGrey = false;
    bool m_isSelected = false;
};

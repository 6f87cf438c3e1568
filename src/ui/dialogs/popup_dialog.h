// A modal message with one button or two, and optionally a check box. Its callbacks run once it has disappeared.
#pragma once

#include "engine/widgets/label.h"
#include "engine/widgets/toggle.h"
#include "ui/widgets/ui_button.h"

enum class DialogType { OK, OK_CANCEL };

// An empty button text stands for the usual one.
struct DialogRequest {
    DialogType dialogType = DialogType::OK;
    QString title;
    QString content;
    OwnedCallback<> okCallback;
    OwnedCallback<> cancelCallback;
    QString okText;
    QString cancelText;
};

// The callbacks learn whether the box is ticked.
struct CheckboxDialogRequest {
    QString title;
    QString content;
    OwnedCallback<bool> okCallback;
    OwnedCallback<bool> cancelCallback;
    QString okText;
    QString cancelText;
};

class PopupDialog : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    // Each replaces what is showing, whose callbacks are then never called. The number names this showing.
    int ShowDialog(const DialogRequest& request);
    void ShowDialogWithCheckbox(const CheckboxDialogRequest& request);
    // No callback runs.
    void HideDialog() { hideThen({}); }
    bool isShowing(int shown) const { return shown == m_shown && isVisible() && !m_isHiding; }

protected:
    void onCreated() override;

private:
    void hideThen(Action callback);
    void stopAnimation();

    Ref<> dialog{this, "dialog"};
    Ref<Label> lbTitle{this, "dialogTitle"};
    Ref<Label> lbContent{this, "dialogContent"};
    Ref<Toggle> tgDontShowAgain{this, "dontShowAgain"};
    Ref<UIButton> btnOK{this, "ok"};
    Ref<UIButton> btnCancel{this, "cancel"};

    Action actionOkCallback;
    Action actionCancelCallback;
    bool m_isHiding = false;
    int m_shown = 0;
};

// The plain message box of the offline demo hall. Both buttons only close it.
#pragma once

#include "ui/dialogs/popup_dialog.h"

// Shows a message with an OK button and, for OK_CANCEL, a cancel button; its callers do not learn
// which one was clicked.
class GlobalDialog : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    void ShowDialog(const QString& message) { ShowDialog(DialogType::OK, message); }
    void ShowDialog(DialogType dialogType, const QString& message)
    {
        // Set on every call, so that a cancel button from an earlier message does not linger.
        btnCancel->setVisible(dialogType == DialogType::OK_CANCEL);
        lbContent->setText(message);
        setVisible(true);
    }

protected:
    void onCreated() override
    {
        for (UIButton* button : {btnOK.get(), btnCancel.get()})
            button->onClick.add(this, [this] { setVisible(false); });
    }

private:
    Ref<Label> lbContent{this, "dialogContent"};
    Ref<UIButton> btnOK{this, "ok"};
    Ref<UIButton> btnCancel{this, "cancel"};
};

// The field and the send button below a chat.
#pragma once

#include "engine/widgets/input_field.h"
#include "ui/widgets/ui_button.h"

class ChatInput : public Node {
    Q_OBJECT
    QML_ELEMENT

public:
    void clear() { tbChat->setText({}); }

    // The button or the Enter key, with the text as typed.
    Event<QString> onSend;

protected:
    void onCreated() override
    {
        const auto send = [this] { onSend.fire(tbChat->text()); };
        btnSend->onClick.add(this, send);
        tbChat->onSubmit.add(this, send);
    }

private:
    Ref<InputField> tbChat{this, "chatText"};
    Ref<UIButton> btnSend{this, "sendChat"};
};

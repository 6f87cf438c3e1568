// A line of text that the player types. Qt does the editing, in the layout.
#pragma once

#include "engine/widgets/control.h"

class InputField : public Control {
    Q_OBJECT
    QML_NAMED_ELEMENT(InputFieldBase)
    Q_PROPERTY(QString placeholder READ placeholder WRITE setPlaceholder NOTIFY placeholderChanged)

public:
    InputField();

    QString placeholder() const { return m_placeholder; }
    void setPlaceholder(const QString& placeholder);

    // Called by the layout.
    Q_INVOKABLE void submit() { onSubmit.fire(); }
    Q_INVOKABLE void endEdit() { onEndEdit.fire(text()); }

    Event<QString> onValueChanged;
    Event<QString> onEndEdit;
    Event<> onSubmit; // the Enter key

signals:
    void placeholderChanged();
    // Emit it to put the cursor into the field.
    void focusRequested();

protected:
    void OnPointerDown(const Pointer&) override { emit focusRequested(); }

private:
    QString m_placeholder;
};

// A title of the events page, which chooses its event.
#pragma once

#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "network/evn.h"
#include "ui/widgets/ui_callback_button.h"

class NewEventTitleView : public UICallbackButton {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool isChosen MEMBER m_isChosen NOTIFY isChosenChanged)

public:
    // The index goes into the object name alone: the first title is newEvent0.
    void bind(const NewEventEntity& event, int index);
    void setChosen(bool isChosen);

signals:
    void isChosenChanged();

private:
    Ref<Picture> EventIcon{this, "newEventIcon"};
    Ref<Label> txtEventName{this, "newEventName"};
    // Changed through setChosen, since a plain write from C++ would skip the signal that QML
    // bindings wait for.
    bool m_isChosen = false;
};

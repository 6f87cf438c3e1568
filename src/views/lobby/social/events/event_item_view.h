// A row of a custom event of the banner list: its picture, game, name and time.
#pragma once

#include "engine/widgets/label.h"
#include "engine/widgets/picture.h"
#include "network/evn.h"
#include "ui/widgets/ui_callback_button.h"

class EventItemView : public UICallbackButton {
    Q_OBJECT
    QML_ELEMENT

public:
    void bind(const EventEntity& event, int index);

private:
    Ref<Picture> Icon{this, "eventIcon"};
    Ref<Label> lblGameName{this, "eventGame"};
    Ref<Label> lblEventName{this, "eventName"};
    Ref<Label> lblTime{this, "eventTime"};
};

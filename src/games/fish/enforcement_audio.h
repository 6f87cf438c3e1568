// Gives a fish control the fish game's own click or close sound, played as the finger goes down, in place of the
// portal's click. It is placed inside the control.
#pragma once

#include "engine/node.h"

namespace fish {

class EnforcementAudio : public Node {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(AUDIO_NAME_PLAY audioEven MEMBER audioEven)

public:
    enum AUDIO_NAME_PLAY { NONE = 0, CLICK_AUDIO = 1, CLOSE_AUDIO = 2 };
    Q_ENUM(AUDIO_NAME_PLAY)

    AUDIO_NAME_PLAY audioEven = NONE;

protected:
    void onCreated() override;

private:
    void play() const;
};

} // namespace fish

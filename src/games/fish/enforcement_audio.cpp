#include "games/fish/enforcement_audio.h"

#include "engine/ancestor.h"
#include "games/fish/fish_sound.h"
#include "ui/widgets/ui_button.h"

namespace fish {

void EnforcementAudio::onCreated()
{
    auto* control = findAncestor<Control>(this);
    if (!control)
        return;
    // One sound a press: the portal's click gives way to the fish game's.
    if (auto* button = qobject_cast<UIButton*>(control))
        button->playsClick = false;
    connect(control, &Control::pressedChanged, this, [this, control] {
        if (control->isPressed())
            play();
    });
}

void EnforcementAudio::play() const
{
    if (audioEven == CLOSE_AUDIO)
        sound::close();
    else if (audioEven == CLICK_AUDIO)
        sound::click();
}

} // namespace fish

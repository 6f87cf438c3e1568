// Marks the control it is placed in to play the fish game's click as the finger goes down.
import Portal.Fish

EnforcementAudio { audioEven: EnforcementAudio.CLICK_AUDIO }

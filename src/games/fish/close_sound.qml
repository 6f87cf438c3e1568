// Marks the control it is placed in to play the fish game's close sound as the finger goes down.
import Portal.Fish

EnforcementAudio { audioEven: EnforcementAudio.CLOSE_AUDIO }

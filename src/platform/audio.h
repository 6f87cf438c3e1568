// Plays WAV files: effects in named groups, over one piece of music. This form is silent.
#pragma once

#include <QString>

class Audio {
public:
    virtual ~Audio() = default;

    virtual void playEffect(const QString& /*group*/, const QString& /*file*/) {}
    virtual void stopGroup(const QString& /*group*/) {}
    virtual void stopAllEffects() {}

    // Repeats the file from its start. One that does not exist is silence.
    virtual void playMusic(const QString& /*file*/) {}
    virtual void setMusicVolume(double /*volume*/) {}
};

// Sound through the system's default output, or silence where there is none.
//
// The output is opened at the first sound and on a thread of its own, so no frame ever waits for the sound system, and
// the sound system is loaded then, from a module beside the program.
#pragma once

#include "platform/audio.h"
#include "platform/mixer.h"

#include <QHash>

#include <memory>

class QThread;

// The samples of the effects: a shot or a tap plays the same few again and again, so each effect of the resources is
// read and decoded at its first play rather than at every one, for as long as the resources stay as they were. A file
// outside them is read each time.
class DecodedEffects {
public:
    Mixer::Samples of(const QString& file);

private:
    QHash<QString, Mixer::Samples> m_decoded;
    int m_version = -1; // of the resources that they were decoded from
};

class SpeakerAudio : public Audio {
public:
    SpeakerAudio();
    ~SpeakerAudio() override;

    void playEffect(const QString& group, const QString& file) override { m_mixer.addEffect(group, prepare(file)); }
    void stopGroup(const QString& group) override { m_mixer.stopGroup(group); }
    void stopAllEffects() override { m_mixer.stopAllEffects(); }
    void playMusic(const QString& file) override;
    void setMusicVolume(double volume) override { m_mixer.setMusicVolume(volume); }

private:
    void startOutput();
    Mixer::Samples prepare(const QString& file);

    DecodedEffects m_effects;
    Mixer m_mixer;
    std::unique_ptr<QThread> m_output;
};

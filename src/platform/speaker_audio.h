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

    // Each effect of the resources as it was decoded at its first play, until resources are mounted or taken away.
    QHash<QString, Mixer::Samples> m_decoded;
    int m_decodedVersion = -1;
    Mixer m_mixer;
    std::unique_ptr<QThread> m_output;
};

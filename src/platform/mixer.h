// Adds effects and music up into one endless stream of 16-bit mono samples. One thread may read while another plays.
#pragma once

#include <QList>
#include <QMutex>
#include <QString>

#include <span>

class Mixer {
public:
    static constexpr int sampleRate = 22050;
    using Samples = QList<qint16>;

    // Empty unless the file is a plain WAV file in the mixer's own format, as the packer writes them.
    static Samples decodeWav(const QByteArray& wav);

    void addEffect(const QString& group, const Samples& samples);
    void stopGroup(const QString& group);
    void stopAllEffects();
    void setMusic(const Samples& samples);
    void setMusicVolume(double volume);

    void render(std::span<qint16> out);

private:
    struct Voice {
        QString group;
        Samples samples;
        qsizetype position = 0;

        bool isOver() const { return position >= samples.size(); }
        int next() { return isOver() ? 0 : samples.at(position++); }
    };

    QMutex m_mutex;
    QList<Voice> m_effects;
    Voice m_music;
    double m_musicVolume = 1;
};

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
    // Where the samples of such a file begin, or -1 for any other file.
    static qsizetype samplesStart(const QByteArray& wav);

    void addEffect(const QString& group, const Samples& samples);
    void stopGroup(const QString& group);
    void stopAllEffects();
    // Loops the samples, 16-bit little-endian as a WAV file holds them, read where they lie: music lasts minutes, and
    // bytes that wrap data of the program's own cost no memory of their own.
    void setMusic(const QByteArray& samples);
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
    QByteArray m_music;
    qsizetype m_musicPosition = 0;
    double m_musicVolume = 1;
};

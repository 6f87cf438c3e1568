/*
 * Mixes looping music and up to 16 effects into the buffer given to render(). The calls that
 * change what plays take the same mutex as render(), so a change falls between two buffers and not
 * within one. Effects are held as native samples, while music stays in its little-endian bytes and
 * is converted as it plays.
 */
#include "platform/mixer.h"

#include <QtEndian>

namespace {

// The oldest effect gives way, so that nothing piles up where no device drains the stream.
constexpr qsizetype mostEffects = 16;

} // namespace

qsizetype Mixer::samplesStart(const QByteArray& wav)
{
    constexpr qsizetype headerSize = 44;
    // Only the plain 44-byte header passes: a file with a further chunk before "data" is turned
    // away, because the fixed offsets below would not fit it.
    if (wav.size() < headerSize || !wav.startsWith("RIFF") || wav.mid(8, 8) != "WAVEfmt " || wav.mid(36, 4) != "data")
        return -1;
    const auto field = [&](int offset) { return qFromLittleEndian<quint16>(wav.constData() + offset); };
    const bool isPcm = field(20) == 1;
    const bool isMono = field(22) == 1;
    if (!isPcm || !isMono || field(24) != sampleRate || field(34) != 16)
        return -1;
    return headerSize;
}

Mixer::Samples Mixer::decodeWav(const QByteArray& wav)
{
    const qsizetype start = samplesStart(wav);
    if (start < 0)
        return {};
    // The division drops an odd last byte: a file of 49 bytes has 5 after the header and gives 2
    // samples.
    Samples samples((wav.size() - start) / 2);
    qFromLittleEndian<qint16>(wav.constData() + start, samples.size(), samples.data());
    return samples;
}

void Mixer::addEffect(const QString& group, const Samples& samples)
{
    const QMutexLocker lock(&m_mutex);
    if (m_effects.size() == mostEffects)
        m_effects.removeFirst();
    m_effects.append({group, samples});
}

void Mixer::stopGroup(const QString& group)
{
    const QMutexLocker lock(&m_mutex);
    m_effects.removeIf([&](const Voice& voice) { return voice.group == group; });
}

void Mixer::stopAllEffects()
{
    const QMutexLocker lock(&m_mutex);
    m_effects.clear();
}

void Mixer::setMusic(const QByteArray& samples)
{
    const QMutexLocker lock(&m_mutex);
    m_music = samples;
    m_musicPosition = 0;
}

void Mixer::setMusicVolume(double volume)
{
    const QMutexLocker lock(&m_mutex);
    m_musicVolume = std::clamp(volume, 0.0, 1.0);
}

void Mixer::render(std::span<qint16> out)
{
    using Limits = std::numeric_limits<qint16>;
    const QMutexLocker lock(&m_mutex);
    // Rounded down to whole samples, so that the two-byte read below stays inside the data: 7
    // bytes play as 6.
    const qsizetype musicEnd = m_music.size() / 2 * 2;
    for (qint16& sample : out) {
        int music = 0;
        if (musicEnd > 0) {
            if (m_musicPosition >= musicEnd)
                m_musicPosition = 0;
            music = qFromLittleEndian<qint16>(m_music.constData() + m_musicPosition);
            m_musicPosition += 2;
        }
        // The volume applies to the music alone. The sum is an int so that loud voices can pass
        // the 16-bit range before the clamp: 30000 and 10000 give 32767 instead of wrapping to a
        // negative value.
        int sum = int(music * m_musicVolume);
        for (Voice& effect : m_effects)
            sum += effect.next();
        sample = qint16(std::clamp<int>(sum, Limits::min(), Limits::max()));
    }
    // An effect that ends within the buffer adds zeros until here, so the list is not altered
    // while it is being walked.
    m_effects.removeIf([](const Voice& voice) { return voice.isOver(); });
}

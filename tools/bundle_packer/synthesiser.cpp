/*
 * Renders a parsed score as floating-point samples and packs them into a WAV file. synthesise adds
 * every note of every track into one growing buffer, then applies the echo, the loop and the final
 * scaling. That order matters: the echo lengthens the buffer, and the fold must wrap that tail
 * too, while the peak can be measured only once nothing more is added.
 */
#include "bundle_packer/synthesiser.h"

#include "bundle_packer/pack_error.h"

#include <QDataStream>
#include <QIODevice>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace packer {
namespace {

constexpr int sampleRate = 22050;
constexpr double fullTurn = 2 * std::numbers::pi;
// As an amplitude, this ends fading partials, limits the echo's repeats and sets the least peak
// used for scaling.
constexpr double inaudible = 0.002;

using Samples = std::vector<double>;

// A pitched wave is a sum of sines, so that those too high for the sample rate can be left out and never alias.
struct Partial {
    // A multiple of the note's pitch; the bell's upper ones are not whole numbers.
    double ratio;
    double level;
    double fadeRate = 0; // per second; struck things lose their upper partials first
};

std::vector<Partial> partialsOf(Wave wave)
{
    switch (wave) {
    case Wave::Triangle:
        return {{1, 0.85}, {3, -0.094}, {5, 0.034}};
    case Wave::Square:
        return {{1, 0.9}, {3, 0.3}, {5, 0.16}, {7, 0.09}};
    case Wave::Saw:
        return {{1, 0.6}, {2, 0.3}, {3, 0.2}, {4, 0.14}, {5, 0.09}, {6, 0.05}};
    case Wave::Pluck:
        return {{1, 0.7}, {2, 0.35, 4}, {3, 0.2, 8}, {4, 0.12, 14}};
    case Wave::Bell:
        return {{1, 0.7}, {2, 0.25, 3}, {4.02, 0.16, 9}, {5.43, 0.08, 18}};
    case Wave::Sine:
    case Wave::Noise:
        break;
    }
    return {{1, 1}};
}

size_t sampleCount(double seconds)
{
    return static_cast<size_t>(std::lround(seconds * sampleRate));
}

// The factor by which the pitch changes from one sample to the next.
double slideOf(const Note& note)
{
    // Multiplying by this once per sample reaches endPitch after the note's length. Equal pitches
    // give exactly 1, and the lower bound of 1 keeps a note shorter than one sample from
    // overshooting.
    return std::pow(note.endPitch / note.pitch, 1 / std::max(1.0, note.length * sampleRate));
}

Samples tone(Wave wave, const Note& note, size_t count)
{
    Samples samples(count);
    const double slide = slideOf(note);
    const size_t held = sampleCount(note.length);
    for (const Partial& partial : partialsOf(wave)) {
        // The higher end of a slide decides for the whole note. A square at 4000 Hz keeps only its
        // first partial, since the next lies at 12000 Hz, above the limit of 11025.
        if (std::max(note.pitch, note.endPitch) * partial.ratio >= sampleRate / 2.0)
            continue;
        const double fade = std::exp(-partial.fadeRate / sampleRate);
        double level = partial.level;
        double turn = fullTurn * note.pitch * partial.ratio / sampleRate;
        double phase = 0;
        // A faded partial ends early: the pluck's fourth starts at 0.12 and falls below 0.002
        // after about 0.29 s.
        for (size_t i = 0; i < count && std::abs(level) > inaudible; ++i) {
            samples[i] += level * std::sin(phase);
            // Adding up the phase keeps the wave continuous while the pitch slides.
            phase += turn;
            level *= fade;
            // Past the note's length the slide stops, so the release rings on at the end pitch.
            if (i < held)
                turn *= slide;
        }
    }
    return samples;
}

// White noise through a low-pass filter at the pitch, less another two octaves below: a broad band.
Samples noise(const Note& note, size_t count, std::minstd_rand& random)
{
    Samples samples(count);
    const double slide = slideOf(note);
    const size_t held = sampleCount(note.length);
    double turn = fullTurn * note.pitch / sampleRate;
    double upper = 0;
    double lower = 0;
    for (size_t i = 0; i < count; ++i) {
        // Not a standard distribution: their results differ between standard libraries.
        const double white = 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
        // Dividing by 1 + turn keeps the step below 1, so the filter cannot overshoot at a high
        // pitch. The 4 below is the same formula with a quarter of the turn.
        upper += (white - upper) * turn / (1 + turn);
        lower += (upper - lower) * turn / (4 + turn);
        samples[i] = 3 * (upper - lower);
        if (i < held)
            turn *= slide;
    }
    return samples;
}

// With attack 0 or decay 0 the conditions skip the division. With release 0 the samples end before
// the time passes the length, so the last one is not reached either.
double envelope(const Track& track, double length, double time)
{
    double level = track.gain;
    if (time < track.attack)
        level *= time / track.attack;
    if (track.decay > 0)
        level *= std::exp(-time / track.decay);
    if (time > length)
        level *= std::max(0.0, 1 - (time - length) / track.release);
    return level;
}

void addTrack(Samples& mix, const Track& track, std::minstd_rand& random)
{
    for (const Note& note : track.notes) {
        const size_t first = sampleCount(note.start);
        const size_t count = sampleCount(note.length + track.release);
        const Samples raw = track.wave == Wave::Noise ? noise(note, count, random) : tone(track.wave, note, count);
        // The buffer only grows, and notes are added to it, so a release tail sounds through the
        // next note.
        mix.resize(std::max(mix.size(), first + count));
        for (size_t i = 0; i < count; ++i)
            mix[first + i] += raw[i] * envelope(track, note.length, static_cast<double>(i) / sampleRate);
    }
}

void addEcho(Samples& mix, double delaySeconds, double feedback)
{
    const size_t delay = sampleCount(delaySeconds);
    // Feedback 0.3 gives 6.21 / 1.20, cut to 5 repeats; with a delay of 0.12 s, or 2646 samples,
    // the mix grows by 13230.
    const auto audibleRepeats = static_cast<size_t>(std::log(inaudible) / std::log(feedback));
    mix.resize(mix.size() + delay * audibleRepeats);
    // Going forwards, each sample reads one that already holds its own echoes, so a single pass
    // gives 0.3, 0.09, 0.027 and so on.
    for (size_t i = delay; i < mix.size(); ++i)
        mix[i] += mix[i - delay] * feedback;
}

// The length must not be 0. A tail longer than the loop wraps repeatedly: with length 100, sample
// 250 lands on 50. A mix shorter than the loop is padded with silence.
void foldIntoLoop(Samples& mix, size_t length)
{
    for (size_t i = length; i < mix.size(); ++i)
        mix[i % length] += mix[i];
    mix.resize(length);
}

QByteArray toWav(const Samples& mix, double volume)
{
    // Starting above 0 avoids dividing by zero on silence.
    double peak = inaudible;
    for (const double sample : mix)
        peak = std::max(peak, std::abs(sample));

    const auto dataSize = static_cast<quint32>(mix.size() * sizeof(qint16));
    QByteArray wav;
    QDataStream out(&wav, QIODevice::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The 36 bytes are "WAVE", the 24 of the format chunk and the 8 that head the data.
    out << quint32(36 + dataSize);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1); // size of this chunk, PCM, one channel
    out << quint32(sampleRate) << quint32(sampleRate * sizeof(qint16)) << quint16(sizeof(qint16)) << quint16(16);
    out.writeRawData("data", 4);
    out << dataSize;
    // No sample exceeds the peak and the volume is at most 1, so the result fits 16 bits.
    for (const double sample : mix)
        out << static_cast<qint16>(std::lround(sample / peak * volume * 32767));
    return wav;
}

} // namespace

QByteArray synthesise(const Score& score)
{
    Samples mix;
    // Each sound starts from the same default seed, so its noise does not depend on the other
    // sounds.
    std::minstd_rand random;
    size_t length = 1;
    for (const Track& track : score.tracks) {
        addTrack(mix, track, random);
        // Counts beats and rests but not releases or echoes, so a loop repeats in time.
        length = std::max(length, sampleCount(track.length));
    }
    if (score.echoFeedback > 0)
        addEcho(mix, score.echoDelay, score.echoFeedback);
    if (score.loop)
        foldIntoLoop(mix, length);
    return toWav(mix, score.volume);
}

FileSet synthesiseSounds(const QString& soundsPath)
{
    FileSet files;
    const QJsonObject sounds = readJsonObject(soundsPath);
    for (const QString& name : sounds.keys()) {
        try {
            // The name becomes part of a path that writeFolder may write to.
            if (!isSafeName(name))
                throw PackError("its name cannot be a file name");
            files.insert(name + ".wav", synthesise(parseScore(sounds[name].toObject())));
        } catch (const PackError& error) {
            throw PackError(QString("%1: sound \"%2\": %3").arg(soundsPath, name, error.what()));
        }
    }
    return files;
}

} // namespace packer

/*
 * Turns the JSON description of one sound into a Score, with beats already converted to seconds.
 * parseScore works out the length of a beat and passes it to parseTrack, which feeds the notes
 * word by word to appendWord. The track's length so far doubles as the start time of the next
 * word, so words must be appended in order. Error texts name only the value at fault; the caller
 * adds the file and the sound.
 */
#include "bundle_packer/score.h"

#include "bundle_packer/pack_error.h"

#include <QJsonArray>
#include <QMap>
#include <QRegularExpression>

#include <cmath>

namespace packer {
namespace {

constexpr double longestTrack = 120; // seconds; a slip in a length must not fill the memory

// Without this a misspelt key would silently leave its default in force.
void requireKnownKeys(const QJsonObject& object, const QStringList& known)
{
    for (const QString& key : object.keys()) {
        if (!known.contains(key))
            throw PackError(QString("unknown key \"%1\"").arg(key));
    }
}

double number(const QJsonObject& object, const QString& key, double fallback, double least, double most)
{
    // A value that is not a number becomes NaN, and the negated comparison below rejects NaN along
    // with values out of range.
    const double value = object.contains(key) ? object[key].toDouble(NAN) : fallback;
    if (!(value >= least && value <= most))
        throw PackError(QString("\"%1\" must be a number from %2 to %3").arg(key).arg(least).arg(most));
    return value;
}

Wave parseWave(const QString& name)
{
    static const QMap<QString, Wave> waves{
        {"sine", Wave::Sine},   {"triangle", Wave::Triangle}, {"square", Wave::Square}, {"saw", Wave::Saw},
        {"pluck", Wave::Pluck}, {"bell", Wave::Bell},         {"noise", Wave::Noise}};
    if (!waves.contains(name))
        throw PackError(QString("unknown wave \"%1\"").arg(name));
    return waves[name];
}

double parsePitch(const QString& text)
{
    static const QRegularExpression named("^([A-G])([#b]?)([0-8])$");
    if (const auto match = named.match(text); match.hasMatch()) {
        const int accidental = (match.captured(2) == "#") - (match.captured(2) == "b");
        // The letter's position in the text is its semitone above C: C is 0, E 4, F 5 and B 11.
        const auto semitone = QString("C D EF G A B").indexOf(match.captured(1)) + accidental;
        // The 9 moves the origin from C to A. "Bb2" has semitone 10, so it gives -24 + 10 - 9 =
        // -23 and about 116.5 Hz.
        const auto aboveA4 = (match.captured(3).toInt() - 4) * 12 + semitone - 9;
        return 440 * std::exp2(static_cast<double>(aboveA4) / 12);
    }
    // Text that is no number reads as 0 and fails the range check.
    const double hertz = text.toDouble();
    if (!(hertz >= 1 && hertz <= 20000))
        throw PackError(QString("\"%1\" is not a pitch").arg(text));
    return hertz;
}

void appendWord(Track& track, const QString& word, double step, double secondsPerBeat)
{
    // At tempo 300 a beat is 0.2 s, so "G4:1.5" lasts 0.3 s. An unreadable length reads as 0 and
    // is refused below.
    const double length = (word.contains(':') ? word.section(':', 1).toDouble() : step) * secondsPerBeat;
    if (!(length > 0))
        throw PackError(QString("\"%1\" has no usable length").arg(word));
    if (track.length + length > longestTrack)
        throw PackError(QString("a track may last %1 seconds at most").arg(longestTrack));

    // A rest adds no note but still moves the track's length on.
    if (const QString chord = word.section(':', 0, 0); chord != "-") {
        for (const QString& tone : chord.split('+')) {
            const double pitch = parsePitch(tone.section('>', 0, 0));
            const double endPitch = tone.contains('>') ? parsePitch(tone.section('>', 1)) : pitch;
            track.notes.push_back({track.length, length, pitch, endPitch});
        }
    }
    track.length += length;
}

Track parseTrack(const QJsonObject& object, double secondsPerBeat)
{
    requireKnownKeys(object, {"wave", "gain", "attack", "decay", "release", "step", "repeat", "notes"});
    Track track;
    track.wave = parseWave(object["wave"].toString("sine"));
    track.gain = number(object, "gain", 1, 0, 10);
    track.attack = number(object, "attack", 0.004, 0, 10);
    track.decay = number(object, "decay", 0, 0, 10);
    track.release = number(object, "release", 0.05, 0, 10);

    const double step = number(object, "step", 1, 0.001, 64);
    // Bars become blanks before the split, so "C4|D4" is two words even without blanks around the
    // bar.
    const QString text = object["notes"].toVariant().toStringList().join(' ').replace('|', ' ');
    const QStringList words = text.split(' ', Qt::SkipEmptyParts);
    for (auto left = std::lround(number(object, "repeat", 1, 1, 1000)); left > 0; --left) {
        for (const QString& word : words)
            appendWord(track, word, step, secondsPerBeat);
    }
    if (track.notes.empty())
        throw PackError("a track has no notes");
    return track;
}

} // namespace

Score parseScore(const QJsonObject& sound)
{
    requireKnownKeys(sound, {"tempo", "volume", "loop", "echo", "tracks"});
    Score score;
    score.volume = number(sound, "volume", 0.7, 0, 1);
    score.loop = sound["loop"].toBool();
    if (sound.contains("echo")) {
        // The two elements get names so that number() can check them and mention them. A missing
        // one falls back to NaN and is refused.
        const QJsonObject echo{{"echo delay", sound["echo"][0]}, {"echo feedback", sound["echo"][1]}};
        score.echoDelay = number(echo, "echo delay", NAN, 0.001, 2);
        // addEcho divides by the logarithm of the feedback, so it must stay above 0 and below 1.
        score.echoFeedback = number(echo, "echo feedback", NAN, 0.01, 0.9);
    }
    const double secondsPerBeat = 60 / number(sound, "tempo", 60, 1, 6000);
    for (const QJsonValue track : sound["tracks"].toArray())
        score.tracks.push_back(parseTrack(track.toObject(), secondsPerBeat));
    if (score.tracks.empty())
        throw PackError("it has no tracks");
    return score;
}

} // namespace packer

// The notation of sounds.json, and its reading into timed notes.
//
// The file maps each sound's name to its description:
//
//     "Win": {"tempo": 300, "echo": [0.12, 0.3], "tracks": [
//         {"wave": "bell", "decay": 0.3, "notes": "C5 E5 G5 C6+E6:3"},
//         {"wave": "noise", "decay": 0.1, "gain": 0.2, "notes": "-:3 9000>4000:2"}]}
//
// A sound:
//     tempo    beats a minute (60, which makes a beat one second)
//     volume   the peak level that the mix is scaled to, up to 1 (0.7)
//     loop     true folds whatever rings past the last beat onto the start, so that it repeats without a seam
//     echo     [delay in seconds, feedback below 1]
//     tracks   voices that all start at beat 0
// A track:
//     wave     sine (the default), triangle, square, saw, pluck, bell, or noise (whose pitch is its brightness)
//     gain     its level among the tracks (1)
//     attack   seconds to reach full level (0.004)
//     decay    seconds in which the level falls to about a third; 0, the default, holds it
//     release  seconds to fade once the note's beats are over (0.05)
//     step     beats of a note that gives no length (1)
//     repeat   how many times the notes are played (1)
//     notes    words apart by blanks, in one text or a list of texts:
//                  C4  F#5  Bb2  440    a pitch, by name or in hertz
//                  C4+E4+G4             a chord
//                  180>50               a slide
//                  -                    a rest
//                  G4:1.5               any of these with its length in beats
//                  |                    a bar line, for the reader only
#pragma once

#include <QJsonObject>

#include <vector>

namespace packer {

enum class Wave { Sine, Triangle, Square, Saw, Pluck, Bell, Noise };

// Times are in seconds and pitches in hertz from here on.
struct Note {
    double start{};
    double length{};
    double pitch{};
    double endPitch{};
};

struct Track {
    Wave wave{};
    double gain{};
    double attack{};
    double decay{};
    double release{};
    double length{}; // includes rests at the end
    std::vector<Note> notes;
};

struct Score {
    double volume{};
    bool loop{};
    double echoDelay{};
    double echoFeedback{};
    std::vector<Track> tracks;
};

// Throws PackError on whatever it does not understand, unknown keys included.
Score parseScore(const QJsonObject& sound);

} // namespace packer

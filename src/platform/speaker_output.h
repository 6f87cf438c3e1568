// What the module that plays sound offers the program, which loads it at its first sound: the sound system's libraries
// are many, and loading them with the program would hold up every start.
#pragma once

#include <QtGlobal>

#include <cstddef>

namespace speaker_output {

// Fills the buffer with the next samples.
using Render = void (*)(void* mixer, qint16* samples, std::size_t count);
// Plays mono 16-bit samples through the default output until the calling thread's loop quits; returns at once where
// there is no output.
using PlayUntilQuit = void (*)(int sampleRate, Render render, void* mixer);

inline constexpr char moduleName[] = "portal_speaker";
inline constexpr char entryName[] = "portal_speaker_play_until_quit";

} // namespace speaker_output

// Plays scores into WAV files: 16-bit mono PCM at 22050 Hz.
#pragma once

#include "bundle_packer/files.h"
#include "bundle_packer/score.h"

namespace packer {

// The same score always gives the same bytes, noise included.
QByteArray synthesise(const Score& score);

// "<name>.wav" for every sound of a sounds.json file.
FileSet synthesiseSounds(const QString& soundsPath);

} // namespace packer

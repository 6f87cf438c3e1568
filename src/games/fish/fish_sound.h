// The fish game's sounds, from its own bundle: a coin for every kill, a blast and a rising call for a big fish, a shot
// for each bullet by the gun's bet level, a fanfare for the formation notice and the jackpot, and its controls' own
// click and close.
#pragma once

#include <QString>

namespace fish::sound {

inline const QString group = QStringLiteral("FishSound");
// The gun's shot of each bet level; a level past them takes the last.
constexpr int gunSounds = 5;

// Points the group at the bundle's sounds; the scene calls it once it is made.
void define();
void coin();
void bigFishKill();
void fishX();
void gunShot(int level);
void fanfare();
void click();
void close();

} // namespace fish::sound

// The light that runs round a ring of fruit cells on every fruit machine, and stops on a cell that it leaves lit.
#pragma once

#include "engine/routine.h"
#include "games/slots/fruit/fruit_rules.h"
#include "games/slots/fruit/fruit_sound.h"
#include "games/slots/fruit/mari_slots_item_view.h"

#include <functional>

// The running light of a ring: from the cell where it stands, round the given whole turns, to the target, where it
// stays lit. With a sound, the main ring's spin sounds are played for the result.
Routine runLight(const Refs<MariSlotsItemView>* ring, int from, int target, int turns, fruit::SpinTiming timing,
                 const FruitSound* sound, int result);
// The light's steps at their times, in seconds from the start, each told to onStep before its cell lights; the last
// stays lit. It keeps its time by the clock, taking every step that is due in a frame, so that a spin lasts as long
// at any frame rate.
Routine runLightSteps(const Refs<MariSlotsItemView>* ring, int from, QList<double> times, double lifeTime,
                      double fadeTime, std::function<void(int step)> onStep);

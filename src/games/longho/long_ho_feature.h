// Long Ho: a poker hand for the dragon and one for the tiger, in a floating window with two rooms.
#pragma once

void registerLongHo();

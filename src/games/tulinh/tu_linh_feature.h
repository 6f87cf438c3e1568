// Tu Linh: a page over the lobby of timed rounds on a base hand and four gates of cards.
#pragma once

void registerTuLinh();

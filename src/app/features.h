// The one list of everything that the program is made of.
#pragma once

// Registers every feature's scenes, screens and games for this run.
void registerFeatures();

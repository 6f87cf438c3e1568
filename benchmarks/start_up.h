// A measuring run of the real client on the real clock, against a sandbox in a process of its own: it starts, reaches
// the lobby, logs in, opens Tai Xiu and ends. It reports the instants of the first frame of the splash and of the first
// frame of a usable lobby, and the peak resident memory.
#pragma once

// Takes the client's own options: --settings FILE --data DIR --language CODE.
int runStartUp(int argc, char** argv);

// What stands between the loading scene and a usable lobby however fast the client is: the loading scene waits and
// slides away, and the cover over the lobby fades out.
double fixedWaitsToLobbyMs();

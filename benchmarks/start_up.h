// A measuring run of the real client on the real clock, against a sandbox in a process of its own: it starts, reaches
// the lobby, logs in, opens Tai Xiu and ends. It reports the instants of the first frame of the splash and of the first
// frame of a usable lobby, and the peak resident memory.
#pragma once

// Takes the client's own options: --settings FILE --data DIR --language CODE.
int runStartUp(int argc, char** argv);

// What stands between the loading scene and the lobby however fast the client is: the loading scene waits, then slides
// away. The polls on the way test at once, and the wait for a deferred link ends at once where there is no social
// network, so neither waits on a warm start.
double fixedWaitsToLobbyMs();

// How a program of tests starts: with no display, and with no test seeing what another left behind.
#pragma once

// Runs the tests that the command line selects, and returns the exit status.
int runTests(int argc, char** argv);

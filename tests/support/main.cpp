/*
 * Hands the command line to runTests and returns its exit status.
 */
#include "support/run_tests.h"

int main(int argc, char** argv)
{
    return runTests(argc, argv);
}

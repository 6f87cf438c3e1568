// Puts the built-in resource file into the program, and mounts it before main.

#include <QResource>

// Far quicker to build than the same megabytes spelled out as an array.
asm(".pushsection .rodata\n"
    ".balign 16\n"
    ".globl portal_built_in_assets\n"
    "portal_built_in_assets:\n"
    ".incbin \"" BUILT_IN_ASSETS "\"\n"
    ".globl portal_built_in_assets_end\n"
    "portal_built_in_assets_end:\n"
    ".popsection\n");

extern "C" const uchar portal_built_in_assets[];

namespace {
const bool mounted = QResource::registerResource(portal_built_in_assets);
}

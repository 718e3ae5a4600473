// meridex-bench-settings-file PATH
//
// Writes a settings file of the 37 keys with their first-start values at PATH, so that a probe
// started with PATH's directory as its configuration directory finds its settings and shows no
// first-start notice. The file has no ExactZones key: the probes run in the built-in mode, as
// every figure of the table has been taken, though a new file now starts in the exact one.

#include <cstdio>

#include "settings/settings_file.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: meridex-bench-settings-file PATH\n");
        return 2;
    }
    if (!WriteSettings(DefaultSettings(), argv[1])) {
        std::fprintf(stderr, "meridex-bench-settings-file: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}

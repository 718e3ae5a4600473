// meridex-bench-settings-file PATH
//
// Writes a first-start settings file at PATH, so that a probe started with PATH's directory
// as its configuration directory finds its settings and shows no first-start notice.

#include <cstdio>

#include "settings/settings_file.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: meridex-bench-settings-file PATH\n");
        return 2;
    }
    if (!WriteDefaultSettings(argv[1])) {
        std::fprintf(stderr, "meridex-bench-settings-file: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}

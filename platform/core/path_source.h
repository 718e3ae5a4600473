#pragma once
// The real PathSource: where the running program lives and where the user's
// configuration goes. Paths are whole: nothing is ever cut to a length.
//
//   SystemPathSource paths;
//   paths.ExecutablePath();   // "/usr/lib/meridex/meridex"
//   paths.ConfigDirectory();  // "/home/ann/.config" (XDG_CONFIG_HOME unset, HOME=/home/ann)

#include <string>

#include "platform/core/system_services.h"

class SystemPathSource : public PathSource {
public:
    // The target of /proc/self/exe; empty when the system does not say.
    std::string ExecutablePath() const override;

    // $XDG_CONFIG_HOME when it is set and absolute, else $HOME/.config when HOME is absolute,
    // else the home directory of the user's password entry + "/.config"; trailing slashes
    // removed. A relative XDG_CONFIG_HOME or HOME counts as unset.
    // Empty when none of these is known. The environment is read on every call.
    std::string ConfigDirectory() const override;
};

// Creates the directory and every missing parent (new ones with mode 0700, as for a
// configuration directory); true when the directory exists afterwards.
bool CreateDirectories(const std::string& path);

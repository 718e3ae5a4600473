#pragma once
// A profile file's save: the whole file replaced at once, so no crash can leave it torn. A
// temporary file beside the target, ".MERDX21.INI.<pid>.<n>.tmp", is written, flushed to disk
// and renamed over the file, taking the file's permissions and, where the system allows it (a
// save as root), its owner and group. A file marked read-only, or a link put in the file's
// place since it was found, is not replaced. A failed replace leaves the old file untouched
// and no temporary behind; temporaries that a killed save left are removed by the next save of
// that file once their process is gone (or nobody has touched them for ten minutes), and a
// save of another running copy is never disturbed. Only the profile file's own code uses it.
//
//   ReplaceAtomically(place, [](int descriptor) { return WriteAll(descriptor, "[S]\nk=1\n"); });
//   // true: the place's file now holds "[S]\nk=1\n"

#include <functional>
#include <string_view>

#include "platform/core/internal/profile_path_walk.h"

// Writes what `write` puts into the temporary's descriptor (false from it abandons the save)
// and renames the temporary over the place's file; false when anything failed.
bool ReplaceAtomically(const ProfilePlace& place, const std::function<bool(int descriptor)>& write);

// Writes all of `bytes` to the descriptor, again after an interrupted write; false on an error.
bool WriteAll(int descriptor, std::string_view bytes);

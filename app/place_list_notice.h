#pragma once
// The notice, shown once a run when the location list is first filled, for a table of the
// time-zone database that was refused (a pipe, a device, a file over the size limit): which
// file, why, and that the list goes on without it.
//
//   PlaceListNoticeLines({"/usr/share/zoneinfo/zone1970.tab", {}, TableFileProblem::Unreadable,
//                         "is a device or a pipe, not a file"})
//   -> {"Meridex Places", "The time-zone table", "/usr/share/zoneinfo/zone1970.tab",
//       "is a device or a pipe, not a file.", "The list of places goes on without it."}

#include <array>
#include <string>

#include "exact/table_file.h"

std::array<std::string, 5> PlaceListNoticeLines(const TableFile& refused);

#pragma once
// How zone files reach cctz: this program reads them (zone_file_reading.h) and hands cctz the
// bytes through its zone_info_source_factory hook, so cctz never opens a file itself.
//
// cctz keeps every zone it loads, by the name it was loaded under, for the life of the process,
// and has no way to load a zone again. So a zone is loaded under a name made from its bytes
// (their size and a 64-bit hash): a file read again with the same bytes finds its zone in
// cctz's cache at no cost, and a changed file is a new name with its new rules. What cctz
// keeps grows only with the versions of the zone files a run reads, and never beyond
// MostZoneContents of them (a zone with summer time takes about 50 KB in cctz).
//
//   cctz::time_zone zone;
//   LoadZoneContent(bytesOfParis, zone) == ZoneFileProblem::None   // and again: the same zone, cached
//   LoadZoneContent("not a zone", zone) == ZoneFileProblem::NotZoneRules

#include <cstddef>
#include <string_view>

#include "exact/zone_file_reading.h"

namespace cctz {
class time_zone;
}

// The zone of the zone file's bytes: None, NotZoneRules when cctz refuses them, LimitReached
// when this run has handed cctz MostZoneContents other files already.
ZoneFileProblem LoadZoneContent(std::string_view bytes, cctz::time_zone& zone);

// How many distinct zone files this run has handed cctz so far.
std::size_t ZoneContentsLoaded();

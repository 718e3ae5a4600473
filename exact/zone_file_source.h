#pragma once
// The zones this run has read, by the bytes of their files: a file read again with the same
// bytes (every minute's check after an upgrade touched it, the same zone under two names) is
// the zone made before, at the cost of one look-up, and a changed file is a new zone with its
// new rules. What is kept grows only with the versions of the zone files a run reads, and never
// beyond MostZoneContents of them, so a zone folder rewritten every minute cannot fill memory.
//
//   LoadZoneContent(bytesOfParis).Contents   // read now
//   LoadZoneContent(bytesOfParis).Contents   // the same zone, kept
//   LoadZoneContent("not a zone").Problem == ZoneFileProblem::NotZoneRules

#include <cstddef>
#include <memory>
#include <string_view>

#include "exact/zone_file_reading.h"

struct ZoneFileContents;

struct ZoneContentReading {
    ZoneFileProblem Problem = ZoneFileProblem::NotZoneRules;
    std::shared_ptr<const ZoneFileContents> Contents; // null unless Problem is None
};

// The zone of the zone file's bytes (zone_file_contents.h): None, NotZoneRules when they are no
// zone file, LimitReached when this run keeps MostZoneContents other files already. A refusal
// keeps nothing.
ZoneContentReading LoadZoneContent(std::string_view bytes);

// How many distinct zone files this run keeps so far.
std::size_t ZoneContentsLoaded();

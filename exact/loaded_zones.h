#pragma once
// Zones read from their files, each once, and read again when its file changes: a clock open
// for months takes a time-zone database upgrade without a restart. Keyed by the file's path,
// so a zone under another zoneinfo folder is another zone. One thread only.
//
//   LoadedZones zones;
//   const ZoneRules* paris = zones.Zone("/usr/share/zoneinfo/Europe/Paris");  // read now
//   zones.Zone("/usr/share/zoneinfo/Europe/Paris") == paris                   // not again
//   (the file is replaced by a package upgrade)
//   zones.ReloadChanged() == true                                           // the new rules

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "exact/zone_rules.h"

class LoadedZones {
public:
    // The zone in the file at the path (ZoneRules::ReadFile), read on first need; null when it
    // cannot be read. The pointer holds until the next ReloadChanged.
    const ZoneRules* Zone(const std::string& path);

    // Why the zone at the path is null: None when it was read (or never asked for).
    ZoneFileProblem Problem(std::string_view path) const;

    // Looks at each file read so far (one stat each) and reads again those whose file changed
    // (replaced, rewritten, added or gone). True when any zone's rules or problem changed.
    // A file that became unreadable since keeps no rules: the row tells why.
    bool ReloadChanged();

    // How many paths have been asked for (read or found missing).
    std::size_t Size() const { return Entries.size(); }

private:
    struct Entry {
        ZoneRulesReading Reading;
    };
    std::map<std::string, Entry, std::less<>> Entries;
};

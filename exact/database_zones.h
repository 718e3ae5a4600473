#pragma once
// The zones of the time-zone database that rows follow: a row on a database place follows the
// zone its place names, a built-in place in Exact Time Zones the zone of place_zones.h. A
// database place's zone is loaded when a row first shows it, each zone once per run (at most
// one per zone of the database), from the system's zoneinfo folder ($TZDIR, else
// /usr/share/zoneinfo, as the C library reads it), and again when its file changes
// (zone_reload.h). One thread only.
//
//   DatabaseZone("Asia/Kolkata")->UtcOffset(any moment) == 5 h 30 min
//   DatabaseZone("Mars/Olympus") == nullptr            // no such zone on this computer
//   DatabaseZone("../../etc/passwd") == nullptr        // no zone name: never opened

#include <string>
#include <string_view>

#include "engine/settings_record.h"
#include "exact/loaded_zones.h"
#include "exact/zone_rules.h"

// The zone of that name; null for a text that is no zone name (IsZoneName) and for a zone the
// database lacks or that cannot be read. The pointer holds until the zones are reloaded.
const ZoneRules* DatabaseZone(std::string_view name);

// Why DatabaseZone(name) is null (Missing also for a text that is no zone name); None when it
// is not.
ZoneFileProblem DatabaseZoneProblem(std::string_view name);

// The zones DatabaseZone has read, for zone_reload.h.
LoadedZones& DatabaseZoneFiles();

// The zone the row follows on the database: its database place's, else its built-in place's;
// null for an empty row and for a zone this computer lacks.
const ZoneRules* RowDatabaseZone(const SettingsRecord& settings, int field);

// That zone's name ("Asia/Kolkata", "America/New_York"); "" for an empty row.
std::string RowZoneName(const SettingsRecord& settings, int field);

#pragma once
// A clock open for months outlives upgrades of the time-zone database: on each minute's tick
// the window asks whether the zoneinfo folder changed, and the zones it shows and the list of
// places follow. The check is a few stats (the folder, its tables, and each zone file read so
// far); only a changed file is read again, so a tick without a change reads nothing.
//
//   (Europe/Paris's file is replaced)   ReloadChangedZones() == true    // rows show the new rules
//   (nothing changed)                   ReloadChangedZones() == false

// Reads again the zones of DatabaseZone and SystemPlaceZones whose files changed since they
// were read, and has the system's place list read again at its next use when the stamps of
// the folder itself or of its tables (zone1970.tab, zone.tab, iso3166.tab, tzdata.zi: an
// upgrade of the database changes them) changed since the last call. True when any zone's rules (or its problem) changed:
// the shown times are to be worked out again. Stored places are never touched: a zone that
// went away shows its row's stored name without a time, and comes back with its file.
bool ReloadChangedZones();

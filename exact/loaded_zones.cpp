/*
 * Keeps one reading per path, failed ones included, so a missing file is not read again until
 * ReloadChanged finds another stamp.
 */
#include "exact/loaded_zones.h"

const ZoneRules* LoadedZones::Zone(const std::string& path)
{
    auto found = Entries.find(path);
    if (found == Entries.end())
        found = Entries.emplace(path, Entry {ZoneRules::ReadFile(path)}).first;
    const ZoneRulesReading& reading = found->second.Reading;
    // Points into the map's own node, which stays put while other paths are added.
    return reading.Rules ? &*reading.Rules : nullptr;
}

ZoneFileProblem LoadedZones::Problem(std::string_view path) const
{
    const auto found = Entries.find(path);
    return found == Entries.end() ? ZoneFileProblem::None : found->second.Reading.Problem;
}

bool LoadedZones::ReloadChanged()
{
    bool changed = false;
    for (auto& [path, entry] : Entries) {
        if (ZoneFileStampOf(path) == entry.Reading.Stamp)
            continue;
        // Where the old rules are kept, so is their old stamp, and the next call tries the file
        // again.
        ZoneRulesReading again = ZoneRules::ReadFile(path);
        // A new version past the run's bound keeps the rules read before.
        if (again.Problem == ZoneFileProblem::LimitReached && entry.Reading.Rules)
            continue;
        entry.Reading = std::move(again);
        changed = true;
    }
    return changed;
}

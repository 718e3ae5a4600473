/*
 * Keeps parsed zones in one map for the whole run: bytes are looked up first, parsed only when
 * new, and stored only when they parse and there is room.
 */
#include "exact/zone_file_source.h"

#include <string>
#include <unordered_map>

#include "exact/zone_file_contents.h"

namespace {

// Keyed by the whole bytes, so two files are one zone only when they are the same file.
using KeptZones = std::unordered_map<std::string, std::shared_ptr<const ZoneFileContents>>;

KeptZones& Kept()
{
    static KeptZones zones;
    return zones;
}

}

ZoneContentReading LoadZoneContent(std::string_view bytes)
{
    KeptZones& kept = Kept();
    if (const auto found = kept.find(std::string(bytes)); found != kept.end())
        return {ZoneFileProblem::None, found->second};
    std::optional<ZoneFileContents> contents = ParseZoneFile(bytes);
    if (!contents)
        return {ZoneFileProblem::NotZoneRules, nullptr};
    // Checked after the look-up and the parse, so a full map still serves the zones it has, and
    // bytes that are no zone still give NotZoneRules.
    if (kept.size() >= MostZoneContents)
        return {ZoneFileProblem::LimitReached, nullptr};
    auto shared = std::make_shared<const ZoneFileContents>(std::move(*contents));
    kept.emplace(std::string(bytes), shared);
    return {ZoneFileProblem::None, std::move(shared)};
}

std::size_t ZoneContentsLoaded() { return Kept().size(); }

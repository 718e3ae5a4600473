#pragma once
// The next moment at which a zone's offset from GMT changes, found from nothing but the
// offset at given moments, so it serves any source of offsets (a place's zone, the computer's
// own). Offsets are looked at a day apart, then the change is narrowed to the second: two
// changes less than a day apart would go unseen, and no zone has such.
//
//   NextOffsetChange([](Moment m) { return PlaceUtcOffset(100, m); }, 2026-01-01 UTC, days(400))
//       == 2026-03-08 07:00 UTC     // New York goes forward at 2:00 local

#include <chrono>
#include <functional>
#include <optional>

using OffsetAt = std::function<std::chrono::seconds(std::chrono::system_clock::time_point)>;

// The first whole second after `after` (and within `horizon` of it) at which the offset
// differs from the offset at `after`; empty when it keeps that offset throughout.
std::optional<std::chrono::system_clock::time_point> NextOffsetChange(const OffsetAt& offsetAt,
    std::chrono::system_clock::time_point after, std::chrono::days horizon);

#pragma once
// The next moment at which a zone's offset from GMT changes, found from nothing but the
// offset at given moments, so it serves a zone known only through the C library (the
// computer's own, which TZ may give as a POSIX rule). Offsets are looked at a day apart, then
// the change is narrowed to the second: two changes less than a day apart would go unseen,
// and no zone has such.
//
//   NextOffsetChange([](sys_seconds m) { return LocalClockAt(m).UtcOffset; }, 2026-01-01 UTC, days(400))
//       == 2026-03-08 07:00 UTC     // under TZ "America/New_York": forward at 2:00 local

#include <chrono>
#include <functional>
#include <optional>

using OffsetAt = std::function<std::chrono::seconds(std::chrono::sys_seconds)>;

// The first whole second after `after` (and within `horizon` of it) at which the offset
// differs from the offset at `after`; empty when it keeps that offset throughout.
std::optional<std::chrono::sys_seconds> NextOffsetChange(const OffsetAt& offsetAt, std::chrono::sys_seconds after,
    std::chrono::days horizon);

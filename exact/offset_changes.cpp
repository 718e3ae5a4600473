#include "exact/offset_changes.h"

std::optional<std::chrono::sys_seconds> NextOffsetChange(const OffsetAt& offsetAt, std::chrono::sys_seconds after,
    std::chrono::days horizon)
{
    using std::chrono::seconds;
    const auto start = after;
    const seconds offset = offsetAt(start);
    const auto end = start + horizon;
    auto before = start;
    for (auto probe = start + std::chrono::days(1); before < end; probe += std::chrono::days(1)) {
        if (probe > end)
            probe = end;
        if (offsetAt(probe) != offset) {
            // The offset is the old one at `before` and another at `probe`: halve the gap
            // until the change is the second after `before`.
            while (probe - before > seconds(1)) {
                const auto middle = before + (probe - before) / 2;
                if (offsetAt(middle) == offset)
                    before = middle;
                else
                    probe = middle;
            }
            return probe;
        }
        before = probe;
    }
    return std::nullopt;
}

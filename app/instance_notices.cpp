#include "app/instance_notices.h"

#include "app/settings_save.h"
#include "platform/core/windows_text.h"

namespace {

// The reason as one line: a system's error text could be longer than a line holds.
std::string ReasonLine(std::string_view reason)
{
    const std::string line = std::string(reason) + ".";
    return line.size() <= NoticeLineWidth ? line : std::string(CutWindowsText(line, NoticeLineWidth - 3)) + "...";
}

}

std::array<std::string, 5> UnansweredStartLines()
{
    return {"Meridex Is Already Running", "A clock on this settings file runs,", "but it did not answer in time.",
            "No second clock was started.", "Close that clock or try again."};
}

std::array<std::string, 5> UnreachableClockLines(std::string_view reason)
{
    return {"Meridex Cannot Be Reached", "Later starts on this settings file", "cannot bring this clock forward:",
            ReasonLine(reason), "They will say so and end."};
}

std::array<std::string, 5> UnguardedClockLines(std::string_view reason)
{
    return {"Meridex Runs Unguarded", "It cannot tell whether another clock", "runs on this settings file:",
            ReasonLine(reason), "Two clocks could undo each other."};
}

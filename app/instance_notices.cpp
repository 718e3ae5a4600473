#include "app/instance_notices.h"

#include "app/settings_save.h"
#include "engine/text_characters.h"
#include "engine/text_language.h"

namespace {

// The reason as one line: a system's error text could be longer than a line holds.
std::string ReasonLine(std::string_view reason)
{
    // A reason of the program's own is looked up whole; the system's words stay as they are.
    // TRANSLATORS: a reason ("is missing", or the system's own words) ended as a sentence, on a notice's line.
    const std::string line = FormatInLanguage("{0}.", {TextInLanguage(reason)});
    return ColumnCount(line) <= NoticeLineWidth ? line : std::string(FirstColumns(line, NoticeLineWidth - 3)) + "...";
}

}

std::array<std::string, 5> UnansweredStartLines()
{
    return {MarkedText("Meridex Is Already Running"), MarkedText("A clock on this settings file runs,"),
            MarkedText("but it did not answer in time."), MarkedText("No second clock was started."),
            MarkedText("Close that clock or try again.")};
}

std::array<std::string, 5> UnreachableClockLines(std::string_view reason)
{
    return {MarkedText("Meridex Cannot Be Reached"), MarkedText("Later starts on this settings file"),
            MarkedText("cannot bring this clock forward:"), ReasonLine(reason), MarkedText("They will say so and end.")};
}

std::array<std::string, 5> UnguardedClockLines(std::string_view reason)
{
    return {MarkedText("Meridex Runs Unguarded"), MarkedText("It cannot tell whether another clock"),
            MarkedText("runs on this settings file:"), ReasonLine(reason), MarkedText("Two clocks could undo each other.")};
}

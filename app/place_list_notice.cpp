#include "app/place_list_notice.h"

#include "app/settings_save.h"
#include "engine/text_characters.h"
#include "engine/text_language.h"

std::array<std::string, 5> PlaceListNoticeLines(const TableFile& refused)
{
    // A path of one line gets a lead-in above it, so that no blank line splits the sentence.
    std::array<std::string, 2> where = SplitPathForNotice(refused.Path);
    if (where[1].empty())
        where = {std::string(TextInLanguage("The time-zone table")), where[0]};
    // TRANSLATORS: a reason ("is missing", or the system's own words) ended as a sentence, on a notice's line.
    std::string reason = FormatInLanguage("{0}.", {refused.Reason});
    if (ColumnCount(reason) > NoticeLineWidth)
        reason = std::string(FirstColumns(reason, NoticeLineWidth - 3)) + "...";
    return {MarkedText("Meridex Places"), where[0], where[1], reason, MarkedText("The list of places goes on without it.")};
}

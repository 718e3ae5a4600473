// What the dialogs' one-line texts really draw, in English and in every language the program
// carries: each static text of each dialog, in its own box and font, is drawn whole (never
// shortened to an ellipsis), its mnemonic's "&" taking no room; and so is every text the
// planner puts on its status and occurrence lines while it runs.

#include "tests/gui/clock_window_fixture.h"

#include <QLabel>
#include <QWidget>

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/text_language.h"
#include "engine/time_texts.h"
#include "exact/typed_moment.h"
#include "platform/core/program_texts.h"
#include "platform/ui/dialog/internal/line_label.h"
#include "platform/ui/gdi/internal/windows_text_strings.h"
#include "platform/ui/window/messaging.h"
#include "resources/dialog_templates_plan_time.h"
#include "resources/menu_resource.h"
#include "tests/doubles/carried_catalogues.h"
#include "tests/doubles/program_texts_guard.h"
#include "tests/gui/options_dialog_driving.h"

namespace {

// Each one-line static text of the dialog that its label shortens as it draws it, but for the
// names (a place's, a zone's), whose length is the user's or the table's in every language and
// which their lines end with an ellipsis by design.
std::vector<std::string> ShortenedTexts(HWND dialog, const std::set<std::string>& names)
{
    std::vector<std::string> shortened;
    // LineLabel has no meta-object of its own, so findChildren would take every QLabel for one.
    for (const QLabel* child : WidgetOf(dialog)->findChildren<QLabel*>())
        if (const auto* label = dynamic_cast<const LineLabel*>(child);
            label && label->ShownText() != label->text() && !names.contains(ToWindowsText(label->text())))
            shortened.push_back(ToWindowsText(label->text()) + " drawn as " + ToWindowsText(label->ShownText()));
    return shortened;
}

// Whether the line `id` of the dialog draws `text` whole once it is set.
std::optional<std::string> ShortenedAt(HWND dialog, int16_t id, const std::string& text)
{
    SetDlgItemText(dialog, id, text);
    const auto* label = dynamic_cast<const LineLabel*>(WidgetOf(GetDlgItem(dialog, id)));
    if (!label)
        return "no line label at " + std::to_string(id);
    if (label->ShownText() == label->text())
        return std::nullopt;
    return ToWindowsText(label->text()) + " drawn as " + ToWindowsText(label->ShownText());
}

// A time of day as the planner's notes show it, in the 12- or 24-hour form.
std::string TimeOfDay(int timeFormat, int hour, int minute)
{
    TimeText text;
    FormatTimeText(TimeTextKind::Caption, timeFormat, hour, minute, text);
    std::string shown(text.View());
    shown.erase(0, shown.find_first_not_of(' '));
    return shown;
}

// Every text the planner shows on its status line: why a typed moment was refused, and what a
// command did.
std::vector<std::string> StatusTexts()
{
    std::vector<std::string> texts;
    for (const char* typed : {"next friday", "2027-03", "10000-01-01", "2027-02-30", "13 p.m.", "25:00"}) {
        const TypedMoment read = ReadTypedMoment(typed);
        EXPECT_FALSE(read.Error.empty()) << typed << " is refused";
        texts.push_back(read.Error);
    }
    texts.emplace_back(TextInLanguage("Copied the local time and 1 place."));
    texts.push_back(FormatInLanguage("Copied the local time and {0} places.", {"6"}));
    for (const char* english :
        {"The next hour when every place is at work.", "No hour in the next 14 days finds every place at work.",
            "Copied the meeting as one line for an invitation."})
        texts.emplace_back(TextInLanguage(english));
    return texts;
}

// Every note the planner shows on its occurrence line for the local time, in both forms of the
// time, at the widest times of day either form has. At a row's place the note names the row,
// whose name is as long as its user made it.
std::vector<std::string> OccurrenceTexts()
{
    std::vector<std::string> texts;
    const std::string whose(TextInLanguage("Local"));
    for (const int timeFormat : {12, 24}) {
        const std::string first = TimeOfDay(timeFormat, 0, 30);
        const std::string second = TimeOfDay(timeFormat, 23, 30);
        texts.push_back(FormatInLanguage("{0} {1} occurs twice that night: this is the first.", {whose, first}));
        texts.push_back(FormatInLanguage("{0} {1} occurs twice that night: this is the second.", {whose, first}));
        texts.push_back(FormatInLanguage("{0} {1} is skipped that night: {2} is shown.", {whose, first, second}));
    }
    return texts;
}

class DialogDrawnTextsTest : public ClockWindowTest {};

TEST_F(DialogDrawnTextsTest, EveryStaticTextOfEveryDialogIsDrawnWholeInEveryLanguage)
{
    for (const auto& [language, catalogue] : EveryLanguage()) {
        SCOPED_TRACE(language);
        const ProgramTextsGuard texts(catalogue, language);
        LayDownFiles();
        TClockWindow& window = Start();
        const auto command = [&window](uint16_t id) {
            return [&window, id] { SendMessage(window.HWindow, WM_COMMAND, id, 0); };
        };
        const auto none = [](HWND) { return std::set<std::string> {}; };
        // The planner names the rows' places beside their times and their strips.
        const auto planned = [](HWND dialog) {
            std::set<std::string> names;
            for (int row = 1; row <= DisplayFieldCount; ++row)
                for (const int base : {PlanRowNameIdBase, PlanStripNameIdBase})
                    names.insert(GetDlgItemText(dialog, static_cast<int16_t>(base + row)));
            return names;
        };
        struct Opened {
            const char* What;
            std::function<void()> Open;
            std::function<std::set<std::string>(HWND)> Names;
        };
        const Opened dialogs[] = {
            {"Configuration", command(CM_CONFIGURATION), none},
            {"a row's location", [&window] { window.SelectLocation(1); }, none},
            {"Set System Time", command(CM_SET_SYSTEM_TIME), none},
            {"Plan a Time", command(CM_PLAN_TIME), planned},
            {"About", command(CM_ABOUT), none},
        };
        for (const auto& [what, open, names] : dialogs) {
            bool seen = false;
            WithNextDialog([&seen, what, &names](HWND dialog) {
                seen = true;
                RunUntilIdle();
                EXPECT_EQ(ShortenedTexts(dialog, names(dialog)), std::vector<std::string> {}) << what;
                KeyPress(dialog, Qt::Key_Escape);
            });
            open();
            EXPECT_TRUE(seen) << what << " opened";
        }
        Window.reset();
    }
}

TEST_F(DialogDrawnTextsTest, EveryStatusAndOccurrenceTextOfThePlannerIsDrawnWholeInEveryLanguage)
{
    for (const auto& [language, catalogue] : EveryLanguage()) {
        SCOPED_TRACE(language);
        const ProgramTextsGuard texts(catalogue, language);
        LayDownFiles();
        TClockWindow& window = Start();
        bool seen = false;
        WithNextDialog([&seen](HWND dialog) {
            seen = true;
            RunUntilIdle();
            const std::pair<int16_t, std::vector<std::string>> lines[] = {
                {PlanStatusId, StatusTexts()},
                {PlanOccurrenceId, OccurrenceTexts()},
            };
            for (const auto& [id, shown] : lines)
                for (const std::string& text : shown)
                    EXPECT_EQ(ShortenedAt(dialog, id, text), std::nullopt) << text;
            KeyPress(dialog, Qt::Key_Escape);
        });
        SendMessage(window.HWindow, WM_COMMAND, CM_PLAN_TIME, 0);
        EXPECT_TRUE(seen) << "the planner opened";
        Window.reset();
    }
}

}

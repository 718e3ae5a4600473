// The program's texts in other languages: every text a user sees goes through the catalogue
// (under a pseudo-catalogue that marks each one, no unmarked English is left in the menus, the
// dialogs, the notices, the details and the help text), every catalogue the program carries
// keeps the English's placeholders and a mnemonic of its own for each control, and every
// notice line of every language fits its line of the message box.

#include "tests/gui/clock_window_fixture.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include <array>
#include <cstdlib>
#include <functional>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/instance_notices.h"
#include "app/place_list_notice.h"
#include "app/set_time_notice.h"
#include "app/settings_save.h"
#include "controls/hour_strip_control.h"
#include "exact/hour_strip.h"
#include "dialogs/message_dialog.h"
#include "engine/row_details.h"
#include "engine/text_language.h"
#include "platform/core/clock_setter_reasons.h"
#include "platform/core/program_texts.h"
#include "platform/core/windows_text.h"
#include "platform/ui/dialog/dialog_units.h"
#include "platform/ui/dialog/internal/dialog_font.h"
#include "platform/ui/gdi/internal/windows_text_strings.h"
#include "platform/ui/window/menus.h"
#include "platform/ui/window/messaging.h"
#include "resources/dialog_templates_message.h"
#include "resources/dialog_templates_options.h"
#include "resources/dialog_templates_plan_time.h"
#include "resources/dialog_templates_set_time.h"
#include "resources/menu_resource.h"
#include "settings/settings_file.h"
#include "tests/doubles/carried_catalogues.h"
#include "tests/doubles/program_texts_guard.h"
#include "tests/doubles/recording_beeper.h"
#include "tests/doubles/recording_clipboard.h"
#include "tests/gui/options_dialog_driving.h"
#include "tests/harness/screen_reader_listening.h"

namespace {

constexpr std::string_view Open = "\u27E6";
constexpr std::string_view Close = "\u27E7";

// The pseudo-catalogue the build makes from the template (tests/translations/pseudo_catalogue.py).
MessageCatalogue PseudoCatalogue()
{
    const char* build = std::getenv("MERIDEX_BUILD_DIR");
    EXPECT_NE(build, nullptr) << "MERIDEX_BUILD_DIR names the build";
    std::ifstream file(std::string(build ? build : ".") + "/pseudo-locale/pseudo.mo", std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    const std::optional<MessageCatalogue> catalogue = ParseMessageCatalogue(bytes.str());
    EXPECT_TRUE(catalogue) << "the pseudo-catalogue is built";
    return catalogue.value_or(MessageCatalogue());
}

// A text that needs no translation: empty, or digits, signs and spaces only ("01", "12:05").
bool NeedsNoTranslation(const std::string& text)
{
    return text.find_first_not_of("0123456789:.+- ") == std::string::npos;
}

// Each shown text of the dialog (its caption, statics, buttons and group boxes) that is not
// marked: what a translation would have missed.
std::vector<std::string> UnmarkedTexts(HWND dialog, const std::set<std::string>& allowed = {})
{
    std::vector<std::string> texts = {GetWindowText(dialog)};
    QWidget* surface = FindWindowRecord(dialog)->Surface.data();
    for (const QLabel* label : surface->findChildren<QLabel*>())
        texts.push_back(ToWindowsText(label->text()));
    for (const QAbstractButton* button : surface->findChildren<QAbstractButton*>())
        texts.push_back(ToWindowsText(button->text()));
    for (const QGroupBox* group : surface->findChildren<QGroupBox*>())
        texts.push_back(ToWindowsText(group->title()));
    std::vector<std::string> unmarked;
    for (std::string& text : texts) {
        text = Utf8Text(DecodeWindowsText(text));
        if (!NeedsNoTranslation(text) && !text.starts_with(Open) && !allowed.contains(text))
            unmarked.push_back(text);
    }
    return unmarked;
}

class TranslatedTextsTest : public ClockWindowTest {
public:
    using ClockWindowTest::Start;
    using ClockWindowTest::Window;
};

TEST_F(TranslatedTextsTest, UnderAPseudoCatalogueEveryMenuAndDialogTextIsMarked)
{
    const ProgramTextsGuard pseudo(PseudoCatalogue(), "pseudo");
    LayDownFiles();
    TClockWindow& window = Start();

    QMenuBar* bar = FindWindowRecord(window.HWindow)->Frame->findChild<QMenuBar*>();
    ASSERT_NE(bar, nullptr);
    int items = 0;
    for (QAction* popup : bar->actions()) {
        EXPECT_TRUE(popup->text().startsWith(QString::fromUtf8(Open))) << popup->text().toStdString();
        for (QAction* item : popup->menu()->actions()) {
            if (item->isSeparator())
                continue;
            ++items;
            EXPECT_TRUE(item->text().startsWith(QString::fromUtf8(Open))) << item->text().toStdString();
        }
    }
    EXPECT_GE(items, 8) << "every item of the three menus was read";

    // Beside the program's texts a dialog shows names and the date forms of the locale: the
    // dialog's own function names those of each.
    const auto none = [](HWND) { return std::set<std::string>{"Meridex"}; };
    const auto planned = [](HWND dialog) {
        std::set<std::string> names = {GetDlgItemText(dialog, PlanMomentId)};
        for (int row = 1; row <= DisplayFieldCount; ++row)
            names.insert(GetDlgItemText(dialog, static_cast<int16_t>(PlanRowNameIdBase + row)));
        for (int row = 1; row <= DisplayFieldCount; ++row)
            names.insert(GetDlgItemText(dialog, static_cast<int16_t>(PlanStripNameIdBase + row)));
        return names;
    };
    const auto command = [&window](uint16_t id) { return [&window, id] { SendMessage(window.HWindow, WM_COMMAND, id, 0); }; };
    struct Opened {
        const char* What;
        std::function<void()> Open;
        std::function<std::set<std::string>(HWND)> Names;
        std::vector<int16_t> Arrows; // the arrows, whose names only a screen reader says
    };
    const Opened dialogs[] = {
        {"Configuration", command(CM_CONFIGURATION), none, {}},
        {"a row's location", [&window] { window.SelectLocation(1); }, none, {}},
        {"Set System Time", command(CM_SET_SYSTEM_TIME), none, {5001, 5002, 5003, 5004}},
        {"Plan a Time", command(CM_PLAN_TIME), planned,
         {PlanDayLaterId, PlanDayEarlierId, PlanHourLaterId, PlanHourEarlierId, PlanMinuteLaterId, PlanMinuteEarlierId}},
        {"About", command(CM_ABOUT), none, {}},
    };
    ScreenReaderListening listening;
    for (const Opened& opened : dialogs) {
        bool seen = false;
        WithNextDialog([&](HWND dialog) {
            seen = true;
            RunUntilIdle();
            EXPECT_EQ(UnmarkedTexts(dialog, opened.Names(dialog)), std::vector<std::string>{}) << opened.What;
            for (const int16_t arrow : opened.Arrows) {
                QAccessibleInterface* said = QAccessible::queryAccessibleInterface(ClientWidgetOf(GetDlgItem(dialog, arrow)));
                ASSERT_NE(said, nullptr) << opened.What << " " << arrow;
                EXPECT_TRUE(said->text(QAccessible::Name).startsWith(QString::fromUtf8(Open)))
                    << opened.What << ": " << said->text(QAccessible::Name).toStdString();
            }
            KeyPress(dialog, Qt::Key_Escape);
        });
        opened.Open();
        EXPECT_TRUE(seen) << opened.What << " opened";
    }
}

// Built-in mode, local time GMT, rows London and New York (at work together on a Tuesday
// afternoon), and Tokyo where asked for (then no hour finds every place at work); Greenwich
// Mean Time's name is wider than a strip's label.
SettingsRecord PlannerSettings(bool withTokyo)
{
    SettingsRecord settings = DefaultSettings();
    settings.LocalZone = 0;
    settings.LocalDST = 0;
    settings.LocalHalf = 0;
    settings.TimeFormat = 12;
    settings.ExactZones = 0;
    const int16_t zones[] = {74, 100, 0, static_cast<int16_t>(withTokyo ? 139 : 0), 1, 0};
    for (int row = 1; row <= DisplayFieldCount; ++row) {
        settings.Zone[row] = zones[row - 1];
        settings.EnableCustom[row] = 0;
        settings.EnableCustomHalf[row] = 0;
    }
    return settings;
}

bool IsMarked(std::string_view text) { return text.starts_with(Open); }

void Click(HWND dialog, int16_t id)
{
    SendMessage(dialog, WM_COMMAND, static_cast<WPARAM>(id), MakeLParam(GetDlgItem(dialog, id), BN_CLICKED));
    RunUntilIdle();
}

// The planner's texts beyond its template: its strips' labels and key, what a screen reader
// hears of the strips, the lines NEXT MEETING writes when it finds an hour and when it finds
// none, and what COPY INVITE and COPY put on the clipboard and say.
TEST_F(TranslatedTextsTest, UnderAPseudoCatalogueThePlannersStripsStatusLinesAndCopiesAreMarked)
{
    const ProgramTextsGuard pseudo(PseudoCatalogue(), "pseudo");
    RecordingClipboard clipboard;
    RecordingBeeper beeps;
    const ScopedServices doubles({.Beep = &beeps, .Clipboard = &clipboard});
    ScreenReaderListening listening;
    for (const bool withTokyo : {false, true}) {
        SCOPED_TRACE(withTokyo ? "with Tokyo" : "London and New York");
        Clock.Set({2027, 3, 9, 2, 12, 5, 0}); // Tuesday 12:05 GMT: the planner opens at 1:00 p.m.
        LayDownFiles(PlannerSettings(withTokyo));
        ASSERT_TRUE(WriteExactZonesSetting(0, IniPath()));
        Start();
        clipboard.Texts.clear();
        bool seen = false;
        WithNextDialog([&](HWND dialog) {
            seen = true;
            RunUntilIdle();
            std::set<std::string> names = {GetDlgItemText(dialog, PlanMomentId)};
            for (int row = 1; row <= DisplayFieldCount; ++row) {
                names.insert(GetDlgItemText(dialog, static_cast<int16_t>(PlanRowNameIdBase + row)));
                names.insert(GetDlgItemText(dialog, static_cast<int16_t>(PlanStripNameIdBase + row)));
            }
            EXPECT_EQ(UnmarkedTexts(dialog, names), std::vector<std::string>{});
            EXPECT_EQ(GetDlgItemText(dialog, PlanStripNameIdBase + 5), "Greenwich Mean...") << "cut after a whole word";
            for (int row : {1, 2, 5}) {
                const std::string line = GetDlgItemText(dialog, static_cast<int16_t>(PlanRowTimeIdBase + row));
                EXPECT_TRUE(IsMarked(line)) << line;
                QAccessibleInterface* strip = QAccessible::queryAccessibleInterface(
                    ClientWidgetOf(GetDlgItem(dialog, static_cast<int16_t>(PlanStripIdBase + row))));
                ASSERT_NE(strip, nullptr) << row;
                ASSERT_NE(strip->textInterface(), nullptr) << row;
                const QString said = strip->textInterface()->text(0, strip->textInterface()->characterCount());
                EXPECT_TRUE(IsMarked(said.toStdString())) << said.toStdString();
                // Every hour the description reads, each between "; ".
                const QStringList hours = strip->text(QAccessible::Description).split(QStringLiteral("; "));
                EXPECT_EQ(hours.size(), StripHourCount) << row;
                for (const QString& hour : hours)
                    EXPECT_TRUE(IsMarked(hour.toStdString())) << hour.toStdString();
            }
            const auto* key = dynamic_cast<THourStripKey*>(GetWindowObject(GetDlgItem(dialog, PlanStripKeyId)));
            ASSERT_NE(key, nullptr);
            ASSERT_EQ(key->Shown().size(), 4u);
            for (const std::string& text : key->Shown())
                EXPECT_TRUE(IsMarked(text)) << text;

            Click(dialog, PlanNextMeetingId);
            EXPECT_EQ(beeps.Types.size(), withTokyo ? 1u : 0u) << "no hour finds Tokyo at work with the others";
            EXPECT_TRUE(IsMarked(GetDlgItemText(dialog, PlanStatusId))) << GetDlgItemText(dialog, PlanStatusId);
            Click(dialog, PlanCopyInviteId);
            EXPECT_TRUE(IsMarked(GetDlgItemText(dialog, PlanStatusId))) << GetDlgItemText(dialog, PlanStatusId);
            // Planned at London's time, the local time has its own line.
            SendDlgItemMessage(dialog, PlanReferenceId, CB_SETCURSEL, 1, 0);
            SendMessage(dialog, WM_COMMAND, PlanReferenceId, MakeLParam(GetDlgItem(dialog, PlanReferenceId), CBN_SELCHANGE));
            RunUntilIdle();
            EXPECT_TRUE(IsMarked(GetDlgItemText(dialog, PlanLocalId))) << GetDlgItemText(dialog, PlanLocalId);
            Click(dialog, PlanCopyId);
            EXPECT_TRUE(IsMarked(GetDlgItemText(dialog, PlanStatusId))) << GetDlgItemText(dialog, PlanStatusId);
            KeyPress(dialog, Qt::Key_Escape);
        });
        SendMessage(Handle(), WM_COMMAND, CM_PLAN_TIME, 0);
        EXPECT_TRUE(seen) << "the planner opened";
        ASSERT_EQ(clipboard.Texts.size(), 2u) << "the invitation and the summary";
        for (const std::string& copied : clipboard.Texts)
            EXPECT_TRUE(IsMarked(copied)) << copied;
        Window.reset();
    }
}

// Every line of the notices, as the message box shows it.
std::vector<std::array<std::string, 5>> EveryNotice()
{
    const std::string path = "/home/ann/.config/MERDX21.INI";
    std::vector<std::array<std::string, 5>> notices = {
        UnsavedSettingsLines(path), UnsavedPositionLines(path), NoSettingsFolderLines(0), NoSettingsFolderLines(1),
        UnansweredStartLines(), UnreachableClockLines("no private folder to meet in"),
        UnguardedClockLines("no private folder to meet in"),
        PlaceListNoticeLines({"/usr/share/zoneinfo/zone1970.tab", {}, TableFileProblem::Missing, std::string(TextInLanguage("is missing"))}),
    };
    for (const ProfileProblem problem : {ProfileProblem::NoPermission, ProfileProblem::Directory, ProfileProblem::NotRegularFile,
             ProfileProblem::TooLarge, ProfileProblem::ForeignLink, ProfileProblem::DanglingLink,
             ProfileProblem::TooManyLinks, ProfileProblem::ReadError})
        notices.push_back(UnreadableSettingsLines(path, problem));
    for (const PlaceProblem problem : {PlaceProblem::UnknownZone, PlaceProblem::NoPlaceName, PlaceProblem::BadZoneName}) {
        notices.push_back(PlaceProblemLines({2}, problem, "Mars/Olympus_Mons Olympus"));
        notices.push_back(PlaceProblemLines({2, 3, 5}, problem, "Mars/Olympus_Mons Olympus"));
        notices.push_back(PlaceProblemLines({1, 2, 3, 4, 5, 6}, problem, "Mars/Olympus_Mons Olympus"));
    }
    for (const std::string_view reason : {ClockRefusal::NotAllowed, ClockRefusal::AutomaticSynchronisation,
             ClockRefusal::ServiceAbsent, ClockRefusal::BusUnreachable, ClockRefusal::ServiceSilent, ClockRefusal::InvalidTime})
        for (const ClockLeft left : {ClockLeft::NotMade, ClockLeft::MayStillHappen})
            notices.push_back(ClockNotChangedLines(reason, left));
    return notices;
}

// The notices the window itself shows at its start and for an empty custom name.
std::vector<ShownNotice> WindowNotices(TranslatedTextsTest& test)
{
    NoticeReader reader;
    test.Start(); // no settings file, no help file: two notices
    TWindow owner(nullptr, "Meridex");
    ShowCustomNameWarning(&owner);
    return reader.Notices;
}

TEST_F(TranslatedTextsTest, UnderAPseudoCatalogueEveryNoticeLineIsMarked)
{
    const ProgramTextsGuard pseudo(PseudoCatalogue(), "pseudo");
    const std::set<std::string> names = {"/home/ann/.config/MERDX21.INI", "/usr/share/zoneinfo/zone1970.tab",
                                         "Mars/Olympus_Mons Olympus"};
    for (const std::array<std::string, 5>& notice : EveryNotice()) {
        // A text wrapped over lines carries its opening mark on its first line and its closing
        // one on its last: a line between them is inside a marked text.
        bool inside = false;
        for (const std::string& line : notice) {
            const std::string shown(TextInLanguage(line)); // as the message box looks the line up
            const std::size_t opened = shown.rfind(Open);
            const std::size_t closed = shown.rfind(Close);
            EXPECT_TRUE(shown.empty() || inside || opened != std::string::npos || names.contains(shown)) << shown;
            if (opened != std::string::npos)
                inside = closed == std::string::npos || closed < opened;
            else if (closed != std::string::npos)
                inside = false;
        }
    }
    // A reason ends its sentence with the language's own stop: the stop is inside the marks.
    for (const std::string& line : {UnreachableClockLines("no lock")[3], UnguardedClockLines("no lock")[3],
             PlaceListNoticeLines({"/usr/share/zoneinfo/zone1970.tab", {}, TableFileProblem::Missing, "is missing"})[3]})
        EXPECT_TRUE(line.starts_with(Open) && line.ends_with(Close)) << line;
    const std::vector<ShownNotice> shown = WindowNotices(*this);
    ASSERT_EQ(shown.size(), 3u) << "the settings file's notice, the support files' and the custom name's";
    for (const ShownNotice& notice : shown)
        for (const std::string& line : notice.Lines)
            EXPECT_TRUE(line.starts_with(Open)) << line;
}

TEST_F(TranslatedTextsTest, UnderAPseudoCatalogueTheDetailsAndTheHelpTextAreMarked)
{
    const ProgramTextsGuard pseudo(PseudoCatalogue(), "pseudo");
    const ClockReading reading {1993, 1, 1, 5, 0, 5};
    const SettingsRecord settings = DefaultSettings();
    for (int row = 1; row <= DisplayFieldCount; ++row) {
        const RowDetails details = BuiltInRowDetails(reading, settings, row);
        if (details.Name.empty() && details.Difference.empty())
            continue;
        EXPECT_TRUE(details.Difference.starts_with(Open)) << details.Difference;
        EXPECT_TRUE(details.Summer.starts_with(Open)) << details.Summer;
        // The joins of the line are the catalogue's formats: the whole line is one marked text.
        const std::string line = DetailsLine(details);
        EXPECT_TRUE(line.starts_with(Open) && line.ends_with(Close)) << line;
    }
    EXPECT_TRUE(BuiltInLocalSummerText(settings).starts_with(Open));
    EXPECT_TRUE(LocalSettingsMismatchText(settings, 60, false, "Europe/Berlin").starts_with(Open));
    const std::optional<std::string> help = CommandLineAnswer(std::vector<std::string>{"--help"}, "2.1");
    ASSERT_TRUE(help);
    EXPECT_TRUE(help->starts_with(Open)) << *help;
}

TEST_F(TranslatedTextsTest, UnderAPseudoCatalogueAnErrorBoxIsMarked)
{
    const ProgramTextsGuard pseudo(PseudoCatalogue(), "pseudo");
    TestScreen().Width = 639; // below VGA: the window refuses to start and says why in a box
    TestMessageBoxes().Calls.clear();
    TClockWindow refused;
    ASSERT_EQ(TestMessageBoxes().Calls.size(), 1u);
    EXPECT_TRUE(TestMessageBoxes().Calls[0].Text.starts_with(Open)) << TestMessageBoxes().Calls[0].Text;
    EXPECT_TRUE(TestMessageBoxes().Calls[0].Title.starts_with(Open)) << TestMessageBoxes().Calls[0].Title;
}

// The mnemonic letter of a text ("E&xit" -> "x"), lower case; none without one.
std::optional<QString> Mnemonic(std::string_view text)
{
    const QString shown = FromWindowsText(text);
    for (qsizetype at = 0; at + 1 < shown.size(); ++at) {
        if (shown[at] != QLatin1Char('&'))
            continue;
        if (shown[at + 1] == QLatin1Char('&')) {
            ++at;
            continue;
        }
        return shown.mid(at + 1, 1).toLower();
    }
    return std::nullopt;
}

// The texts of one menu or dialog, among which each mnemonic must be the only one of its letter.
struct MnemonicGroup {
    std::string Name;
    std::vector<std::string_view> Texts;
};

std::vector<MnemonicGroup> MnemonicGroups()
{
    std::vector<MnemonicGroup> groups;
    MnemonicGroup bar {"the menu bar", {}};
    for (const PopupTemplate& popup : ClockMenu.Popups) {
        bar.Texts.push_back(popup.Text);
        MnemonicGroup items {std::string(popup.Text), {}};
        for (const MenuItemTemplate& item : popup.Items)
            if (item.Kind == MenuItemKind::Command)
                items.Texts.push_back(item.Text);
        groups.push_back(items);
    }
    groups.push_back(bar);
    // The Options menu's first item reads "Show &ButtonBar" or "Hide &ButtonBar" once toggled.
    for (const char* toggled : {"Hide &ButtonBar", "Show &ButtonBar"}) {
        MnemonicGroup options = groups[1];
        options.Name = std::string("&Options with ") + toggled;
        options.Texts[0] = toggled;
        groups.push_back(options);
    }
    for (const DialogTemplate* dialog : {&MessageDialogTemplate, &AboutDialogTemplate, &ConfigurationDialogTemplate,
             &InternationalDialogTemplate, &SetTimeDialogTemplate, &PlanTimeDialogTemplate}) {
        MnemonicGroup controls {std::string(dialog->Name), {}};
        for (const DialogItemTemplate& item : dialog->Items)
            controls.Texts.push_back(item.Text);
        groups.push_back(controls);
    }
    return groups;
}

TEST(TranslatedTexts, EveryCatalogueKeepsAMnemonicForEachControlAndNoTwoAlikeThatEnglishKeepsApart)
{
    for (const auto& [language, catalogue] : EveryLanguage()) {
        const ProgramTextsGuard texts(catalogue, language);
        for (const MnemonicGroup& group : MnemonicGroups()) {
            std::map<QString, std::string_view> taken; // a translated letter, and the English it belongs to
            for (const std::string_view english : group.Texts) {
                const std::optional<QString> own = Mnemonic(english);
                const std::optional<QString> translated = Mnemonic(Translated(english));
                EXPECT_EQ(own.has_value(), translated.has_value())
                    << language << " " << group.Name << ": \"" << Translated(english) << "\" for \"" << english << "\"";
                if (!translated)
                    continue;
                const auto [place, fresh] = taken.emplace(*translated, english);
                // Where English gives two controls one letter (the configuration dialog does, once), a
                // translation may too; any other shared letter is a mistake of the translation.
                if (!fresh && own != Mnemonic(place->second))
                    ADD_FAILURE() << language << " " << group.Name << ": \"" << Translated(english) << "\" and \""
                                  << Translated(place->second) << "\" share the letter " << translated->toStdString();
            }
        }
    }
}

TEST(TranslatedTexts, EveryCataloguesTranslationsKeepTheEnglishPlaceholders)
{
    for (const BuiltInCatalogue& carried : BuiltInCatalogues()) {
        const std::optional<MessageCatalogue> catalogue = ParseMessageCatalogue(carried.Bytes);
        ASSERT_TRUE(catalogue) << carried.Language;
        for (const MessageCatalogue::Entry& entry : catalogue->Entries()) {
            EXPECT_EQ(PlaceholderSet(entry.Translation), PlaceholderSet(entry.English))
                << carried.Language << ": \"" << entry.Translation << "\" for \"" << entry.English << "\"";
            // A text that ends a line ends it in every language, so output keeps its shape.
            EXPECT_EQ(entry.Translation.ends_with('\n'), entry.English.ends_with('\n')) << carried.Language << ": " << entry.English;
        }
    }
}

TEST_F(TranslatedTextsTest, EveryNoticeLineOfEveryLanguageFitsItsLineOfTheMessageBox)
{
    const DialogBaseUnits base = DialogFontBaseUnits(MessageDialogTemplate.FontFace, MessageDialogTemplate.FontPointSize);
    const QFontMetrics metrics(DialogFont(MessageDialogTemplate.FontFace, MessageDialogTemplate.FontPointSize));
    const int room = HorizontalDialogUnitsToPixels(MessageDialogTemplate.Items[0].Width, base);
    for (const auto& [language, catalogue] : EveryLanguage()) {
        const ProgramTextsGuard texts(catalogue, language);
        std::vector<std::string> lines;
        for (const std::array<std::string, 5>& notice : EveryNotice())
            for (const std::string& line : notice)
                lines.emplace_back(TextInLanguage(line));
        for (const ShownNotice& notice : WindowNotices(*this))
            lines.insert(lines.end(), notice.Lines.begin(), notice.Lines.end());
        Window.reset();
        for (const std::string& line : lines)
            EXPECT_LE(metrics.horizontalAdvance(FromWindowsText(line)), room) << language << ": \"" << line << "\"";
    }
}

}

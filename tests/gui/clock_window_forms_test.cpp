// The main window's times and dates in the forms of the user's locale: the row's weekday and
// time, the bottom line and the caption, for a table of locales, moments and clocks; that the
// longest of them fit their boxes at ratio 1 and 2; that the first start takes the locale's
// clock and a saved choice stays. Every expected text was checked against the locale data of
// CLDR as another library reads it, and against the program's own texts for C and US English.

#include "tests/gui/clock_window_fixture.h"
#include "tests/harness/clock_window_probe.h"

#include <QLocale>
#include <QString>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/window_forms.h"
#include "engine/text_language.h"
#include "platform/core/program_texts.h"
#include "tests/doubles/program_texts_guard.h"
#include "engine/time_texts.h"
#include "platform/ui/gdi/device_context.h"
#include "platform/ui/services/qt_locale_forms.h"
#include "platform/ui/window/internal/instrumentation.h"
#include "platform/ui/window/internal/native_lookup.h"
#include "platform/ui/window/painting.h"

namespace {

// Row 1 on "Greenwich Mean Time (GMT)", row 2 on "Tokyo, Japan", the others empty, in the
// built-in mode on GMT.
SettingsRecord TwoRows(int16_t timeFormat)
{
    SettingsRecord settings = DefaultSettings();
    settings.TimeFormat = timeFormat;
    for (int row = 3; row <= DisplayFieldCount; ++row)
        settings.Zone[row] = 0;
    settings.Zone[2] = 139;
    return settings;
}

constexpr LocalDateTime Monday1705 {2027, 1, 4, 1, 17, 5, 0};
constexpr LocalDateTime Sunday0005 {2027, 9, 12, 0, 0, 5, 0}; // Tokyo: Sunday 09:05

struct FormsCase {
    const char* Locale;
    LocalDateTime At;
    int16_t TimeFormat;
    const char* Weekday; // row 1's, the widest form
    const char* Clock;   // row 1's
    const char* TokyoWeekday;
    const char* TokyoClock;
    const char* LocalLine;
    const char* LocalDate; // the widest form
};

constexpr FormsCase FormsCases[] = {
    {"de_DE.UTF-8", Monday1705, 24, "Mo", "17:05", "Di", "02:05", "Local: 17:05", "Mo., 4. Jan. 2027"},
    {"de_DE.UTF-8", Monday1705, 12, "Mo", "5:05 PM", "Di", "2:05 AM", "Local: 5:05 PM", "Mo., 4. Jan. 2027"},
    {"fr_FR.UTF-8", Sunday0005, 24, "dim.", "00:05", "dim.", "09:05", "Local: 00:05", "dim. 12 sept. 2027"},
    {"fr_FR.UTF-8", Sunday0005, 12, "dim.", "12:05 AM", "dim.", "9:05 AM", "Local: 12:05 AM", "dim. 12 sept. 2027"},
    {"ja_JP.UTF-8", Monday1705, 24, "月", "17:05", "火", "2:05", "Local: 17:05", "2027年1月4日(月)"},
    {"ja_JP.UTF-8", Sunday0005, 12, "日", "午前0:05", "日", "午前9:05", "Local: 午前0:05", "2027年9月12日(日)"},
    {"ru_RU.UTF-8", Monday1705, 24, "пн", "17:05", "вт", "02:05", "Local: 17:05", "пн, 4 янв. 2027 г."},
    {"ru_RU.UTF-8", Sunday0005, 12, "вс", "12:05 AM", "вс", "9:05 AM", "Local: 12:05 AM", "вс, 12 сент. 2027 г."},
    {"zh_CN.UTF-8", Monday1705, 24, "周一", "17:05", "周二", "02:05", "Local: 17:05", "2027年1月4日周一"},
    {"zh_CN.UTF-8", Monday1705, 12, "周一", "下午5:05", "周二", "上午2:05", "Local: 下午5:05", "2027年1月4日周一"},
    {"en_GB.UTF-8", Monday1705, 24, "Mon", "17:05", "Tue", "02:05", "Local: 17:05", "Mon, 4 Jan 2027"},
    {"en_GB.UTF-8", Sunday0005, 12, "Sun", "12:05 am", "Sun", "9:05 am", "Local: 12:05 am", "Sun, 12 Sept 2027"},
    // The program's own texts, byte for byte.
    {"en_US.UTF-8", Monday1705, 12, "Mon", " 5:05 p.m.", "Tue", " 2:05 a.m.", "Local:  5:05 p.m.", "Mon / Jan 4, 2027"},
    {"en_US.UTF-8", Monday1705, 24, "Mon", "17:05 hrs", "Tue", "02:05 hrs", "Local: 17:05 hrs", "Mon / Jan 4, 2027"},
    {"C", Sunday0005, 12, "Sun", "12:05 a.m.", "Sun", " 9:05 a.m.", "Local: 12:05 a.m.", "Sun / Sep 12, 2027"},
    {"POSIX", Sunday0005, 24, "Sun", "00:05 hrs", "Sun", "09:05 hrs", "Local: 00:05 hrs", "Sun / Sep 12, 2027"},
};

constexpr int DaysIn2027[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};


std::string First(const std::vector<std::string>& forms) { return forms.empty() ? std::string() : forms.front(); }

class ClockWindowForms : public ClockWindowTest {
protected:
    // Starts the window on the settings under the locale's forms (none for the program's own).
    TClockWindow& StartIn(const char* locale, const SettingsRecord& settings)
    {
        Forms = MakeLocaleForms(locale);
        FormsGuard = std::make_unique<ScopedServices>(SystemServices {.Forms = Forms.get()});
        LayDownFiles(settings);
        return Start();
    }

    void TearDown() override
    {
        if (Window) {
            DestroyWindow(Window->HWindow);
            Window.reset();
        }
        FormsGuard.reset();
    }

    std::unique_ptr<QtLocaleForms> Forms;
    std::unique_ptr<ScopedServices> FormsGuard;
};

TEST_F(ClockWindowForms, RowsBottomLineAndCaptionTakeTheLocalesForms)
{
    for (const FormsCase& row : FormsCases) {
        SCOPED_TRACE(std::string(row.Locale) + (row.TimeFormat == 12 ? " 12-hour " : " 24-hour ") + row.LocalDate);
        Clock.Set(row.At);
        TClockWindow& window = StartIn(row.Locale, TwoRows(row.TimeFormat));
        const WindowForms& forms = Probe(window).Forms();
        EXPECT_EQ(First(forms.RowWeekday[1]), row.Weekday);
        EXPECT_EQ(First(forms.RowClock[1]), row.Clock);
        EXPECT_EQ(First(forms.RowWeekday[2]), row.TokyoWeekday);
        EXPECT_EQ(First(forms.RowClock[2]), row.TokyoClock);
        EXPECT_TRUE(forms.RowWeekday[3].empty() && forms.RowClock[3].empty()) << "an empty row stays empty";
        EXPECT_EQ(First(forms.LocalLine), row.LocalLine);
        EXPECT_EQ(First(forms.LocalDate), row.LocalDate);
        EXPECT_EQ(First(forms.LocalLine), "Local: " + forms.CaptionText) << "the caption is the local line's time";
        TearDown();
    }
}

// The program's own forms are the engine's texts themselves, in every row and in both modes.
TEST_F(ClockWindowForms, WithoutFormsOfItsOwnTheWindowDrawsTheEnginesTexts)
{
    for (int16_t exactZones : {0, 1}) {
        SettingsRecord settings = DefaultSettings();
        settings.ExactZones = exactZones;
        TClockWindow& window = StartIn("C", settings);
        const DisplayTexts& texts = Probe(window).Texts();
        const WindowForms& forms = Probe(window).Forms();
        for (int row = 1; row <= DisplayFieldCount; ++row) {
            EXPECT_EQ(First(forms.RowWeekday[row]), texts.RowWeekday[row].View()) << "row " << row;
            EXPECT_EQ(First(forms.RowClock[row]), texts.RowClock[row].View()) << "row " << row;
        }
        EXPECT_EQ(forms.LocalLine, std::vector<std::string> {std::string(texts.LocalLine.View())});
        EXPECT_EQ(forms.CaptionText, texts.CaptionText.View());
        EXPECT_EQ(forms.LocalDate, std::vector<std::string> {std::string(texts.LocalDate.View())});
        TearDown();
    }
}

// The least room a box leaves between two texts side by side, over every pair of them.
int LeastGap(int room, const std::vector<std::string>& left, const std::vector<std::string>& right,
             const std::function<int(std::string_view)>& width)
{
    int widestLeft = 0, widestRight = 0;
    for (const std::string& text : left)
        widestLeft = std::max(widestLeft, width(text));
    for (const std::string& text : right)
        widestRight = std::max(widestRight, width(text));
    return room - widestLeft - widestRight;
}

// The locales a catalogue serves: the one it names ("zh_CN"), or every territory of a language
// ("pt": Brazil's "AM" and Portugal's "da manhã").
std::vector<std::string> LocalesOfLanguage(std::string_view language)
{
    const QString name = QString::fromUtf8(language.data(), static_cast<qsizetype>(language.size()));
    if (name.contains(u'_'))
        return {name.toStdString() + ".UTF-8"};
    std::vector<std::string> locales;
    for (const QLocale& locale : QLocale::matchingLocales(QLocale(name).language(), QLocale::AnyScript, QLocale::AnyTerritory))
        locales.push_back(locale.name().toStdString() + ".UTF-8");
    return locales;
}

// The texts of one box in all their forms, one list of forms per moment, and the pairs the
// window draws of them.
struct BoxTexts {
    std::vector<std::vector<std::string>> Left, Right;
};

// Every weekday beside every time, and every day of a year beside the local line's every
// time, in every language the program carries, on both clocks, at ratio 1 and 2: the pair of
// forms the window draws keeps at least the window's gap (a word space), so no two texts run
// into each other;
// "12:19 da manhã" (Portugal's) takes its shorter day period, and the bottom line is measured with the
// catalogue's own "Local: {0}".
TEST_F(ClockWindowForms, TheFormsEachLanguageDrawsKeepTheirGapAtRatioOneAndTwo)
{
    for (const BuiltInCatalogue& carried : BuiltInCatalogues()) {
        const std::optional<MessageCatalogue> catalogue = ParseMessageCatalogue(carried.Bytes);
        ASSERT_TRUE(catalogue) << carried.Language;
        for (const std::string& locale : LocalesOfLanguage(carried.Language))
        for (int16_t timeFormat : {TwelveHourFormat, TwentyFourHourFormat})
            for (int ratio : {1, 2}) {
                const QtLocaleForms forms(locale);
                SCOPED_TRACE(locale + (timeFormat == 12 ? " 12-hour" : " 24-hour") + ", device pixel ratio " + std::to_string(ratio));
                OverrideDevicePixelRatio(ratio);
                TClockWindow& window = StartIn(locale.c_str(), TwoRows(timeFormat));
                HDC dc = GetDC(window.HWindow);
                SelectObject(dc, Probe(window).DisplayFont());
                // Each text measured once: the pairs repeat the same few hundred texts.
                std::map<std::string, int, std::less<>> measured;
                const std::function<int(std::string_view)> width = [dc, &measured](std::string_view text) {
                    if (const auto found = measured.find(text); found != measured.end())
                        return found->second;
                    return measured[std::string(text)] = int {GetTextExtent(dc, text).x};
                };
                const int timeRoom = Width(Probe(window).Geometry().TimeRect[1]) - 2 * 6;
                const int localRoom = Width(Probe(window).Geometry().LocalRect) - 2 * 6;

                // The program's own texts, as English draws them in these boxes.
                std::vector<std::string> englishWeekdays, englishTimes;
                for (int weekday = 0; weekday < 7; ++weekday) {
                    WeekdayText name;
                    WeekdayName(weekday, name);
                    englishWeekdays.emplace_back(name.View());
                }
                for (int hour = 0; hour < 24; ++hour)
                    for (int minute : {0, 8, 18, 28, 38, 48, 58, 59}) {
                        TimeText time;
                        FormatTimeText(TimeTextKind::Caption, timeFormat, hour, minute, time);
                        englishTimes.emplace_back(time.View());
                    }
                BoxTexts rows, bottom;
                const HourCycle cycle = HourCycleOf(timeFormat);
                {
                    const ProgramTextsGuard texts(*catalogue, carried.Language);
                    for (int weekday = 0; weekday < 7; ++weekday)
                        rows.Left.push_back({forms.WeekdayText(weekday, WeekdayWidth::Abbreviated), forms.WeekdayText(weekday, WeekdayWidth::Narrow)});
                    for (int hour = 0; hour < 24; ++hour)
                        for (int minute : {0, 18, 58}) {
                            std::vector<std::string> times {forms.TimeText(hour, minute, cycle), forms.ShortPeriodTimeText(hour, minute, cycle)};
                            std::vector<std::string> lines;
                            for (const std::string& time : times)
                                lines.push_back(FormatInLanguage("Local: {0}", {time}));
                            rows.Right.push_back(times);
                            bottom.Left.push_back(lines);
                        }
                }
                int weekday = 5; // January 1, 2027
                for (int month = 1; month <= 12; ++month)
                    for (int day = 1; day <= DaysIn2027[month - 1]; ++day, weekday = (weekday + 1) % 7) {
                        std::vector<std::string> dates;
                        for (DateWidth dateWidth : {DateWidth::Abbreviated, DateWidth::NarrowWeekday, DateWidth::Numeric})
                            dates.push_back(forms.DateText({2027, month, day, weekday}, dateWidth));
                        bottom.Right.push_back(dates);
                    }
                // The window's gap is a visible one, and no wider than what the English rows keep
                // in the most of their pairs (the program's own "Wed" beside "12:58 p.m." keeps
                // less: those texts are drawn as they always were).
                const int gap = WindowTextGap(width);
                ASSERT_GE(gap, 2 * ratio) << "the gap is as narrow as a touch";
                ASSERT_GE(LeastGap(timeRoom, {"Sun"}, englishTimes, width), gap) << "the English rows come closer than the window's gap";
                for (const auto& [box, room] : {std::pair {&rows, timeRoom}, std::pair {&bottom, localRoom}})
                    for (const std::vector<std::string>& left : box->Left)
                        for (const std::vector<std::string>& right : box->Right) {
                            const FittedPair shown = FittingPair(left, right, room, gap, width);
                            ASSERT_GE(room - width(shown.Left) - width(shown.Right), gap)
                                << shown.Left << " | " << shown.Right << " in " << room << " pixels";
                        }
                ReleaseDC(window.HWindow, dc);
                TearDown();
                OverrideDevicePixelRatio(0);
            }
    }
}

// Where the widest form does not fit, the next narrower one is drawn, and the narrowest when
// none fits: a 10-pixel-a-character measure over boxes of a few characters.
TEST(FittingForms, TheFirstFormThatFitsIsTaken)
{
    auto tenPerCharacter = [](std::string_view text) { return static_cast<int>(text.size()) * 10; };
    const std::vector<std::string> forms {"Mo., 4. Jan. 2027", "M, 4. Jan. 2027", "04.01.27"};
    const struct {
        int Room;
        const char* Expected;
    } cases[] = {
        {170, "Mo., 4. Jan. 2027"}, {169, "M, 4. Jan. 2027"}, {150, "M, 4. Jan. 2027"},
        {149, "04.01.27"}, {80, "04.01.27"}, {10, "04.01.27"},
    };
    for (const auto& row : cases)
        EXPECT_EQ(FittingForm(forms, row.Room, tenPerCharacter), row.Expected) << row.Room << " pixels";
    EXPECT_EQ(FittingForm({}, 100, tenPerCharacter), "");
}

// Two texts of one box: the right one steps down to its shorter form first, then the left one,
// keeping the gap; the narrowest of both where nothing fits; the program's own single forms as
// they are. 10 pixels a character, a gap of 5.
TEST(FittingForms, APairStepsDownItsRightTextFirstThenItsLeft)
{
    auto tenPerCharacter = [](std::string_view text) { return static_cast<int>(text.size()) * 10; };
    const std::vector<std::string> weekday {"mar", "M"}, time {"12:19 a. m.", "12:19 AM"};
    const struct {
        int Room;
        std::vector<std::string> Left, Right;
        const char* ExpectedLeft;
        const char* ExpectedRight;
    } cases[] = {
        {145, weekday, time, "mar", "12:19 a. m."},
        {144, weekday, time, "mar", "12:19 AM"},
        {115, weekday, time, "mar", "12:19 AM"},
        {114, weekday, time, "M", "12:19 AM"},
        {95, weekday, time, "M", "12:19 AM"},
        {20, weekday, time, "M", "12:19 AM"},
        {20, {"Wed"}, {"12:58 p.m."}, "Wed", "12:58 p.m."},
        {115, {}, time, "", "12:19 a. m."},
        {114, {}, time, "", "12:19 AM"},
    };
    for (const auto& row : cases)
    {
        const FittedPair shown = FittingPair(row.Left, row.Right, row.Room, 5, tenPerCharacter);
        EXPECT_EQ(shown.Left, row.ExpectedLeft) << row.Room << " pixels";
        EXPECT_EQ(shown.Right, row.ExpectedRight) << row.Room << " pixels";
    }
}

// A first start takes the clock of the locale (24 hours in German); a file that holds the
// user's choice keeps it under any locale, and a choice made is saved as always.
TEST_F(ClockWindowForms, TheLocalesClockIsTheFirstStartsOnly)
{
    Forms = MakeLocaleForms("de_DE.UTF-8");
    FormsGuard = std::make_unique<ScopedServices>(SystemServices {.Forms = Forms.get()});
    PutFile(HelpPath(), "help");
    {
        NoticeReader notices; // the first start's notice about the new file
        Start();
    }
    EXPECT_EQ(Settings.TimeFormat, 24);
    EXPECT_EQ(ReadSettings(IniPath()).TimeFormat, 24) << "the first start's file";
    DestroyWindow(Window->HWindow);
    Window.reset();

    SettingsRecord chosen = ReadSettings(IniPath());
    chosen.TimeFormat = 12;
    ASSERT_TRUE(WriteSettings(chosen, IniPath()));
    Start();
    EXPECT_EQ(Settings.TimeFormat, 12) << "the user's choice stays";
    EXPECT_EQ(First(Probe(*Window).Forms().RowClock[1]), "12:05 AM") << "Friday, January 1, 1993, 00:05 in German forms";
    EXPECT_EQ(ReadSettings(IniPath()).TimeFormat, 12);
}

TEST_F(ClockWindowForms, WithoutFormsOfItsOwnTheFirstStartKeepsTheTwelveHourClock)
{
    PutFile(HelpPath(), "help");
    {
        NoticeReader notices;
        Start();
    }
    EXPECT_EQ(Settings.TimeFormat, 12);
    EXPECT_EQ(ReadSettings(IniPath()).TimeFormat, 12);
}

}

namespace {

// The time and date pieces that other texts (the rows' details, the planner) put into their
// sentences: the locale's forms, or the program's own without forms.
TEST(ShownPieces, TimesAndDatesForOtherTextsFollowTheForms)
{
    const QtLocaleForms german("de_DE.UTF-8");
    const QtLocaleForms japanese("ja_JP.UTF-8");
    const ClockReading monday {2027, 1, 4, 1, 3, 0};
    const struct {
        const LocaleForms* Forms;
        int16_t TimeFormat;
        const char* Time;
        const char* Date;
    } cases[] = {
        {nullptr, 12, "3:00 a.m.", "Mon / Jan 4, 2027"},
        {nullptr, 24, "03:00 hrs", "Mon / Jan 4, 2027"},
        {&german, 24, "03:00", "Mo., 4. Jan. 2027"},
        {&german, 12, "3:00 AM", "Mo., 4. Jan. 2027"},
        {&japanese, 12, "午前3:00", "2027年1月4日(月)"},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(ShownTimeText(row.Forms, row.TimeFormat, monday.Hour, monday.Minute), row.Time);
        EXPECT_EQ(ShownDateText(row.Forms, monday), row.Date);
    }
}

}

namespace {

// Forms whose widest weekday and date are far too wide for any box: the window must draw the
// narrower ones.
class OverwideForms final : public LocaleForms {
public:
    HourCycle LocaleHourCycle() const override { return HourCycle::TwentyFour; }
    std::string TimeText(int, int, HourCycle) const override { return "12:00"; }
    std::string ShortPeriodTimeText(int, int, HourCycle) const override { return "12:00"; }
    std::string WeekdayText(int, WeekdayWidth width) const override
    {
        return width == WeekdayWidth::Narrow ? "N" : std::string(20, 'W');
    }
    std::string DateText(const CalendarDay&, DateWidth width) const override
    {
        return width == DateWidth::Numeric ? "1.1.27" : std::string(40, 'W');
    }
};

// Dark pixels in the window's image between two x positions of a box's inside.
int InkBetween(const QImage& image, const RECT& box, int left, int right)
{
    const int ratio = qRound(image.devicePixelRatio());
    int ink = 0;
    for (int y = (box.top + 1) * ratio; y < (box.bottom - 1) * ratio; ++y)
        for (int x = left * ratio; x < right * ratio; ++x)
            ink += image.pixelColor(x, y).lightness() < 128;
    return ink;
}

TEST_F(ClockWindowTest, AWeekdayOrDateThatWouldNotFitIsDrawnInANarrowerForm)
{
    OverwideForms forms;
    ScopedServices guard({.Forms = &forms});
    LayDownFiles();
    TClockWindow& window = Start();
    const QImage image = WindowImage(window.HWindow);
    const RECT time = Probe(window).Geometry().TimeRect[1];
    const RECT local = Probe(window).Geometry().LocalRect;
    // "N" ends well before the middle of the time box and "12:00" starts well after it; the
    // numeric date is short too, so the middle of the bottom box beside "Local: 12:00" is blank.
    const int timeMiddle = (time.left + time.right) / 2;
    EXPECT_EQ(InkBetween(image, time, timeMiddle - 15, timeMiddle + 5), 0) << "the wide weekday was drawn";
    EXPECT_GT(InkBetween(image, time, time.left + 1, timeMiddle - 15), 0) << "no weekday was drawn";
    EXPECT_EQ(InkBetween(image, local, local.left + 100, local.right - 60), 0) << "the wide date was drawn";
    EXPECT_GT(InkBetween(image, local, local.right - 60, local.right - 1), 0) << "no date was drawn";
    DestroyWindow(window.HWindow);
    Window.reset();
}

}

namespace {

// The caption of the minimised window is the locale's time, its characters as they are: the
// title the taskbar shows is the UTF-8 text's, not its bytes read one by one.
TEST_F(ClockWindowForms, TheCaptionClockShowsTheLocalesCharacters)
{
    Clock.Set(Monday1705);
    SettingsRecord settings = TwoRows(12);
    settings.IconTime = 1;
    TClockWindow& window = StartIn("ja_JP.UTF-8", settings);
    ShowWindow(window.HWindow, SW_MINIMIZE);
    RunUntilIdle();
    EXPECT_EQ(GetWindowText(window.HWindow), "午後5:05");
    const QWidget* frame = FrameWidgetOf(window.HWindow);
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->windowTitle(), QString::fromUtf8("午後5:05"));
}

}

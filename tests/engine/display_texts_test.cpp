/*
 * Checks the texts ComputeDisplayTexts writes for one clock reading and one settings record: a
 * time and weekday per row, the local line, the date and the caption. Settings and At build the
 * input, and ExpectTexts compares the output with a table of literals. The output object already
 * holds other text beforehand, because the function has to overwrite or clear what is there. The
 * last test keeps one such object through three years of readings and compares it with a new one
 * each time.
 */
#include "engine/display_texts.h"

#include <gtest/gtest.h>

#include "engine/calendar.h"

#include <array>
#include <functional>

namespace {

constexpr int16_t Sunday = 0, Monday = 1, Tuesday = 2, Friday = 5, Saturday = 6;

// One display row as the tests describe it. Zone 0 leaves the row empty, whatever the custom half
// hour says.
struct RowSetting {
    int16_t Zone = 0;
    bool CustomHalf = false; // EnableCustom and EnableCustomHalf both on
};

// Builds a settings record from the local clock's settings and the six rows. Fields not set here
// keep the defaults of SettingsRecord.
SettingsRecord Settings(int16_t localZone, int16_t localHalf, int16_t localDST, int16_t timeFormat,
    std::array<RowSetting, DisplayFieldCount> rows)
{
    SettingsRecord settings;
    settings.LocalZone = localZone;
    settings.LocalHalf = localHalf;
    settings.LocalDST = localDST;
    settings.TimeFormat = timeFormat;
    for (int field = 1; field <= DisplayFieldCount; ++field) {
        // Rows are numbered from 1 in the settings and from 0 in the array, so row 1 comes from
        // rows[0].
        const RowSetting& row = rows[static_cast<std::size_t>(field - 1)];
        settings.Zone[field] = row.Zone;
        settings.EnableCustom[field] = row.CustomHalf ? 1 : 0;
        settings.EnableCustomHalf[field] = row.CustomHalf ? 1 : 0;
        // The name is filled in even where the custom option is off, so only the flags decide
        // whether a row counts as custom.
        settings.Custom[field] = "Custom Location Name";
    }
    return settings;
}

// GMT, New York, Tokyo, an empty row, GMT+5 as a half-hour custom row, Auckland. Two more
// settings that must not matter: the empty row has its custom name and half hour on, and
// Auckland has the half-hour option without its custom name.
SettingsRecord SampleRows(int16_t timeFormat)
{
    SettingsRecord settings = Settings(0, 0, 0, timeFormat, {{{1}, {100}, {139}, {0, true}, {161, true}, {8}}});
    // Row 6 is Auckland, whose EnableCustom stays 0, so this flag alone must add nothing: at 00:05
    // GMT in January the row reads 13:05 (12 hours plus 1 of summer time), not 13:35.
    settings.EnableCustomHalf[6] = 1;
    return settings;
}

// The weekday is taken as given and not checked against the date, so a caller has to pass the one
// that belongs to it.
ClockReading At(int16_t year, int16_t month, int16_t day, int16_t weekday, int16_t hour, int16_t minute)
{
    return {year, month, day, weekday, hour, minute};
}

// The expected texts of one row, both empty for a row that shows nothing. The views point at
// string literals, which outlive the cases.
struct RowTexts {
    std::string_view Clock;
    std::string_view Weekday;
};

// One line of the table: the input, then every text expected from it. Rows[0] belongs to display
// row 1.
struct DisplayCase {
    std::string_view Name;
    SettingsRecord Settings;
    ClockReading Clock;
    std::array<RowTexts, DisplayFieldCount> Rows;
    std::string_view LocalLine;
    std::string_view LocalDate;
    std::string_view CaptionText;
};

// Every buffer starts out holding something, so that a text left unwritten shows.
DisplayTexts StaleTexts()
{
    DisplayTexts texts;
    for (int field = 1; field <= DisplayFieldCount; ++field) {
        texts.RowClock[field] = "stale";
        texts.RowWeekday[field] = "old";
    }
    texts.LocalLine = texts.CaptionText = "stale";
    texts.LocalDate = "stale";
    return texts;
}

// Runs one case from stale texts. It uses EXPECT rather than ASSERT, so one wrong row does not
// hide the others, and the trace puts the case's name in each failure message.
void ExpectTexts(const DisplayCase& c)
{
    SCOPED_TRACE(c.Name);
    DisplayTexts texts = StaleTexts();
    ComputeDisplayTexts(c.Clock, c.Settings, texts);
    for (int field = 1; field <= DisplayFieldCount; ++field) {
        const RowTexts& row = c.Rows[static_cast<std::size_t>(field - 1)];
        // An empty row expects "", so this also fails if the function skips the row and leaves
        // "stale" behind.
        EXPECT_EQ(texts.RowClock[field].View(), row.Clock) << "row " << field;
        EXPECT_EQ(texts.RowWeekday[field].View(), row.Weekday) << "row " << field;
    }
    EXPECT_EQ(texts.LocalLine.View(), c.LocalLine);
    EXPECT_EQ(texts.LocalDate.View(), c.LocalDate);
    EXPECT_EQ(texts.CaptionText.View(), c.CaptionText);
}

TEST(DisplayTexts, Examples)
{
    // Local zone 19 is 5 hours ahead of GMT (24 - 19), and the half-hour flag makes it GMT+5:30.
    // Row 3 shows that same offset through its custom half hour, so it must give the local time
    // back: 05:40 local is 00:10 GMT and 05:40 again in row 3.
    const SettingsRecord halfHourZone = Settings(19, 1, 0, 24, {{{1}, {139}, {161, true}, {100}, {0}, {0}}});
    // Format 12 gives a.m. and p.m. with a blank before a one-digit hour, 24 gives "hrs", and 0
    // gives the 24-hour digits alone. To work out a row, go from local time to GMT and then to the
    // row's zone. In "GMT-5 on summer time", 18:05 on Tuesday plus 5 hours less 1 is 22:05 GMT;
    // London in summer adds 1 for 23:05, and Tokyo adds 9, giving hour 31, which is 07:05 on
    // Wednesday.
    const DisplayCase cases[] = {
        {"new year, 12-hour", SampleRows(12), At(1993, 1, 1, Friday, 0, 5),
            {{{"12:05 a.m.", "Fri"}, {" 7:05 p.m.", "Thu"}, {" 9:05 a.m.", "Fri"}, {"", ""}, {" 5:35 a.m.", "Fri"},
                {" 1:05 p.m.", "Fri"}}},
            "Local: 12:05 a.m.", "Fri / Jan 1, 1993", "12:05 a.m."},
        {"new year at noon", SampleRows(12), At(1993, 1, 1, Friday, 12, 0),
            {{{"12:00 p.m.", "Fri"}, {" 7:00 a.m.", "Fri"}, {" 9:00 p.m.", "Fri"}, {"", ""}, {" 5:30 p.m.", "Fri"},
                {" 1:00 a.m.", "Sat"}}},
            "Local: 12:00 p.m.", "Fri / Jan 1, 1993", "12:00 p.m."},
        {"new year's eve, 24-hour", SampleRows(24), At(1993, 12, 31, Friday, 23, 45),
            {{{"23:45 hrs", "Fri"}, {"18:45 hrs", "Fri"}, {"08:45 hrs", "Sat"}, {"", ""}, {"05:15 hrs", "Sat"},
                {"12:45 hrs", "Sat"}}},
            "Local: 23:45 hrs", "Fri / Dec 31, 1993", "23:45 hrs"},
        {"time format 0", SampleRows(0), At(1993, 1, 1, Friday, 9, 7),
            {{{"09:07", "Fri"}, {"04:07", "Fri"}, {"18:07", "Fri"}, {"", ""}, {"14:37", "Fri"}, {"22:07", "Fri"}}},
            "Local: 09:07", "Fri / Jan 1, 1993", "09:07"},
        {"GMT-5 on summer time", Settings(5, 0, 1, 24, {{{100}, {74}, {139}, {134}, {1}, {0}}}),
            At(1993, 7, 13, Tuesday, 18, 5),
            {{{"18:05 hrs", "Tue"}, {"23:05 hrs", "Tue"}, {"07:05 hrs", "Wed"}, {"08:05 hrs", "Wed"},
                {"22:05 hrs", "Tue"}, {"", ""}}},
            "Local: 18:05 hrs", "Tue / Jul 13, 1993", "18:05 hrs"},
        {"GMT+5:30 at 05:40", halfHourZone, At(1993, 1, 4, Monday, 5, 40),
            {{{"00:10 hrs", "Mon"}, {"09:10 hrs", "Mon"}, {"05:40 hrs", "Mon"}, {"19:10 hrs", "Sun"}, {"", ""},
                {"", ""}}},
            "Local: 05:40 hrs", "Mon / Jan 4, 1993", "05:40 hrs"},
        {"GMT+5:30 at 05:30", halfHourZone, At(1993, 1, 4, Monday, 5, 30),
            {{{"00:00 hrs", "Mon"}, {"09:00 hrs", "Mon"}, {"05:30 hrs", "Mon"}, {"19:00 hrs", "Sun"}, {"", ""},
                {"", ""}}},
            "Local: 05:30 hrs", "Mon / Jan 4, 1993", "05:30 hrs"},
        // 23:40 on Sunday at GMT: Tokyo is at 08:40 on Monday and New York at 18:40 on Sunday.
        {"GMT+5:30 at 05:10", halfHourZone, At(1993, 1, 4, Monday, 5, 10),
            {{{"23:40 hrs", "Sun"}, {"08:40 hrs", "Mon"}, {"05:10 hrs", "Mon"}, {"18:40 hrs", "Sun"}, {"", ""},
                {"", ""}}},
            "Local: 05:10 hrs", "Mon / Jan 4, 1993", "05:10 hrs"},
        // GMT+0:30 just after midnight on Sunday is Saturday evening at GMT.
        {"GMT+0:30 past midnight", Settings(0, 1, 0, 24, {{{1}, {139}, {100}, {0}, {0}, {0}}}),
            At(1993, 1, 3, Sunday, 0, 10),
            {{{"23:40 hrs", "Sat"}, {"08:40 hrs", "Sun"}, {"18:40 hrs", "Sat"}, {"", ""}, {"", ""}, {"", ""}}},
            "Local: 00:10 hrs", "Sun / Jan 3, 1993", "00:10 hrs"},
        {"GMT+1 just after midnight", Settings(23, 0, 0, 24, {{{1}, {139}, {0}, {0}, {0}, {0}}}),
            At(1993, 1, 4, Monday, 0, 30),
            {{{"23:30 hrs", "Sun"}, {"08:30 hrs", "Mon"}, {"", ""}, {"", ""}, {"", ""}, {"", ""}}},
            "Local: 00:30 hrs", "Mon / Jan 4, 1993", "00:30 hrs"},
        {"GMT-5 on summer time, Saturday evening", Settings(5, 0, 1, 24, {{{1}, {139}, {0}, {0}, {0}, {0}}}),
            At(1993, 7, 17, Saturday, 20, 0),
            {{{"00:00 hrs", "Sun"}, {"09:00 hrs", "Sun"}, {"", ""}, {"", ""}, {"", ""}, {"", ""}}},
            "Local: 20:00 hrs", "Sat / Jul 17, 1993", "20:00 hrs"},
        {"Auckland in summer", Settings(0, 0, 0, 24, {{{8}, {0}, {0}, {0}, {0}, {0}}}),
            At(1993, 1, 13, 3, 12, 0),
            {{{"01:00 hrs", "Thu"}, {"", ""}, {"", ""}, {"", ""}, {"", ""}, {"", ""}}},
            "Local: 12:00 hrs", "Wed / Jan 13, 1993", "12:00 hrs"},
        // The half-hour reading passes midnight and Saturday wraps to Sunday.
        {"half-hour row past Saturday midnight", Settings(0, 0, 0, 24, {{{161, true}, {1}, {0}, {0}, {0}, {0}}}),
            At(1993, 1, 2, Saturday, 23, 45),
            {{{"05:15 hrs", "Sun"}, {"23:45 hrs", "Sat"}, {"", ""}, {"", ""}, {"", ""}, {"", ""}}},
            "Local: 23:45 hrs", "Sat / Jan 2, 1993", "23:45 hrs"},
    };
    for (const DisplayCase& c : cases)
        ExpectTexts(c);
}

// Values only a hand-edited settings file can bring, each changed on one row that shows
// New York at 00:05 GMT on New Year's Day 1993 (19:05 on Thursday).
TEST(DisplayTexts, ValuesOutsideTheirRanges)
{
    // One altered setting and what it does to row 1 and the local line. Change edits a record that
    // is otherwise valid.
    struct Case {
        std::string_view Name;
        std::function<void(SettingsRecord&)> Change;
        RowTexts Row;
        std::string_view LocalLine;
    };
    // A row zone outside the list empties the row, while a local zone outside it counts as GMT.
    // Flags are on only above 0: LocalDST 5 takes one hour off, so GMT is 23:05 on Thursday and
    // New York reads 18:05, while -3 changes nothing. LocalHalf 2 takes off 30 minutes in the same
    // way, giving 18:35. A format other than 12 or 24 drops the "hrs". The first case changes
    // nothing and sets the baseline.
    const Case cases[] = {
        {"as the program writes them", [](SettingsRecord&) {}, {"19:05 hrs", "Thu"}, "Local: 00:05 hrs"},
        {"Zone 181", [](SettingsRecord& s) { s.Zone[1] = 181; }, {"", ""}, "Local: 00:05 hrs"},
        {"Zone -1", [](SettingsRecord& s) { s.Zone[1] = -1; }, {"", ""}, "Local: 00:05 hrs"},
        {"Zone 32767", [](SettingsRecord& s) { s.Zone[1] = 32767; }, {"", ""}, "Local: 00:05 hrs"},
        {"Zone -32768", [](SettingsRecord& s) { s.Zone[1] = -32768; }, {"", ""}, "Local: 00:05 hrs"},
        {"LocalZone 24", [](SettingsRecord& s) { s.LocalZone = 24; }, {"19:05 hrs", "Thu"}, "Local: 00:05 hrs"},
        {"LocalZone -1", [](SettingsRecord& s) { s.LocalZone = -1; }, {"19:05 hrs", "Thu"}, "Local: 00:05 hrs"},
        {"LocalZone 32767", [](SettingsRecord& s) { s.LocalZone = 32767; }, {"19:05 hrs", "Thu"}, "Local: 00:05 hrs"},
        {"TimeFormat 13", [](SettingsRecord& s) { s.TimeFormat = 13; }, {"19:05", "Thu"}, "Local: 00:05"},
        {"TimeFormat -12", [](SettingsRecord& s) { s.TimeFormat = -12; }, {"19:05", "Thu"}, "Local: 00:05"},
        {"EnableCustom -1 with the half hour",
            [](SettingsRecord& s) { s.EnableCustom[1] = -1; s.EnableCustomHalf[1] = 1; }, {"19:05 hrs", "Thu"},
            "Local: 00:05 hrs"},
        {"EnableCustom 2, EnableCustomHalf 9999",
            [](SettingsRecord& s) { s.EnableCustom[1] = 2; s.EnableCustomHalf[1] = 9999; }, {"19:35 hrs", "Thu"},
            "Local: 00:05 hrs"},
        {"LocalDST 5", [](SettingsRecord& s) { s.LocalDST = 5; }, {"18:05 hrs", "Thu"}, "Local: 00:05 hrs"},
        {"LocalDST -3", [](SettingsRecord& s) { s.LocalDST = -3; }, {"19:05 hrs", "Thu"}, "Local: 00:05 hrs"},
        {"LocalHalf 2", [](SettingsRecord& s) { s.LocalHalf = 2; }, {"18:35 hrs", "Thu"}, "Local: 00:05 hrs"},
        {"LocalHalf -1", [](SettingsRecord& s) { s.LocalHalf = -1; }, {"19:05 hrs", "Thu"}, "Local: 00:05 hrs"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        // Built anew for each case, so that one case's change cannot reach the next.
        SettingsRecord settings = Settings(0, 0, 0, 24, {{{100}, {0}, {0}, {0}, {0}, {0}}});
        c.Change(settings);
        DisplayTexts texts = StaleTexts();
        ComputeDisplayTexts(At(1993, 1, 1, Friday, 0, 5), settings, texts);
        EXPECT_EQ(texts.RowClock[1].View(), c.Row.Clock);
        EXPECT_EQ(texts.RowWeekday[1].View(), c.Row.Weekday);
        EXPECT_EQ(texts.LocalLine.View(), c.LocalLine);
    }
}


// The window keeps one DisplayTexts for its whole life: refreshed day after day, across
// summer-time changes, a year's end and back into an earlier year, it must hold exactly
// what texts computed afresh for the same minute hold.
TEST(DisplayTexts, TextsKeptAcrossDaysMatchTextsComputedAfresh)
{
    SettingsRecord settings = SampleRows(12);
    // The row keeps its custom name and half hour from SampleRows, so it reads 30 minutes ahead of
    // London.
    settings.Zone[4] = 74; // London, under a northern summer rule beside New York and Auckland
    // Lives outside the lambda, which captures it by reference, so each refresh writes over the
    // texts of the one before.
    DisplayTexts kept = StaleTexts();
    // Computes the same minute into the kept and a new object and compares them. This finds only
    // what is carried over from earlier readings; an error common to both is left to the tables
    // above. A failing ASSERT returns from the lambda alone, so the loops below go on to the next
    // reading.
    auto refresh = [&](int16_t year, int16_t month, int16_t day, int16_t hour, int16_t minute) {
        ClockReading clock = At(year, month, day, DayOfWeek(month, day, year), hour, minute);
        ComputeDisplayTexts(clock, settings, kept);
        DisplayTexts fresh;
        ComputeDisplayTexts(clock, settings, fresh);
        SCOPED_TRACE(testing::Message() << year << "-" << month << "-" << day << " " << hour << ":" << minute);
        for (int field = 1; field <= DisplayFieldCount; ++field) {
            ASSERT_EQ(kept.RowClock[field].View(), fresh.RowClock[field].View()) << "row " << field;
            ASSERT_EQ(kept.RowWeekday[field].View(), fresh.RowWeekday[field].View()) << "row " << field;
        }
        ASSERT_EQ(kept.LocalLine.View(), fresh.LocalLine.View());
        ASSERT_EQ(kept.CaptionText.View(), fresh.CaptionText.View());
        ASSERT_EQ(kept.LocalDate.View(), fresh.LocalDate.View());
    };
    // Local time is GMT here, so these hours put rows on both sides of midnight: at 00:59 New York
    // is still on the day before, and at 23:59 Tokyo is already on the next. 1992 brings a leap
    // day, and the three years give two year changes in a row.
    for (int16_t year = 1992; year <= 1994; ++year)
        for (int16_t month = 1; month <= 12; ++month)
            for (int16_t day = 1; day <= DaysInMonth(month, year); ++day)
                for (int16_t hour : {0, 1, 23})
                    refresh(year, month, day, hour, 59);
    refresh(1993, 3, 28, 12, 0); // back into an earlier year, on a day a summer period starts
    // The last Sunday of October, when summer time ends under New York's rule, reached in one jump
    // from March of the same year.
    refresh(1993, 10, 31, 12, 0);
}

}

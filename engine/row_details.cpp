#include "engine/row_details.h"

#include <array>
#include <cctype>
#include <cstdlib>

#include "engine/calendar.h"
#include "engine/hour_arithmetic.h"
#include "engine/row_names.h"
#include "engine/summer_rules.h"
#include "engine/text_language.h"
#include "engine/zone_tables.h"

namespace {

constexpr int MinutesPerHour = 60;
constexpr int MinutesPerDay = 24 * MinutesPerHour;
constexpr int HalfHour = 30;
constexpr int DaysPerWeek = 7;
constexpr std::string_view Half = "\xBD"; // ½ in Latin-1

constexpr std::array<std::string_view, 7> FullWeekdays {
    "Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
constexpr std::array<std::string_view, 12> FullMonths {"January", "February", "March", "April", "May", "June",
    "July", "August", "September", "October", "November", "December"};

// "9 hours", "3½ hours", "1 hour", "½ hour", "5 hours 45 minutes".
std::string AmountText(int minutes)
{
    const int hours = minutes / MinutesPerHour;
    const int rest = minutes % MinutesPerHour;
    if (rest == HalfHour) {
        const std::string number = (hours == 0 ? std::string() : std::to_string(hours)) + std::string(Half);
        // TRANSLATORS: {0} is a number of hours: "1", "½", "3½". One form stands for every count; a language with more plural forms uses one that fits every number (an abbreviation where needed).
        return FormatInLanguage(hours == 0 ? MarkedText("{0} hour") : MarkedText("{0} hours"), {number});
    }
    std::string text;
    if (hours != 0)
        text = FormatInLanguage(hours == 1 ? MarkedText("{0} hour") : MarkedText("{0} hours"), {std::to_string(hours)});
    if (rest != 0) {
        const std::string restText
            = FormatInLanguage(rest == 1 ? MarkedText("{0} minute") : MarkedText("{0} minutes"), {std::to_string(rest)});
        // TRANSLATORS: two pieces side by side: the hours and the minutes of an amount ("5 hours 45 minutes"), or a row's sentence and the next one, which already ends with its stop.
        text = text.empty() ? restText : FormatInLanguage("{0} {1}", {text, restText});
    }
    return text;
}

// One day later or earlier on the engine's calendar.
void StepDay(ClockReading& date, int step)
{
    // The weekday is left as it was; both callers compute it once they have reached the final
    // date.
    if (step > 0) {
        if (++date.Day > DaysInMonth(date.Month, date.Year)) {
            date.Day = 1;
            if (++date.Month > 12) {
                date.Month = 1;
                ++date.Year;
            }
        }
        return;
    }
    if (--date.Day < 1) {
        if (--date.Month < 1) {
            date.Month = 12;
            --date.Year;
        }
        // Looked up only after month and year have moved back, since the length needed is that of
        // the earlier month: March 1 becomes the last day of that year's February.
        date.Day = DaysInMonth(date.Month, date.Year);
    }
}

// Whether the rule holds the date, from the periods of the date's year.
bool RuleHolds(const SummerState& periods, int rule, const ClockReading& date)
{
    // Rules count from 1 and the arrays from 0, so the caller must have checked the range 1..9.
    // InPeriod is asked directly because the InForce flags describe a single date, while the
    // search tries many.
    const auto index = static_cast<std::size_t>(rule - 1);
    return InPeriod(periods.First[index], date.Month, date.Day, date.Year)
        || InPeriod(periods.Second[index], date.Month, date.Day, date.Year);
}

// The first local date after today on which the rule's state differs from today's, looking
// through the end of next year; empty when there is none.
std::optional<ClockReading> NextRuleChange(int rule, const ClockReading& today, bool activeToday)
{
    const SummerState thisYear = BuildSummerPeriods(today.Year);
    const SummerState nextYear = BuildSummerPeriods(static_cast<int16_t>(today.Year + 1));
    ClockReading date = today;
    date.Hour = 0;
    date.Minute = 0;
    // Stepping comes first, so today itself is not tested. Under rule 2 from July 13, 1993 the
    // last day held is Sunday, October 31, which makes the result Monday, November 1 at 0:00. The
    // search ends after December 31 of next year at the latest.
    for (;;) {
        StepDay(date, 1);
        if (date.Year > today.Year + 1)
            return std::nullopt;
        // Periods carry their year. January 1 tested against the year before would match nothing
        // and seem to end a southern season that in fact runs on.
        const SummerState& periods = date.Year == today.Year ? thisYear : nextYear;
        if (RuleHolds(periods, rule, date) != activeToday) {
            date.Weekday = DayOfWeek(date.Month, date.Day, date.Year);
            return date;
        }
    }
}

// The difference as the row shows it: its day and time against the clock's.
int MinutesAheadShown(const ShownTime& shown, const ClockReading& clock)
{
    const int dayApart = WrapInto(shown.Weekday - clock.Weekday + 3, DaysPerWeek) - 3;
    return dayApart * MinutesPerDay + (shown.Hour - clock.Hour) * MinutesPerHour + (shown.Minute - clock.Minute);
}

}

int BuiltInMinutesAhead(const ClockReading& clock, const SettingsRecord& settings, int field)
{
    SummerState summer = BuildSummerPeriods(clock.Year);
    UpdateSummerFlags(summer, clock.Month, clock.Day, clock.Year);
    return MinutesAheadShown(RowShownTime(summer, clock, settings, field), clock);
}

std::string CapitalisedFirstLetter(std::string line)
{
    const auto byte = [&line](std::size_t index) { return static_cast<unsigned char>(line[index]); };
    if (line.empty())
        return line;
    if (byte(0) >= 'a' && byte(0) <= 'z') {
        line[0] = static_cast<char>(byte(0) - 'a' + 'A');
        return line;
    }
    if (line.size() < 2 || byte(0) < 0xC2 || byte(0) > 0xDF || (byte(1) & 0xC0) != 0x80)
        return line; // not a two-byte UTF-8 character
    const unsigned code = ((byte(0) & 0x1Fu) << 6) | (byte(1) & 0x3Fu);
    unsigned capital = code;
    if (code >= 0xE0 && code <= 0xFE && code != 0xF7)
        capital = code - 0x20; // Latin-1's accented small letters
    else if (code >= 0x430 && code <= 0x44F)
        capital = code - 0x20; // Cyrillic а to я
    else if (code >= 0x450 && code <= 0x45F)
        capital = code - 0x50; // Cyrillic ѐ to џ
    else
        return line;
    line[0] = static_cast<char>(0xC0 | (capital >> 6));
    line[1] = static_cast<char>(0x80 | (capital & 0x3F));
    return line;
}

std::string DetailsTooltip(const RowDetails& details)
{
    if (details.Name.empty() && details.Difference.empty())
        return {};
    std::string text;
    for (const std::string* line : {&details.Name, &details.Difference, &details.Summer, &details.Daylight, &details.Database}) {
        if (line->empty())
            continue;
        // Each line of the tip reads as a sentence of its own; the name is the user's or the
        // table's and stays as it is.
        const std::string shown = line == &details.Name ? *line : CapitalisedFirstLetter(*line);
        text = text.empty() ? FormatText("{0}", {shown}) : FormatText("{0}\n{1}", {text, shown}); // one encoding throughout
    }
    return text;
}

std::string DetailsLine(const RowDetails& details)
{
    if (details.Name.empty() && details.Difference.empty())
        return {};
    // A custom name may be empty: the details then stand alone. A place whose zone this computer
    // lacks has no difference, only the sentence that says so.
    // The pieces are joined by FormatText, which keeps the line in one encoding.
    std::string facts = details.Difference;
    if (!details.Summer.empty())
        // TRANSLATORS: a row's difference from local time and its summer time: "9 hours ahead of local time; summer time ends Oct 25".
        facts = facts.empty() ? FormatText("{0}", {details.Summer}) : FormatInLanguage("{0}; {1}", {facts, details.Summer});
    // TRANSLATORS: a row's name and what the row tells of it: "Tokyo, Japan: 9 hours ahead of local time".
    std::string text = details.Name.empty() ? facts : FormatInLanguage("{0}: {1}", {details.Name, facts});
    // The daylight and the database's time are sentences of their own, each with its stop.
    // TRANSLATORS: a row's facts ended as a sentence and the next sentence after it: "...; summer time ends Oct 25. Daylight from 6:50 a.m.".
    const std::string_view sentences = MarkedText("{0}. {1}");
    if (!details.Daylight.empty())
        text = FormatInLanguage(sentences, {text, details.Daylight});
    if (!details.Database.empty())
        text = FormatInLanguage(details.Daylight.empty() ? sentences : MarkedText("{0} {1}"), {text, details.Database});
    return text;
}

std::string DifferenceText(int minutesAhead)
{
    if (minutesAhead == 0)
        return std::string(TextInLanguage("same time as local time"));
    const std::string amount = AmountText(std::abs(minutesAhead));
    return FormatInLanguage(minutesAhead > 0 ? MarkedText("{0} ahead of local time") : MarkedText("{0} behind local time"),
        {amount});
}

std::string PlaceDifferenceText(int minutesAhead, int placeWeekday, int localWeekday)
{
    std::string text = DifferenceText(minutesAhead);
    if (placeWeekday != localWeekday && !FullWeekdayName(placeWeekday).empty())
        // TRANSLATORS: a row's difference from local time and the weekday there: "9 hours ahead of local time, Tuesday there".
        text = FormatInLanguage("{0}, {1} there", {text, FullWeekdayName(placeWeekday)});
    return text;
}

std::string_view FullWeekdayName(int weekday)
{
    // The range is checked before the cast, which would turn a negative weekday into a huge index.
    // The view points at a string literal, so it stays valid after the call.
    return weekday >= 0 && weekday < DaysPerWeek ? FullWeekdays[static_cast<std::size_t>(weekday)] : std::string_view {};
}

std::string DetailTimeText(int timeFormat, int hour, int minute)
{
    TimeText text;
    FormatTimeText(TimeTextKind::Caption, timeFormat, hour, minute, text);
    std::string_view view = text.View();
    while (!view.empty() && view.front() == ' ')
        view.remove_prefix(1);
    // The view points into the local text object, so the characters are copied out before that
    // object goes.
    return std::string(view);
}

std::string DetailMomentText(const ClockReading& at, int timeFormat)
{
    const std::string_view month = at.Month >= 1 && at.Month <= 12 ? FullMonths[static_cast<std::size_t>(at.Month - 1)]
                                                                   : std::string_view {};
    return std::string(FullWeekdayName(at.Weekday)) + ", " + std::string(month) + " " + std::to_string(at.Day) + ", "
        + std::to_string(at.Year) + ", " + DetailTimeText(timeFormat, at.Hour, at.Minute);
}

ClockChange ChangeAt(bool summerTimeNow, const ClockReading& next)
{
    if (next.Year > LastShownYear)
        return {summerTimeNow, std::nullopt, true};
    return {summerTimeNow, next, false};
}

std::string SummerText(const ClockChange& change, int timeFormat, std::string_view whose)
{
    if (change.AfterLastShownYear) {
        const std::string year = std::to_string(LastShownYear);
        return FormatInLanguage(change.SummerTimeNow ? MarkedText("on summer time past the end of {0}")
                                                     : MarkedText("summer time begins after {0}"),
            {year});
    }
    if (!change.Next)
        return std::string(TextInLanguage("no summer time"));
    const std::string moment = DetailMomentText(*change.Next, timeFormat);
    // TRANSLATORS: {0} the date and time of the next change ("Sunday, March 28, 2027, 2:00 a.m."), {1} whose clock that is ("local time there"). These begin in lower case: a tooltip capitalises them, a details line joins them after a semicolon.
    return FormatInLanguage(change.SummerTimeNow ? MarkedText("on summer time until {0} ({1})")
                                                 : MarkedText("summer time begins {0} ({1})"),
        {moment, TextInLanguage(whose)});
}

ClockReading AddMinutes(const ClockReading& reading, int minutes)
{
    ClockReading moved = reading;
    int total = reading.Hour * MinutesPerHour + reading.Minute + minutes;
    // Rounds the day count down for negative totals too, so the remainder lands in 0..1439. 0:30
    // less 60 minutes gives total -30, days -1 and a new total of 1410, which is 23:30 the day
    // before.
    int days = total >= 0 ? total / MinutesPerDay : -((-total + MinutesPerDay - 1) / MinutesPerDay);
    total -= days * MinutesPerDay;
    moved.Hour = static_cast<int16_t>(total / MinutesPerHour);
    moved.Minute = static_cast<int16_t>(total % MinutesPerHour);
    for (; days > 0; --days)
        StepDay(moved, 1);
    for (; days < 0; ++days)
        StepDay(moved, -1);
    // Computed from the final date, so the weekday of the reading passed in has no effect.
    moved.Weekday = DayOfWeek(moved.Month, moved.Day, moved.Year);
    return moved;
}

int BuiltInLocalOffsetMinutes(const SettingsRecord& settings)
{
    // ZoneOffset is in whole hours, and the half hour is added for western zones as well: -4 with
    // the half hour set gives -240 + 30 = -210, or GMT-3:30.
    return ZoneOffset(settings.LocalZone) * MinutesPerHour + (FlagOn(settings.LocalHalf) ? HalfHour : 0)
        + (FlagOn(settings.LocalDST) ? MinutesPerHour : 0);
}

RowDetails BuiltInRowDetails(const ClockReading& clock, const SettingsRecord& settings, int field)
{
    if (!RowShowsPlace(settings, field))
        return {};
    const int location = settings.Zone[field];
    SummerState summer = BuildSummerPeriods(clock.Year);
    UpdateSummerFlags(summer, clock.Month, clock.Day, clock.Year);

    const ShownTime shown = RowShownTime(summer, clock, settings, field);
    const int minutesAhead = MinutesAheadShown(shown, clock);

    RowDetails details;
    details.Name = std::string(RowName(settings, field).View());
    details.Difference = PlaceDifferenceText(minutesAhead, shown.Weekday, clock.Weekday);

    ClockChange change;
    const int rule = LocationRule(location);
    if (rule >= 1 && rule <= SummerRuleCount) {
        change.SummerTimeNow = RuleActive(summer, rule);
        if (std::optional<ClockReading> date = NextRuleChange(rule, clock, change.SummerTimeNow)) {
            // Local midnight of that date, on the row's clock as it runs before the change.
            const int rowOffset = (LocationOffset(location) + (change.SummerTimeNow ? 1 : 0)) * MinutesPerHour
                + (RowOnHalfHour(settings, field) ? HalfHour : 0);
            change = ChangeAt(change.SummerTimeNow, AddMinutes(*date, rowOffset - BuiltInLocalOffsetMinutes(settings)));
        }
    }
    details.Summer = FormatInLanguage("{0}, by the built-in rule", {SummerText(change, settings.TimeFormat)});
    return details;
}

std::string DatabaseDisagreementText(int timeFormat, int hour, int minute, std::optional<int> weekday,
    std::string_view zoneName)
{
    const std::string time = DetailTimeText(timeFormat, hour, minute);
    if (weekday)
        return FormatInLanguage(
            "By today's time-zone database it is {0} on {1} there ({2}); Options > Exact Time Zones follows it.",
            {time, FullWeekdayName(*weekday), zoneName});
    return FormatInLanguage("By today's time-zone database it is {0} there ({1}); Options > Exact Time Zones follows it.",
        {time, zoneName});
}

std::string ComputerClockDisagreementText(int timeFormat, int hour, int minute, std::optional<int> weekday)
{
    const std::string time = DetailTimeText(timeFormat, hour, minute);
    if (weekday)
        return FormatInLanguage("By the computer's clock it is {0} on {1} there; the local zone and summer time set in "
                                "Configuration differ from the computer's.",
            {time, FullWeekdayName(*weekday)});
    return FormatInLanguage("By the computer's clock it is {0} there; the local zone and summer time set in "
                            "Configuration differ from the computer's.",
        {time});
}

std::string BuiltInLocalSummerText(const SettingsRecord& settings)
{
    return std::string(TextInLanguage(FlagOn(settings.LocalDST) ? MarkedText("Local summer time: on, set in Configuration")
                                                                : MarkedText("Local summer time: off, set in Configuration")));
}

std::string GmtOffsetText(int minutesEast)
{
    if (minutesEast == 0)
        return "GMT";
    // The sign is written separately because dividing -30 by 60 gives 0 and would lose it; this
    // way -30 reads "GMT-0:30".
    const int amount = std::abs(minutesEast);
    std::string text = std::string("GMT") + (minutesEast > 0 ? "+" : "-") + std::to_string(amount / MinutesPerHour);
    // Minutes below 10 get a leading zero, so 65 reads "GMT+1:05".
    if (const int rest = amount % MinutesPerHour; rest != 0)
        text += (rest < 10 ? ":0" : ":") + std::to_string(rest);
    return text;
}

std::string LocalSettingsMismatchText(const SettingsRecord& settings, int computerOffsetMinutes,
    bool computerOnSummerTime, std::string_view computerZoneName)
{
    const int settingsOffset = BuiltInLocalOffsetMinutes(settings);
    // A row's time is the local clock less the settings' offset: too far east, and it runs behind.
    const int rowsAhead = computerOffsetMinutes - settingsOffset;
    const std::string summer(TextInLanguage(computerOnSummerTime ? MarkedText("on summer time") : MarkedText("no summer time")));
    const std::string zone = computerZoneName.empty() ? summer : FormatText("{0}, {1}", {computerZoneName, summer});
    const std::string computer = GmtOffsetText(computerOffsetMinutes);
    const std::string local = GmtOffsetText(settingsOffset);
    if (rowsAhead == 0)
        return FormatInLanguage("The computer's clock keeps {0} now ({1}).\nThe local settings give {2}: every row is "
                                "right.\nChange them in Options > Configuration,\nor follow the computer with Options > "
                                "Exact Time Zones.",
            {computer, zone, local});
    const std::string_view format = rowsAhead > 0
        ? MarkedText("The computer's clock keeps {0} now ({1}).\nThe local settings give {2}: every row is {3} fast.\n"
                     "Change them in Options > Configuration,\nor follow the computer with Options > Exact Time Zones.")
        : MarkedText("The computer's clock keeps {0} now ({1}).\nThe local settings give {2}: every row is {3} slow.\n"
                     "Change them in Options > Configuration,\nor follow the computer with Options > Exact Time Zones.");
    return FormatInLanguage(format, {computer, zone, local, AmountText(std::abs(rowsAhead))});
}

std::string OneLine(std::string_view text)
{
    std::string line;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char character = text[index];
        if (character != '\n') {
            line += character;
            continue;
        }
        // A line that ends without a stop before one that begins a sentence ends a sentence.
        const bool sentenceEnds = !line.empty() && std::isalnum(static_cast<unsigned char>(line.back()))
            && index + 1 < text.size() && std::isupper(static_cast<unsigned char>(text[index + 1]));
        // A line that already ends in a stop gets just the space, so no stop is doubled. A break
        // at the very end of the text also becomes a space.
        line += sentenceEnds ? ". " : " ";
    }
    return line;
}

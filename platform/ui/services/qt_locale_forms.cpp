#include "platform/ui/services/qt_locale_forms.h"

#include <QDate>
#include <QLocale>
#include <QString>
#include <QTime>

#include <algorithm>
#include <vector>

namespace {

constexpr int DaysPerWeek = 7;
constexpr int HoursPerHalfDay = 12;

// Where a language writes the day period of its 12-hour clock, when the toolkit's data gives
// the locale a 24-hour form only: most after the time ("5:05 PM"), these before it, and
// Japanese counts the hours of each half day from 0 ("午後0:05").
enum class PeriodPlace : uint8_t { After, Before, BeforeWithSpace };
struct TwelveHourStyle {
    QLocale::Language Language;
    PeriodPlace Place;
    bool HoursFromZero;
};
constexpr TwelveHourStyle PeriodFirstLanguages[] = {
    {QLocale::Chinese, PeriodPlace::Before, false},
    {QLocale::Japanese, PeriodPlace::Before, true},
    {QLocale::Korean, PeriodPlace::BeforeWithSpace, false},
};

// One piece of a toolkit date or time format: a field ("dddd", "MMM", "HH") or literal text
// (without the quotes the format writes it in).
struct FormatPiece {
    char16_t Field = 0; // the field's letter; 0 for literal text
    qsizetype Count = 0;
    QString Text;       // the literal text
};

bool IsFieldLetter(QChar c) { return c.unicode() < 128 && QStringLiteral("dMyhHmszaApPt").contains(c); }
bool IsPeriodLetter(char16_t c) { return c == u'a' || c == u'A' || c == u'p' || c == u'P'; }

FormatPiece Literal(const QString& text) { return {0, 0, text}; }

// The pieces of a format: quoted text runs to its closing quote ('' is a quote, inside quotes
// or out).
std::vector<FormatPiece> PiecesOf(const QString& format)
{
    std::vector<FormatPiece> pieces;
    qsizetype i = 0;
    while (i < format.size()) {
        const QChar c = format.at(i);
        qsizetype end = i + 1;
        if (c == u'\'') {
            QString text;
            while (end < format.size()) {
                if (format.at(end) == u'\'') {
                    if (end + 1 < format.size() && format.at(end + 1) == u'\'') {
                        text += u'\'';
                        end += 2;
                        continue;
                    }
                    ++end;
                    break;
                }
                text += format.at(end++);
            }
            pieces.push_back(Literal(end == i + 2 ? QStringLiteral("'") : text));
        } else if (IsFieldLetter(c)) {
            while (end < format.size() && format.at(end) == c)
                ++end;
            pieces.push_back({c.unicode(), end - i, {}});
        } else {
            pieces.push_back(Literal(QString(c)));
        }
        i = end;
    }
    return pieces;
}

bool HasPeriod(const std::vector<FormatPiece>& pieces)
{
    return std::ranges::any_of(pieces, [](const FormatPiece& piece) { return IsPeriodLetter(piece.Field); });
}

bool IsHour(const FormatPiece& piece) { return piece.Field == u'h' || piece.Field == u'H'; }

// The pieces written out, each field by the toolkit on its own.
template <class Value>
QString Written(const QLocale& locale, const std::vector<FormatPiece>& pieces, const Value& value)
{
    QString text;
    for (const FormatPiece& piece : pieces)
        text += piece.Field ? locale.toString(value, QString(piece.Count, QChar(piece.Field))) : piece.Text;
    return text;
}

// A long date format without its year and the text that joins the year to the rest: the text
// before a year that ends the format ("d. MMMM yyyy", "d 'de' MMMM 'de' yyyy") and the text
// after it ("yyyy 'г'.", "yyyy年M月d日").
std::vector<FormatPiece> WithoutYearPieces(const std::vector<FormatPiece>& pieces)
{
    std::vector<FormatPiece> kept;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].Field != u'y') {
            kept.push_back(pieces[i]);
            continue;
        }
        const bool last = std::none_of(pieces.begin() + static_cast<std::ptrdiff_t>(i) + 1, pieces.end(),
            [](const FormatPiece& piece) { return piece.Field != 0; });
        if (last) {
            while (!kept.empty() && kept.back().Field == 0)
                kept.pop_back();
            break;
        }
        while (i + 1 < pieces.size() && pieces[i + 1].Field == 0)
            ++i;
    }
    return kept;
}

int ToolkitDay(int weekday) { return weekday == 0 ? DaysPerWeek : weekday; }

// A weekday of one character set against the letters around it ("日月" for Monday the 4th in
// Japanese) is written in parentheses, as a reader of that language expects: "4日(月)".
bool StandsAgainstLetters(const std::vector<FormatPiece>& pieces, std::size_t index)
{
    auto letterAt = [&](std::size_t at, bool last) {
        const FormatPiece& piece = pieces[at];
        if (piece.Field || piece.Text.isEmpty())
            return piece.Field != 0;
        return (last ? piece.Text.back() : piece.Text.front()).isLetter();
    };
    return (index > 0 && letterAt(index - 1, true)) || (index + 1 < pieces.size() && letterAt(index + 1, false));
}

}

struct QtLocaleForms::Data {
    QLocale Locale;
    std::vector<FormatPiece> ShortTime;
};

QtLocaleForms::QtLocaleForms(std::string_view localeName)
    : Locale(std::make_unique<Data>())
{
    const std::string_view tag = LocaleTag(localeName);
    Locale->Locale = QLocale(QString::fromUtf8(tag.data(), static_cast<qsizetype>(tag.size())));
    Locale->ShortTime = PiecesOf(Locale->Locale.timeFormat(QLocale::ShortFormat));
}

QtLocaleForms::~QtLocaleForms() = default;

bool QtLocaleForms::KnowsLanguage() const
{
    return Locale->Locale.language() != QLocale::C && Locale->Locale.language() != QLocale::AnyLanguage;
}

HourCycle QtLocaleForms::LocaleHourCycle() const
{
    return HasPeriod(Locale->ShortTime) ? HourCycle::Twelve : HourCycle::TwentyFour;
}

std::string QtLocaleForms::TimeText(int hour, int minute, HourCycle cycle) const
{
    const QTime time(hour, minute);
    if (time.isValid() && cycle == LocaleHourCycle())
        return Locale->Locale.toString(time, QLocale::ShortFormat).toStdString();
    return TimeWithPeriods(hour, minute, cycle, Locale->Locale.amText(), Locale->Locale.pmText());
}

std::string QtLocaleForms::ShortPeriodTimeText(int hour, int minute, HourCycle cycle) const
{
    // The toolkit's C locale has the shortest day periods ("AM", "PM"), which readers of the
    // languages that write theirs after the time know; the languages that write them before it
    // have short ones of their own.
    const QLocale& locale = Locale->Locale;
    const bool periodFirst = std::ranges::find(PeriodFirstLanguages, locale.language(), &TwelveHourStyle::Language)
        != std::end(PeriodFirstLanguages);
    if (periodFirst)
        return TimeText(hour, minute, cycle);
    const QLocale c = QLocale::c();
    const QString am = locale.amText().size() <= c.amText().size() ? locale.amText() : c.amText();
    const QString pm = locale.pmText().size() <= c.pmText().size() ? locale.pmText() : c.pmText();
    return TimeWithPeriods(hour, minute, cycle, am, pm);
}

std::string QtLocaleForms::TimeWithPeriods(int hour, int minute, HourCycle cycle, const QString& am, const QString& pm) const
{
    const QTime time(hour, minute);
    if (!time.isValid())
        return {};
    const QLocale& locale = Locale->Locale;
    const QString period = hour < HoursPerHalfDay ? am : pm;
    std::vector<FormatPiece> pieces;
    if (cycle == LocaleHourCycle()) {
        // The locale's own form (its 12-hour one), its day period the one given.
        for (const FormatPiece& piece : Locale->ShortTime)
            pieces.push_back(IsPeriodLetter(piece.Field) ? Literal(period) : piece);
        return Written(locale, pieces, time).toStdString();
    }

    if (cycle == HourCycle::TwentyFour) {
        // The locale's own form without its day period, on the hours of the whole day.
        for (FormatPiece piece : Locale->ShortTime) {
            if (IsPeriodLetter(piece.Field))
                continue;
            if (IsHour(piece))
                piece = {u'H', 2, {}};
            pieces.push_back(piece);
        }
        return Written(locale, pieces, time).trimmed().toStdString();
    }

    const auto style = std::ranges::find(PeriodFirstLanguages, locale.language(), &TwelveHourStyle::Language);
    const bool known = style != std::end(PeriodFirstLanguages);
    const int halfDayHour = hour % HoursPerHalfDay;
    const int shownHour = halfDayHour == 0 && !(known && style->HoursFromZero) ? HoursPerHalfDay : halfDayHour;
    for (FormatPiece piece : Locale->ShortTime)
        pieces.push_back(IsHour(piece) ? Literal(locale.toString(shownHour)) : piece);
    const PeriodPlace place = known ? style->Place : PeriodPlace::After;
    if (place == PeriodPlace::After)
        pieces.push_back(Literal(u' ' + period));
    else
        pieces.insert(pieces.begin(), Literal(place == PeriodPlace::BeforeWithSpace ? period + u' ' : period));
    return Written(locale, pieces, time).toStdString();
}

std::string QtLocaleForms::WeekdayText(int weekday, WeekdayWidth width) const
{
    if (weekday < 0 || weekday >= DaysPerWeek)
        return {};
    const auto format = width == WeekdayWidth::Narrow ? QLocale::NarrowFormat : QLocale::ShortFormat;
    return Locale->Locale.standaloneDayName(ToolkitDay(weekday), format).toStdString();
}

std::string QtLocaleForms::DateText(const CalendarDay& day, DateWidth width) const
{
    const QDate date(day.Year, day.Month, day.Day);
    if (!date.isValid() || day.Year < 1 || day.Weekday < 0 || day.Weekday >= DaysPerWeek)
        return {};
    const QLocale& locale = Locale->Locale;
    if (width == DateWidth::Numeric)
        return locale.toString(date, QLocale::ShortFormat).toStdString();

    // The locale's long form with the abbreviated names; the weekday is the one given.
    std::vector<FormatPiece> pieces = PiecesOf(locale.dateFormat(QLocale::LongFormat));
    if (width == DateWidth::WithoutYear)
        pieces = WithoutYearPieces(pieces);
    const auto nameWidth = width == DateWidth::NarrowWeekday ? QLocale::NarrowFormat : QLocale::ShortFormat;
    const QString weekday = locale.dayName(ToolkitDay(day.Weekday), nameWidth);
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        FormatPiece& piece = pieces[i];
        if (piece.Field == u'd' && piece.Count >= 3) {
            const bool enclosed = weekday.size() == 1 && StandsAgainstLetters(pieces, i);
            piece = Literal(enclosed ? u'(' + weekday + u')' : weekday);
        } else if (piece.Field == u'M' && piece.Count >= 3) {
            piece = Literal(locale.monthName(day.Month, QLocale::ShortFormat));
        }
    }
    return Written(locale, pieces, date).toStdString();
}

std::unique_ptr<QtLocaleForms> MakeLocaleForms(std::string_view localeName)
{
    if (KeepsProgramForms(localeName))
        return nullptr;
    auto forms = std::make_unique<QtLocaleForms>(localeName);
    if (!forms->KnowsLanguage())
        return nullptr;
    return forms;
}

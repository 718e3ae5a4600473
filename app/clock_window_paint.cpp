#include "app/clock_window.h"

#include <functional>
#include <string>
#include <vector>

#include "app/program_state.h"
#include "engine/row_name_fit.h"
#include "controls/bit_button.h"
#include "engine/display_texts.h"
#include "engine/hour_arithmetic.h"
#include "engine/text_language.h"
#include "exact/exact_display_texts.h"
#include "platform/ui/gdi/device_context.h"
#include "platform/ui/gdi/gdi_objects.h"
#include "platform/ui/window/accessibility.h"
#include "platform/ui/window/accessible_button.h"
#include "platform/ui/window/painting.h"
#include "platform/ui/window/tooltips.h"
#include "platform/ui/window/window_operations.h"

namespace {

constexpr int16_t IndicatorLeft = 10;
constexpr int16_t TrimLeft = 310;
constexpr int16_t PictureWidth = 40;
constexpr int16_t PictureHeight = 20;
constexpr int16_t TextInsetX = 6;
constexpr int16_t TextInsetY = 2;
constexpr COLORREF Black = RGB(0, 0, 0);

int16_t Offset(int16_t value, int delta) { return static_cast<int16_t>(value + delta); }

// Inside a box's one-pixel frame: where its texts may draw. A text longer than its box (a
// custom name of 39 wide characters) is cut there rather than drawn over the box beside it.
RECT Inside(const RECT& box) { return {Offset(box.left, 1), Offset(box.top, 1), Offset(box.right, -1), Offset(box.bottom, -1)}; }

// What a box leaves for its two texts: inside its insets.
int RoomOf(const RECT& box) { return box.right - box.left - 2 * TextInsetX; }

// The widest form, as a reader hears it; "" for none.
std::string_view Widest(const std::vector<std::string>& forms) { return forms.empty() ? std::string_view() : std::string_view(forms.front()); }

// "Tokyo, Japan, Sat, 2:05 a.m.": the row's texts that are not empty, as one reads them.
std::string JoinShown(std::initializer_list<std::string_view> parts)
{
    std::vector<std::string_view> shown;
    for (std::string_view part : parts) {
        while (!part.empty() && part.front() == ' ')
            part.remove_prefix(1);
        if (!part.empty())
            shown.push_back(part);
    }
    // A row's name, weekday and time are one format of the catalogue, so that a language joins
    // them with its own marks.
    if (shown.size() == 3)
        // TRANSLATORS: what a reader hears of a row: its name, weekday and time: "Tokyo, Japan, Sat, 2:05 a.m.".
        return FormatInLanguage("{0}, {1}, {2}", {shown[0], shown[1], shown[2]});
    // FormatText keeps the text in one encoding: a name is code page 1252, a translation UTF-8.
    std::string joined;
    for (std::string_view part : shown)
        joined = joined.empty() ? FormatText("{0}", {part}) : FormatText("{0}, {1}", {joined, part});
    return joined;
}

}

COLORREF RowTextColor(int16_t color)
{
    switch (color) {
    case 2: return RGB(128, 128, 128);
    case 3: return RGB(255, 0, 0);
    case 4: return RGB(0, 0, 255);
    default: return Black;
    }
}

ClockReading ReadingOf(const LocalDateTime& now)
{
    return {now.Year, now.Month, now.Day, now.Weekday, now.Hour, now.Minute};
}

void TClockWindow::RecomputeTexts()
{
    const ClockReader* clock = Services().Clock;
    ShownMoment at {ReadingOf(LocalDateTime {}), std::nullopt};
    if (clock) {
        // One reading: the local fields and the moment of the same second.
        const ClockSample sample = clock->Read();
        at = {ReadingOf(sample.Local), ExactMoment(sample.Moment).Seconds};
    }
    ComputeShownTexts(at, Settings, CurrentTexts);
    CurrentForms = FormsOfTexts(CurrentTexts, ShownLocalReading(at, Settings), Settings.TimeFormat, Services().Forms);
}

void TClockWindow::ShowCaptionClock()
{
    RecomputeTexts();
    SetWindowText(HWindow, CurrentForms.CaptionText);
}

void TClockWindow::DrawBitmap(int16_t x, int16_t y, int16_t width, int16_t height, HBITMAP bitmap)
{
    HDC window = GetDC(HWindow);
    if (!window)
        return;
    HDC memory = CreateCompatibleDC(window);
    {
        SelectionGuard picture(memory, bitmap);
        BitBlt(window, x, y, width, height, memory, 0, 0, SRCCOPY);
    }
    DeleteDC(memory);
    ReleaseDC(HWindow, window);
}

RECT TClockWindow::DstIndicatorRect() const
{
    return {IndicatorLeft, Boxes.LineTop[7], Offset(IndicatorLeft, PictureWidth), Offset(Boxes.LineTop[7], PictureHeight)};
}

void TClockWindow::DrawDstIndicator(int16_t dst)
{
    DrawIndicator(dst == 0 ? IndicatorFace::SummerTimeOff : IndicatorFace::SummerTimeOn);
}

void TClockWindow::DrawIndicator(IndicatorFace face)
{
    const HBITMAP pictures[] = {DstOffBitmap, DstOnBitmap, DstCheckBitmap};
    DrawBitmap(IndicatorLeft, Boxes.LineTop[7], PictureWidth, PictureHeight, pictures[static_cast<int>(face)]);
    IndicatorShown = face;
}

void TClockWindow::DrawPanel(HDC dc)
{
    SelectObject(dc, GetStockObject(BLACK_PEN));
    SelectObject(dc, GetStockObject(LTGRAY_BRUSH));
    Rectangle(dc, Boxes.PanelRect.left, Boxes.PanelRect.top, Boxes.PanelRect.right, Boxes.PanelRect.bottom);

    // White left and top edges over the black outline: the panel looks raised.
    SelectObject(dc, GetStockObject(WHITE_PEN));
    MoveTo(dc, Boxes.PanelRect.left, Offset(Boxes.PanelRect.bottom, -1));
    LineTo(dc, Boxes.PanelRect.left, Boxes.PanelRect.top);
    LineTo(dc, Offset(Boxes.PanelRect.right, -1), Boxes.PanelRect.top);

    SelectObject(dc, GetStockObject(BLACK_PEN));
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    for (int row = 1; row <= DisplayFieldCount; ++row) {
        Rectangle(dc, Boxes.NameRect[row].left, Boxes.NameRect[row].top, Boxes.NameRect[row].right, Boxes.NameRect[row].bottom);
        Rectangle(dc, Boxes.TimeRect[row].left, Boxes.TimeRect[row].top, Boxes.TimeRect[row].right, Boxes.TimeRect[row].bottom);
    }
    Rectangle(dc, Boxes.LocalRect.left, Boxes.LocalRect.top, Boxes.LocalRect.right, Boxes.LocalRect.bottom);

    DrawBitmap(TrimLeft, Boxes.LineTop[7], PictureWidth, PictureHeight, TrimBitmap);

    SelectObject(dc, GetStockObject(NULL_PEN));
    SelectObject(dc, GetStockObject(NULL_BRUSH));
}

void TClockWindow::PaintWindow(HDC dc)
{
    DrawPanel(dc);
    DrawIndicator(IndicatorFaceNow());

    SelectionGuard font(dc, Font);
    SetBkMode(dc, TRANSPARENT);
    RefreshClock(false);
    const std::function<int(std::string_view)> width = [dc](std::string_view text) { return int {GetTextExtent(dc, text).x}; };
    const int gap = WindowTextGap(width);

    for (int row = 1; row <= DisplayFieldCount; ++row) {
        const RECT name = Inside(Boxes.NameRect[row]);
        const RECT time = Inside(Boxes.TimeRect[row]);
        SetTextColor(dc, RowTextColor(Settings.Color[row]));
        SetTextAlign(dc, TA_LEFT | TA_TOP);
        // A place of the database may be named longer than its box: it ends in an ellipsis at a
        // word's end, as far from the box's right edge as the text starts from its left. Custom
        // and built-in names are drawn as they always were, cut at the box.
        const bool databaseName = RowShowsDatabasePlace(Settings, row) && Settings.EnableCustom[row] == 0;
        const int room = Offset(name.right, -TextInsetX) - Offset(Boxes.NameRect[row].left, TextInsetX);
        const std::string shownName = databaseName
            ? FittedRowName(RowNames[row].View(), [dc, room](std::string_view text) { return GetTextExtent(dc, text).x <= room; })
            : std::string(RowNames[row].View());
        ExtTextOut(dc, Offset(Boxes.NameRect[row].left, TextInsetX), Offset(Boxes.NameRect[row].top, TextInsetY), ETO_CLIPPED,
                   &name, shownName);
        const FittedPair shown = FittingPair(CurrentForms.RowWeekday[row], CurrentForms.RowClock[row], RoomOf(Boxes.TimeRect[row]),
                                             gap, width);
        ExtTextOut(dc, Offset(Boxes.TimeRect[row].left, TextInsetX), Offset(Boxes.TimeRect[row].top, TextInsetY), ETO_CLIPPED,
                   &time, shown.Left);
        SetTextAlign(dc, TA_RIGHT | TA_TOP);
        ExtTextOut(dc, Offset(Boxes.TimeRect[row].right, -TextInsetX), Offset(Boxes.TimeRect[row].top, TextInsetY), ETO_CLIPPED,
                   &time, shown.Right);
    }

    const RECT local = Inside(Boxes.LocalRect);
    const FittedPair bottom = FittingPair(CurrentForms.LocalLine, CurrentForms.LocalDate, RoomOf(Boxes.LocalRect), gap, width);
    SetTextColor(dc, Black);
    SetTextAlign(dc, TA_LEFT | TA_TOP);
    ExtTextOut(dc, Offset(Boxes.LocalRect.left, TextInsetX), Offset(Boxes.LocalRect.top, TextInsetY), ETO_CLIPPED, &local,
               bottom.Left);
    SetTextAlign(dc, TA_RIGHT | TA_TOP);
    ExtTextOut(dc, Offset(Boxes.LocalRect.right, -TextInsetX), Offset(Boxes.LocalRect.top, TextInsetY), ETO_CLIPPED, &local,
               bottom.Right);

    SetTextAlign(dc, TA_LEFT | TA_TOP);
    SetBkMode(dc, OPAQUE);

    if (IsIconic(HWindow) && Settings.IconTime > 0)
        ShowCaptionClock();
}

void TClockWindow::Paint(HDC dc, bool, const RECT&) { PaintWindow(dc); }

void TClockWindow::RefreshRow(int row)
{
    RecomputeTexts();
    InvalidateRect(HWindow, &Boxes.NameRect[row], true);
    InvalidateRect(HWindow, &Boxes.TimeRect[row], true);
    UpdateAccessibleItems();
}

void TClockWindow::RefreshClock(bool force)
{
    RecomputeTexts();
    if (!force && CurrentTexts.LocalLine == LocalLineShown)
        return;
    for (int row = 1; row <= DisplayFieldCount; ++row)
        InvalidateRect(HWindow, &Boxes.TimeRect[row], true);
    InvalidateRect(HWindow, &Boxes.LocalRect, true);
    LocalLineShown = CurrentTexts.LocalLine;
    // The computer's zone may have gone onto or off summer time with this minute, or the clock
    // was set: the indicator says so where the user looks, though the refresh does not repaint it.
    if (const IndicatorFace face = IndicatorFaceNow(); face != IndicatorShown)
        DrawIndicator(face);
    if (IsIconic(HWindow) && Settings.IconTime > 0)
        ShowCaptionClock();
    UpdateAccessibleItems();
    RenewToolTip(HWindow);
}

// The texts are made only while an assistive technology listens, and when one starts to.
void TClockWindow::UpdateAccessibleItems()
{
    SetAccessibleItems(HWindow, [this] {
        std::vector<AccessibleItem> items;
        for (int row = 1; row <= DisplayFieldCount; ++row)
            items.push_back({JoinShown({RowNames[row].View(), Widest(CurrentForms.RowWeekday[row]), Widest(CurrentForms.RowClock[row])}),
                             {Boxes.NameRect[row].left, Boxes.NameRect[row].top, Boxes.TimeRect[row].right, Boxes.TimeRect[row].bottom}});
        items.push_back({JoinShown({Widest(CurrentForms.LocalLine), Widest(CurrentForms.LocalDate)}), Boxes.LocalRect});
        return items;
    });
    // The rows' details (and the bottom line's summer time) are worked out when a reader asks.
    SetAccessibleDescriber(HWindow, [this](std::size_t index) {
        const int row = static_cast<int>(index) + 1;
        return row <= DisplayFieldCount ? DetailsLine(DetailsOf(row)) : OneLine(IndicatorDetails());
    });
    // The first row reads as focused while the window itself has the focus (SetUp); the bar
    // button of each row tells its place, time and details, so a keyboard user hears them on
    // the way to the row's dialog.
    for (int row = 1; row <= DisplayFieldCount; ++row)
        if (Buttons[row])
            SetAccessibleButtonDescriber(Buttons[row]->HWindow, [this, row] {
                const std::string shown = JoinShown({RowNames[row].View(), Widest(CurrentForms.RowWeekday[row]),
                                                     Widest(CurrentForms.RowClock[row])});
                const std::string details = DetailsLine(DetailsOf(row));
                // A time that ends in "a.m." or "p.m." ends its sentence already.
                const bool stopped = !shown.empty() && shown.back() == '.';
                return details.empty() ? shown
                                       : FormatInLanguage(stopped ? MarkedText("{0} {1}") : MarkedText("{0}. {1}"), {shown, details});
            });
}

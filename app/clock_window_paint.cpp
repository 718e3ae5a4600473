#include "app/clock_window.h"

#include <vector>

#include "app/program_state.h"
#include "app/row_name_fit.h"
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

// "Tokyo, Japan, Sat, 2:05 a.m.": the row's texts that are not empty, as one reads them.
std::string JoinShown(std::initializer_list<std::string_view> parts)
{
    std::string joined;
    for (std::string_view part : parts) {
        while (!part.empty() && part.front() == ' ')
            part.remove_prefix(1);
        if (part.empty())
            continue;
        // FormatText keeps the text in one encoding: a name is code page 1252, a translation UTF-8.
        joined = joined.empty() ? FormatText("{0}", {part}) : FormatText("{0}, {1}", {joined, part});
    }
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
    if (!clock) {
        ComputeShownTexts({ReadingOf(LocalDateTime {}), std::nullopt}, Settings, CurrentTexts);
        return;
    }
    // One reading: the local fields and the moment of the same second.
    const ClockSample sample = clock->Read();
    ComputeShownTexts({ReadingOf(sample.Local), ExactMoment(sample.Moment).Seconds}, Settings, CurrentTexts);
}

void TClockWindow::ShowCaptionClock()
{
    RecomputeTexts();
    SetWindowText(HWindow, CurrentTexts.CaptionText.View());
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
        ExtTextOut(dc, Offset(Boxes.TimeRect[row].left, TextInsetX), Offset(Boxes.TimeRect[row].top, TextInsetY), ETO_CLIPPED,
                   &time, CurrentTexts.RowWeekday[row].View());
        SetTextAlign(dc, TA_RIGHT | TA_TOP);
        ExtTextOut(dc, Offset(Boxes.TimeRect[row].right, -TextInsetX), Offset(Boxes.TimeRect[row].top, TextInsetY), ETO_CLIPPED,
                   &time, CurrentTexts.RowClock[row].View());
    }

    const RECT local = Inside(Boxes.LocalRect);
    SetTextColor(dc, Black);
    SetTextAlign(dc, TA_LEFT | TA_TOP);
    ExtTextOut(dc, Offset(Boxes.LocalRect.left, TextInsetX), Offset(Boxes.LocalRect.top, TextInsetY), ETO_CLIPPED, &local,
               CurrentTexts.LocalLine.View());
    SetTextAlign(dc, TA_RIGHT | TA_TOP);
    ExtTextOut(dc, Offset(Boxes.LocalRect.right, -TextInsetX), Offset(Boxes.LocalRect.top, TextInsetY), ETO_CLIPPED, &local,
               CurrentTexts.LocalDate.View());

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
            items.push_back({JoinShown({RowNames[row].View(), CurrentTexts.RowWeekday[row].View(), CurrentTexts.RowClock[row].View()}),
                             {Boxes.NameRect[row].left, Boxes.NameRect[row].top, Boxes.TimeRect[row].right, Boxes.TimeRect[row].bottom}});
        items.push_back({JoinShown({CurrentTexts.LocalLine.View(), CurrentTexts.LocalDate.View()}), Boxes.LocalRect});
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
                const std::string shown = JoinShown({RowNames[row].View(), CurrentTexts.RowWeekday[row].View(),
                                                     CurrentTexts.RowClock[row].View()});
                const std::string details = DetailsLine(DetailsOf(row));
                // A time that ends in "a.m." or "p.m." ends its sentence already.
                const std::string stop = !shown.empty() && shown.back() == '.' ? " " : ". ";
                return details.empty() ? shown : FormatText("{0}{1}{2}", {shown, stop, details});
            });
}

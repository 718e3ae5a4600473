#include "app/clock_window.h"

#include <vector>

#include "app/program_state.h"
#include "engine/hour_arithmetic.h"
#include "exact/exact_display_texts.h"
#include "platform/ui/accessibility.h"
#include "platform/ui/device_context.h"
#include "platform/ui/gdi_objects.h"
#include "platform/ui/painting.h"
#include "platform/ui/tooltips.h"
#include "platform/ui/window_operations.h"

namespace {

constexpr int16_t IndicatorLeft = 10;
constexpr int16_t TrimLeft = 310;
constexpr int16_t PictureWidth = 40;
constexpr int16_t PictureHeight = 20;
constexpr int16_t TextInsetX = 6;
constexpr int16_t TextInsetY = 2;

constexpr COLORREF Black = RGB(0, 0, 0);

int16_t Offset(int16_t value, int delta) { return static_cast<int16_t>(value + delta); }

// "Tokyo, Japan, Sat, 2:05 a.m.": the row's texts that are not empty, as one reads them.
std::string JoinShown(std::initializer_list<std::string_view> parts)
{
    std::string joined;
    for (std::string_view part : parts) {
        while (!part.empty() && part.front() == ' ')
            part.remove_prefix(1);
        if (part.empty())
            continue;
        if (!joined.empty())
            joined += ", ";
        joined += part;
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
    if (clock && FlagOn(Settings.ExactZones)) {
        ComputeExactDisplayTexts(clock->Moment(), Settings, Texts);
        return;
    }
    const LocalDateTime now = clock ? clock->Now() : LocalDateTime{};
    ComputeDisplayTexts(ReadingOf(now), Settings, Texts);
}

void TClockWindow::ShowCaptionClock()
{
    RecomputeTexts();
    SetWindowText(HWindow, Texts.CaptionText.View());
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
    return {IndicatorLeft, LineTop[7], Offset(IndicatorLeft, PictureWidth), Offset(LineTop[7], PictureHeight)};
}

void TClockWindow::DrawDstIndicator(int16_t dst)
{
    DrawBitmap(IndicatorLeft, LineTop[7], PictureWidth, PictureHeight, dst == 0 ? DstOffBitmap : DstOnBitmap);
}

void TClockWindow::DrawPanel(HDC dc)
{
    SelectObject(dc, GetStockObject(BLACK_PEN));
    SelectObject(dc, GetStockObject(LTGRAY_BRUSH));
    Rectangle(dc, PanelRect.left, PanelRect.top, PanelRect.right, PanelRect.bottom);

    // White left and top edges over the black outline: the panel looks raised.
    SelectObject(dc, GetStockObject(WHITE_PEN));
    MoveTo(dc, PanelRect.left, Offset(PanelRect.bottom, -1));
    LineTo(dc, PanelRect.left, PanelRect.top);
    LineTo(dc, Offset(PanelRect.right, -1), PanelRect.top);

    SelectObject(dc, GetStockObject(BLACK_PEN));
    SelectObject(dc, GetStockObject(WHITE_BRUSH));
    for (int row = 1; row <= DisplayFieldCount; ++row) {
        Rectangle(dc, NameRect[row].left, NameRect[row].top, NameRect[row].right, NameRect[row].bottom);
        Rectangle(dc, TimeRect[row].left, TimeRect[row].top, TimeRect[row].right, TimeRect[row].bottom);
    }
    Rectangle(dc, LocalRect.left, LocalRect.top, LocalRect.right, LocalRect.bottom);

    DrawBitmap(TrimLeft, LineTop[7], PictureWidth, PictureHeight, TrimBitmap);

    SelectObject(dc, GetStockObject(NULL_PEN));
    SelectObject(dc, GetStockObject(NULL_BRUSH));
}

void TClockWindow::PaintWindow(HDC dc)
{
    DrawPanel(dc);
    DrawDstIndicator(ShownDst());

    SelectionGuard font(dc, DisplayFont);
    SetBkMode(dc, TRANSPARENT);
    RefreshClock(false);

    for (int row = 1; row <= DisplayFieldCount; ++row) {
        SetTextColor(dc, RowTextColor(Settings.Color[row]));
        SetTextAlign(dc, TA_LEFT | TA_TOP);
        TextOut(dc, Offset(NameRect[row].left, TextInsetX), Offset(NameRect[row].top, TextInsetY), RowName[row].View());
        TextOut(dc, Offset(TimeRect[row].left, TextInsetX), Offset(TimeRect[row].top, TextInsetY),
                Texts.RowWeekday[row].View());
        SetTextAlign(dc, TA_RIGHT | TA_TOP);
        TextOut(dc, Offset(TimeRect[row].right, -TextInsetX), Offset(TimeRect[row].top, TextInsetY),
                Texts.RowClock[row].View());
    }

    SetTextColor(dc, Black);
    SetTextAlign(dc, TA_LEFT | TA_TOP);
    TextOut(dc, Offset(LocalRect.left, TextInsetX), Offset(LocalRect.top, TextInsetY), Texts.LocalLine.View());
    SetTextAlign(dc, TA_RIGHT | TA_TOP);
    TextOut(dc, Offset(LocalRect.right, -TextInsetX), Offset(LocalRect.top, TextInsetY), Texts.LocalDate.View());

    SetTextAlign(dc, TA_LEFT | TA_TOP);
    SetBkMode(dc, OPAQUE);

    if (IsIconic(HWindow) && Settings.IconTime > 0)
        ShowCaptionClock();
}

void TClockWindow::Paint(HDC dc, bool, const RECT&) { PaintWindow(dc); }

void TClockWindow::RefreshRow(int row)
{
    RecomputeTexts();
    InvalidateRect(HWindow, &NameRect[row], true);
    InvalidateRect(HWindow, &TimeRect[row], true);
    UpdateAccessibleItems();
}

void TClockWindow::RefreshClock(bool force)
{
    RecomputeTexts();
    if (!force && Texts.LocalLine == ShownLocalLine)
        return;
    for (int row = 1; row <= DisplayFieldCount; ++row)
        InvalidateRect(HWindow, &TimeRect[row], true);
    InvalidateRect(HWindow, &LocalRect, true);
    ShownLocalLine = Texts.LocalLine;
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
            items.push_back({JoinShown({RowName[row].View(), Texts.RowWeekday[row].View(), Texts.RowClock[row].View()}),
                             {NameRect[row].left, NameRect[row].top, TimeRect[row].right, TimeRect[row].bottom}});
        items.push_back({JoinShown({Texts.LocalLine.View(), Texts.LocalDate.View()}), LocalRect});
        return items;
    });
    // The rows' details (and the bottom line's summer time) are worked out when a reader asks.
    SetAccessibleDescriber(HWindow, [this](std::size_t index) {
        const int row = static_cast<int>(index) + 1;
        return row <= DisplayFieldCount ? DetailsLine(DetailsOf(row)) : IndicatorDetails();
    });
}

/*
 * Draws a strip of hour cells, and the key that explains its colours, as two dialog controls.
 * ShowCells and ShowTexts store what to show and invalidate the window; Paint draws from that
 * stored state alone. CellArea is the one place that lays out columns, so painting and the hit
 * test of a click agree. A click goes through ColumnAt to the ColumnPicked callback. Both controls
 * register their window class in the constructor and make fonts on the first paint that needs
 * them.
 */
#include "controls/hour_strip_control.h"

#include <algorithm>

#include "controls/framed_face.h"
#include "platform/ui/gdi/device_context.h"
#include "platform/ui/gdi/gdi_objects.h"
#include "platform/ui/window/painting.h"
#include "platform/ui/window/window_class.h"
#include "platform/ui/window/window_operations.h"

namespace {

constexpr std::string_view StripClassName = "HourStrip";
constexpr std::string_view KeyClassName = "HourStripKey";

// The hours' font: small enough for two digits in a cell of a 24-hour strip.
constexpr int16_t LabelEm = -9;
constexpr int16_t KeyEm = -11;
// The planned moment's line and the meeting bar, in pixels.
constexpr int16_t MomentLineWidth = 2;
constexpr int16_t MeetingBarHeight = 3;
// The swatches of the key.
constexpr int16_t SwatchWidth = 14;
constexpr int16_t SwatchGap = 4;
constexpr int16_t KeyItemGap = 10;

constexpr COLORREF NightFill = RGB(72, 86, 128);
constexpr COLORREF NightLabel = RGB(255, 255, 255);
constexpr COLORREF DaylightFill = RGB(250, 234, 170);
constexpr COLORREF WorkingFill = RGB(140, 196, 140);
constexpr COLORREF DarkLabel = RGB(0, 0, 0);
constexpr COLORREF MeetingMark = RGB(0, 96, 48);

HFONT MakeFont(int16_t em)
{
    // A negative height asks for the height of the characters themselves, a positive one for that
    // of the whole line cell.
    return CreateFont(em, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, PROOF_QUALITY, 0x22, "Helv");
}

void RegisterOnce(std::string_view name, const TWindow& window)
{
    WindowClassAttributes attributes;
    if (GetClassInfo(name, attributes))
        return;
    // Called from a constructor, so this virtual call reaches the version of the class whose
    // constructor is running, not one of a class derived from it.
    window.GetWindowClass(attributes);
    RegisterClass(name, attributes);
}

void Fill(HDC dc, const RECT& area, COLORREF color)
{
    const HBRUSH brush = CreateSolidBrush(color);
    FillRect(dc, area, brush);
    DeleteObject(brush);
}

}

StripColors ColorsOf(StripShade shade)
{
    switch (shade) {
    case StripShade::Night: return {NightFill, NightLabel};
    case StripShade::Daylight: return {DaylightFill, DarkLabel};
    case StripShade::Working: return {WorkingFill, DarkLabel};
    }
    // Reached only by a value outside the enumeration, which is shown as night.
    return {NightFill, NightLabel};
}

uint32_t MeetingMarkColor() { return MeetingMark; }

THourStripControl::THourStripControl(TWindow* parentDialog, int16_t id) : TWindow(parentDialog)
{
    FromTemplate = true;
    // The reset comes before the id is set; the other way round would lose the id.
    Attr = WindowAttributes {};
    Attr.Id = id;
    TransferEnabled = false;
    // A dialog template finds its controls by class name, so the class has to be registered before
    // the dialog makes its windows.
    RegisterOnce(StripClassName, *this);
}

THourStripControl::~THourStripControl()
{
    // The font and the brushes are made by the first paint that has cells and kept for every later
    // one until here.
    DeleteObject(LabelFont);
    for (HBRUSH brush : Brushes)
        DeleteObject(brush);
}

std::string_view THourStripControl::GetClassName() const { return StripClassName; }

void THourStripControl::GetWindowClass(WindowClassAttributes& attributes) const
{
    TWindow::GetWindowClass(attributes);
    // This grey shows wherever Paint leaves pixels alone: between the cells and in the spare
    // pixels at the right.
    attributes.Background = GetStockObject(LTGRAY_BRUSH);
}

constexpr MessageResponse<THourStripControl> THourStripControl::Responses[] = {
    OnMessage(WM_LBUTTONDOWN, &THourStripControl::OnLeftButtonDown),
    OnMessage(WM_SETFOCUS, &THourStripControl::OnFocusChange),
    OnMessage(WM_KILLFOCUS, &THourStripControl::OnFocusChange),
};

bool THourStripControl::Dispatch(TMessage& message)
{
    return DispatchResponses(*this, Responses, message) || TWindow::Dispatch(message);
}

void THourStripControl::ShowCells(std::vector<StripCell> cells, int momentColumn)
{
    // Showing the same cells and column again costs no repaint.
    if (cells == Shown && momentColumn == MomentColumn)
        return;
    Shown = std::move(cells);
    MomentColumn = momentColumn;
    // Without a window the state is only stored for the first paint. Erasing is needed because
    // Paint does not cover the gaps and spare pixels, where parts of an old moment line could
    // stay.
    if (HWindow != NoWindow)
        InvalidateRect(HWindow, nullptr, true);
}

RECT THourStripControl::CellArea(int column) const
{
    RECT client {};
    GetClientRect(HWindow, client);
    // At least 1, so that a strip without cells does not divide by zero.
    const int count = std::max<int>(1, static_cast<int>(Shown.size()));
    // Every cell as wide as the others, the spare pixels left at the right end, inside the frame.
    const int inner = Width(client) - 2;
    // With a client 250 wide and 24 cells, inner is 248 and a cell 10: column 3 spans x 31 to 40,
    // and 8 pixels are left over at the right.
    const int cell = std::max(1, inner / count);
    const int left = 1 + column * cell;
    return {static_cast<int16_t>(left), 1, static_cast<int16_t>(left + cell), static_cast<int16_t>(client.bottom - 1)};
}

int THourStripControl::ColumnAt(int16_t x) const
{
    for (int column = 0; column < static_cast<int>(Shown.size()); ++column) {
        const RECT cell = CellArea(column);
        // The right edge belongs to the next cell. The frame and the spare pixels at the right
        // belong to none and give -1.
        if (x >= cell.left && x < cell.right)
            return column;
    }
    return -1;
}

void THourStripControl::Paint(HDC dc, bool, const RECT&)
{
    RECT client {};
    GetClientRect(HWindow, client);
    if (GetFocus() == HWindow) {
        SelectionGuard pen(dc, GetStockObject(BLACK_PEN));
        SelectionGuard brush(dc, GetStockObject(NULL_BRUSH));
        Rectangle(dc, client.left, client.top, client.right, client.bottom);
    }
    if (Shown.empty())
        return;
    if (!LabelFont)
        LabelFont = MakeFont(LabelEm);
    // Brushes are picked by the shade's value, so their order must follow StripShade; index 3 is
    // the meeting bar's. The first one stands for all four, which are made together.
    if (!Brushes[0])
        Brushes = {CreateSolidBrush(NightFill), CreateSolidBrush(DaylightFill), CreateSolidBrush(WorkingFill),
            CreateSolidBrush(MeetingMark)};
    SelectionGuard font(dc, LabelFont);
    SetBkMode(dc, TRANSPARENT);
    SetTextAlign(dc, TA_CENTER);
    const POINT digits = GetTextExtent(dc, "0");
    for (int column = 0; column < static_cast<int>(Shown.size()); ++column) {
        const StripCell& cell = Shown[static_cast<std::size_t>(column)];
        const RECT area = CellArea(column);
        const StripColors colors = ColorsOf(cell.Shade);
        // A pixel of the face between cells keeps the hours apart.
        FillRect(dc, {area.left, area.top, static_cast<int16_t>(area.right - 1), area.bottom},
            Brushes[static_cast<std::size_t>(cell.Shade)]);
        if (cell.Meeting)
            FillRect(dc, {area.left, static_cast<int16_t>(area.bottom - MeetingBarHeight), static_cast<int16_t>(area.right - 1),
                             area.bottom}, Brushes[3]);
        if (!cell.Label.empty()) {
            SetTextColor(dc, colors.Label);
            // The bar's height is taken off whether or not the cell has a meeting, so all labels
            // sit on one line. In an area 20 high with digits 9 high the label starts (20 - 3 - 9)
            // / 2 = 4 below the top.
            const int16_t top = static_cast<int16_t>(area.top + std::max(0, (Height(area) - MeetingBarHeight - digits.y) / 2));
            TextOut(dc, static_cast<int16_t>((area.left + area.right - 1) / 2), top, cell.Label);
        }
    }
    // Drawn after the cells, which would otherwise cover it. The line straddles the cell's left
    // edge: for a cell starting at x 31 it fills x 30 and 31. A column outside the cells, such as
    // -1, draws no line.
    if (MomentColumn >= 0 && MomentColumn < static_cast<int>(Shown.size())) {
        const RECT moment = CellArea(MomentColumn);
        SelectionGuard brush(dc, GetStockObject(BLACK_BRUSH));
        PatBlt(dc, static_cast<int16_t>(moment.left - MomentLineWidth / 2), 0, MomentLineWidth, client.bottom, PATCOPY);
    }
}

void THourStripControl::OnLeftButtonDown(TMessage& message)
{
    if (GetFocus() != HWindow)
        SetFocus(HWindow);
    // Only x counts, so a click at any height picks the column. The handler leaves MomentColumn
    // alone: the line moves when ShowCells brings a new one.
    const int column = ColumnAt(LowSigned(message.LParam));
    if (column >= 0 && ColumnPicked)
        ColumnPicked(column);
}

void THourStripControl::OnFocusChange(TMessage&) { RepaintControl(HWindow); }

THourStripKey::THourStripKey(TWindow* parentDialog, int16_t id) : TWindow(parentDialog)
{
    FromTemplate = true;
    Attr = WindowAttributes {};
    Attr.Id = id;
    TransferEnabled = false;
    RegisterOnce(KeyClassName, *this);
}

THourStripKey::~THourStripKey() { DeleteObject(TextFont); }

std::string_view THourStripKey::GetClassName() const { return KeyClassName; }

void THourStripKey::GetWindowClass(WindowClassAttributes& attributes) const
{
    TWindow::GetWindowClass(attributes);
    attributes.Background = GetStockObject(LTGRAY_BRUSH);
}

void THourStripKey::ShowTexts(std::string night, std::string daylight, std::string working, std::string meeting)
{
    // The order matters: Paint takes the first three positions as StripShade values and the fourth
    // as the meeting hour.
    Texts = {std::move(night), std::move(daylight), std::move(working), std::move(meeting)};
    if (HWindow != NoWindow)
        InvalidateRect(HWindow, nullptr, true);
}

void THourStripKey::Paint(HDC dc, bool, const RECT&)
{
    // Before the first ShowTexts there is nothing to draw.
    if (Texts.size() != 4)
        return;
    RECT client {};
    GetClientRect(HWindow, client);
    if (!TextFont)
        TextFont = MakeFont(KeyEm);
    SelectionGuard font(dc, TextFont);
    SetBkMode(dc, TRANSPARENT);
    SetTextAlign(dc, TA_LEFT);
    SetTextColor(dc, DarkLabel);
    const int16_t textHeight = GetTextExtent(dc, "0").y;
    const int16_t textTop = static_cast<int16_t>(std::max(0, (Height(client) - textHeight) / 2));
    // Swatches are 10 high and centred: a client 20 high gives 5 to 15. A lower client cuts them
    // at its bottom edge.
    const int16_t swatchTop = static_cast<int16_t>(std::max(0, Height(client) / 2 - 5));
    const int16_t swatchBottom = static_cast<int16_t>(std::min<int>(client.bottom, swatchTop + 10));
    int16_t x = 0;
    for (std::size_t item = 0; item < Texts.size(); ++item) {
        const RECT swatch {x, swatchTop, static_cast<int16_t>(x + SwatchWidth), swatchBottom};
        if (item < 3) {
            Fill(dc, swatch, ColorsOf(static_cast<StripShade>(item)).Fill);
        } else {
            // A meeting hour is always a working hour: its swatch is one, with the bar.
            Fill(dc, swatch, WorkingFill);
            Fill(dc, {swatch.left, static_cast<int16_t>(swatch.bottom - MeetingBarHeight), swatch.right, swatch.bottom},
                MeetingMark);
        }
        x = static_cast<int16_t>(x + SwatchWidth + SwatchGap);
        TextOut(dc, x, textTop, Texts[item]);
        // Each item starts where the text before it ends. With a first text 30 wide, its swatch is
        // at 0, the text at 18 and the next swatch at 18 + 30 + 10 = 58. Nothing wraps, so the
        // control must be wide enough for all four texts.
        x = static_cast<int16_t>(x + GetTextExtent(dc, Texts[item]).x + KeyItemGap);
    }
}

#pragma once
// THourStripControl: one row's strip of hours in a dialog template, drawn by the program. Each
// cell is an hour, shaded by what it is at the row's place (night, daylight, working hours),
// with the place's hour written in every third cell; a dark bar under a cell marks an hour when
// every shown place is at work, and a black line at the left edge of one column marks the
// planned moment (the same column in every row's strip, so the line runs down all of them). The
// focus shows as a black frame. A click on a cell calls ColumnPicked with its column; the
// keys are the dialog's, which knows what a column means.
//
// The window of class "HourStrip" is made by the template; the dialog makes the object first
// and the dialog manager binds it to the window of its id. The object's texts for screen
// readers are the dialog's (it reads as a spin button whose value is the moment).
//
//   THourStripControl& strip = dialog.MakeControl<THourStripControl>(1401);
//   strip.ColumnPicked = [&](int column) { MoveHours(column - 8); };
//   strip.ShowCells(cells, 8);   // repaints

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/ui/window/message_table.h"
#include "platform/ui/window/window.h"

enum class StripShade : uint8_t { Night, Daylight, Working };

struct StripCell {
    StripShade Shade = StripShade::Night;
    std::string Label;    // written in the cell ("9", "12"); may be empty
    bool Meeting = false; // every shown place is at work this hour
    bool operator==(const StripCell&) const = default;
};

// The shades, for the key that explains them. Calm colours that read on the light gray face.
struct StripColors {
    uint32_t Fill;  // COLORREF of the cell
    uint32_t Label; // COLORREF of its hour
};
StripColors ColorsOf(StripShade shade);
uint32_t MeetingMarkColor();

class THourStripControl : public TWindow {
public:
    THourStripControl(TWindow* parentDialog, int16_t id);
    ~THourStripControl() override;

    // The cells left to right, and the column whose left edge is the planned moment. An empty
    // list draws nothing but the face (a row without a place).
    void ShowCells(std::vector<StripCell> cells, int momentColumn);
    const std::vector<StripCell>& Cells() const { return Shown; }

    // The column under a point of the client area; -1 when there is none.
    int ColumnAt(int16_t x) const;
    // The client rectangle of a column's cell.
    RECT CellArea(int column) const;

    std::function<void(int column)> ColumnPicked;

    std::string_view GetClassName() const override;
    void GetWindowClass(WindowClassAttributes& attributes) const override;

protected:
    bool Dispatch(TMessage& message) override;
    void Paint(HDC dc, bool erase, const RECT& area) override;

private:
    void OnLeftButtonDown(TMessage& message);
    void OnFocusChange(TMessage& message);

    std::vector<StripCell> Shown;
    int MomentColumn = 0;
    HFONT LabelFont = 0;
    // The shades' brushes (night, daylight, working) and the meeting mark's, made at the first
    // paint and kept, since every step repaints every cell.
    std::array<HBRUSH, 4> Brushes {};

    static const MessageResponse<THourStripControl> Responses[];
};

// The key under the strips: a swatch of each shade and of the mark, each followed by its text,
// as the dialog words them (night, daylight, working hours, every place at work).
class THourStripKey : public TWindow {
public:
    THourStripKey(TWindow* parentDialog, int16_t id);
    ~THourStripKey() override;

    void ShowTexts(std::string night, std::string daylight, std::string working, std::string meeting);
    const std::vector<std::string>& Shown() const { return Texts; }

    std::string_view GetClassName() const override;
    void GetWindowClass(WindowClassAttributes& attributes) const override;

protected:
    void Paint(HDC dc, bool erase, const RECT& area) override;

private:
    std::vector<std::string> Texts;
    HFONT TextFont = 0;
};

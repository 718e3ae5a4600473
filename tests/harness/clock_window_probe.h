#pragma once
// What the main window shows and where, for the tests and the benchmarks: its client
// rectangle, the boxes it lays out, its font, its bar buttons, the texts it worked out and
// drew, its settings saver and whether a set of the clock waits for its answer. The program
// reads none of these; TClockWindow lets this class alone see them.
//
//   EXPECT_EQ(Probe(window).Texts().LocalLine, "Local: 12:05 a.m.");
//   const RECT& names = Probe(window).Geometry().NameRect[1];

#include "app/clock_window.h"
#include "app/settings_save.h"
#include "engine/display_texts.h"
#include "engine/settings_record.h"
#include "engine/time_texts.h"

class ClockWindowProbe {
public:
    explicit ClockWindowProbe(const TClockWindow& window) : Window(window) {}

    const RECT& ClientRect() const { return Window.Client; }
    const ClockGeometry& Geometry() const { return Window.Boxes; }
    HFONT DisplayFont() const { return Window.Font; }
    // The bar button of row [1:6]; null while the bar is hidden.
    const TBitButton* Button(int row) const { return Window.Buttons[row].get(); }
    const CustomName& RowName(int row) const { return Window.RowNames[row]; }
    // The texts of the last working out: RowClock, RowWeekday, LocalLine, CaptionText, LocalDate.
    const DisplayTexts& Texts() const { return Window.CurrentTexts; }
    // The same texts in the forms of the user's locale, as the window draws them.
    const WindowForms& Forms() const { return Window.CurrentForms; }
    // The local line as the last repaint of the times drew it.
    const TimeText& ShownLocalLine() const { return Window.LocalLineShown; }
    const SettingsSaver& Saver() const { return Window.SettingsSaving; }
    // The face the summer-time indicator was last drawn with.
    IndicatorFace ShownIndicator() const { return Window.IndicatorShown; }
    // True while a set of the computer's clock waits for the system's answer.
    bool ClockSetPending() const { return Window.SetTimePending; }

private:
    const TClockWindow& Window;
};

inline ClockWindowProbe Probe(const TClockWindow& window) { return ClockWindowProbe(window); }

// The details behind the window's boxes: a row's name and time box give the row's details
// (difference from local time, the next change of its clocks), the summer-time indicator
// where its state comes from. They are worked out when a tooltip is asked for and when the
// accessible texts are renewed (at the minute turn), never for a paint.

#include "app/clock_window.h"

#include "app/program_state.h"
#include "engine/hour_arithmetic.h"
#include "exact/exact_display_texts.h"
#include "exact/exact_row_details.h"
#include "exact/local_clock.h"

namespace {

bool Holds(const RECT& area, POINT point)
{
    return point.x >= area.left && point.x < area.right && point.y >= area.top && point.y < area.bottom;
}

}

RowDetails TClockWindow::DetailsOf(int row)
{
    const ClockReader* clock = Services().Clock;
    if (!clock)
        return {};
    // One moment for everything: the local reading and the row's built-in texts are those of
    // that moment, so a check against the database never compares two different minutes.
    const auto now = clock->Read().Moment;
    const ClockReading reading = LocalClockAt(now).Reading;
    DisplayTexts shown;
    ComputeShownTexts({reading, ExactMoment(now).Seconds}, Settings, shown);
    return CurrentRowDetails(reading, now, Settings, row, shown);
}

std::string TClockWindow::IndicatorDetails()
{
    const ClockReader* clock = Services().Clock;
    if (!clock)
        return {};
    return LocalSummerDetails(clock->Read().Moment, Settings);
}

std::optional<ToolTipText> TClockWindow::ToolTipAt(POINT point)
{
    for (int row = 1; row <= DisplayFieldCount; ++row) {
        for (const RECT* box : {&Boxes.NameRect[row], &Boxes.TimeRect[row]}) {
            if (!Holds(*box, point))
                continue;
            std::string text = DetailsTooltip(DetailsOf(row));
            if (text.empty())
                return std::nullopt; // an empty row has no tooltip
            return ToolTipText {std::move(text), *box};
        }
    }
    const RECT indicator = DstIndicatorRect();
    if (Holds(indicator, point))
        return ToolTipText {IndicatorDetails(), indicator};
    return std::nullopt;
}

#pragma once
// TSetTimeDialog: the time to set the computer's clock to. One line, "Set Time: " and the time
// (" a.m.", " p.m." or " Hours"), and four arrows that step the hour and the minute with
// wrap-around; while it is open the time also moves on by a minute as each minute of the
// computer's clock begins, like a clock. OK leaves the shown time in SetTimeHour and SetTimeMinute and ends with 1; Cancel ends
// with 2. The values are read and written in place, never through a transfer record.
//
//   auto dialog = std::make_unique<TSetTimeDialog>(mainWindow, SetTimeDialogTemplate, 12, 9, 30);
//   // shown: "Set Time:  9:30 a.m."; hour up twice, then OK:
//   ExecDialog(std::move(dialog)) == IDOK, SetTimeHour == 11, SetTimeMinute == 30
//
// Wrap rules: hour up 23 -> 0, hour down 0 -> 23; minute up 59 -> 0 and minute down 0 -> 59
// with the hour unchanged; the minute tick at 59 carries into the hour (23:59 -> 0:00).
// Each arrow command comes once per repeat tick of its arrow (every 100 ms while held).
//
// It has the look of the program's dialogs (light gray face, transparent texts, the raised
// frame 8 pixels inside, centred by its client size) from TMessageDialog, without line
// controls of its own.
//
// If set-up cannot start its minute timer it says so in a message box ("Too many timers in use
// to run time set routine.", "Meridex Timer Error", OK and the stop icon) and ends with 2
// before the dialog is shown.

#include <cstdint>
#include <string_view>

#include "controls/spin_button.h"
#include "dialogs/message_dialog.h"
#include "dialogs/set_time_line.h"
#include "platform/ui/window/message_table.h"

// The time the dialog shows and, after OK, the time to set; they keep their last values after
// the dialog is gone.
extern int16_t SetTimeHour;   // [0:23]
extern int16_t SetTimeMinute; // [0:59]

constexpr uint16_t SetTimeTimerId = 411;
constexpr uint16_t SetTimeTimerMilliseconds = 60000; // without a clock to follow

constexpr int16_t SetTimeLineId = 1001;
constexpr int16_t HourUpId = 5001;
constexpr int16_t HourDownId = 5002;
constexpr int16_t MinuteUpId = 5003;
constexpr int16_t MinuteDownId = 5004;

class TSetTimeDialog : public TMessageDialog {
public:
    // timeFormat is the TimeFormat setting (24 for the 24-hour line, anything else 12-hour);
    // hour [0:23] and minute [0:59] start SetTimeHour and SetTimeMinute.
    TSetTimeDialog(TWindow* parent, const DialogTemplate& dialogTemplate, int16_t timeFormat, int16_t hour,
                   int16_t minute);

    // The minute timer stops before OK ends the dialog.
    bool CanClose() override;

    // Owned by the dialog; pending until the template makes their windows.
    TSpinButton& HourUp;
    TSpinButton& HourDown;
    TSpinButton& MinuteUp;
    TSpinButton& MinuteDown;
    int16_t TimeFormat = 12;
    SetTimeLine SetTimeText; // what control 1001 shows

protected:
    bool Dispatch(TMessage& message) override;
    void SetupWindow() override;

private:
    void OnHourUp(TMessage& message);
    void OnHourDown(TMessage& message);
    void OnMinuteUp(TMessage& message);
    void OnMinuteDown(TMessage& message);
    void OnTimer(TMessage& message);
    void OnTimeChange(TMessage& message);
    void OnHelpKey(TMessage& message); // F1
    void ShowSetTimeLine();
    // Tells a reader what each arrow does from the keyboard (its description).
    void DescribeArrows();
    bool ScheduleMinuteTimer();

    static const MessageResponse<TSetTimeDialog> Responses[];
};

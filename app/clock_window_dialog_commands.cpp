// The main window's side of the configuration and location dialogs: each hands its dialog
// copies of the settings, and on OK takes the new values back, applies them to the window and
// rewrites the settings file. Cancel changes nothing.

#include "app/clock_window.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/place_list_notice.h"
#include "app/program_state.h"
#include "dialogs/message_dialog.h"
#include "dialogs/options_dialog.h"
#include "dialogs/options_records.h"
#include "engine/hour_arithmetic.h"
#include "exact/place_catalogue.h"
#include "platform/ui/window/window_operations.h"
#include "resources/dialog_templates_message.h"
#include "resources/dialog_templates_options.h"

void TClockWindow::OnConfiguration(TMessage&)
{
    auto dialog = std::make_unique<TOptionsDialog>(this, ConfigurationDialogTemplate, OptionsMode::Configuration, 0);
    // In exact mode the system's zone stands in for the local zone and its flags: the locked
    // controls show the computer's, and the stored ones stay for when the mode is off again.
    const bool locked = FlagOn(Settings.ExactZones);
    const LocalZoneFields stored = LocalZoneOf(Settings);
    SettingsRecord shown = Settings;
    if (locked) {
        dialog->LocalZone = LocalZoneChoice::Locked;
        SetLocalZone(shown, ComputersLocalZone());
    }
    ConfigurationRecord record = ConfigurationRecordFrom(shown);
    dialog->TransferBuffer = record;
    ZoneSelection = shown.LocalZone;
    if (ExecDialog(std::move(dialog)) != IDOK)
        return;
    ApplyConfigurationRecord(record, ZoneSelection, Settings);
    if (locked)
        SetLocalZone(Settings, stored);

    SetWindowPos(HWindow, KeptTopmost(Settings.TopMost) ? HWND_TOPMOST : HWND_NOTOPMOST, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE);
    // Iconic with the caption clock, the forced refresh puts the time in the caption.
    if (!IsIconic(HWindow) || Settings.IconTime == 0)
        SetWindowText(HWindow, WindowTitle);
    // Nothing the refresh repaints covers the indicator.
    DrawIndicator(IndicatorFaceNow());
    RefreshClock(true);
    SettingsSaving.Save(this, Settings, FilePaths.IniPath);
}

void TClockWindow::OnRowButton(TMessage& message) { SelectLocation(static_cast<int>(message.WParam - RowButtonIdBase)); }

void TClockWindow::OnDoubleClick(TMessage& message)
{
    const POINT click {static_cast<int16_t>(LowWord(message.LParam)), static_cast<int16_t>(HighWord(message.LParam))};
    for (int row = 1; row <= DisplayFieldCount; ++row)
        if (PtInRect(Boxes.NameRect[row], click))
            SelectLocation(row);
}

void TClockWindow::SelectLocation(int row)
{
    auto dialog = std::make_unique<TOptionsDialog>(this, InternationalDialogTemplate, OptionsMode::Location,
                                                   Settings.EnableCustom[row]);
    // The list of places is read when a location dialog first opens, once per run; a table of
    // the database it had to refuse is told then, once.
    const PlaceCatalogue& places = SystemPlaceCatalogue();
    if (!PlaceListTold) {
        PlaceListTold = true;
        if (!places.Notices().empty()) {
            const std::array<std::string, 5> lines = PlaceListNoticeLines(places.Notices().front());
            const std::vector<std::string_view> views(lines.begin(), lines.end());
            ShowMessageDialog(this, MessageDialogTemplate, views);
        }
    }
    dialog->Places = &places;
    LocationRecord record = LocationRecordFrom(Settings, row);
    dialog->TransferBuffer = record;
    // A hand-edited name longer than the record's field is shown and kept whole unless edited.
    std::string wholeName(Settings.Custom[row].View());
    dialog->WholeCustomName = &wholeName;
    // A place the list lacks (a Zone outside it) selects nothing, and OK without a choice keeps it.
    constexpr int16_t noEntry = -1;
    const int shown = places.EntryOf(Settings, row);
    LocationSelection = shown >= 0 ? static_cast<int16_t>(shown) : noEntry;
    if (ExecDialog(std::move(dialog)) != IDOK)
        return;
    ApplyLocationRecord(record, Settings.Zone[row], row, Settings);
    Settings.Custom[row] = wholeName;
    places.Choose(LocationSelection, Settings, row);
    UpdateRowName(row);
    RefreshRow(row);
    SettingsSaving.Save(this, Settings, FilePaths.IniPath);
}

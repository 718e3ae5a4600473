#pragma once
// TOptionsDialog: the configuration dialog (OptionsMode::Configuration, DIALOG_CONFIGURATION)
// and the location selection dialog of one row (OptionsMode::Location,
// DIALOG_SET_INTERNATIONAL), with the look of the
// message dialog. The caller fills the transfer record (options_records.h) and the list's
// exchange value, runs the dialog and, on 1, takes both back.
//
//   ConfigurationRecord record = ConfigurationRecordFrom(Settings);
//   auto dialog = std::make_unique<TOptionsDialog>(mainWindow, ConfigurationDialogTemplate, OptionsMode::Configuration, 0);
//   dialog->TransferBuffer = record;
//   ZoneSelection = Settings.LocalZone;
//   if (ExecDialog(std::move(dialog)) == IDOK) ApplyConfigurationRecord(record, ZoneSelection, Settings);
//
// Configuration control objects: check boxes 1002 .. 1005, radio buttons 1006, 1007 (the zone
// list 1001 has none). Location: the title line 1001 (81 bytes), the name field 1003 (27 bytes,
// typing stops at 26 characters), check boxes 1004, 1005, radio buttons 1006 .. 1009 (the
// location list 1002 has none). A value of no mode makes no control objects.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ui/dialog/dialog.h"
#include "platform/ui/dialog/dialog_template.h"
#include "platform/ui/window/message_table.h"

// The list selections carried in and out of the dialog, for the whole run: the caller sets
// them before the run, the dialog selects that entry and its OK stores the entry then
// selected. With no entry selected (a value outside the list at opening, and the user chose
// none), OK leaves them as the caller set them, so the list's empty-selection value never
// comes back as a zone or location.
extern int16_t ZoneSelection;     // ZoneIndex [0:23]
extern int16_t LocationSelection; // an entry of the location list: a LocationIndex [0:180] or a database place after them

// Whether the configuration dialog offers the local zone and its summer-time and half-hour
// flags. They are locked (shown, disabled, stored back unchanged) while the program takes the
// local zone from the system.
enum class LocalZoneChoice { Offered, Locked };

// Which of the two dialogs a TOptionsDialog is.
enum class OptionsMode : int16_t { Configuration = 1, Location = 2 };

class PlaceCatalogue;

class TOptionsDialog : public TDialog {
public:
    // `flag` becomes CustomNameFlag: the row's EnableCustom for a location, 0 for the configuration.
    TOptionsDialog(TWindow* parent, const DialogTemplate& dialogTemplate, OptionsMode mode, int16_t flag);

    RECT ClientRect;        // taken at set-up; left and top 0
    RECT FrameRect;         // ClientRect inset by 8; the raised frame
    OptionsMode Mode;
    int16_t CustomNameFlag; // location: follows "&Enable Custom Name"; the half-hour box is enabled while non-zero
    LocalZoneChoice LocalZone = LocalZoneChoice::Offered; // configuration; set before the run
    // Location: the caller's copy of the row's whole name, or null. The record holds only 26
    // bytes of a longer name (a hand-edited file's); the field shows it whole, and OK gives the
    // field's whole text back here, so a name nobody edited is kept whole.
    std::string* WholeCustomName = nullptr;
    // Location: the list it offers (not owned), set before the run; LocationSelection is then
    // an entry of it. Without one the list holds the 181 built-in entries.
    const PlaceCatalogue* Places = nullptr;

    bool CanClose() override;

protected:
    bool Dispatch(TMessage& message) override;
    void SetupWindow() override;

private:
    void MakeConfigurationControls();
    void MakeLocationControls();
    void SetUpConfiguration();
    void SetUpLocation();
    void EnableHalfHourBox();

    void OnEnableCustomName(TMessage& message);
    void OnHelp(TMessage& message);
    void OnHelpKey(TMessage& message); // F1: the topic of the dialog's mode
    void OnControlColor(TMessage& message);
    void OnPaint(TMessage& message);
    static const MessageResponse<TOptionsDialog> Responses[];
};

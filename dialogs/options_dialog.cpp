#include "dialogs/options_dialog.h"

#include <memory>
#include <vector>

#include "dialogs/dialog_look.h"
#include "dialogs/message_dialog.h"
#include "dialogs/options_records.h"
#include "dialogs/place_list_search.h"
#include "engine/text_language.h"
#include "engine/zone_tables.h"
#include "exact/place_catalogue.h"
#include "platform/core/system_services.h"
#include "platform/ui/dialog/dialog_heading.h"
#include "platform/ui/dialog/message_boxes.h"
#include "platform/ui/dialog/standard_control_messages.h"
#include "platform/ui/window/window_operations.h"

int16_t ZoneSelection = 0;
int16_t LocationSelection = 0;

namespace {

// The configuration dialog.
constexpr int16_t ZoneListId = 1001;
constexpr int16_t LocalDstId = 1002;
constexpr int16_t LocalHalfId = 1003;
constexpr int16_t TopMostId = 1004;
constexpr int16_t IconTimeId = 1005;
constexpr int16_t TwelveHourId = 1006;
constexpr int16_t TwentyFourHourId = 1007;
constexpr int16_t HelpButtonId = 2000;

// The location dialog.
constexpr int16_t TitleLineId = 1001;
constexpr int16_t LocationListId = 1002;
constexpr int16_t CustomNameId = 1003;
constexpr int16_t EnableCustomId = 1004;
constexpr int16_t CustomHalfId = 1005;
constexpr int16_t FirstColorId = 1006;
constexpr int16_t LastColorId = 1009;


// Adds the texts at the end of the list, in their order, so that entry k is text k.
template <std::size_t N>
void FillList(HWND dialog, int16_t list, const std::array<std::string_view, N>& texts)
{
    for (std::string_view text : texts)
        SendDlgItemMessage(dialog, list, CB_ADDSTRING, 0, text);
}

// An index outside the list (a negative one too) leaves no entry selected.
void SelectEntry(HWND dialog, int16_t list, int16_t index)
{
    SendDlgItemMessage(dialog, list, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
}

// The selected entry into `selection`; with none selected `selection` keeps its value.
void StoreSelection(HWND dialog, int16_t list, int16_t& selection)
{
    const LRESULT selected = SendDlgItemMessage(dialog, list, CB_GETCURSEL, 0, 0);
    if (selected != CB_ERR)
        selection = static_cast<int16_t>(selected);
}

}

// The 1004 entry is the topmost box in the configuration dialog and "&Enable Custom Name" in
// the location dialog; its response acts there only. HELP (2000) exists in the configuration
// dialog only.
const MessageResponse<TOptionsDialog> TOptionsDialog::Responses[] = {
    OnChild(EnableCustomId, &TOptionsDialog::OnEnableCustomName),
    OnChild(HelpButtonId, &TOptionsDialog::OnHelp),
    OnMessage(WM_HELP, &TOptionsDialog::OnHelpKey),
    OnMessage(WM_CTLCOLOR, &TOptionsDialog::OnControlColor),
    OnMessage(WM_PAINT, &TOptionsDialog::OnPaint),
};

TOptionsDialog::TOptionsDialog(TWindow* parent, const DialogTemplate& dialogTemplate, OptionsMode mode, int16_t flag)
    : TDialog(parent, dialogTemplate)
    , Mode(mode)
    , CustomNameFlag(flag)
{
    if (Mode == OptionsMode::Configuration)
        MakeConfigurationControls();
    else if (Mode == OptionsMode::Location)
        MakeLocationControls();
}

void TOptionsDialog::MakeConfigurationControls()
{
    for (int16_t id : {LocalDstId, LocalHalfId, TopMostId, IconTimeId})
        MakeControl<TCheckBox>(id);
    MakeControl<TRadioButton>(TwelveHourId);
    MakeControl<TRadioButton>(TwentyFourHourId);
}

void TOptionsDialog::MakeLocationControls()
{
    MakeControl<TStatic>(TitleLineId, static_cast<uint16_t>(TitleLineSize));
    MakeControl<TEdit>(CustomNameId, static_cast<uint16_t>(CustomNameFieldSize));
    MakeControl<TCheckBox>(EnableCustomId);
    MakeControl<TCheckBox>(CustomHalfId);
    for (int16_t id = FirstColorId; id <= LastColorId; ++id)
        MakeControl<TRadioButton>(id);
}

bool TOptionsDialog::Dispatch(TMessage& message)
{
    return DispatchResponses(*this, Responses, message) || TDialog::Dispatch(message);
}

void TOptionsDialog::SetupWindow()
{
    TDialog::SetupWindow();
    const DialogFrame frame = CentreDialog(HWindow);
    ClientRect = frame.ClientRect;
    FrameRect = frame.FrameRect;
    if (Mode == OptionsMode::Configuration)
        SetUpConfiguration();
    else if (Mode == OptionsMode::Location)
        SetUpLocation();
}

void TOptionsDialog::SetUpConfiguration()
{
    SetDialogHeading(HWindow, std::string(TextInLanguage("Configuration")));
    FillList(HWindow, ZoneListId, ZoneNames);
    SelectEntry(HWindow, ZoneListId, ZoneSelection);
    if (LocalZone == LocalZoneChoice::Locked)
        for (int16_t id : {ZoneListId, LocalDstId, LocalHalfId})
            EnableWindow(GetDlgItem(HWindow, id), false);
}

void TOptionsDialog::SetUpLocation()
{
    // The heading line and the row's title line, as a sighted user reads them at the top.
    SetDialogHeading(HWindow, FormatInLanguage("International Location Selection, {0}", {GetDlgItemText(HWindow, TitleLineId)}));
    if (Places) {
        // The whole list at once, each entry found also by its other names and country, the
        // biggest city of a name first.
        std::vector<std::string_view> texts;
        texts.reserve(Places->Entries().size());
        for (const CatalogueEntry& entry : Places->Entries())
            texts.push_back(entry.Text);
        const ClockReader* clock = Services().Clock;
        const auto now = clock ? clock->Read().Moment : std::chrono::system_clock::time_point {};
        FillListEntries(HWindow, LocationListId, texts, std::make_shared<PlaceListSearch>(*Places, now));
    } else {
        FillList(HWindow, LocationListId, LocationNames);
    }
    SelectEntry(HWindow, LocationListId, LocationSelection);
    EnableHalfHourBox();
    if (WholeCustomName)
        SetDlgItemText(HWindow, CustomNameId, *WholeCustomName);
}

void TOptionsDialog::EnableHalfHourBox() { EnableWindow(GetDlgItem(HWindow, CustomHalfId), CustomNameFlag != 0); }

bool TOptionsDialog::CanClose()
{
    if (Mode == OptionsMode::Configuration) {
        StoreSelection(HWindow, ZoneListId, ZoneSelection);
        return true;
    }
    if (Mode != OptionsMode::Location)
        return true;
    StoreSelection(HWindow, LocationListId, LocationSelection);
    // A name of blanks counts as empty: the settings file trims it, so it would read back empty.
    const std::string name = GetDlgItemText(HWindow, CustomNameId);
    const bool blank = name.find_first_not_of(" \t") == std::string::npos;
    if (IsDlgButtonChecked(HWindow, EnableCustomId) == 1 && blank) {
        MessageBeep(0);
        ShowCustomNameWarning(this);
        // The keyboard goes to the field the warning is about.
        SetFocus(GetDlgItem(HWindow, CustomNameId));
        return false;
    }
    if (WholeCustomName)
        *WholeCustomName = name;
    return true;
}

void TOptionsDialog::OnEnableCustomName(TMessage&)
{
    if (Mode != OptionsMode::Location)
        return;
    // A hand-edited value other than 0 and 1 stays as it is, and keeps the box enabled.
    if (CustomNameFlag == 0)
        CustomNameFlag = 1;
    else if (CustomNameFlag == 1)
        CustomNameFlag = 0;
    EnableHalfHourBox();
}

void TOptionsDialog::OnHelp(TMessage&) { ShowHelpTopic(HWindow, ConfigurationHelpContext); }

void TOptionsDialog::OnHelpKey(TMessage&)
{
    if (Mode == OptionsMode::Location)
        ShowHelpTopic(HWindow, LocationHelpContext);
    else if (Mode == OptionsMode::Configuration)
        ShowHelpTopic(HWindow, ConfigurationHelpContext);
    else
        ShowHelpContents(HWindow);
}

void TOptionsDialog::OnControlColor(TMessage& message)
{
    if (!AnswerControlColor(message))
        DefWndProc(message);
}

void TOptionsDialog::OnPaint(TMessage&) { PaintRaisedFrame(HWindow, FrameRect); }

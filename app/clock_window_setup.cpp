#include "app/clock_window.h"

#include <array>
#include <string_view>
#include <vector>

#include "app/program_state.h"
#include "controls/bit_button.h"
#include "dialogs/message_dialog.h"
#include "engine/row_names.h"
#include "engine/text_language.h"
#include "exact/database_zones.h"
#include "platform/core/help_file.h"
#include "platform/core/system_services.h"
#include "platform/ui/dialog/dialog_keyboard.h"
#include "platform/ui/dialog/message_boxes.h"
#include "platform/ui/gdi/gdi_objects.h"
#include "platform/ui/gdi/icons.h"
#include "platform/ui/window/accessibility.h"
#include "platform/ui/window/menus.h"
#include "platform/ui/window/messaging.h"
#include "platform/ui/window/timers.h"
#include "platform/ui/window/window_creation.h"
#include "platform/ui/window/window_operations.h"
#include "resources/dialog_templates_message.h"
#include "resources/menu_resource.h"
#include "settings/settings_file.h"

namespace {

constexpr int16_t ButtonPitch = 60;
constexpr int NormalFaceBase = 1001;
constexpr int PressedFaceBase = 2001;
constexpr int FocusFaceBase = 3001;
constexpr int16_t DisplayFontHeight = 16;
constexpr uint8_t VariableSwissPitch = 0x22;

// No machine has "MX2Font": the layer's font matching stands in a sans-serif of Arial's
// widths, so that the local time and the date share the bottom box without running into each
// other (where the machine has only wider faces, the layer draws them smaller for the same
// reason).
constexpr const char* DisplayFontFace = "MX2Font";

// TRANSLATORS: a notice is five lines of a box about 46 characters wide; the first is its title.
constexpr std::array<std::string_view, 5> SupportFileWarning = {
    MarkedText("Meridex File Warning"),
    MarkedText("One or more support files are invalid or"),
    MarkedText("missing from your Meridex 2.1 directory."),
    MarkedText("Selected program features may be unavailable."),
    MarkedText("Consult the help system for more information."),
};

std::array<std::string_view, 5> SettingsFileNotice(int16_t privateMode)
{
    const bool isPrivate = privateMode == 1;
    return {
        isPrivate ? MarkedText("Meridex .INI File Notice (Private Mode)") : MarkedText("Meridex .INI File Notice (Normal Mode)"),
        MarkedText("The MERDX21.INI file is invalid or missing"),
        isPrivate ? MarkedText("from your Meridex default directory.") : MarkedText("from your configuration directory."),
        MarkedText("Meridex will create a new MERDX21.INI"),
        MarkedText("file with default at-start values."),
    };
}

}

TClockWindow::TClockWindow()
    : TWindow(nullptr, WindowTitle)
{
    ScreenWidth = GetSystemMetrics(SM_CXSCREEN);
    ScreenHeight = GetSystemMetrics(SM_CYSCREEN);
    CreateButtons();

    Attr.W = WindowWidth;
    Attr.H = static_cast<int16_t>(GetSystemMetrics(SM_CYCAPTION) + BaseHeight + GetSystemMetrics(SM_CYMENU));
    Attr.Menu = LoadMenu(ClockMenu);
    Attr.Style = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    Attr.ExStyle = WS_EX_TOPMOST;

    if (ScreenWidth < MinimumScreenWidth || ScreenHeight < MinimumScreenHeight) {
        MessageBox(NoWindow, TextInLanguage("This program requires VGA (640x480) resolution."),
                   TextInLanguage("Meridex Load Error - Video"),
                   MB_OK | MB_ICONHAND);
        ScreenRefused = true;
    }
}

TClockWindow::~TClockWindow()
{
    Destroy();
    for (int row = 1; row <= DisplayFieldCount; ++row)
        Buttons[row].reset();
    if (Attr.Menu)
        DestroyMenu(Attr.Menu);
}

void TClockWindow::CreateButtons()
{
    for (int k = 0; k < DisplayFieldCount; ++k) {
        Buttons[k + 1] = std::make_unique<TBitButton>(this, RowButtonId(k + 1),
                                                      static_cast<int16_t>(ButtonPitch * k), int16_t{0},
                                                      NormalFaceBase + k, PressedFaceBase + k, FocusFaceBase + k);
        Buttons[k + 1]->AccessibleName = FormatInLanguage("Display field {0}", {std::to_string(k + 1)});
    }
}

std::string_view TClockWindow::GetClassName() const { return "MeridexClock"; }

void TClockWindow::GetWindowClass(WindowClassAttributes& attributes) const
{
    TWindow::GetWindowClass(attributes);
    attributes.Style = CS_HREDRAW | CS_VREDRAW | CS_DBLCLKS;
    attributes.Background = GetStockObject(LTGRAY_BRUSH);
    attributes.Icon = LoadIcon("MX_ICON_1");
}

void TClockWindow::SetupWindow() { SetUp(); }

void TClockWindow::SetUp()
{
    TWindow::SetupWindow();
    EnableDialogKeyboard(HWindow);
    SetDialogKeyExtension(HWindow, [this](HWND, const TMessage& message) { return OnRowKey(message); });

    Font = CreateFont(DisplayFontHeight, 0, 0, 0, FW_NORMAL, 0, 0, 0, ANSI_CHARSET, 0, 0, PROOF_QUALITY,
                             VariableSwissPitch, DisplayFontFace);

    RECT client;
    GetClientRect(HWindow, client);
    SetWindowPos(HWindow, HWND_TOP, static_cast<int16_t>(ScreenWidth / 2 - client.right / 2),
                 static_cast<int16_t>(ScreenHeight / 2 - client.bottom / 2), 0, 0, SWP_NOSIZE);

    DstOffBitmap = LoadBitmap("BMP_DSTOFF");
    DstOnBitmap = LoadBitmap("BMP_DSTON");
    DstCheckBitmap = LoadBitmap("BMP_DSTCHECK");
    TrimBitmap = LoadBitmap("BMP_TRIM");

    // Without a path service nothing is read or written: the paths stay empty.
    if (const PathSource* paths = Services().Paths)
        FilePaths = BuildFilePaths(PrivateMode, *paths);
    ShowStartNotices();

    Layout(true, true);
    // The window itself holds the keyboard focus until Tab takes it to a button: a reader then
    // hears the first row, what the window is for, where nothing would have the focus, and Up
    // and Down move it to the others (OnRowKey); Space and Enter press no button, as before.
    SetAccessibleFocusItem(HWindow, ReaderItem);
    SetFocus(HWindow);
    UpdateButtonBarItem();
    UpdateExactZonesItem();

    CurrentTexts = DisplayTexts{};
    LocalLineShown.Clear();
    for (int row = 1; row <= DisplayFieldCount; ++row)
        UpdateRowName(row);

    if (!ScheduleClockTimer()) {
        MessageBox(HWindow, TextInLanguage("Too many internal timers in use.  Cannot load Meridex."),
                   TextInLanguage("Meridex Timer Error"),
                   MB_OK | MB_ICONHAND);
        // Destroying the window during its own creation ends the start: no window, exit code 0.
        DestroyWindow(HWindow);
    }
}

void TClockWindow::ShowStartNotices()
{
    auto tell = [this](const auto& lines) {
        const std::vector<std::string_view> views(lines.begin(), lines.end());
        ShowMessageDialog(this, MessageDialogTemplate, views);
    };
    // The settings file is read once here; what it is decides what the user is told. Whenever
    // the program runs on its first-start values, they show the exact time zones and keep the
    // computer's own zone for the built-in mode. A file that exists keeps its mode and its zone.
    const SettingsReading reading = ReadSettingsFile(FilePaths.IniPath);
    // The clock of the user's locale is the first start's choice; a file keeps the user's own.
    const int16_t timeFormat = FirstStartTimeFormat(Services().Forms);
    if (FilePaths.IniPath.empty()) {
        // Nowhere to keep the settings: never the working directory instead.
        tell(NoSettingsFolderLines(PrivateMode));
        SettingsSaving.ToldAtStart();
        Settings = FirstStartSettings(ComputersLocalZone(), timeFormat);
    } else if (reading.Status == ProfileLoadStatus::Unreadable) {
        // The file stays as it is: a save would lose whatever it holds.
        tell(UnreadableSettingsLines(FilePaths.IniPath, reading.Problem));
        SettingsSaving.ToldAtStart();
        Settings = FirstStartSettings(ComputersLocalZone(), timeFormat);
    } else if (reading.Status == ProfileLoadStatus::Missing) {
        tell(SettingsFileNotice(PrivateMode));
        // Defaults that could not be written are still the values a first start shows; reading
        // the missing file instead would leave every row empty.
        const LocalZoneFields localZone = ComputersLocalZone();
        Settings = SettingsSaving.SaveDefaults(this, FilePaths.IniPath, localZone, timeFormat)
            ? ReadSettings(FilePaths.IniPath)
            : FirstStartSettings(localZone, timeFormat);
    } else {
        Settings = reading.Settings;
        TellPlaceProblems(reading);
    }
    if (!SupportFilesPresent(FilePaths))
        ShowMessageDialog(this, MessageDialogTemplate, SupportFileWarning);
}

void TClockWindow::TellPlaceProblems(const SettingsReading& reading)
{
    // Once for all rows: a key the reader refused (its row is empty), or a zone this computer's
    // database lacks (its row shows the place's name without a time, and its details say why).
    // Either value stays in the record's file as it is until the user chooses another place
    // for the row: the file may go back to a computer that has the zone.
    std::vector<int> rows;
    PlaceProblem first = PlaceProblem::None;
    std::string value;
    for (int row = 1; row <= DisplayFieldCount; ++row) {
        PlaceKeyProblem problem = reading.PlaceProblems[row];
        if (problem.Problem == PlaceProblem::None && RowShowsDatabasePlace(Settings, row)
            && !DatabaseZone(Settings.Place[row].Zone.View()))
            problem = {PlaceProblem::UnknownZone, PlaceValueText(Settings.Place[row])};
        if (problem.Problem == PlaceProblem::None)
            continue;
        if (rows.empty()) {
            first = problem.Problem;
            value = problem.Value;
        }
        rows.push_back(row);
    }
    if (rows.empty())
        return;
    const std::array<std::string, 5> lines = PlaceProblemLines(rows, first, value);
    const std::vector<std::string_view> views(lines.begin(), lines.end());
    ShowMessageDialog(this, MessageDialogTemplate, views);
}

void TClockWindow::UpdateRowName(int row) { RowNames[row] = ::RowName(Settings, row).View(); }

void TClockWindow::UpdateButtonBarItem()
{
    ModifyMenu(GetMenu(HWindow), CM_TOGGLE_BUTTON_BAR, MF_BYCOMMAND | MF_STRING, CM_TOGGLE_BUTTON_BAR,
               TextInLanguage(ButtonBarShown(Settings.ButtonBar) ? MarkedText("Hide &ButtonBar") : MarkedText("Show &ButtonBar")));
}

void TClockWindow::OnDestroy(TMessage&)
{
    KillTimer(HWindow, ClockTimerId);
    // A window ended without its close check (the program is taken down, not closed) has no
    // moment for a notice: a place that cannot be saved then is only lost.
    if (!PositionSaved)
        SavePosition(SaveFailureNotice::Quiet);
    for (HGDIOBJ object : {Font, DstOffBitmap, DstOnBitmap, DstCheckBitmap, TrimBitmap})
        DeleteObject(object);
    Font = DstOffBitmap = DstOnBitmap = DstCheckBitmap = TrimBitmap = 0;
    for (int row = 1; row <= DisplayFieldCount; ++row)
        Buttons[row].reset();
    if (HelpEngine* help = Services().Help)
        help->WinHelp(HWindow, HelpFileName, HelpCommand::Quit, 0);
}

// Ctrl+1 .. Ctrl+6 do what the bar's buttons do, also while the bar is hidden: the keyboard's
// way to a row's location dialog. A held key opens it once. While the window itself has the
// focus, Up and Down move a reader from row to row and to the bottom line; nothing is drawn, as
// those keys did nothing there before.
bool TClockWindow::OnRowKey(const TMessage& message)
{
    const bool upOrDown = message.WParam == VK_UP || message.WParam == VK_DOWN;
    if (message.Message == WM_KEYDOWN && upOrDown && GetFocus() == HWindow && GetKeyState(VK_CONTROL) >= 0
        && GetKeyState(VK_MENU) >= 0 && GetKeyState(VK_SHIFT) >= 0) {
        constexpr std::size_t BottomLine = DisplayFieldCount;
        if (message.WParam == VK_UP && ReaderItem > 0)
            --ReaderItem;
        else if (message.WParam == VK_DOWN && ReaderItem < BottomLine)
            ++ReaderItem;
        SetAccessibleFocusItem(HWindow, ReaderItem);
        return true;
    }
    if (message.Message != WM_KEYDOWN || message.WParam < '1' || message.WParam > '0' + DisplayFieldCount ||
        GetKeyState(VK_CONTROL) >= 0 || GetKeyState(VK_MENU) < 0 || GetKeyState(VK_SHIFT) < 0)
        return false;
    const int row = static_cast<int>(message.WParam - '0');
    // As the row's button posts it, hidden or not: the notification names the button.
    if (!(message.LParam & KeyWasDownBit) && Buttons[row])
        PostMessage(HWindow, WM_COMMAND, RowButtonId(row), MakeLParam(Buttons[row]->HWindow, 0));
    return true;
}

// Exact time zones: the rows follow the time-zone database and the local zone is the
// system's own. The Options menu's "&Exact Time Zones" switches the mode; the refresh and the
// summer-time indicator follow it. The computer's zone in the built-in mode's terms serves a
// first start and the configuration dialog while the mode is on.

#include "app/clock_window.h"

#include "app/program_state.h"
#include "engine/hour_arithmetic.h"
#include "engine/text_language.h"
#include "exact/exact_row_details.h"
#include "exact/local_clock.h"
#include "exact/system_zone.h"
#include "platform/ui/window/accessibility.h"
#include "platform/ui/window/menus.h"
#include "resources/menu_resource.h"

void TClockWindow::OnToggleExactZones(TMessage&)
{
    Settings.ExactZones = FlagOn(Settings.ExactZones) ? 0 : 1;
    SettingsSaving.SaveExactZones(this, Settings.ExactZones, FilePaths.IniPath);
    UpdateExactZonesItem();
    // The menu item's check mark does not reach a screen reader when it is off: say the new state.
    AnnounceToReader(HWindow, std::string(TextInLanguage(FlagOn(Settings.ExactZones) ? MarkedText("Exact Time Zones on")
                                                                                  : MarkedText("Exact Time Zones off"))));
    // The indicator's place is not among what the refresh repaints.
    DrawIndicator(IndicatorFaceNow());
    RefreshClock(true);
}

void TClockWindow::UpdateExactZonesItem()
{
    CheckMenuItem(GetMenu(HWindow), CM_EXACT_ZONES, MF_BYCOMMAND | (FlagOn(Settings.ExactZones) ? MF_CHECKED : MF_UNCHECKED));
}

// The setting in the built-in mode, unless the computer's zone keeps another offset now; in
// exact mode whether the system's zone is on summer time now.
IndicatorFace TClockWindow::IndicatorFaceNow()
{
    const ClockReader* clock = Services().Clock;
    if (!FlagOn(Settings.ExactZones)) {
        if (clock && LocalSettingsMismatch(clock->Read().Moment, Settings) != 0)
            return IndicatorFace::SettingsDiffer;
        return Settings.LocalDST == 0 ? IndicatorFace::SummerTimeOff : IndicatorFace::SummerTimeOn;
    }
    return clock && LocalZoneIsOnSummerTime(clock->Read().Moment) ? IndicatorFace::SummerTimeOn : IndicatorFace::SummerTimeOff;
}

LocalZoneFields TClockWindow::ComputersLocalZone()
{
    // Without a clock there is no moment to read the zone at: GMT, as the program began.
    const ClockReader* clock = Services().Clock;
    return clock ? LocalZoneAt(clock->Read().Moment) : LocalZoneFields {};
}

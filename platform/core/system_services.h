#pragma once
// The program's one seam to the system: everything it asks of the machine outside its own
// windows goes through these interfaces. Each has a real implementation (the Qt-free ones in
// platform/core, the others in platform/ui) and tests install doubles with ScopedServices.
//
//   FakeClock clock({1993, 1, 1, 5, 0, 5, 0});
//   ScopedServices guard({.Clock = &clock});   // Services().Clock->Read().Local.Minute == 5

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/geometry.h"
#include "platform/core/locale_forms.h"
#include "platform/core/messages.h"

// The local date and time as the clock reports it.
struct LocalDateTime {
    int16_t Year = 0;    // four digits
    int16_t Month = 0;   // [1:12]
    int16_t Day = 0;     // [1:31]
    int16_t Weekday = 0; // [0:6], 0 == Sunday
    int16_t Hour = 0;    // [0:23]
    int16_t Minute = 0;  // [0:59]
    int16_t Second = 0;  // [0:59]
    bool operator==(const LocalDateTime&) const = default;
};

// One reading of the clock: the local date and time and the moment they belong to, taken
// together, so that nothing worked out from a reading mixes two seconds (the local fields of
// one second with the moment of the next).
struct ClockSample {
    LocalDateTime Local;
    std::chrono::system_clock::time_point Moment;
};

class ClockReader {
public:
    virtual ~ClockReader() = default;
    virtual ClockSample Read() const = 0;
};

// The moment at which the process's time zone shows the local reading (as mktime resolves a
// reading that occurs twice): for a clock that knows only local fields.
//   with TZ "UTC0": MomentOfLocalTime({1993, 1, 1, 5, 0, 0, 0}) == 725846400 s after 1970
std::chrono::system_clock::time_point MomentOfLocalTime(const LocalDateTime& local);

// What a refusal leaves behind.
enum class ClockRefusalKind : uint8_t {
    Final,         // the clock was left as it was
    NoTimeService, // there is no time service to ask: another way may be tried
    Unanswered,    // the time service did not answer in time: it may still apply the change
};

// Setting the computer's clock can be refused (no authorisation, no time service);
// the outcome says so in words the user can be shown.
struct ClockSetOutcome {
    bool Succeeded = false;
    std::string Reason; // empty on success
    ClockRefusalKind Refusal = ClockRefusalKind::Final; // meaningful only when not Succeeded
};

// Called once with the outcome of a set.
using ClockSetAnswer = std::function<void(const ClockSetOutcome&)>;

class SystemClockSetter {
public:
    virtual ~SystemClockSetter() = default;
    // Sets the local time to hour:minute with seconds and hundredths 0; the date stays.
    // `answer` is called exactly once: before this returns, or later from the event loop
    // while the program goes on running (the time service may first ask the user for
    // authorisation, which can take minutes). A setter destroyed before it answered never calls it.
    virtual void SetLocalTime(int16_t hour, int16_t minute, ClockSetAnswer answer) = 0;
};

class VersionSource {
public:
    virtual ~VersionSource() = default;
    // Low byte the major version, high byte the minor version: 3.10 is 0x0A03.
    virtual uint16_t GetVersion() const = 0;
};

class ScreenMetrics {
public:
    virtual ~ScreenMetrics() = default;
    // The primary screen in device-independent pixels.
    virtual int16_t ScreenWidth() const = 0;
    virtual int16_t ScreenHeight() const = 0;
    // The part of each screen that windows may use (without panels and docks), in the
    // desktop's coordinates. By default the primary screen alone, at 0, 0.
    virtual std::vector<RECT> ScreenAreas() const;
    // True when the program may place its own windows (X11); false where the display server
    // places them and ignores where a program asks (Wayland).
    virtual bool PlacesWindows() const { return true; }
};

class PathSource {
public:
    virtual ~PathSource() = default;
    // Full path of the running executable, e.g. "/usr/lib/meridex/meridex".
    virtual std::string ExecutablePath() const = 0;
    // The user's configuration directory: $XDG_CONFIG_HOME, else ~/.config (no trailing slash).
    virtual std::string ConfigDirectory() const = 0;
};

enum class HelpCommand : uint16_t {
    Context = 0x0001,  // HELP_CONTEXT: open at a context number
    Quit = 0x0002,     // HELP_QUIT: the owner is done with the file
    Contents = 0x0003, // HELP_CONTENTS: open at the contents topic
};

class HelpEngine {
public:
    virtual ~HelpEngine() = default;
    // Asks the help engine to act on a help file named without a path ("MERDX21.HLP").
    virtual bool WinHelp(HWND owner, std::string_view file, HelpCommand command, uint32_t data) = 0;
};

class Beeper {
public:
    virtual ~Beeper() = default;
    virtual void MessageBeep(uint16_t type) = 0;
};

constexpr uint16_t MB_OK = 0x0000;
constexpr uint16_t MB_ICONHAND = 0x0010;
constexpr int IDOK = 1;
constexpr int IDCANCEL = 2;

class MessageBoxPresenter {
public:
    virtual ~MessageBoxPresenter() = default;
    // Shows a modal message box and returns the button pressed (IDOK for an OK-only box).
    virtual int MessageBox(HWND owner, std::string_view text, std::string_view title, uint16_t style) = 0;
};

class ClipboardWriter {
public:
    virtual ~ClipboardWriter() = default;
    // Puts plain text (Windows ANSI, lines ending in "\n") on the desktop's clipboard, in
    // place of what it held.
    virtual void SetClipboardText(std::string_view text) = 0;
};

// One clock per settings file: a second start on the file a running copy holds brings that
// copy's window forward and ends, so two windows never overwrite each other's settings.
enum class InstanceClaim : uint8_t {
    Claimed,       // this run holds the file until it ends
    Unreachable,   // this run holds the file, but later starts cannot reach it to ask for the window
    HeldElsewhere, // another running copy holds it and was asked to show its window
    Unanswered,    // another running copy holds it and did not answer in time
    Unavailable,   // no private place to meet in, or no lock: the run goes on unguarded
};

struct InstanceClaimOutcome {
    InstanceClaim Claim = InstanceClaim::Claimed;
    std::string Reason; // for Unreachable and Unavailable, what failed: "no socket: Permission denied"
};

class InstanceRegistry {
public:
    virtual ~InstanceRegistry() = default;
    // Claims the settings file at `settingsPath` for this run. While the claim holds,
    // `activate` is called from the event loop whenever another start on the same file asks
    // for the window.
    virtual InstanceClaimOutcome Claim(const std::string& settingsPath, std::function<void()> activate) = 0;
};

// The services in force. Members the running program has not installed yet are null.
struct SystemServices {
    ClockReader* Clock = nullptr;
    SystemClockSetter* ClockSetter = nullptr;
    VersionSource* Version = nullptr;
    ScreenMetrics* Screen = nullptr;
    PathSource* Paths = nullptr;
    HelpEngine* Help = nullptr;
    Beeper* Beep = nullptr;
    MessageBoxPresenter* MessageBoxes = nullptr;
    ClipboardWriter* Clipboard = nullptr;
    InstanceRegistry* Instances = nullptr;
    // The dates and times in the user's language; null keeps the program's own English texts.
    LocaleForms* Forms = nullptr;
};

SystemServices& Services();

// Replaces the non-null members of `replacements` for its lifetime and restores the
// previous services when it goes out of scope.
class ScopedServices {
public:
    explicit ScopedServices(const SystemServices& replacements);
    ~ScopedServices();
    ScopedServices(const ScopedServices&) = delete;
    ScopedServices& operator=(const ScopedServices&) = delete;

private:
    SystemServices Saved;
};

/*
 * Builds the desktop implementations of the program's services as members of one heap object, then
 * publishes their addresses together through a ScopedServices guard. The locale name read at the
 * start chooses both the date and time forms and the fallback faces.
 */
#include "platform/ui/services/system_services_install.h"

#include "platform/core/clock_reader.h"
#include "platform/core/display_check.h"
#include "platform/core/locale_forms.h"
#include "platform/core/path_source.h"
#include "platform/core/system_services.h"
#include "platform/core/version_source.h"
#include "platform/ui/services/internal/clock_setter_chain.h"
#include "platform/ui/services/internal/help_engine.h"
#include "platform/ui/window/messaging.h"
#include "platform/ui/services/qt_clipboard.h"
#include "platform/ui/services/qt_locale_forms.h"
#include "platform/ui/gdi/fallback_faces.h"
#include "platform/ui/window/internal/native_lookup.h"
#include "platform/ui/services/qt_message_boxes.h"
#include "platform/ui/services/single_instance.h"
#include "platform/ui/services/system_screen.h"

struct InstalledSystemServices::Parts {
    // The forms of dates and times come from LC_ALL, LC_TIME or LANG; none under C and US English.
    std::string FormsLocale = FormsLocaleName(ProcessEnvironment);
    // Reads FormsLocale, so it must be declared after it: members are initialised in declaration
    // order.
    std::unique_ptr<QtLocaleForms> Forms = MakeLocaleForms(FormsLocale);
    SystemClockReader Clock;
    SystemClockSetterChain ClockSetter;
    SystemVersionSource Version;
    SystemScreenMetrics Screen;
    SystemPathSource Paths;
    ViewerHelpEngine Help {&FrameWidgetOf};
    QtBeeper Beep;
    QtMessageBoxPresenter MessageBoxes;
    QtClipboardWriter Clipboard;
    DesktopInstanceRegistry Instances;
    // Must stay the last member: it is then built once everything it points to exists, and
    // destroyed before any of it goes.
    ScopedServices Guard {{
        .Clock = &Clock,
        .ClockSetter = &ClockSetter,
        .Version = &Version,
        .Screen = &Screen,
        .Paths = &Paths,
        .Help = &Help,
        .Beep = &Beep,
        .MessageBoxes = &MessageBoxes,
        .Clipboard = &Clipboard,
        .Instances = &Instances,
        .Forms = Forms.get(),
    }};
};

InstalledSystemServices::InstalledSystemServices() : Installed(std::make_unique<Parts>())
{
    // Runs after Parts is complete, so the services are already installed here.
    UseFallbackFaces(LocaleTag(Installed->FormsLocale));
}

// Defaulted here, not in the header, because unique_ptr can delete Parts only where its definition
// is visible.
InstalledSystemServices::~InstalledSystemServices() = default;

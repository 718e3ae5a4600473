#include "platform/ui/services/system_services_install.h"

#include "platform/core/clock_reader.h"
#include "platform/core/path_source.h"
#include "platform/core/system_services.h"
#include "platform/core/version_source.h"
#include "platform/ui/services/internal/clock_setter_chain.h"
#include "platform/ui/services/internal/help_engine.h"
#include "platform/ui/window/messaging.h"
#include "platform/ui/services/qt_clipboard.h"
#include "platform/ui/window/internal/native_lookup.h"
#include "platform/ui/services/qt_message_boxes.h"
#include "platform/ui/services/single_instance.h"
#include "platform/ui/services/system_screen.h"

struct InstalledSystemServices::Parts {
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
    }};
};

InstalledSystemServices::InstalledSystemServices() : Installed(std::make_unique<Parts>()) {}

InstalledSystemServices::~InstalledSystemServices() = default;

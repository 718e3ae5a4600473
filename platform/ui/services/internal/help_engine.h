#pragma once
// The program's help engine: WinHelp opens, moves and closes HelpViewer windows.
//
// A file named without a directory ("MERDX21.HLP") is looked for beside the running
// executable only, where the start-up check looks for it too; an absolute path is taken as
// it is. There is one viewer per help file: a second request moves and raises the open one.
//
//   Contents  opens the file at its contents topic (data is not used)
//   Context   opens the topic with context number `data`; an unknown number opens the
//             contents with a one-line note saying so
//   Quit      closes and forgets the viewer of that file, if one is open
//
// WinHelp returns false when the file is missing, unreadable, empty or malformed (the viewer
// is shown and says why) and for an unknown command; true otherwise.
//
// The owner is the window asking. `ResolveOwner` turns its handle into its widget, whose
// window becomes the viewer's transient parent, so the viewer stays usable above a modal
// dialog that asked for it; a handle it cannot resolve leaves the viewer without one.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/core/system_services.h"

class HelpViewer;
class QWidget;

using HelpOwnerResolver = std::function<QWidget*(HWND)>;

class ViewerHelpEngine final : public HelpEngine {
public:
    explicit ViewerHelpEngine(HelpOwnerResolver resolveOwner);
    ~ViewerHelpEngine() override;
    ViewerHelpEngine(const ViewerHelpEngine&) = delete;
    ViewerHelpEngine& operator=(const ViewerHelpEngine&) = delete;

    bool WinHelp(HWND owner, std::string_view file, HelpCommand command, uint32_t data) override;

    // The open viewer of a help file, named as WinHelp names it; null when there is none. For
    // the tests, which look inside the viewer (this header is the layer's own).
    HelpViewer* ViewerFor(std::string_view file) const;

    // Where a help file of that name is looked for, e.g. "/opt/meridex/MERDX21.HLP".
    static std::string HelpFilePath(std::string_view file);

private:
    HelpViewer& OpenViewer(HWND owner, const std::string& path);

    HelpOwnerResolver ResolveOwner;
    std::map<std::string, std::unique_ptr<HelpViewer>> Viewers; // by help file path
};

#include "platform/ui/services/internal/help_engine.h"

#include <QWidget>
#include <QWindow>

#include <filesystem>

#include "platform/ui/services/internal/help_viewer.h"

namespace {

// True when the window or one of the windows it is transient for is kept on top.
bool KeptOnTop(const QWindow* window)
{
    for (; window; window = window->transientParent())
        if (window->flags() & Qt::WindowStaysOnTopHint)
            return true;
    return false;
}

}

ViewerHelpEngine::ViewerHelpEngine(HelpOwnerResolver resolveOwner)
    : ResolveOwner(std::move(resolveOwner))
{
}

ViewerHelpEngine::~ViewerHelpEngine() = default;

std::string ViewerHelpEngine::HelpFilePath(std::string_view file)
{
    const std::filesystem::path name(file);
    // Without a path service the name stays relative and is looked for in the current directory.
    if (name.is_absolute() || !Services().Paths)
        return name.string();
    return (std::filesystem::path(Services().Paths->ExecutablePath()).parent_path() / name).string();
}

bool ViewerHelpEngine::WinHelp(HWND owner, std::string_view file, HelpCommand command, uint32_t data)
{
    const std::string path = HelpFilePath(file);
    switch (command) {
    case HelpCommand::Contents:
        return OpenViewer(owner, path).ShowContents();
    case HelpCommand::Context:
        return OpenViewer(owner, path).ShowContext(data);
    case HelpCommand::Quit:
        Viewers.erase(path);
        return true;
    }
    return false;
}

HelpViewer* ViewerHelpEngine::ViewerFor(std::string_view file) const
{
    const auto found = Viewers.find(HelpFilePath(file));
    return found == Viewers.end() ? nullptr : found->second.get();
}

HelpViewer& ViewerHelpEngine::OpenViewer(HWND owner, const std::string& path)
{
    std::unique_ptr<HelpViewer>& viewer = Viewers[path];
    if (!viewer)
        viewer = std::make_unique<HelpViewer>(path);

    // The transient parent follows the latest owner: a modal dialog that asks for help must
    // not find the viewer blocked behind it.
    viewer->winId();
    QWindow* ownerWindow = nullptr;
    if (QWidget* ownerWidget = ResolveOwner ? ResolveOwner(owner) : nullptr) {
        ownerWidget->window()->winId();
        ownerWindow = ownerWidget->window()->windowHandle();
    }
    viewer->windowHandle()->setTransientParent(ownerWindow);
    // A window kept on top covers every window that is not, its own transient ones included:
    // the viewer of a window kept on top (or of a dialog of one) is kept on top as well.
    viewer->windowHandle()->setFlag(Qt::WindowStaysOnTopHint, KeptOnTop(ownerWindow));

    viewer->show();
    viewer->raise();
    viewer->activateWindow();
    return *viewer;
}

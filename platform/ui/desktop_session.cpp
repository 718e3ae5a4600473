#include "platform/ui/desktop_session.h"

#include <QApplication>
#include <QPixmapCache>

DesktopSession::DesktopSession(int& argc, char** argv)
{
    // Pictures are drawn pixel for pixel, so a whole device pixel ratio keeps them sharp;
    // Qt 6 scales by the desktop's factor on its own.
    Application = std::make_unique<QApplication>(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Meridex"));
    QApplication::setQuitOnLastWindowClosed(false);
    // Qt's style keeps pictures of buttons and frames under a key made from the palette they were
    // drawn with, and every control of a dialog gets a palette of its own, so every dialog opened
    // adds keys no later paint can find; the cache keeps a record of each key even after the
    // picture is dropped, so a program left open would grow with every dialog. Without the cache
    // the controls draw their few frames directly, which costs nothing a user could notice.
    QPixmapCache::setCacheLimit(0);
}

DesktopSession::~DesktopSession() = default;

std::vector<std::string> DesktopSession::Arguments() const
{
    std::vector<std::string> arguments;
    const QStringList all = QApplication::arguments();
    for (qsizetype i = 1; i < all.size(); ++i)
        arguments.push_back(all[i].toLocal8Bit().toStdString());
    return arguments;
}

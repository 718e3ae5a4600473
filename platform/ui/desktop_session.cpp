#include "platform/ui/desktop_session.h"

#include <QApplication>

DesktopSession::DesktopSession(int& argc, char** argv)
{
    // Pictures are drawn pixel for pixel, so a whole device pixel ratio keeps them sharp;
    // Qt 6 scales by the desktop's factor on its own.
    Application = std::make_unique<QApplication>(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Meridex"));
    QApplication::setQuitOnLastWindowClosed(false);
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

#include "platform/ui/services/desktop_session.h"

#include <QApplication>
#include <QPixmapCache>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

constexpr int NoDisplayStatus = 1;

// What the toolkit says while it connects to the display. When the connection fails it ends
// the program with a fatal message and a page of advice about plugins; the program says
// instead in one line what failed, with the toolkit's own reason, and exits with a status.
// When the connection works, the messages go on to the handler that was there before.
struct HeldMessage {
    QtMsgType Type;
    std::string Category;
    QString Text;
};

struct ConnectionMessages {
    const char* ProgramName = "meridex";
    std::vector<HeldMessage> Held;
};

ConnectionMessages* Connecting = nullptr; // set only while the application object is made

void HoldConnectionMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type != QtFatalMsg) {
        Connecting->Held.push_back({type, context.category ? context.category : "", text});
        return;
    }
    // The first warning names the display and what went wrong ("could not connect to display :5").
    QString reason = text;
    for (const HeldMessage& message : Connecting->Held)
        if (message.Type == QtWarningMsg || message.Type == QtCriticalMsg) {
            reason = message.Text;
            break;
        }
    std::fprintf(stderr, "%s: cannot open the display: %s\n", Connecting->ProgramName,
        reason.simplified().toLocal8Bit().constData());
    std::_Exit(NoDisplayStatus);
}

const char* BaseName(const char* path)
{
    const char* name = path;
    for (const char* c = path; *c; ++c)
        if (*c == '/')
            name = c + 1;
    return name;
}

}

DesktopSession::DesktopSession(int& argc, char** argv)
{
    ConnectionMessages messages;
    if (argc > 0 && argv[0] && *argv[0])
        messages.ProgramName = BaseName(argv[0]);
    Connecting = &messages;
    QtMessageHandler previous = qInstallMessageHandler(HoldConnectionMessage);
    // Pictures are drawn pixel for pixel, so a whole device pixel ratio keeps them sharp;
    // Qt 6 scales by the desktop's factor on its own.
    Application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(previous);
    Connecting = nullptr;
    for (const HeldMessage& message : messages.Held) {
        if (!previous)
            break;
        QMessageLogContext context(nullptr, 0, nullptr, message.Category.c_str());
        previous(message.Type, context, message.Text);
    }
    QApplication::setApplicationName(QStringLiteral("Meridex"));
    // The desktop entry's name: a Wayland compositor takes it as the window's application id,
    // which ties the window to the entry's name and icon in docks and task switchers.
    QGuiApplication::setDesktopFileName(QStringLiteral("meridex"));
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

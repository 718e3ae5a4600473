#include "platform/ui/services/single_instance.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QObject>
#include <QThread>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <sys/socket.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include "platform/core/instance_lock.h"

namespace {

constexpr char ActivateRequest[] = "activate\n";
constexpr char ActivateAnswer[] = "ok\n";
// A copy that has just taken the lock may not listen yet: a second start tries this long.
constexpr int ConnectMilliseconds = 3000;
constexpr int ConnectRetryMilliseconds = 100;
constexpr int AnswerMilliseconds = 2000;
constexpr int RequestLimit = 64;

// True when the process at the other end of the connected local socket runs as this user.
bool PeerIsThisUser(qintptr descriptor)
{
    ucred credentials {};
    socklen_t size = sizeof credentials;
    if (getsockopt(static_cast<int>(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0)
        return false;
    return size == sizeof credentials && credentials.uid == geteuid();
}

// Asks the copy listening at `socketPath` for its window; true when it said it did.
bool AskForWindow(const QString& socketPath)
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        QLocalSocket socket;
        socket.connectToServer(socketPath);
        if (socket.waitForConnected(ConnectRetryMilliseconds)) {
            if (!PeerIsThisUser(socket.socketDescriptor()))
                return false;
            socket.write(ActivateRequest);
            if (!socket.waitForBytesWritten(AnswerMilliseconds))
                return false;
            while (!socket.canReadLine() && socket.waitForReadyRead(AnswerMilliseconds)) {
            }
            return socket.readLine(RequestLimit) == ActivateAnswer;
        }
        if (waited.elapsed() >= ConnectMilliseconds)
            return false;
        QThread::msleep(ConnectRetryMilliseconds);
    }
}

// The start's value of an environment variable, as the process was started with it: the
// toolkit takes DESKTOP_STARTUP_ID out of the environment once it has read it.
QByteArray InitialEnvironmentValue(const QByteArray& name)
{
    QFile environment(QStringLiteral("/proc/self/environ"));
    if (!environment.open(QIODevice::ReadOnly))
        return {};
    const QByteArray prefix = name + '=';
    for (const QByteArray& entry : environment.readAll().split('\0'))
        if (entry.startsWith(prefix))
            return entry.mid(prefix.size());
    return {};
}

// A launcher that started this run with startup notification shows it as starting until the
// run says it is done; a start that ends without a window of its own says so itself (X11's
// startup notification: "remove" for its id, in 20-byte client messages to the root window).
void EndStartupNotification()
{
    const QByteArray id = InitialEnvironmentValue("DESKTOP_STARTUP_ID");
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (id.isEmpty() || !connection)
        return;
    QByteArray quoted = id;
    quoted.replace('\\', "\\\\").replace('"', "\\\"");
    const QByteArray message = "remove: ID=\"" + quoted + "\"" + '\0';

    auto atom = [connection](const char* name) {
        const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(qstrlen(name)), name);
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr);
        const xcb_atom_t value = reply ? reply->atom : xcb_atom_t {XCB_ATOM_NONE};
        std::free(reply);
        return value;
    };
    const xcb_atom_t begin = atom("_NET_STARTUP_INFO_BEGIN");
    const xcb_atom_t more = atom("_NET_STARTUP_INFO");
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    if (!screen || begin == XCB_ATOM_NONE || more == XCB_ATOM_NONE)
        return;
    // The messages name a window of the sender's; an unmapped input-only one serves.
    const xcb_window_t sender = xcb_generate_id(connection);
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, sender, screen->root, -100, -100, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
    constexpr qsizetype ChunkBytes = 20;
    for (qsizetype offset = 0; offset < message.size(); offset += ChunkBytes) {
        xcb_client_message_event_t event {};
        event.response_type = XCB_CLIENT_MESSAGE;
        event.format = 8;
        event.window = sender;
        event.type = offset == 0 ? begin : more;
        std::memcpy(event.data.data8, message.constData() + offset,
                    static_cast<std::size_t>(std::min(ChunkBytes, message.size() - offset)));
        xcb_send_event(connection, 0, screen->root, XCB_EVENT_MASK_PROPERTY_CHANGE,
                       reinterpret_cast<const char*>(&event));
    }
    xcb_destroy_window(connection, sender);
    xcb_flush(connection);
}

}

struct LocalInstanceRegistry::Holding {
    InstanceLock Lock;
    QLocalServer Server;
    std::function<void()> Activate;

    void Answer(QLocalSocket* socket)
    {
        // Another user's process never gets this far: the folder is closed to it, and the
        // credentials say who connected.
        if (!PeerIsThisUser(socket->socketDescriptor())) {
            socket->abort();
            return;
        }
        QObject::connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > RequestLimit)
                    socket->abort();
                return;
            }
            const QByteArray request = socket->readLine(RequestLimit);
            if (request == ActivateRequest) {
                socket->write(ActivateAnswer);
                socket->flush();
                if (Activate)
                    Activate();
            }
            socket->disconnectFromServer();
        });
        QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    }
};

LocalInstanceRegistry::LocalInstanceRegistry() = default;

LocalInstanceRegistry::~LocalInstanceRegistry() = default;

InstanceClaim LocalInstanceRegistry::Claim(const std::string& settingsPath, std::function<void()> activate)
{
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const char* temporary = std::getenv("TMPDIR");
    const std::optional<std::string> folder
        = PrivateRuntimeFolder(runtime ? runtime : "", temporary && *temporary == '/' ? temporary : "/tmp");
    if (!folder)
        return InstanceClaim::Unavailable;
    const std::string key = InstanceKey(settingsPath);
    const QString socketPath = QString::fromStdString(*folder + "/" + key + ".socket");

    InstanceLock lock = InstanceLock::Take(*folder + "/" + key + ".lock");
    if (lock.HeldElsewhere()) {
        // The lock proves that another copy runs on this file, whether or not it answers.
        AskForWindow(socketPath);
        EndStartupNotification();
        return InstanceClaim::HeldElsewhere;
    }
    if (!lock.Held())
        return InstanceClaim::Unavailable;

    Held = std::make_unique<Holding>();
    Held->Lock = std::move(lock);
    Held->Activate = std::move(activate);
    // The lock is ours, so a socket left in the folder belongs to a copy that has ended.
    QLocalServer::removeServer(socketPath);
    Held->Server.setSocketOptions(QLocalServer::UserAccessOption);
    Holding* holding = Held.get();
    QObject::connect(&Held->Server, &QLocalServer::newConnection, &Held->Server, [holding] {
        while (QLocalSocket* socket = holding->Server.nextPendingConnection())
            holding->Answer(socket);
    });
    // A socket that cannot be made leaves later starts unanswered; they still end.
    Held->Server.listen(socketPath);
    return InstanceClaim::Claimed;
}

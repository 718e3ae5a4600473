#include "platform/ui/single_instance.h"

#include <QByteArray>
#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QObject>
#include <QThread>

#include <cstdlib>
#include <sys/socket.h>
#include <unistd.h>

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

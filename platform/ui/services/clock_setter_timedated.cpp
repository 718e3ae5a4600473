/*
 * Asks the timedate1 service on the system bus to set the clock without waiting for it: the reply
 * callback normally runs later, from the event loop. Without a bus connection it runs before the
 * function returns, so a caller must be ready for both.
 */
#include "platform/ui/services/internal/clock_setter_timedated.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QString>
#include <QVariant>

namespace {

const QString ServiceName = QStringLiteral("org.freedesktop.timedate1");
const QString ObjectPath = QStringLiteral("/org/freedesktop/timedate1");
const QString Interface = QStringLiteral("org.freedesktop.timedate1");

// Long enough for the user to read the authorisation prompt and type a password.
constexpr int SetTimeTimeoutMs = 120'000;

TimeServiceReply ErrorReply(const QString& name, const QString& message)
{
    return { .Succeeded = false, .ErrorName = name.toStdString(), .ErrorMessage = message.toStdString() };
}

}

void CallTimedatedSetTime(QObject& calls, int64_t usecUtc, TimeServiceReplyTo reply)
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        reply(ErrorReply(QDBusError::errorString(QDBusError::Disconnected), bus.lastError().message()));
        return;
    }
    QDBusMessage call = QDBusMessage::createMethodCall(ServiceName, ObjectPath, Interface, QStringLiteral("SetTime"));
    const bool relative = false;
    const bool interactive = true;
    // int64_t may be long, which QVariant keeps apart from qlonglong; the cast picks the type Qt
    // sends as the 64-bit integer SetTime expects.
    call << QVariant::fromValue(static_cast<qlonglong>(usecUtc)) << relative << interactive;
    call.setInteractiveAuthorizationAllowed(true);
    // The watcher is a child of calls: if calls is destroyed before the answer comes, the watcher
    // goes with it and reply is never run.
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, SetTimeTimeoutMs), &calls);
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher,
                     [reply = std::move(reply)](QDBusPendingCallWatcher* finished) {
                         // Deleted later, not here, because the watcher is still emitting the
                         // signal that runs this.
                         finished->deleteLater();
                         const QDBusPendingReply<> answer = *finished;
                         if (!answer.isError()) {
                             reply({ .Succeeded = true, .ErrorName = {}, .ErrorMessage = {} });
                             return;
                         }
                         const QDBusError error = answer.error();
                         reply(ErrorReply(error.name(), error.message()));
                     });
}

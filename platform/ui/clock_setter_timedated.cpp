/*
 * Talks to the system time service through blocking calls on the D-Bus system bus. Both functions
 * check the bus connection before they send anything. The ping only tests for an answer, while
 * SetTime turns whatever comes back into a TimeServiceReply, so failures of the bus, the service
 * or the authorisation reach the caller in one form: an error name and a message.
 */
#include "platform/ui/clock_setter_timedated.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QString>
#include <QVariant>

namespace {

const QString ServiceName = QStringLiteral("org.freedesktop.timedate1");
const QString ObjectPath = QStringLiteral("/org/freedesktop/timedate1");
const QString Interface = QStringLiteral("org.freedesktop.timedate1");

constexpr int PingTimeoutMs = 5'000;
// Long enough for the user to read the authorisation prompt and type a password.
constexpr int SetTimeTimeoutMs = 120'000;

TimeServiceReply ErrorReply(const QString& name, const QString& message)
{
    return { .Succeeded = false, .ErrorName = name.toStdString(), .ErrorMessage = message.toStdString() };
}

TimeServiceReply DisconnectedReply(const QDBusConnection& bus)
{
    return ErrorReply(QDBusError::errorString(QDBusError::Disconnected), bus.lastError().message());
}

}

bool TimedatedAnswers()
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return false;
    const QDBusMessage ping = QDBusMessage::createMethodCall(
        ServiceName, ObjectPath, QStringLiteral("org.freedesktop.DBus.Peer"), QStringLiteral("Ping"));
    // An error reply and a timeout both have another message type, so each counts as no answer.
    return bus.call(ping, QDBus::Block, PingTimeoutMs).type() == QDBusMessage::ReplyMessage;
}

TimeServiceReply CallTimedatedSetTime(int64_t usecUtc)
{
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected())
        return DisconnectedReply(bus);
    QDBusMessage call = QDBusMessage::createMethodCall(ServiceName, ObjectPath, Interface, QStringLiteral("SetTime"));
    const bool relative = false;
    const bool interactive = true;
    // The C++ types decide the D-Bus signature: a qlonglong travels as a 64-bit integer and each
    // bool as a boolean, in this order. Since relative is false, the number is an absolute time in
    // microseconds since 1970 UTC.
    call << QVariant::fromValue(static_cast<qlonglong>(usecUtc)) << relative << interactive;
    // This flag sits in the message header, apart from the interactive argument in the body.
    call.setInteractiveAuthorizationAllowed(true);
    const QDBusMessage reply = bus.call(call, QDBus::Block, SetTimeTimeoutMs);
    switch (reply.type()) {
    case QDBusMessage::ReplyMessage:
        return { .Succeeded = true, .ErrorName = {}, .ErrorMessage = {} };
    case QDBusMessage::ErrorMessage:
        return ErrorReply(reply.errorName(), reply.errorMessage());
    default:
        return ErrorReply(QDBusError::errorString(QDBusError::NoReply), bus.lastError().message());
    }
}

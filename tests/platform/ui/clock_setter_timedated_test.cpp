// The time service's SetTime over a real D-Bus connection, asynchronously: a private bus
// daemon stands in for the system bus (DBUS_SYSTEM_BUS_ADDRESS, set before the first use of
// the system bus in this process) and a stand-in service on it answers when the test says so.
// Nothing here can reach the machine's clock: only the time-service setter is used, never the
// chain that would fall back to clock_settime.

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QTimer>

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "tests/doubles/fake_paths.h"
#include "tests/doubles/time_zone_guard.h"
#include "tests/harness/window_harness.h"
#include "platform/core/clock_setter_reasons.h"
#include "platform/ui/services/internal/clock_setter_timedated.h"

namespace {

const QString ServiceName = QStringLiteral("org.freedesktop.timedate1");
const QString ObjectPath = QStringLiteral("/org/freedesktop/timedate1");

// A bus daemon of the test's own, started for the test and stopped after it. Its socket lies
// in a temporary folder of the test's, which goes with the bus.
class PrivateBus {
public:
    PrivateBus()
    {
        Daemon.start(QStringLiteral("dbus-daemon"),
                     {QStringLiteral("--config-file=/usr/share/dbus-1/session.conf"), QStringLiteral("--nofork"),
                      QStringLiteral("--print-address=1"),
                      QStringLiteral("--address=unix:dir=") + QString::fromStdString(SocketFolder.Path())});
        if (Daemon.waitForStarted(5000) && Daemon.waitForReadyRead(5000))
            Address = QString::fromUtf8(Daemon.readLine()).trimmed();
    }
    ~PrivateBus()
    {
        // Asked to end, the daemon closes its socket; only one that does not is killed.
        Daemon.terminate();
        if (!Daemon.waitForFinished(5000)) {
            Daemon.kill();
            Daemon.waitForFinished(5000);
        }
    }
    QString Address;

private:
    const TemporaryDirectory SocketFolder;
    QProcess Daemon;
};

// The stand-in time service: keeps each SetTime call and answers it when told.
class StandInTimeService : public QDBusVirtualObject {
public:
    bool handleMessage(const QDBusMessage& message, const QDBusConnection&) override
    {
        if (message.member() != QStringLiteral("SetTime"))
            return false;
        message.setDelayedReply(true);
        Calls.push_back(message);
        return true;
    }
    QString introspect(const QString&) const override { return {}; }

    std::vector<QDBusMessage> Calls;
};

class TimedatedTest : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        Bus = new PrivateBus;
        ASSERT_FALSE(Bus->Address.isEmpty()) << "dbus-daemon did not start (scripts/setup.sh installs dbus-daemon)";
        setenv("DBUS_SYSTEM_BUS_ADDRESS", Bus->Address.toUtf8().constData(), 1);
        ASSERT_TRUE(QDBusConnection::systemBus().isConnected());
    }
    static void TearDownTestSuite()
    {
        delete Bus;
        Bus = nullptr;
    }

    // Puts the stand-in service on the bus under the time service's name.
    QDBusConnection ServiceConnection()
    {
        QDBusConnection connection = QDBusConnection::connectToBus(Bus->Address, QStringLiteral("stand-in"));
        EXPECT_TRUE(connection.registerVirtualObject(ObjectPath, &Service));
        EXPECT_TRUE(connection.registerService(ServiceName));
        return connection;
    }

    static PrivateBus* Bus;
    StandInTimeService Service;
    TimeZoneGuard Zone {"UTC0"};
};

PrivateBus* TimedatedTest::Bus = nullptr;

TEST_F(TimedatedTest, TheEventLoopRunsWhileTheServiceTakesItsTimeAndItsAnswerArrivesOnce)
{
    QDBusConnection service = ServiceConnection();
    struct Case {
        const char* Sentence;
        QString ErrorName; // empty: the service sets the clock
        bool Succeeded;
        std::string_view Reason;
    };
    const Case cases[] = {
        {"the service sets the clock", {}, true, ""},
        {"the service refuses", QStringLiteral("org.freedesktop.timedate1.AutomaticTimeSyncEnabled"), false,
         ClockRefusal::AutomaticSynchronisation},
        {"the user cancels the authorisation", QStringLiteral("org.freedesktop.PolicyKit1.Error.Cancelled"), false,
         ClockRefusal::NotAllowed},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Sentence);
        Service.Calls.clear();
        TimedatedClockSetter setter;
        std::optional<ClockSetOutcome> outcome;
        int answers = 0;
        setter.SetLocalTime(7, 45, [&](const ClockSetOutcome& answered) { outcome = answered, ++answers; });
        EXPECT_FALSE(outcome) << "SetLocalTime returned before the service answered";

        // The program's timers go on while the service waits, as the authorisation prompt does.
        int ticks = 0;
        QTimer ticker;
        QObject::connect(&ticker, &QTimer::timeout, [&ticks] { ++ticks; });
        ticker.start(20);
        RunFor(200);
        EXPECT_GE(ticks, 4) << "the window's timers kept running";
        ASSERT_EQ(Service.Calls.size(), 1u);
        EXPECT_FALSE(outcome);

        const QDBusMessage& call = Service.Calls[0];
        const QList<QVariant> arguments = call.arguments();
        ASSERT_EQ(arguments.size(), 3);
        const std::time_t today = std::time(nullptr) / 86400 * 86400;
        EXPECT_EQ(arguments[0].toLongLong(), (today + 7 * 3600 + 45 * 60) * int64_t {1'000'000})
            << "today at 07:45:00 UTC, in microseconds";
        EXPECT_FALSE(arguments[1].toBool()) << "absolute, not relative";
        EXPECT_TRUE(arguments[2].toBool()) << "interactive: the service may ask the user";
        EXPECT_TRUE(call.isInteractiveAuthorizationAllowed());

        service.send(c.ErrorName.isEmpty() ? call.createReply() : call.createErrorReply(c.ErrorName, QStringLiteral("no")));
        RunFor(200);
        ASSERT_TRUE(outcome);
        EXPECT_EQ(answers, 1);
        EXPECT_EQ(outcome->Succeeded, c.Succeeded);
        EXPECT_EQ(outcome->Reason, c.Reason);
    }
    service.unregisterService(ServiceName);
    QDBusConnection::disconnectFromBus(QStringLiteral("stand-in"));
}

TEST_F(TimedatedTest, NoServiceOnTheBusIsToldAsSuch)
{
    TimedatedClockSetter setter;
    std::optional<ClockSetOutcome> outcome;
    setter.SetLocalTime(7, 45, [&outcome](const ClockSetOutcome& answered) { outcome = answered; });
    RunFor(300);
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->Succeeded);
    EXPECT_EQ(outcome->Reason, ClockRefusal::ServiceAbsent);
    EXPECT_EQ(outcome->Refusal, ClockRefusalKind::NoTimeService) << "only then may clock_settime be tried";
}

TEST_F(TimedatedTest, ASetterGoneBeforeTheAnswerNeverCallsBack)
{
    QDBusConnection service = ServiceConnection();
    Service.Calls.clear();
    bool answered = false;
    {
        TimedatedClockSetter setter;
        setter.SetLocalTime(7, 45, [&answered](const ClockSetOutcome&) { answered = true; });
        RunFor(200);
    }
    ASSERT_EQ(Service.Calls.size(), 1u);
    service.send(Service.Calls[0].createReply());
    RunFor(200);
    EXPECT_FALSE(answered);
    service.unregisterService(ServiceName);
    QDBusConnection::disconnectFromBus(QStringLiteral("stand-in"));
}

// Last in this file: it stops the suite's bus. A bus that goes away while the call waits
// drops the call; that says nothing of the time service, so it is a refusal, and a later call
// over the lost bus is refused at once in the same words.
TEST_F(TimedatedTest, ABusThatDropsTheCallIsARefusalInPlainWords)
{
    QDBusConnection service = ServiceConnection();
    Service.Calls.clear();
    TimedatedClockSetter setter;
    std::optional<ClockSetOutcome> outcome;
    setter.SetLocalTime(7, 45, [&outcome](const ClockSetOutcome& answered) { outcome = answered; });
    RunFor(200);
    ASSERT_EQ(Service.Calls.size(), 1u);
    ASSERT_FALSE(outcome);

    delete Bus;
    Bus = nullptr;
    for (int waited = 0; !outcome && waited < 5000; waited += 50)
        RunFor(50);
    ASSERT_TRUE(outcome) << "no answer after the bus went away";
    EXPECT_FALSE(outcome->Succeeded);
    EXPECT_EQ(outcome->Reason, ClockRefusal::BusUnreachable);
    EXPECT_EQ(outcome->Refusal, ClockRefusalKind::Final) << "clock_settime may not be tried instead";

    std::optional<ClockSetOutcome> again;
    setter.SetLocalTime(7, 45, [&again](const ClockSetOutcome& answered) { again = answered; });
    RunFor(100);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Reason, ClockRefusal::BusUnreachable);
    EXPECT_EQ(again->Refusal, ClockRefusalKind::Final);
    QDBusConnection::disconnectFromBus(QStringLiteral("stand-in"));
}

}

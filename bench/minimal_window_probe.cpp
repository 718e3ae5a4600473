// meridex-bench-minimal-window [--size WxH] [--idle [--ticking]]
//
// The floor of our toolkit: a Qt window of the main window's size that does nothing but
// paint its face once. Without --idle it prints "painted <CLOCK_MONOTONIC ns>" after its
// first complete paint and exits; with --idle it stays open (for the idle-cost figure)
// until it is told to end. With --ticking it is also the least that a clock showing minutes
// must do: a 10-second timer that reads the local time and repaints the face when the
// minute has turned.

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <time.h>

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

int64_t MonotonicNanoseconds()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

enum class AfterPaint { Exit, Stay };

constexpr int TickMilliseconds = 10000;

int LocalMinute()
{
    const time_t now = time(nullptr);
    tm local {};
    localtime_r(&now, &local);
    return local.tm_min;
}

class MinimalWindow final : public QWidget {
public:
    explicit MinimalWindow(AfterPaint afterPaint) : Then(afterPaint) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(192, 192, 192));
        if (Painted) {
            return;
        }
        Painted = true;
        // The paint is on screen once the backing store has been flushed and the queue has
        // nothing left to do: report when the loop is next about to wait, as the program's
        // probe does.
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
            [this] { ReportOnce(); }, Qt::SingleShotConnection);
    }

public:
    void StartTicking()
    {
        ShownMinute = LocalMinute();
        connect(&Ticks, &QTimer::timeout, this, [this] {
            const int minute = LocalMinute();
            if (minute != ShownMinute) {
                ShownMinute = minute;
                update();
            }
        });
        Ticks.start(TickMilliseconds);
    }

private:
    void ReportOnce()
    {
        std::printf("painted %lld\nsize %dx%d\n", static_cast<long long>(MonotonicNanoseconds()), width(), height());
        std::fflush(stdout);
        if (Then == AfterPaint::Exit) {
            QApplication::quit();
        }
    }

    AfterPaint Then;
    bool Painted = false;
    QTimer Ticks;
    int ShownMinute = -1;
};

} // namespace

int main(int argc, char** argv)
{
    int width = 361;
    int height = 211;
    AfterPaint afterPaint = AfterPaint::Exit;
    bool ticking = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--idle") == 0) {
            afterPaint = AfterPaint::Stay;
            continue;
        }
        if (std::strcmp(argv[i], "--ticking") == 0) {
            ticking = true;
            continue;
        }
        bool sizeGiven = std::strcmp(argv[i], "--size") == 0 && i + 1 < argc
            && std::sscanf(argv[++i], "%dx%d", &width, &height) == 2 && width > 0 && height > 0;
        if (!sizeGiven) {
            std::fprintf(stderr, "usage: meridex-bench-minimal-window [--size WxH] [--idle [--ticking]]\n");
            return 2;
        }
    }
    QApplication application(argc, argv);
    MinimalWindow window(afterPaint);
    window.setWindowTitle("Meridex");
    window.setFixedSize(width, height);
    window.show();
    if (ticking)
        window.StartTicking();
    return application.exec();
}

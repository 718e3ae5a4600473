// meridex-bench-minimal-window [--size WxH] [--menu-and-text] [--idle [--ticking]]
//
// The floor of our toolkit: a Qt window of the main window's size that does nothing but
// paint its face once. Without --idle it prints "painted <CLOCK_MONOTONIC ns>" after its
// first complete paint and exits; with --idle it stays open (for the idle-cost figure)
// until it is told to end. With --ticking it is also the least that a clock showing minutes
// must do: a 10-second timer that reads the local time and repaints the face when the
// minute has turned.
//
// With --menu-and-text it is the fair floor of a window like ours: the same menu bar (File,
// Options, Help with their items, laid out by Qt, which loads the font database) above the
// face, and one line of text drawn in the display font's face and size.

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QFontDatabase>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <time.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <optional>

namespace {

int64_t MonotonicNanoseconds()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<int64_t>(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
}

enum class AfterPaint { Exit, Stay };

constexpr int TickMilliseconds = 10000;

// The main window's menu, as its menu resource reads, and its display font: the first face of
// Arial's widths the machine has, as the program picks it, at the pixel size of a 16-pixel cell.
struct MenuPopup {
    const char* Title;
    std::initializer_list<const char*> Items; // nullptr: a separator
};
const MenuPopup Menu[] = {
    {"&File", {"E&xit"}},
    {"&Options", {"Hide &Button Bar", "&Exact Time Zones", nullptr, "&Configuration...", nullptr, "&Set System Time..."}},
    {"&Help", {"&Contents", nullptr, "&About Meridex..."}},
};
constexpr const char* DisplayFaces[] = {"Liberation Sans", "Arimo", "Nimbus Sans", "Arial", "Helvetica"};
constexpr int DisplayPixelSize = 14;
constexpr const char* OneLine = "Local: 12:05 a.m., Fri / Jan 1, 1993";
constexpr int TextInset = 10;

int LocalMinute()
{
    const time_t now = time(nullptr);
    tm local {};
    localtime_r(&now, &local);
    return local.tm_min;
}

QString DisplayFace()
{
    for (const char* face : DisplayFaces) {
        if (QFontDatabase::hasFamily(QString::fromLatin1(face)))
            return QString::fromLatin1(face);
    }
    return QStringLiteral("Sans Serif");
}

class MinimalWindow final : public QWidget {
public:
    explicit MinimalWindow(AfterPaint afterPaint) : Then(afterPaint) {}

    // The menu bar at the top, the face below it; the window keeps its size.
    void AddMenuAndText()
    {
        auto* bar = new QMenuBar(this);
        bar->setNativeMenuBar(false);
        for (const MenuPopup& popup : Menu) {
            QMenu* menu = bar->addMenu(QString::fromLatin1(popup.Title));
            for (const char* item : popup.Items) {
                if (item)
                    menu->addAction(QString::fromLatin1(item));
                else
                    menu->addSeparator();
            }
        }
        MenuHeight = bar->sizeHint().height();
        bar->setGeometry(0, 0, width(), MenuHeight);
        TextFont.emplace(DisplayFace());
        TextFont->setPixelSize(DisplayPixelSize);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), QColor(192, 192, 192));
        if (TextFont) {
            painter.setFont(*TextFont);
            painter.setPen(Qt::black);
            painter.drawText(TextInset, MenuHeight + TextInset + QFontMetrics(*TextFont).ascent(),
                QString::fromLatin1(OneLine));
        }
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
    int MenuHeight = 0;
    std::optional<QFont> TextFont;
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
    bool menuAndText = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--menu-and-text") == 0) {
            menuAndText = true;
            continue;
        }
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
            std::fprintf(stderr, "usage: meridex-bench-minimal-window [--size WxH] [--menu-and-text] [--idle [--ticking]]\n");
            return 2;
        }
    }
    QApplication application(argc, argv);
    MinimalWindow window(afterPaint);
    window.setWindowTitle("Meridex");
    window.setFixedSize(width, height);
    if (menuAndText)
        window.AddMenuAndText();
    window.show();
    if (ticking)
        window.StartTicking();
    return application.exec();
}

/*
 * Keeps a backing image and two regions, invalid and to be erased, for each window, and turns
 * invalidations into WM_PAINT. InvalidateRect grows the regions and queues at most one request per
 * window; the hub takes it and PaintNow sends the message. BeginPaint empties the regions and
 * hands out a context on the backing image, and EndPaint deletes it and asks Qt to copy the result
 * to the screen. Optional recording logs invalidations and paints while a guard is alive.
 */
#include "platform/ui/window/painting.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>

#include "platform/ui/gdi/internal/device_context_state.h"
#include "platform/ui/window/internal/frame_metrics.h"
#include "platform/ui/gdi/internal/gdi_registry.h"
#include "platform/ui/window/internal/instrumentation.h"
#include "platform/ui/window/messaging.h"
#include "platform/ui/window/internal/window_internal.h"

namespace {

PaintRecord& Record()
{
    static PaintRecord record;
    return record;
}

// How many ScopedPaintRecording guards are alive.
int& RecordingGuards()
{
    static int guards = 0;
    return guards;
}

bool Recording() { return RecordingGuards() > 0; }

// Zero or less means no override, so the surface's own ratio counts.
double& RatioOverride()
{
    static double ratio = 0;
    return ratio;
}

const QEvent::Type PaintRequestType = static_cast<QEvent::Type>(QEvent::registerEventType());

class PaintRequestEvent : public QEvent {
public:
    explicit PaintRequestEvent(HWND window) : QEvent(PaintRequestType), Window(window) {}
    HWND Window;
};

class PaintHub : public QObject {
protected:
    bool event(QEvent* event) override
    {
        if (event->type() != PaintRequestType)
            return QObject::event(event);
        // The event carries a handle, not a record pointer, because the window may be destroyed
        // while the request waits. Without the reset of PaintPending, SchedulePaint would refuse
        // every later request for this window.
        const HWND window = static_cast<PaintRequestEvent*>(event)->Window;
        if (WindowRecord* record = FindWindowRecord(window))
            record->PaintPending = false;
        PaintNow(window);
        return true;
    }
};

PaintHub& Hub()
{
    static PaintHub* hub = new PaintHub;
    return *hub;
}

QRect ClientQRect(const WindowRecord& record) { return QRect(QPoint(0, 0), ClientSizeOfRecord(record)); }

// QRect's right and bottom are the last pixels inside, RECT's the first ones outside, hence the +
// 1: left 10 and width 20 give a QRect right of 29 and a RECT right of 30.
RECT ToRect(const QRect& rect)
{
    return {static_cast<int16_t>(rect.left()), static_cast<int16_t>(rect.top()),
            static_cast<int16_t>(rect.right() + 1), static_cast<int16_t>(rect.bottom() + 1)};
}

// The rectangles of a QRegion do not overlap, so the sum counts each pixel once.
int64_t PixelCount(const QRegion& region)
{
    int64_t count = 0;
    for (const QRect& rect : region)
        count += static_cast<int64_t>(rect.width()) * rect.height();
    return count;
}

bool IsShown(const WindowRecord& record) { return record.Surface && record.Surface->isVisible(); }

// Low priority: a paint waits behind every message posted before or after it, as WM_PAINT does.
void SchedulePaint(WindowRecord& record)
{
    // Further invalidations join the request already queued. A hidden window queues nothing but
    // keeps its invalid region, which PaintWhenShown picks up later.
    if (record.PaintPending || !IsShown(record))
        return;
    record.PaintPending = true;
    QCoreApplication::postEvent(&Hub(), new PaintRequestEvent(record.Handle), Qt::LowEventPriority);
}

void Show(WindowRecord& record, const QRegion& region)
{
    // update() only schedules Qt's paint event; the pixels reach the screen when the surface
    // handles it.
    if (record.Surface && !region.isEmpty())
        record.Surface->update(region);
}

}

QSize ClientSizeOfRecord(const WindowRecord& record)
{
    const FrameSize client = ClientSizeOf(record.Style, record.Menu ? MenuBar::Present : MenuBar::Absent,
                                          Width(record.Placement), Height(record.Placement));
    return QSize(client.Width, client.Height);
}

void ResizeBackingImage(WindowRecord& record)
{
    const QSize size = ClientSizeOfRecord(record);
    const double ratio = RatioOverride() > 0 ? RatioOverride() : (record.Surface ? record.Surface->devicePixelRatioF() : 1.0);
    if (!record.Backing.isNull() && record.Backing.size() == size * ratio && record.Backing.devicePixelRatio() == ratio)
        return;
    QImage image(size * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    // The old picture is copied to the top left corner, so white remains only where the window has
    // grown.
    image.fill(Qt::white);
    if (!record.Backing.isNull()) {
        QPainter painter(&image);
        painter.drawImage(QPoint(0, 0), record.Backing);
    }
    record.Backing = image;
    // Either redraw style invalidates the whole client area, whichever dimension changed. Other
    // classes keep the copied picture and get no invalidation from here.
    if (record.Class.Style & (CS_HREDRAW | CS_VREDRAW))
        InvalidateRect(record.Handle, nullptr, true);
}

void PaintNow(HWND window)
{
    WindowRecord* record = FindWindowRecord(window);
    if (!record || record->Invalid.isEmpty() || !IsShown(*record))
        return;
    // The response may destroy the window, so its record is looked up again afterwards instead of
    // reusing the pointer.
    SendMessage(window, WM_PAINT, 0, 0);
    // A window that does not paint in its response is validated, or it would be asked forever.
    if (WindowRecord* after = FindWindowRecord(window)) {
        after->Invalid = QRegion();
        after->EraseRegion = QRegion();
    }
}

void PaintWhenShown(HWND window)
{
    if (WindowRecord* record = FindWindowRecord(window); record && !record->Invalid.isEmpty())
        SchedulePaint(*record);
}

bool InvalidateRect(HWND window, const RECT* rect, bool erase)
{
    WindowRecord* record = FindWindowRecord(window);
    if (!record)
        return false;
    const QRect client = ClientQRect(*record);
    // Clipped to the client area: in a 200 by 100 client, the rectangle 150, 80, 250, 120 shrinks
    // to 150, 80, 200, 100. The recording logs the clipped rectangle, even an empty one, which
    // then invalidates nothing.
    const QRect area = rect ? QRect(rect->left, rect->top, Width(*rect), Height(*rect)).intersected(client) : client;
    if (Recording())
        Record().Invalidations.push_back({window, ToRect(area), erase});
    if (area.isEmpty())
        return true;
    record->Invalid += area;
    // Erasing accumulates: a later call with erase false does not withdraw an earlier request to
    // erase.
    if (erase)
        record->EraseRegion += area;
    SchedulePaint(*record);
    return true;
}

bool ValidateRect(HWND window, const RECT* rect)
{
    WindowRecord* record = FindWindowRecord(window);
    if (!record)
        return false;
    // A paint request already queued is not withdrawn; PaintNow finds the invalid region empty and
    // sends nothing.
    if (!rect) {
        record->Invalid = QRegion();
        record->EraseRegion = QRegion();
        return true;
    }
    const QRect area(rect->left, rect->top, Width(*rect), Height(*rect));
    record->Invalid -= area;
    record->EraseRegion -= area;
    return true;
}

HDC BeginPaint(HWND window, PAINTSTRUCT& paint)
{
    paint = {};
    WindowRecord* record = FindWindowRecord(window);
    if (!record)
        return nullptr;
    // Both regions are copied before they are cleared, because the copies still steer the
    // clipping, the erasing and the reported rectangle below.
    const QRegion region = record->Invalid;
    const QRegion erase = record->EraseRegion;
    record->Invalid = QRegion();
    record->EraseRegion = QRegion();
    auto* dc = new DeviceContext(window, &record->Backing);
    dc->Clip = region;
    if (!erase.isEmpty()) {
        // With no background brush, or a null one, the old pixels stay. The painter is closed
        // before the context is handed out, since Qt allows only one active painter on an image.
        if (const GdiObject* brush = FindGdiObject(record->Class.Background);
            brush && brush->Kind == GdiKind::Brush && !brush->Null) {
            QPainter painter(&record->Backing);
            for (const QRect& rect : erase)
                painter.fillRect(rect, brush->Color);
        }
        paint.fErase = true;
    }
    dc->Drawn = region;
    paint.hdc = dc;
    paint.rcPaint = ToRect(region.boundingRect());
    if (Recording())
        Record().Paints.push_back({window, PixelCount(region), paint.rcPaint});
    return dc;
}

void EndPaint(HWND window, const PAINTSTRUCT& paint)
{
    if (!paint.hdc)
        return;
    // Copied first, because the clip goes with the context. The context is deleted even when the
    // window no longer exists; only the showing is skipped then.
    const QRegion shown = paint.hdc->Clip.value_or(QRegion());
    delete paint.hdc;
    if (WindowRecord* record = FindWindowRecord(window))
        Show(*record, shown);
}

HDC GetDC(HWND window)
{
    WindowRecord* record = FindWindowRecord(window);
    if (!record)
        return nullptr;
    // No clip is set here, and the invalid region stays as it is. The caller must give the context
    // back through ReleaseDC, which deletes it.
    return new DeviceContext(window, &record->Backing);
}

int16_t ReleaseDC(HWND window, HDC dc)
{
    if (!dc || dc->Window == NoWindow)
        return 0;
    // Only the region noted in Drawn is refreshed on screen. A context without a window is refused
    // above and not deleted.
    const QRegion drawn = dc->Drawn;
    delete dc;
    if (WindowRecord* record = FindWindowRecord(window))
        Show(*record, drawn);
    return 1;
}

const PaintRecord& ThePaintRecord() { return Record(); }

void ResetPaintRecord() { Record() = {}; }

ScopedPaintRecording::ScopedPaintRecording() { ++RecordingGuards(); }

ScopedPaintRecording::~ScopedPaintRecording()
{
    // Guards may nest; the log is emptied when the last one goes, so it must be read before that.
    if (--RecordingGuards() == 0)
        ResetPaintRecord();
}

QImage BackingImage(HWND window)
{
    WindowRecord* record = FindWindowRecord(window);
    // QImage shares its data until one side writes, so later drawing in the window does not change
    // the returned picture.
    return record ? record->Backing : QImage();
}

QColor BackingPixel(HWND window, int x, int y)
{
    WindowRecord* record = FindWindowRecord(window);
    if (!record || record->Backing.isNull())
        return {};
    const double ratio = record->Backing.devicePixelRatio();
    // Converts client coordinates to device pixels, rounding down: at ratio 1.5, x 3 becomes 4.5
    // and reads column 4.
    return record->Backing.pixelColor(static_cast<int>(x * ratio), static_cast<int>(y * ratio));
}

// Takes effect at a window's next ResizeBackingImage; existing images are not changed here.
void OverrideDevicePixelRatio(double ratio) { RatioOverride() = ratio; }

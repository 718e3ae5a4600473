/*
 * Delivers messages to a window's object, else to its class procedure, else to the default
 * processing. Sending runs on the caller's stack, while posting wraps the message in a Qt event
 * for one hub object, whose handler calls SendMessage, so both paths end in Deliver. The queue
 * carries only the handle, so a window destroyed before its turn is found missing at delivery and
 * the message is dropped.
 */
#include "platform/ui/window/messaging.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>

#include "platform/ui/window/painting.h"
#include "platform/ui/window/window.h"
#include "platform/ui/window/window_creation.h"
#include "platform/ui/window/internal/window_registry.h"

namespace {

const QEvent::Type PostedMessageType = static_cast<QEvent::Type>(QEvent::registerEventType());

class PostedMessageEvent : public QEvent {
public:
    PostedMessageEvent(HWND window, uint16_t message, WPARAM wParam, LPARAM lParam)
        : QEvent(PostedMessageType), Window(window), Message(message), WParam(wParam), LParam(lParam)
    {
    }
    HWND Window;
    uint16_t Message;
    WPARAM WParam;
    LPARAM LParam;
};

// Receives the posted messages from Qt's queue and sends them on.
class MessageQueueHub : public QObject {
protected:
    bool event(QEvent* event) override
    {
        if (event->type() != PostedMessageType)
            return QObject::event(event);
        auto* posted = static_cast<PostedMessageEvent*>(event);
        SendMessage(posted->Window, posted->Message, posted->WParam, posted->LParam);
        return true;
    }
};

MessageQueueHub& Hub()
{
    // Never deleted, so the hub outlives static destruction. It belongs to the thread that first
    // calls this, and posted messages run there.
    static MessageQueueHub* hub = new MessageQueueHub;
    return *hub;
}

LRESULT Deliver(HWND window, uint16_t message, WPARAM wParam, LPARAM lParam)
{
    WindowRecord* record = FindWindowRecord(window);
    if (!record)
        return 0;
    if (record->Object) {
        // The response may destroy its window, so the record is not touched after this call.
        TMessage delivered{window, message, wParam, lParam, 0};
        return record->Object->HandleMessage(delivered);
    }
    if (record->Class.Procedure)
        return record->Class.Procedure(window, message, wParam, lParam);
    return DefWindowProc(window, message, wParam, lParam);
}

}

LRESULT SendMessage(HWND window, uint16_t message, WPARAM wParam, LPARAM lParam)
{
    if (window != HWND_BROADCAST)
        return Deliver(window, message, wParam, lParam);
    for (HWND topLevel : TopLevelWindows())
        Deliver(topLevel, message, wParam, lParam);
    return 0;
}

bool PostMessage(HWND window, uint16_t message, WPARAM wParam, LPARAM lParam)
{
    if (window == NoWindow)
        return false;
    // Qt owns the event from here and deletes it after delivery. A posted HWND_BROADCAST is one
    // event, spread over the windows when it is taken.
    QCoreApplication::postEvent(&Hub(), new PostedMessageEvent(window, message, wParam, lParam));
    return true;
}

LRESULT DefWindowProc(HWND window, uint16_t message, WPARAM, LPARAM)
{
    switch (message) {
    case WM_CLOSE:
        DestroyWindow(window);
        return 0;
    case WM_PAINT: {
        PAINTSTRUCT paint;
        BeginPaint(window, paint);
        EndPaint(window, paint);
        return 0;
    }
    default:
        return 0;
    }
}

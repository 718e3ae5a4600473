/*
 * Tells the launcher over X11 that a start is over. It reads the start's id from the process's
 * initial environment, builds one quoted, zero-terminated message, and broadcasts it from a
 * temporary window in client messages. Without an X11 connection, an id, a screen or the atoms, it
 * returns before sending anything.
 */
#include "platform/ui/services/internal/startup_notification.h"

#include <QByteArray>
#include <QFile>
#include <QGuiApplication>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <xcb/xcb.h>

namespace {

// The start's value of an environment variable, as the process was started with it: the
// toolkit takes DESKTOP_STARTUP_ID out of the environment once it has read it.
QByteArray InitialEnvironmentValue(const QByteArray& name)
{
    QFile environment(QStringLiteral("/proc/self/environ"));
    if (!environment.open(QIODevice::ReadOnly))
        return {};
    // The '=' keeps a longer variable name with the same beginning from matching.
    const QByteArray prefix = name + '=';
    for (const QByteArray& entry : environment.readAll().split('\0'))
        if (entry.startsWith(prefix))
            return entry.mid(prefix.size());
    return {};
}

}

void EndStartupNotification()
{
    const QByteArray id = InitialEnvironmentValue("DESKTOP_STARTUP_ID");
    auto* x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (id.isEmpty() || !connection)
        return;
    QByteArray quoted = id;
    // Backslashes go first; otherwise those added before quotes would be doubled too.
    quoted.replace('\\', "\\\\").replace('"', "\\\"");
    // The closing zero counts in size(), so it is sent and marks the message's end.
    const QByteArray message = "remove: ID=\"" + quoted + "\"" + '\0';

    auto atom = [connection](const char* name) {
        // The 0 asks the server to create the atom if it does not exist yet.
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
    // A 30-byte id with nothing to escape makes 44 bytes: pieces of 20, 20 and 4, the last one
    // zero-filled by the event's initialiser.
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
    // xcb buffers requests, so they are pushed out here.
    xcb_flush(connection);
}

/*
 * Runs an Xvfb server as a child process and acts on other programs' windows through an xcb
 * connection to it. The constructor learns the display's name from the server's output, connects
 * and keeps the root window; if that fails, Ready() is false, and the window methods must not be
 * used. Queries wait for the server's reply, while input is built as events, stamped from one
 * growing `time` counter and sent straight to a window. Key() only queues its events, and its
 * callers flush them.
 */
#include "tests/support/virtual_display.h"

#include <xcb/xcb.h>

#include <csignal>
#include <cstdlib>
#include <cstring>

namespace zemko::test {
namespace {

constexpr quint32 kReturn = 0xff0d;

// xcb hands over replies allocated with malloc, which the caller must release with free.
template <class T>
using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <class T>
Reply<T> Take(T* reply) {
    return {reply, &std::free};
}

} // namespace

VirtualDisplay::VirtualDisplay(QSize screen) {
    // With -displayfd the server picks a free display number and writes it, with a line break, to
    // the given descriptor, here its standard output.
    server.start("Xvfb", {"-displayfd", "1", "-screen", "0",
                          QString("%1x%2x24").arg(screen.width()).arg(screen.height()), "-nolisten",
                          "tcp"});
    // The number may arrive in pieces, so reading goes on to the line break. "7\n" becomes ":7";
    // if nothing came, the name is ":" alone, one character, which Ready() rejects.
    while (!name.endsWith('\n') && server.waitForReadyRead(150'000))
        name += server.readAllStandardOutput();
    name = ":" + name.trimmed();
    if (!Ready())
        return;
    connection = xcb_connect(name.constData(), nullptr);
    // Even a failed connection is an object that must be disconnected, so the pointer stays for
    // the destructor. Clearing the name makes Ready() false.
    if (xcb_connection_has_error(connection)) {
        name.clear();
        return;
    }
    root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

VirtualDisplay::~VirtualDisplay() {
    if (connection)
        xcb_disconnect(connection);
    // A server that was stopped ends only once it goes on.
    GoOn();
    server.terminate();
    // Lets the server end by itself; destroying a QProcess that still runs would kill it.
    server.waitForFinished();
}

// Looks only at direct children of the root. Small helper windows lose to the main one: 800x600
// counts 480000 against 1 for a 1x1 window. Of equal areas the first stays.
quint32 VirtualDisplay::ShownWindow() const {
    const auto tree =
        Take(xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr));
    if (!tree)
        return 0;
    quint32 largest = 0;
    int largestArea = 0;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int index = 0; index < xcb_query_tree_children_length(tree.get()); ++index) {
        const auto attributes = Take(xcb_get_window_attributes_reply(
            connection, xcb_get_window_attributes(connection, children[index]), nullptr));
        const auto geometry = Take(xcb_get_geometry_reply(
            connection, xcb_get_geometry(connection, children[index]), nullptr));
        // A window can go away between the list and these requests; its replies are then null and
        // it is passed over.
        if (!attributes || !geometry || attributes->map_state != XCB_MAP_STATE_VIEWABLE)
            continue;
        if (const int area = geometry->width * geometry->height; area > largestArea) {
            largest = children[index];
            largestArea = area;
        }
    }
    return largest;
}

// Gives an invalid size when the window no longer exists.
QSize VirtualDisplay::SizeOf(quint32 window) const {
    const auto geometry =
        Take(xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    return geometry ? QSize(geometry->width, geometry->height) : QSize();
}

QStringList VirtualDisplay::ClassOf(quint32 window) const {
    const auto property = Take(xcb_get_property_reply(
        connection,
        xcb_get_property(connection, false, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING, 0, 256),
        nullptr));
    if (!property)
        return {};
    const QByteArray names(static_cast<const char*>(xcb_get_property_value(property.get())),
                           xcb_get_property_value_length(property.get()));
    // The property holds strings that each end in a zero byte, so "app\0App\0" splits into "app",
    // "App" and an empty rest, which is removed.
    QStringList split = QString::fromLatin1(names).split(QChar('\0'));
    split.removeAll(QString());
    return split;
}

// Sent to the program that made the window, which takes them as its own input: the server's
// keyboard and pointer are not moved.
void VirtualDisplay::Click(quint32 window, QPoint place) {
    for (const auto type : {XCB_BUTTON_PRESS, XCB_BUTTON_RELEASE}) {
        xcb_button_press_event_t event{};
        event.response_type = type;
        event.detail = XCB_BUTTON_INDEX_1;
        // Time stamps grow with each event, as real input's would: the first press carries 51, its
        // release 101.
        event.time = time += 50;
        event.root = root;
        event.event = window;
        event.root_x = event.event_x = static_cast<int16_t>(place.x());
        event.root_y = event.event_y = static_cast<int16_t>(place.y());
        // The state tells what was held just before the event: nothing at the press, the left
        // button at the release.
        event.state = type == XCB_BUTTON_RELEASE ? XCB_BUTTON_MASK_1 : 0;
        event.same_screen = 1;
        xcb_send_event(connection, false, window, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&event));
    }
    xcb_flush(connection);
}

// For these characters the X keysym equals the character code, 0x61 for "a", so the code can be
// passed as it is.
void VirtualDisplay::TypeLine(quint32 window, const QString& text) {
    for (const QChar character : text)
        Key(window, character.unicode());
    Key(window, kReturn);
    xcb_flush(connection);
}

void VirtualDisplay::Press(quint32 window, quint32 keysym) {
    Key(window, keysym);
    xcb_flush(connection);
}

// Sends the WM_DELETE_WINDOW message of the WM_PROTOCOLS convention; whether the window then
// closes is up to its program. Interning with `false` creates an atom that does not exist yet.
void VirtualDisplay::Close(quint32 window) {
    const auto atom = [this](const char* name) {
        const auto reply = Take(xcb_intern_atom_reply(
            connection, xcb_intern_atom(connection, false, std::strlen(name), name), nullptr));
        return reply ? reply->atom : XCB_ATOM_NONE;
    };
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = atom("WM_PROTOCOLS");
    event.data.data32[0] = atom("WM_DELETE_WINDOW");
    event.data.data32[1] = time += 50;
    xcb_send_event(connection, false, window, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&event));
    xcb_flush(connection);
}

// This object's own queries, such as ShownWindow(), would wait too, so GoOn() has to come before
// them.
void VirtualDisplay::Stop() {
    ::kill(static_cast<pid_t>(server.processId()), SIGSTOP);
}

void VirtualDisplay::GoOn() {
    ::kill(static_cast<pid_t>(server.processId()), SIGCONT);
}

// Events carry key codes, not keysyms, so the server's keyboard table is searched for a key that
// gives the keysym. Codes from 8 to 255 make 248 rows.
void VirtualDisplay::Key(quint32 window, quint32 keysym) {
    const xcb_setup_t* setup = xcb_get_setup(connection);
    const int count = setup->max_keycode - setup->min_keycode + 1;
    const auto mapping = Take(xcb_get_keyboard_mapping_reply(
        connection, xcb_get_keyboard_mapping(connection, setup->min_keycode, count), nullptr));
    if (!mapping)
        return;
    const xcb_keysym_t* keysyms = xcb_get_keyboard_mapping_keysyms(mapping.get());
    for (int code = 0; code < count; ++code) {
        // The first entry of a row is the key without modifiers. With 7 entries a row, row 30
        // starts at entry 210 and, from a lowest code of 8, means key code 38. A keysym found only
        // with Shift matches no row, and nothing is sent.
        if (keysyms[code * mapping->keysyms_per_keycode] != keysym)
            continue;
        for (const auto type : {XCB_KEY_PRESS, XCB_KEY_RELEASE}) {
            xcb_key_press_event_t event{};
            event.response_type = type;
            event.detail = static_cast<xcb_keycode_t>(setup->min_keycode + code);
            event.time = time += 20;
            event.root = root;
            event.event = window;
            event.same_screen = 1;
            xcb_send_event(connection, false, window, XCB_EVENT_MASK_NO_EVENT,
                           reinterpret_cast<const char*>(&event));
        }
        // Several keys may give the same keysym; one press is enough.
        return;
    }
}

} // namespace zemko::test

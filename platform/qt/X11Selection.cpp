#include "X11Selection.h"

#include <QClipboard>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <poll.h>

#include <cstdlib>
#include <memory>
#include <string_view>

namespace {

struct FreeReply {
    void operator()(void* Reply) const { std::free(Reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

xcb_connection_t* X11Connection()
{
    auto* X11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return X11 ? X11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* Connection, std::string_view Name, bool OnlyIfExists)
{
    const Reply<xcb_intern_atom_reply_t> Answer(xcb_intern_atom_reply(
        Connection,
        xcb_intern_atom(Connection, OnlyIfExists, static_cast<uint16_t>(Name.size()), Name.data()),
        nullptr));
    return Answer ? Answer->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_window_t ClipboardOwner(xcb_connection_t* Connection)
{
    const xcb_atom_t Clipboard = Atom(Connection, "CLIPBOARD", true);
    if (Clipboard == XCB_ATOM_NONE)
        return XCB_WINDOW_NONE;
    const Reply<xcb_get_selection_owner_reply_t> Owner(xcb_get_selection_owner_reply(
        Connection, xcb_get_selection_owner(Connection, Clipboard), nullptr));
    return Owner ? Owner->owner : xcb_window_t{XCB_WINDOW_NONE};
}

// A connection of its own with a hidden window that asks the clipboard's
// owner for its formats. Qt's connection is read by Qt; this one can wait
// for one answer without running the event loop. It lives as long as the
// program, so that a late answer still finds its window.
class OwnerProbe {
public:
    OwnerProbe()
        : Connection(xcb_connect(nullptr, nullptr))
    {
        if (xcb_connection_has_error(Connection.get()))
            return;
        const xcb_screen_t* Screen = xcb_setup_roots_iterator(xcb_get_setup(Connection.get())).data;
        Window = xcb_generate_id(Connection.get());
        xcb_create_window(Connection.get(), XCB_COPY_FROM_PARENT, Window, Screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        Clipboard = Atom(Connection.get(), "CLIPBOARD", false);
        Targets = Atom(Connection.get(), "TARGETS", false);
        Property = Atom(Connection.get(), "LINDAVO_CLIPBOARD_PROBE", false);
    }

    bool Usable() const { return !xcb_connection_has_error(Connection.get()) && Property != XCB_ATOM_NONE; }

    bool OwnerAnswers(std::chrono::milliseconds Timeout)
    {
        using Clock = std::chrono::steady_clock;
        while (Reply<xcb_generic_event_t> Stale{xcb_poll_for_event(Connection.get())}) {
        }
        xcb_convert_selection(Connection.get(), Window, Clipboard, Targets, Property, XCB_CURRENT_TIME);
        xcb_flush(Connection.get());
        const Clock::time_point Deadline = Clock::now() + Timeout;
        pollfd Socket{xcb_get_file_descriptor(Connection.get()), POLLIN, 0};
        for (;;) {
            while (Reply<xcb_generic_event_t> Event{xcb_poll_for_event(Connection.get())}) {
                if ((Event->response_type & 0x7F) == XCB_SELECTION_NOTIFY) {
                    xcb_delete_property(Connection.get(), Window, Property);
                    xcb_flush(Connection.get());
                    return true;
                }
            }
            if (xcb_connection_has_error(Connection.get()))
                return true;
            const auto Left = std::chrono::duration_cast<std::chrono::milliseconds>(Deadline - Clock::now());
            if (Left.count() <= 0)
                return false;
            ::poll(&Socket, 1, static_cast<int>(Left.count()));
        }
    }

private:
    struct Disconnect {
        void operator()(xcb_connection_t* Connection) const { xcb_disconnect(Connection); }
    };

    std::unique_ptr<xcb_connection_t, Disconnect> Connection;
    xcb_window_t Window = XCB_WINDOW_NONE;
    xcb_atom_t Clipboard = XCB_ATOM_NONE;
    xcb_atom_t Targets = XCB_ATOM_NONE;
    xcb_atom_t Property = XCB_ATOM_NONE;
};

} // namespace

bool OnX11()
{
    return X11Connection() != nullptr;
}

bool X11ClipboardHasForeignOwner()
{
    xcb_connection_t* Connection = X11Connection();
    if (!Connection)
        return false;
    return ClipboardOwner(Connection) != XCB_WINDOW_NONE
        && !QGuiApplication::clipboard()->ownsClipboard();
}

bool X11ClipboardOwnerAnswers(std::chrono::milliseconds Timeout)
{
    if (!OnX11())
        return true;
    static OwnerProbe Probe;
    return !Probe.Usable() || Probe.OwnerAnswers(Timeout);
}

/*
 * Asks the X server directly, over Qt's own xcb connection, who owns the CLIPBOARD selection.
 * Without an X11 display both functions answer false.
 */
#include "X11Selection.h"

#include <QClipboard>
#include <QGuiApplication>

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>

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

xcb_window_t ClipboardOwner(xcb_connection_t* Connection)
{
    static constexpr char Name[] = "CLIPBOARD";
    // With only_if_exists set, a CLIPBOARD atom that nobody has interned yet comes back as none,
    // and no client can own it.
    const Reply<xcb_intern_atom_reply_t> Atom(xcb_intern_atom_reply(
        Connection, xcb_intern_atom(Connection, true, sizeof Name - 1, Name), nullptr));
    if (!Atom || Atom->atom == XCB_ATOM_NONE)
        return XCB_WINDOW_NONE;
    const Reply<xcb_get_selection_owner_reply_t> Owner(xcb_get_selection_owner_reply(
        Connection, xcb_get_selection_owner(Connection, Atom->atom), nullptr));
    return Owner ? Owner->owner : xcb_window_t{XCB_WINDOW_NONE};
}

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
    // The application's own ownership is excluded, so only another client counts.
    return ClipboardOwner(Connection) != XCB_WINDOW_NONE
        && !QGuiApplication::clipboard()->ownsClipboard();
}

/*
 * Probes for a display before Qt starts: a platform named by QT_QPA_PLATFORM is accepted
 * unchecked, else Wayland is tried, else X11.
 */
#include "DisplayCheck.h"

#include <wayland-client.h>
#include <xcb/xcb.h>

#include <cstdlib>

bool DisplayReachable()
{
    if (const char* Platform = std::getenv("QT_QPA_PLATFORM"); Platform && *Platform)
        return true;
    if (const char* Wayland = std::getenv("WAYLAND_DISPLAY"); Wayland && *Wayland) {
        if (wl_display* Display = wl_display_connect(nullptr)) {
            wl_display_disconnect(Display);
            return true;
        }
    }
    // xcb_connect hands back a connection even on failure, so it is checked, then disconnected
    // either way.
    xcb_connection_t* X = xcb_connect(nullptr, nullptr);
    const bool Reached = !xcb_connection_has_error(X);
    xcb_disconnect(X);
    return Reached;
}

/*
 * Runs a private event queue on Qt's Wayland connection. Requests made through the wrapper proxy
 * have their replies put on that queue, so Sync and Wait dispatch only those events and leave Qt's
 * default queue alone.
 */
#include "WaylandQueue.h"

#include <wayland-client.h>

#include <poll.h>

#include <array>
#include <cerrno>

WaylandQueue::WaylandQueue(wl_display* Display)
    : Connection(Display)
    , Queue(wl_display_create_queue(Display))
    , Wrapper(static_cast<wl_display*>(wl_proxy_create_wrapper(Display)))
{
    wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(Wrapper), Queue);
}

bool WaylandQueue::Sync()
{
    return wl_display_roundtrip_queue(Connection, Queue) >= 0;
}

WaylandQueue::Woken WaylandQueue::Wait(int Fd, std::chrono::milliseconds Left)
{
    // Preparing fails while events are already queued; they are dispatched instead of polling, as
    // libwayland requires before reading.
    if (wl_display_prepare_read_queue(Connection, Queue) != 0)
        return wl_display_dispatch_queue_pending(Connection, Queue) < 0 ? Woken::Lost : Woken::Events;
    // Pending requests are flushed before waiting so the compositor can answer them.
    wl_display_flush(Connection);
    std::array<pollfd, 2> Watched{pollfd{Fd, POLLIN, 0}, pollfd{wl_display_get_fd(Connection), POLLIN, 0}};
    // An interrupted poll is not treated as lost and goes on with no events reported.
    if (::poll(Watched.data(), Watched.size(), static_cast<int>(Left.count())) < 0 && errno != EINTR) {
        wl_display_cancel_read(Connection);
        return Woken::Lost;
    }
    if (Watched[1].revents & POLLIN) {
        if (wl_display_read_events(Connection) < 0)
            return Woken::Lost;
    } else {
        // Every prepared read is either completed or cancelled.
        wl_display_cancel_read(Connection);
    }
    const int Handled = wl_display_dispatch_queue_pending(Connection, Queue);
    if (Handled < 0)
        return Woken::Lost;
    // The pipe counts only when no event was handled, so news such as a withdrawn offer is seen
    // first. A hung-up or failing pipe also counts as readable, so the read meets its end or
    // error.
    if (Handled == 0 && (Watched[0].revents & (POLLIN | POLLHUP | POLLERR)))
        return Woken::Readable;
    return Woken::Events;
}

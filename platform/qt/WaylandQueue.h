#pragma once

#include <chrono>

struct wl_display;
struct wl_event_queue;

// An event queue of our own on Qt's Wayland connection. Qt dispatches its
// own queue; this one is dispatched only here, so that a read can wait for
// another program without running Qt's event loop. Objects created on
// Proxy() send their events to it.
class WaylandQueue {
public:
    explicit WaylandQueue(wl_display* Display);
    // The queue goes with Qt's connection, which ends after this program's
    // last use of it.
    ~WaylandQueue() = default;
    WaylandQueue(const WaylandQueue&) = delete;
    WaylandQueue& operator=(const WaylandQueue&) = delete;

    wl_display* Display() const { return Connection; }
    wl_display* Proxy() const { return Wrapper; }

    // Handles everything the compositor said before now. False when the
    // connection is lost.
    bool Sync();

    enum class Woken { Readable, Events, Lost };
    // Waits at most Left until Fd can be read (or is closed), handling the
    // compositor's events meanwhile: Events when some were handled, or
    // when Left passed, for the caller to look again.
    Woken Wait(int Fd, std::chrono::milliseconds Left);

private:
    wl_display* Connection;
    wl_event_queue* Queue;
    wl_display* Wrapper;
};

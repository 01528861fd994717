// A Wayland client that puts text on the clipboard and answers requests for
// it in one scripted way, well or badly, so that the window's paste can be
// tried against each kind of owner:
//   wayland-owner BEHAVIOUR < text
// It shows a small window (a selection may only be set by a client that has
// been given an input event's serial), takes the clipboard when that window
// gets the keyboard focus, prints "ready", and serves the text read from its
// standard input:
//   serves          writes it all and closes the pipe
//   silent          never writes, keeps the pipe open
//   half-open       writes half of it, keeps the pipe open
//   trickles        writes a byte every 300 ms for as long as it runs
//   quits-midway    writes half of it, then ends
//   sends-nothing   closes the pipe without writing
//   latin1          offers only text/plain, and writes the bytes as given
//   no-text         offers only image/png
// It ends when another client takes the clipboard.
#include "xdg-shell-client-protocol.h"

#include <wayland-client.h>

#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Owner {
    std::string Behaviour;
    std::string Text;
    wl_display* Display = nullptr;
    wl_compositor* Compositor = nullptr;
    wl_shm* Shm = nullptr;
    xdg_wm_base* Shell = nullptr;
    wl_seat* Seat = nullptr;
    wl_data_device_manager* DataManager = nullptr;
    wl_data_device* DataDevice = nullptr;
    wl_data_source* Source = nullptr;
    wl_surface* Surface = nullptr;
    bool Configured = false;
    bool Offered = false;
    bool Done = false;
    // Pipes kept open, and the one being trickled into.
    std::vector<int> Held;
    int Trickle = -1;
    std::size_t Trickled = 0;
    Clock::time_point NextDrop = Clock::now();
};

void WriteAll(int Fd, std::string_view Bytes)
{
    while (!Bytes.empty()) {
        const ssize_t Written = ::write(Fd, Bytes.data(), Bytes.size());
        if (Written <= 0)
            return;
        Bytes.remove_prefix(static_cast<std::size_t>(Written));
    }
}

void Global(void* Data, wl_registry* Registry, uint32_t Name, const char* Interface, uint32_t)
{
    auto& O = *static_cast<Owner*>(Data);
    const std::string_view Kind(Interface);
    if (Kind == wl_compositor_interface.name)
        O.Compositor = static_cast<wl_compositor*>(wl_registry_bind(Registry, Name, &wl_compositor_interface, 1));
    else if (Kind == wl_shm_interface.name)
        O.Shm = static_cast<wl_shm*>(wl_registry_bind(Registry, Name, &wl_shm_interface, 1));
    else if (Kind == xdg_wm_base_interface.name)
        O.Shell = static_cast<xdg_wm_base*>(wl_registry_bind(Registry, Name, &xdg_wm_base_interface, 1));
    else if (Kind == wl_seat_interface.name && !O.Seat)
        O.Seat = static_cast<wl_seat*>(wl_registry_bind(Registry, Name, &wl_seat_interface, 1));
    else if (Kind == wl_data_device_manager_interface.name)
        O.DataManager =
            static_cast<wl_data_device_manager*>(wl_registry_bind(Registry, Name, &wl_data_device_manager_interface, 1));
}
void GlobalRemove(void*, wl_registry*, uint32_t) {}
const wl_registry_listener RegistryEvents{Global, GlobalRemove};

void Ping(void*, xdg_wm_base* Shell, uint32_t Serial)
{
    xdg_wm_base_pong(Shell, Serial);
}
const xdg_wm_base_listener ShellEvents{Ping};

void SurfaceConfigure(void* Data, xdg_surface* Surface, uint32_t Serial)
{
    xdg_surface_ack_configure(Surface, Serial);
    static_cast<Owner*>(Data)->Configured = true;
}
const xdg_surface_listener SurfaceEvents{SurfaceConfigure};

void ToplevelConfigure(void*, xdg_toplevel*, int32_t, int32_t, wl_array*) {}
void ToplevelClose(void*, xdg_toplevel*) {}
const xdg_toplevel_listener ToplevelEvents{ToplevelConfigure, ToplevelClose, nullptr, nullptr};

void Target(void*, wl_data_source*, const char*) {}
void Send(void* Data, wl_data_source*, const char*, int32_t Fd)
{
    auto& O = *static_cast<Owner*>(Data);
    const std::string_view Text(O.Text);
    const std::string_view Half = Text.substr(0, Text.size() / 2);
    if (O.Behaviour == "serves" || O.Behaviour == "latin1") {
        WriteAll(Fd, Text);
        ::close(Fd);
    } else if (O.Behaviour == "half-open") {
        WriteAll(Fd, Half);
        O.Held.push_back(Fd);
    } else if (O.Behaviour == "quits-midway") {
        WriteAll(Fd, Half);
        std::exit(0);
    } else if (O.Behaviour == "sends-nothing") {
        ::close(Fd);
    } else if (O.Behaviour == "trickles") {
        O.Trickle = Fd;
    } else {
        O.Held.push_back(Fd);
    }
}
void Cancelled(void* Data, wl_data_source*)
{
    static_cast<Owner*>(Data)->Done = true;
}
// Drag and drop events never come to a source of version 1.
const wl_data_source_listener SourceEvents{Target, Send, Cancelled, nullptr, nullptr, nullptr};

// Takes the clipboard with the serial of the focus it was just given.
void KeyboardEnter(void* Data, wl_keyboard*, uint32_t Serial, wl_surface*, wl_array*)
{
    auto& O = *static_cast<Owner*>(Data);
    if (O.Offered)
        return;
    O.Source = wl_data_device_manager_create_data_source(O.DataManager);
    wl_data_source_add_listener(O.Source, &SourceEvents, &O);
    if (O.Behaviour == "no-text") {
        wl_data_source_offer(O.Source, "image/png");
    } else if (O.Behaviour == "latin1") {
        wl_data_source_offer(O.Source, "text/plain");
    } else {
        wl_data_source_offer(O.Source, "text/plain;charset=utf-8");
        wl_data_source_offer(O.Source, "text/plain");
    }
    wl_data_device_set_selection(O.DataDevice, O.Source, Serial);
    O.Offered = true;
}
void Keymap(void*, wl_keyboard*, uint32_t, int32_t Fd, uint32_t)
{
    ::close(Fd);
}
void KeyboardLeave(void*, wl_keyboard*, uint32_t, wl_surface*) {}
void Key(void*, wl_keyboard*, uint32_t, uint32_t, uint32_t, uint32_t) {}
void Modifiers(void*, wl_keyboard*, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t) {}
const wl_keyboard_listener KeyboardEvents{Keymap, KeyboardEnter, KeyboardLeave, Key, Modifiers, nullptr};

// A plain white buffer, so that the window is mapped and can take the focus.
wl_buffer* WhiteBuffer(wl_shm* Shm, int Side)
{
    const int Stride = Side * 4;
    const int Size = Stride * Side;
    const int Fd = ::memfd_create("wayland-owner", MFD_CLOEXEC);
    if (Fd < 0 || ::ftruncate(Fd, Size) != 0)
        return nullptr;
    void* Pixels = ::mmap(nullptr, static_cast<std::size_t>(Size), PROT_READ | PROT_WRITE, MAP_SHARED, Fd, 0);
    std::memset(Pixels, 0xFF, static_cast<std::size_t>(Size));
    ::munmap(Pixels, static_cast<std::size_t>(Size));
    wl_shm_pool* Pool = wl_shm_create_pool(Shm, Fd, Size);
    wl_buffer* Buffer = wl_shm_pool_create_buffer(Pool, 0, Side, Side, Stride, WL_SHM_FORMAT_XRGB8888);
    wl_shm_pool_destroy(Pool);
    ::close(Fd);
    return Buffer;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: wayland-owner BEHAVIOUR < text\n";
        return 2;
    }
    Owner O;
    O.Behaviour = argv[1];
    O.Text.assign(std::istreambuf_iterator<char>(std::cin), {});

    O.Display = wl_display_connect(nullptr);
    if (!O.Display)
        return 1;
    wl_registry* Registry = wl_display_get_registry(O.Display);
    wl_registry_add_listener(Registry, &RegistryEvents, &O);
    wl_display_roundtrip(O.Display);
    if (!O.Compositor || !O.Shm || !O.Shell || !O.Seat || !O.DataManager)
        return 1;
    xdg_wm_base_add_listener(O.Shell, &ShellEvents, &O);
    O.DataDevice = wl_data_device_manager_get_data_device(O.DataManager, O.Seat);
    wl_keyboard* Keyboard = wl_seat_get_keyboard(O.Seat);
    wl_keyboard_add_listener(Keyboard, &KeyboardEvents, &O);

    O.Surface = wl_compositor_create_surface(O.Compositor);
    xdg_surface* ShellSurface = xdg_wm_base_get_xdg_surface(O.Shell, O.Surface);
    xdg_surface_add_listener(ShellSurface, &SurfaceEvents, &O);
    xdg_toplevel* Toplevel = xdg_surface_get_toplevel(ShellSurface);
    xdg_toplevel_add_listener(Toplevel, &ToplevelEvents, &O);
    xdg_toplevel_set_title(Toplevel, "lindavo-owner");
    wl_surface_commit(O.Surface);
    while (!O.Configured && wl_display_dispatch(O.Display) >= 0) {
    }
    wl_surface_attach(O.Surface, WhiteBuffer(O.Shm, 64), 0, 0);
    wl_surface_commit(O.Surface);
    while (!O.Offered && wl_display_dispatch(O.Display) >= 0) {
    }
    wl_display_roundtrip(O.Display);
    std::cout << "ready" << std::endl;

    while (!O.Done) {
        wl_display_flush(O.Display);
        pollfd Socket{wl_display_get_fd(O.Display), POLLIN, 0};
        ::poll(&Socket, 1, O.Trickle >= 0 ? 50 : -1);
        if ((Socket.revents & POLLIN) && wl_display_dispatch(O.Display) < 0)
            break;
        if (O.Trickle >= 0 && Clock::now() >= O.NextDrop && O.Trickled < O.Text.size()) {
            WriteAll(O.Trickle, std::string_view(O.Text).substr(O.Trickled++, 1));
            O.NextDrop = Clock::now() + std::chrono::milliseconds(300);
        }
    }
    wl_display_disconnect(O.Display);
    return 0;
}

// A Wayland client that offers text and answers requests for it in one
// scripted way, well or badly, so that the window's paste and drop can be
// tried against each kind of owner:
//   wayland-owner BEHAVIOUR < text
//   wayland-owner BEHAVIOUR drag TEXT-FILE
// It shows a small window (a selection may only be set by a client that has
// been given an input event's serial), takes the clipboard when that window
// gets the keyboard focus, prints "ready", and serves the text read from its
// standard input:
//   serves          writes it all and closes the pipe
//   silent          never writes, keeps the pipe open
//   half-open       writes half of it, keeps the pipe open
//   trickles        writes a byte every 300 ms for as long as it runs
//   quits-midway    writes half of it, then ends
//   quits           ends without writing
//   sends-nothing   closes the pipe without writing
//   latin1          offers only text/plain, and writes the bytes as given
//   no-text         offers only image/png
// It ends when another client takes the clipboard.
//
// With "drag", it drags the text of TEXT-FILE instead, with a virtual pointer
// of its own (the compositor's wlr virtual pointer protocol): once its window
// is shown it prints "ready" and reads "FROM-X FROM-Y TO-X TO-Y WIDTH HEIGHT"
// on its standard input, points of the outputs' WIDTH by HEIGHT frame. It
// presses the button at FROM, over its window, starts the drag there, moves
// to TO, waits for the window there to accept the text, releases, prints
// "released MS" (the monotonic clock's milliseconds), then serves the drop as
// BEHAVIOUR says and prints "ended finished" or "ended cancelled" when the
// drag's source hears how the drop ended. It runs until it is stopped.
// BEHAVIOUR "elsewhere" presses at FROM over another window, moves to TO and
// releases there, pausing as a user does, and ends: a drag the window under
// the pointer starts, if any.
//
// With "drag-by-hand", the user's pointer drags (GNOME's compositor has no
// virtual pointer): once its window is shown it prints "ready", prints
// "over" when the pointer comes over its window, starts the drag when the
// button is pressed there and prints "dragging", then serves the drop as
// with "drag".
#include "virtual-pointer-client-protocol.h"
#include "xdg-shell-client-protocol.h"

#include <wayland-client.h>

#include <fcntl.h>
#include <linux/input-event-codes.h>
#include <poll.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

struct Owner {
    std::string Behaviour;
    std::string Text;
    bool Drag = false;
    // The drag is the user's, not a virtual pointer's.
    bool ByHand = false;
    wl_display* Display = nullptr;
    wl_compositor* Compositor = nullptr;
    wl_shm* Shm = nullptr;
    xdg_wm_base* Shell = nullptr;
    wl_seat* Seat = nullptr;
    wl_data_device_manager* DataManager = nullptr;
    wl_data_device* DataDevice = nullptr;
    wl_data_source* Source = nullptr;
    wl_surface* Surface = nullptr;
    zwlr_virtual_pointer_manager_v1* PointerMaker = nullptr;
    zwlr_virtual_pointer_v1* Mouse = nullptr;
    wl_pointer* Pointer = nullptr;
    bool PointerOver = false;
    bool Pressed = false;
    uint32_t PressSerial = 0;
    bool Accepted = false;
    bool Configured = false;
    int Width = 64;
    int Height = 64;
    int ShownWidth = 0;
    int ShownHeight = 0;
    // The compositor has given the window its place, and it fills it.
    bool Placed = false;
    bool Filled = false;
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
    // GNOME's compositor hands over a non-blocking pipe of its own.
    ::fcntl(Fd, F_SETFL, ::fcntl(Fd, F_GETFL) & ~O_NONBLOCK);
    while (!Bytes.empty()) {
        const ssize_t Written = ::write(Fd, Bytes.data(), Bytes.size());
        if (Written <= 0)
            return;
        Bytes.remove_prefix(static_cast<std::size_t>(Written));
    }
}

void Global(void* Data, wl_registry* Registry, uint32_t Name, const char* Interface, uint32_t Version)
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
        O.DataManager = static_cast<wl_data_device_manager*>(
            wl_registry_bind(Registry, Name, &wl_data_device_manager_interface, std::min<uint32_t>(Version, 3)));
    else if (Kind == zwlr_virtual_pointer_manager_v1_interface.name)
        O.PointerMaker = static_cast<zwlr_virtual_pointer_manager_v1*>(
            wl_registry_bind(Registry, Name, &zwlr_virtual_pointer_manager_v1_interface, 1));
}
void GlobalRemove(void*, wl_registry*, uint32_t)
{
}
const wl_registry_listener RegistryEvents{Global, GlobalRemove};

void Ping(void*, xdg_wm_base* Shell, uint32_t Serial)
{
    xdg_wm_base_pong(Shell, Serial);
}
const xdg_wm_base_listener ShellEvents{Ping};

// The size the compositor gives the window, so that it fills the place the
// compositor gives it and the drag can start anywhere there.
void ToplevelConfigure(void* Data, xdg_toplevel*, int32_t Width, int32_t Height, wl_array*)
{
    auto& O = *static_cast<Owner*>(Data);
    if (Width > 0 && Height > 0) {
        O.Width = Width;
        O.Height = Height;
        O.Placed = true;
    }
}
void ToplevelClose(void*, xdg_toplevel*)
{
}
const xdg_toplevel_listener ToplevelEvents{ToplevelConfigure, ToplevelClose, nullptr, nullptr};

// The drop target accepts the text (a type) or not (none).
void Target(void* Data, wl_data_source*, const char* Type)
{
    static_cast<Owner*>(Data)->Accepted = Type != nullptr;
}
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
    } else if (O.Behaviour == "quits") {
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
    auto& O = *static_cast<Owner*>(Data);
    if (O.Drag)
        std::cout << "ended cancelled" << std::endl;
    else
        O.Done = true;
}
void DropPerformed(void*, wl_data_source*)
{
}
void DropFinished(void*, wl_data_source*)
{
    std::cout << "ended finished" << std::endl;
}
void Action(void*, wl_data_source*, uint32_t)
{
}
const wl_data_source_listener SourceEvents{Target, Send, Cancelled, DropPerformed, DropFinished, Action};

void OfferText(Owner& O)
{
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
}

// Takes the clipboard with the serial of the focus it was just given.
void KeyboardEnter(void* Data, wl_keyboard*, uint32_t Serial, wl_surface*, wl_array*)
{
    auto& O = *static_cast<Owner*>(Data);
    if (O.Offered || O.Drag)
        return;
    OfferText(O);
    wl_data_device_set_selection(O.DataDevice, O.Source, Serial);
    O.Offered = true;
}
void Keymap(void*, wl_keyboard*, uint32_t, int32_t Fd, uint32_t)
{
    ::close(Fd);
}
void KeyboardLeave(void*, wl_keyboard*, uint32_t, wl_surface*)
{
}
void Key(void*, wl_keyboard*, uint32_t, uint32_t, uint32_t, uint32_t)
{
}
void Modifiers(void*, wl_keyboard*, uint32_t, uint32_t, uint32_t, uint32_t, uint32_t)
{
}
const wl_keyboard_listener KeyboardEvents{Keymap, KeyboardEnter, KeyboardLeave, Key, Modifiers, nullptr};

void PointerEnter(void* Data, wl_pointer*, uint32_t, wl_surface* Surface, wl_fixed_t, wl_fixed_t)
{
    auto& O = *static_cast<Owner*>(Data);
    O.PointerOver = Surface == O.Surface;
}
void PointerLeave(void* Data, wl_pointer*, uint32_t, wl_surface*)
{
    static_cast<Owner*>(Data)->PointerOver = false;
}
void PointerMotion(void*, wl_pointer*, uint32_t, wl_fixed_t, wl_fixed_t)
{
}
// A drag starts with the serial of the press that began it.
void Button(void* Data, wl_pointer*, uint32_t Serial, uint32_t, uint32_t, uint32_t State)
{
    auto& O = *static_cast<Owner*>(Data);
    if (State == WL_POINTER_BUTTON_STATE_PRESSED) {
        O.Pressed = true;
        O.PressSerial = Serial;
    }
}
void Axis(void*, wl_pointer*, uint32_t, uint32_t, wl_fixed_t)
{
}
// The seat is bound at version 1: the pointer's later events never come.
wl_pointer_listener VersionOnePointerEvents()
{
    wl_pointer_listener Events{};
    Events.enter = PointerEnter;
    Events.leave = PointerLeave;
    Events.motion = PointerMotion;
    Events.button = Button;
    Events.axis = Axis;
    return Events;
}
const wl_pointer_listener PointerEvents = VersionOnePointerEvents();

void Capabilities(void* Data, wl_seat* Seat, uint32_t Capabilities)
{
    auto& O = *static_cast<Owner*>(Data);
    if ((Capabilities & WL_SEAT_CAPABILITY_POINTER) && !O.Pointer) {
        O.Pointer = wl_seat_get_pointer(Seat);
        wl_pointer_add_listener(O.Pointer, &PointerEvents, &O);
    }
}
void SeatName(void*, wl_seat*, const char*)
{
}
const wl_seat_listener SeatEvents{Capabilities, SeatName};

uint32_t Now()
{
    return static_cast<uint32_t>(
        std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count());
}

// Handles the compositor's events until Done holds, for at most Limit.
template <typename Condition>
bool WaitFor(Owner& O, Condition Done, std::chrono::milliseconds Limit = std::chrono::seconds(5))
{
    const auto End = Clock::now() + Limit;
    while (!Done()) {
        wl_display_flush(O.Display);
        const auto Left = std::chrono::duration_cast<std::chrono::milliseconds>(End - Clock::now());
        if (Left.count() <= 0)
            return false;
        pollfd Socket{wl_display_get_fd(O.Display), POLLIN, 0};
        if (::poll(&Socket, 1, static_cast<int>(Left.count())) > 0 && wl_display_dispatch(O.Display) < 0)
            return false;
    }
    return true;
}

struct Points {
    uint32_t FromX, FromY, ToX, ToY, Width, Height;
};

// Reads the points of the drag on standard input while answering the
// compositor.
bool ReadPoints(Owner& O, Points& P)
{
    std::string Line;
    while (Line.find('\n') == std::string::npos) {
        wl_display_flush(O.Display);
        std::array<pollfd, 2> Watched{pollfd{wl_display_get_fd(O.Display), POLLIN, 0}, pollfd{0, POLLIN, 0}};
        if (::poll(Watched.data(), Watched.size(), -1) < 0)
            return false;
        if ((Watched[0].revents & POLLIN) && wl_display_dispatch(O.Display) < 0)
            return false;
        if (Watched[1].revents & (POLLIN | POLLHUP)) {
            std::array<char, 256> Bytes{};
            const ssize_t Got = ::read(0, Bytes.data(), Bytes.size());
            if (Got <= 0)
                return false;
            Line.append(Bytes.data(), static_cast<std::size_t>(Got));
        }
    }
    std::istringstream In(Line);
    return static_cast<bool>(In >> P.FromX >> P.FromY >> P.ToX >> P.ToY >> P.Width >> P.Height);
}

void MoveTo(Owner& O, const Points& P, uint32_t X, uint32_t Y)
{
    zwlr_virtual_pointer_v1_motion_absolute(O.Mouse, Now(), X, Y, P.Width, P.Height);
    zwlr_virtual_pointer_v1_frame(O.Mouse);
    wl_display_flush(O.Display);
}

// The point Step of Steps along the way from From to To.
uint32_t Between(uint32_t From, uint32_t To, int Step, int Steps)
{
    return static_cast<uint32_t>(static_cast<int64_t>(From)
                                 + (static_cast<int64_t>(To) - static_cast<int64_t>(From)) * Step / Steps);
}

void PressOrRelease(Owner& O, wl_pointer_button_state State)
{
    zwlr_virtual_pointer_v1_button(O.Mouse, Now(), BTN_LEFT, State);
    zwlr_virtual_pointer_v1_frame(O.Mouse);
    wl_display_flush(O.Display);
}

void SayReleased()
{
    std::cout << "released "
              << std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now().time_since_epoch()).count()
              << std::endl;
}

// Presses, moves and releases over other windows, with the pauses a
// window needs to see a drag in it.
void DragElsewhere(Owner& O, const Points& P)
{
    const auto Pause = [&O](int Milliseconds) {
        WaitFor(
            O, [] { return false; }, std::chrono::milliseconds(Milliseconds));
    };
    MoveTo(O, P, P.FromX, P.FromY);
    Pause(300);
    PressOrRelease(O, WL_POINTER_BUTTON_STATE_PRESSED);
    Pause(300);
    constexpr int Steps = 10;
    for (int Step = 1; Step <= Steps; ++Step) {
        MoveTo(O, P, Between(P.FromX, P.ToX, Step, Steps), Between(P.FromY, P.ToY, Step, Steps));
        Pause(50);
    }
    Pause(300);
    PressOrRelease(O, WL_POINTER_BUTTON_STATE_RELEASED);
    SayReleased();
    Pause(300);
}

// Drags the text from its window to the point given, as a user does with
// the mouse; the step that failed, if one did.
const char* DragAcross(Owner& O, const Points& P)
{
    MoveTo(O, P, P.FromX, P.FromY);
    if (!WaitFor(O, [&O] { return O.PointerOver; }))
        return "the pointer never came over the owner's window";
    PressOrRelease(O, WL_POINTER_BUTTON_STATE_PRESSED);
    if (!WaitFor(O, [&O] { return O.Pressed; }))
        return "the press never came to the owner's window";
    OfferText(O);
    wl_data_source_set_actions(O.Source, WL_DATA_DEVICE_MANAGER_DND_ACTION_COPY);
    wl_data_device_start_drag(O.DataDevice, O.Source, O.Surface, nullptr, O.PressSerial);
    wl_display_roundtrip(O.Display);
    constexpr int Steps = 10;
    for (int Step = 1; Step <= Steps; ++Step) {
        MoveTo(O, P, Between(P.FromX, P.ToX, Step, Steps), Between(P.FromY, P.ToY, Step, Steps));
        WaitFor(
            O, [] { return false; }, std::chrono::milliseconds(20));
    }
    // The target answers each move: its answer to the last one counts.
    O.Accepted = false;
    MoveTo(O, P, P.ToX, P.ToY);
    if (!WaitFor(O, [&O] { return O.Accepted; }))
        return "the window under the pointer did not accept the text";
    PressOrRelease(O, WL_POINTER_BUTTON_STATE_RELEASED);
    SayReleased();
    return nullptr;
}

// A plain white buffer, so that the window is mapped and can take the focus.
wl_buffer* WhiteBuffer(wl_shm* Shm, int Width, int Height)
{
    const int Stride = Width * 4;
    const int Size = Stride * Height;
    const int Fd = ::memfd_create("wayland-owner", MFD_CLOEXEC);
    if (Fd < 0 || ::ftruncate(Fd, Size) != 0)
        return nullptr;
    void* Pixels = ::mmap(nullptr, static_cast<std::size_t>(Size), PROT_READ | PROT_WRITE, MAP_SHARED, Fd, 0);
    std::memset(Pixels, 0xFF, static_cast<std::size_t>(Size));
    ::munmap(Pixels, static_cast<std::size_t>(Size));
    wl_shm_pool* Pool = wl_shm_create_pool(Shm, Fd, Size);
    wl_buffer* Buffer = wl_shm_pool_create_buffer(Pool, 0, Width, Height, Stride, WL_SHM_FORMAT_XRGB8888);
    wl_shm_pool_destroy(Pool);
    ::close(Fd);
    return Buffer;
}

// Shows the window, at the size the compositor gave it.
void SurfaceConfigure(void* Data, xdg_surface* Surface, uint32_t Serial)
{
    auto& O = *static_cast<Owner*>(Data);
    xdg_surface_ack_configure(Surface, Serial);
    if (O.Width != O.ShownWidth || O.Height != O.ShownHeight) {
        wl_surface_attach(O.Surface, WhiteBuffer(O.Shm, O.Width, O.Height), 0, 0);
        O.ShownWidth = O.Width;
        O.ShownHeight = O.Height;
    }
    wl_surface_commit(O.Surface);
    O.Configured = true;
    O.Filled = O.Placed;
}
const xdg_surface_listener SurfaceEvents{SurfaceConfigure};

} // namespace

int main(int argc, char** argv)
{
    Owner O;
    O.ByHand = argc == 4 && std::string_view(argv[2]) == "drag-by-hand";
    O.Drag = argc == 4 && (std::string_view(argv[2]) == "drag" || O.ByHand);
    if (argc != 2 && !O.Drag) {
        std::cerr << "usage: wayland-owner BEHAVIOUR < text\n"
                     "       wayland-owner BEHAVIOUR drag|drag-by-hand TEXT-FILE\n";
        return 2;
    }
    O.Behaviour = argv[1];
    if (O.Drag) {
        std::ifstream File(argv[3], std::ios::binary);
        O.Text.assign(std::istreambuf_iterator<char>(File), {});
    } else {
        O.Text.assign(std::istreambuf_iterator<char>(std::cin), {});
    }

    O.Display = wl_display_connect(nullptr);
    if (!O.Display)
        return 1;
    wl_registry* Registry = wl_display_get_registry(O.Display);
    wl_registry_add_listener(Registry, &RegistryEvents, &O);
    wl_display_roundtrip(O.Display);
    if (!O.Compositor || !O.Shm || !O.Shell || !O.Seat || !O.DataManager)
        return 1;
    if (O.Drag && !O.ByHand && !O.PointerMaker) {
        std::cerr << "wayland-owner: the compositor offers no virtual pointer\n";
        return 1;
    }
    xdg_wm_base_add_listener(O.Shell, &ShellEvents, &O);
    wl_seat_add_listener(O.Seat, &SeatEvents, &O);
    O.DataDevice = wl_data_device_manager_get_data_device(O.DataManager, O.Seat);
    wl_keyboard* Keyboard = wl_seat_get_keyboard(O.Seat);
    wl_keyboard_add_listener(Keyboard, &KeyboardEvents, &O);
    if (O.Drag && !O.ByHand)
        O.Mouse = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(O.PointerMaker, O.Seat);

    O.Surface = wl_compositor_create_surface(O.Compositor);
    xdg_surface* ShellSurface = xdg_wm_base_get_xdg_surface(O.Shell, O.Surface);
    xdg_surface_add_listener(ShellSurface, &SurfaceEvents, &O);
    xdg_toplevel* Toplevel = xdg_surface_get_toplevel(ShellSurface);
    xdg_toplevel_add_listener(Toplevel, &ToplevelEvents, &O);
    xdg_toplevel_set_title(Toplevel, "lindavo-owner");
    wl_surface_commit(O.Surface);
    while (!O.Configured && wl_display_dispatch(O.Display) >= 0) {}
    if (O.Drag) {
        // GNOME's compositor leaves the size to the window.
        if (!WaitFor(O, [&O] { return O.Pointer != nullptr && (O.Filled || O.ByHand); })) {
            std::cerr << "wayland-owner: no virtual pointer on the seat, or no place for the window\n";
            return 1;
        }
    } else {
        while (!O.Offered && wl_display_dispatch(O.Display) >= 0) {}
    }
    wl_display_roundtrip(O.Display);
    std::cout << "ready" << std::endl;

    if (O.ByHand) {
        if (!WaitFor(
                O, [&O] { return O.PointerOver; }, std::chrono::seconds(60)))
            return 1;
        std::cout << "over" << std::endl;
        if (!WaitFor(
                O, [&O] { return O.Pressed; }, std::chrono::seconds(60)))
            return 1;
        OfferText(O);
        wl_data_source_set_actions(O.Source, WL_DATA_DEVICE_MANAGER_DND_ACTION_COPY);
        wl_data_device_start_drag(O.DataDevice, O.Source, O.Surface, nullptr, O.PressSerial);
        wl_display_roundtrip(O.Display);
        std::cout << "dragging" << std::endl;
    } else if (O.Drag) {
        Points P{};
        if (!ReadPoints(O, P)) {
            std::cerr << "wayland-owner: expected FROM-X FROM-Y TO-X TO-Y WIDTH HEIGHT\n";
            return 2;
        }
        if (O.Behaviour == "elsewhere") {
            DragElsewhere(O, P);
            return 0;
        }
        if (const char* Failed = DragAcross(O, P)) {
            std::cerr << "wayland-owner: " << Failed << "\n";
            return 1;
        }
    }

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

#include "WaylandSelection.h"

#include "Utf8Encoding.h"

#include "primary-selection-unstable-v1-client-protocol.h"

#include <QGuiApplication>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using Outcome = SelectionRead::Outcome;

wl_display* QtDisplay()
{
    if (!qGuiApp || !QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return nullptr;
    QPlatformNativeInterface* Native = QGuiApplication::platformNativeInterface();
    return Native ? static_cast<wl_display*>(Native->nativeResourceForIntegration("wl_display")) : nullptr;
}

class Fd {
public:
    explicit Fd(int Value = -1)
        : Value(Value)
    {
    }
    ~Fd()
    {
        if (Value >= 0)
            ::close(Value);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;

    int get() const { return Value; }

private:
    int Value;
};

// The text type to ask an owner for, best first, and how it is encoded.
struct TextType {
    std::string_view Name;
    OwnerEncoding Encoding;
};
constexpr std::array TextTypes{
    TextType{"text/plain;charset=utf-8", OwnerEncoding::Utf8},
    TextType{"UTF8_STRING", OwnerEncoding::Utf8},
    TextType{"text/plain", OwnerEncoding::Utf8OrLatin1},
    TextType{"STRING", OwnerEncoding::Utf8OrLatin1},
    TextType{"TEXT", OwnerEncoding::Utf8OrLatin1},
};

bool SameType(std::string_view Offered, std::string_view Wanted)
{
    if (Offered.size() != Wanted.size())
        return false;
    // Programs write the charset in either case.
    for (std::size_t I = 0; I < Offered.size(); ++I)
        if (std::tolower(static_cast<unsigned char>(Offered[I])) != std::tolower(static_cast<unsigned char>(Wanted[I])))
            return false;
    return true;
}

std::optional<TextType> BestTextType(const std::vector<std::string>& Offered)
{
    for (const TextType& Wanted : TextTypes)
        for (const std::string& Type : Offered)
            if (SameType(Type, Wanted.Name))
                return TextType{Type, Wanted.Encoding};
    return std::nullopt;
}

// Where the offer of each kind of selection is kept.
constexpr std::size_t SlotOf(SelectionKind Kind)
{
    switch (Kind) {
    case SelectionKind::Clipboard: return 0;
    case SelectionKind::Primary: return 1;
    case SelectionKind::Dropped: return 2;
    }
    return 0;
}

// The offers of the clipboard, of the mouse selection and of drops on the
// window as the compositor announces them, on an event queue of our own on
// Qt's connection: Qt dispatches its own queue, this one is dispatched only
// here, so a read can wait for an owner without running Qt's event loop.
class SelectionWatch {
public:
    explicit SelectionWatch(wl_display* Display)
        : Display(Display)
        , Queue(wl_display_create_queue(Display))
        , Wrapper(static_cast<wl_display*>(wl_proxy_create_wrapper(Display)))
    {
        wl_proxy_set_queue(reinterpret_cast<wl_proxy*>(Wrapper), Queue);
        wl_registry* Registry = wl_display_get_registry(Wrapper);
        wl_registry_add_listener(Registry, &RegistryEvents, this);
        wl_display_roundtrip_queue(Display, Queue);
        // A compositor without the wlr data-control protocol (GNOME's) gives
        // drags, and may give the clipboard, to one data device of a program
        // only: a second device would take them from Qt's, and the editor's
        // drag and drop would stop. There Qt's own devices are left alone.
        if (!DataControl)
            return;
        if (Seat && DataManager) {
            DataDevice = wl_data_device_manager_get_data_device(DataManager, Seat);
            wl_data_device_add_listener(DataDevice, &DataDeviceEvents, this);
        }
        if (Seat && PrimaryManager) {
            PrimaryDevice = zwp_primary_selection_device_manager_v1_get_device(PrimaryManager, Seat);
            zwp_primary_selection_device_v1_add_listener(PrimaryDevice, &PrimaryDeviceEvents, this);
        }
        wl_display_roundtrip_queue(Display, Queue);
    }
    // The objects go with Qt's connection, which ends after this program's
    // last use of them.
    ~SelectionWatch() = default;
    SelectionWatch(const SelectionWatch&) = delete;
    SelectionWatch& operator=(const SelectionWatch&) = delete;

    bool Serves(wl_display* D) const { return D == Display; }

    SelectionRead Read(SelectionKind Which, std::chrono::milliseconds StallLimit)
    {
        const std::size_t Slot = SlotOf(Which);
        if (!(Which == SelectionKind::Primary ? static_cast<void*>(PrimaryDevice) : static_cast<void*>(DataDevice)))
            return {Outcome::NotSeen, {}};
        // The latest offer: everything the compositor said before now. A
        // drop it gave our device as well as Qt's has reached ours by the
        // time Qt handles it.
        if (wl_display_roundtrip_queue(Display, Queue) < 0)
            return {Outcome::NoDisplay, {}};
        if (Which == SelectionKind::Dropped && !std::exchange(DropWaiting, false))
            return {Outcome::NotSeen, {}};
        wl_proxy* Offered = Current[Slot];
        if (!Offered)
            return {Outcome::NoText, {}};
        const std::optional<TextType> Type = BestTextType(Offers[Offered].Types);
        if (!Type)
            return {Outcome::NoText, {}};

        std::array<int, 2> Ends{};
        if (::pipe2(Ends.data(), O_CLOEXEC) != 0)
            return {Outcome::NoDisplay, {}};
        const Fd Pipe(Ends[0]);
        // Fewer wake-ups for a large text.
        ::fcntl(Pipe.get(), F_SETPIPE_SZ, 1 << 20);
        const std::string TypeName(Type->Name);
        if (Which == SelectionKind::Primary)
            zwp_primary_selection_offer_v1_receive(reinterpret_cast<zwp_primary_selection_offer_v1*>(Offered),
                                                   TypeName.c_str(), Ends[1]);
        else
            wl_data_offer_receive(reinterpret_cast<wl_data_offer*>(Offered), TypeName.c_str(), Ends[1]);
        ::close(Ends[1]);

        std::string Data;
        const std::optional<Outcome> Failure = Receive(Pipe.get(), Data, Slot, Offered, StallLimit);
        if (Failure)
            return {*Failure, {}};
        // An owner that quits while writing ends the pipe as one that has
        // written everything; the compositor then withdraws its clipboard
        // (not a drag: it tells the target nothing when a drag's source ends).
        if (wl_display_roundtrip_queue(Display, Queue) < 0)
            return {Outcome::NoDisplay, {}};
        if (Current[Slot] != Offered)
            return {Withdrawn(Slot), {}};
        if (Data.empty())
            return {Outcome::Refused, {}};
        return {Outcome::Text, OwnerTextInUtf8(std::move(Data), Type->Encoding)};
    }

    std::optional<unsigned> ClipboardChanges()
    {
        if (!DataDevice)
            return std::nullopt;
        wl_display_roundtrip_queue(Display, Queue);
        return Changes;
    }

private:
    Outcome Withdrawn(std::size_t Slot) const { return Current[Slot] ? Outcome::Replaced : Outcome::OwnerQuit; }

    // Reads the pipe to its end into Data while following the compositor's
    // news on our queue; the reason when the read fails.
    std::optional<Outcome> Receive(int Pipe, std::string& Data, std::size_t Slot, wl_proxy* Offered,
                                   std::chrono::milliseconds StallLimit)
    {
        constexpr std::size_t Step = std::size_t{1} << 20;
        // Progress is a pipe's worth of text (or its end), so that an owner
        // that trickles a few bytes at a time cannot hold the window.
        constexpr std::size_t Progress = std::size_t{64} << 10;
        auto LastProgress = Clock::now();
        std::size_t SinceProgress = 0;
        for (;;) {
            while (wl_display_prepare_read_queue(Display, Queue) != 0)
                wl_display_dispatch_queue_pending(Display, Queue);
            if (Current[Slot] != Offered) {
                wl_display_cancel_read(Display);
                return Withdrawn(Slot);
            }
            wl_display_flush(Display);
            const auto Left = std::chrono::duration_cast<std::chrono::milliseconds>(LastProgress + StallLimit - Clock::now());
            if (Left.count() <= 0) {
                wl_display_cancel_read(Display);
                return Outcome::Silent;
            }
            std::array<pollfd, 2> Watched{pollfd{Pipe, POLLIN, 0}, pollfd{wl_display_get_fd(Display), POLLIN, 0}};
            if (::poll(Watched.data(), Watched.size(), static_cast<int>(Left.count())) < 0 && errno != EINTR) {
                wl_display_cancel_read(Display);
                return Outcome::NoDisplay;
            }
            if (Watched[1].revents & POLLIN) {
                if (wl_display_read_events(Display) < 0)
                    return Outcome::NoDisplay;
            } else {
                wl_display_cancel_read(Display);
            }
            if (wl_display_dispatch_queue_pending(Display, Queue) < 0)
                return Outcome::NoDisplay;
            if (Current[Slot] != Offered)
                return Withdrawn(Slot);
            if (!(Watched[0].revents & (POLLIN | POLLHUP | POLLERR)))
                continue;
            const std::size_t Held = Data.size();
            if (Data.capacity() - Held < Step)
                Data.reserve(std::max(Data.capacity() * 2, Held + Step));
            Data.resize(Data.capacity());
            const ssize_t Got = ::read(Pipe, Data.data() + Held, Data.size() - Held);
            Data.resize(Held + static_cast<std::size_t>(std::max<ssize_t>(Got, 0)));
            if (Got == 0)
                return std::nullopt;
            if (Got < 0) {
                if (errno != EINTR && errno != EAGAIN)
                    return Outcome::OwnerQuit;
            } else if ((SinceProgress += static_cast<std::size_t>(Got)) >= Progress) {
                LastProgress = Clock::now();
                SinceProgress = 0;
            }
        }
    }

    void Forget(wl_proxy* Offer)
    {
        const auto Found = Offers.find(Offer);
        if (Found == Offers.end())
            return;
        if (Found->second.Primary)
            zwp_primary_selection_offer_v1_destroy(reinterpret_cast<zwp_primary_selection_offer_v1*>(Offer));
        else
            wl_data_offer_destroy(reinterpret_cast<wl_data_offer*>(Offer));
        Offers.erase(Found);
    }

    void Select(std::size_t Slot, wl_proxy* Offer)
    {
        if (Current[Slot] != Offer)
            Forget(Current[Slot]);
        Current[Slot] = Offer;
    }

    void Announce(wl_proxy* Offer, bool Primary) { Offers[Offer] = OfferState{Primary, {}}; }

    void AddType(wl_proxy* Offer, const char* Type)
    {
        const auto Found = Offers.find(Offer);
        if (Found != Offers.end())
            Found->second.Types.emplace_back(Type);
    }

    static SelectionWatch& Of(void* Data) { return *static_cast<SelectionWatch*>(Data); }

    static void Global(void* Data, wl_registry* Registry, uint32_t Name, const char* Interface, uint32_t Version)
    {
        SelectionWatch& W = Of(Data);
        const std::string_view Kind(Interface);
        if (Kind == wl_seat_interface.name && !W.Seat)
            W.Seat = static_cast<wl_seat*>(wl_registry_bind(Registry, Name, &wl_seat_interface, 1));
        else if (Kind == wl_data_device_manager_interface.name && !W.DataManager)
            W.DataManager = static_cast<wl_data_device_manager*>(
                wl_registry_bind(Registry, Name, &wl_data_device_manager_interface, std::min<uint32_t>(Version, 3)));
        else if (Kind == "zwlr_data_control_manager_v1")
            W.DataControl = true;
        else if (Kind == zwp_primary_selection_device_manager_v1_interface.name && !W.PrimaryManager)
            W.PrimaryManager = static_cast<zwp_primary_selection_device_manager_v1*>(
                wl_registry_bind(Registry, Name, &zwp_primary_selection_device_manager_v1_interface, 1));
    }
    static void GlobalRemoved(void*, wl_registry*, uint32_t) {}
    static constexpr wl_registry_listener RegistryEvents{Global, GlobalRemoved};

    static void OfferType(void* Data, wl_data_offer* Offer, const char* Type)
    {
        Of(Data).AddType(reinterpret_cast<wl_proxy*>(Offer), Type);
    }
    static void OfferActions(void*, wl_data_offer*, uint32_t) {}
    static constexpr wl_data_offer_listener DataOfferEvents{OfferType, OfferActions, OfferActions};

    static void DataOffer(void* Data, wl_data_device*, wl_data_offer* Offer)
    {
        Of(Data).Announce(reinterpret_cast<wl_proxy*>(Offer), false);
        wl_data_offer_add_listener(Offer, &DataOfferEvents, Data);
    }
    // Qt answers the drag (accepts it, chooses the action) on its own
    // device; this one keeps the offer of the drag over the window, and once
    // dropped keeps it for the reader. Letting go of a dropped offer before
    // Qt has finished the drop would cancel the drag at its source, so it
    // goes only when the next drop takes its place.
    static void DragEnter(void* Data, wl_data_device*, uint32_t, wl_surface*, wl_fixed_t, wl_fixed_t, wl_data_offer* Offer)
    {
        SelectionWatch& W = Of(Data);
        W.Forget(std::exchange(W.DragOffer, reinterpret_cast<wl_proxy*>(Offer)));
        // A drop that nobody read belongs to a drag that is over.
        W.DropWaiting = false;
    }
    static void DragLeave(void* Data, wl_data_device*)
    {
        SelectionWatch& W = Of(Data);
        W.Forget(std::exchange(W.DragOffer, nullptr));
    }
    static void DragMotion(void*, wl_data_device*, uint32_t, wl_fixed_t, wl_fixed_t) {}
    static void DragDrop(void* Data, wl_data_device*)
    {
        SelectionWatch& W = Of(Data);
        W.Select(SlotOf(SelectionKind::Dropped), std::exchange(W.DragOffer, nullptr));
        W.DropWaiting = true;
    }
    static void DataSelection(void* Data, wl_data_device*, wl_data_offer* Offer)
    {
        SelectionWatch& W = Of(Data);
        W.Select(SlotOf(SelectionKind::Clipboard), reinterpret_cast<wl_proxy*>(Offer));
        ++W.Changes;
    }
    static constexpr wl_data_device_listener DataDeviceEvents{DataOffer, DragEnter, DragLeave, DragMotion, DragDrop,
                                                              DataSelection};

    static void PrimaryType(void* Data, zwp_primary_selection_offer_v1* Offer, const char* Type)
    {
        Of(Data).AddType(reinterpret_cast<wl_proxy*>(Offer), Type);
    }
    static constexpr zwp_primary_selection_offer_v1_listener PrimaryOfferEvents{PrimaryType};

    static void PrimaryOffer(void* Data, zwp_primary_selection_device_v1*, zwp_primary_selection_offer_v1* Offer)
    {
        Of(Data).Announce(reinterpret_cast<wl_proxy*>(Offer), true);
        zwp_primary_selection_offer_v1_add_listener(Offer, &PrimaryOfferEvents, Data);
    }
    static void PrimarySelection(void* Data, zwp_primary_selection_device_v1*, zwp_primary_selection_offer_v1* Offer)
    {
        Of(Data).Select(SlotOf(SelectionKind::Primary), reinterpret_cast<wl_proxy*>(Offer));
    }
    static constexpr zwp_primary_selection_device_v1_listener PrimaryDeviceEvents{PrimaryOffer, PrimarySelection};

    struct OfferState {
        bool Primary;
        std::vector<std::string> Types;
    };

    wl_display* Display;
    wl_event_queue* Queue;
    wl_display* Wrapper;
    wl_seat* Seat = nullptr;
    wl_data_device_manager* DataManager = nullptr;
    zwp_primary_selection_device_manager_v1* PrimaryManager = nullptr;
    bool DataControl = false;
    wl_data_device* DataDevice = nullptr;
    zwp_primary_selection_device_v1* PrimaryDevice = nullptr;
    std::unordered_map<wl_proxy*, OfferState> Offers;
    // The clipboard's offer, the mouse selection's, and the last drop's.
    std::array<wl_proxy*, 3> Current{};
    // The offer of the drag over the window.
    wl_proxy* DragOffer = nullptr;
    // The last drop has not been read yet.
    bool DropWaiting = false;
    unsigned Changes = 0;
};

std::optional<SelectionWatch>& Watch()
{
    static std::optional<SelectionWatch> Instance;
    return Instance;
}

} // namespace

bool OnWayland()
{
    return QtDisplay() != nullptr;
}

void WatchWaylandSelections()
{
    wl_display* Display = QtDisplay();
    if (Display && !Watch())
        Watch().emplace(Display);
}

SelectionRead ReadWaylandSelection(SelectionKind Selection, std::chrono::milliseconds StallLimit)
{
    WatchWaylandSelections();
    if (!Watch())
        return {Outcome::NoDisplay, {}};
    return Watch()->Read(Selection, StallLimit);
}

std::optional<unsigned> WaylandClipboardChanges()
{
    WatchWaylandSelections();
    return Watch() ? Watch()->ClipboardChanges() : std::nullopt;
}

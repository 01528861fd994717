#include "WaylandSelection.h"

#include "WaylandOffers.h"
#include "WaylandPipe.h"
#include "WaylandQueue.h"

#include "data-control-client-protocol.h"

#include <QGuiApplication>
#include <qpa/qplatformnativeinterface.h>

#include <wayland-client.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

namespace {

using Outcome = SelectionRead::Outcome;
using Protocol = WaylandOffers::Protocol;

wl_display* QtDisplay()
{
    if (!qGuiApp || !QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return nullptr;
    QPlatformNativeInterface* Native = QGuiApplication::platformNativeInterface();
    return Native ? static_cast<wl_display*>(Native->nativeResourceForIntegration("wl_display")) : nullptr;
}

class Fd {
public:
    explicit Fd(int Value)
        : Value(Value)
    {
    }
    ~Fd() { ::close(Value); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;

    int get() const { return Value; }

private:
    int Value;
};

wl_proxy* Proxy(void* Object)
{
    return static_cast<wl_proxy*>(Object);
}

// The devices that hear of other programs' offers, and the reads of them.
class SelectionWatch {
public:
    explicit SelectionWatch(wl_display* Display)
        : Queue(Display)
    {
        wl_registry* Registry = wl_display_get_registry(Queue.Proxy());
        wl_registry_add_listener(Registry, &RegistryEvents, this);
        Queue.Sync();
        if (!Seat || !ControlManager)
            return;
        Control = zwlr_data_control_manager_v1_get_data_device(ControlManager, Seat);
        zwlr_data_control_device_v1_add_listener(Control, &ControlEvents, this);
        // The data-control protocol has no drags: a standard device hears of
        // them, where the compositor gives them to every device of a program.
        if (DataManager) {
            Drops = wl_data_device_manager_get_data_device(DataManager, Seat);
            wl_data_device_add_listener(Drops, &DropEvents, this);
        }
        Queue.Sync();
    }
    SelectionWatch(const SelectionWatch&) = delete;
    SelectionWatch& operator=(const SelectionWatch&) = delete;

    bool Follows() const { return Control != nullptr; }

    SelectionRead Read(SelectionKind Which)
    {
        if (!Hears(Which))
            return {Outcome::NotSeen, {}};
        // The latest offer: everything the compositor said before now. A
        // drop it gave our device as well as Qt's has reached ours by the
        // time Qt handles it.
        if (!Queue.Sync())
            return {Outcome::NoDisplay, {}};
        if (Which == SelectionKind::Dropped && !std::exchange(DropWaiting, false))
            return {Outcome::NotSeen, {}};
        wl_proxy* Offered = Offers.Current(Which);
        if (!Offered)
            return {Outcome::NoText, {}};
        const std::optional<WaylandOffers::TextType> Type = Offers.BestTextType(Offered);
        if (!Type)
            return {Outcome::NoText, {}};

        std::array<int, 2> Ends{};
        if (::pipe2(Ends.data(), O_CLOEXEC) != 0)
            return {Outcome::NoDisplay, {}};
        const Fd Pipe(Ends[0]);
        // Fewer wake-ups for a large text.
        ::fcntl(Pipe.get(), F_SETPIPE_SZ, 1 << 20);
        Offers.Receive(Offered, Type->Name, Ends[1]);
        ::close(Ends[1]);

        const auto Withdrawn = [&]() -> std::optional<Outcome> {
            if (Offers.Current(Which) == Offered)
                return std::nullopt;
            return Offers.Current(Which) ? Outcome::Replaced : Outcome::OwnerQuit;
        };
        std::string Data;
        if (const std::optional<Outcome> Failure = ReadPipe(Queue, Pipe.get(), Data, Withdrawn))
            return {*Failure, {}};
        // An owner that quits while writing ends the pipe as one that has
        // written everything; the compositor then withdraws its clipboard
        // (not a drag: it tells the target nothing when a drag's source ends).
        if (!Queue.Sync())
            return {Outcome::NoDisplay, {}};
        if (const std::optional<Outcome> Gone = Withdrawn())
            return {*Gone, {}};
        if (Data.empty())
            return {Outcome::Refused, {}};
        return {Outcome::Text, OwnerTextInUtf8(std::move(Data), Type->Encoding)};
    }

    std::optional<unsigned> ClipboardChanges()
    {
        if (!Control)
            return std::nullopt;
        Queue.Sync();
        return Changes;
    }

private:
    bool Hears(SelectionKind Which) const
    {
        switch (Which) {
        case SelectionKind::Clipboard:
            return Control != nullptr;
        case SelectionKind::Primary:
            return Control != nullptr && ControlVersion >= 2;
        case SelectionKind::Dropped:
            return Drops != nullptr;
        }
        return false;
    }

    static SelectionWatch& Of(void* Data) { return *static_cast<SelectionWatch*>(Data); }

    static void Global(void* Data, wl_registry* Registry, uint32_t Name, const char* Interface, uint32_t Version)
    {
        SelectionWatch& W = Of(Data);
        const std::string_view Kind(Interface);
        if (Kind == wl_seat_interface.name && !W.Seat) {
            W.Seat = static_cast<wl_seat*>(wl_registry_bind(Registry, Name, &wl_seat_interface, 1));
        } else if (Kind == wl_data_device_manager_interface.name && !W.DataManager) {
            W.DataManager = static_cast<wl_data_device_manager*>(
                wl_registry_bind(Registry, Name, &wl_data_device_manager_interface, std::min<uint32_t>(Version, 3)));
        } else if (Kind == zwlr_data_control_manager_v1_interface.name && !W.ControlManager) {
            W.ControlVersion = std::min<uint32_t>(Version, 2);
            W.ControlManager = static_cast<zwlr_data_control_manager_v1*>(
                wl_registry_bind(Registry, Name, &zwlr_data_control_manager_v1_interface, W.ControlVersion));
        }
    }
    static void GlobalRemoved(void*, wl_registry*, uint32_t) {}
    static constexpr wl_registry_listener RegistryEvents{Global, GlobalRemoved};

    // The clipboard and the mouse selection, through data-control.
    static void ControlType(void* Data, zwlr_data_control_offer_v1* Offer, const char* Type)
    {
        Of(Data).Offers.AddType(Proxy(Offer), Type);
    }
    static constexpr zwlr_data_control_offer_v1_listener ControlOfferEvents{ControlType};

    static void ControlOffer(void* Data, zwlr_data_control_device_v1*, zwlr_data_control_offer_v1* Offer)
    {
        Of(Data).Offers.Announce(Proxy(Offer), Protocol::DataControl);
        zwlr_data_control_offer_v1_add_listener(Offer, &ControlOfferEvents, Data);
    }
    static void ControlSelection(void* Data, zwlr_data_control_device_v1*, zwlr_data_control_offer_v1* Offer)
    {
        SelectionWatch& W = Of(Data);
        W.Offers.Select(SelectionKind::Clipboard, Proxy(Offer));
        ++W.Changes;
    }
    static void ControlPrimary(void* Data, zwlr_data_control_device_v1*, zwlr_data_control_offer_v1* Offer)
    {
        Of(Data).Offers.Select(SelectionKind::Primary, Proxy(Offer));
    }
    // The compositor no longer serves the device (the seat went): reads
    // fall to Qt.
    static void ControlFinished(void* Data, zwlr_data_control_device_v1* Device)
    {
        SelectionWatch& W = Of(Data);
        W.Offers.Select(SelectionKind::Clipboard, nullptr);
        W.Offers.Select(SelectionKind::Primary, nullptr);
        zwlr_data_control_device_v1_destroy(Device);
        W.Control = nullptr;
    }
    static constexpr zwlr_data_control_device_v1_listener ControlEvents{ControlOffer, ControlSelection, ControlFinished,
                                                                        ControlPrimary};

    // Drags, through a standard data device.
    static void DropType(void* Data, wl_data_offer* Offer, const char* Type)
    {
        Of(Data).Offers.AddType(Proxy(Offer), Type);
    }
    static void DropActions(void*, wl_data_offer*, uint32_t) {}
    static constexpr wl_data_offer_listener DropOfferEvents{DropType, DropActions, DropActions};

    static void DropOffer(void* Data, wl_data_device*, wl_data_offer* Offer)
    {
        Of(Data).Offers.Announce(Proxy(Offer), Protocol::DataDevice);
        wl_data_offer_add_listener(Offer, &DropOfferEvents, Data);
    }
    // Qt answers the drag (accepts it, chooses the action) on its own
    // device; this one keeps the offer of the drag over the window, and once
    // dropped keeps it for the reader. Letting go of a dropped offer before
    // Qt has finished the drop would cancel the drag at its source, so it
    // goes only when the next drop takes its place.
    static void DragEnter(void* Data, wl_data_device*, uint32_t, wl_surface*, wl_fixed_t, wl_fixed_t,
                          wl_data_offer* Offer)
    {
        SelectionWatch& W = Of(Data);
        W.Offers.Forget(std::exchange(W.DragOffer, Proxy(Offer)));
        // A drop that nobody read belongs to a drag that is over.
        W.DropWaiting = false;
    }
    static void DragLeave(void* Data, wl_data_device*)
    {
        SelectionWatch& W = Of(Data);
        W.Offers.Forget(std::exchange(W.DragOffer, nullptr));
    }
    static void DragMotion(void*, wl_data_device*, uint32_t, wl_fixed_t, wl_fixed_t) {}
    static void DragDrop(void* Data, wl_data_device*)
    {
        SelectionWatch& W = Of(Data);
        W.Offers.Select(SelectionKind::Dropped, std::exchange(W.DragOffer, nullptr));
        W.DropWaiting = true;
    }
    // The clipboard is followed through data-control.
    static void DeviceSelection(void* Data, wl_data_device*, wl_data_offer* Offer)
    {
        Of(Data).Offers.Forget(Proxy(Offer));
    }
    static constexpr wl_data_device_listener DropEvents{DropOffer,  DragEnter, DragLeave,
                                                        DragMotion, DragDrop,  DeviceSelection};

    WaylandQueue Queue;
    wl_seat* Seat = nullptr;
    wl_data_device_manager* DataManager = nullptr;
    zwlr_data_control_manager_v1* ControlManager = nullptr;
    uint32_t ControlVersion = 0;
    zwlr_data_control_device_v1* Control = nullptr;
    wl_data_device* Drops = nullptr;
    WaylandOffers Offers;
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

bool WatchWaylandSelections()
{
    wl_display* Display = QtDisplay();
    if (Display && !Watch())
        Watch().emplace(Display);
    return Watch() && Watch()->Follows();
}

SelectionRead ReadWaylandSelection(SelectionKind Selection)
{
    if (!WatchWaylandSelections())
        return {Outcome::NotSeen, {}};
    return Watch()->Read(Selection);
}

std::optional<unsigned> WaylandClipboardChanges()
{
    if (!WatchWaylandSelections())
        return std::nullopt;
    return Watch()->ClipboardChanges();
}

/*
 * Keeps the Wayland offers this program has been told of, keyed by proxy, each with the protocol
 * it came from and the types announced for it, plus one current offer per selection kind. The
 * compositor's events are expected in order: Announce creates the entry, AddType fills its types,
 * and Select makes it current and destroys the offer it replaces. BestTextType and Receive then
 * read the entry to ask its owner for text. Destroying and receiving go through the protocol the
 * offer came from, as the two proxies are different interfaces.
 */
#include "WaylandOffers.h"

#include "data-control-client-protocol.h"

#include <wayland-client.h>

#include <cctype>

namespace {

struct WantedType {
    std::string_view Name;
    OwnerEncoding Encoding;
};
// Best first.
constexpr std::array<WantedType, 5> TextTypes{
    WantedType{"text/plain;charset=utf-8", OwnerEncoding::Utf8},
    WantedType{"UTF8_STRING", OwnerEncoding::Utf8},
    WantedType{"text/plain", OwnerEncoding::Utf8OrLatin1},
    WantedType{"STRING", OwnerEncoding::Utf8OrLatin1},
    WantedType{"TEXT", OwnerEncoding::Utf8OrLatin1},
};

// Compares ASCII letters without case, and unequal lengths never match, so a type written with
// extra spaces around its charset does not count.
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

} // namespace

std::size_t WaylandOffers::Slot(SelectionKind Which)
{
    switch (Which) {
    case SelectionKind::Clipboard:
        return 0;
    case SelectionKind::Primary:
        return 1;
    case SelectionKind::Dropped:
        return 2;
    }
    // Reached only for a value outside the enumeration, which falls back to the clipboard's slot.
    return 0;
}

void WaylandOffers::Announce(wl_proxy* Offer, Protocol From)
{
    // A proxy announced again starts over with no types.
    Offers[Offer] = Announced{From, {}};
}

void WaylandOffers::AddType(wl_proxy* Offer, const char* Type)
{
    const auto Found = Offers.find(Offer);
    // Types for an offer never announced are dropped.
    if (Found != Offers.end())
        Found->second.Types.emplace_back(Type);
}

void WaylandOffers::Select(SelectionKind Which, wl_proxy* Offer)
{
    wl_proxy*& Current = Selected[Slot(Which)];
    // Selecting the current offer again keeps it. A null offer only clears the slot, and a null
    // current one is ignored by Forget, which holds no such entry.
    if (Current != Offer)
        Forget(Current);
    Current = Offer;
}

void WaylandOffers::Forget(wl_proxy* Offer)
{
    const auto Found = Offers.find(Offer);
    if (Found == Offers.end())
        return;
    if (Found->second.From == Protocol::DataControl)
        zwlr_data_control_offer_v1_destroy(reinterpret_cast<zwlr_data_control_offer_v1*>(Offer));
    else
        wl_data_offer_destroy(reinterpret_cast<wl_data_offer*>(Offer));
    Offers.erase(Found);
}

std::optional<WaylandOffers::TextType> WaylandOffers::BestTextType(wl_proxy* Offer) const
{
    const auto Found = Offers.find(Offer);
    if (Found == Offers.end())
        return std::nullopt;
    // The wanted order wins over the offer's own: an offer listing STRING before UTF8_STRING gets
    // UTF8_STRING. The name returned is the one offered, in its own case, so Receive asks for
    // exactly what was announced.
    for (const WantedType& Wanted : TextTypes)
        for (const std::string& Type : Found->second.Types)
            if (SameType(Type, Wanted.Name))
                return TextType{Type, Wanted.Encoding};
    return std::nullopt;
}

void WaylandOffers::Receive(wl_proxy* Offer, const std::string& Type, int Fd) const
{
    const auto Found = Offers.find(Offer);
    // An offer already forgotten is asked nothing, and Fd is left as given.
    if (Found == Offers.end())
        return;
    if (Found->second.From == Protocol::DataControl)
        zwlr_data_control_offer_v1_receive(reinterpret_cast<zwlr_data_control_offer_v1*>(Offer), Type.c_str(), Fd);
    else
        wl_data_offer_receive(reinterpret_cast<wl_data_offer*>(Offer), Type.c_str(), Fd);
}

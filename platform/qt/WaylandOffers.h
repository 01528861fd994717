#pragma once

#include "SelectionRead.h"
#include "Utf8Encoding.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct wl_proxy;

// What another program offers, as the compositor announces it: each offer
// with the types it comes in, and which offer is the clipboard, the mouse
// selection and the last drop. Offers come from the data-control protocol
// (the clipboard and the mouse selection) or from a standard data device
// (drags).
class WaylandOffers {
public:
    enum class Protocol { DataDevice, DataControl };

    // A type to ask an owner for, and how the text comes in it.
    struct TextType {
        std::string Name;
        OwnerEncoding Encoding;
    };

    // The offers left go with Qt's connection, after this program's last
    // use of them.
    WaylandOffers() = default;
    WaylandOffers(const WaylandOffers&) = delete;
    WaylandOffers& operator=(const WaylandOffers&) = delete;

    void Announce(wl_proxy* Offer, Protocol From);
    void AddType(wl_proxy* Offer, const char* Type);
    // Offer (or none) is now Which; the offer that was goes.
    void Select(SelectionKind Which, wl_proxy* Offer);
    wl_proxy* Current(SelectionKind Which) const { return Selected[Slot(Which)]; }
    // Lets go of an offer that is no selection.
    void Forget(wl_proxy* Offer);

    // UTF-8 text among the types of Offer, or else text without a charset;
    // none when it offers no text.
    std::optional<TextType> BestTextType(wl_proxy* Offer) const;
    // Asks the program behind Offer to write it as Type into Fd.
    void Receive(wl_proxy* Offer, const std::string& Type, int Fd) const;

private:
    static std::size_t Slot(SelectionKind Which);

    struct Announced {
        Protocol From;
        std::vector<std::string> Types;
    };
    std::unordered_map<wl_proxy*, Announced> Offers;
    // The clipboard's offer, the mouse selection's, and the last drop's.
    std::array<wl_proxy*, 3> Selected{};
};

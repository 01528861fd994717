#pragma once

#include "PlatformTexts.h"

#include <QStringView>

#include <array>
#include <cstdlib>
#include <string_view>
#include <vector>

// The desktop sessions the window's clipboard suites run in.
enum class Session : unsigned { X11 = 1, Sway = 2, Gnome = 4, Kwin = 8 };
constexpr unsigned EverySession = 1 | 2 | 4 | 8;

// The Wayland session this test runs in, as its session script says.
inline Session WaylandSession()
{
    const char* Nested = std::getenv("NESTED_COMPOSITOR");
    if (Nested && std::string_view(Nested) == "gnome")
        return Session::Gnome;
    if (Nested && std::string_view(Nested) == "kwin")
        return Session::Kwin;
    return Session::Sway;
}

// An owner of the clipboard that fails to hand over the text it announced,
// in the same way on each session where the case holds (the X11 and the
// Wayland scripted owners know the Behaviour of every case that holds on
// their sessions), and the reason the error box gives.
struct FailingOwnerCase {
    const char* Name;
    const char* Behaviour;
    QStringView Reason;
    unsigned Sessions = EverySession; // where the case holds
};

// GNOME's compositor asks a new owner for its text at once and keeps it when
// the owner quits: an owner that quits midway leaves what it had sent there.
// Only an X11 owner answers a request for its formats, and with a type.
inline constexpr std::array FailingOwners{
    FailingOwnerCase{"SilentAfterItsFormats", "silent-after-formats", lindavo::PlatformTexts::OwnerDoesNotAnswer,
                     static_cast<unsigned>(Session::X11)},
    FailingOwnerCase{"SendsAnotherType", "sends-other-type", lindavo::PlatformTexts::OwnerSentNoText,
                     static_cast<unsigned>(Session::X11)},
    FailingOwnerCase{"Silent", "silent", lindavo::PlatformTexts::OwnerDoesNotAnswer},
    FailingOwnerCase{"SendsHalfThenStops", "half-open", lindavo::PlatformTexts::OwnerDoesNotAnswer},
    FailingOwnerCase{"TricklesPastTheLimit", "trickles", lindavo::PlatformTexts::OwnerDoesNotAnswer},
    FailingOwnerCase{"QuitsMidway", "quits-midway", lindavo::PlatformTexts::OwnerQuit,
                     EverySession & ~static_cast<unsigned>(Session::Gnome)},
    FailingOwnerCase{"SendsNothing", "sends-nothing", lindavo::PlatformTexts::OwnerRefuses},
};

// The cases that hold on Where.
inline std::vector<FailingOwnerCase> FailingOwnersOn(Session Where)
{
    std::vector<FailingOwnerCase> Cases;
    for (const FailingOwnerCase& Case : FailingOwners)
        if (Case.Sessions & static_cast<unsigned>(Where))
            Cases.push_back(Case);
    return Cases;
}

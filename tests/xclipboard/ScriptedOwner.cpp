// An X client that takes a selection and answers requests for it in one
// scripted way, well or badly, so that the window's paste can be tried
// against each kind of owner:
//   scripted-owner BEHAVIOUR [primary|drop [TIME]] < text
// It prints "ready" once it owns the selection (CLIPBOARD, PRIMARY, or the
// drag and drop selection XdndSelection) and serves the text read from its
// standard input as UTF8_STRING:
//   serves            answers in one piece, or in increments when large
//   serves-at-time    as serves, but turns down any request that does not
//                     carry TIME, as drag sources do for a drop's text
//   silent-after-formats  lists its formats, then never answers again
//   silent            never answers at all
//   half-open         sends half of it in increments, then stops answering
//   trickles          sends it in increments of one byte, one every 300 ms
//   quits-midway      starts sending in increments, then ends
//   refuses, sends-nothing  lists its formats, then turns the text request down
//   sends-other-type  lists its formats, then answers with another type
// It ends when another client takes the selection.
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

namespace {

struct FreeReply {
    void operator()(void* Reply) const { std::free(Reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

xcb_atom_t Atom(xcb_connection_t* X, std::string_view Name)
{
    const Reply<xcb_intern_atom_reply_t> Answer(
        xcb_intern_atom_reply(X, xcb_intern_atom(X, false, static_cast<uint16_t>(Name.size()), Name.data()), nullptr));
    return Answer ? Answer->atom : xcb_atom_t{XCB_ATOM_NONE};
}

void Notify(xcb_connection_t* X, const xcb_selection_request_event_t& Request, xcb_atom_t Property)
{
    xcb_selection_notify_event_t Answer{};
    Answer.response_type = XCB_SELECTION_NOTIFY;
    Answer.time = Request.time;
    Answer.requestor = Request.requestor;
    Answer.selection = Request.selection;
    Answer.target = Request.target;
    Answer.property = Property;
    xcb_send_event(X, false, Request.requestor, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&Answer));
    xcb_flush(X);
}

// A transfer in increments under way: where the next piece starts.
struct Transfer {
    xcb_atom_t Property;
    std::size_t Sent;
};

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: scripted-owner BEHAVIOUR [primary|drop] < text\n";
        return 2;
    }
    const std::string Behaviour = argv[1];
    const std::string_view Which = argc > 2 ? std::string_view(argv[2]) : "clipboard";
    const auto RequiredTime = static_cast<xcb_timestamp_t>(argc > 3 ? std::strtoul(argv[3], nullptr, 10) : 0);
    const std::string Text(std::istreambuf_iterator<char>(std::cin), {});

    xcb_connection_t* X = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(X))
        return 1;
    const xcb_screen_t* Screen = xcb_setup_roots_iterator(xcb_get_setup(X)).data;
    const xcb_window_t Window = xcb_generate_id(X);
    xcb_create_window(X, XCB_COPY_FROM_PARENT, Window, Screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                      XCB_COPY_FROM_PARENT, 0, nullptr);
    // A drag's source owns XdndSelection while its text is dropped.
    const xcb_atom_t Selection = Which == "primary" ? xcb_atom_t{XCB_ATOM_PRIMARY}
                                 : Which == "drop"  ? Atom(X, "XdndSelection")
                                                    : Atom(X, "CLIPBOARD");
    const xcb_atom_t Targets = Atom(X, "TARGETS");
    const xcb_atom_t Utf8 = Atom(X, "UTF8_STRING");
    const xcb_atom_t Incr = Atom(X, "INCR");
    const xcb_atom_t Other = Atom(X, "application/octet-stream");
    // Pieces well below the server's request limit.
    const std::size_t Piece = 256 * 1024;
    const bool Trickles = Behaviour == "trickles";
    const bool InPieces = Behaviour == "quits-midway" || Behaviour == "half-open" || Trickles || Text.size() > Piece;

    xcb_set_selection_owner(X, Window, Selection, XCB_CURRENT_TIME);
    const Reply<xcb_get_selection_owner_reply_t> Owner(
        xcb_get_selection_owner_reply(X, xcb_get_selection_owner(X, Selection), nullptr));
    if (!Owner || Owner->owner != Window)
        return 1;
    std::cout << "ready" << std::endl;

    std::map<xcb_window_t, Transfer> Transfers;
    while (Reply<xcb_generic_event_t> Event{xcb_wait_for_event(X)}) {
        const uint8_t Type = Event->response_type & 0x7F;
        if (Type == XCB_SELECTION_CLEAR)
            break;
        if (Type == XCB_PROPERTY_NOTIFY) {
            const auto& Change = reinterpret_cast<const xcb_property_notify_event_t&>(*Event);
            const auto Found = Transfers.find(Change.window);
            if (Change.state != XCB_PROPERTY_DELETE || Found == Transfers.end()
                || Change.atom != Found->second.Property)
                continue;
            Transfer& T = Found->second;
            if (Behaviour == "quits-midway" && T.Sent > 0)
                return 0; // the connection closes with the process: its window goes
            if (Behaviour == "half-open" && T.Sent >= Text.size() / 2)
                continue;
            if (Trickles)
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
            const std::size_t Size = std::min(Trickles ? std::size_t{1} : Piece, Text.size() - T.Sent);
            xcb_change_property(X, XCB_PROP_MODE_REPLACE, Change.window, T.Property, Utf8, 8,
                                static_cast<uint32_t>(Size), Text.data() + T.Sent);
            xcb_flush(X);
            T.Sent += Size;
            if (Size == 0)
                Transfers.erase(Found);
            continue;
        }
        if (Type != XCB_SELECTION_REQUEST || Behaviour == "silent")
            continue;
        const auto& Request = reinterpret_cast<const xcb_selection_request_event_t&>(*Event);
        const xcb_atom_t Property = Request.property == XCB_ATOM_NONE ? Request.target : Request.property;
        if (Request.target == Targets) {
            const xcb_atom_t List[] = {Targets, Utf8};
            xcb_change_property(X, XCB_PROP_MODE_REPLACE, Request.requestor, Property, XCB_ATOM_ATOM, 32, 2, List);
            Notify(X, Request, Property);
            continue;
        }
        if (Behaviour == "silent-after-formats")
            continue;
        const bool WrongTime = Behaviour == "serves-at-time" && Request.time != RequiredTime;
        if (Behaviour == "refuses" || Behaviour == "sends-nothing" || Request.target != Utf8 || WrongTime) {
            Notify(X, Request, XCB_ATOM_NONE);
            continue;
        }
        if (Behaviour == "sends-other-type") {
            xcb_change_property(X, XCB_PROP_MODE_REPLACE, Request.requestor, Property, Other, 8,
                                static_cast<uint32_t>(Text.size()), Text.data());
            Notify(X, Request, Property);
            continue;
        }
        if (InPieces) {
            const uint32_t Events = XCB_EVENT_MASK_PROPERTY_CHANGE;
            xcb_change_window_attributes(X, Request.requestor, XCB_CW_EVENT_MASK, &Events);
            const auto Size = static_cast<uint32_t>(Text.size());
            xcb_change_property(X, XCB_PROP_MODE_REPLACE, Request.requestor, Property, Incr, 32, 1, &Size);
            Transfers[Request.requestor] = Transfer{Property, 0};
        } else {
            xcb_change_property(X, XCB_PROP_MODE_REPLACE, Request.requestor, Property, Utf8, 8,
                                static_cast<uint32_t>(Text.size()), Text.data());
        }
        Notify(X, Request, Property);
    }
    xcb_disconnect(X);
    return 0;
}

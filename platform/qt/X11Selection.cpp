#include "X11Selection.h"

#include "LargeBuffers.h"
#include "OwnerDeadline.h"
#include "Utf8Encoding.h"

#include <QAbstractNativeEventFilter>
#include <QClipboard>
#include <QGuiApplication>
#include <QString>

#include <xcb/xcb.h>

#include <poll.h>

#include <array>
#include <cstdlib>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

using Outcome = SelectionRead::Outcome;

struct FreeReply {
    void operator()(void* Reply) const { std::free(Reply); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeReply>;

struct Disconnect {
    void operator()(xcb_connection_t* Connection) const { xcb_disconnect(Connection); }
};
using Connection = std::unique_ptr<xcb_connection_t, Disconnect>;

xcb_connection_t* QtConnection()
{
    auto* X11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return X11 ? X11->connection() : nullptr;
}

xcb_atom_t Atom(xcb_connection_t* X, std::string_view Name, bool OnlyIfExists)
{
    const Reply<xcb_intern_atom_reply_t> Answer(xcb_intern_atom_reply(
        X, xcb_intern_atom(X, OnlyIfExists, static_cast<uint16_t>(Name.size()), Name.data()), nullptr));
    return Answer ? Answer->atom : xcb_atom_t{XCB_ATOM_NONE};
}

xcb_window_t Owner(xcb_connection_t* X, xcb_atom_t Selection)
{
    const Reply<xcb_get_selection_owner_reply_t> Answer(
        xcb_get_selection_owner_reply(X, xcb_get_selection_owner(X, Selection), nullptr));
    return Answer ? Answer->owner : xcb_window_t{XCB_WINDOW_NONE};
}

// The atoms one read needs, interned in one round trip.
struct Atoms {
    enum Name { Clipboard, Primary, Dropped, Targets, Incr, Utf8String, TextPlainUtf8, Property, Count };
    std::array<xcb_atom_t, Count> Value{};

    explicit Atoms(xcb_connection_t* X)
    {
        static constexpr std::array<std::string_view, Count> Names{"CLIPBOARD",
                                                                   "PRIMARY",
                                                                   "XdndSelection",
                                                                   "TARGETS",
                                                                   "INCR",
                                                                   "UTF8_STRING",
                                                                   "text/plain;charset=utf-8",
                                                                   "LINDAVO_SELECTION"};
        std::array<xcb_intern_atom_cookie_t, Count> Cookies{};
        for (std::size_t I = 0; I < Count; ++I)
            Cookies[I] = xcb_intern_atom(X, false, static_cast<uint16_t>(Names[I].size()), Names[I].data());
        for (std::size_t I = 0; I < Count; ++I) {
            const Reply<xcb_intern_atom_reply_t> Answer(xcb_intern_atom_reply(X, Cookies[I], nullptr));
            Value[I] = Answer ? Answer->atom : xcb_atom_t{XCB_ATOM_NONE};
        }
    }
    xcb_atom_t operator[](Name N) const { return Value[N]; }
};

Atoms::Name SelectionName(SelectionKind Which)
{
    switch (Which) {
    case SelectionKind::Clipboard:
        return Atoms::Clipboard;
    case SelectionKind::Primary:
        return Atoms::Primary;
    case SelectionKind::Dropped:
        return Atoms::Dropped;
    }
    return Atoms::Clipboard;
}

// The time carried by the last drop on one of this program's windows.
class DropWatch final : public QAbstractNativeEventFilter {
public:
    explicit DropWatch(xcb_atom_t XdndDrop)
        : XdndDrop(XdndDrop)
    {
    }

    bool nativeEventFilter(const QByteArray& Type, void* Message, qintptr*) override
    {
        if (Type != "xcb_generic_event_t")
            return false;
        const auto& Event = *static_cast<const xcb_generic_event_t*>(Message);
        if ((Event.response_type & 0x7F) == XCB_CLIENT_MESSAGE) {
            const auto& Client = reinterpret_cast<const xcb_client_message_event_t&>(Event);
            // XdndDrop: source window, flags, time.
            if (Client.type == XdndDrop && Client.format == 32)
                LastTime = Client.data.data32[2];
        }
        return false;
    }

    xcb_timestamp_t LastTime = XCB_CURRENT_TIME;

private:
    xcb_atom_t XdndDrop;
};

std::unique_ptr<DropWatch>& Drops()
{
    static std::unique_ptr<DropWatch> Watch;
    return Watch;
}

xcb_timestamp_t LastDropTime()
{
    return Drops() ? Drops()->LastTime : xcb_timestamp_t{XCB_CURRENT_TIME};
}

// Ends a read early with its outcome.
struct Failed {
    Outcome Why;
};

// One read of a selection: a window of its own on a connection of its own,
// so that nothing a slow owner sends late can reach a later read.
class SelectionReader {
public:
    explicit SelectionReader(xcb_connection_t* X)
        : X(X)
        , Names(X)
    {
        const xcb_screen_t* Screen = xcb_setup_roots_iterator(xcb_get_setup(X)).data;
        Window = xcb_generate_id(X);
        const uint32_t Events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(X, XCB_COPY_FROM_PARENT, Window, Screen->root, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &Events);
    }

    SelectionRead Read(SelectionKind Which)
    {
        const xcb_atom_t Selection = Names[SelectionName(Which)];
        OwnerWindow = Owner(X, Selection);
        if (OwnerWindow == XCB_WINDOW_NONE || !WatchOwner())
            return {Outcome::NoText, {}};
        const bool Drop = Which == SelectionKind::Dropped;
        if (Drop)
            Time = LastDropTime();
        try {
            const std::optional<xcb_atom_t> Target = Drop ? Names[Atoms::Utf8String] : TextTarget(Selection);
            if (!Target)
                return {Outcome::NoText, {}};
            std::string Bytes = Convert(Selection, *Target, 8);
            return {Outcome::Text, OwnerTextInUtf8(std::move(Bytes), *Target == XCB_ATOM_STRING ? OwnerEncoding::Latin1
                                                                                                : OwnerEncoding::Utf8)};
        } catch (const Failed& Failure) {
            return {Failure.Why, {}};
        }
    }

private:
    // Asks to hear when the owner's window goes. False when it is gone already.
    bool WatchOwner()
    {
        const uint32_t Events = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
        const Reply<xcb_generic_error_t> Error(
            xcb_request_check(X, xcb_change_window_attributes_checked(X, OwnerWindow, XCB_CW_EVENT_MASK, &Events)));
        return !Error;
    }

    // The best text format in the owner's list, or none when it has no text.
    std::optional<xcb_atom_t> TextTarget(xcb_atom_t Selection)
    {
        const std::string List = Convert(Selection, Names[Atoms::Targets], 32);
        std::span<const xcb_atom_t> Targets(reinterpret_cast<const xcb_atom_t*>(List.data()),
                                            static_cast<std::size_t>(List.size()) / sizeof(xcb_atom_t));
        for (const xcb_atom_t Wanted :
             {Names[Atoms::Utf8String], Names[Atoms::TextPlainUtf8], xcb_atom_t{XCB_ATOM_STRING}}) {
            for (const xcb_atom_t Offered : Targets)
                if (Offered == Wanted)
                    return Wanted;
        }
        return std::nullopt;
    }

    // The owner's answer to converting Selection to Target, received
    // whole: its type must be Target (ATOM for the format list), Format bits
    // per item.
    std::string Convert(xcb_atom_t Selection, xcb_atom_t Target, uint8_t Format)
    {
        const xcb_atom_t Property = Names[Atoms::Property];
        xcb_convert_selection(X, Window, Selection, Target, Property, Time);
        xcb_flush(X);
        const Reply<xcb_generic_event_t> Notify = WaitFor([&](const xcb_generic_event_t& Event) {
            const auto& Answer = reinterpret_cast<const xcb_selection_notify_event_t&>(Event);
            return (Event.response_type & 0x7F) == XCB_SELECTION_NOTIFY && Answer.requestor == Window
                   && Answer.selection == Selection && Answer.target == Target;
        });
        if (reinterpret_cast<const xcb_selection_notify_event_t&>(*Notify).property == XCB_ATOM_NONE)
            throw Failed{Outcome::Refused};
        Deadline.Answered();

        const xcb_atom_t Expected = Target == Names[Atoms::Targets] ? xcb_atom_t{XCB_ATOM_ATOM} : Target;
        std::string Data;
        const Reply<xcb_get_property_reply_t> First = TakeProperty();
        if (First->type != Names[Atoms::Incr]) {
            CheckPiece(*First, Expected, Format, Target);
            Append(Data, *First);
            return Data;
        }
        // Increments: each deletion of the property asks for the next piece;
        // an empty piece ends the text. An owner that gives the size up front
        // gets its pieces appended as they come. Others (xclip) do not: their
        // pieces are kept and joined once at the end, as a text grown piece
        // by piece would be copied into ever larger blocks, each of them
        // fresh memory to fault in.
        const bool SizeGiven = xcb_get_property_value_length(First.get()) >= 4;
        if (SizeGiven)
            Reserve(Data, *static_cast<const uint32_t*>(xcb_get_property_value(First.get())));
        std::vector<Reply<xcb_get_property_reply_t>> Pieces;
        std::size_t Length = 0;
        for (;;) {
            WaitFor([&](const xcb_generic_event_t& Event) {
                const auto& Change = reinterpret_cast<const xcb_property_notify_event_t&>(Event);
                return (Event.response_type & 0x7F) == XCB_PROPERTY_NOTIFY && Change.window == Window
                       && Change.atom == Property && Change.state == XCB_PROPERTY_NEW_VALUE;
            });
            Reply<xcb_get_property_reply_t> Piece = TakeProperty();
            if (xcb_get_property_value_length(Piece.get()) == 0)
                break;
            Deadline.Received(static_cast<std::size_t>(xcb_get_property_value_length(Piece.get())));
            CheckPiece(*Piece, Expected, Format, Target);
            if (SizeGiven) {
                Append(Data, *Piece);
            } else {
                Length += static_cast<std::size_t>(xcb_get_property_value_length(Piece.get()));
                Pieces.push_back(std::move(Piece));
            }
        }
        if (!SizeGiven) {
            Reserve(Data, Length);
            for (const Reply<xcb_get_property_reply_t>& Piece : Pieces)
                Append(Data, *Piece);
        }
        return Data;
    }

    // Reads and deletes the property the owner wrote on our window.
    Reply<xcb_get_property_reply_t> TakeProperty()
    {
        Reply<xcb_get_property_reply_t> Answer(xcb_get_property_reply(
            X, xcb_get_property(X, true, Window, Names[Atoms::Property], XCB_GET_PROPERTY_TYPE_ANY, 0, UINT32_MAX / 4),
            nullptr));
        if (!Answer)
            throw Failed{Outcome::NoDisplay};
        xcb_flush(X);
        return Answer;
    }

    static void Reserve(std::string& Data, std::size_t Bytes)
    {
        Data.reserve(Bytes);
        lindavo::PrepareLargeBlock(Data.data(), Data.capacity());
    }

    static void CheckPiece(const xcb_get_property_reply_t& Piece, xcb_atom_t Expected, uint8_t Format,
                           xcb_atom_t Target)
    {
        // Some owners give their format list the type TARGETS.
        const bool TypeFits = Piece.type == Expected || (Expected == XCB_ATOM_ATOM && Piece.type == Target);
        if (!TypeFits || Piece.format != Format || Piece.bytes_after != 0)
            throw Failed{Outcome::NotText};
    }

    static void Append(std::string& Data, xcb_get_property_reply_t& Piece)
    {
        Data.append(static_cast<const char*>(xcb_get_property_value(&Piece)),
                    static_cast<std::size_t>(xcb_get_property_value_length(&Piece)));
    }

    // The first event that Wanted accepts; the owner's end, a lost display
    // or the owner's deadline end the read.
    template <typename Predicate>
    Reply<xcb_generic_event_t> WaitFor(Predicate Wanted)
    {
        pollfd Socket{xcb_get_file_descriptor(X), POLLIN, 0};
        for (;;) {
            while (Reply<xcb_generic_event_t> Event{xcb_poll_for_event(X)}) {
                const uint8_t Type = Event->response_type & 0x7F;
                if (Type == XCB_DESTROY_NOTIFY
                    && reinterpret_cast<const xcb_destroy_notify_event_t&>(*Event).window == OwnerWindow)
                    throw Failed{Outcome::OwnerQuit};
                if (Type != 0 && Wanted(*Event))
                    return Event;
            }
            if (xcb_connection_has_error(X))
                throw Failed{Outcome::NoDisplay};
            if (Deadline.Passed())
                throw Failed{Outcome::Silent};
            ::poll(&Socket, 1, static_cast<int>(Deadline.Left().count()));
        }
    }

    xcb_connection_t* X;
    Atoms Names;
    OwnerDeadline Deadline;
    xcb_window_t Window = XCB_WINDOW_NONE;
    xcb_window_t OwnerWindow = XCB_WINDOW_NONE;
    xcb_timestamp_t Time = XCB_CURRENT_TIME;
};

} // namespace

bool OnX11()
{
    return QtConnection() != nullptr;
}

void WatchX11Drops()
{
    xcb_connection_t* X = QtConnection();
    if (!X || Drops())
        return;
    Drops() = std::make_unique<DropWatch>(Atom(X, "XdndDrop", false));
    QCoreApplication::instance()->installNativeEventFilter(Drops().get());
}

SelectionRead ReadX11Selection(SelectionKind Selection)
{
    // A fresh connection per read: closing it drops the window and whatever
    // a late owner still sends to it.
    const Connection X(xcb_connect(nullptr, nullptr));
    if (xcb_connection_has_error(X.get()))
        return {Outcome::NoDisplay, {}};
    SelectionReader Reader(X.get());
    return Reader.Read(Selection);
}

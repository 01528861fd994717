#pragma once

// What the window asks of the platform, stated once for every platform: the
// memo and its lines, the clipboard, the application with its error box, and
// the busy cursor of a command. Text crosses it in UTF-8 only: std::string
// when it is handed over, std::string_view when it is lent. The window's own
// code (ui/) includes this header and no other of the platform layer; each
// platform's classes come with it, checked against it by the compiler.

#include "TStrings.h"

#include <concepts>
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

namespace lindavo::contract {

// The multi-line editing area (TMemo). It keeps its text exactly as given.
template <class Memo>
concept MemoContract = requires(Memo& M, const Memo& Shown, std::string_view Text, std::size_t Bytes,
                                const TextWriter& Write)
{
    // The whole text, lent until it changes.
    {
        Shown.Utf8Text()
        } -> std::same_as<std::string_view>;
    // Whether the whole text is Text, byte by byte.
    {
        Shown.HoldsText(Text)
        } -> std::same_as<bool>;
    // Text, or what Write writes (Bytes in all), becomes the whole text: one
    // undo step and one redraw.
    M.ReplaceText(Text);
    M.ReplaceText(Bytes, Write);
    // The same text as a line list reads and writes it (Lines).
    {
        M.Lines()
        } -> std::convertible_to<TStrings&>;
};

// The clipboard object (TClipboard, the application's through Clipboard()).
// Each call that cannot reach the clipboard, or whose owner fails to hand
// over its text, throws the failure the error box shows.
template <class Board>
concept ClipboardContract = requires(Board& B, std::string_view Text)
{
    // The clipboard's text up to its first NUL; empty when it holds none.
    {
        B.AsText()
        } -> std::same_as<std::string>;
    // Text becomes everything on the clipboard.
    B.SetAsText(Text);
};

// The application object (TApplication): a failure that leaves a command is
// shown in its error box, modal, under the application's title. Called
// inside a catch block; Sender is what the command came from.
template <class Application, class Sender>
concept ApplicationContract = requires(Application& App, Sender* From)
{
    App.HandleException(From);
};

// The busy cursor, shown for as long as one lives: a command of a large text
// takes seconds with no event handled. It cannot be copied.
template <class Cursor>
concept BusyCursorContract = std::default_initializable<Cursor> && std::destructible<
                                 Cursor> && !std::copy_constructible<Cursor> && !std::is_copy_assignable_v<Cursor>;

// Where a user's action enters the program's own code (a button's click, the
// editing area's own paste): RunCommand(Sender, Command) shows the busy
// cursor while Command runs, then, once the cursor is back, any failure in
// the application's error box. No exception travels through the system's
// event dispatch.
template <class Sender>
concept CommandContract = requires(Sender* From, const std::function<void()>& Command)
{
    RunCommand(From, Command);
};

} // namespace lindavo::contract

// This platform's classes by the names every platform gives them, each
// checked against the contract above.
#include "PlatformClasses.h"

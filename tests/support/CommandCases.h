#pragma once

#include <string_view>
#include <vector>

// A user's steps with the window, and what the editing area then holds. Each
// platform's window suite plays them with its own keys and its own fake
// clipboard, so that the commands' rules (one undo step each, none for a
// command that changes nothing) are held to on both.
namespace CommandCases {

enum class Step {
    Type,   // types Text into the editing area
    Coller, // the clipboard holds Text; "Coller" is pressed
    Trier,  // "Trier" is pressed
    Undo,   // Ctrl+Z in the editing area
};

struct Action {
    Step Kind;
    std::string_view Text = {}; // UTF-8
};

struct Case {
    const char* Name;
    std::vector<Action> Steps;
    std::string_view MemoAfter; // UTF-8
};

inline const std::vector<Case> All{
    {"UndoAfterCollerGivesBackTheTypedText",
     {{Step::Type, "tapé à la main"}, {Step::Coller, "collé\r\n"}, {Step::Undo}},
     "tapé à la main"},
    {"UndoAfterTwoTriersGivesBackTheOriginalOrder",
     {{Step::Coller, "poire\r\nabricot\r\nPomme\r\n"}, {Step::Trier}, {Step::Trier}, {Step::Undo}},
     "poire\r\nabricot\r\nPomme\r\n"},
    {"TrierOfASortedTextAddsNoUndoStep",
     {{Step::Type, "x"}, {Step::Coller, "abricot\r\npoire\r\n"}, {Step::Trier}, {Step::Undo}},
     "x"},
    {"CollerOfTheSameTextAddsNoUndoStep",
     {{Step::Type, "x"}, {Step::Coller, "même"}, {Step::Coller, "même"}, {Step::Undo}},
     "x"},
    {"TrierWritesEveryLineWithCrLf", {{Step::Coller, "b\na\rc"}, {Step::Trier}}, "a\r\nb\r\nc\r\n"},
};

} // namespace CommandCases

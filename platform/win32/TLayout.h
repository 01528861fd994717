#pragma once

#include <string_view>

// What a window's layout description says about it and its components.
// Positions and sizes are in pixels at 96 dpi; left and top are relative to
// the parent's client area.

// How a component follows its parent's size: not at all, along the top edge
// at its own height, or filling what is left of the client area.
enum class TAlign { alNone, alTop, alClient };

enum class TComponentKind { Panel, Label, Button, Memo };

struct TBounds {
    int Left;
    int Top;
    int Width;
    int Height;
    friend bool operator==(const TBounds&, const TBounds&) = default;
};

struct TComponentLayout {
    TComponentKind Kind;
    std::wstring_view Name;
    // The window it sits in: the form or a component created before it.
    std::wstring_view Parent;
    TBounds Bounds;
    TAlign Align;
    // Among its siblings that take the focus; -1 when it never does.
    int TabOrder;
    std::wstring_view Caption;
};

struct TFormLayout {
    std::wstring_view Name;
    std::wstring_view Caption;
    int ClientWidth;
    int ClientHeight;
    std::wstring_view FontName;
    // Negative: the height of the characters themselves.
    int FontHeight;
};

// Value, given at 96 dpi, at Dpi.
int ScaleFrom96(int Value, unsigned Dpi);

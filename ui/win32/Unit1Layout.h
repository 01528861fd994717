#pragma once

#include "Platform.h"
#include "Unit1.h"

#include <array>

// One component of TForm1 as its layout description gives it, with the
// handler its OnClick runs (buttons only).
struct TForm1Component {
    TComponentLayout Layout;
    void (TForm1::*OnClick)(TObject* Sender);
};

// TForm1's layout description: every value of the window and its components,
// in the order they are created.
struct TForm1Layout {
    TFormLayout Form;
    std::array<TForm1Component, 6> Components;
};

extern const TForm1Layout Unit1Layout;

#pragma once

#include "TControl.h"

// One line of text on its parent's background; never takes the focus. It
// grows longer to show its whole caption where the font is wider than the
// layout expected, and never wraps.
class TLabel final : public TControl {
public:
    TLabel(const TComponentLayout& Layout, HWND Parent);

    SIZE AdjustedSize(int Width, int Height) const override;
};

/*
 * Computes where a window goes to stand centred over a rectangle, with its top-left corner kept in
 * a work area, and finds a window's monitor work area.
 */
#include "Placement.h"

#include <algorithm>

namespace {

LONG Centred(LONG OverStart, LONG OverEnd, LONG Size, LONG WorkStart, LONG WorkEnd)
{
    const LONG Start = OverStart + (OverEnd - OverStart - Size) / 2;
    // Clamped against the far edge first, then the near one, so the near edge wins when the window
    // is too big: Over 0..1000, Size 1200, work area 0..800 gives Start -100, then min(-100, -400)
    // = -400, then max(0, -400) = 0.
    return std::max(WorkStart, std::min(Start, WorkEnd - Size));
}

} // namespace

POINT CentredOver(const RECT& Over, SIZE Size, const RECT& WorkArea)
{
    return {Centred(Over.left, Over.right, Size.cx, WorkArea.left, WorkArea.right),
            Centred(Over.top, Over.bottom, Size.cy, WorkArea.top, WorkArea.bottom)};
}

RECT WorkAreaOf(HWND Window)
{
    MONITORINFO Monitor{};
    Monitor.cbSize = sizeof Monitor;
    GetMonitorInfoW(MonitorFromWindow(Window, MONITOR_DEFAULTTOPRIMARY), &Monitor);
    return Monitor.rcWork;
}

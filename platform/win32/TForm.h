#pragma once

#include "TControl.h"
#include "TLayout.h"
#include "TObject.h"

#include "WinApi.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

// A top-level window with a resizable frame, in the button-face colour,
// built from its layout description: it creates and owns its components,
// gives them its font, and keeps them where the layout puts them, scaled
// from 96 dpi to the dpi of the monitor it is on, and again when that changes.
class TForm : public TObject {
public:
    explicit TForm(const TFormLayout& Layout);
    ~TForm() override;
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    HWND Handle() const { return Window; }
    unsigned Dpi() const { return CurrentDpi; }

    // Shows the window, centred on the screen the first time, with the focus
    // on ActiveControl, or else on the first control in the focus order.
    void Show();

    // The control that has the focus when the window first shows.
    TControl* ActiveControl = nullptr;

    // Creates the component Layout describes, inside the component it names
    // as its parent (or the form), and keeps it.
    TControl& CreateComponent(const TComponentLayout& Layout);
    // The component called Name; throws std::out_of_range if there is none.
    TControl& FindComponent(std::wstring_view Name) const;

    // Puts the components in the focus order their layout gives, then
    // places them. Call once all are created.
    void Loaded();

private:
    static LRESULT CALLBACK WindowProc(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam);
    LRESULT HandleMessage(UINT Message, WPARAM WParam, LPARAM LParam);

    void ChangeDpi(unsigned NewDpi);
    // Every component at its scaled place; aligned ones follow the client area.
    void PlaceComponents();
    int Scale(int Value) const { return ScaleFrom96(Value, CurrentDpi); }

    struct FontDeleter {
        void operator()(HFONT Font) const { DeleteObject(Font); }
    };

    TFormLayout Description;
    HWND Window = nullptr;
    unsigned CurrentDpi = USER_DEFAULT_SCREEN_DPI;
    std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter> Font;
    std::vector<std::unique_ptr<TControl>> Components;
    bool Shown = false;
    // The control that had the focus when the window was last deactivated.
    HWND FocusedControl = nullptr;
};

#include "TMemo.h"

#include "Command.h"
#include "Exceptions.h"
#include "TClipboard.h"
#include "WideText.h"

#include <optional>
#include <string>

namespace {

constexpr UINT_PTR SubclassId = 1;

// Turns drawing off for as long as it lives, then draws the control once.
class RedrawSuspended {
public:
    explicit RedrawSuspended(HWND Window)
        : Window(Window)
    {
        SendMessageW(Window, WM_SETREDRAW, FALSE, 0);
    }
    ~RedrawSuspended()
    {
        SendMessageW(Window, WM_SETREDRAW, TRUE, 0);
        RedrawWindow(Window, nullptr, nullptr, RDW_ERASE | RDW_FRAME | RDW_INVALIDATE | RDW_ALLCHILDREN);
    }
    RedrawSuspended(const RedrawSuspended&) = delete;
    RedrawSuspended& operator=(const RedrawSuspended&) = delete;

private:
    HWND Window;
};

std::size_t TextLength(HWND Edit)
{
    return static_cast<std::size_t>(GetWindowTextLengthW(Edit));
}

// Puts Text in place of the selection as one undo step. Throws
// EOutOfResources when the control does not take the whole text, of which
// it gives no other sign.
void ReplaceSelection(HWND Edit, const std::wstring& Text)
{
    DWORD Start = 0;
    DWORD End = 0;
    SendMessageW(Edit, EM_GETSEL, reinterpret_cast<WPARAM>(&Start), reinterpret_cast<LPARAM>(&End));
    const std::size_t Kept = TextLength(Edit) - (End - Start);
    SendMessageW(Edit, EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(Text.c_str()));
    if (TextLength(Edit) != Kept + Text.size())
        throw EOutOfResources();
}

// Shift+Insert, which the control pastes with without a WM_PASTE on some
// systems; Alt with it is no paste.
bool IsPasteKey(UINT Message, WPARAM Key)
{
    return Message == WM_KEYDOWN && Key == VK_INSERT && GetKeyState(VK_SHIFT) < 0 && GetKeyState(VK_MENU) >= 0;
}

} // namespace

TMemo::TMemo(const TComponentLayout& Layout, HWND Parent)
    : TControl(Layout, Parent, L"EDIT",
               ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL | ES_AUTOHSCROLL | WS_VSCROLL | WS_HSCROLL | WS_TABSTOP,
               WS_EX_CLIENTEDGE)
{
    // 0: the largest text the control can hold.
    SendMessageW(Handle(), EM_SETLIMITTEXT, 0, 0);
    if (!SetWindowSubclass(Handle(), &TMemo::Subclass, SubclassId, reinterpret_cast<DWORD_PTR>(this)))
        throw EOSError(GetLastError());
}

TMemo::~TMemo()
{
    RemoveWindowSubclass(Handle(), &TMemo::Subclass, SubclassId);
}

std::wstring TMemo::Text() const
{
    return Caption();
}

std::string_view TMemo::Utf8Text() const
{
    if (!Utf8Copy)
        Utf8Copy = ToUtf8(Text());
    return *Utf8Copy;
}

bool TMemo::HoldsText(std::string_view Utf8) const
{
    return Utf8Text() == Utf8;
}

void TMemo::ReplaceText(std::string_view NewUtf8)
{
    ReplaceAll(FromUtf8(NewUtf8));
}

void TMemo::ReplaceText(std::size_t Bytes, const TextWriter& Write)
{
    std::string NewUtf8;
    NewUtf8.reserve(Bytes);
    Write(Utf8Text(), [&NewUtf8](std::string_view Piece) { NewUtf8.append(Piece); });
    std::wstring NewText = FromUtf8(NewUtf8);
    std::string().swap(NewUtf8);
    ReplaceAll(NewText);
}

void TMemo::ReplaceAll(const std::wstring& NewText)
{
    {
        const RedrawSuspended Suspended(Handle());
        SendMessageW(Handle(), EM_SETSEL, 0, -1);
        ReplaceSelection(Handle(), NewText);
        // Shows the new text from its first line.
        SendMessageW(Handle(), EM_SETSEL, 0, 0);
        SendMessageW(Handle(), EM_SCROLLCARET, 0, 0);
    }
}

void TMemo::Paste()
{
    // Read as "Coller" reads, with its limit for a silent owner and its error
    // box; the text goes in exactly as the clipboard holds it, as the
    // control's own paste puts it. A clipboard without text pastes nothing.
    RunCommand(this, [this] {
        if (const std::optional<std::string> Text = Clipboard().PasteText())
            ReplaceSelection(Handle(), FromUtf8(*Text));
    });
}

LRESULT CALLBACK TMemo::Subclass(HWND Window, UINT Message, WPARAM WParam, LPARAM LParam, UINT_PTR, DWORD_PTR Memo)
{
    switch (Message) {
    case WM_GETTEXT:
    case WM_GETTEXTLENGTH:
        break;
    case WM_PASTE:
        // Ctrl+V and the context menu's Paste.
        reinterpret_cast<TMemo*>(Memo)->Paste();
        return 0;
    case WM_NCDESTROY:
        RemoveWindowSubclass(Window, &TMemo::Subclass, SubclassId);
        break;
    case WM_GETDLGCODE: {
        // A multi-line edit control asks for every key; Tab is left to the
        // dialog navigation so that it moves the focus.
        LRESULT Code = DefSubclassProc(Window, Message, WParam, LParam);
        const auto* Key = reinterpret_cast<const MSG*>(LParam);
        if (Key && (Key->message == WM_KEYDOWN || Key->message == WM_CHAR) && Key->wParam == VK_TAB)
            Code &= ~(DLGC_WANTALLKEYS | DLGC_WANTTAB | DLGC_WANTMESSAGE);
        return Code;
    }
    default:
        if (IsPasteKey(Message, WParam)) {
            reinterpret_cast<TMemo*>(Memo)->Paste();
            return 0;
        }
        // Every other message (typing, undo, WM_SETTEXT from anywhere) may
        // change the text.
        reinterpret_cast<TMemo*>(Memo)->Utf8Copy.reset();
        break;
    }
    return DefSubclassProc(Window, Message, WParam, LParam);
}

#include "Unit1.h"

#include "Platform.h"
#include "Unit1Layout.h"

namespace {

template <class Component>
Component* Find(const TForm& Form, std::wstring_view Name)
{
    return &dynamic_cast<Component&>(Form.FindComponent(Name));
}

} // namespace

TForm1::TForm1()
    : TForm(Unit1Layout.Form)
{
    for (const TForm1Component& Component : Unit1Layout.Components) {
        TControl& Created = CreateComponent(Component.Layout);
        if (Component.OnClick)
            dynamic_cast<TButton&>(Created).OnClick = [this, Handler = Component.OnClick](TObject* Sender) {
                (this->*Handler)(Sender);
            };
    }
    Loaded();
    Panel1 = Find<TPanel>(*this, L"Panel1");
    Label1 = Find<TLabel>(*this, L"Label1");
    Memo1 = Find<TMemo>(*this, L"Memo1");
    Button1 = Find<TButton>(*this, L"Button1");
    Button2 = Find<TButton>(*this, L"Button2");
    Button3 = Find<TButton>(*this, L"Button3");
    // The keys go to the text from the start, so that Ctrl+Z right after a
    // click on a button undoes what it did; Tab still reaches the buttons.
    ActiveControl = Memo1;
}

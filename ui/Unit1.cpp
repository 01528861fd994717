#include "Unit1.h"

#include "Platform.h"
#include "TStringList.h"

#include <string>

TForm1* Form1 = nullptr;

void TForm1::Button1Click(SenderObject*)
{
    const std::string Text = Clipboard().AsText();
    // Pasting the text already there changes nothing, not even the undo history.
    if (!Memo1->HoldsText(Text))
        Memo1->ReplaceText(Text);
}

void TForm1::Button2Click(SenderObject*)
{
    // The list reads the lines where the editor holds them and writes them
    // back as one undo step; a text already sorted is left as it is.
    TStringList List;
    List.Assign(Memo1->Lines());
    List.Sort();
    List.AssignTo(Memo1->Lines());
}

void TForm1::Button3Click(SenderObject*)
{
    Clipboard().SetAsText(Memo1->Utf8Text());
}

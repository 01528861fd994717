#pragma once

#include "Platform.h"

// The main window: a panel with the explanatory label and the three command
// buttons, and the editing area below. Built from its layout description
// (Unit1Layout.cpp), which also binds each button's OnClick to its handler;
// the handlers, in Unit1.cpp, are the same on every platform.
class TForm1 : public TForm {
public:
    TForm1();

    // What a handler gets as Sender: the clicked button.
    using SenderObject = TObject;

    TPanel* Panel1;
    TLabel* Label1;
    TMemo* Memo1;
    TButton* Button1;
    TButton* Button2;
    TButton* Button3;

    void Button1Click(TObject* Sender);
    void Button2Click(TObject* Sender);
    void Button3Click(TObject* Sender);
};

// The main window, once it has been created.
extern TForm1* Form1;

#include "Unit1Layout.h"

// Also every text the window shows.
const TForm1Layout Unit1Layout{
    .Form = {.Name = L"TForm1",
             .Caption = L"Lindavo",
             .ClientWidth = 681,
             .ClientHeight = 775,
             .FontName = L"Tahoma",
             .FontHeight = -11},
    .Components = {{
        {{TComponentKind::Panel, L"Panel1", L"TForm1", {0, 0, 681, 81}, TAlign::alTop, 0, L""}, nullptr},
        {{TComponentKind::Label,
          L"Label1",
          L"Panel1",
          {32, 24, 291, 13},
          TAlign::alNone,
          -1,
          L"Ce programme trie par ordre alphabétique une liste cde mots"},
         nullptr},
        {{TComponentKind::Button, L"Button1", L"Panel1", {368, 19, 75, 25}, TAlign::alNone, 0, L"Coller"},
         &TForm1::Button1Click},
        {{TComponentKind::Button, L"Button2", L"Panel1", {472, 19, 75, 25}, TAlign::alNone, 1, L"Trier"},
         &TForm1::Button2Click},
        {{TComponentKind::Button, L"Button3", L"Panel1", {576, 19, 75, 25}, TAlign::alNone, 2, L"Copier"},
         &TForm1::Button3Click},
        {{TComponentKind::Memo, L"Memo1", L"TForm1", {0, 81, 681, 694}, TAlign::alClient, 1, L""}, nullptr},
    }},
};

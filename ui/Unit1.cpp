#include "Unit1.h"

#include "MainIcon.h"
#include "TButton.h"
#include "TClipboard.h"
#include "TMemo.h"
#include "TStringList.h"
#include "ui_Unit1.h"

#include <QFontMetrics>

TForm1* Form1 = nullptr;

namespace {

// Tahoma, 11 pixels high; the system puts its nearest font in its place
// where Tahoma is missing.
QFont WindowFont()
{
    QFont Font(QStringLiteral("Tahoma"));
    Font.setPixelSize(11);
    return Font;
}

// A fallback font can be wider than Tahoma: the label then grows to the
// right, above the buttons, so that its whole caption stays visible.
void FitCaption(QLabel& Label)
{
    const int Needed = QFontMetrics(Label.font()).horizontalAdvance(Label.text());
    if (Needed > Label.width()) {
        Label.resize(Needed, Label.height());
        Label.raise();
    }
}

} // namespace

TForm1::TForm1(QWidget* Owner)
    : QWidget(Owner)
    , Layout(std::make_unique<Ui::TForm1>())
{
    setFont(WindowFont());
    setWindowIcon(MainIcon());
    Layout->setupUi(this);
    Panel1 = Layout->Panel1;
    Label1 = Layout->Label1;
    Memo1 = Layout->Memo1;
    Button1 = Layout->Button1;
    Button2 = Layout->Button2;
    Button3 = Layout->Button3;
    FitCaption(*Label1);
}

TForm1::~TForm1() = default;

void TForm1::Button1Click(QObject*)
{
    const QString Text = Clipboard().AsText();
    if (Text != Memo1->Text())
        Memo1->ReplaceText(Text);
}

void TForm1::Button2Click(QObject*)
{
    TStringList List;
    List.Assign(Memo1->Lines());
    List.Sort();
    Memo1->Lines().Assign(List);
}

void TForm1::Button3Click(QObject*)
{
    Clipboard().SetAsText(Memo1->Text());
}

#include "Unit1.h"

#include "MainIcon.h"
#include "Platform.h"
#include "ui_Unit1.h"

#include <QFontMetrics>

namespace {

// Tahoma, 11 pixels high; the system puts its nearest font in its place
// where Tahoma is missing.
QFont WindowFont()
{
    QFont Font(QStringLiteral("Tahoma"));
    Font.setPixelSize(11);
    return Font;
}

// A fallback font can be wider than Tahoma. The label then first takes a
// narrower face of the same family, so that its caption fits in the room
// left of the buttons; only when none fits does it grow further, above the
// buttons. Its whole caption stays visible either way.
void FitCaption(QLabel& Label, const QWidget& FirstButton)
{
    const auto Needed = [&Label] { return QFontMetrics(Label.font()).horizontalAdvance(Label.text()); };
    const int Room = FirstButton.x() - Label.x();
    for (const int Stretch : {QFont::SemiCondensed, QFont::Condensed}) {
        if (Needed() <= Label.width() || Needed() < Room)
            break;
        QFont Narrower = Label.font();
        Narrower.setStretch(Stretch);
        Label.setFont(Narrower);
    }
    if (Needed() > Label.width()) {
        Label.resize(Needed(), Label.height());
        if (Label.geometry().right() >= FirstButton.x())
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
    FitCaption(*Label1, *Button1);
    // The keys go to the text from the start, so that Ctrl+Z right after a
    // click on a button undoes what it did; Tab still reaches the buttons.
    Memo1->setFocus();
}

TForm1::~TForm1() = default;

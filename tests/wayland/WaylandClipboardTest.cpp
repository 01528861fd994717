// The window natively on Wayland, with the real clipboard of a compositor:
// other programs (wl-copy, wl-paste, and an owner scripted to fail in each
// way) on the other side. Run by wayland-session.sh (sway, headless), and by
// gnome-session.sh and kwin-session.sh (GNOME's compositor and KWin, nested
// in Xvfb), each with the tests that its compositor allows: the failing
// owners on all three, NestedClipboard's on the nested ones, GnomeOwner's on
// GNOME only.
#include "ErrorBoxWatch.h"
#include "FailingOwnerCases.h"
#include "PlatformTexts.h"
#include "TButton.h"
#include "TMemo.h"
#include "Unit1.h"
#include "WindowSetUp.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMimeData>
#include <QProcess>
#include <QTemporaryFile>
#include <QTimer>
#include <QWindow>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <iostream>
#include <optional>
#include <utility>

namespace {

using namespace Qt::StringLiterals;

// Runs a program to its end while this one goes on answering requests for
// its own clipboard, and gives back what it wrote.
QByteArray RunProgram(const QString& Program, const QStringList& Arguments, const QByteArray& Input = {})
{
    QProcess Client;
    Client.start(Program, Arguments);
    if (!Client.waitForStarted(5000))
        ADD_FAILURE() << Program.toStdString() << " did not start";
    Client.write(Input);
    Client.closeWriteChannel();
    QEventLoop Loop;
    QObject::connect(&Client, &QProcess::finished, &Loop, &QEventLoop::quit);
    QTimer::singleShot(15000, &Loop, &QEventLoop::quit);
    if (Client.state() != QProcess::NotRunning)
        Loop.exec();
    EXPECT_EQ(Client.state(), QProcess::NotRunning) << Program.toStdString() << " did not finish";
    EXPECT_EQ(Client.exitCode(), 0) << Client.readAllStandardError().toStdString();
    return Client.readAllStandardOutput();
}

// Gives the keyboard focus to the window, as a click on it does: a Wayland
// program hears of the clipboard only while it has the focus.
bool Focus(TForm1& Form)
{
    // sway refuses the command now and then while another window is mapped.
    for (int Try = 0; Try < 20 && !Form.isActiveWindow(); ++Try) {
        QProcess::execute(u"swaymsg"_s, {u"-q"_s, u"[title=\"^Lindavo$\"] focus"_s});
        if (QTest::qWaitFor([&Form] { return Form.isActiveWindow(); }, 250))
            break;
    }
    return Form.isActiveWindow();
}

// Until Qt has heard that another program took the clipboard, it answers
// from its own.
bool ClipboardTakenElsewhere()
{
    return QTest::qWaitFor([] { return !QGuiApplication::clipboard()->ownsClipboard(); }, 5000);
}

// Until Qt has heard of another program's clipboard, it holds no text.
bool ClipboardTextAnnounced()
{
    return QTest::qWaitFor(
        [] {
            const QMimeData* Data = QGuiApplication::clipboard()->mimeData();
            return Data && Data->hasText();
        },
        5000);
}

// A text of about Size bytes, lines of French words with CR LF.
QByteArray LargeText(qsizetype Size)
{
    QByteArray Text;
    Text.reserve(Size + 64);
    for (int Line = 0; Text.size() < Size; ++Line)
        Text += "ligne " + QByteArray::number(Line) + " \xC3\xA9t\xC3\xA9 \xC5\x93uvre\r\n";
    return Text;
}

// Another program, scripted to take the clipboard and to answer in one way
// (see WaylandOwner.cpp), serving Text.
class ScriptedOwner {
public:
    ScriptedOwner(const QString& Behaviour, const QByteArray& Text)
    {
        Input.open();
        Input.write(Text);
        Input.flush();
        Owner.setStandardInputFile(Input.fileName());
        Owner.start(QString::fromUtf8(LINDAVO_WAYLAND_OWNER), {Behaviour});
        Ready = Owner.waitForReadyRead(10000) && Owner.readLine().trimmed() == "ready" && ClipboardTakenElsewhere();
    }
    ~ScriptedOwner()
    {
        Owner.kill();
        Owner.waitForFinished(5000);
    }
    ScriptedOwner(const ScriptedOwner&) = delete;
    ScriptedOwner& operator=(const ScriptedOwner&) = delete;

    bool Ready = false;

private:
    QTemporaryFile Input;
    QProcess Owner;
};

// Where the compositor shows the window and the scripted owner, in the
// frame of all its outputs, and that frame's size.
struct Layout {
    QRect Window;
    QRect Owner;
    QSize Outputs;

    bool operator==(const Layout&) const = default;
};

void FindWindows(const QJsonObject& Node, const std::function<void(const QJsonObject&)>& Found)
{
    Found(Node);
    for (const auto* Children : {"nodes", "floating_nodes"})
        for (const QJsonValue Child : Node[QLatin1String(Children)].toArray())
            FindWindows(Child.toObject(), Found);
}

QRect RectOf(const QJsonValue& Rect)
{
    return QRect(Rect["x"].toInt(), Rect["y"].toInt(), Rect["width"].toInt(), Rect["height"].toInt());
}

// The layout when both windows, and no others, are shown side by side.
std::optional<Layout> ShownLayout()
{
    QProcess Tree;
    Tree.start(u"swaymsg"_s, {u"-t"_s, u"get_tree"_s});
    if (!Tree.waitForFinished(5000))
        return std::nullopt;
    const QJsonObject Root = QJsonDocument::fromJson(Tree.readAllStandardOutput()).object();
    std::optional<QRect> Window, Owner;
    int Windows = 0;
    FindWindows(Root, [&](const QJsonObject& Node) {
        if (!Node["pid"].isDouble())
            return;
        ++Windows;
        // A window's content: the window's place within its container's.
        const QRect Content = RectOf(Node["window_rect"]).translated(RectOf(Node["rect"]).topLeft());
        if (Node["name"] == u"Lindavo"_s)
            Window = Content;
        else if (Node["name"] == u"lindavo-owner"_s)
            Owner = Content;
    });
    if (Windows != 2 || !Window || !Owner || Window->intersects(*Owner))
        return std::nullopt;
    return Layout{*Window, *Owner, RectOf(Root["rect"]).size()};
}

// The layout once the compositor has stopped moving the windows around.
std::optional<Layout> SettledLayout()
{
    std::optional<Layout> Last;
    for (int Seen = 0, Same = 0; Seen < 50; ++Seen) {
        QTest::qWait(100);
        const std::optional<Layout> Now = ShownLayout();
        Same = Now && Now == Last ? Same + 1 : 0;
        if (Same == 3)
            return Now;
        Last = Now;
    }
    return std::nullopt;
}

// Another program that drags text onto the window with a pointer of its own
// and serves it as Behaviour says once dropped (see WaylandOwner.cpp).
class DraggingOwner {
public:
    DraggingOwner(const QString& Behaviour, const QByteArray& Text)
    {
        Input.open();
        Input.write(Text);
        Input.flush();
        Owner.start(QString::fromUtf8(LINDAVO_WAYLAND_OWNER), {Behaviour, u"drag"_s, Input.fileName()});
        Ready = Owner.waitForReadyRead(10000) && Owner.readLine().trimmed() == "ready";
    }
    ~DraggingOwner()
    {
        Owner.kill();
        Owner.waitForFinished(5000);
    }
    DraggingOwner(const DraggingOwner&) = delete;
    DraggingOwner& operator=(const DraggingOwner&) = delete;

    // How a drag went, as its source heard it.
    struct Outcome {
        std::chrono::milliseconds SinceRelease; // from the release of the button to the drop's end
        QByteArray Ending;                      // "finished", "cancelled", or "quit" when the source ended
    };

    // Drags the text from the owner's window to At in the viewport of the
    // memo and waits for the source to hear how the drop ended.
    std::optional<Outcome> DragOnto(TForm1& Form, QPoint At) { return Drag(Form, std::nullopt, At); }

    // Presses at From in the viewport of the memo, moves to To there and
    // releases (an owner started as "elsewhere"), and waits until it ends.
    std::optional<Outcome> DragWithin(TForm1& Form, QPoint From, QPoint To) { return Drag(Form, From, To); }

    bool Ready = false;

private:
    std::optional<Outcome> Drag(TForm1& Form, std::optional<QPoint> FromInMemo, QPoint ToInMemo)
    {
        const std::optional<Layout> Shown = SettledLayout();
        if (!Shown) {
            ADD_FAILURE() << "the compositor did not show both windows";
            return std::nullopt;
        }
        // The compositor draws the window's frame: the window's content
        // starts where Qt's window does.
        const auto InOutputs = [&](QPoint InMemo) {
            return Shown->Window.topLeft() + Form.Memo1->viewport()->mapTo(&Form, InMemo);
        };
        const QPoint From = FromInMemo ? InOutputs(*FromInMemo) : Shown->Owner.center();
        const QPoint To = InOutputs(ToInMemo);
        Owner.write(QString(u"%1 %2 %3 %4 %5 %6\n"_s)
                        .arg(From.x())
                        .arg(From.y())
                        .arg(To.x())
                        .arg(To.y())
                        .arg(Shown->Outputs.width())
                        .arg(Shown->Outputs.height())
                        .toLatin1());
        std::optional<std::chrono::milliseconds> Released;
        QByteArray Ending;
        const bool Ended = QTest::qWaitFor(
            [&] {
                while (Owner.canReadLine()) {
                    const QByteArray Line = Owner.readLine().trimmed();
                    if (Line.startsWith("released "))
                        Released = std::chrono::milliseconds(Line.mid(9).toLongLong());
                    else if (Line.startsWith("ended ") && Ending.isEmpty())
                        Ending = Line.mid(6);
                }
                if (Ending.isEmpty() && Owner.state() == QProcess::NotRunning)
                    Ending = "quit";
                return !Ending.isEmpty();
            },
            20000);
        if (!Ended || !Released) {
            ADD_FAILURE() << "the drag did not end: " << Owner.readAllStandardError().toStdString();
            return std::nullopt;
        }
        const auto Now =
            std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch());
        return Outcome{Now - *Released, Ending};
    }

    QTemporaryFile Input;
    QProcess Owner;
};

// The point of the start of Line in the memo's viewport, halfway down it.
QPoint StartOfLine(TMemo& Memo, int Line)
{
    const auto Position = Memo.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, Line);
    const auto X = Memo.SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, Position);
    const auto Y = Memo.SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, Position);
    const auto Height = Memo.SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, Line);
    return QPoint(static_cast<int>(X) + 1, static_cast<int>(Y + Height / 2));
}

// The point of Position in the memo's viewport, halfway down its line.
QPoint PointAt(TMemo& Memo, long Position)
{
    const auto X = Memo.SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, Position);
    const auto Y = Memo.SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, Position);
    return QPoint(static_cast<int>(X),
                  static_cast<int>(Y + Memo.SendScintilla(QsciScintillaBase::SCI_TEXTHEIGHT, 0UL) / 2));
}

class WaylandClipboard : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QGuiApplication::platformName().startsWith(u"wayland"_s)) << "not on Wayland";
        ASSERT_TRUE(ShowAndExpose(Form));
        Form.setWindowTitle(u"Lindavo"_s);
        // Maximised, a nested compositor shows the window at the origin.
        if (Nested()) {
            Form.showMaximized();
            ASSERT_TRUE(QTest::qWaitFor([this] { return Form.windowState() & Qt::WindowMaximized; }, 5000));
            QTest::qWait(300);
        }
    }

    std::optional<SeenBox> Click(TButton* Button)
    {
        return WatchForErrorBox([Button] { QTest::mouseClick(Button, Qt::LeftButton); });
    }

    // A compositor nested in an X server (GNOME's, KWin): the user's pointer
    // and keyboard are that server's, driven here with xdotool.
    static bool Nested() { return WaylandSession() != Session::Sway; }

    // Gives the window the keyboard focus, as the user does.
    bool TakeFocus() { return Nested() ? ClickOnMemo() : Focus(Form); }

    // Where a point of Widget is on the X server: Qt draws the window's
    // frame where the compositor does not, which comes before its content.
    QPoint OnHost(QWidget* Widget, QPoint At) const
    {
        const QMargins Frame = Form.windowHandle()->frameMargins();
        return QPoint(Frame.left(), Frame.top()) + Widget->mapTo(&Form, At);
    }

    // Runs xdotool on the session's X server while the window goes on answering.
    static void Input(QStringList Arguments)
    {
        QProcess Tool;
        QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
        Environment.insert(u"DISPLAY"_s, qEnvironmentVariable("NESTED_HOST_DISPLAY"));
        Tool.setProcessEnvironment(Environment);
        Tool.start(u"xdotool"_s, Arguments);
        ASSERT_TRUE(QTest::qWaitFor([&Tool] { return Tool.state() == QProcess::NotRunning; }, 15000))
            << "xdotool did not finish";
        EXPECT_EQ(Tool.exitCode(), 0) << Tool.readAllStandardError().toStdString();
    }

    static QString Coordinate(int Value) { return QString::number(Value); }

    // A click of the user's at At in Widget.
    void ClickAt(QWidget* Widget, QPoint At)
    {
        const QPoint Where = OnHost(Widget, At);
        Input({u"mousemove"_s, Coordinate(Where.x()), Coordinate(Where.y()), u"click"_s, u"1"_s});
    }

    // A click of the user's on the editing area, which gives the window the focus.
    bool ClickOnMemo()
    {
        ClickAt(Form.Memo1->viewport(), Form.Memo1->viewport()->rect().center());
        return QTest::qWaitFor([this] { return Form.isActiveWindow(); }, 5000);
    }

    TForm1 Form;
};

class FailingOwner : public WaylandClipboard, public ::testing::WithParamInterface<FailingOwnerCase> {};

// Each way of failing to hand over the announced text shows the error box
// within about the time limit, owned by the window, and leaves the editing
// area as it was.
TEST_P(FailingOwner, CollerShowsTheErrorBoxAndLosesNothing)
{
    ScriptedOwner Owner(QString::fromLatin1(GetParam().Behaviour), LargeText(1 << 20));
    ASSERT_TRUE(Owner.Ready);
    ASSERT_TRUE(TakeFocus()) << "the window has no focus";
    ASSERT_TRUE(ClipboardTextAnnounced()) << "the owner's text was never announced";
    Form.Memo1->ReplaceText(u"à garder\r\n"_s);

    QElapsedTimer Waited;
    Waited.start();
    int Elapsed = 0;
    const auto Box = WatchForErrorBox([this] { QTest::mouseClick(Form.Button1, Qt::LeftButton); },
                                      [&](QMessageBox&) { Elapsed = static_cast<int>(Waited.elapsed()); });
    RecordProperty("error_box_ms", Elapsed);
    std::cout << GetParam().Name << ": error box after " << Elapsed << " ms\n";

    ASSERT_TRUE(Box.has_value()) << "no error box";
    EXPECT_EQ(Box->Text, lindavo::PlatformTexts::ClipboardCannotBeOpened.arg(GetParam().Reason) + u'.');
    EXPECT_EQ(Box->Icon, QMessageBox::Critical);
    EXPECT_EQ(Box->Owner, &Form);
    EXPECT_TRUE(Box->TransientForOwner);
    EXPECT_FALSE(Box->MinimiseButton);
    EXPECT_EQ(Form.Memo1->Text(), u"à garder\r\n"_s);
    EXPECT_LT(Elapsed, 5000) << "the window stayed frozen";
}

INSTANTIATE_TEST_SUITE_P(Owners, FailingOwner, ::testing::ValuesIn(FailingOwnersOn(WaylandSession())),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// The editing area's own paste reads the same way.
TEST_F(WaylandClipboard, CtrlVFromASilentOwnerShowsTheErrorBoxAndLosesNothing)
{
    ScriptedOwner Owner(u"silent"_s, "jamais");
    ASSERT_TRUE(Owner.Ready);
    ASSERT_TRUE(Focus(Form));
    Form.Memo1->ReplaceText(u"à garder\r\n"_s);
    Form.Memo1->setFocus();
    const auto Box = WatchForErrorBox([this] { QTest::keyClick(Form.Memo1, Qt::Key_V, Qt::ControlModifier); });
    ASSERT_TRUE(Box.has_value()) << "no error box";
    EXPECT_EQ(Box->Text,
              lindavo::PlatformTexts::ClipboardCannotBeOpened.arg(lindavo::PlatformTexts::OwnerDoesNotAnswer) + u'.');
    EXPECT_EQ(Form.Memo1->Text(), u"à garder\r\n"_s);
}

struct OfferCase {
    const char* Name;
    QString Behaviour;
    QByteArray Offered;
    QString MemoAfter;
};

class Offer : public WaylandClipboard, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(Offer, CollerTakesWhatTheOwnerOffers)
{
    ScriptedOwner Owner(GetParam().Behaviour, GetParam().Offered);
    ASSERT_TRUE(Owner.Ready);
    ASSERT_TRUE(Focus(Form));
    Form.Memo1->ReplaceText(u"avant"_s);
    EXPECT_EQ(Click(Form.Button1), std::nullopt);
    EXPECT_EQ(Form.Memo1->Text(), GetParam().MemoAfter);
}

INSTANTIATE_TEST_SUITE_P(Owners, Offer,
                         ::testing::Values(OfferCase{"Utf8AsItCame", u"serves"_s,
                                                     u"zèbre\nÉcole\r\nabeille\rœuvre 𝄞"_s.toUtf8(),
                                                     u"zèbre\nÉcole\r\nabeille\rœuvre 𝄞"_s},
                                           OfferCase{"Latin1Converted", u"latin1"_s,
                                                     "z\xE8"
                                                     "bre\r\n\xC9"
                                                     "cole",
                                                     u"zèbre\r\nÉcole"_s},
                                           OfferCase{"NoTextEmptiesTheMemo", u"no-text"_s, "\x89PNG", QString()}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(WaylandClipboard, HugeTextArrivesIntact)
{
    const QByteArray Text = LargeText(20 << 20);
    ScriptedOwner Owner(u"serves"_s, Text);
    ASSERT_TRUE(Owner.Ready);
    ASSERT_TRUE(Focus(Form));
    QElapsedTimer Waited;
    Waited.start();
    EXPECT_EQ(Click(Form.Button1), std::nullopt);
    std::cout << "20 MB: Coller took " << Waited.elapsed() << " ms\n";
    EXPECT_TRUE(Form.Memo1->Utf8Text() == std::string_view(Text.constData(), static_cast<std::size_t>(Text.size())))
        << "the text arrived changed";
}

// Large lists that a real program (wl-copy) offers arrive whole.
TEST_F(WaylandClipboard, LargeListsFromWlCopyArriveIntact)
{
    QFile French(u"/usr/share/dict/french"_s);
    ASSERT_TRUE(French.open(QIODevice::ReadOnly));
    const QByteArray Words = French.readAll();
    for (const auto& [Name, Text] : {std::pair{"French word list", Words}, std::pair{"20 MB", LargeText(20 << 20)}}) {
        RunProgram(u"wl-copy"_s, {}, Text);
        ASSERT_TRUE(Focus(Form));
        QElapsedTimer Waited;
        Waited.start();
        EXPECT_EQ(Click(Form.Button1), std::nullopt);
        std::cout << Name << " through wl-copy: Coller took " << Waited.elapsed() << " ms\n";
        EXPECT_TRUE(Form.Memo1->Utf8Text() == std::string_view(Text.constData(), static_cast<std::size_t>(Text.size())))
            << Name << " arrived changed";
    }
}

// Coller, Trier and Copier between two other programs, byte for byte.
TEST_F(WaylandClipboard, RoundTripThroughOtherPrograms)
{
    RunProgram(u"wl-copy"_s, {}, u"zèbre\nÉcrire\nabeille\r\nEcole"_s.toUtf8());
    ASSERT_TRUE(ClipboardTakenElsewhere());
    ASSERT_TRUE(Focus(Form));
    EXPECT_EQ(Click(Form.Button1), std::nullopt);
    EXPECT_EQ(Click(Form.Button2), std::nullopt);
    // The compositor takes a clipboard only from a program that the user
    // has just used: Copier is pressed with a key.
    Form.Button3->setFocus();
    RunProgram(u"wtype"_s, {u"-s"_s, u"300"_s, u"-k"_s, u"space"_s, u"-s"_s, u"300"_s});
    EXPECT_TRUE(QGuiApplication::clipboard()->ownsClipboard());
    EXPECT_EQ(RunProgram(u"wl-paste"_s, {u"--no-newline"_s}), u"abeille\r\nEcole\r\nÉcrire\r\nzèbre\r\n"_s.toUtf8());
}

// A click that the compositor never saw (sent by this test, not by the
// user) does not entitle the program to the clipboard: Copier says so.
TEST_F(WaylandClipboard, CopierTheCompositorRefusesShowsTheErrorBox)
{
    RunProgram(u"wl-copy"_s, {}, "ailleurs");
    ASSERT_TRUE(ClipboardTakenElsewhere());
    ASSERT_TRUE(Focus(Form));
    Form.Memo1->ReplaceText(u"texte"_s);
    const auto Box = Click(Form.Button3);
    ASSERT_TRUE(Box.has_value()) << "no error box";
    EXPECT_EQ(Box->Text, lindavo::PlatformTexts::OutOfResources.toString() + u'.');
    EXPECT_FALSE(QGuiApplication::clipboard()->ownsClipboard());
    EXPECT_EQ(RunProgram(u"wl-paste"_s, {u"--no-newline"_s}), "ailleurs");
}

struct DragCase {
    const char* Name;
    QString Behaviour;
    QStringView Reason; // of the error box; none for a source that serves
};

class Drag : public WaylandClipboard, public ::testing::WithParamInterface<DragCase> {};

// Text dragged from another program goes in at the drop position; a source
// that fails to hand it over gives the error box within about the time limit
// and the editing area keeps its text.
TEST_P(Drag, FromAnotherProgram)
{
    DraggingOwner Source(GetParam().Behaviour, u"déposé "_s.toUtf8());
    ASSERT_TRUE(Source.Ready);
    Form.Memo1->ReplaceText(u"début\r\nfin\r\n"_s);
    std::optional<DraggingOwner::Outcome> Dropped;
    const auto Box = WatchForErrorBox([&] { Dropped = Source.DragOnto(Form, StartOfLine(*Form.Memo1, 1)); });
    ASSERT_TRUE(Dropped.has_value());
    std::cout << GetParam().Name << ": the drop ended (" << Dropped->Ending.toStdString() << ") "
              << Dropped->SinceRelease.count() << " ms after the release\n";

    if (GetParam().Reason.isEmpty()) {
        EXPECT_EQ(Box, std::nullopt);
        EXPECT_EQ(Form.Memo1->Text(), u"début\r\ndéposé fin\r\n"_s);
        EXPECT_EQ(Dropped->Ending, "finished");
        return;
    }
    ASSERT_TRUE(Box.has_value()) << "no error box";
    EXPECT_EQ(Box->Text, lindavo::PlatformTexts::ClipboardCannotBeOpened.arg(GetParam().Reason) + u'.');
    EXPECT_EQ(Form.Memo1->Text(), u"début\r\nfin\r\n"_s);
    EXPECT_LT(Dropped->SinceRelease.count(), 5000) << "the window stayed frozen";
}

INSTANTIATE_TEST_SUITE_P(
    Sources, Drag,
    ::testing::Values(DragCase{"Serves", u"serves"_s, {}},
                      DragCase{"Silent", u"silent"_s, lindavo::PlatformTexts::OwnerDoesNotAnswer},
                      DragCase{"WritesHalfAndKeepsThePipe", u"half-open"_s, lindavo::PlatformTexts::OwnerDoesNotAnswer},
                      DragCase{"QuitsWhenAsked", u"quits"_s, lindavo::PlatformTexts::OwnerRefuses},
                      DragCase{"SendsNothing", u"sends-nothing"_s, lindavo::PlatformTexts::OwnerRefuses}),
    [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(WaylandClipboard, HugeDropArrivesIntact)
{
    const QByteArray Text = LargeText(20 << 20);
    DraggingOwner Source(u"serves"_s, Text);
    ASSERT_TRUE(Source.Ready);
    Form.Memo1->ReplaceText(QString());
    std::optional<DraggingOwner::Outcome> Dropped;
    EXPECT_EQ(WatchForErrorBox([&] { Dropped = Source.DragOnto(Form, QPoint(20, 20)); }), std::nullopt);
    ASSERT_TRUE(Dropped.has_value());
    std::cout << "20 MB: the drop ended " << Dropped->SinceRelease.count() << " ms after the release\n";
    EXPECT_TRUE(Form.Memo1->Utf8Text() == std::string_view(Text.constData(), static_cast<std::size_t>(Text.size())))
        << "the text arrived changed";
}

// Selected text dragged within the editing area moves, as the editor moves
// it: the drop is not read as one from another program.
TEST_F(WaylandClipboard, DragWithinTheMemoMovesTheText)
{
    DraggingOwner Pointer(u"elsewhere"_s, {});
    ASSERT_TRUE(Pointer.Ready);
    Form.Memo1->ReplaceText(u"abc def\r\nfin\r\n"_s);
    Form.Memo1->SendScintilla(QsciScintillaBase::SCI_SETSEL, 0UL, 3L);
    // From the middle of "abc" to the start of the second line.
    const QPoint From = (PointAt(*Form.Memo1, 1) + PointAt(*Form.Memo1, 2)) / 2;
    const QPoint To = StartOfLine(*Form.Memo1, 1);
    std::optional<DraggingOwner::Outcome> Dragged;
    EXPECT_EQ(WatchForErrorBox([&] { Dragged = Pointer.DragWithin(Form, From, To); }), std::nullopt);
    ASSERT_TRUE(Dragged.has_value());
    EXPECT_EQ(Form.Memo1->Text(), u" def\r\nabcfin\r\n"_s);
}

struct QtOnlyDropCase {
    const char* Name;
    QString QtText;
    std::optional<QStringView> Reason;
};

class DropOnlyQtHeardOf : public WaylandClipboard, public ::testing::WithParamInterface<QtOnlyDropCase> {};

// A compositor may give a drag to one data device of a program only; when
// it was Qt's, Qt's reading is all there is, and an empty text from it is a
// source that failed, not nothing to insert.
TEST_P(DropOnlyQtHeardOf, EmptyTextShowsTheErrorBox)
{
    Form.Memo1->ReplaceText(u"à garder\r\n"_s);
    QMimeData Data;
    Data.setText(GetParam().QtText);
    const auto Box = WatchForErrorBox([&] { DropOn(*Form.Memo1->viewport(), Data, QPoint(2, 2)); });
    if (!GetParam().Reason) {
        EXPECT_EQ(Box, std::nullopt);
        EXPECT_EQ(Form.Memo1->Text(), GetParam().QtText + u"à garder\r\n"_s);
        return;
    }
    ASSERT_TRUE(Box.has_value()) << "no error box";
    EXPECT_EQ(Box->Text, lindavo::PlatformTexts::ClipboardCannotBeOpened.arg(*GetParam().Reason) + u'.');
    EXPECT_EQ(Form.Memo1->Text(), u"à garder\r\n"_s);
}

INSTANTIATE_TEST_SUITE_P(QtData, DropOnlyQtHeardOf,
                         ::testing::Values(QtOnlyDropCase{"TextGoesIn", u"de Qt "_s, std::nullopt},
                                           QtOnlyDropCase{"EmptyTextIsAFailure", u""_s,
                                                          lindavo::PlatformTexts::DropNotDelivered}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// The middle button pastes the mouse selection that another program offers.
TEST_F(WaylandClipboard, MiddleButtonPastesTheSelection)
{
    RunProgram(u"wl-copy"_s, {u"--primary"_s}, "s\xC3\xA9lection\r\n");
    ASSERT_TRUE(Focus(Form));
    Form.Memo1->ReplaceText(QString());
    QTest::mouseClick(Form.Memo1->viewport(), Qt::MiddleButton, {}, QPoint(5, 5));
    EXPECT_EQ(Form.Memo1->Text(), u"sélection\r\n"_s);
}

// A compositor nested in an X server of its own (GNOME's, KWin), whose
// pointer and keyboard are the user's: the window is maximised.
class NestedClipboard : public WaylandClipboard {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(Nested()) << "not in a nested session";
        WaylandClipboard::SetUp();
    }

    // How much of the error box's critical icon, a red disc that nothing
    // else on the screen has as much red as, the X server shows.
    static std::optional<int> RedShown()
    {
        QProcess Grab;
        QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
        Environment.insert(u"DISPLAY"_s, qEnvironmentVariable("NESTED_HOST_DISPLAY"));
        Grab.setProcessEnvironment(Environment);
        Grab.start(u"import"_s, {u"-window"_s, u"root"_s, u"png:-"_s});
        if (!QTest::qWaitFor([&Grab] { return Grab.state() == QProcess::NotRunning; }, 15000))
            return std::nullopt;
        const QImage Shot = QImage::fromData(Grab.readAllStandardOutput(), "PNG");
        if (Shot.isNull())
            return std::nullopt;
        int Red = 0;
        for (int Y = 0; Y < Shot.height(); ++Y)
            for (int X = 0; X < Shot.width(); ++X) {
                const QRgb Pixel = Shot.pixel(X, Y);
                Red += qRed(Pixel) > 180 && qGreen(Pixel) < 80 && qBlue(Pixel) < 80;
            }
        return Red;
    }

    // xdotool's steps of a drag with the mouse from From to To, moved a little
    // at a time, as a hand does, for the window under it to see a drag.
    static QStringList DragSteps(QPoint From, QPoint To)
    {
        QStringList Steps{
            u"mousemove"_s, Coordinate(From.x()), Coordinate(From.y()), u"mousedown"_s, u"1"_s, u"sleep"_s, u"0.3"_s};
        for (int Step = 1; Step <= 10; ++Step)
            Steps << u"mousemove"_s << Coordinate(From.x() + (To.x() - From.x()) * Step / 10)
                  << Coordinate(From.y() + (To.y() - From.y()) * Step / 10) << u"sleep"_s << u"0.05"_s;
        Steps << u"sleep"_s << u"0.5"_s << u"mouseup"_s << u"1"_s;
        return Steps;
    }
};

// A click of the user's on the window while the error box is up leaves the
// box in front: its icon shows as long as it stays in front of the window,
// which covers the screen.
TEST_F(NestedClipboard, ClickOnTheWindowLeavesTheErrorBoxInFront)
{
    ScriptedOwner Owner(u"sends-nothing"_s, "jamais");
    ASSERT_TRUE(Owner.Ready);
    ASSERT_TRUE(ClickOnMemo()) << "the window has no focus";
    ASSERT_TRUE(ClipboardTextAnnounced()) << "the owner's text was never announced";
    std::optional<int> RedBefore, RedAfter;
    const auto Box = WatchForErrorBox([this] { QTest::mouseClick(Form.Button1, Qt::LeftButton); },
                                      [&](QMessageBox&) {
                                          QTest::qWait(300);
                                          RedBefore = RedShown();
                                          ClickAt(Form.Memo1->viewport(), QPoint(8, 8));
                                          QTest::qWait(500);
                                          RedAfter = RedShown();
                                      });
    ASSERT_TRUE(Box.has_value()) << "no error box";
    ASSERT_TRUE(RedBefore && RedAfter) << "no screenshot";
    EXPECT_GT(*RedBefore, 200) << "the box's icon did not show";
    // The title bars' icons change a little with the focus.
    EXPECT_GT(*RedAfter, *RedBefore * 4 / 5) << "the click on the window put the box behind it";
}

// Coller, Trier and Copier between two other programs, byte for byte.
TEST_F(NestedClipboard, RoundTripThroughOtherPrograms)
{
    RunProgram(u"wl-copy"_s, {}, u"zèbre\nÉcrire\nabeille\r\nEcole"_s.toUtf8());
    ASSERT_TRUE(ClickOnMemo()) << "the window has no focus";
    ASSERT_TRUE(ClipboardTextAnnounced()) << "the clipboard's text was never announced";
    EXPECT_EQ(Click(Form.Button1), std::nullopt);
    EXPECT_EQ(Form.Memo1->Text(), u"zèbre\nÉcrire\nabeille\r\nEcole"_s);
    EXPECT_EQ(Click(Form.Button2), std::nullopt);
    const QPoint Copier = OnHost(Form.Button3, Form.Button3->rect().center());
    Input({u"mousemove"_s, Coordinate(Copier.x()), Coordinate(Copier.y()), u"click"_s, u"1"_s});
    EXPECT_TRUE(QTest::qWaitFor([] { return QGuiApplication::clipboard()->ownsClipboard(); }, 5000));
    EXPECT_EQ(RunProgram(u"wl-paste"_s, {u"--no-newline"_s}), u"abeille\r\nEcole\r\nÉcrire\r\nzèbre\r\n"_s.toUtf8());
}

// Large lists arrive whole through Qt's reading too.
TEST_F(NestedClipboard, LargeListsFromWlCopyArriveIntact)
{
    QFile French(u"/usr/share/dict/french"_s);
    ASSERT_TRUE(French.open(QIODevice::ReadOnly));
    const QByteArray Words = French.readAll();
    for (const auto& [Name, Text] : {std::pair{"French word list", Words}, std::pair{"20 MB", LargeText(20 << 20)}}) {
        RunProgram(u"wl-copy"_s, {}, Text);
        ASSERT_TRUE(ClickOnMemo()) << "the window has no focus";
        ASSERT_TRUE(ClipboardTakenElsewhere());
        QElapsedTimer Waited;
        Waited.start();
        EXPECT_EQ(Click(Form.Button1), std::nullopt);
        std::cout << Name << " through wl-copy: Coller took " << Waited.elapsed() << " ms\n";
        EXPECT_TRUE(Form.Memo1->Utf8Text() == std::string_view(Text.constData(), static_cast<std::size_t>(Text.size())))
            << Name << " arrived changed";
    }
}

struct GnomeOwnerCase {
    const char* Name;
    QString Behaviour;
    bool ThroughXWayland;              // false: as in a session without XWayland, Qt reads
    std::optional<QStringView> Reason; // of the error box; none when the text goes in
    QByteArray Offered = {};           // what the owner serves, a large text when empty
    QString Expected = {};             // what goes in then, the large text when empty
};

class GnomeOwner : public NestedClipboard, public ::testing::WithParamInterface<GnomeOwnerCase> {
protected:
    void TearDown() override
    {
        if (!Display.isEmpty())
            qputenv("DISPLAY", Display);
    }
    QByteArray Display = qgetenv("DISPLAY");
};

// On GNOME the clipboard is read through XWayland, which GNOME's compositor
// relays it to, or by Qt where there is no XWayland (a silent owner's empty
// text from Qt is a failure); the failing owners of every session are
// FailingOwner's.
TEST_P(GnomeOwner, CollerShowsTheErrorBoxAndLosesNothing)
{
    const GnomeOwnerCase& C = GetParam();
    if (!C.ThroughXWayland)
        qunsetenv("DISPLAY");
    const QByteArray Text = C.Offered.isEmpty() ? LargeText(1 << 20) : C.Offered;
    ScriptedOwner Owner(C.Behaviour, Text);
    ASSERT_TRUE(Owner.Ready);
    ASSERT_TRUE(ClickOnMemo()) << "the window has no focus";
    ASSERT_TRUE(ClipboardTextAnnounced()) << "the owner's text was never announced";
    Form.Memo1->ReplaceText(u"à garder\r\n"_s);
    QElapsedTimer Waited;
    Waited.start();
    const auto Box = Click(Form.Button1);
    std::cout << C.Name << ": " << (Box ? "error box" : "no box") << " after " << Waited.elapsed() << " ms\n";
    if (!C.Reason) {
        EXPECT_EQ(Box, std::nullopt);
        if (C.Expected.isEmpty())
            EXPECT_TRUE(Form.Memo1->Utf8Text()
                        == std::string_view(Text.constData(), static_cast<std::size_t>(Text.size())))
                << "the text arrived changed";
        else
            EXPECT_EQ(Form.Memo1->Text(), C.Expected);
        return;
    }
    ASSERT_TRUE(Box.has_value()) << "no error box";
    EXPECT_EQ(Box->Text, lindavo::PlatformTexts::ClipboardCannotBeOpened.arg(*C.Reason) + u'.');
    EXPECT_EQ(Form.Memo1->Text(), u"à garder\r\n"_s);
    EXPECT_LT(Waited.elapsed(), 5000) << "the window stayed frozen";
}

INSTANTIATE_TEST_SUITE_P(Owners, GnomeOwner,
                         ::testing::Values(GnomeOwnerCase{"Serves", u"serves"_s, true, std::nullopt},
                                           GnomeOwnerCase{"Latin1Converted", u"latin1"_s, true, std::nullopt,
                                                          "z\xE8"
                                                          "bre\r\n\xC9"
                                                          "cole",
                                                          u"zèbre\r\nÉcole"_s},
                                           GnomeOwnerCase{"SilentWithoutXWayland", u"silent"_s, false,
                                                          lindavo::PlatformTexts::OwnerGaveNoText},
                                           GnomeOwnerCase{"ServesWithoutXWayland", u"serves"_s, false, std::nullopt}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Another program whose window the user drags text from with the mouse
// (see WaylandOwner.cpp, "drag-by-hand").
class HandDragSource {
public:
    HandDragSource(const QString& Behaviour, const QByteArray& Text)
    {
        File.open();
        File.write(Text);
        File.flush();
        Source.start(QString::fromUtf8(LINDAVO_WAYLAND_OWNER), {Behaviour, u"drag-by-hand"_s, File.fileName()});
        Ready = Said("ready", 10000);
    }
    ~HandDragSource()
    {
        Source.kill();
        Source.waitForFinished(5000);
    }
    HandDragSource(const HandDragSource&) = delete;
    HandDragSource& operator=(const HandDragSource&) = delete;

    // Whether the source says a line starting with Prefix within Timeout ms;
    // the window goes on answering meanwhile.
    bool Said(QByteArrayView Prefix, int Timeout)
    {
        return QTest::qWaitFor(
            [&] {
                while (Source.canReadLine())
                    if (Source.readLine().startsWith(Prefix))
                        return true;
                return false;
            },
            Timeout);
    }

    bool Ready = false;

private:
    QTemporaryFile File;
    QProcess Source;
};

struct NestedDropCase {
    const char* Name;
    QString Behaviour;
    std::optional<QStringView> Reason; // of the error box; none for a source that serves
};

class NestedDrop : public NestedClipboard, public ::testing::WithParamInterface<NestedDropCase> {};

// Text dragged from another program goes in at the drop position, read by
// Qt; a source that does not hand it over gives the error box.
TEST_P(NestedDrop, FromAnotherProgram)
{
    HandDragSource Source(GetParam().Behaviour, u"déposé "_s.toUtf8());
    ASSERT_TRUE(Source.Ready);
    Form.Memo1->ReplaceText(u"début\r\nfin\r\n"_s);
    // The compositor places the source's window and does not say where, and
    // may show it only after a while.
    std::optional<QPoint> Over;
    for (int Along = 20; Along < 1200 && !Over; Along += 20) {
        Input({u"mousemove"_s, Coordinate(Along % 600), Coordinate(Along % 600)});
        if (Source.Said("over", 150))
            Over = QPoint(Along % 600, Along % 600);
    }
    ASSERT_TRUE(Over) << "the pointer never came over the source's window";
    const QPoint To = OnHost(Form.Memo1->viewport(), StartOfLine(*Form.Memo1, 1));
    bool Ended = false;
    const auto Box = WatchForErrorBox([&] {
        Input(DragSteps(*Over, To));
        Ended = Source.Said("ended", 5000);
    });
    if (!GetParam().Reason) {
        EXPECT_TRUE(Ended) << "the drag's source never heard how it ended";
        EXPECT_EQ(Box, std::nullopt);
        EXPECT_EQ(Form.Memo1->Text(), u"début\r\ndéposé fin\r\n"_s);
        return;
    }
    ASSERT_TRUE(Box.has_value()) << "no error box";
    EXPECT_EQ(Box->Text, lindavo::PlatformTexts::ClipboardCannotBeOpened.arg(*GetParam().Reason) + u'.');
    EXPECT_EQ(Form.Memo1->Text(), u"début\r\nfin\r\n"_s);
}

INSTANTIATE_TEST_SUITE_P(
    Sources, NestedDrop,
    ::testing::Values(NestedDropCase{"Serves", u"serves"_s, std::nullopt},
                      NestedDropCase{"Silent", u"silent"_s, lindavo::PlatformTexts::DropNotDelivered},
                      NestedDropCase{"WritesHalfAndKeepsThePipe", u"half-open"_s,
                                     lindavo::PlatformTexts::DropNotDelivered},
                      NestedDropCase{"SendsNothing", u"sends-nothing"_s, lindavo::PlatformTexts::DropNotDelivered}),
    [](const auto& Info) { return std::string(Info.param.Name); });

// The middle button pastes the mouse selection that another program offers.
TEST_F(NestedClipboard, MiddleButtonPastesTheSelection)
{
    if (WaylandSession() == Session::Kwin)
        GTEST_SKIP() << "wl-copy cannot offer the mouse selection on KWin 5.27: it finds no primary selection there";
    RunProgram(u"wl-copy"_s, {u"--primary"_s}, "s\xC3\xA9lection\r\n");
    ASSERT_TRUE(ClickOnMemo()) << "the window has no focus";
    Form.Memo1->ReplaceText(QString());
    QTest::mouseClick(Form.Memo1->viewport(), Qt::MiddleButton, {}, QPoint(5, 5));
    EXPECT_EQ(Form.Memo1->Text(), u"sélection\r\n"_s);
}

// Selected text dragged with the mouse within the editing area moves: the
// drag reaches Qt, as the compositor gives it to one data device only.
TEST_F(NestedClipboard, DragWithinTheMemoMovesTheText)
{
    ASSERT_TRUE(ClickOnMemo()) << "the window has no focus";
    Form.Memo1->ReplaceText(u"abc def\r\nfin\r\n"_s);
    Form.Memo1->SendScintilla(QsciScintillaBase::SCI_SETSEL, 0UL, 3L);
    const QPoint From = OnHost(Form.Memo1->viewport(), (PointAt(*Form.Memo1, 1) + PointAt(*Form.Memo1, 2)) / 2);
    const QPoint To = OnHost(Form.Memo1->viewport(), StartOfLine(*Form.Memo1, 1));
    const auto Box = WatchForErrorBox([&] { Input(DragSteps(From, To)); });
    EXPECT_EQ(Box, std::nullopt);
    EXPECT_TRUE(QTest::qWaitFor([this] { return Form.Memo1->Text() == u" def\r\nabcfin\r\n"_s; }, 3000))
        << Form.Memo1->Text().toStdString();
}

} // namespace

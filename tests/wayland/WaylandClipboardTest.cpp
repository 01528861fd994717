// The window natively on Wayland, with the real clipboard of a headless
// compositor: other programs (wl-copy, wl-paste, and an owner scripted to
// fail in each way) on the other side. Run by wayland-session.sh.
#include "ErrorBoxWatch.h"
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
#include <QProcess>
#include <QTemporaryFile>
#include <QTimer>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <iostream>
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

class WaylandClipboard : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QGuiApplication::platformName().startsWith(u"wayland"_s)) << "not on Wayland";
        ASSERT_TRUE(ShowAndExpose(Form));
        Form.setWindowTitle(u"Lindavo"_s);
    }

    std::optional<SeenBox> Click(TButton* Button)
    {
        return WatchForErrorBox([Button] { QTest::mouseClick(Button, Qt::LeftButton); });
    }

    TForm1 Form;
};

struct FailingOwnerCase {
    const char* Name;
    QString Behaviour;
    QStringView Reason;
};

class FailingOwner : public WaylandClipboard, public ::testing::WithParamInterface<FailingOwnerCase> {};

// Each way of failing to hand over the announced text shows the error box
// within about the time limit and leaves the editing area as it was.
TEST_P(FailingOwner, CollerShowsTheErrorBoxAndLosesNothing)
{
    ScriptedOwner Owner(GetParam().Behaviour, LargeText(1 << 20));
    ASSERT_TRUE(Owner.Ready);
    ASSERT_TRUE(Focus(Form));
    Form.Memo1->ReplaceText(u"à garder\r\n"_s);

    QElapsedTimer Waited;
    Waited.start();
    const auto Box = Click(Form.Button1);
    const auto Elapsed = static_cast<int>(Waited.elapsed());
    RecordProperty("error_box_ms", Elapsed);
    std::cout << GetParam().Name << ": error box after " << Elapsed << " ms\n";

    ASSERT_TRUE(Box.has_value()) << "no error box";
    EXPECT_EQ(Box->Text, lindavo::PlatformTexts::ClipboardCannotBeOpened.arg(GetParam().Reason) + u'.');
    EXPECT_EQ(Box->Icon, QMessageBox::Critical);
    EXPECT_EQ(Form.Memo1->Text(), u"à garder\r\n"_s);
    EXPECT_LT(Elapsed, 5000) << "the window stayed frozen";
}

INSTANTIATE_TEST_SUITE_P(
    Owners, FailingOwner,
    ::testing::Values(
        FailingOwnerCase{"Silent", u"silent"_s, lindavo::PlatformTexts::OwnerDoesNotAnswer},
        FailingOwnerCase{"WritesHalfAndKeepsThePipe", u"half-open"_s, lindavo::PlatformTexts::OwnerDoesNotAnswer},
        FailingOwnerCase{"TricklesPastTheLimit", u"trickles"_s, lindavo::PlatformTexts::OwnerDoesNotAnswer},
        FailingOwnerCase{"QuitsMidway", u"quits-midway"_s, lindavo::PlatformTexts::OwnerQuit},
        FailingOwnerCase{"SendsNothing", u"sends-nothing"_s, lindavo::PlatformTexts::OwnerRefuses}),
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
    EXPECT_EQ(Box->Text, lindavo::PlatformTexts::ClipboardCannotBeOpened.arg(lindavo::PlatformTexts::OwnerDoesNotAnswer) + u'.');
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

INSTANTIATE_TEST_SUITE_P(
    Owners, Offer,
    ::testing::Values(
        OfferCase{"Utf8AsItCame", u"serves"_s, u"zèbre\nÉcole\r\nabeille\rœuvre 𝄞"_s.toUtf8(),
                  u"zèbre\nÉcole\r\nabeille\rœuvre 𝄞"_s},
        OfferCase{"Latin1Converted", u"latin1"_s, "z\xE8" "bre\r\n\xC9" "cole", u"zèbre\r\nÉcole"_s},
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

// The middle button pastes the mouse selection that another program offers.
TEST_F(WaylandClipboard, MiddleButtonPastesTheSelection)
{
    RunProgram(u"wl-copy"_s, {u"--primary"_s}, "s\xC3\xA9lection\r\n");
    ASSERT_TRUE(Focus(Form));
    Form.Memo1->ReplaceText(QString());
    QTest::mouseClick(Form.Memo1->viewport(), Qt::MiddleButton, {}, QPoint(5, 5));
    EXPECT_EQ(Form.Memo1->Text(), u"sélection\r\n"_s);
}

} // namespace

/*
 * Tests the window's paste, copy and drop paths against real X clients. xclip offers or reads
 * clipboard text, the scripted owner program answers selection requests in one chosen way, good or
 * bad, and an xclip paused with SIGSTOP holds the clipboard without answering. Each fixture first
 * shows the form. Before each new owner starts, the helpers take the clipboard back, so that
 * waiting for a foreign owner sees that client rather than an earlier one. Clicks run under
 * WatchForErrorBox, whose result is nullopt when no box appeared. The tests then check the memo's
 * text, the box's text, icon, owner and transient-for window, and that large texts arrive
 * unchanged.
 */
#include "ErrorBoxWatch.h"
#include "FailingOwnerCases.h"
#include "PlatformTexts.h"
#include "TButton.h"
#include "TMemo.h"
#include "Unit1.h"
#include "WindowSetUp.h"

#include <QDeadlineTimer>
#include <QClipboard>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QEventLoop>
#include <QImage>
#include <QMimeData>
#include <QProcess>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QtTest/QTest>

#include <gtest/gtest.h>

#include <xcb/xcb.h>

#include <csignal>
#include <cstdlib>
#include <memory>
#include <functional>
#include <iostream>

namespace {

using namespace Qt::StringLiterals;

// Runs another X client to its end while this program goes on answering
// clipboard requests, and gives back what it wrote.
QByteArray RunClient(const QStringList& Arguments, const QByteArray& Input = {})
{
    QProcess Client;
    Client.start(u"xclip"_s, Arguments);
    if (!Client.waitForStarted(5000))
        ADD_FAILURE() << "xclip did not start";
    Client.write(Input);
    Client.closeWriteChannel();
    // A local event loop is used rather than waitForFinished: a blocking wait would stop this
    // process answering xclip's selection requests, and an xclip reading the clipboard this window
    // owns would then never finish.
    QEventLoop Loop;
    QObject::connect(&Client, &QProcess::finished, &Loop, &QEventLoop::quit);
    // The 15 s timer quits the loop even if xclip hangs, so the test fails on the state check
    // below instead of blocking.
    QTimer::singleShot(15000, &Loop, &QEventLoop::quit);
    // If xclip has already ended, finished was emitted before the connection and would never quit
    // the loop; skipping exec avoids waiting the full 15 s.
    if (Client.state() != QProcess::NotRunning)
        Loop.exec();
    EXPECT_EQ(Client.state(), QProcess::NotRunning) << "xclip did not finish";
    // On a non-zero exit, xclip's standard error is shown with the failure.
    EXPECT_EQ(Client.exitCode(), 0) << Client.readAllStandardError().toStdString();
    return Client.readAllStandardOutput();
}

// True when some other client owns the CLIPBOARD selection.
bool X11ClipboardHasForeignOwner()
{
    xcb_connection_t* X = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const QByteArray Name = "CLIPBOARD";
    // With only_if_exists set, an atom that no client has interned comes back as NONE; then nobody
    // can own CLIPBOARD, and the answer is false.
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> Atom(
        xcb_intern_atom_reply(X, xcb_intern_atom(X, true, static_cast<uint16_t>(Name.size()), Name.constData()),
                              nullptr),
        &std::free);
    if (!Atom || Atom->atom == XCB_ATOM_NONE)
        return false;
    const std::unique_ptr<xcb_get_selection_owner_reply_t, decltype(&std::free)> Owner(
        xcb_get_selection_owner_reply(X, xcb_get_selection_owner(X, Atom->atom), nullptr), &std::free);
    // An owner window alone is not enough: when Qt itself owns the clipboard, the owner is one of
    // this process's windows, which ownsClipboard rules out.
    return Owner && Owner->owner != XCB_WINDOW_NONE && !QGuiApplication::clipboard()->ownsClipboard();
}

// The window the X server is told Box is transient for (WM_TRANSIENT_FOR).
xcb_window_t TransientForOf(QMessageBox& Box)
{
    xcb_connection_t* X = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> Property(
        xcb_get_property_reply(X,
                               xcb_get_property(X, false, static_cast<xcb_window_t>(Box.winId()),
                                                XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1),
                               nullptr),
        &std::free);
    // The value length is in bytes and must equal exactly one window id; an absent property, or
    // one of another type or size, gives XCB_WINDOW_NONE.
    if (!Property || xcb_get_property_value_length(Property.get()) != sizeof(xcb_window_t))
        return XCB_WINDOW_NONE;
    return *static_cast<const xcb_window_t*>(xcb_get_property_value(Property.get()));
}

// Takes the clipboard, so that the next owner seen is the next client.
void TakeClipboardBack()
{
    // Setting an empty text makes this process the owner, so a later WaitForForeignOwner passes
    // only once the next client has taken the clipboard from it.
    QGuiApplication::clipboard()->setText(QString());
    QTest::qWait(10);
}

// Lets events through until another client owns the clipboard.
bool WaitForForeignOwner()
{
    const QDeadlineTimer Deadline(5000);
    // Polls every 10 ms for up to 5 s, letting events run between checks.
    while (!X11ClipboardHasForeignOwner()) {
        if (Deadline.hasExpired())
            return false;
        QTest::qWait(10);
    }
    return true;
}

// Another program puts Data on the clipboard as Target and serves it from
// the background.
void OfferFromAnotherProgram(const QByteArray& Data, const QString& Target)
{
    TakeClipboardBack();
    // xclip -i returns once the process that keeps serving has split off, so RunClient comes back
    // while the clipboard is still held; WaitForForeignOwner then confirms the ownership.
    RunClient({u"-selection"_s, u"clipboard"_s, u"-t"_s, Target, u"-i"_s}, Data);
    ASSERT_TRUE(WaitForForeignOwner()) << "xclip never took the clipboard";
}

QByteArray ReadByAnotherProgram()
{
    // Asking for UTF8_STRING makes xclip print the served bytes as they are, so the comparison
    // sees exactly what the window put on the clipboard.
    return RunClient({u"-o"_s, u"-selection"_s, u"clipboard"_s, u"-t"_s, u"UTF8_STRING"_s});
}

class RealClipboard : public ::testing::Test {
protected:
    // Every test stops early if the form never appears on screen, since clicks, drops and
    // WM_TRANSIENT_FOR need a mapped window.
    void SetUp() override { ASSERT_TRUE(ShowAndExpose(Form)); }

    std::optional<SeenBox> Click(TButton* Button)
    {
        return WatchForErrorBox([Button] { QTest::mouseClick(Button, Qt::LeftButton); });
    }

    TForm1 Form;
};

// Offered is sent as raw bytes under the X target Target; MemoAfter is what the memo must hold
// after Button1 pastes.
struct OfferCase {
    const char* Name;
    QByteArray Offered;
    QString Target;
    QString MemoAfter;
};

class Offer : public RealClipboard, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(Offer, TextFromAnotherProgramComesInWithColler)
{
    OfferFromAnotherProgram(GetParam().Offered, GetParam().Target);
    EXPECT_EQ(Click(Form.Button1), std::nullopt);
    // The editor's own bytes: what reads it back as UTF-16 would hide bad bytes.
    EXPECT_EQ(Form.Memo1->Utf8Text(), GetParam().MemoAfter.toStdString());
}

// For BadUtf8, each bad byte becomes one U+FFFD: a FF b C3 CR LF ED A0 80 c gives a, U+FFFD, b,
// U+FFFD, CR LF, three U+FFFD, c. EndsAtTheFirstNul gives an explicit length of 12 (avant 5, NUL
// 1, apr 3, C3 A8 2, s 1), so the bytes after the NUL are offered too, and the memo keeps only
// avant.
INSTANTIATE_TEST_SUITE_P(Texts, Offer,
                         ::testing::Values(OfferCase{"Utf8AsItCame", u"zèbre\nÉcole\r\nabeille\rœuvre 𝄞"_s.toUtf8(),
                                                     u"UTF8_STRING"_s, u"zèbre\nÉcole\r\nabeille\rœuvre 𝄞"_s},
                                           OfferCase{"Latin1Converted",
                                                     "z\xE8"
                                                     "bre\r\n\xC9"
                                                     "cole",
                                                     u"STRING"_s, u"zèbre\r\nÉcole"_s},
                                           OfferCase{"BadUtf8BecomesReplacement",
                                                     "a\xFF"
                                                     "b\xC3\r\n\xED\xA0\x80"
                                                     "c",
                                                     u"UTF8_STRING"_s,
                                                     u"a\uFFFDb\uFFFD\r\n\uFFFD\uFFFD\uFFFD"
                                                     "c"_s},
                                           OfferCase{"EncodedSurrogateBecomesReplacement",
                                                     "a\xED\xA0\x80"
                                                     "b",
                                                     u"UTF8_STRING"_s,
                                                     u"a\uFFFD\uFFFD\uFFFD"
                                                     "b"_s},
                                           OfferCase{"EndsAtTheFirstNul", QByteArray("avant\0apr\xC3\xA8s", 12),
                                                     u"UTF8_STRING"_s, u"avant"_s}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

// Button1 pastes and Button3 copies, as the other tests show; ReadBack holds the lines sorted,
// each followed by CR LF.
struct RoundTripCase {
    const char* Name;
    QString Offered;
    QByteArray ReadBack; // UTF-8, as the other program receives it
};

class RoundTrip : public RealClipboard, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(RoundTrip, AnotherProgramReadsTheSortedTextByteForByte)
{
    OfferFromAnotherProgram(GetParam().Offered.toUtf8(), u"UTF8_STRING"_s);
    EXPECT_EQ(Click(Form.Button1), std::nullopt);
    EXPECT_EQ(Click(Form.Button2), std::nullopt);
    EXPECT_EQ(Click(Form.Button3), std::nullopt);
    EXPECT_EQ(ReadByAnotherProgram(), GetParam().ReadBack);
}

INSTANTIATE_TEST_SUITE_P(Texts, RoundTrip,
                         ::testing::Values(RoundTripCase{"FrenchWords", u"zèbre\nÉcrire\nabeille\nEcole\n"_s,
                                                         "abeille\r\nEcole\r\n\xC3\x89"
                                                         "crire\r\nz\xC3\xA8"
                                                         "bre\r\n"},
                                           RoundTripCase{"MixedBreaksNoFinalBreak", u"b\r\nc\ra"_s, "a\r\nb\r\nc\r\n"},
                                           RoundTripCase{"BeyondTheBasicPlane", u"clé\n𝄞 note\n"_s,
                                                         "\xF0\x9D\x84\x9E note\r\ncl\xC3\xA9\r\n"}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(RealClipboard, MiddleButtonPastesTheSelectionUnconverted)
{
    const QString Selected = u"un\ndeux\rtrois\r\n"_s;
    // The text goes to PRIMARY, the selection the middle button pastes, with its LF, CR and CR LF
    // breaks mixed.
    RunClient({u"-selection"_s, u"primary"_s, u"-i"_s}, Selected.toUtf8());
    const QDeadlineTimer Deadline(5000);
    // The loop polls until Qt reports the new selection text, so the click does not paste an older
    // selection; after 5 s it clicks anyway and the check below fails.
    while (QGuiApplication::clipboard()->text(QClipboard::Selection) != Selected && !Deadline.hasExpired())
        QTest::qWait(10);
    QTest::mouseClick(Form.Memo1->viewport(), Qt::MiddleButton, {}, QPoint(20, 20));
    EXPECT_EQ(Form.Memo1->Text(), Selected);
}

// After Button3 copies an empty memo, this process owns the clipboard and another program reads
// zero bytes, not the earlier ancien.
TEST_F(RealClipboard, CopierOfAnEmptyMemoLeavesAnEmptyText)
{
    OfferFromAnotherProgram("ancien", u"UTF8_STRING"_s);
    EXPECT_EQ(Click(Form.Button3), std::nullopt);
    EXPECT_FALSE(X11ClipboardHasForeignOwner());
    EXPECT_EQ(ReadByAnotherProgram(), QByteArray());
}

TEST_F(RealClipboard, ImageOnlyClipboardEmptiesTheMemo)
{
    QTemporaryDir Dir;
    const QString Png = Dir.filePath(u"image.png"_s);
    QImage Picture(8, 8, QImage::Format_RGB32);
    Picture.fill(Qt::blue);
    ASSERT_TRUE(Picture.save(Png));
    QFile File(Png);
    ASSERT_TRUE(File.open(QIODevice::ReadOnly));
    // The clipboard offers only image/png and no text target; pasting must empty the memo without
    // showing an error box.
    OfferFromAnotherProgram(File.readAll(), u"image/png"_s);

    Form.Memo1->ReplaceText(u"sera vidé"_s);
    EXPECT_EQ(Click(Form.Button1), std::nullopt);
    EXPECT_EQ(Form.Memo1->Text(), u""_s);
}

// Another program that holds the clipboard but has stopped answering.
class StoppedOwner {
public:
    // With -quiet, xclip stays in the foreground, so Client is the very process that owns the
    // clipboard, and the SIGSTOP in Stop freezes that owner.
    StoppedOwner()
    {
        TakeClipboardBack();
        Client.start(u"xclip"_s, {u"-quiet"_s, u"-selection"_s, u"clipboard"_s, u"-i"_s});
        Client.waitForStarted(5000);
        Client.write("jamais livré");
        Client.closeWriteChannel();
    }
    ~StoppedOwner()
    {
        // Nothing is signalled when xclip has already exited.
        if (Client.state() == QProcess::NotRunning)
            return;
        ::kill(static_cast<pid_t>(Client.processId()), SIGCONT);
        Client.kill();
        Client.waitForFinished(5000);
    }
    StoppedOwner(const StoppedOwner&) = delete;
    StoppedOwner& operator=(const StoppedOwner&) = delete;

    // True when the signal was delivered.
    bool Stop() { return ::kill(static_cast<pid_t>(Client.processId()), SIGSTOP) == 0; }

private:
    QProcess Client;
};

TEST_F(RealClipboard, OwnerThatDoesNotAnswerGivesTheErrorBoxAndLosesNothing)
{
    StoppedOwner Owner;
    // Ownership is confirmed before the pause; if it were paused before it took the clipboard, the
    // paste would be served by another owner.
    ASSERT_TRUE(WaitForForeignOwner()) << "xclip never took the clipboard";
    ASSERT_TRUE(Owner.Stop());
    Form.Memo1->ReplaceText(u"à garder\r\n"_s);

    QElapsedTimer Waited;
    Waited.start();
    const auto Box = Click(Form.Button1);
    // The wait before the box appears is recorded as a test property, so it shows in the test
    // report.
    RecordProperty("waited_ms", static_cast<int>(Waited.elapsed()));

    ASSERT_TRUE(Box.has_value()) << "no error box";
    EXPECT_EQ(Box->Text, u"Impossible d'ouvrir le Presse-papiers : le propriétaire du Presse-papiers ne répond pas."_s);
    EXPECT_EQ(Box->Icon, QMessageBox::Critical);
    EXPECT_EQ(Form.Memo1->Text(), u"à garder\r\n"_s);
}

TEST_F(RealClipboard, OwnerThatStopsAnsweringAfterAPasteLosesNothing)
{
    StoppedOwner Owner;
    ASSERT_TRUE(WaitForForeignOwner()) << "xclip never took the clipboard";
    // The first paste succeeds and shows the owner working; after the pause, the second paste must
    // ask the owner again and fail, rather than reuse what the first paste brought.
    EXPECT_EQ(Click(Form.Button1), std::nullopt);
    ASSERT_EQ(Form.Memo1->Text(), u"jamais livré"_s);
    ASSERT_TRUE(Owner.Stop());
    Form.Memo1->ReplaceText(u"à garder\r\n"_s);

    const auto Box = Click(Form.Button1);
    ASSERT_TRUE(Box.has_value()) << "no error box";
    EXPECT_EQ(Box->Text, u"Impossible d'ouvrir le Presse-papiers : le propriétaire du Presse-papiers ne répond pas."_s);
    EXPECT_EQ(Form.Memo1->Text(), u"à garder\r\n"_s);
}

// The selection ScriptedOwner takes: CLIPBOARD, PRIMARY, or the drag and drop selection.
enum class Owned { Clipboard, Primary, Drop };

// Another program, scripted to own a selection and to answer in one way
// (see ScriptedOwner.cpp), serving Text.
class ScriptedOwner {
public:
    // Text is written to a temporary file that becomes the owner's standard input; the file is a
    // member, so it lives as long as the process. More is appended after the selection argument.
    ScriptedOwner(const QString& Behaviour, const QByteArray& Text, Owned Selection = Owned::Clipboard,
                  const QStringList& More = {})
    {
        TakeClipboardBack();
        Input.open();
        Input.write(Text);
        Input.flush();
        Owner.setStandardInputFile(Input.fileName());
        QStringList Arguments{Behaviour};
        if (Selection != Owned::Clipboard)
            Arguments << (Selection == Owned::Primary ? u"primary"_s : u"drop"_s);
        Arguments << More;
        Owner.start(QString::fromUtf8(LINDAVO_SCRIPTED_OWNER), Arguments);
        // Ready requires the owner to print ready within 10 s.
        Ready = Owner.waitForReadyRead(10000) && Owner.readLine().trimmed() == "ready";
        // Until Qt has heard that it lost the selection, it answers from its own.
        const QDeadlineTimer Deadline(5000);
        // QClipboard has no mode for the drag and drop selection, so for Drop there is nothing to
        // wait for.
        const auto OwnedHere = [Selection] {
            QClipboard* Board = QGuiApplication::clipboard();
            switch (Selection) {
            case Owned::Clipboard:
                return Board->ownsClipboard();
            case Owned::Primary:
                return Board->ownsSelection();
            case Owned::Drop:
                return false;
            }
            return false;
        };
        while (Ready && OwnedHere() && !Deadline.hasExpired())
            QTest::qWait(10);
        // Ready is false if Qt still believes it owns the selection after 5 s.
        Ready = Ready && !OwnedHere();
    }
    ~ScriptedOwner()
    {
        // The owner is killed in the destructor because behaviours such as silent never end on
        // their own.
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

// A text of about Size bytes, lines of French words with CR LF.
QByteArray LargeText(qsizetype Size)
{
    QByteArray Text;
    Text.reserve(Size + 64);
    for (int Line = 0; Text.size() < Size; ++Line)
        Text += "ligne " + QByteArray::number(Line) + " \xC3\xA9t\xC3\xA9 \xC5\x93uvre\r\n";
    return Text;
}

class FailingOwner : public RealClipboard, public ::testing::WithParamInterface<FailingOwnerCase> {};

// Each way of failing to hand over the announced text shows the error box,
// owned by the window, and leaves the editing area as it was.
TEST_P(FailingOwner, ColleShowsTheErrorBoxAndLosesNothing)
{
    // 2 << 20 is 2 MiB, more than the owner's 256 KiB piece, so an owner that serves answers in
    // increments.
    ScriptedOwner Owner(QString::fromLatin1(GetParam().Behaviour), LargeText(2 << 20));
    ASSERT_TRUE(Owner.Ready);
    Form.Memo1->ReplaceText(u"à garder\r\n"_s);

    QElapsedTimer Waited;
    Waited.start();
    xcb_window_t TransientFor = XCB_WINDOW_NONE;
    // The second callback runs while the box is shown, so WM_TRANSIENT_FOR is read from the live
    // box.
    const auto Box = WatchForErrorBox([this] { QTest::mouseClick(Form.Button1, Qt::LeftButton); },
                                      [&](QMessageBox& Shown) { TransientFor = TransientForOf(Shown); });
    const auto Elapsed = static_cast<int>(Waited.elapsed());
    RecordProperty("error_box_ms", Elapsed);
    std::cout << GetParam().Name << ": error box after " << Elapsed << " ms\n";

    ASSERT_TRUE(Box.has_value()) << "no error box";
    EXPECT_EQ(Box->Text, lindavo::PlatformTexts::ClipboardCannotBeOpened.arg(GetParam().Reason) + u'.');
    EXPECT_EQ(Box->Icon, QMessageBox::Critical);
    // The busy cursor must be gone by the time the box is up.
    EXPECT_FALSE(Box->BusyCursor);
    EXPECT_EQ(Box->Owner, &Form);
    EXPECT_EQ(TransientFor, static_cast<xcb_window_t>(Form.winId()));
    EXPECT_EQ(Form.Memo1->Text(), u"à garder\r\n"_s);
    // Whatever the owner does, the box must come within 5 s of the click.
    EXPECT_LT(Elapsed, 5000) << "the window stayed frozen";
}

INSTANTIATE_TEST_SUITE_P(Owners, FailingOwner, ::testing::ValuesIn(FailingOwnersOn(Session::X11)),
                         [](const auto& Info) { return std::string(Info.param.Name); });

TEST_F(RealClipboard, HugeTextInIncrementsArrivesIntact)
{
    // 20 << 20 is 20 MiB: 80 increments of 256 KiB from the owner.
    const QByteArray Text = LargeText(20 << 20);
    ScriptedOwner Owner(u"serves"_s, Text);
    ASSERT_TRUE(Owner.Ready);
    QElapsedTimer Waited;
    Waited.start();
    EXPECT_EQ(Click(Form.Button1), std::nullopt);
    std::cout << "20 MB in increments: Coller took " << Waited.elapsed() << " ms\n";
    // EXPECT_TRUE with == keeps a failure from printing both 20 MiB texts.
    EXPECT_TRUE(Form.Memo1->Text() == QString::fromUtf8(Text)) << "the text arrived changed";
}

// The editing area's own paste paths go through the same reading.
struct PastePathCase {
    const char* Name;
    Owned Selection;
    // Paste performs one of the memo's own ways of pasting on the given form.
    std::function<void(TForm1&)> Paste;
};

// Drops Text on the memo as a drag from another program does: Qt's drop
// data carries no source, and the text is the drag source's to hand over.
void DropFromAnotherProgram(TForm1& Form, const QString& Text)
{
    QMimeData Dropped;
    Dropped.setText(Text);
    // The drop lands inside the memo's viewport, at 20,20.
    DropOn(*Form.Memo1->viewport(), Dropped, QPoint(20, 20));
}

// Tells the window, as a drag's source does, that its text is dropped at
// Time (XdndDrop: source window, flags, time).
void AnnounceDrop(TForm1& Form, xcb_timestamp_t Time)
{
    xcb_connection_t* X = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
    const QByteArray Name = "XdndDrop";
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> Atom(
        xcb_intern_atom_reply(X, xcb_intern_atom(X, false, static_cast<uint16_t>(Name.size()), Name.constData()),
                              nullptr),
        &std::free);
    ASSERT_TRUE(Atom);
    xcb_client_message_event_t Message{};
    Message.response_type = XCB_CLIENT_MESSAGE;
    Message.format = 32;
    Message.window = static_cast<xcb_window_t>(Form.winId());
    // Only the time is set (data32[2]); the source window and flags stay zero.
    Message.type = Atom->atom;
    Message.data.data32[2] = Time;
    xcb_send_event(X, false, Message.window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&Message));
    xcb_flush(X);
    // The 100 ms wait lets the window handle XdndDrop before the drop itself arrives.
    QTest::qWait(100);
}

struct DropCase {
    const char* Name;
    QString Behaviour;
    QString Expected;
};

class Drop : public RealClipboard, public ::testing::WithParamInterface<DropCase> {};

// A drop's text is asked of its source with the time the drop carried; a
// source that will not give it as UTF-8 gives it with Qt's drop data.
TEST_P(Drop, TextComesFromTheDragsSource)
{
    // The same time is passed to the owner as TIME, so serves-at-time answers only when the
    // window's request carries the time from XdndDrop.
    constexpr xcb_timestamp_t DropTime = 424242;
    Form.Memo1->ReplaceText(u""_s);
    ScriptedOwner Source(GetParam().Behaviour, "d\xC3\xA9pos\xC3\xA9\r\nsuite\n", Owned::Drop,
                         {QString::number(DropTime)});
    ASSERT_TRUE(Source.Ready);
    AnnounceDrop(Form, DropTime);
    EXPECT_EQ(WatchForErrorBox([this] { DropFromAnotherProgram(Form, u"copie de Qt"_s); }), std::nullopt);
    // AnswersAtTheDropTime gets the source's text with its CR LF and LF as sent; RefusesUtf8 falls
    // back to Qt's drop text, copie de Qt.
    EXPECT_EQ(Form.Memo1->Text(), GetParam().Expected);
}

INSTANTIATE_TEST_SUITE_P(Sources, Drop,
                         ::testing::Values(DropCase{"AnswersAtTheDropTime", u"serves-at-time"_s,
                                                    u"déposé\r\nsuite\n"_s},
                                           DropCase{"RefusesUtf8", u"refuses"_s, u"copie de Qt"_s}),
                         [](const auto& Info) { return std::string(Info.param.Name); });

class FailingOwnerOnPaste : public RealClipboard, public ::testing::WithParamInterface<PastePathCase> {};

TEST_P(FailingOwnerOnPaste, ShowsTheErrorBoxAndLosesNothing)
{
    Form.Memo1->ReplaceText(u"à garder\r\n"_s);
    Form.Memo1->setFocus();
    // With everything selected, a paste would replace the memo's text, so an unchanged memo shows
    // that nothing was pasted and nothing deleted.
    Form.Memo1->SendScintilla(QsciScintillaBase::SCI_SELECTALL);
    // The owner lists its formats and then never hands the text over, on the selection that each
    // path reads from.
    ScriptedOwner Owner(u"silent-after-formats"_s, "jamais livr\xC3\xA9", GetParam().Selection);
    ASSERT_TRUE(Owner.Ready);

    const auto Box = WatchForErrorBox([&] { GetParam().Paste(Form); });
    ASSERT_TRUE(Box.has_value()) << "no error box";
    EXPECT_EQ(Box->Text,
              lindavo::PlatformTexts::ClipboardCannotBeOpened.arg(lindavo::PlatformTexts::OwnerDoesNotAnswer) + u'.');
    EXPECT_EQ(Form.Memo1->Text(), u"à garder\r\n"_s);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, FailingOwnerOnPaste,
    ::testing::Values(PastePathCase{"CtrlV", Owned::Clipboard,
                                    [](TForm1& F) { QTest::keyClick(F.Memo1, Qt::Key_V, Qt::ControlModifier); }},
                      PastePathCase{"ShiftInsert", Owned::Clipboard,
                                    [](TForm1& F) { QTest::keyClick(F.Memo1, Qt::Key_Insert, Qt::ShiftModifier); }},
                      PastePathCase{"ContextMenuPaste", Owned::Clipboard,
                                    [](TForm1& F) { QMetaObject::invokeMethod(F.Memo1, "paste"); }},
                      PastePathCase{"MiddleButton", Owned::Primary,
                                    [](TForm1& F) {
                                        // The middle button pastes PRIMARY, which is why this case
                                        // uses Owned::Primary.
                                        QTest::mouseClick(F.Memo1->viewport(), Qt::MiddleButton, {}, QPoint(20, 20));
                                    }},
                      PastePathCase{"DropFromAnotherProgram", Owned::Drop,
                                    [](TForm1& F) { DropFromAnotherProgram(F, u"copie de Qt"_s); }}),
    [](const auto& Info) { return std::string(Info.param.Name); });

} // namespace

// Peak memory of "Coller" then "Trier" in the window, offscreen, for the text
// of a file given on the command line (UTF-8): what each command adds to the
// program's resident memory at its peak, and what stays after repeated sorts
// (the undo history). Linux only: reads and resets the peak through /proc.
//   lindavo_window_memory FILE [SORTS]
#include "BenchClipboard.h"
#include "TApplication.h"
#include "TButton.h"
#include "TMemo.h"
#include "Unit1.h"
#include "WindowSetUp.h"

#include <QFile>
#include <QtTest/QTest>

#include <cstdio>
#include <fstream>
#include <iostream>
#include <string>

namespace {

// A field of /proc/self/status in kB.
long StatusKb(const std::string& Field)
{
    std::ifstream Status("/proc/self/status");
    for (std::string Line; std::getline(Status, Line);)
        if (Line.rfind(Field + ":", 0) == 0)
            return std::stol(Line.substr(Field.size() + 1));
    return -1;
}

// Starts a new peak from the present resident memory.
void ResetPeak()
{
    std::ofstream("/proc/self/clear_refs") << "5";
}

double Mb(long Kb)
{
    return static_cast<double>(Kb) / 1024.0;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::cerr << "usage: lindavo_window_memory FILE [SORTS]\n";
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication Application(argc, argv);
    const int Sorts = argc > 2 ? std::stoi(argv[2]) : 1;

    BenchClipboardInstalled Board;
    TForm1 Form;
    (void)ShowAndExpose(Form);
    QTest::qWait(50);
    // What the program holds once it has run each command on one line (the
    // baseline of the whole-program figure): the collator is open.
    Board->Offered = "une ligne\r\n";
    Form.Button1->click();
    Form.Button2->click();
    Form.Memo1->ReplaceText(QString());
    Form.Memo1->EmptyUndoHistory();

    qint64 TextBytes = 0;
    {
        QFile File(QString::fromLocal8Bit(argv[1]));
        if (!File.open(QIODevice::ReadOnly)) {
            std::cerr << "cannot read " << argv[1] << "\n";
            return 1;
        }
        Board->Offered = File.readAll().toStdString();
        TextBytes = static_cast<qsizetype>(Board->Offered.size());
    }
    // The program's own memory, and the clipboard's text as the clipboard
    // reading would have handed it over.
    const long Base = StatusKb("VmRSS") - static_cast<long>(TextBytes / 1024);

    ResetPeak();
    Form.Button1->click();
    const long CollerPeak = StatusKb("VmHWM");
    std::printf("text: %.1f MB UTF-8, %zu lines\n", TextBytes / 1048576.0,
                static_cast<std::size_t>(Form.Memo1->SendScintilla(QsciScintillaBase::SCI_GETLINECOUNT)));
    std::printf("Coller: peak %.1f MB beyond the program (%.2f x the text), %.1f MB held after\n",
                Mb(CollerPeak - Base), Mb(CollerPeak - Base) * 1048576.0 / TextBytes, Mb(StatusKb("VmRSS") - Base));
    for (int Sort = 1; Sort <= Sorts; ++Sort) {
        ResetPeak();
        Form.Button2->click();
        const long TrierPeak = StatusKb("VmHWM");
        std::printf("Trier %d: peak %.1f MB beyond the program (%.2f x the text), %.1f MB held after\n", Sort,
                    Mb(TrierPeak - Base), Mb(TrierPeak - Base) * 1048576.0 / TextBytes, Mb(StatusKb("VmRSS") - Base));
    }
    return 0;
}

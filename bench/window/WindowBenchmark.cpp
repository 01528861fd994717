// "Trier" and "Coller" on the shuffled French word list, offscreen, each
// from the click to the redrawn editing area.
#include "BenchClipboard.h"
#include "TApplication.h"
#include "TButton.h"
#include "TMemo.h"
#include "TStringList.h"
#include "Unit1.h"
#include "WindowSetUp.h"

#include <QFile>
#include <QtTest/QTest>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

namespace {

// The word list in a fixed random order, one word per line, CR LF.
const QString& ShuffledWordList()
{
    // Built once, on first use. It is empty when the file cannot be opened, and each benchmark
    // that needs it skips on that. Empty lines are dropped, and the trailing CR LF ends the last
    // word like every other.
    static const QString Text = [] {
        QFile File(QStringLiteral("/usr/share/dict/french"));
        if (!File.open(QIODevice::ReadOnly))
            return QString();
        QStringList Words = QString::fromUtf8(File.readAll()).split(u'\n', Qt::SkipEmptyParts);
        std::shuffle(Words.begin(), Words.end(), std::mt19937(20261215));
        return Words.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
    }();
    return Text;
}

// The window on the offscreen screen with a clipboard in memory.
struct Window {
    // The window is shown and exposed before any timing, so the first click does not pay for it.
    Window() { (void)ShowAndExpose(Form); }

    // Clicks Button, then paints the editing area as the screen would.
    void ClickAndRedraw(TButton* Button)
    {
        Button->click();
        // A synchronous repaint puts the painting of the new text inside the timed region.
        Form.Memo1->viewport()->repaint();
    }

    void SetMemo(const QString& Text)
    {
        Form.Memo1->ReplaceText(Text);
        // Clearing the undo history keeps earlier iterations' steps from piling up in memory.
        Form.Memo1->EmptyUndoHistory();
        Form.Memo1->viewport()->repaint();
    }

    // Declared before Form, so the memory clipboard is in place when the form is built and is
    // removed only after it.
    BenchClipboardInstalled Board;
    TForm1 Form;
};

void Trier(benchmark::State& State)
{
    const QString& Words = ShuffledWordList();
    if (Words.isEmpty()) {
        State.SkipWithError("/usr/share/dict/french is missing");
        return;
    }
    Window W;
    for (auto _ : State) {
        // Restoring the shuffled text is excluded from the time, so each iteration sorts the same
        // input.
        State.PauseTiming();
        W.SetMemo(Words);
        State.ResumeTiming();
        W.ClickAndRedraw(W.Form.Button2);
    }
    // The memo's line count after the last sort, as a check of what was sorted.
    TStringList Sorted;
    Sorted.Assign(W.Form.Memo1->Lines());
    State.counters["lines"] = static_cast<double>(Sorted.Count());
}
BENCHMARK(Trier)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(5);

void Coller(benchmark::State& State)
{
    const QString& Words = ShuffledWordList();
    if (Words.isEmpty()) {
        State.SkipWithError("/usr/share/dict/french is missing");
        return;
    }
    Window W;
    const std::string Utf8Words = Words.toStdString();
    for (auto _ : State) {
        State.PauseTiming();
        // ReadText empties Offered when it hands the text over, so it is offered again on each
        // iteration.
        W.Board->Offered = Utf8Words;
        W.SetMemo(QString());
        State.ResumeTiming();
        W.ClickAndRedraw(W.Form.Button1);
    }
    State.counters["chars"] = static_cast<double>(W.Form.Memo1->Text().size());
}
BENCHMARK(Coller)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

// The memo is filled once, and every click copies the same text.
void Copier(benchmark::State& State)
{
    Window W;
    W.SetMemo(ShuffledWordList());
    for (auto _ : State)
        W.ClickAndRedraw(W.Form.Button3);
}
BENCHMARK(Copier)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);

} // namespace

int main(int argc, char** argv)
{
    // Runs offscreen unless a platform is already chosen; TApplication must exist before any
    // window is built.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    TApplication Application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// Speed of every path a preparer waits on, on a typical and on a large return: the
// recalculation, the return file (in memory, and on disk), opening a return in the return window
// up to its first painted page, and the batch mode printresult.
//
//   build/bench/tavrel_bench                      every benchmark
//   build/bench/tavrel_bench --benchmark_filter=CalculateAll
//
// CalculateAll and WriteThenRead take the number of tax notes beside the large return's forms;
// the reported complexity shows how the time grows with the size of the return. The benchmarks
// of the paths take 0 for the typical return and 1 for the large one (every form, 50 notes).
// Cold start to the first painted main window is measured by bench/coldstart.sh.
#include "BenchReturns.h"

#include "returnfile/ReturnFileFormat.h"
#include "batch/PrintResultBatch.h"
#include "shell/Form_Return.h"
#include "shell/MainWindow.h"
#include "shell/ShellPrompts.h"
#include "startup/StartupStatics.h"
#include "startup/TabWndApp.h"

#include "MyDataStream.h"
#include "ScrollTaxForm.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <sys/resource.h>

namespace {

// The program's own plug-ins: the large return's provincial forms are made, written and read too.
CProvPluginLoader &loader()
{
    static CProvPluginLoader instance(QStringLiteral(TAVREL_PLUGIN_DIR));
    return instance;
}

void CalculateAll(benchmark::State &state)
{
    IndividualTaxData document(&loader());
    buildReturn(document, static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(document.CalculateAll());
    state.SetComplexityN(state.range(0));
}
// Up to the most notes a return file holds.
BENCHMARK(CalculateAll)->Arg(5)->Arg(500)->Arg(2000)->Complexity();

void WriteThenRead(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("bench.d25");
    IndividualTaxData document(&loader());
    buildReturn(document, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        CString message;
        if (document.SaveReturnFile(path, message) != 0) {
            state.SkipWithError(message.m_str.toLocal8Bit().constData());
            break;
        }
        IndividualTaxData loaded(&loader());
        if (loaded.LoadReturnFile(path, message) != 0) {
            state.SkipWithError(message.m_str.toLocal8Bit().constData());
            break;
        }
    }
    state.SetComplexityN(state.range(0));
}
// Up to the most notes a return file holds.
BENCHMARK(WriteThenRead)->Arg(5)->Arg(500)->Arg(2000)->Complexity();

// ---- The paths a preparer waits on, on the typical and on the large return --------------------

// The return's objects in the order the file holds them.
std::vector<CTaxData_Form *> objectsOf(IndividualTaxData &document)
{
    std::vector<CTaxData_Form *> objects;
    for (auto const *list : {&document.Forms(), &document.Slips(), &document.IssuedSlips()})
        objects.insert(objects.end(), list->begin(), list->end());
    for (IndividualTaxData::NoteEntry const &entry : document.Notes())
        objects.push_back(entry.note);
    return objects;
}

// Every body of the return into memory, as the return file holds them. Not inlined, so that a
// profile can count it on its own (valgrind --toggle-collect).
[[gnu::noinline]] QByteArray writeBodies(std::vector<CTaxData_Form *> const &objects)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    MyDataStream ar(&buffer);
    for (CTaxData_Form *object : objects)
        object->Serialize(ReturnFile::kArchiveVersion, CTaxData_Form::getFormBodyKey(), ar);
    return bytes;
}

[[gnu::noinline]] bool readBodies(QByteArray bytes, std::vector<CTaxData_Form *> const &objects)
{
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    MyDataStream ar(&buffer);
    for (CTaxData_Form *object : objects)
        object->Serialize(ReturnFile::kArchiveVersion, CTaxData_Form::getFormBodyKey(), ar);
    return ar.status() == QDataStream::Ok;
}

// One full recalculation. Not inlined, so that a profile can count it on its own.
[[gnu::noinline]] int recalculateOnce(IndividualTaxData &document)
{
    return document.CalculateAll();
}

// Page faults of the process so far: memory newly mapped (or touched for the first time).
long pageFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt + usage.ru_majflt;
}

// The recalculation after an edit, at steady state: its time, and the page faults of each
// (0 when it maps no memory afresh).
void Recalculate(benchmark::State &state)
{
    IndividualTaxData document(&loader());
    buildReturnOfSize(document, state.range(0));
    recalculateOnce(document);
    const long faultsBefore = pageFaults();
    for (auto _ : state)
        benchmark::DoNotOptimize(recalculateOnce(document));
    state.counters["faults"] = benchmark::Counter(double(pageFaults() - faultsBefore) / double(state.iterations()));
}
BENCHMARK(Recalculate)->Arg(0)->Arg(1);

void WriteToMemory(benchmark::State &state)
{
    IndividualTaxData document(&loader());
    buildReturnOfSize(document, state.range(0));
    const std::vector<CTaxData_Form *> objects = objectsOf(document);
    for (auto _ : state)
        benchmark::DoNotOptimize(writeBodies(objects));
    state.counters["bytes"] = writeBodies(objects).size();
}
BENCHMARK(WriteToMemory)->Arg(0)->Arg(1);

void ReadFromMemory(benchmark::State &state)
{
    IndividualTaxData written(&loader());
    buildReturnOfSize(written, state.range(0));
    const QByteArray bytes = writeBodies(objectsOf(written));
    IndividualTaxData document(&loader());
    buildReturnOfSize(document, state.range(0));
    const std::vector<CTaxData_Form *> objects = objectsOf(document);
    for (auto _ : state) {
        if (!readBodies(bytes, objects)) {
            state.SkipWithError("a body did not read back");
            break;
        }
    }
}
BENCHMARK(ReadFromMemory)->Arg(0)->Arg(1);

// Writes the typical (0) or the large (1) return to the file.
void saveReturnOfSize(QString const &path, int64_t size)
{
    IndividualTaxData document(&loader());
    buildReturnOfSize(document, size);
    CString message;
    document.SaveReturnFile(path, message);
}

// Saves the return to disk, forced to the disk before it replaces the file, and opens it.
void SaveAndOpen(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("bench.d25");
    IndividualTaxData document(&loader());
    buildReturnOfSize(document, state.range(0));
    for (auto _ : state) {
        CString message;
        if (document.SaveReturnFile(path, message) != 0) {
            state.SkipWithError(message.m_str.toLocal8Bit().constData());
            break;
        }
        IndividualTaxData loaded(&loader());
        benchmark::DoNotOptimize(loaded.LoadReturnFile(path, message));
    }
}
BENCHMARK(SaveAndOpen)->Arg(0)->Arg(1);

void OpenRecalculateSave(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("bench.d25");
    saveReturnOfSize(path, state.range(0));
    for (auto _ : state) {
        IndividualTaxData document(&loader());
        CString message;
        if (document.LoadReturnFile(path, message) != 0) {
            state.SkipWithError(message.m_str.toLocal8Bit().constData());
            break;
        }
        document.CalculateAll();
        benchmark::DoNotOptimize(document.SaveReturnFile(path, message));
    }
}
BENCHMARK(OpenRecalculateSave)->Arg(0)->Arg(1);

// Open, recalculate and save as the program does them: through the application object, whose
// store records each open and each save (the history and the recent files).
[[gnu::noinline]] void openRecalculateSaveInApp(QString const &path)
{
    IndividualTaxData document(&loader());
    CString message;
    if (document.LoadReturnFile(path, message) != 0)
        return;
    document.CalculateAll();
    document.SaveReturnFile(path, message);
}

void OpenRecalculateSaveInApp(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("bench.d25");
    saveReturnOfSize(path, state.range(0));
    TabWndAppFolders folders;
    folders.runFolder = folder.filePath("run");
    folders.programFolder = folder.filePath("program");
    folders.dataFolder = folder.filePath("data");
    folders.pluginFolder = QStringLiteral(TAVREL_PLUGIN_DIR);
    QDir().mkpath(folders.runFolder);
    QDir().mkpath(folders.programFolder);
    TabWndApp app(folders, nullptr, {});
    if (app.initInstance() != 0) {
        state.SkipWithError(app.errorMessage().toLocal8Bit().constData());
        return;
    }
    for (auto _ : state)
        openRecalculateSaveInApp(path);
}
BENCHMARK(OpenRecalculateSaveInApp)->Arg(0)->Arg(1);

// Answers every question of the window without a person: changes are discarded, messages pass.
class QuietPrompts : public ShellPrompts
{
public:
    void information(QWidget *, QString const &) override {}
    void warning(QWidget *, QString const &) override {}
    SaveChoice askSaveChanges(QWidget *, QString const &) override { return SaveChoice::Discard; }
};

// Installs the prompts while it lives.
struct InstalledPrompts {
    explicit InstalledPrompts(ShellPrompts *prompts) { setShellPrompts(prompts); }
    ~InstalledPrompts() { setShellPrompts(nullptr); }
};

// The main window shown, answering its questions through QuietPrompts from its making to its end.
struct ShownMainWindow {
    QuietPrompts prompts;
    InstalledPrompts installed{&prompts};
    MainWindow main;
    ShownMainWindow()
    {
        main.resize(1200, 800);
        main.show();
        QCoreApplication::processEvents();
    }
};

// Notes the first paint of a widget.
class PaintWatch : public QObject
{
public:
    bool painted = false;
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return false;
    }
};

// Runs the events until the page of the window's current tab has been painted; false when the
// current tab holds no page.
bool paintCurrentPage(Form_Return &window)
{
    auto *holder = qobject_cast<ScrollTaxForm *>(window.pageTabs()->currentWidget());
    if (!holder || !holder->getCtntWgt())
        return false;
    PaintWatch watch;
    holder->getCtntWgt()->installEventFilter(&watch);
    for (int round = 0; round < 1000 && !watch.painted; ++round)
        QCoreApplication::processEvents();
    holder->getCtntWgt()->removeEventFilter(&watch);
    return true;
}

// Opens the return file in the main window (read, recalculated, shown) until the page of its
// current tab has been painted; null when it opens on no page. Not inlined, so that a profile
// can count it on its own.
[[gnu::noinline]] Form_Return *openAndPaint(MainWindow &main, QString const &path)
{
    Form_Return *window = main.openReturnFile(path);
    return window && paintCurrentPage(*window) ? window : nullptr;
}

// Shows the form's pages in the return window, as a click in its folder tree does, until its
// first page has been painted; false when the tree does not list it or it shows no page.
bool showAndPaint(Form_Return &window, CTaxData_Form *form)
{
    return window.selectObject(form) && paintCurrentPage(window);
}

void OpenInReturnWindow(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("bench.d25");
    saveReturnOfSize(path, state.range(0));
    ShownMainWindow shown;
    MainWindow &main = shown.main;
    // Once before measuring, so that the figures are those of every return opened after the first
    // (the first also loads fonts and parses the style sheets).
    if (Form_Return *first = main.openReturnFile(path)) {
        first->grab();
        main.closeReturn(first);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    for (auto _ : state) {
        Form_Return *window = openAndPaint(main, path);
        if (!window) {
            state.SkipWithError("the return did not open on a page");
            break;
        }
        state.PauseTiming();
        main.closeReturn(window);
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        state.ResumeTiming();
    }
}
BENCHMARK(OpenInReturnWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Shows each of the forms in turn, the pages of the one before deleted as the event loop
// deletes them. Not inlined, so that a profile can count it on its own.
[[gnu::noinline]] void showEachForm(Form_Return &window, std::vector<CTaxData_Form *> const &forms)
{
    for (CTaxData_Form *form : forms) {
        showAndPaint(window, form);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Every form of a return open in the main window shown in turn, as the preparer clicks through the
// folder tree: forms shown per second.
void ShowFormsInReturnWindow(benchmark::State &state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("bench.d25");
    saveReturnOfSize(path, state.range(0));
    ShownMainWindow shown;
    MainWindow &main = shown.main;
    Form_Return *window = openAndPaint(main, path);
    // Once before measuring, keeping the forms that show a page.
    std::vector<CTaxData_Form *> forms;
    if (window) {
        for (CTaxData_Form *form : window->document()->Forms()) {
            if (showAndPaint(*window, form))
                forms.push_back(form);
        }
    }
    if (forms.empty()) {
        state.SkipWithError("no form of the return shows a page");
    } else {
        for (auto _ : state)
            showEachForm(*window, forms);
        state.SetItemsProcessed(int64_t(state.iterations()) * int64_t(forms.size()));
        state.counters["forms"] = double(forms.size());
    }
    if (window)
        main.closeReturn(window);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(ShowFormsInReturnWindow)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The batch mode over a folder of returns: returns per second.
void PrintResult(benchmark::State &state)
{
    constexpr int kReturns = 40;
    QTemporaryDir folder;
    saveReturnOfSize(folder.filePath("return-0.d25"), state.range(0));
    QFile list(folder.filePath("list.txt"));
    list.open(QIODevice::WriteOnly);
    for (int i = 0; i < kReturns; ++i) {
        if (i > 0)
            QFile::copy(folder.filePath("return-0.d25"), folder.filePath(QStringLiteral("return-%1.d25").arg(i)));
        list.write(QStringLiteral("return-%1.d25\n").arg(i).toLatin1());
    }
    list.close();
    const QString result = folder.filePath("taxresult.txt");
    for (auto _ : state) {
        if (RunPrintResult(folder.path(), list.fileName(), result, &loader()) != 0) {
            state.SkipWithError("a return could not be read");
            break;
        }
        state.PauseTiming();
        QFile::remove(result);
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * kReturns);
}
BENCHMARK(PrintResult)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    // The settings the program makes at start-up, so that returns are read and written as it does.
    applyStartupStatics();
    // The return window is measured offscreen unless a display is asked for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

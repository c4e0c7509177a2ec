// Quorvex Offers on big books: a key press to the repaint it causes, and a book opened to the
// window's first frame, for books of 3, 100, 1,000 and 100,000 offers and for a book whose one
// note or dealer name is 7 MiB long. Runs on Qt's offscreen platform unless told otherwise;
// settings go to a folder of its own, so every window starts at its first size.
// Usage: build/bench/quorvex_bench_offers [--benchmark_filter=REGEX]

#include "MainWindow.h"
#include "OfferBook.h"

#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QSettings>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

using quorvex::offers::MainWindow;
using namespace Qt::StringLiterals;

// Delivers what the action posted, the repaint among it.
void settle()
{
    QApplication::processEvents();
    QApplication::processEvents();
}

[[noreturn]] void fail(const QString& message)
{
    std::fflush(stdout);
    std::fprintf(stderr, "quorvex_bench_offers: %s\n", qPrintable(message));
    std::fflush(stderr);
    std::_Exit(1);
}

QTemporaryDir& folder()
{
    static QTemporaryDir dir;
    return dir;
}

// Leases and loans in turn, their prices apart so that sorting has work to do.
QJsonObject makeOffer(int i)
{
    const int price = 20000 + (i * 37) % 15000;
    if (i % 2 == 0) {
        return {{u"dealer"_s, QStringLiteral("Dealer %1").arg(i)},
                {u"deal"_s, QJsonObject{{u"command"_s, u"lease"_s},
                                        {u"msrp"_s, price + 3000},
                                        {u"cap-cost"_s, price},
                                        {u"term"_s, 36},
                                        {u"residual"_s, price / 2},
                                        {u"rate"_s, 5}}}};
    }
    return {{u"dealer"_s, QStringLiteral("Dealer %1").arg(i)},
            {u"deal"_s, QJsonObject{{u"command"_s, u"loan payment"_s},
                                    {u"price"_s, price},
                                    {u"years"_s, 5},
                                    {u"rate"_s, 6.5}}}};
}

// A book of `count` offers (the smallest form for 100,000 to fit the reader's limit), the
// first offer's note and dealer name as given.
QString writeBook(const QString& name, int count, const QString& note = {},
                  const QString& dealer = {})
{
    QJsonArray offers;
    for (int i = 0; i < count; ++i) {
        QJsonObject offer =
            count > 10000 ? QJsonObject{{u"deal"_s, QJsonObject{{u"command"_s, u"loan payment"_s},
                                                                {u"price"_s, 20000 + i % 9000},
                                                                {u"years"_s, 5},
                                                                {u"rate"_s, 6.5}}}}
                          : makeOffer(i);
        if (i == 0 && !note.isEmpty()) {
            offer[u"notes"_s] = note;
        }
        if (i == 0 && !dealer.isEmpty()) {
            offer[u"dealer"_s] = dealer;
        }
        offers.push_back(offer);
    }
    const QByteArray bytes = QJsonDocument(QJsonObject{{u"schema"_s, 1}, {u"offers"_s, offers}})
                                 .toJson(QJsonDocument::Compact);
    QString path = folder().filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        fail(QStringLiteral("cannot write %1").arg(path));
    }
    return path;
}

// As main() does it: the book opened, the window shown, then the first frame painted.
std::unique_ptr<MainWindow> openWindow(const QString& path)
{
    auto window = std::make_unique<MainWindow>();
    if (!window->openFile(path)) {
        fail(QStringLiteral("cannot open %1").arg(path));
    }
    window->show();
    window->activateWindow();
    if (!QTest::qWaitForWindowExposed(window.get())) {
        fail(QStringLiteral("the window was not shown"));
    }
    settle();
    return window;
}

void closeWindow(std::unique_ptr<MainWindow>& window)
{
    window->book().undoStack()->setClean();
    window.reset();
    settle();
}

void runOpen(benchmark::State& state, const QString& path)
{
    for ([[maybe_unused]] auto _ : state) {
        std::unique_ptr<MainWindow> window = openWindow(path);
        state.PauseTiming();
        closeWindow(window);
        state.ResumeTiming();
    }
}

void BM_OpenToFirstFrame(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    runOpen(state, writeBook(QStringLiteral("open-%1.quorvex").arg(count), count));
}
BENCHMARK(BM_OpenToFirstFrame)
    ->Arg(3)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond);

constexpr int kSevenMiB = 7 * 1024 * 1024;

void BM_OpenLongNote(benchmark::State& state)
{
    // One word, no space to break at: the worst for a text layout.
    runOpen(state, writeBook(u"note.quorvex"_s, 3, QString(kSevenMiB, u'n')));
}
BENCHMARK(BM_OpenLongNote)->Unit(benchmark::kMillisecond);

void BM_OpenLongDealer(benchmark::State& state)
{
    runOpen(state, writeBook(u"dealer.quorvex"_s, 3, {}, QString(kSevenMiB, u'd')));
}
BENCHMARK(BM_OpenLongDealer)->Unit(benchmark::kMillisecond);

// A digit typed into the first offer's capitalized cost and taken back, in turn, each from
// the key press to the repaint.
void BM_KeyOnOfferPage(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    std::unique_ptr<MainWindow> window =
        openWindow(writeBook(QStringLiteral("keys-%1.quorvex").arg(count), count));
    auto* field = window->findChild<QLineEdit*>(u"cap-cost"_s);
    if (field == nullptr) {
        fail(u"no capitalized cost field"_s);
    }
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_End);
    settle();
    bool typed = false;
    for ([[maybe_unused]] auto _ : state) {
        QTest::keyClick(field, typed ? Qt::Key_Backspace : Qt::Key_5);
        settle();
        typed = !typed;
    }
    closeWindow(window);
}
BENCHMARK(BM_KeyOnOfferPage)->Arg(3)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

// An edit undone and redone by the desktop's Undo and Redo keys while Compare shows every offer.
void BM_KeyOnComparePage(benchmark::State& state)
{
    const int count = static_cast<int>(state.range(0));
    std::unique_ptr<MainWindow> window =
        openWindow(writeBook(QStringLiteral("compare-%1.quorvex").arg(count), count));
    auto* field = window->findChild<QLineEdit*>(u"cap-cost"_s);
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClick(field, Qt::Key_5);
    auto* tabs = window->findChild<QTabWidget*>(u"tabs"_s);
    QTest::keyClick(window.get(), Qt::Key_2, Qt::AltModifier);
    settle();
    if (tabs->currentIndex() != 1) {
        fail(u"Alt+2 did not show Compare"_s);
    }
    QUndoStack* undo = window->book().undoStack();
    if (undo->index() != 1) {
        fail(QStringLiteral("the digit typed made %1 steps").arg(undo->index()));
    }
    bool undone = false;
    for ([[maybe_unused]] auto _ : state) {
        QTest::keySequence(window.get(), undone ? QKeySequence::Redo : QKeySequence::Undo);
        settle();
        undone = !undone;
        if (undo->index() != (undone ? 0 : 1)) {
            fail(u"Undo and Redo did not reach the window"_s);
        }
    }
    closeWindow(window);
}
BENCHMARK(BM_KeyOnComparePage)->Arg(3)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    if (!folder().isValid()) {
        fail(u"no temporary folder"_s);
    }
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder().filePath(u"cfg"_s));
    QApplication::setOrganizationName(u"Quorvex"_s);
    QApplication::setApplicationName(u"Quorvex Offers Bench"_s);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

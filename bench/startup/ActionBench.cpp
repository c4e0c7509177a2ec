// Timings of single actions in the main window, each from the event to the repaint it
// causes: Start and Back in the lease wizard, Calculate on the Buying page, a key typed into
// a field, page switches, the first visit of each top page, and the window's own start (built,
// shown and painted) in the process. Runs on Qt's offscreen platform unless told otherwise.

#include "ui/QuorvexMainUnit.h"
#include "vcl/TApplication.h"

#include <QApplication>
#include <QMessageBox>
#include <QTest>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

// Delivers what the action posted, the repaint among it.
void settle()
{
    QApplication::processEvents();
    QApplication::processEvents();
}

// Ends the run with a message, where waiting would never end.
[[noreturn]] void fail(const QString& message)
{
    std::fflush(stdout);
    std::fprintf(stderr, "quorvex_bench_actions: %s\n", qPrintable(message));
    std::fflush(stderr);
    std::_Exit(1);
}

// Shown and active: the access keys (Alt+U, Alt+L) reach only the active window. Without a
// window manager nothing activates a window but the program itself.
std::unique_ptr<TForm1> openWindow()
{
    auto form = std::make_unique<TForm1>();
    form->show();
    form->activateWindow();
    if (!QTest::qWaitForWindowExposed(form.get()) || !QTest::qWaitForWindowActive(form.get())) {
        fail(QStringLiteral("the window was not shown and made active on the %1 platform, so "
                            "keys cannot reach it")
                 .arg(QGuiApplication::platformName()));
    }
    settle();
    return form;
}

void typeInto(QWidget* field, const char* text)
{
    QTest::mouseClick(field, Qt::LeftButton);
    QTest::keyClicks(field, QString::fromLatin1(text));
}

void BM_WindowStart(benchmark::State& state)
{
    for ([[maybe_unused]] auto _ : state) {
        std::unique_ptr<TForm1> form = openWindow();
        state.PauseTiming();
        form.reset();
        settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_WindowStart)->Unit(benchmark::kMillisecond);

void BM_StartThenBack(benchmark::State& state)
{
    const std::unique_ptr<TForm1> form = openWindow();
    for ([[maybe_unused]] auto _ : state) {
        QTest::mouseClick(form->BtnNext, Qt::LeftButton);
        settle();
        QTest::mouseClick(form->BtnBack, Qt::LeftButton);
        settle();
    }
    state.SetLabel("two actions");
}
BENCHMARK(BM_StartThenBack)->Unit(benchmark::kMillisecond);

void BM_Calculate(benchmark::State& state)
{
    const std::unique_ptr<TForm1> form = openWindow();
    QTest::keyClick(form.get(), Qt::Key_U, Qt::AltModifier);
    typeInto(form->EdtLoanPrice, "24000");
    typeInto(form->EdtLoanDown, "3000");
    typeInto(form->EdtLoanYears, "5");
    typeInto(form->EdtLoanRate, "6.5");
    settle();
    for ([[maybe_unused]] auto _ : state) {
        QTest::mouseClick(form->BtnTabSht34_1, Qt::LeftButton);
        settle();
    }
}
BENCHMARK(BM_Calculate)->Unit(benchmark::kMillisecond);

void BM_KeyTyped(benchmark::State& state)
{
    const std::unique_ptr<TForm1> form = openWindow();
    QTest::keyClick(form.get(), Qt::Key_U, Qt::AltModifier);
    typeInto(form->EdtLoanPrice, "2400");
    settle();
    for ([[maybe_unused]] auto _ : state) {
        QTest::keyClick(form->EdtLoanPrice, Qt::Key_5);
        settle();
        QTest::keyClick(form->EdtLoanPrice, Qt::Key_Backspace);
        settle();
    }
    state.SetLabel("two keys");
}
BENCHMARK(BM_KeyTyped)->Unit(benchmark::kMillisecond);

void BM_PageSwitch(benchmark::State& state)
{
    const std::unique_ptr<TForm1> form = openWindow();
    for ([[maybe_unused]] auto _ : state) {
        QTest::keyClick(form.get(), Qt::Key_U, Qt::AltModifier);
        settle();
        QTest::keyClick(form.get(), Qt::Key_L, Qt::AltModifier);
        settle();
    }
    state.SetLabel("two switches");
}
BENCHMARK(BM_PageSwitch)->Unit(benchmark::kMillisecond);

// The first time a page is shown, in a window just opened.
void firstVisit(benchmark::State& state, Qt::Key accessKey)
{
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<TForm1> form = openWindow();
        state.ResumeTiming();
        QTest::keyClick(form.get(), accessKey, Qt::AltModifier);
        settle();
        state.PauseTiming();
        form.reset();
        settle();
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(firstVisit, buying, Qt::Key_U)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(firstVisit, about, Qt::Key_O)->Unit(benchmark::kMillisecond);

void BM_FirstStart(benchmark::State& state)
{
    for ([[maybe_unused]] auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<TForm1> form = openWindow();
        state.ResumeTiming();
        QTest::mouseClick(form->BtnNext, Qt::LeftButton);
        settle();
        state.PauseTiming();
        form.reset();
        settle();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FirstStart)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char* argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication qtApp(argc, argv);
    vcl::TApplication application;
    application.Initialize();
    application.setTitle(QStringLiteral("Quorvex"));
    // No action measured here opens a message box: one that opens means the action went
    // wrong (a key that missed its page, a field left empty), and nobody would close it.
    application.setDialogObserver([](QMessageBox& box) {
        fail(QStringLiteral("a message box opened, so an action did not do what it measures: ") +
             box.text());
    });
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

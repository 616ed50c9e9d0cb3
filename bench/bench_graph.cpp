// The function-graph trainer's drawing and the slope trainer's check, with the
// windows set up as the program does: all windows created, the trainer opened
// through its menu handler and shown modally, a fixed clock.
#include "app/startup.h"
#include "app/unit1.h"
#include "helpers/chance.h"
#include "rules/levels.h"
#include "rules/trainerids.h"
#include "trainers/levelchoice.h"
#include "trainers/unit4.h"
#include "trainers/unit5.h"
#include "widgets/controls.h"

#include <QApplication>
#include <QTimer>

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {
constexpr std::uint32_t kTick = 12345;

struct Program
{
    Program()
    {
        SetTickSource([] { return kTick; });
        CreateForms();
    }
    ~Program()
    {
        DestroyForms();
        SetTickSource({});
    }
    Program(const Program &) = delete;
    Program &operator=(const Program &) = delete;
};

// Opens a trainer through the main window's menu handler and runs `measure`
// once its window is up; the event loop stands still while it measures.
void WhileOpen(benchmark::State &state, void (TForm1::*entry)(), QWidget *trainer, const std::function<void()> &measure)
{
    QObject guard;
    QTimer::singleShot(0, &guard, [&] {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal != trainer) {
            state.SkipWithError("the trainer window did not open");
            if (modal)
                modal->close();
            return;
        }
        measure();
        modal->close();
    });
    (Form1->*entry)();
}

// "Neuer &Graph": a function-equation task drawn anew (white area, grids, axes
// with numbers, the line).
void BM_GraphEquationTask(benchmark::State &state)
{
    Program program;
    WhileOpen(state, &TForm1::MenuItem10Click, Form4, [&] {
        for (auto _ : state)
            Form4->Button3Click();
    });
}
BENCHMARK(BM_GraphEquationTask);

// A new task at schwer in graph drawing (0) and function equation (1): the draw until
// both lattice points lie in the grid, the texts and the drawing. Budget: 1 ms of
// processor time.
void BM_GraphNewTaskAtSchwer(benchmark::State &state)
{
    Program program;
    const bool reading = state.range(0) == 1;
    ChooseLevel(reading ? trainer::kFunctionEquation : trainer::kGraph, Level::Hard);
    WhileOpen(state, reading ? &TForm1::MenuItem10Click : &TForm1::MenuItem11Click, Form4, [&] {
        for (auto _ : state)
            Form4->Button3Click();
    });
    ResetLevels();
}
BENCHMARK(BM_GraphNewTaskAtSchwer)->Arg(0)->Arg(1)->MeasureProcessCPUTime();

// Graph drawing: the check of two clicked points, which also draws the
// solution line; the verdict costs the same either way.
void BM_GraphDrawingCheck(benchmark::State &state)
{
    Program program;
    WhileOpen(state, &TForm1::MenuItem11Click, Form4, [&] {
        Form4->Button3Click();
        Form4->FormMouseDown(Qt::LeftButton, Qt::NoModifier, 300, 270);
        Form4->FormMouseDown(Qt::LeftButton, Qt::NoModifier, 350, 220);
        for (auto _ : state)
            Form4->Button2Click();
    });
}
BENCHMARK(BM_GraphDrawingCheck);

// Slope mode: one check per pair of the points that a task can draw, all
// pairs in turn, against the same typed answer.
void BM_SlopeCheck(benchmark::State &state)
{
    std::vector<std::pair<unit5::TPoint, unit5::TPoint>> pairs;
    for (std::int32_t px = -5; px <= 5; ++px)
        for (std::int32_t py = -5; py <= 5; ++py)
            for (std::int32_t qx = -4; qx <= 4; ++qx)
                for (std::int32_t qy = -4; qy <= 4; ++qy)
                    if (qx != px)
                        pairs.push_back({{px, py}, {qx, qy}});

    Program program;
    WhileOpen(state, &TForm1::MenuItem12Click, Form5, [&] {
        Form5->Edit1->setText(QStringLiteral("-2/3"));
        Form5->Edit2->setText(QStringLiteral("2"));
        Form5->Edit3->setText(QStringLiteral("-3"));
        std::size_t next = 0;
        for (auto _ : state) {
            Form5->P = pairs[next].first;
            Form5->Q = pairs[next].second;
            Form5->Button2Click();
            next = next + 1 == pairs.size() ? 0 : next + 1;
        }
    });
    state.SetLabel(std::to_string(pairs.size()) + " pairs");
}
BENCHMARK(BM_SlopeCheck);
} // namespace

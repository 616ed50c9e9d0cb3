// The drawing layer: what a trainer's picture of a coordinate system costs,
// built from the canvas calls the trainers use.
#include "widgets/form.h"

#include <QApplication>

#include <benchmark/benchmark.h>

namespace {
// A client area of the size and grid density of the function trainers' pictures.
constexpr int kWidth = 600;
constexpr int kHeight = 540;
constexpr int kCentreX = 300;
constexpr int kCentreY = 270;
constexpr int kStep = 50;

// A shown window whose canvas the benchmarks draw on; the event loop does not
// run while they measure, so only the drawing itself is timed.
struct Picture
{
    Picture() : form("BenchForm", QStringLiteral("Bench"))
    {
        form.setClientSize(kWidth, kHeight);
        form.show();
        QApplication::processEvents();
    }
    Form form;
};

void Background(Canvas &canvas)
{
    canvas.erase();
    canvas.setPenColor(Qt::black);
    canvas.setPenStyle(Qt::SolidLine);
    canvas.setBrushColor(Qt::white);
    canvas.rectangle(0, 0, kWidth, kHeight);
}

void Grid(Canvas &canvas, Qt::PenStyle style = Qt::DotLine)
{
    canvas.setPenColor(Qt::gray);
    canvas.setPenStyle(style);
    for (int x = kCentreX % kStep; x < kWidth; x += kStep) {
        canvas.moveTo(x, 0);
        canvas.lineTo(x, kHeight - 1);
    }
    for (int y = kCentreY % kStep; y < kHeight; y += kStep) {
        canvas.moveTo(0, y);
        canvas.lineTo(kWidth - 1, y);
    }
}

void Axes(Canvas &canvas)
{
    canvas.setPenColor(Qt::black);
    canvas.setPenStyle(Qt::SolidLine);
    canvas.moveTo(0, kCentreY);
    canvas.lineTo(kWidth - 1, kCentreY);
    canvas.moveTo(kCentreX, 0);
    canvas.lineTo(kCentreX, kHeight - 1);
    for (int x = kCentreX % kStep; x < kWidth; x += kStep)
        canvas.textOut(x + 2, kCentreY + 2, QString::number((x - kCentreX) / kStep));
    for (int y = kCentreY % kStep; y < kHeight; y += kStep)
        canvas.textOut(kCentreX + 2, y + 2, QString::number((kCentreY - y) / kStep));
}

void BM_CanvasBackground(benchmark::State &state)
{
    Picture picture;
    for (auto _ : state)
        Background(picture.form.canvas());
}
BENCHMARK(BM_CanvasBackground);

// Dotted as the trainers draw it, and solid for comparison.
void BM_CanvasGrid(benchmark::State &state)
{
    const auto style = static_cast<Qt::PenStyle>(state.range(0));
    state.SetLabel(style == Qt::DotLine ? "dotted" : "solid");
    Picture picture;
    for (auto _ : state)
        Grid(picture.form.canvas(), style);
}
BENCHMARK(BM_CanvasGrid)->Arg(Qt::DotLine)->Arg(Qt::SolidLine);

void BM_CanvasAxesWithNumbers(benchmark::State &state)
{
    Picture picture;
    for (auto _ : state)
        Axes(picture.form.canvas());
}
BENCHMARK(BM_CanvasAxesWithNumbers);

// Background, grid, axes with numbers and one line y = 2x - 1 across the picture.
void BM_CanvasWholePicture(benchmark::State &state)
{
    Picture picture;
    Canvas &canvas = picture.form.canvas();
    for (auto _ : state) {
        Background(canvas);
        Grid(canvas);
        Axes(canvas);
        canvas.setPenColor(Qt::red);
        canvas.moveTo(kCentreX - kStep * 2, kCentreY + kStep * 5);
        canvas.lineTo(kCentreX + kStep * 3, kCentreY - kStep * 5);
    }
}
BENCHMARK(BM_CanvasWholePicture);
} // namespace

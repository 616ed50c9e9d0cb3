// Made tests/data/fortschritt-2bcdc74.sqlite: a record of practice as the
// program of commit 2bcdc74 wrote it, with the trainers keyed by their names.
// Built against that commit (it uses its interfaces):
//   git archive 2bcdc74 | tar -x -C SRC; cp make_record_2bcdc74.cpp SRC/
//   echo 'add_executable(make_record make_record_2bcdc74.cpp)
//         target_link_libraries(make_record PRIVATE quadrilo_core)' >> SRC/CMakeLists.txt
//   cmake -S SRC -B BUILD -DBUILD_TESTING=OFF && cmake --build BUILD --target make_record
//   BUILD/make_record fortschritt-2bcdc74.sqlite
// Every trainer has three tasks: one with its worked solution, one with a hint
// and a wrong check (open), one checked wrong and then solved (with worked solution).
#include "app/startup.h"
#include "record/progress.h"
#include "trainers/unit2.h"
#include "trainers/unit3.h"
#include "trainers/unit4.h"
#include "trainers/unit5.h"

#include <QApplication>

#include <functional>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    if (argc < 2)
        return 2;
    OpenProgress(QString::fromLocal8Bit(argv[1]));
    CreateForms();
    struct Trainer {
        std::function<void()> enter, newTask, check, hint, solve;
    };
    const auto graph = [](unit4::Mode mode) {
        return Trainer{[mode] { Form4->enterMode(mode); }, [] { Form4->Button3Click(); },
                       [] { Form4->Button2Click(); }, [] { Form4->HinweisClick(); },
                       [] { Form4->LoesungswegClick(); }};
    };
    const auto slope = [](unit5::Mode mode) {
        return Trainer{[mode] { Form5->enterMode(mode); }, [] { Form5->Button3Click(); },
                       [] { Form5->Button2Click(); }, [] { Form5->HinweisClick(); },
                       [] { Form5->LoesungswegClick(); }};
    };
    const Trainer trainers[] = {
        {[] {}, [] { Form2->Button2Click(); }, [] { Form2->Button1Click(); }, [] { Form2->HinweisClick(); },
         [] { Form2->LoesungswegClick(); }},
        {[] {}, [] { Form3->Button2Click(); }, [] { Form3->Button1Click(); }, [] { Form3->HinweisClick(); },
         [] { Form3->LoesungswegClick(); }},
        graph(unit4::Mode::Graph),
        graph(unit4::Mode::Equation),
        graph(unit4::Mode::TwoPoints),
        graph(unit4::Mode::Proportional),
        slope(unit5::Mode::Slope),
        slope(unit5::Mode::Intercept),
    };
    for (const Trainer &t : trainers) {
        t.enter();
        t.newTask();
        t.solve();
        t.check();
        t.newTask();
        t.hint();
        t.check();
        t.newTask();
        t.check();
        t.solve();
        t.check();
    }
    DestroyForms();
    CloseProgress();
    return 0;
}

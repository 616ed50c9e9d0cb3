#include "app/startup.h"
#include "app/unit1.h"
#include "record/progress.h"
#include "settings/settings.h"
#include "worksheets/sheetcommand.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {
// Without a display Qt would abort with a long message; say plainly what to do.
bool DisplayAvailable()
{
    const auto set = [](const char *name) {
        const char *value = std::getenv(name);
        return value && *value;
    };
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}
} // namespace

int main(int argc, char *argv[])
{
    if (const std::optional<int> answered = AnswerHelpOrVersion(argc, argv))
        return *answered;
    const bool worksheet = PrepareSheetCommand(argc, argv);
    if (!worksheet && !DisplayAvailable()) {
        std::fprintf(stderr, "Quadrilo braucht eine grafische Oberfläche; ohne Bildschirm starten mit: xvfb-run %s\n",
                     argv[0]);
        return 1;
    }
    ReadSettingsAtStart(UserSettingsPath());
    if (worksheet) {
        // A worksheet from the command line: written without any window.
        QApplication application(argc, argv);
        return WriteSheetFromCommandLine();
    }
    const std::unique_ptr<QApplication> application = StartProgram(argc, argv);
    TellLoweredSize(Form1);
    const int result = QApplication::exec();
    DestroyForms();
    CloseProgress();
    return result;
}

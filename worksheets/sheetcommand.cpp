#include "worksheets/sheetcommand.h"

#include "helpers/chance.h"
#include "settings/settings.h"
#include "trainers/registry.h"
#include "worksheets/sheetpaint.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstring>

namespace {
const char kWorksheet[] = "--worksheet";
const char kTrainer[] = "--trainer";
const char kTasks[] = "--tasks";
const char kNumber[] = "--nummer";
const char kVersion[] = "--version";  // the number's older name
const char *const kOptions[] = {kWorksheet, kTrainer, kTasks, kNumber, kVersion};

QString TrainerNames()
{
    QStringList names;
    for (const TrainerEntry &entry : Trainers())
        names << QString::fromLatin1(entry.id);
    return names.join(QStringLiteral(", "));
}

// A whole number from `lowest` to `highest`, plain decimal digits.
std::optional<int> WholeIn(const QString &text, int lowest, int highest)
{
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    bool read = false;
    const int value = text.toInt(&read);
    if (!read || value < lowest || value > highest)
        return std::nullopt;
    return value;
}
} // namespace

bool PrepareSheetCommand(int argc, char **argv)
{
    bool requested = false;
    for (int i = 1; i < argc; ++i)
        for (const char *option : kOptions) {
            const std::size_t length = std::strlen(option);
            if (std::strncmp(argv[i], option, length) == 0 && (argv[i][length] == '\0' || argv[i][length] == '='))
                requested = true;
        }
    // Even where the environment names a platform that has no display here.
    if (requested)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return requested;
}

std::variant<SheetRequest, QString> ParseSheetRequest(const QStringList &arguments, int newVersion)
{
    SheetRequest request;
    request.version = newVersion;
    bool pathGiven = false, trainerGiven = false;
    QStringList seen;
    for (int i = 0; i < arguments.size(); ++i) {
        QString option = arguments[i], value;
        // Both "--tasks 12" and "--tasks=12".
        const qsizetype equals = option.indexOf(QLatin1Char('='));
        const bool attached = option.startsWith(QLatin1String("--")) && equals > 0;
        if (attached) {
            value = option.mid(equals + 1);
            option = option.left(equals);
        }
        bool known = false;
        for (const char *name : kOptions)
            known = known || option == QLatin1String(name);
        if (!known)
            return QStringLiteral("Unbekannte Angabe „%1“. Aufruf: quadrilo --worksheet DATEI.pdf --trainer NAME "
                                  "[--tasks ANZAHL] [--nummer NUMMER]")
                .arg(arguments[i]);
        const QString key = option == QLatin1String(kVersion) ? QString::fromLatin1(kNumber) : option;
        if (seen.contains(key))
            return QStringLiteral("%1 ist mehrfach angegeben.").arg(option);
        seen << key;
        if (!attached) {
            if (i + 1 >= arguments.size())
                return QStringLiteral("Nach %1 fehlt der Wert.").arg(option);
            value = arguments[++i];
        }

        if (option == QLatin1String(kWorksheet)) {
            if (value.isEmpty())
                return QStringLiteral("Nach --worksheet fehlt der Name der PDF-Datei.");
            request.path = value;
            pathGiven = true;
        } else if (option == QLatin1String(kTrainer)) {
            request.trainer = FindTrainer(value);
            trainerGiven = request.trainer != nullptr;
            if (!trainerGiven)
                return QStringLiteral("Unbekannter Trainer „%1“. Möglich sind: %2.").arg(value, TrainerNames());
        } else {
            const bool tasks = option == QLatin1String(kTasks);
            const int lowest = tasks ? kFewestTasks : kFirstVersion, highest = tasks ? kMostTasks : kLastVersion;
            const std::optional<int> number = WholeIn(value, lowest, highest);
            if (!number)
                return QStringLiteral("%1 muss eine ganze Zahl von %2 bis %3 sein, nicht „%4“.")
                    .arg(tasks ? QStringLiteral("Die Anzahl der Aufgaben") : QStringLiteral("Die Version"))
                    .arg(lowest)
                    .arg(highest)
                    .arg(value);
            (tasks ? request.tasks : request.version) = *number;
        }
    }
    if (!pathGiven)
        return QStringLiteral("Es fehlt --worksheet DATEI.pdf: wohin das Arbeitsblatt geschrieben wird.");
    if (!trainerGiven)
        return QStringLiteral("Es fehlt --trainer NAME. Möglich sind: %1.").arg(TrainerNames());
    return request;
}

int NewSheetVersion() { return static_cast<int>(ClockTicks() % kLastVersion) + kFirstVersion; }

int WriteSheetFromCommandLine()
{
    const auto parsed = ParseSheetRequest(QCoreApplication::arguments().mid(1), NewSheetVersion());
    if (const QString *message = std::get_if<QString>(&parsed)) {
        std::fprintf(stderr, "quadrilo: %s\n", message->toLocal8Bit().constData());
        return 2;
    }
    const SheetRequest &request = std::get<SheetRequest>(parsed);
    const Sheet sheet =
        MakeSheet(*request.trainer, request.tasks, request.version, ThisRun().chosen.wholeSolutionsOnly);
    if (!WriteSheetPdf(sheet, request.path)) {
        std::fprintf(stderr, "quadrilo: Die Datei „%s“ lässt sich nicht schreiben.\n",
                     request.path.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}

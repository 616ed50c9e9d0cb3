/*
 * Turns command line arguments into a worksheet PDF and an exit status. PrepareSheetCommand scans
 * the raw arguments first and sets up the process. WriteSheetFromCommandLine then has
 * ParseSheetRequest turn the application's arguments into a request, makes the sheet from its
 * options and hands it to the PDF writer. Both passes go by the same table of option names, and
 * parsing ends at the first fault with a message in place of the request.
 */
#include "worksheets/sheetcommand.h"

#include "helpers/chance.h"
#include "settings/settings.h"
#include "trainers/registry.h"
#include "worksheets/sheetpaint.h"

#include <QCoreApplication>
#include <QHashSeed>

#include <cstdio>
#include <cstring>

namespace {
const char kWorksheet[] = "--worksheet";
const char kTrainer[] = "--trainer";
const char kTasks[] = "--tasks";
const char kNumber[] = "--nummer";
const char kVersion[] = "--version";  // the number's older name
const char kSolutions[] = "--solutions";
const char kWholeNumbers[] = "--whole-numbers";
const char kGroups[] = "--groups";
const char kLevel[] = "--level";
// An option must stand here to be recognised at all, and needs a branch of its own in
// ParseSheetRequest: without one it would be read as the sheet's number.
const char *const kOptions[] = {kWorksheet, kTrainer, kTasks, kNumber, kVersion, kSolutions, kWholeNumbers, kGroups, kLevel};
const char kUsage[] = "Aufruf: quadrilo --worksheet DATEI.pdf --trainer NAME [--tasks ANZAHL] [--nummer NUMMER] "
                      "[--solutions with|without|only] [--whole-numbers yes|no] [--groups 1|2] "
                      "[--level leicht|mittel|schwer]";

struct Word {
    const char *text;
    int value;
};
// The enumerators are stored as int so that one Word type serves both tables; ParseSheetRequest
// casts them back.
const Word kSolutionWords[] = {{"with", static_cast<int>(SheetSolutions::With)},
                               {"without", static_cast<int>(SheetSolutions::Without)},
                               {"only", static_cast<int>(SheetSolutions::Only)}};
const Word kYesNo[] = {{"yes", 1}, {"no", 0}};

// The value of one of `words`.
template <std::size_t N> std::optional<int> WordIn(const QString &text, const Word (&words)[N])
{
    // The match is exact, case included. Since 0 is a proper value ("no"), a word that is not
    // found has to come back as an empty optional.
    for (const Word &word : words)
        if (text == QLatin1String(word.text))
            return word.value;
    return std::nullopt;
}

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
    // toInt alone would also take a sign or surrounding spaces, so "+5" is refused here. Leading
    // zeros pass: "007" is 7.
    for (const QChar c : text)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    // Empty text gets through the loop above and fails here, as does a number too large for int.
    bool read = false;
    const int value = text.toInt(&read);
    if (!read || value < lowest || value > highest)
        return std::nullopt;
    return value;
}
} // namespace

// Has to run before the Qt application is constructed, which is when the platform variable is
// read; hence the scan of plain argv.
bool PrepareSheetCommand(int argc, char **argv)
{
    // A PDF writer keeps its fonts in a hash and writes them in its order: with
    // a fixed seed a sheet made again is the same file, byte for byte.
    QHashSeed::setDeterministicGlobalSeed();
    bool requested = false;
    for (int i = 1; i < argc; ++i)
        for (const char *option : kOptions) {
            const std::size_t length = std::strlen(option);
            // The character after the name must end the argument or be "=": "--tasks" and
            // "--tasks=12" count, "--tasksheet" does not. An equal prefix guarantees that argv[i]
            // has at least `length` characters, so the index stays inside the string.
            if (std::strncmp(argv[i], option, length) == 0 && (argv[i][length] == '\0' || argv[i][length] == '='))
                requested = true;
        }
    // Even where the environment names a platform that has no display here.
    if (requested)
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return requested;
}

std::variant<SheetRequest, QString> ParseSheetRequest(const QStringList &arguments, int newVersion,
                                                      bool wholeSolutionsOnly)
{
    // The caller's defaults go in first, and options that are given overwrite them.
    SheetRequest request;
    request.options.version = newVersion;
    request.options.wholeSolutionsOnly = wholeSolutionsOnly;
    bool pathGiven = false, trainerGiven = false;
    QStringList seen;
    for (int i = 0; i < arguments.size(); ++i) {
        QString option = arguments[i], value;
        // Both "--tasks 12" and "--tasks=12".
        const qsizetype equals = option.indexOf(QLatin1Char('='));
        // The split is at the first "=", so "--worksheet=a=b.pdf" names the file "a=b.pdf".
        const bool attached = option.startsWith(QLatin1String("--")) && equals > 0;
        if (attached) {
            value = option.mid(equals + 1);
            option = option.left(equals);
        }
        bool known = false;
        for (const char *name : kOptions)
            known = known || option == QLatin1String(name);
        if (!known)
            return QStringLiteral("Unbekannte Angabe „%1“. ").arg(arguments[i]) + QString::fromUtf8(kUsage);
        // Both names of the number share one key, so "--nummer 3 --version 4" is refused as a
        // repetition. The message still shows the name as typed.
        const QString key = option == QLatin1String(kVersion) ? QString::fromLatin1(kNumber) : option;
        if (seen.contains(key))
            return QStringLiteral("%1 ist mehrfach angegeben.").arg(option);
        seen << key;
        if (!attached) {
            if (i + 1 >= arguments.size())
                return QStringLiteral("Nach %1 fehlt der Wert.").arg(option);
            // Moving `i` on keeps the value from being read as the next option. It is taken
            // whatever it looks like: in "--tasks --groups" the value is "--groups", which then
            // fails as a number.
            value = arguments[++i];
        }

        if (option == QLatin1String(kWorksheet)) {
            // Reached by "--worksheet=" or an empty argument.
            if (value.isEmpty())
                return QStringLiteral("Nach --worksheet fehlt der Name der PDF-Datei.");
            request.path = value;
            pathGiven = true;
        } else if (option == QLatin1String(kTrainer)) {
            request.options.trainer = FindTrainer(value);
            trainerGiven = request.options.trainer != nullptr;
            // Both texts are filled in by one arg call, so a "%2" typed as the trainer's name
            // stays as it is.
            if (!trainerGiven)
                return QStringLiteral("Unbekannter Trainer „%1“. Möglich sind: %2.").arg(value, TrainerNames());
        } else if (option == QLatin1String(kSolutions)) {
            const std::optional<int> which = WordIn(value, kSolutionWords);
            if (!which)
                return QStringLiteral("Nach --solutions steht with (mit Lösungen), without (ohne Lösungen) oder "
                                      "only (nur die Lösungen), nicht „%1“.")
                    .arg(value);
            request.solutions = static_cast<SheetSolutions>(*which);
        } else if (option == QLatin1String(kWholeNumbers)) {
            const std::optional<int> yes = WordIn(value, kYesNo);
            if (!yes)
                return QStringLiteral("Nach --whole-numbers steht yes (nur ganzzahlige Lösungen) oder no, nicht „%1“.")
                    .arg(value);
            request.options.wholeSolutionsOnly = *yes == 1;
        } else if (option == QLatin1String(kGroups)) {
            const std::optional<int> groups = WholeIn(value, 1, kMostGroups);
            if (!groups)
                return QStringLiteral("Nach --groups steht 1 oder 2, nicht „%1“.").arg(value);
            request.options.groups = *groups;
        } else if (option == QLatin1String(kLevel)) {
            const std::optional<Level> level = LevelNamed(value.toStdString());
            if (!level)
                return QStringLiteral("Nach --level steht leicht, mittel oder schwer, nicht „%1“.").arg(value);
            request.options.level = *level;
        } else {
            // Only --tasks and the number's two names get this far; they differ just in range and
            // target. With --tasks, 20 is accepted and 21 refused.
            const bool tasks = option == QLatin1String(kTasks);
            const int lowest = tasks ? kFewestTasks : kFirstVersion, highest = tasks ? kMostTasks : kLastVersion;
            const std::optional<int> number = WholeIn(value, lowest, highest);
            // The typed value is filled in last, so a place marker inside it is not replaced by a
            // limit.
            if (!number)
                return QStringLiteral("%1 muss eine ganze Zahl von %2 bis %3 sein, nicht „%4“.")
                    .arg(tasks ? QStringLiteral("Die Anzahl der Aufgaben") : QStringLiteral("Die Version"))
                    .arg(lowest)
                    .arg(highest)
                    .arg(value);
            (tasks ? request.options.tasks : request.options.version) = *number;
        }
    }
    // Checked after the loop because options may come in any order; a fault in a given option is
    // therefore reported before a missing one.
    if (!pathGiven)
        return QStringLiteral("Es fehlt --worksheet DATEI.pdf: wohin das Arbeitsblatt geschrieben wird.");
    // From here on the request's trainer is not null, which MakeSheet relies on when it reads the
    // titles.
    if (!trainerGiven)
        return QStringLiteral("Es fehlt --trainer NAME. Möglich sind: %1.").arg(TrainerNames());
    return request;
}

// The remainder runs from 0 to 9998, and adding 1 gives 1 to 9999, the range --nummer accepts.
// 12345 ticks give 2346 + 1 = 2347.
int NewSheetVersion() { return static_cast<int>(ClockTicks() % kLastVersion) + kFirstVersion; }

int WriteSheetFromCommandLine()
{
    // Needs the application object, which holds the arguments; mid(1) drops the program's name.
    // The clock's number is only a default that --nummer replaces.
    const auto parsed = ParseSheetRequest(QCoreApplication::arguments().mid(1), NewSheetVersion(),
                                          ThisRun().chosen.wholeSolutionsOnly);
    if (const QString *message = std::get_if<QString>(&parsed)) {
        std::fprintf(stderr, "quadrilo: %s\n", message->toLocal8Bit().constData());
        return 2;
    }
    // Refers into `parsed`, which outlives the writing below.
    const SheetRequest &request = std::get<SheetRequest>(parsed);
    QString why;
    if (!WriteSheetPdf(MakeSheet(request.options), request.path, request.solutions, &why)) {
        std::fprintf(stderr, "quadrilo: %s\n", why.toLocal8Bit().constData());
        return 1;
    }
    return 0;
}

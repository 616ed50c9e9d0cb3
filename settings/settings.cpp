/*
 * Keeps the teacher's settings in an INI file and works out the window scale that follows from the
 * chosen size. Each stored value is checked on its own when read, so a bad entry costs only that
 * entry its value. Writing ends by reading the file back through the same checks and comparing.
 * The scale functions only calculate, and ThisRun() hands out the one object the run's settings
 * are shared through.
 */
#include "settings/settings.h"

#include <QSettings>
#include <QStandardPaths>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {
// These names are the file's format: after renaming one, the value stored under the old name would
// read as missing.
const QString kSizeKey = QStringLiteral("size");
const QString kWholeSolutionsKey = QStringLiteral("wholeSolutionsOnly");
const QString kSolutionWithWayKey = QStringLiteral("solutionOnlyWithWay");
const QString kTaskOnOpenKey = QStringLiteral("taskOnOpen");
// "level/gleichungen=schwer"
const QString kLevelGroup = QStringLiteral("level");

// "125" gives 125; "110" is a number but not an offered size, and "abc" is no number, so both give
// nothing.
std::optional<int> SizeValue(const QVariant &value)
{
    bool ok = false;
    const int size = value.toString().toInt(&ok);
    if (ok && std::find(std::begin(kSizes), std::end(kSizes), size) != std::end(kSizes))
        return size;
    return std::nullopt;
}

// QVariant would read any text but "false" and "0" as true.
std::optional<bool> SwitchValue(const QVariant &value)
{
    const QString text = value.toString();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    return std::nullopt;
}
} // namespace

QString UserSettingsPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
           + QStringLiteral("/Quadrilo/Quadrilo.conf");
}

Settings ReadSettings(const QString &path)
{
    Settings settings;
    if (path.isEmpty())
        return settings;
    const QSettings file(path, QSettings::IniFormat);
    // The object starts with the defaults of its declaration, and value_or() falls back on them,
    // so they are stated in one place.
    settings.size = SizeValue(file.value(kSizeKey)).value_or(settings.size);
    settings.wholeSolutionsOnly = SwitchValue(file.value(kWholeSolutionsKey)).value_or(settings.wholeSolutionsOnly);
    settings.solutionOnlyWithWay =
        SwitchValue(file.value(kSolutionWithWayKey)).value_or(settings.solutionOnlyWithWay);
    settings.taskOnOpen = SwitchValue(file.value(kTaskOnOpenKey)).value_or(settings.taskOnOpen);
    // allKeys() gives the names with their group: "level/gleichungen" loses its first 6 characters
    // and becomes "gleichungen". An unknown level name adds no entry to the map.
    for (const QString &key : file.allKeys())
        if (key.startsWith(kLevelGroup + QLatin1Char('/')))
            if (const auto level = LevelNamed(file.value(key).toString().toStdString()))
                settings.levels[key.mid(kLevelGroup.size() + 1)] = *level;
    return settings;
}

bool WriteSettings(const QString &path, const Settings &settings)
{
    if (path.isEmpty())
        return false;
    QSettings file(path, QSettings::IniFormat);
    file.setValue(kSizeKey, settings.size);
    file.setValue(kWholeSolutionsKey, settings.wholeSolutionsOnly);
    file.setValue(kSolutionWithWayKey, settings.solutionOnlyWithWay);
    file.setValue(kTaskOnOpenKey, settings.taskOnOpen);
    // Clears the old levels first. A trainer no longer in the map would otherwise keep its entry,
    // and the comparison at the end would fail.
    file.remove(kLevelGroup);
    for (auto it = settings.levels.cbegin(); it != settings.levels.cend(); ++it)
        file.setValue(kLevelGroup + QLatin1Char('/') + it.key(), QString::fromUtf8(LevelName(it.value())));
    // Writes now instead of at some later point, so that the status and the reading back see the
    // result.
    file.sync();
    // The status keeps only the first fault, and a damaged file's format
    // error comes before the write that replaces it: so what counts besides a
    // refused access is what the next start will read.
    return file.status() != QSettings::AccessError && ReadSettings(path) == settings;
}

std::optional<QByteArray> ScaleFactorFor(int size, const std::optional<QByteArray> &inherited)
{
    if (size == 100)
        return std::nullopt;
    // An inherited factor that is no positive finite number counts as 1. Otherwise the two
    // multiply: "1.5" with size 150 gives "2.25".
    double base = 1;
    if (inherited) {
        bool ok = false;
        const double factor = inherited->toDouble(&ok);
        if (ok && std::isfinite(factor) && factor > 0)
            base = factor;
    }
    return QByteArray::number(base * size / 100, 'g', 6);
}

int LargestFittingSize(const QSize &client, const QSize &available, double ratio)
{
    int largest = kSizes[0];
    // Client 800 x 600, ratio 1, available 1024 x 800: 125 % needs 1016 x 798 with the frame and
    // fits, 150 % needs 1216 x 948 and does not, so the result is 125. The frame is not scaled.
    for (const int size : kSizes) {
        const double scale = ratio * size / 100;
        if (std::ceil(client.width() * scale) + kWindowFrame.width() <= available.width()
            && std::ceil(client.height() * scale) + kWindowFrame.height() <= available.height())
            largest = std::max(largest, size);
    }
    return largest;
}

RunSettings &ThisRun()
{
    static RunSettings run;
    return run;
}

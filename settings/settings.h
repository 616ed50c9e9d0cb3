#pragma once

#include "rules/levels.h"

#include <QByteArray>
#include <QMap>
#include <QSize>
#include <QString>

#include <optional>

// What a teacher sets once for every later run of the program.
struct Settings {
    // The size of every window, in percent of the designed size: one of kSizes.
    int size = 100;
    // The equation trainer sets only equations with exactly one whole-number solution.
    bool wholeSolutionsOnly = false;
    // A verdict says what is right and what is wrong, but the right value only
    // the worked solution shows (or everything being right).
    bool solutionOnlyWithWay = false;
    // Opening a trainer, or entering one of its modes, sets a new task at once.
    bool taskOnOpen = false;
    // The level chosen in each trainer, by its stable id; a trainer not named is at mittel.
    QMap<QString, Level> levels;

    friend bool operator==(const Settings &l, const Settings &r)
    {
        return l.size == r.size && l.wholeSolutionsOnly == r.wholeSolutionsOnly
               && l.solutionOnlyWithWay == r.solutionOnlyWithWay && l.taskOnOpen == r.taskOnOpen
               && l.levels == r.levels;
    }
    friend bool operator!=(const Settings &l, const Settings &r) { return !(l == r); }
};

// The sizes offered, in percent.
inline constexpr int kSizes[] = {100, 125, 150, 200};

// What a window manager adds around a window's client area at most, in device
// pixels: a title bar and thin borders.
inline constexpr QSize kWindowFrame{16, 48};

// The largest of kSizes at which a window whose client area is `client`
// logical pixels at 100 % fits, with its frame, into `available` device pixels,
// where 100 % is `ratio` device pixels per logical pixel; the smallest size
// when none fits.
int LargestFittingSize(const QSize &client, const QSize &available, double ratio);

// Where the settings are kept: Quadrilo/Quadrilo.conf in the user's
// configuration folder ($XDG_CONFIG_HOME, else ~/.config).
QString UserSettingsPath();

// The settings kept in the file at `path`. A missing or unreadable file, a
// missing entry or one that is not a valid value gives that value's default;
// the other values are kept.
Settings ReadSettings(const QString &path);

// Keeps the settings in the file at `path`, creating its folder; other entries
// of the file stay. Whether the file holds them afterwards.
bool WriteSettings(const QString &path, const Settings &settings);

// The value of Qt's QT_SCALE_FACTOR for a size, on top of the factor the
// program was started with (`inherited`, unset when absent); unset when the
// program is to start as it would without settings.
std::optional<QByteArray> ScaleFactorFor(int size, const std::optional<QByteArray> &inherited);

// The settings of this run: where they are kept, what holds since the start
// and what the teacher chose since.
struct RunSettings {
    // Empty: nowhere to keep them, every save fails.
    QString path;
    // In effect now; a new size takes effect with the next start.
    Settings chosen;
    // The size the windows were made in.
    int sizeInEffect = 100;
    // QT_SCALE_FACTOR as the program found it; a restart hands it on unchanged.
    std::optional<QByteArray> inheritedScaleFactor;
    // The size the settings asked for at start when it did not fit the screen.
    std::optional<int> sizeThatDidNotFit;
};
RunSettings &ThisRun();

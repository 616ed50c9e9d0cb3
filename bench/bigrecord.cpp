/*
 * Fills a practice record with synthetic data for benchmarks, in two stages that must keep their
 * order. The progress store first opens the file and adds the pupils, and its scope ends before a
 * separate SQLite connection writes the rows in bulk. Attempts and repetitions go in as column
 * lists inside one transaction, and a failed batch or commit ends the program, so nothing is
 * measured on a half-filled record.
 */
#include "bigrecord.h"

#include "record/progress.h"
#include "rules/taskvalue.h"
#include "trainers/registry.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariantList>

void FillRecord(const QString &path, int tasks, int pupils, int due)
{
    {
        auto create = OpenProgressStore(path);
        // Owners below run from 1 to `pupils`, so only those after the first are added here.
        for (int p = 2; p <= pupils; ++p)
            create->addPupil(QStringLiteral("Kind %1").arg(p));
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("fill"));
        db.setDatabaseName(path);
        db.open();
        const std::vector<TrainerEntry> &trainers = Trainers();
        QVariantList ids, times, names, texts, results, hints, shown, mistakes, owners;
        const QDateTime now = QDateTime::currentDateTime();
        for (int i = 0; i < tasks; ++i) {
            ids << NewTaskId();
            const QDateTime time = now.addDays(-(i % 365)).addSecs(-(i % 3600));
            // ISO text of a plain local time carries no UTC offset; fixing the offset first makes
            // it end in one, such as +01:00.
            times << time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODate);
            names << QString::fromLatin1(trainers[static_cast<std::size_t>(i) % trainers.size()].id);
            texts << QStringLiteral("%1x + 7 = 3x - %2").arg(i % 50).arg(i % 13);
            results << QString::fromUtf8(ResultText(kTaskResults[i % 4]));
            hints << i % 3;
            shown << (i % 4 == 2 ? 1 : 0);
            mistakes << QStringLiteral("");
            owners << 1 + i % pupils;
        }
        // One transaction spans both batches, sparing SQLite a commit for each row.
        db.transaction();
        QSqlQuery insert(db);
        insert.prepare(QStringLiteral("INSERT INTO attempts (id, time, trainer, task, result, hints, "
                                      "solution_shown, first_mistake, pupil) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"));
        // Binding is by position: this order must match the column list of the INSERT, and the
        // lists must be equally long.
        for (const QVariantList *column : {&ids, &times, &names, &texts, &results, &hints, &shown, &mistakes, &owners})
            insert.addBindValue(*column);
        if (!insert.execBatch())
            qFatal("filling the record failed: %s", qPrintable(insert.lastError().text()));
        // Due tasks of every pupil, `due` of them of the first.
        QVariantList pupil, trainer, value, text, step, day;
        const std::int64_t today = DayNumberOf(QDate::currentDate());
        for (int p = 1; p <= pupils; ++p)
            for (int i = 0; i < due; ++i) {
                pupil << p;
                trainer << QString::fromLatin1(trainer::kEquations);
                // The four numbers together first repeat at i = 1800, so OR IGNORE drops no row
                // for equal numbers below that. For i = 499 they are 20, 4, -5 and 49.
                value << QString::fromStdString(TaskValue(EquationTask{1 + i % 24, i % 15, -(i / 24 % 15), i % 50}));
                text << QStringLiteral("Aufgabe %1").arg(i);
                step << i % 3;
                // Due today or up to four days ago, never later.
                day << static_cast<qint64>(today - i % 5);
            }
        QSqlQuery repetitions(db);
        repetitions.prepare(QStringLiteral("INSERT OR IGNORE INTO repetitions (pupil, trainer, level, value, task, "
                                           "step, due) VALUES (?, ?, 'mittel', ?, ?, ?, ?)"));
        for (const QVariantList *column : {&pupil, &trainer, &value, &text, &step, &day})
            repetitions.addBindValue(*column);
        if (!repetitions.execBatch() || !db.commit())
            qFatal("filling the record failed: %s", qPrintable(repetitions.lastError().text()));
    }
    // Qt wants the connection removed only once `db` and its queries are gone, hence the block
    // above.
    QSqlDatabase::removeDatabase(QStringLiteral("fill"));
}

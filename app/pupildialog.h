#pragma once

#include <QString>

#include <functional>
#include <vector>

class QWidget;

// The pupils who share the record, as the start page's questions show them.
struct PupilChoice {
    qint64 id;
    QString name;
};

// "Wer übt?": the names, the one chosen last first and selected, so that
// Enter goes on with them; "Neuer Name …" asks for one through `add`, which
// gives the sentence that refuses it or an empty text and the new pupil's id.
// The pupil chosen, or 0 when the question was closed without a choice.
qint64 AskWhoPractises(QWidget *parent, const std::vector<PupilChoice> &pupils,
                       const std::function<QString(const QString &name, qint64 &id)> &add);

// Asks for a name under `title`, starting from `name`; `take` gives the
// sentence that refuses it, shown under the field, or an empty text once it
// is taken. Whether a name was taken.
bool AskName(QWidget *parent, const QString &title, const QString &name,
             const std::function<QString(const QString &name)> &take);

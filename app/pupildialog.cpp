/*
 * Asks who is practising, from a list of pupils, and asks for a name in a small dialog that also
 * serves by itself. Neither dialog stores a pupil: a callback from the caller takes the name or
 * refuses it with a sentence. A new name asked for from the list opens the name dialog on top, and
 * once it is taken both close.
 */
#include "app/pupildialog.h"

#include "widgets/access.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

bool AskName(QWidget *parent, const QString &title, const QString &name,
             const std::function<QString(const QString &name)> &take)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("nameDialog"));
    dialog.setWindowTitle(title);
    auto *layout = new QVBoxLayout(&dialog);
    auto *caption = new QLabel(QStringLiteral("&Name:"), &dialog);
    auto *edit = new QLineEdit(name, &dialog);
    edit->setObjectName(QStringLiteral("nameEdit"));
    edit->setMaxLength(200);
    caption->setBuddy(edit);
    auto *problem = new QLabel(&dialog);
    problem->setObjectName(QStringLiteral("nameProblemLabel"));
    // A refusal may quote what was typed, and plain text shows characters such as "<" as they are.
    problem->setTextFormat(Qt::PlainText);
    problem->setWordWrap(true);
    problem->hide();
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("nameOk"));
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("nameCancel"));
    layout->addWidget(caption);
    layout->addWidget(edit);
    layout->addWidget(problem);
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // OK does not close the dialog by itself; only an empty answer from take does. Capturing by
    // reference is possible because the dialog runs and ends within this function.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        const QString refused = take(edit->text());
        if (refused.isEmpty()) {
            dialog.accept();
            return;
        }
        problem->setText(refused);
        problem->show();
        Announce(problem, refused);
        // With the refused name selected, typing replaces it at once.
        edit->setFocus();
        edit->selectAll();
    });
    edit->selectAll();
    return dialog.exec() == QDialog::Accepted;
}

qint64 AskWhoPractises(QWidget *parent, const std::vector<PupilChoice> &pupils,
                       const std::function<QString(const QString &name, qint64 &id)> &add)
{
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("whoPractises"));
    dialog.setWindowTitle(QStringLiteral("Wer übt?"));
    auto *layout = new QVBoxLayout(&dialog);
    auto *caption = new QLabel(QStringLiteral("Wer übt?"), &dialog);
    auto *list = new QListWidget(&dialog);
    list->setObjectName(QStringLiteral("pupilList"));
    list->setAccessibleName(QStringLiteral("Wer übt?"));
    caption->setBuddy(list);
    for (const PupilChoice &pupil : pupils) {
        auto *item = new QListWidgetItem(pupil.name, list);
        // The id travels with the row, so two pupils of the same name are still told apart.
        item->setData(Qt::UserRole, pupil.id);
    }
    // Lets Enter go on at once. An empty list has no current row, and "Weiter" then does nothing.
    list->setCurrentRow(0);
    auto *buttons = new QDialogButtonBox(&dialog);
    QPushButton *go = buttons->addButton(QStringLiteral("&Weiter"), QDialogButtonBox::AcceptRole);
    go->setObjectName(QStringLiteral("pupilGo"));
    go->setDefault(true);
    QPushButton *newName = buttons->addButton(QStringLiteral("&Neuer Name …"), QDialogButtonBox::ActionRole);
    newName->setObjectName(QStringLiteral("newPupilButton"));
    newName->setAutoDefault(false);
    layout->addWidget(caption);
    layout->addWidget(list);
    layout->addWidget(buttons);

    // Stays 0 unless one of the two ways below accepts the dialog, so 0 cannot serve as a pupil's
    // id.
    qint64 chosen = 0;
    QObject::connect(go, &QPushButton::clicked, &dialog, [&] {
        if (QListWidgetItem *item = list->currentItem()) {
            chosen = item->data(Qt::UserRole).toLongLong();
            dialog.accept();
        }
    });
    // Activating a row takes the same way as the button, so the choice is read in one place.
    QObject::connect(list, &QListWidget::itemActivated, go, &QPushButton::click);
    QObject::connect(newName, &QPushButton::clicked, &dialog, [&] {
        // Filled by add and passed on only once the name is taken. After a cancelled name dialog
        // the list stays open with nothing chosen.
        qint64 id = 0;
        if (AskName(&dialog, QStringLiteral("Neuer Name"), QString(),
                    [&](const QString &name) { return add(name, id); })) {
            chosen = id;
            dialog.accept();
        }
    });
    list->setFocus();
    dialog.exec();
    return chosen;
}

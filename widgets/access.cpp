#include "widgets/access.h"

#include "helpers/spoken.h"
#include "widgets/controls.h"
#include "widgets/form.h"
#include "widgets/pointersurface.h"
#include "widgets/tile.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QAbstractButton>
#include <QCoreApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QSignalBlocker>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace {

// An invisible notification of its window. Screen readers speak a
// notification when it is shown (Orca: "notification …"), not when a text
// changes, so each announcement hides it, renames it and shows it again.
class Announcer : public QWidget
{
    Q_OBJECT
public:
    explicit Announcer(QWidget *window) : QWidget(window)
    {
        setObjectName(QStringLiteral("Announcer"));
        setGeometry(0, 0, 0, 0);
        setFocusPolicy(Qt::NoFocus);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        m_flush.setSingleShot(true);
        m_flush.setInterval(0);
        connect(&m_flush, &QTimer::timeout, this, &Announcer::flush);
        // Shown only to announce: not again with its window, which would
        // repeat the latest announcement when the window opens anew.
        hide();
        window->installEventFilter(this);
    }

    static Announcer *of(QWidget *widget)
    {
        QWidget *window = widget->window();
        auto *announcer = window->findChild<Announcer *>(QString(), Qt::FindDirectChildrenOnly);
        return announcer ? announcer : new Announcer(window);
    }

    void add(const QString &text)
    {
        if (!text.isEmpty())
            m_pending.push_back({nullptr, text});
        m_flush.start();
    }

    // The label's caption is spoken where it was last set.
    void add(QLabel *label)
    {
        m_pending.removeIf([label](const Pending &p) { return p.label == label; });
        m_pending.push_back({label, QString()});
        m_flush.start();
    }

    QString text() const { return m_text; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // What a closed window still had to say dies with it: reopened, it
        // speaks only what is new.
        if (watched == parent() && event->type() == QEvent::Hide) {
            hide();
            m_pending.clear();
            m_flush.stop();
        }
        // What was said to the closed window stays unsaid: the window says
        // what it holds once it opens (Form).
        if (watched == parent() && event->type() == QEvent::Show && !event->spontaneous())
            m_pending.clear();
        return false;
    }

private:
    struct Pending {
        QPointer<QLabel> label;
        QString text;
    };

    void flush()
    {
        QStringList sentences;
        for (const Pending &p : m_pending) {
            const QString sentence = (p.label ? p.label->text() : p.text).trimmed();
            if (sentence.isEmpty())
                continue;
            // A pause after a text that ends without a full stop of its own.
            if (!sentences.isEmpty() && !QStringLiteral(".!?:").contains(sentences.back().back()))
                sentences.back() += QLatin1Char('.');
            sentences << SpokenText(sentence);
        }
        m_pending.clear();
        // Nobody hears a closed window.
        if (sentences.isEmpty() || !parentWidget()->isVisible())
            return;
        hide();
        m_text = sentences.join(QLatin1Char(' '));
        QAccessibleEvent renamed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
        show();
    }

    QTimer m_flush;
    QList<Pending> m_pending;
    QString m_text;
};

class AccessibleAnnouncer : public QAccessibleWidget
{
public:
    explicit AccessibleAnnouncer(Announcer *announcer) : QAccessibleWidget(announcer, QAccessible::Notification) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<Announcer *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

// A line edit as a screen reader reads it: its text sign for sign as spoken
// (SpokenSigns), and the text's attributes as one run over the whole text.
// Qt's own line edit gives each offset an empty run, and Orca, reading the
// field by runs, then drops its last character ("5x + 3" for "5x + 30").
class AccessibleLineEdit : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface
{
public:
    explicit AccessibleLineEdit(QLineEdit *edit) : QAccessibleWidget(edit, QAccessible::EditableText) {}

    QLineEdit *edit() const { return static_cast<QLineEdit *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType t) override
    {
        if (t == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (t == QAccessible::EditableTextInterface && !edit()->isReadOnly())
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Value)
            return shown();
        return QAccessibleWidget::text(t);
    }

    void setText(QAccessible::Text t, const QString &text) override
    {
        if (t == QAccessible::Value && !edit()->isReadOnly())
            edit()->setText(text);
        else
            QAccessibleWidget::setText(t, text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.readOnly = edit()->isReadOnly();
        state.editable = !edit()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    // QAccessibleTextInterface
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    QString attributes(int offset, int *startOffset, int *endOffset) const override
    {
        Q_UNUSED(offset);
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }
    int cursorPosition() const override { return edit()->cursorPosition(); }
    QRect characterRect(int offset) const override
    {
        QStyleOptionFrame option;
        option.initFrom(edit());
        const QRect contents = edit()->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit());
        const QString before = edit()->displayText().left(offset);
        const QFontMetrics metrics = edit()->fontMetrics();
        const int left = contents.left() + edit()->textMargins().left() + metrics.horizontalAdvance(before);
        const QChar at = offset < characterCount() ? edit()->displayText().at(offset) : QLatin1Char(' ');
        const QRect rect(left, contents.top(), metrics.horizontalAdvance(at), contents.height());
        return QRect(edit()->mapToGlobal(rect.topLeft()), rect.size());
    }
    int selectionCount() const override { return edit()->hasSelectedText() ? 1 : 0; }
    int offsetAtPoint(const QPoint &point) const override
    {
        return edit()->cursorPositionAt(edit()->mapFromGlobal(point));
    }
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override
    {
        *startOffset = *endOffset = 0;
        if (selectionIndex != 0 || !edit()->hasSelectedText())
            return;
        *startOffset = edit()->selectionStart();
        *endOffset = edit()->selectionEnd();
    }
    QString text(int startOffset, int endOffset) const override
    {
        return shown().mid(startOffset, endOffset - startOffset);
    }
    // The field is one line: a line is the whole text.
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        if (type == QAccessible::LineBoundary) {
            *start = *end = -1;
            return QString();
        }
        return QAccessibleTextInterface::textBeforeOffset(offset, type, start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        if (type == QAccessible::LineBoundary) {
            *start = *end = -1;
            return QString();
        }
        return QAccessibleTextInterface::textAfterOffset(offset, type, start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        if (type == QAccessible::LineBoundary || type == QAccessible::NoBoundary) {
            *start = 0;
            *end = characterCount();
            return shown();
        }
        return QAccessibleTextInterface::textAtOffset(offset, type, start, end);
    }
    void removeSelection(int selectionIndex) override
    {
        if (selectionIndex == 0)
            edit()->deselect();
    }
    void setCursorPosition(int position) override { edit()->setCursorPosition(position); }
    void setSelection(int selectionIndex, int startOffset, int endOffset) override
    {
        if (selectionIndex == 0)
            edit()->setSelection(startOffset, endOffset - startOffset);
    }
    int characterCount() const override { return int(shown().size()); }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        edit()->setCursorPosition(endIndex);
        edit()->setCursorPosition(startIndex);
    }

    // QAccessibleEditableTextInterface
    void deleteText(int startOffset, int endOffset) override
    {
        const QString text = edit()->text();
        edit()->setText(text.left(startOffset) + text.mid(endOffset));
    }
    void insertText(int offset, const QString &text) override
    {
        edit()->setText(edit()->text().insert(offset, text));
    }
    void replaceText(int startOffset, int endOffset, const QString &text) override
    {
        const QString now = edit()->text();
        edit()->setText(now.left(startOffset) + text + now.mid(endOffset));
    }

private:
    QString shown() const { return SpokenSigns(edit()->displayText()); }
};

// A heading of a page, named by its caption.
class AccessibleHeading : public QAccessibleWidget
{
public:
    explicit AccessibleHeading(QLabel *label) : QAccessibleWidget(label, QAccessible::Heading) {}

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<QLabel *>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

// Marks a widget that a screen reader does not see.
const char kHidden[] = "quadriloHiddenFromScreenReaders";

class HiddenFromReaders : public QAccessibleWidget
{
public:
    explicit HiddenFromReaders(QWidget *widget) : QAccessibleWidget(widget, QAccessible::StaticText) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.invisible = true;
        return state;
    }
};

QAccessibleInterface *WidgetRoles(const QString &className, QObject *object)
{
    if (!object || !object->isWidgetType())
        return nullptr;
    auto *widget = static_cast<QWidget *>(object);
    if (widget->property(kHidden).toBool())
        return new HiddenFromReaders(widget);
    // A trainer is a window of its own, not a dialog: Orca introduces
    // whatever it says inside a dialog with the dialog's name and all of its
    // labels, so each announcement would come with the whole window read aloud.
    if (className == QLatin1String(Form::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Window);
    // A panel is a group of controls inside the window. Qt presents a QFrame
    // as a frame, which screen readers take for a window of its own, so
    // that Orca's flat review would stop at the panel's edges.
    if (className == QLatin1String(Panel::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Grouping);
    // The drawing area is a canvas, not a bare client area.
    if (className == QLatin1String(PointerSurface::staticMetaObject.className()))
        return new QAccessibleWidget(widget, QAccessible::Canvas);
    if (className == QLatin1String(Heading::staticMetaObject.className()))
        return new AccessibleHeading(static_cast<QLabel *>(widget));
    if (className == QLatin1String(Announcer::staticMetaObject.className()))
        return new AccessibleAnnouncer(static_cast<Announcer *>(widget));
    // Every line edit, our own and those inside Qt's controls (a table's cell editor).
    if (className == QLatin1String(QLineEdit::staticMetaObject.className()))
        return new AccessibleLineEdit(static_cast<QLineEdit *>(widget));
    return nullptr;
}

} // namespace

QString SpokenText(const QString &text) { return QString::fromStdString(SpokenForm(text.toStdString())); }

QString SpokenSigns(const QString &text) { return QString::fromStdString(SpokenSigns(text.toStdString())); }

namespace {
class DialogTabOrder : public QObject
{
public:
    DialogTabOrder(QWidget *dialog, std::initializer_list<QWidget *> controls, QDialogButtonBox *row)
        : QObject(dialog), m_controls(controls), m_row(row)
    {
        dialog->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == parent() && event->type() == QEvent::Show)
            order();
        return false;
    }

private:
    void order()
    {
        auto *dialog = static_cast<QWidget *>(parent());
        QList<QWidget *> chain = m_controls;
        QList<QWidget *> buttons;
        for (QAbstractButton *button : m_row->buttons())
            if (!button->isHidden())
                buttons << button;
        std::stable_sort(buttons.begin(), buttons.end(), [dialog](const QWidget *l, const QWidget *r) {
            return l->mapTo(dialog, QPoint()).x() < r->mapTo(dialog, QPoint()).x();
        });
        chain << buttons;
        // The box stands for its first button (its focus proxy) in the chain,
        // after the last: Tab from there would lead back to the first.
        m_row->setFocusProxy(nullptr);
        for (qsizetype i = 1; i < chain.size(); ++i)
            QWidget::setTabOrder(chain[i - 1], chain[i]);
    }

    QList<QWidget *> m_controls;
    QDialogButtonBox *m_row;
};
} // namespace

void SetDialogTabOrder(QWidget *dialog, std::initializer_list<QWidget *> controls, QDialogButtonBox *row)
{
    new DialogTabOrder(dialog, controls, row);
}

void Announce(QWidget *widget, const QString &text)
{
    UseWidgetRoles();
    Announcer::of(widget)->add(text);
}

void AnnounceCaption(QLabel *label)
{
    UseWidgetRoles();
    Announcer::of(label)->add(label);
}

void NameByValue(QComboBox *box, QLabel *label, const QString &name)
{
    const auto named = [box, label, name] {
        const QString text = name + QStringLiteral(": ") + box->currentText();
        box->setAccessibleName(text);
        label->setAccessibleName(text);
    };
    named();
    QObject::connect(box, &QComboBox::currentIndexChanged, box, named);
    // Orca says nothing when the value of a closed list changes.
    QObject::connect(box, &QComboBox::currentIndexChanged, box, [box] {
        if (box->hasFocus())
            Announce(box, box->currentText());
    });
}

void DeselectQuietly(QLineEdit *edit)
{
    if (!edit->hasSelectedText())
        return;
    QObject *control = nullptr;
    for (QObject *child : edit->children())
        if (qstrcmp(child->metaObject()->className(), "QWidgetLineControl") == 0)
            control = child;
    const QSignalBlocker quiet(control);
    edit->deselect();
    edit->update();
}

void QuietWhenLeft(QWidget *focused, QLineEdit *edit)
{
    // Qt's own field drops its selection as the focus leaves: that waits, and is quiet.
    class Leaving : public QObject
    {
    public:
        Leaving(QLineEdit *edit) : QObject(edit), m_edit(edit) {}

    protected:
        bool eventFilter(QObject *watched, QEvent *event) override
        {
            QLineEdit *edit = m_edit;
            if (event->type() != QEvent::FocusOut || m_resent || !edit->hasSelectedText())
                return false;
            const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason)
                return false;
            QFocusEvent keeping(QEvent::FocusOut, Qt::PopupFocusReason);
            m_resent = true;
            QCoreApplication::sendEvent(watched, &keeping);
            m_resent = false;
            QWidget *focused = static_cast<QWidget *>(watched);
            QTimer::singleShot(0, edit, [edit, focused] {
                if (!focused->hasFocus())
                    DeselectQuietly(edit);
            });
            return true;
        }

    private:
        QLineEdit *m_edit;
        bool m_resent = false;
    };
    focused->installEventFilter(new Leaving(edit));
}

void HideFromScreenReaders(QWidget *widget)
{
    UseWidgetRoles();
    widget->setProperty(kHidden, true);
    // An interface made before is made anew, as hidden.
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(widget);
    if (made && !dynamic_cast<HiddenFromReaders *>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void UseWidgetRoles()
{
    static const bool installed = [] {
        QAccessible::installFactory(WidgetRoles);
        return true;
    }();
    Q_UNUSED(installed);
}

#include "access.moc"

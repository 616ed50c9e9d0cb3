#include "widgets/access.h"

#include "helpers/text.h"
#include "widgets/controls.h"
#include "widgets/form.h"
#include "widgets/pointersurface.h"
#include "widgets/tile.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QLabel>
#include <QPointer>
#include <QTimer>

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
    return nullptr;
}

} // namespace

QString SpokenText(const QString &text)
{
    QString spoken = QString::fromStdString(DecimalCommas(text.toStdString()));
    for (qsizetype i = 0; i < spoken.size(); ++i) {
        if (spoken[i] != QLatin1Char('-'))
            continue;
        // "y-Achse", and "Zähler- und Nennerwert": after a letter, before a letter or a blank.
        const bool hyphen = i > 0 && i + 1 < spoken.size() && spoken[i - 1].isLetter()
                            && (spoken[i + 1].isLetter() || spoken[i + 1].isSpace() || spoken[i + 1] == QLatin1Char(','));
        if (!hyphen)
            spoken[i] = QChar(0x2212);
    }
    return spoken;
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

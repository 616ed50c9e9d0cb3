/*
 * Builds pixel-placed labels, buttons, panels and answer fields on Qt widgets and keeps what the
 * eye sees in step with what a screen reader hears. Edit holds most of the state: the mark, which
 * typing clears; the flag for text written by the program, which a change of text clears; and a
 * selection put off until the focus has been told. The focus handlers pass QLineEdit a different
 * focus reason than they got, since that reason decides whether it selects or deselects.
 * EnterMovesOn() relies on this by moving the focus with the Tab reason.
 */
#include "widgets/controls.h"

#include "widgets/access.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionFrame>
#include <QStyle>
#include <QStyleOption>
#include <QTimer>

#include <algorithm>

namespace {
void Name(QWidget *control, const char *name) { control->setObjectName(QString::fromLatin1(name)); }

} // namespace

Label::Label(QWidget *parent, const char *name, int left, int top, const QString &caption) : QLabel(parent)
{
    Name(this, name);
    setTextFormat(Qt::PlainText);
    move(left, top);
    // Set after the plain text format, so a caption holding "<" is measured and shown as it
    // stands. m_announced is still false here, so the first caption is not announced.
    setCaption(caption);
}

void Label::setCaption(const QString &caption)
{
    setText(caption);
    fitToCaption();
    // Left empty, the name is the caption itself.
    const QString spoken = SpokenText(caption);
    setAccessibleName(spoken == caption ? QString() : spoken);
    // Comes last: AnnounceCaption gets the label, not the text, so caption and name must already
    // be in place.
    if (m_announced)
        AnnounceCaption(this);
}

void Label::setCaptionQuietly(const QString &caption)
{
    const bool announced = m_announced;
    // Lowered only for this call and then put back, so a label that never announces stays that
    // way.
    m_announced = false;
    setCaption(caption);
    m_announced = announced;
}

void Label::setWrapWidth(int width)
{
    m_wrapWidth = width;
    // Wrapping has to be on before fitToCaption() measures, or the height would be that of
    // unwrapped text.
    setWordWrap(true);
    fitToCaption();
}

void Label::fitToCaption()
{
    if (m_wrapWidth > 0)
        resize(m_wrapWidth, heightForWidth(m_wrapWidth));
    else
        adjustSize();
}

void Label::changeEvent(QEvent *event)
{
    // QLabel takes in the new font or style first; measured before that, the size would be the old
    // one.
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitToCaption();
}

Button::Button(QWidget *parent, const char *name, int left, int top, int width, int height, const QString &caption)
    : QPushButton(caption, parent)
{
    Name(this, name);
    // In a QDialog a push button is auto-default unless told otherwise, and Enter in a field would
    // press it.
    setAutoDefault(false);
    setDefault(false);
    setGeometry(left, top, width, height);
}

CloseButton::CloseButton(QWidget *parent, const char *name, int left, int top, int width, int height,
                         const QString &caption)
    : Button(parent, name, left, top, width, height, caption)
{
    // The window is looked up at the click, so the button may sit inside a panel. close() runs the
    // window's closeEvent, which can still refuse.
    connect(this, &QPushButton::clicked, this, [this] { window()->close(); });
}

void CloseButton::showEvent(QShowEvent *event)
{
    // Loading the icon theme is a noticeable part of the program's start, so
    // the icon comes with the window's first showing instead.
    if (icon().isNull())
        setIcon(style()->standardIcon(QStyle::SP_DialogCloseButton));
    Button::showEvent(event);
}

QColor MarkColor(Mark mark)
{
    switch (mark) {
    case Mark::Right:
        return QColor(204, 255, 204);
    case Mark::Wrong:
        return QColor(255, 204, 204);
    case Mark::FollowUp:
        return QColor(255, 236, 179);
    // With no default branch, a compiler's switch warning can point to a Mark added later;
    // MarkSign and MarkWord are built the same way.
    case Mark::None:
        break;
    }
    return QColor();
}

QString MarkSign(Mark mark)
{
    switch (mark) {
    case Mark::Right:
        return QStringLiteral("✓");
    case Mark::Wrong:
        return QStringLiteral("✗");
    case Mark::FollowUp:
        // Follows from the row above.
        return QStringLiteral("↳");
    case Mark::None:
        break;
    }
    return QString();
}

QString MarkWord(Mark mark)
{
    switch (mark) {
    case Mark::Right:
        return QStringLiteral("richtig");
    case Mark::Wrong:
        return QStringLiteral("falsch");
    case Mark::FollowUp:
        return QStringLiteral("Folgefehler");
    case Mark::None:
        break;
    }
    return QString();
}

void DrawMarkSign(QPainter &painter, const QRect &area, Mark mark)
{
    const QString sign = MarkSign(mark);
    if (sign.isEmpty())
        return;
    // The caller's pen comes back with restore(). The font stays the caller's, so the metrics
    // given to MarkSignWidth() should be of that same font.
    painter.save();
    // Dark enough to stand out on either background and in grey.
    painter.setPen(QColor(0, 0, 0));
    painter.drawText(area, Qt::AlignRight | Qt::AlignVCenter, sign);
    painter.restore();
}

int MarkSignWidth(const QFontMetrics &metrics)
{
    int widest = 0;
    // The widest sign counts, so the margin is the same for each verdict: signs of 9, 8 and 11
    // pixels and a blank of 4 give 15. A new sign has to be added to this list.
    for (const Mark mark : {Mark::Right, Mark::Wrong, Mark::FollowUp})
        widest = std::max(widest, metrics.horizontalAdvance(MarkSign(mark)));
    return widest + metrics.horizontalAdvance(QLatin1Char(' '));
}

Edit::Edit(QWidget *parent, const char *name, int left, int top, int width, int height) : QLineEdit(parent)
{
    Name(this, name);
    setGeometry(left, top, width, height);
    // textEdited comes only from the user's editing, not from setText(), so a mark outlasts
    // setProgramText() until setMark() is called.
    connect(this, &QLineEdit::textEdited, this, [this] { setMark(Mark::None); });
    connect(this, &QLineEdit::textChanged, this, [this] { setByProgram(false); });
}

void Edit::setProgramText(const QString &text)
{
    DeselectQuietly(this);
    setText(text);
    // Must follow setText(), which emits textChanged at once and so clears the flag. If the field
    // already holds the same text, no signal comes and the flag is simply set here.
    setByProgram(!text.isEmpty());
}

void Edit::setByProgram(bool byProgram)
{
    // Also protects m_ownDescription: a second call with true would save the program's own wording
    // as the field's description and then prefix it again.
    if (byProgram == m_byProgram)
        return;
    if (byProgram)
        m_ownDescription = accessibleDescription();
    m_byProgram = byProgram;
    QFont italic = font();
    italic.setItalic(byProgram);
    setFont(italic);
    setAccessibleDescription(!byProgram                   ? m_ownDescription
                             : m_ownDescription.isEmpty() ? kByProgram
                                                          : kByProgram + QStringLiteral(", ") + m_ownDescription);
}

namespace {
// These are the reasons for which QLineEdit selects its whole text on getting the focus.
bool ByKeyboard(Qt::FocusReason reason)
{
    return reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason || reason == Qt::ShortcutFocusReason;
}
} // namespace

void Edit::focusInEvent(QFocusEvent *event)
{
    // A dialog being shown hands its field a focus of its own, before the
    // window and with it the field has the focus: no screen reader hears of
    // that one, so nothing need wait.
    if (!ByKeyboard(event->reason()) || !hasFocus()) {
        QLineEdit::focusInEvent(event);
        return;
    }
    // Qt tells a screen reader of the focus when this handler is done; the
    // selection follows in the next round of the event loop, or at the first key.
    QFocusEvent withoutSelecting(QEvent::FocusIn, Qt::OtherFocusReason);
    QLineEdit::focusInEvent(&withoutSelecting);
    // The selection is made by whichever comes first, the timer or a key. The timer is tied to
    // this field and lapses if the field is destroyed.
    m_selectPending = true;
    QTimer::singleShot(0, this, &Edit::selectIfTabbedIn);
}

void Edit::focusOutEvent(QFocusEvent *event)
{
    // A timer already started still fires, but finds nothing left to select.
    m_selectPending = false;
    const Qt::FocusReason reason = event->reason();
    // For these two reasons QLineEdit keeps the selection by itself, so the event can go through
    // unchanged.
    if (!hasSelectedText() || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) {
        QLineEdit::focusOutEvent(event);
        return;
    }
    // A popup's focus reason keeps the selection; it goes once the new focus is told.
    QFocusEvent keepingSelection(QEvent::FocusOut, Qt::PopupFocusReason);
    QLineEdit::focusOutEvent(&keepingSelection);
    QTimer::singleShot(0, this, [this] {
        // The focus may have come back before this runs; the selection then stays.
        if (!hasFocus())
            DeselectQuietly(this);
    });
}

void Edit::keyPressEvent(QKeyEvent *event)
{
    // Has to come before the key is handled, so that it replaces the text: Tab into "12" and a
    // quick 7 give "7", not a 7 added to "12".
    selectIfTabbedIn();
    QLineEdit::keyPressEvent(event);
}

void Edit::inputMethodEvent(QInputMethodEvent *event)
{
    // Composed input replaces the text just as a plain key does.
    selectIfTabbedIn();
    QLineEdit::inputMethodEvent(event);
}

void Edit::selectIfTabbedIn()
{
    if (!m_selectPending)
        return;
    // Cleared before selecting, so of key and timer only the first acts. A selection made in the
    // meantime is kept.
    m_selectPending = false;
    if (hasFocus() && !hasSelectedText())
        selectAll();
}

void EnterMovesOn(QObject *context, std::vector<Edit *> fields, std::function<void()> last)
{
    // Each connection holds its own copy of the list and of `last`, so the caller's vector may go,
    // but the fields must outlive the connections. `last` must not be empty, as calling an empty
    // std::function throws.
    for (std::size_t i = 0; i < fields.size(); ++i)
        QObject::connect(fields[i], &QLineEdit::returnPressed, context, [fields, i, last] {
            for (std::size_t next = i + 1; next < fields.size(); ++next) {
                Edit *field = fields[next];
                // Asks about visibility within the window, so a field in a hidden panel is
                // skipped. With four fields, the second hidden and the third disabled, Enter in
                // the first goes to the fourth.
                if (field->isVisibleTo(field->window()) && field->isEnabled()) {
                    // The Tab reason makes Edit::focusInEvent() select the text of the field
                    // reached.
                    field->setFocus(Qt::TabFocusReason);
                    return;
                }
            }
            last();
        });
}

TaskText::TaskText(QWidget *parent, const char *name, std::initializer_list<QLabel *> shown)
    : QLineEdit(parent), m_shown(shown)
{
    Name(this, name);
    setReadOnly(true);
    setFrame(false);
    setFocusPolicy(Qt::TabFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    for (QLabel *label : m_shown)
        HideFromScreenReaders(label);
    // Reads the stored label pointers now and at each later call, so none may be null or deleted
    // while follow() is still used.
    follow();
}

void TaskText::follow()
{
    QStringList captions;
    QRect place;
    for (const QLabel *label : m_shown) {
        // Empty captions are left out, so the count falls short if one is missing: "3", "+", "4",
        // "=" read "3 + 4 =", while three empty labels and "=" give no text.
        if (!label->text().isEmpty())
            captions << label->text();
        // A null rectangle adds nothing to the union, so it starts with the first label. Label
        // geometry is in the parent's coordinates, so the labels need the same parent as this
        // widget.
        place |= label->geometry();
    }
    // The labels of an empty task show "=" alone: no task to read.
    setText(captions.size() == m_shown.size() ? captions.join(QLatin1Char(' ')) : QString());
    constexpr int kFrameMargin = 3;
    setGeometry(place.adjusted(-kFrameMargin, -kFrameMargin, kFrameMargin, kFrameMargin));
}

void TaskText::focusInEvent(QFocusEvent *event)
{
    // Nothing to type over, so nothing is selected: a selection made here would
    // reach a screen reader before the focus does (see Edit).
    QFocusEvent withoutSelecting(QEvent::FocusIn, ByKeyboard(event->reason()) ? Qt::OtherFocusReason : event->reason());
    QLineEdit::focusInEvent(&withoutSelecting);
}

void TaskText::paintEvent(QPaintEvent *)
{
    // QLineEdit's own painting is left out on purpose: it would draw the text a second time over
    // the labels.
    if (!hasFocus())
        return;
    QPainter painter(this);
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    frame.rect = rect();
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
}

void Edit::setMark(Mark mark)
{
    // Each keystroke calls this with Mark::None, and an unmarked field returns here.
    if (mark == m_mark)
        return;
    // Not by colour alone: a screen reader hears a Folgefehler with the field.
    if (mark == Mark::FollowUp)
        setAccessibleDescription(QStringLiteral("Folgefehler"));
    else if (m_mark == Mark::FollowUp)
        setAccessibleDescription(QString());
    m_mark = mark;
    // A palette with nothing set falls back to the inherited colours, so the old background need
    // not be stored. Other colours set on the field are lost too.
    QPalette colours;
    if (mark != Mark::None)
        colours.setColor(QPalette::Base, MarkColor(mark));
    setPalette(colours);
    // The text keeps clear of the sign.
    setTextMargins(0, 0, mark == Mark::None ? 0 : MarkSignWidth(fontMetrics()), 0);

    QString name = accessibleName();
    // Takes off only what an earlier call added: "Zeile 2, richtig" becomes "Zeile 2" and then
    // "Zeile 2, falsch". A name set anew in between lacks the ending and stays whole.
    if (!m_spokenMark.isEmpty() && name.endsWith(m_spokenMark))
        name.chop(m_spokenMark.size());
    m_spokenMark = mark == Mark::None ? QString() : QStringLiteral(", ") + MarkWord(mark);
    setAccessibleName(name + m_spokenMark);
}

void Edit::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    if (m_mark == Mark::None)
        return;
    QStyleOptionFrame option;
    initStyleOption(&option);
    // This rectangle still includes the text margins, so the sign lands in the space setMark()
    // keeps free.
    const QRect content = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    QPainter painter(this);
    DrawMarkSign(painter, content.adjusted(0, 0, -1, 0), m_mark);
}

Panel::Panel(QWidget *parent, const char *name, int left, int top, int width, int height) : QFrame(parent)
{
    Name(this, name);
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    setLineWidth(1);
    // Opaque, so that drawings on the window's canvas stay behind it.
    setAutoFillBackground(true);
    setGeometry(left, top, width, height);
    UseWidgetRoles();
}

// A label leaves a press to its parent, which brings it here; accepting it ends its way up.
void Panel::mousePressEvent(QMouseEvent *event) { event->accept(); }

void SetTabOrder(const std::vector<QWidget *> &controls)
{
    QWidget *previous = nullptr;
    for (QWidget *control : controls) {
        // Links neighbours pair by pair, A to B and then B to C, so the order of the calls
        // matters. A list of one or none changes nothing.
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

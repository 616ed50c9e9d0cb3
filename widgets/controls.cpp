#include "widgets/controls.h"

#include "widgets/access.h"

#include <QEvent>
#include <QMouseEvent>
#include <QStyle>

namespace {
void Name(QWidget *control, const char *name) { control->setObjectName(QString::fromLatin1(name)); }
} // namespace

Label::Label(QWidget *parent, const char *name, int left, int top, const QString &caption) : QLabel(parent)
{
    Name(this, name);
    setTextFormat(Qt::PlainText);
    move(left, top);
    setCaption(caption);
}

void Label::setCaption(const QString &caption)
{
    setText(caption);
    fitToCaption();
    // Left empty, the name is the caption itself.
    const QString spoken = SpokenText(caption);
    setAccessibleName(spoken == caption ? QString() : spoken);
    if (m_announced)
        AnnounceCaption(this);
}

void Label::setWrapWidth(int width)
{
    m_wrapWidth = width;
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
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        fitToCaption();
}

Button::Button(QWidget *parent, const char *name, int left, int top, int width, int height, const QString &caption)
    : QPushButton(caption, parent)
{
    Name(this, name);
    setAutoDefault(false);
    setDefault(false);
    setGeometry(left, top, width, height);
}

CloseButton::CloseButton(QWidget *parent, const char *name, int left, int top, int width, int height,
                         const QString &caption)
    : Button(parent, name, left, top, width, height, caption)
{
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
    case Mark::None:
        break;
    }
    return QColor();
}

Edit::Edit(QWidget *parent, const char *name, int left, int top, int width, int height) : QLineEdit(parent)
{
    Name(this, name);
    setGeometry(left, top, width, height);
    connect(this, &QLineEdit::textEdited, this, [this] { setMark(Mark::None); });
    connect(this, &QLineEdit::textChanged, this, [this] { setByProgram(false); });
}

void Edit::setProgramText(const QString &text)
{
    setText(text);
    setByProgram(!text.isEmpty());
}

void Edit::setByProgram(bool byProgram)
{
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

void Edit::setMark(Mark mark)
{
    m_mark = mark;
    QPalette colours;
    if (mark != Mark::None)
        colours.setColor(QPalette::Base, MarkColor(mark));
    setPalette(colours);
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

void Panel::mousePressEvent(QMouseEvent *event) { event->accept(); }

void SetTabOrder(std::initializer_list<QWidget *> controls)
{
    QWidget *previous = nullptr;
    for (QWidget *control : controls) {
        if (previous)
            QWidget::setTabOrder(previous, control);
        previous = control;
    }
}

#include "widgets/form.h"

#include "widgets/access.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int kDesignedPointSize = 8;
} // namespace

Form::Form(const char *name, const QString &title) : m_canvas(this)
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(title);
    // Minimise and maximise boxes as on any ordinary window; no help button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint
                   | Qt::WindowCloseButtonHint);
    // The fixed layouts were drawn for the desktop's usual 8-point text: at a
    // larger size labels run under the fields placed right after them.
    QFont designed = font();
    designed.setPointSize(kDesignedPointSize);
    setFont(designed);
    UseWidgetRoles();
}

void Form::announce(const QString &text) { Announce(this, text); }

void Form::setClientSize(int width, int height) { resize(width, height); }

void Form::placeAt(int left, int top) { move(left, top); }

void Form::setActiveControl(QWidget *control) { control->setFocus(); }

int Form::ShowModal() { return exec(); }

void Form::Refresh()
{
    m_canvas.erase();
    Q_EMIT erased();
    repaint();
}

void Form::paintEvent(QPaintEvent *event)
{
    m_canvas.painted();
    if (m_canvas.image().isNull())
        return;
    QPainter p(this);
    p.setClipRegion(event->region());
    p.drawImage(QPoint(0, 0), m_canvas.image());
}

void Form::mousePressEvent(QMouseEvent *event)
{
    // Qt hands a widget the position rounded to whole client pixels; at a
    // larger size the window's own position still tells which device pixel,
    // and with it which drawn pixel, was pressed.
    QPointF position = event->scenePosition() - QPointF(mapTo(window(), QPoint()));
    if (qAbs(position.x() - event->position().x()) > 0.5 || qAbs(position.y() - event->position().y()) > 0.5)
        position = event->position();  // an event made for this widget alone
    const QPoint at = m_canvas.clientPixel(position);
    Q_EMIT mouseDown(event->button(), event->modifiers(), at.x(), at.y());
}

void Form::pressAt(QPoint at) { Q_EMIT mouseDown(Qt::LeftButton, Qt::NoModifier, at.x(), at.y()); }

void Form::showEvent(QShowEvent *event)
{
    // A window shown anew starts with a bare client area.
    if (!event->spontaneous()) {
        m_canvas.erase();
        Q_EMIT erased();
    }
    QDialog::showEvent(event);
}

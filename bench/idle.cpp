/*
 * An event filter notes the window's first paint event, after which the dispatcher's aboutToBlock
 * signal ends the event loop; until then the signal has no effect.
 */
#include "idle.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {
class IdleQuitter : public QObject
{
public:
    explicit IdleQuitter(QWidget *window) : QObject(window)
    {
        window->installEventFilter(this);
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                &IdleQuitter::aboutToBlock);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            m_painted = true;
        return QObject::eventFilter(watched, event);
    }

private:
    void aboutToBlock()
    {
        if (m_painted)
            QCoreApplication::quit();
    }

    bool m_painted = false;
};
} // namespace

// The window is the watcher's parent and deletes it, so no pointer is kept.
void QuitWhenIdle(QWidget *window) { new IdleQuitter(window); }

#include "idle.h"

#include <QAbstractEventDispatcher>
#include <QEvent>
#include <QWidget>

#include <cstdio>
#include <cstdlib>

namespace {
class FirstPaintEnd : public QObject
{
public:
    explicit FirstPaintEnd(QWidget *window) : QObject(window)
    {
        window->installEventFilter(this);
        // Qt's event loop says this at the start of every turn.
        connect(QAbstractEventDispatcher::instance(), &QAbstractEventDispatcher::aboutToBlock, this,
                &FirstPaintEnd::aboutToBlock);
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
        // At once: neither the work queued behind the paint nor the teardown
        // of windows is part of the start.
        if (m_painted) {
            std::fflush(nullptr);
            std::_Exit(0);
        }
    }

    bool m_painted = false;
};
} // namespace

void EndAfterFirstPaint(QWidget *window) { new FirstPaintEnd(window); }

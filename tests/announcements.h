#pragma once

#include <QAccessible>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QString>

#include <gtest/gtest.h>

#include <vector>

// What a screen reader speaks: every showing of a notification, by the name
// it has then. (Offscreen, Qt sends no accessibility events, but the showing
// that makes the platform bridge send one is a widget's Show event.)
class Announcements : public QObject
{
public:
    Announcements() { QCoreApplication::instance()->installEventFilter(this); }
    ~Announcements() override { QCoreApplication::instance()->removeEventFilter(this); }

    std::vector<QString> spoken;
    // The announcements of the event being handled, once it is done.
    std::vector<QString> afterEvents()
    {
        QCoreApplication::processEvents();
        return spoken;
    }

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        if (event->type() == QEvent::Show && object->isWidgetType()) {
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(object);
            if (iface && iface->role() == QAccessible::Notification) {
                EXPECT_FALSE(iface->state().invisible);
                EXPECT_TRUE(iface->rect().isEmpty()) << "an announcement showed on the screen";
                spoken.push_back(iface->text(QAccessible::Name));
            }
        }
        return false;
    }
};

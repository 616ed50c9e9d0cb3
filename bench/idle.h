#pragma once

class QWidget;

// Ends the application's event loop at the first moment it is about to wait
// for events after `window` has been painted once.
void QuitWhenIdle(QWidget *window);

#pragma once

class QWidget;

// Ends the process as soon as the window's first paint is done: when the
// event loop next turns after it, before anything the paint left for later.
void EndAfterFirstPaint(QWidget *window);

#pragma once

// Qt's standard icons (the menu bar's overflow arrow, a message box's sign,
// …) are read from their image files when one is first drawn or measured,
// not when a widget asks for it: the menu bar asks for its overflow arrow
// when it is made, and reading that file loads Qt's image format plugins
// before the first paint. The icons look and behave as the style's own.
// Wraps the application's style; call once, after the QApplication exists
// and before the first widget.
void DeferStandardIcons();

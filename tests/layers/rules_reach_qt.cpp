// The rules are plain C++: no Qt.
#include <QString>

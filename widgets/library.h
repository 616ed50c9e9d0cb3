#pragma once

#include <QtGlobal>

// An entry, found by name, of one of the program's own libraries, which it
// loads only when it needs them ("libquadrilo-print.so"): installed in the
// program's folder's ../lib/quadrilo, in a build in lib/quadrilo of the build
// folder, which holds the program and the folders of the tests and
// benchmarks. A library once loaded stays; null when it cannot be loaded or
// has no such entry.
QFunctionPointer ProgramLibraryEntry(const char *library, const char *entry);

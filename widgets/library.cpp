/*
 * Resolves a named entry of a library, loading the library on first use and keeping it in a static
 * map for later calls.
 */
#include "widgets/library.h"

#include <QCoreApplication>
#include <QLibrary>

#include <map>
#include <string>

QFunctionPointer ProgramLibraryEntry(const char *library, const char *entry)
{
    static std::map<std::string, QLibrary> libraries;
    QLibrary &loaded = libraries[library];
    // After a failed load the next call tries both folders again.
    if (!loaded.isLoaded()) {
        const QString programs = QCoreApplication::applicationDirPath();
        for (const QString &folder : {programs + QStringLiteral("/../"), programs + QLatin1Char('/')}) {
            loaded.setFileName(folder + QStringLiteral(QUADRILO_LIBRARY_DIR "/") + QString::fromLatin1(library));
            if (loaded.load())
                break;
        }
        if (!loaded.isLoaded())
            return nullptr;
    }
    return loaded.resolve(entry);
}

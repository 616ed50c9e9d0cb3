#include "widgets/deferredicons.h"

#include <QApplication>
#include <QTemporaryDir>

#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no windowing system.
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    // The record of practice and anything else kept in the user's data folder
    // goes to a folder of this run, never the user's own.
    QTemporaryDir data;
    qputenv("XDG_DATA_HOME", data.path().toLocal8Bit());
    QApplication application(argc, argv);
    // The style the program runs with.
    DeferStandardIcons();
    return RUN_ALL_TESTS();
}

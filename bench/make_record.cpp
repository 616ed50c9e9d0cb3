// Writes a classroom's record for the start-up comparison: make_record PATH
// TASKS PUPILS DUE.
#include "bigrecord.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 5) {
        std::fputs("usage: make_record PATH TASKS PUPILS DUE\n", stderr);
        return 2;
    }
    FillRecord(QString::fromLocal8Bit(argv[1]), std::atoi(argv[2]), std::atoi(argv[3]), std::atoi(argv[4]));
    return 0;
}

// The main of the benchmark programs that need no more than a Qt application around them.

#include "budget.h"

#include <QApplication>

using namespace tp;

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    return budget::runBenchmarks(argc, argv);
}

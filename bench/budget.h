// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The figures that have a budget. Each benchmark program prints its figures one a line, the
// budget beside each, and `make bench` gathers those lines into the summary it ends with.

#include <string>

namespace budget {

// The line that starts every figure, by which `make bench` finds them in the output.
inline constexpr char kLinePrefix[] = "budget: ";

// What a figure measures. Times are processor time of the whole process, which the other work
// of a shared machine moves much less than the clock, or clock time where it is timed by hand
// around an event loop that may wait.
enum class Measure { ProcessorTime, ClockTime, Memory };

// Prints one figure: what it is, its value (milliseconds, or megabytes for memory), its limit
// and "OVER" when the value is above it.
void printFigure(const std::string &what, double value, double limit, Measure measure);

// A figure from the runs of one benchmark: the time per iteration of its slowest run, named when
// there are several. Defined at namespace scope beside its benchmark, as BENCHMARK() is, it is
// printed by runBenchmarks() once the benchmark has run.
class RunFigure {
public:
    RunFigure(std::string what, std::string benchmark, double limitMilliseconds);

    const std::string &what() const { return what_; }
    const std::string &benchmark() const { return benchmark_; }
    double limitMilliseconds() const { return limitMilliseconds_; }

private:
    std::string what_;
    std::string benchmark_;
    double limitMilliseconds_;
};

// Runs the benchmarks that the command line selects, then prints the figures of those that ran.
// Returns the program's exit status: 1 when a run failed.
int runBenchmarks(int argc, char **argv);

} // namespace budget

// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "budget.h"

#include <benchmark/benchmark.h>
#include <cstdio>
#include <utility>
#include <vector>

namespace budget {
namespace {

std::vector<const RunFigure *> &runFigures()
{
    static std::vector<const RunFigure *> figures;
    return figures;
}

// The console report without colours (`make bench` keeps it in a file too), keeping the time per
// iteration of every run: its processor time, or the time taken by hand for a run that sets it.
class TimesReporter : public benchmark::ConsoleReporter {
public:
    TimesReporter()
        : ConsoleReporter(OO_Tabular)
    {
    }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &run : runs) {
            if (run.error_occurred)
                failed_ = true;
            else if (run.run_type == Run::RT_Iteration)
                keep(run);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    bool failed() const { return failed_; }

    // Prints the figure from the slowest run of its benchmark, if the benchmark ran.
    void printFigure(const RunFigure &figure) const
    {
        const TimedRun *slowest = nullptr;
        int count = 0;
        for (const TimedRun &run : runs_) {
            if (run.benchmark != figure.benchmark())
                continue;
            ++count;
            if (!slowest || run.milliseconds > slowest->milliseconds)
                slowest = &run;
        }
        if (!slowest)
            return;
        std::string what = figure.what();
        if (count > 1)
            what += " (" + slowest->arguments + (slowest->label.empty() ? "" : " " + slowest->label) + ")";
        budget::printFigure(what, slowest->milliseconds, figure.limitMilliseconds(), slowest->measure);
    }

private:
    struct TimedRun {
        std::string benchmark;
        std::string arguments;
        std::string label;
        double milliseconds;
        Measure measure;
    };

    void keep(const Run &run)
    {
        const bool timedByHand = run.run_name.time_type.ends_with("manual_time");
        const double time = timedByHand ? run.GetAdjustedRealTime() : run.GetAdjustedCPUTime();
        const double milliseconds = time * benchmark::GetTimeUnitMultiplier(benchmark::kMillisecond)
                                    / benchmark::GetTimeUnitMultiplier(run.time_unit);
        runs_.push_back({run.run_name.function_name, run.run_name.args, run.report_label, milliseconds,
                         timedByHand ? Measure::ClockTime : Measure::ProcessorTime});
    }

    std::vector<TimedRun> runs_;
    bool failed_ = false;
};

} // namespace

void printFigure(const std::string &what, double value, double limit, Measure measure)
{
    const char *unit = measure == Measure::Memory ? "MB" : "ms";
    const char *basis = measure == Measure::ProcessorTime ? "cpu" : measure == Measure::ClockTime ? "clock" : "";
    char budget[32];
    std::snprintf(budget, sizeof budget, "<= %g %s", limit, unit);
    std::printf("%s%-64s %9.3f %s %-5s  %-12s %s\n", kLinePrefix, what.c_str(), value, unit, basis, budget,
                value > limit ? "OVER" : "ok");
}

RunFigure::RunFigure(std::string what, std::string benchmark, double limitMilliseconds)
    : what_(std::move(what))
    , benchmark_(std::move(benchmark))
    , limitMilliseconds_(limitMilliseconds)
{
    runFigures().push_back(this);
}

int runBenchmarks(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    TimesReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const RunFigure *figure : runFigures())
        reporter.printFigure(*figure);
    return reporter.failed() ? 1 : 0;
}

} // namespace budget

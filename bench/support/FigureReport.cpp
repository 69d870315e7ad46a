/*
 * Reduces the values of several runs to least, median and most, prints them as one table row and
 * returns whether the median met its target. Each row is flushed at once, so it shows while later
 * measurements still run.
 */
#include "support/FigureReport.h"

#include "support/ChildRuns.h"

#include <algorithm>
#include <cstdio>

namespace {

struct Spread {
    double least;
    double median;
    double most;
};

// Sorts its own copy, so the caller's values stay in round order. There must be at least one
// value; of an even number, the upper middle one is the median.
Spread spreadOf(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return {values.front(), values[values.size() / 2], values.back()};
}

const char* verdict(bool met) {
    return met ? "ok" : "MISSED";
}

}  // namespace

double medianOf(std::vector<double> values) {
    return spreadOf(std::move(values)).median;
}

bool reportAgainstFloor(const QString& what, const std::vector<double>& figure, const std::vector<double>& floor,
                        double targetRatio) {
    std::vector<double> ratios;
    for (std::size_t round = 0; round < std::min(figure.size(), floor.size()); ++round) {
        // Paired by round, so a slow spell of the machine weighs on both sides. Figures 10, 20, 30
        // over floors 10, 10, 30 give ratios 1, 2, 1 and a median of 1, where the medians alone
        // would give 2.
        ratios.push_back(figure[round] / floor[round]);
    }
    const Spread value = spreadOf(figure);
    const Spread base = spreadOf(floor);
    const double ratio = spreadOf(ratios).median;
    const bool met = ratio <= targetRatio;
    std::printf("%-44s %7.1f /%7.1f /%7.1f ms  floor %7.1f /%7.1f /%7.1f ms  ratio %5.2fx  target %4.2fx  load %s  %s\n",
                qPrintable(what), value.least, value.median, value.most, base.least, base.median, base.most, ratio,
                targetRatio, qPrintable(machineLoad()), verdict(met));
    std::fflush(stdout);
    return met;
}

bool reportAgainstLimit(const QString& what, const std::vector<double>& values, double limit, const char* unit) {
    const Spread value = spreadOf(values);
    const bool met = value.median <= limit;
    std::printf("%-44s %7.1f /%7.1f /%7.1f %-2s  target < %.0f %s  load %s  %s\n", qPrintable(what), value.least,
                value.median, value.most, unit, limit, unit, qPrintable(machineLoad()), verdict(met));
    std::fflush(stdout);
    return met;
}

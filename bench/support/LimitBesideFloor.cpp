/*
 * Prints one row that sets a figure beside its floor and judges it by a fixed limit. The floor and
 * the ratio are there to be read; only the figure's median decides the result.
 */
#include "support/LimitBesideFloor.h"

#include "support/ChildRuns.h"
#include "support/FigureReport.h"

#include <algorithm>
#include <cstdio>

bool reportAgainstLimitBesideFloor(const QString& what, const std::vector<double>& figure,
                                   const std::vector<double>& floor, double limit, const char* unit) {
    std::vector<double> ratios;
    // Values are paired by round, up to the shorter list.
    for (std::size_t round = 0; round < std::min(figure.size(), floor.size()); ++round) {
        ratios.push_back(figure[round] / floor[round]);
    }
    // These are iterators, dereferenced in the print below, so both lists need at least one value.
    const auto [figureLeast, figureMost] = std::minmax_element(figure.begin(), figure.end());
    const auto [floorLeast, floorMost] = std::minmax_element(floor.begin(), floor.end());
    const bool met = medianOf(figure) <= limit;
    std::printf(
        "%-44s %7.1f /%7.1f /%7.1f %-2s  floor %7.1f /%7.1f /%7.1f %-2s  ratio %5.2fx  target < %.0f %s  "
        "load %s  %s\n",
        qPrintable(what), *figureLeast, medianOf(figure), *figureMost, unit, *floorLeast, medianOf(floor),
        *floorMost, unit, medianOf(ratios), limit, unit, qPrintable(machineLoad()), met ? "ok" : "MISSED");
    std::fflush(stdout);
    return met;
}

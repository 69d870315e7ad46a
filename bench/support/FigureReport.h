#pragma once

#include <QString>

#include <vector>

// The median of the runs.
double medianOf(std::vector<double> values);

// Prints a figure measured in several runs beside its floor measured in the same rounds: the least,
// median and most of each, the median of the round-by-round ratios, the target ratio, the machine's
// load and whether the ratio met the target. Returns whether it did.
bool reportAgainstFloor(const QString& what, const std::vector<double>& figure, const std::vector<double>& floor,
                        double targetRatio);

// The same for a figure with a fixed limit (the longest event, the peak memory).
bool reportAgainstLimit(const QString& what, const std::vector<double>& values, double limit, const char* unit);

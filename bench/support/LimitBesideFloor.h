#pragma once

#include <QString>

#include <vector>

// Prints a figure measured in several rounds against a fixed limit, with its floor measured in the same
// rounds beside it: the least, median and most of each, the median of the round-by-round ratios, the
// limit, the machine's load and whether the median met the limit. Returns whether it did.
bool reportAgainstLimitBesideFloor(const QString& what, const std::vector<double>& figure,
                                   const std::vector<double>& floor, double limit, const char* unit);

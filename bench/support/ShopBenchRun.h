#pragma once

#include <functional>

class ProviderScope;
class QDir;

// Runs the registered benchmarks offscreen against a provider scope whose database is a new file in a
// temporary folder; `prepare` fills it first (and may keep the scope and folder for the benchmarks),
// `report` prints the figures after the run.
int runShopBenchmarks(int argc, char** argv, const std::function<void(ProviderScope&, const QDir&)>& prepare,
                      const std::function<void()>& report);

/*
 * Plays lists of press times into a BackPressExitRule and compares the outcome of every press with
 * a table, fixing the limit between a hint and an exit at two seconds, inclusive.
 */
#include "ui/navigation/BackPressExitRule.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace std::chrono_literals;
using Outcome = BackPressExitRule::Outcome;

struct Case {
    const char* name;
    std::vector<std::chrono::milliseconds> pressesAt;
    std::vector<Outcome> expected;
};

TEST(BackPressExitRuleTest, SecondPressWithinTwoSecondsExits) {
    // The last case shows that a late press starts a new wait: 4000 ms is 4 s after the first
    // press but 1 s after the second, so it exits.
    const std::vector<Case> cases{
        {"1.5 s apart", {0ms, 1500ms}, {Outcome::showHint, Outcome::exit}},
        {"2.5 s apart", {0ms, 2500ms}, {Outcome::showHint, Outcome::showHint}},
        {"exactly 2 s", {0ms, 2000ms}, {Outcome::showHint, Outcome::exit}},
        {"3 s then 1 s", {0ms, 3000ms, 4000ms}, {Outcome::showHint, Outcome::showHint, Outcome::exit}},
    };
    for (const Case& c : cases) {
        // The rule remembers earlier presses, so each case needs a new one.
        BackPressExitRule rule;
        const auto start = std::chrono::steady_clock::time_point(100s);
        std::vector<Outcome> outcomes;
        for (auto at : c.pressesAt) {
            outcomes.push_back(rule.onBackPress(start + at));
        }
        EXPECT_EQ(outcomes, c.expected) << c.name;
    }
}

}  // namespace

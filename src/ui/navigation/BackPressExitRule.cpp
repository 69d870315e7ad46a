/*
 * Remembers the last press that showed the hint. With presses at 0, 2 and 2.5 seconds the outcomes
 * are showHint, exit and showHint, because an exit leaves the stored time unchanged.
 */
#include "ui/navigation/BackPressExitRule.h"

BackPressExitRule::Outcome BackPressExitRule::onBackPress(std::chrono::steady_clock::time_point now) {
    if (!lastBackPressAt_ || now - *lastBackPressAt_ > std::chrono::seconds(2)) {
        lastBackPressAt_ = now;
        return Outcome::showHint;
    }
    return Outcome::exit;
}

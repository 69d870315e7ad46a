#pragma once

#include "platform/core/ChangeNotifier.h"

#include <utility>

// Holds one value; every setState notifies, even when the new value equals the old one.
template <class S>
class StateNotifier : public ChangeNotifier {
public:
    explicit StateNotifier(S initial = S{}) : state_(std::move(initial)) {}

    const S& state() const { return state_; }

    void setState(S next) {
        state_ = std::move(next);
        emit changed();
    }

private:
    S state_;
};

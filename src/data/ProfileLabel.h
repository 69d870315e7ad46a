#pragma once

#include <QString>

#include <cstdint>

// A measurement profile's label as stored: all that lists of orders read of a profile.
struct ProfileLabel {
    std::int64_t id = 0;
    QString label;

    bool operator==(const ProfileLabel&) const = default;
};

#pragma once

#include <QString>

#include <optional>

// A picture picked for an order that has not been saved yet; it becomes an image row with the order.
struct PendingOrderImage {
    QString path;  // the stored copy in the images folder
    QString type;
    std::optional<QString> notes;  // trimmed, none when empty

    bool operator==(const PendingOrderImage&) const = default;
};

#pragma once

#include <exception>
#include <optional>

// The three kinds of network trouble that the directory screen and its map tell apart, each with
// its own message; any other failure (a service answer, a bad body) is none of them.
enum class NetworkTrouble { connection, timeLimit, otherClient };

std::optional<NetworkTrouble> networkTroubleOf(const std::exception_ptr& failure);

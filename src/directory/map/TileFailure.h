#pragma once

// What went wrong with a map tile: the network itself (refused, unreachable, timed out), or anything
// else (an HTTP error status, a body that is not a picture).
enum class TileFailure { network, other };

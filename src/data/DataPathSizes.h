#pragma once

#include <cstddef>
#include <cstdint>

// Every size that chooses how rows travel from the file to the screens, with why it is that size.
namespace DataPathSizes {

// A write that changes more rows of one table than this is told as a reset of the table: its rows are
// read again one statement each, and past a few thousand one whole read (on workers) is quicker.
inline constexpr std::size_t mostListedRows = 2000;

// Rows are held in chunks of about this many: a save makes one chunk anew (a copy of its pointers) and
// the list of chunks, which stays small in a table of a million rows.
inline constexpr std::size_t rowsPerChunk = 1024;
// A chunk grown past this is cut in two; one shrunk below the least takes in its neighbour.
inline constexpr std::size_t mostRowsPerChunk = 2 * rowsPerChunk;
inline constexpr std::size_t leastRowsPerChunk = rowsPerChunk / 4;

// A whole table that may hold at least this many rows is read on workers: below that the read takes
// less than a frame.
inline constexpr std::int64_t workerReadFromRows = 5000;
// Each worker read takes ranges of this many ids in turn, so the workers end together however the rows
// lie among the ids.
inline constexpr std::int64_t idsPerWorkerRange = 4096;
// At most this many ranges, so a table with far apart ids is not cut into millions of empty ranges.
inline constexpr std::int64_t mostWorkerRanges = 1024;
// A range is read in steps of this many rows, each its own statement, so a stop asked is heard soon.
inline constexpr std::size_t rowsPerReadStep = 2000;

// The dashboard tallies orders in blocks of 2^12 = 4,096 consecutive ids: a save tallies a few thousand
// orders again, and adding up the blocks of 200,000 orders is a few dozen additions.
inline constexpr int dashboardBlockIdBits = 12;

}  // namespace DataPathSizes

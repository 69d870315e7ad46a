#pragma once

// Resident memory of this process, in megabytes.
double residentMb();
// Bytes the allocator has handed out and not had back: unlike resident memory, it does not depend
// on which freed pages the allocator happens to reuse.
double heapInUseBytes();
// The most this process has held resident so far, in megabytes.
double peakResidentMb();

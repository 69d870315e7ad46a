#pragma once

// Resident memory of this process, in megabytes.
double residentMb();
// The most this process has held resident so far, in megabytes.
double peakResidentMb();

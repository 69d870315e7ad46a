#pragma once

// Removes what a kill or crash left half-written under a temporary name beside a lasting one: in the
// program's folders of Documents, and beside the account photo. Run at start, before anything writes
// there. Never raises: what stays is tried again at the next start.
void removeInterruptedWrites();

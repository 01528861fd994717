#pragma once

// Starts the program anew, once, with the C library told to back large
// allocations with huge pages where the system offers them (Linux gives
// them only on request). A command over a large text writes into tens of
// megabytes of fresh memory, and on virtual machines each first touch of a
// 4 KiB page is costly: a fifth of a whole sort went there. Returns without
// effect when the setting is already made or the program cannot be started
// anew; the setting is inert where the C library does not know it.
void RestartWithLargePages(char** argv);

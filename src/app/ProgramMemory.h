#pragma once

// The allocator's settings the program runs with, set by its main before anything is allocated,
// and by the benchmarks of the window's acts so that they time what a user meets.

#if defined(TARNO_FAST_ALLOCATOR_MIMALLOC)
#include <mimalloc.h>
#endif

inline void UseProgramMemorySettings()
{
#if defined(TARNO_FAST_ALLOCATOR_MIMALLOC)
    // The program's memory in large pages where the system has them. The recovery copy of a
    // document is written by a copy of the program made for the moment (RecoveryWriter): made
    // from a few hundred large pages, that copy costs the window about a millisecond, made from
    // tens of thousands of small ones up to ten times that on some machines. A load also faults
    // in fewer pages. The price is a few MiB of resident memory.
    mi_option_set(mi_option_large_os_pages, 1);
#endif
}

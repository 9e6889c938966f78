#pragma once
// Fresh memory, as a program meets it when it opens its first file. The first touch of each page
// the heap takes from the system is a page fault, and on some machines (virtualised ones above
// all) a fault costs several times the work done in the page: a benchmark whose iterations reuse
// the pages of the one before measures far less than a user waits, and a large case that runs
// once, in pages the system hands out fresh, looks slower per item than a small one that runs
// many times in warm pages, though both grow alike.
//
// MinorFaults counts the faults of the process so far: fresh_MiB counters say how much fresh
// memory an iteration took. GiveMemoryBack, between iterations (not timed), hands the freed heap
// back to the system, so that the next iteration runs in fresh memory as a first open does.

#include "app/ProgramMemory.h"

#include <cstdint>

#include <sys/resource.h>

#if defined(TARNO_FAST_ALLOCATOR_MIMALLOC)
#include <mimalloc.h>
#endif

inline int64_t MinorFaults()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// The fresh memory of faults page faults, in MiB (pages of 4 KiB).
inline double FaultedMiB(int64_t faults)
{
    return static_cast<double>(faults) * 4.0 / 1024.0;
}

// While it lives, the allocator hands what is freed back to the system at once; its Now hands
// back what it still keeps.
class FreshMemory {
public:
#if defined(TARNO_FAST_ALLOCATOR_MIMALLOC)
    FreshMemory()
        : m_delay(mi_option_get(mi_option_decommit_delay)),
          m_segmentDelay(mi_option_get(mi_option_segment_decommit_delay))
    {
        mi_option_set(mi_option_decommit_delay, 0);
        mi_option_set(mi_option_segment_decommit_delay, 0);
    }
    ~FreshMemory()
    {
        mi_option_set(mi_option_decommit_delay, m_delay);
        mi_option_set(mi_option_segment_decommit_delay, m_segmentDelay);
    }
    void Now() { mi_collect(true); }
#else
    // Another allocator keeps its own ways: iterations may then reuse warm pages, and the
    // figures are lower.
    FreshMemory() = default;
    void Now() {}
#endif
    FreshMemory(const FreshMemory&) = delete;
    FreshMemory& operator=(const FreshMemory&) = delete;

private:
#if defined(TARNO_FAST_ALLOCATOR_MIMALLOC)
    long m_delay;
    long m_segmentDelay;
#endif
};

// While it lives, the heap runs with the editor's settings (UseProgramMemorySettings: large pages
// where the system has them, so that a 4 KiB page fault per 4 KiB of a new document becomes one
// per 2 MiB). What a user of the editor waits for is measured with it; the allocator's own ways
// are put back when it goes.
class EditorMemory {
public:
#if defined(TARNO_FAST_ALLOCATOR_MIMALLOC)
    EditorMemory() : m_largePages(mi_option_get(mi_option_large_os_pages)) { UseProgramMemorySettings(); }
    ~EditorMemory() { mi_option_set(mi_option_large_os_pages, m_largePages); }
#else
    EditorMemory() = default;
#endif
    EditorMemory(const EditorMemory&) = delete;
    EditorMemory& operator=(const EditorMemory&) = delete;

private:
#if defined(TARNO_FAST_ALLOCATOR_MIMALLOC)
    long m_largePages;
#endif
};

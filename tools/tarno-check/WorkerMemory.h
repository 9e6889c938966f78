#pragma once
// How the memory of tarno-check's workers is taken from the system. Each worker thread has a
// heap of its own, and the first touch of each fresh page of it is a page fault; on some
// machines (virtualised ones above all) a fault costs far more than filling the page, and with
// several workers those faults cost about as much CPU as the checks themselves. Where the
// program allocates through mimalloc, a worker's heap is therefore committed at once and asked
// for large pages (where the system has them): a worker's first files fault in a few large
// pages instead of hundreds of small ones. The price is resident memory, a few MiB a worker,
// which a command that ends after its files can pay. Programs that link another allocator, and
// the tests, keep its own ways.

#if defined(TARNO_FAST_ALLOCATOR_MIMALLOC)
#include <mimalloc.h>
#endif

// Sets the allocator's options for the workers while it lives, and puts back the ones it found
// when it goes (for a benchmark that runs beside others in one process). Only memory taken
// after it is made is concerned.
class WorkerMemory {
public:
#if defined(TARNO_FAST_ALLOCATOR_MIMALLOC)
    WorkerMemory()
        : m_largePages(mi_option_get(mi_option_large_os_pages)),
          m_commitDelay(mi_option_get(mi_option_eager_commit_delay))
    {
        mi_option_set(mi_option_large_os_pages, 1);
        // A heap's first segment is committed at once too: only memory committed whole can be
        // given large pages.
        mi_option_set(mi_option_eager_commit_delay, 0);
    }
    ~WorkerMemory()
    {
        mi_option_set(mi_option_large_os_pages, m_largePages);
        mi_option_set(mi_option_eager_commit_delay, m_commitDelay);
    }
#else
    WorkerMemory() = default;
#endif
    WorkerMemory(const WorkerMemory&) = delete;
    WorkerMemory& operator=(const WorkerMemory&) = delete;

private:
#if defined(TARNO_FAST_ALLOCATOR_MIMALLOC)
    long m_largePages;
    long m_commitDelay;
#endif
};

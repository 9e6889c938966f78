#pragma once
// A thread of tarno-check's workers, joined when it goes.
//
// Its stack is smaller than the system's default for threads (often 8 MiB): the deepest check
// of the corpus, of every fuzz seed and mutation and of a 10 MB file needs under 160 KiB, so
// 2 MiB leaves wide room. The size matters when the checks run more than once in a process:
// the C library keeps the stacks of ended threads for new ones only up to some 40 MiB in all,
// and seven 8 MiB stacks do not fit, so every run mapped some stacks afresh and unmapped them
// again when its threads were joined, each costing the starting or the joining thread far more
// than the start itself.

#include <functional>

#include <pthread.h>

class WorkerThread {
public:
    static constexpr size_t kStackSize = size_t{2} << 20;

    // Runs body on a new thread, if the system starts one; if not, body never runs.
    explicit WorkerThread(std::function<void()> body);
    ~WorkerThread();
    WorkerThread(const WorkerThread&) = delete;
    WorkerThread& operator=(const WorkerThread&) = delete;

private:
    static void* Main(void* self);

    std::function<void()> m_body;
    pthread_t m_thread{};
    bool m_started = false;
};

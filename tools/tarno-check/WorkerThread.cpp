/*
 * Runs a stored function on a POSIX thread and waits for it in the destructor; m_started stays
 * false when the start fails, so nothing is joined then.
 */
#include "WorkerThread.h"

WorkerThread::WorkerThread(std::function<void()> body) : m_body(std::move(body))
{
    pthread_attr_t attributes;
    if (pthread_attr_init(&attributes) != 0)
        return;
    // Where the size is refused, the thread has the default stack.
    pthread_attr_setstacksize(&attributes, kStackSize);
    // The new thread reaches m_body through this, so the object must stay in place until the join.
    m_started = pthread_create(&m_thread, &attributes, &WorkerThread::Main, this) == 0;
    pthread_attr_destroy(&attributes);
}

WorkerThread::~WorkerThread()
{
    if (m_started)
        pthread_join(m_thread, nullptr);
}

void* WorkerThread::Main(void* self)
{
    static_cast<WorkerThread*>(self)->m_body();
    return nullptr;
}

#include "model/LargePages.h"

#include <cstdint>

#if defined(__linux__)
#include <charconv>

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace {

#if defined(__linux__) && defined(MADV_HUGEPAGE)
// The size of a large page, or 0 where the system has none to give.
std::uintptr_t LargePageSize()
{
    static const std::uintptr_t size = [] {
        std::uintptr_t bytes = 0;
        int descriptor = open("/sys/kernel/mm/transparent_hugepage/hpage_pmd_size", O_RDONLY | O_CLOEXEC);
        if (descriptor < 0)
            return bytes;
        char text[32];
        ssize_t got = read(descriptor, text, sizeof text);
        close(descriptor);
        if (got > 0)
            std::from_chars(text, text + got, bytes);
        // Only a power of two can align an address.
        return (bytes & (bytes - 1)) == 0 ? bytes : 0;
    }();
    return size;
}
#endif

}  // namespace

void PreferLargePages(void* start, std::size_t size)
{
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    const std::uintptr_t page = LargePageSize();
    if (page == 0 || size < page)
        return;
    const auto first = reinterpret_cast<std::uintptr_t>(start);
    const std::uintptr_t begin = (first + page - 1) & ~(page - 1);
    const std::uintptr_t end = (first + size) & ~(page - 1);
    // Only advice: a refusal leaves small pages, which work as well, only slower.
    if (end > begin)
        madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
#else
    (void)start;
    (void)size;
#endif
}

void ReserveWithLargePages(std::string& text, std::size_t size)
{
    text.reserve(size);
    PreferLargePages(text.data(), text.capacity());
}

#pragma once
// Where the system offers them, a buffer of megabytes about to be written through is better
// backed by large pages: each first touch of fresh memory is a page fault, and on some machines
// (virtualised ones above all) a fault costs far more than filling the page it brings.

#include <cstddef>
#include <string>

// Asks for large pages under the whole large pages that [start, start + size) covers; the
// bytes before the first and after the last keep small ones. A large page is taken whole at
// its first touch, so a buffer filled only in part takes at most one large page more than it
// fills. Does nothing where the system has no large pages, and for a buffer smaller than one.
void PreferLargePages(void* start, std::size_t size);

// Makes room in text for size bytes in all, under large pages where it can: for a buffer that
// will be written through, such as a whole file read or about to be written.
void ReserveWithLargePages(std::string& text, std::size_t size);

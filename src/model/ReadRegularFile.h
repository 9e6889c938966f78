#pragma once
// Reads a whole file that may be anything the user or a script names: only a regular file is
// read (a device may never end, a pipe without a writer waits for ever), and none larger than
// far more than any EDS holds, so that a mistaken choice gives a message instead of a hang.

#include <cstdint>
#include <string>

inline constexpr uint64_t kLargestReadableFile = uint64_t{1} << 30;

// Reads the file at path (links followed) into bytes. False, with reason set, when it cannot:
// the system's explanation, "not a regular file", or "larger than 1 GiB".
bool ReadRegularFile(const std::string& path, std::string& bytes, std::string& reason);

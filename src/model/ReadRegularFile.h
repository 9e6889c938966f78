#pragma once
// Reads a file that may be anything the user or a script names: only a regular file is read (a
// device may never end, a pipe without a writer waits for ever), and never more than the caller
// asks for, so that a mistaken choice gives a message instead of a hang.

#include <cstddef>
#include <cstdint>
#include <string>

inline constexpr uint64_t kLargestReadableFile = uint64_t{1} << 30;

// A regular file open for reading; closed when it goes.
class RegularFile {
public:
    RegularFile() = default;
    RegularFile(const RegularFile&) = delete;
    RegularFile& operator=(const RegularFile&) = delete;
    ~RegularFile();

    // Opens the file at path (links followed). False, with reason set, when it cannot: the
    // system's explanation or "not a regular file".
    bool Open(const std::string& path, std::string& reason);
    // The size the file had when it was opened.
    uint64_t Size() const { return m_size; }
    // Appends at most `most` further bytes to bytes; fewer only at the end of the file. False,
    // with reason set, on a read failure.
    bool Read(std::string& bytes, std::size_t most, std::string& reason);
    // Reads at most `most` further bytes into `into` (nothing is cleared first); got tells how
    // many, 0 at the end of the file. False, with reason set, on a read failure.
    bool ReadInto(char* into, std::size_t most, std::size_t& got, std::string& reason);

private:
    int m_descriptor = -1;
    uint64_t m_size = 0;
    // The bytes Read has given since the file was opened.
    uint64_t m_read = 0;
};

// Reads the file at path (links followed) into bytes. False, with reason set, when it cannot:
// the system's explanation, "not a regular file", or "larger than 1 GiB".
bool ReadRegularFile(const std::string& path, std::string& bytes, std::string& reason);

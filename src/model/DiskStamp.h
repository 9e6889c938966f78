#pragma once
// What a file on disk looked like when a document last read or wrote it: whether it was
// there, its size and modification time, and where known a hash of its bytes. Compared with
// the file as it is now, it tells whether someone else changed the file since.

#include <cstdint>
#include <optional>
#include <string>

struct DiskStamp {
    bool exists = false;
    uint64_t size = 0;
    // Nanoseconds since 1970, as the file system keeps them.
    int64_t modified = 0;
    // ContentHash of the file's bytes, when they were hashed.
    std::optional<uint64_t> hash;

    // The file at path (links followed) as it stands: its size and time, not its bytes. A path
    // where no regular file stands gives a stamp that does not exist.
    static DiskStamp Of(const std::string& path);
    // The same with the hash of the file's bytes; without the hash when they cannot be read.
    static DiskStamp WithHashOf(const std::string& path);

    // Whether both are there with the same size and time, or neither is there.
    bool SameTimes(const DiskStamp& other) const
    {
        return exists == other.exists && (!exists || (size == other.size && modified == other.modified));
    }
};

enum class DiskChange {
    None,
    // There with another size, time or (where compared) bytes; or there again after it was not.
    Changed,
    // Gone: deleted, or moved away.
    Gone,
};

// How the file at path stands against then. With compareBytes, a file of the same size and time
// is read and its bytes compared with then's hash, where then has one.
DiskChange CheckDisk(const DiskStamp& then, const std::string& path, bool compareBytes);

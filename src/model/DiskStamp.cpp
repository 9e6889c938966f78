/*
 * Takes the size and modification time of a file from one stat call, adds a hash of its bytes on
 * request, and compares the result with an earlier stamp. CheckDisk goes from cheap to costly: the
 * bytes are read only when existence, size and time agree, the caller asks for it and the earlier
 * stamp holds a hash.
 */
#include "model/DiskStamp.h"

#include "model/ContentHash.h"
#include "model/ReadRegularFile.h"

#include <memory>
#include <string_view>

#include <sys/stat.h>

DiskStamp DiskStamp::Of(const std::string& path)
{
    DiskStamp stamp;
    struct stat status {};
    if (path.empty() || stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return stamp;
    stamp.exists = true;
    stamp.size = static_cast<uint64_t>(status.st_size);
    // Widened before the multiplication, so that it runs in 64 bits: 2 s and 5 ns give 2000000005.
    stamp.modified = static_cast<int64_t>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec;
    return stamp;
}

DiskStamp DiskStamp::WithHashOf(const std::string& path)
{
    DiskStamp stamp = Of(path);
    if (!stamp.exists)
        return stamp;
    // A piece at a time: a large file is never held whole; the buffer is read into as it
    // stands, never cleared.
    constexpr size_t kPiece = size_t{1} << 20;
    RegularFile file;
    std::string reason;
    if (!file.Open(path, reason))
        return stamp;
    const auto piece = std::make_unique_for_overwrite<char[]>(kPiece);
    ContentHash hash;
    uint64_t total = 0;
    size_t got = 0;
    // A read of 0 bytes ends the loop; the limit on total ends it for a file that keeps growing.
    do {
        if (!file.ReadInto(piece.get(), kPiece, got, reason))
            return stamp;
        hash.Add(std::string_view(piece.get(), got));
        total += got;
    } while (got > 0 && total <= kLargestReadableFile);
    stamp.hash = hash.Value();
    return stamp;
}

DiskChange CheckDisk(const DiskStamp& then, const std::string& path, bool compareBytes)
{
    const DiskStamp now = DiskStamp::Of(path);
    if (then.exists && !now.exists)
        return DiskChange::Gone;
    if (!now.SameTimes(then))
        return DiskChange::Changed;
    if (!now.exists || !compareBytes || !then.hash)
        return DiskChange::None;
    // When the bytes cannot be read, read has no hash, and equal size and time alone give None.
    const DiskStamp read = DiskStamp::WithHashOf(path);
    // Changed while it was read, or changed in its bytes alone.
    if (!read.SameTimes(then) || (read.hash && *read.hash != *then.hash))
        return DiskChange::Changed;
    return DiskChange::None;
}

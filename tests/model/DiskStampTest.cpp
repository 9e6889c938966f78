// What a file looked like and whether someone changed it since: size, time, bytes, gone.

#include "document/DocumentFixtures.h"
#include "model/ContentHash.h"
#include "model/DiskStamp.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>

namespace {

// Gives the file at path the modification time of stamp, as a tool that keeps times does.
void SetTime(const std::string& path, const DiskStamp& stamp)
{
    timespec times[2];
    times[0].tv_sec = 0;
    times[0].tv_nsec = UTIME_OMIT;
    times[1].tv_sec = static_cast<time_t>(stamp.modified / 1'000'000'000);
    times[1].tv_nsec = static_cast<long>(stamp.modified % 1'000'000'000);
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, 0), 0);
}

}  // namespace

TEST(ContentHashTest, PiecesOfAnySizeHashAsTheWholeAndEveryByteCounts)
{
    std::string text;
    for (int i = 0; i < 200; ++i)
        text += static_cast<char>('a' + i % 26);
    const uint64_t whole = ContentHash::Of(text);
    for (size_t cut : {size_t{1}, size_t{7}, size_t{15}, size_t{16}, size_t{17}, size_t{199}}) {
        ContentHash pieces;
        for (size_t at = 0; at < text.size(); at += cut)
            pieces.Add(std::string_view(text).substr(at, cut));
        EXPECT_EQ(pieces.Value(), whole) << cut;
    }
    // A byte changed anywhere, a trailing zero byte, a byte less.
    for (size_t at : {size_t{0}, size_t{100}, size_t{199}}) {
        std::string changed = text;
        changed[at] ^= 1;
        EXPECT_NE(ContentHash::Of(changed), whole) << at;
    }
    EXPECT_NE(ContentHash::Of(text + std::string(1, '\0')), whole);
    EXPECT_NE(ContentHash::Of(std::string_view(text).substr(1)), whole);
    EXPECT_NE(ContentHash::Of(""), ContentHash::Of(std::string(1, '\0')));
}

// A recovery file keeps the hash of its text: the hash of given bytes never changes from one
// version of the program to the next.
TEST(ContentHashTest, TheHashOfGivenBytesStaysAsItWas)
{
    std::string text;
    for (int i = 0; i < 200; ++i)
        text += static_cast<char>('a' + i % 26);
    EXPECT_EQ(ContentHash::Of(""), 0x3435581c5e7e2f59ull);
    EXPECT_EQ(ContentHash::Of("[File]\r\n"), 0x83e86efa3aee1526ull);
    EXPECT_EQ(ContentHash::Of(text), 0x075b92748bb179a6ull);
}

TEST(DiskStampTest, ASizeATimeOrTheBytesTellAChangeAndAMissingFileIsGone)
{
    TempDir dir;
    const std::string path = dir / "device.eds";
    WriteBytes(path, "[File]\r\n");
    const DiskStamp seen = DiskStamp::WithHashOf(path);
    ASSERT_TRUE(seen.exists);
    EXPECT_EQ(seen.size, 8u);
    ASSERT_TRUE(seen.hash);
    EXPECT_EQ(*seen.hash, ContentHash::Of("[File]\r\n"));
    EXPECT_EQ(CheckDisk(seen, path, true), DiskChange::None);

    // Other bytes of the same size under the same time: only the bytes tell.
    WriteBytes(path, "[Fila]\r\n");
    SetTime(path, seen);
    EXPECT_EQ(CheckDisk(seen, path, false), DiskChange::None);
    EXPECT_EQ(CheckDisk(seen, path, true), DiskChange::Changed);

    // Another size, another time.
    WriteBytes(path, "[File]\r\n\r\n");
    SetTime(path, seen);
    EXPECT_EQ(CheckDisk(seen, path, false), DiskChange::Changed);
    WriteBytes(path, "[File]\r\n");
    DiskStamp later = seen;
    later.modified += 1'000'000'000;
    SetTime(path, later);
    EXPECT_EQ(CheckDisk(seen, path, false), DiskChange::Changed);

    // Replaced by a rename, as editors and git write files: the same bytes and time are no
    // change; other ones are.
    const std::string other = dir / "other";
    WriteBytes(other, "[File]\r\n");
    SetTime(other, seen);
    std::filesystem::rename(other, path);
    EXPECT_EQ(CheckDisk(seen, path, true), DiskChange::None);

    std::filesystem::remove(path);
    EXPECT_EQ(CheckDisk(seen, path, true), DiskChange::Gone);
    EXPECT_FALSE(DiskStamp::Of(path).exists);
    // A file where none was is a change; a folder is no file.
    EXPECT_EQ(CheckDisk(DiskStamp{}, path, true), DiskChange::None);
    std::filesystem::create_directory(path);
    EXPECT_EQ(CheckDisk(seen, path, true), DiskChange::Gone);
    std::filesystem::remove(path);
    WriteBytes(path, "x");
    EXPECT_EQ(CheckDisk(DiskStamp{}, path, true), DiskChange::Changed);
}

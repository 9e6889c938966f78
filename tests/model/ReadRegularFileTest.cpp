// Reading a file whole, or in pieces of a size the caller chooses: every byte, nothing more,
// whatever the size, and a system file whose size says nothing is read to its end too.

#include "model/ReadRegularFile.h"
#include "support/EdsFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

std::string Bytes(size_t size)
{
    std::string bytes(size, '\0');
    for (size_t i = 0; i < size; ++i)
        bytes[i] = static_cast<char>((i * 131 + i / 251) & 0xff);
    return bytes;
}

}  // namespace

// Sizes around the reads' own piece (64 KiB) and a file of several pieces.
TEST(ReadRegularFileTest, ReadsEveryByteWholeOrInPieces)
{
    TempDir dir;
    for (size_t size : {size_t{0}, size_t{1}, size_t{65535}, size_t{65536}, size_t{65537}, size_t{300001}}) {
        const std::string path = dir / ("f" + std::to_string(size));
        const std::string expected = Bytes(size);
        WriteBytes(path, expected);

        std::string whole = "left over";
        std::string reason;
        ASSERT_TRUE(ReadRegularFile(path, whole, reason)) << size << ": " << reason;
        EXPECT_TRUE(whole == expected) << size;

        // As a viewer reads it: a piece at a time into a string of its own, never more than asked.
        for (size_t piece : {size_t{1000}, size_t{65536}}) {
            RegularFile file;
            ASSERT_TRUE(file.Open(path, reason)) << reason;
            EXPECT_EQ(file.Size(), size);
            std::string pieces;
            while (pieces.size() < size) {
                const size_t before = pieces.size();
                ASSERT_TRUE(file.Read(pieces, std::min(piece, size - before), reason)) << reason;
                ASSERT_GT(pieces.size(), before) << size << " in pieces of " << piece;
                ASSERT_LE(pieces.size() - before, piece);
            }
            EXPECT_TRUE(pieces == expected) << size << " in pieces of " << piece;
        }
    }
}

// The system's own files give a size of 0 and hold text all the same.
TEST(ReadRegularFileTest, ReadsASystemFileWithoutSizeToItsEnd)
{
    std::string bytes;
    std::string reason;
    ASSERT_TRUE(ReadRegularFile("/proc/self/status", bytes, reason)) << reason;
    EXPECT_NE(bytes.find("Name:"), std::string::npos);
    EXPECT_NE(bytes.find("Threads:"), std::string::npos);
    EXPECT_EQ(bytes.back(), '\n');
}

// Replacing a file: the order of writing, flushing and renaming, the failures that leave the old
// file and nothing else, what may be replaced, and the permissions of the new file.

#include "document/DocumentFixtures.h"
#include "model/FileReplacer.h"
#include "support/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using Strings = std::vector<std::string>;

Strings FilesIn(const TempDir& dir)
{
    Strings names;
    for (const auto& entry : fs::directory_iterator(dir.Path()))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Notes what stands under the target's name each time something is flushed to the disk.
class WatchedReplacer : public FileReplacer {
public:
    using FileReplacer::FileReplacer;

    struct Flush {
        bool folder;
        // For a file, its size at the flush.
        long long size;
        std::string target;
        bool operator==(const Flush&) const = default;
    };
    std::vector<Flush> flushes;

protected:
    bool Sync(int descriptor) override
    {
        struct stat status {};
        fstat(descriptor, &status);
        flushes.push_back({S_ISDIR(status.st_mode), S_ISDIR(status.st_mode) ? 0 : status.st_size, ReadBytes(Target())});
        return FileReplacer::Sync(descriptor);
    }
};

}  // namespace

// The new bytes are whole on the disk before they take the name; the folder follows the rename.
TEST(FileReplacerTest, FlushesTheFileBeforeTheRenameAndTheFolderAfterIt)
{
    TempDir dir;
    WriteBytes(dir / "a.eds", "old");
    WatchedReplacer file(dir / "a.eds");
    ASSERT_TRUE(file.Write("new bytes"));
    EXPECT_EQ(ReadBytes(dir / "a.eds"), "old");
    ASSERT_TRUE(file.Commit());
    using Flush = WatchedReplacer::Flush;
    EXPECT_EQ(file.flushes, (std::vector<Flush>{{false, 9, "old"}, {true, 0, "new bytes"}}));
    EXPECT_EQ(FilesIn(dir), Strings{"a.eds"});
}

// A full disk, or a replacement given up before its commit: the old file as it was, and no
// temporary file left.
TEST(FileReplacerTest, AFailureLeavesTheOldFileAndNothingElse)
{
    TempDir dir;
    WriteBytes(dir / "a.eds", "old");
    std::string reason;
    {
        FileSizeLimit full(1000);
        EXPECT_FALSE(FileReplacer::Replace(dir / "a.eds", std::string(5000, 'x'), &reason));
    }
    EXPECT_EQ(reason, "File too large");
    {
        FileReplacer abandoned(dir / "a.eds");
        ASSERT_TRUE(abandoned.Write("new"));
        EXPECT_EQ(FilesIn(dir).size(), 2u);
    }
    EXPECT_EQ(ReadBytes(dir / "a.eds"), "old");
    EXPECT_EQ(FilesIn(dir), Strings{"a.eds"});
}

// Bytes given in pieces: the old file stays until the commit, and the new one is flushed whole
// before it. A full disk halfway leaves the old file and nothing else, and the steps after the
// failure keep its reason.
TEST(FileReplacerTest, BytesGivenInPiecesReplaceTheFileAsBytesGivenWhole)
{
    TempDir dir;
    WriteBytes(dir / "a.eds", "old");
    WatchedReplacer file(dir / "a.eds");
    ASSERT_TRUE(file.Begin());
    for (const char* piece : {"one ", "", "two ", "three"})
        ASSERT_TRUE(file.Append(piece)) << piece;
    EXPECT_EQ(ReadBytes(dir / "a.eds"), "old");
    ASSERT_TRUE(file.Finish());
    ASSERT_TRUE(file.Commit());
    using Flush = WatchedReplacer::Flush;
    EXPECT_EQ(file.flushes, (std::vector<Flush>{{false, 13, "old"}, {true, 0, "one two three"}}));
    EXPECT_EQ(FilesIn(dir), Strings{"a.eds"});

    FileReplacer full(dir / "a.eds");
    {
        FileSizeLimit limit(1000);
        ASSERT_TRUE(full.Begin());
        ASSERT_TRUE(full.Append(std::string(600, 'x')));
        EXPECT_FALSE(full.Append(std::string(600, 'y')));
    }
    EXPECT_EQ(FilesIn(dir), Strings{"a.eds"});
    EXPECT_FALSE(full.Append("z"));
    EXPECT_FALSE(full.Finish());
    EXPECT_FALSE(full.Commit());
    EXPECT_EQ(full.Reason(), "File too large");
    EXPECT_EQ(ReadBytes(dir / "a.eds"), "one two three");
}

// What may stand under the name: a folder, a device or a pipe never; a file that no one may
// write only when asked for (a backup of the program's own). A link is followed to the file it
// names, also one that does not exist yet, unless the link itself is to be replaced.
TEST(FileReplacerTest, ReplacesOnlyWhatItMay)
{
    TempDir dir;
    fs::create_directory(dir / "folder");
    ASSERT_EQ(mkfifo((dir / "pipe").c_str(), 0644), 0);
    WriteBytes(dir / "read-only", "old");
    fs::permissions(dir / "read-only", fs::perms::owner_read | fs::perms::group_read);
    WriteBytes(dir / "named", "old");
    fs::create_symlink("named", dir / "link");
    fs::create_symlink("later", dir / "dangling");
    FileReplaceOptions own;
    own.followLinks = false;
    own.replaceReadOnly = true;
    const struct {
        std::string name;
        FileReplaceOptions options;
        std::string reason;
    } cases[] = {
        {"folder", {}, "Is a directory"},
        {"pipe", {}, "not a regular file"},
        {"pipe", own, "not a regular file"},
        {"read-only", {}, "the file is read-only"},
        {"read-only", own, ""},
        {"link", {}, ""},
        {"dangling", {}, ""},
    };
    for (const auto& c : cases) {
        std::string reason;
        EXPECT_EQ(FileReplacer::Replace(dir / c.name, "new", &reason, c.options), c.reason.empty()) << c.name;
        EXPECT_EQ(reason, c.reason) << c.name;
    }
    EXPECT_EQ(ReadBytes(dir / "read-only"), "new");
    EXPECT_EQ(ReadBytes(dir / "named"), "new");
    EXPECT_EQ(ReadBytes(dir / "later"), "new");
    EXPECT_TRUE(fs::is_symlink(dir / "link"));
    EXPECT_TRUE(fs::is_symlink(dir / "dangling"));
    EXPECT_TRUE(fs::is_fifo(dir / "pipe"));

    // A link replaced itself: the file it named keeps its bytes.
    ASSERT_TRUE(FileReplacer::Replace(dir / "link", "the link's own", nullptr, own));
    EXPECT_FALSE(fs::is_symlink(dir / "link"));
    EXPECT_EQ(ReadBytes(dir / "named"), "new");
    EXPECT_EQ(FilesIn(dir), (Strings{"dangling", "folder", "later", "link", "named", "pipe", "read-only"}));
}

// The new file takes the permissions of the file it replaces, or those it is given; a file that
// did not exist gets what a new file gets.
TEST(FileReplacerTest, PermissionsOfTheNewFile)
{
    using fs::perms;
    TempDir dir;
    WriteBytes(dir / "private", "old");
    fs::permissions(dir / "private", perms::owner_read | perms::owner_write | perms::group_read);
    ASSERT_TRUE(FileReplacer::Replace(dir / "private", "new"));
    EXPECT_EQ(fs::status(dir / "private").permissions(), perms::owner_read | perms::owner_write | perms::group_read);

    FileReplaceOptions given;
    given.permissions = 0600;
    ASSERT_TRUE(FileReplacer::Replace(dir / "private", "new", nullptr, given));
    EXPECT_EQ(fs::status(dir / "private").permissions(), perms::owner_read | perms::owner_write);

    mode_t mask = umask(022);
    umask(mask);
    WriteBytes(dir / "model", "");
    ASSERT_TRUE(FileReplacer::Replace(dir / "fresh", "new"));
    EXPECT_EQ(fs::status(dir / "fresh").permissions(), fs::status(dir / "model").permissions());
    EXPECT_EQ(static_cast<mode_t>(fs::status(dir / "fresh").permissions()), 0666 & ~mask);
}

// A file saved by another user keeps its owner and group. A root test gives the file away first;
// any user can give it one of the groups the user belongs to.
TEST(FileReplacerTest, TheOwnerAndGroupOfTheFileAreKept)
{
    TempDir dir;
    const std::string path = dir / "owned.eds";
    WriteBytes(path, "old");
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    if (geteuid() == 0) {
        ASSERT_EQ(chown(path.c_str(), 1234, 4321), 0);
    } else {
        std::vector<gid_t> groups(static_cast<size_t>(std::max(getgroups(0, nullptr), 0)));
        groups.resize(static_cast<size_t>(std::max(getgroups(static_cast<int>(groups.size()), groups.data()), 0)));
        for (gid_t group : groups)
            if (group != getegid() && chown(path.c_str(), static_cast<uid_t>(-1), group) == 0)
                break;
    }
    struct stat before {};
    ASSERT_EQ(stat(path.c_str(), &before), 0);
    ASSERT_TRUE(FileReplacer::Replace(path, "new"));
    struct stat after {};
    ASSERT_EQ(stat(path.c_str(), &after), 0);
    EXPECT_EQ(ReadBytes(path), "new");
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(after.st_mode & 07777, 0640u);
}

// An owner the process may not set leaves the file to the user who saves it, and the save
// goes on.
TEST(FileReplacerTest, AnOwnerThatCannotBeKeptIsNoFailure)
{
    class RefusedOwner : public FileReplacer {
    public:
        using FileReplacer::FileReplacer;
        int asked = 0;

    protected:
        bool SetOwner(int, unsigned, unsigned) override
        {
            ++asked;
            return false;
        }
    };
    TempDir dir;
    const std::string path = dir / "owned.eds";
    WriteBytes(path, "old");
    struct stat mine {};
    ASSERT_EQ(stat(path.c_str(), &mine), 0);
    if (geteuid() == 0) {
        ASSERT_EQ(chown(path.c_str(), 1234, 4321), 0);
    }
    RefusedOwner file(path);
    ASSERT_TRUE(file.Write("new"));
    ASSERT_TRUE(file.Commit());
    struct stat after {};
    ASSERT_EQ(stat(path.c_str(), &after), 0);
    EXPECT_EQ(ReadBytes(path), "new");
    EXPECT_EQ(after.st_uid, mine.st_uid);
    EXPECT_EQ(file.asked, geteuid() == 0 ? 1 : 0);
}

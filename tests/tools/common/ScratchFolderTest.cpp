// A scratch folder goes with everything in it when the object goes: files, folders within
// folders (more names than one reading of the folder takes), and links, which are removed
// themselves and never followed into what they name.

#include "ScratchFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace fs = std::filesystem;

namespace {

void WriteFile(const fs::path& path)
{
    std::ofstream(path) << "text";
}

TEST(ScratchFolderTest, GoesWithItsFilesFoldersAndLinksButNotWhatTheLinksName)
{
    ScratchFolder outside("tarno-scratch-outside");
    ASSERT_FALSE(outside.Path().empty());
    const fs::path kept = outside.Path() / "kept.txt";
    WriteFile(kept);

    fs::path removed;
    {
        ScratchFolder scratch("tarno-scratch");
        ASSERT_FALSE(scratch.Path().empty());
        removed = scratch.Path();
        WriteFile(removed / "one.log");
        fs::create_directories(removed / "a" / "b");
        // Long names, more than a 1 KiB reading of the folder holds.
        for (int i = 0; i < 60; ++i)
            WriteFile(removed / "a" / ("a file with a rather long name to fill the reading " + std::to_string(i)));
        WriteFile(removed / "a" / "b" / "deep.txt");
        fs::create_directory_symlink(outside.Path(), removed / "to-outside");
        fs::create_symlink(kept, removed / "to-kept");
    }
    EXPECT_FALSE(fs::exists(fs::symlink_status(removed)));
    EXPECT_TRUE(fs::exists(kept));
}

}  // namespace

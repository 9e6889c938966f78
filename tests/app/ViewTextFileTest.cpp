/*
 * Checks how the temporary file for viewing a document's text gets its name, its content and its
 * removal. The names run from LifeView.tmp through LifeView1.tmp to LifeView100.tmp, and the
 * lowest free one is taken. With all 101 held, both the choice and the write give an empty path.
 */
#include "app/ViewTextFile.h"

#include "document/DocumentFixtures.h"
#include "model/Section.h"

#include <gtest/gtest.h>
#include <filesystem>
#include <sys/stat.h>

TEST(ViewTextFileTest, FirstFreeName)
{
    TempDir dir;
    EXPECT_EQ(ViewTextFile::ChooseFileName(dir.Path().string()), dir / "LifeView.tmp");
    WriteBytes(dir / "LifeView.tmp", "x");
    for (int i = 1; i <= 5; ++i)
        WriteBytes(dir / ("LifeView" + std::to_string(i) + ".tmp"), "x");
    EXPECT_EQ(ViewTextFile::ChooseFileName(dir.Path().string()), dir / "LifeView6.tmp");
    for (int i = 6; i <= 100; ++i)
        WriteBytes(dir / ("LifeView" + std::to_string(i) + ".tmp"), "x");
    EXPECT_EQ(ViewTextFile::ChooseFileName(dir.Path().string()), "");
}

TEST(ViewTextFileTest, WritesWhatASaveWrites)
{
    OpenedEds eds("[File]\n"
                  "        DescText = \"Test\";\n"
                  "        EDSFileCRC = 0x00000000;\n"
                  "[Device]\n"
                  "        VendCode = 1;\n");
    ASSERT_NE(eds.doc, nullptr);
    // A Safety EDS carries the CRC of what is shown.
    eds.doc->SetSafety(true);
    // What opening the document left in the host is dropped, so the exact comparisons below see
    // only what Write does.
    eds.host.boxes.clear();
    eds.host.statusTexts.clear();
    eds.host.viewUpdates.clear();
    std::string path = ViewTextFile::Write(*eds.doc, eds.dir.Path().string());
    ASSERT_EQ(path, eds.dir / "LifeView.tmp");
    EXPECT_EQ(eds.host.statusTexts.back(), "Temporary View File - Save Complete");
    EXPECT_GE(eds.host.formCommits, 1);
    EXPECT_EQ(eds.host.viewUpdates, (std::vector<EDSItem*>{eds.doc->FindSection(kSectionKindFile)}));
    std::string shown = ReadBytes(path);
    EXPECT_EQ(shown, eds.doc->BuildSaveBytes());
    // The zero CRC the document was opened with must be gone from the text.
    EXPECT_EQ(shown.find("EDSFileCRC = 0x00000000;"), std::string::npos);
    ViewTextFile::Remove(path);
    EXPECT_FALSE(Exists(path));

    // Index 0 stands for the name without a number, free again after Remove; empty files hold
    // their names too.
    for (int i = 0; i <= 100; ++i)
        WriteBytes(i == 0 ? eds.dir / "LifeView.tmp" : eds.dir / ("LifeView" + std::to_string(i) + ".tmp"), "");
    EXPECT_EQ(ViewTextFile::Write(*eds.doc, eds.dir.Path().string()), "");
    EXPECT_EQ(eds.host.BoxTexts(), (std::vector<std::string>{"Could not create temporary view file!"}));
}

TEST(ViewTextFileTest, ANameHeldByAPipeOrABrokenLinkIsTaken)
{
    TempDir dir;
    // Neither is a regular file with content: opening a pipe to write can block until a reader
    // comes, and an existence check that follows links misses a broken one.
    ASSERT_EQ(mkfifo((dir / "LifeView.tmp").c_str(), 0644), 0);
    std::filesystem::create_symlink(dir / "nowhere", dir / "LifeView1.tmp");
    EXPECT_EQ(ViewTextFile::ChooseFileName(dir.Path().string()), dir / "LifeView2.tmp");
}

// The recovery copy of a document: what it holds, how it is written, and every way a file that
// is not a whole copy of this version is told apart without a crash.

#include "document/DocumentFixtures.h"
#include "document/RecoveryFile.h"
#include "model/ContentHash.h"
#include "model/Section.h"
#include "support/FileSizeLimit.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace fs = std::filesystem;

namespace {

using Status = RecoveryContent::Status;

// Fills every part of the header that ExpectSameHeader compares, so a field lost or mixed up on
// the way through Bytes and Parse shows. The damage test also relies on its values: it looks for
// "Network: 3" in the bytes made from this header.
RecoveryHeader SampleHeader()
{
    RecoveryHeader header;
    // Bytes a path may hold that a line of the header may not.
    header.path = "/home/user/odd\nname 100%\x7f\x01.eds";
    // The hex escape ends at the dot, which is no hex digit, so the name holds the single byte
    // 0x01 followed by ".eds".
    header.name = "odd\nname 100%\x7f\x01.eds";
    header.networkType = NetworkType::EtherNetIP;
    header.safety = true;
    header.keptAt = 1714566896;
    header.disk.exists = true;
    header.disk.size = 12345;
    // Nineteen digits fit a signed 64-bit number but not the 53 bits a double keeps exactly, so a
    // detour through floating point would change the last digits and fail the comparison.
    header.disk.modified = 1714560000123456789;
    // The top bit is set and zeros stand in the middle, so reading the hash as a signed number or
    // dropping digits would show.
    header.disk.hash = 0x8c2f00000000a1b2ull;
    return header;
}

// Compares with EXPECT, not ASSERT, so one run reports all the fields that differ. A field added
// to RecoveryHeader needs a line here too, or the tests would not notice it getting lost.
void ExpectSameHeader(const RecoveryHeader& read, const RecoveryHeader& written)
{
    EXPECT_EQ(read.path, written.path);
    EXPECT_EQ(read.name, written.name);
    EXPECT_EQ(read.networkType, written.networkType);
    EXPECT_EQ(read.safety, written.safety);
    EXPECT_EQ(read.keptAt, written.keptAt);
    EXPECT_EQ(read.disk.exists, written.disk.exists);
    EXPECT_EQ(read.disk.size, written.disk.size);
    EXPECT_EQ(read.disk.modified, written.disk.modified);
    EXPECT_EQ(read.disk.hash, written.disk.hash);
}

}  // namespace

TEST(RecoveryFileTest, ADocumentsCopyHoldsWhatASaveWritesAndItsHeaderForItsOwnerAlone)
{
    OpenedEds opened(kMinimalEds);
    ASSERT_TRUE(opened.doc);
    CTARNODoc& doc = *opened.doc;
    // A section the check refuses (a vendor-specific one named as [Device]): a save would not
    // write the document, the copy keeps it all the same.
    Section* vendor = doc.CreateSection(kSectionKindVendorSpecific);
    ASSERT_NE(vendor, nullptr);
    vendor->m_strSectionKeyword = "Device";
    doc.SetModifiedFlag(true);
    // The refused save must leave the file and its stamp as they were after loading. The next
    // lines check this by comparing the stamp's size and hash with the bytes still on disk.
    EXPECT_FALSE(doc.OnFileSave());
    EXPECT_EQ(doc.m_diskStamp.size, fs::file_size(opened.path));
    ASSERT_TRUE(doc.m_diskStamp.hash);
    EXPECT_EQ(*doc.m_diskStamp.hash, ContentHash::Of(ReadBytes(opened.path)));

    // The name ends in ".tarno-recovery" without a further dot, so the search for
    // ".tarno-recovery." at the end of the test passes over the copy itself.
    const std::string copy = opened.dir / "1.tarno-recovery";
    RecoveryHeader header = RecoveryHeader::Of(doc, 1714566896);
    std::string reason;
    ASSERT_TRUE(RecoveryFile::Write(doc, header, copy, reason)) << reason;

    const RecoveryContent read = RecoveryFile::Read(copy);
    ASSERT_EQ(read.status, Status::Whole) << read.reason;
    ExpectSameHeader(read.header, header);
    // Checked against known values as well, because a mistake in RecoveryHeader::Of would be in
    // both the written and the read header and pass the comparison above.
    EXPECT_EQ(read.header.path, opened.path);
    EXPECT_EQ(read.header.name, "test.eds");
    EXPECT_EQ(read.text, doc.BuildSaveBytes());
    const size_t first = read.text.find("[Device]");
    ASSERT_NE(first, std::string::npos);
    // Starting one byte after the first match finds a second [Device]: the document's own section
    // and the renamed vendor section are both in the copy.
    EXPECT_NE(read.text.find("[Device]", first + 1), std::string::npos);
    // The mask leaves out special bits such as set-user-ID. What remains must be exactly 0600, so
    // neither group nor others can read the copy.
    EXPECT_EQ(fs::status(copy).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
    // Ties the file to RecoveryFile::Bytes, which is why the tests below can work on bytes in
    // memory and still speak for real files.
    EXPECT_EQ(ReadBytes(copy), RecoveryFile::Bytes(header, read.text));
    // No temporary file is left beside it.
    for (const auto& entry : fs::directory_iterator(opened.dir.Path()))
        EXPECT_EQ(entry.path().filename().string().find(".tarno-recovery."), std::string::npos) << entry.path();
}

TEST(RecoveryFileTest, AHeaderOfAnyBytesAndANewDocumentsHeaderReadBack)
{
    const RecoveryHeader odd = SampleHeader();
    RecoveryContent read = RecoveryFile::Parse(RecoveryFile::Bytes(odd, "text\r\n"));
    ASSERT_EQ(read.status, Status::Whole) << read.reason;
    ExpectSameHeader(read.header, odd);
    EXPECT_EQ(read.text, "text\r\n");

    RecoveryHeader fresh;
    fresh.name = "<No Name> #2";
    fresh.networkType = NetworkType::Generic;
    fresh.keptAt = 5;
    const std::string bytes = RecoveryFile::Bytes(fresh, "");
    // A document without a path or a file on disk gets no such lines at all, and Parse must then
    // leave those fields at their defaults.
    EXPECT_EQ(bytes.find("File:"), std::string::npos);
    EXPECT_EQ(bytes.find("Disk:"), std::string::npos);
    read = RecoveryFile::Parse(bytes);
    ASSERT_EQ(read.status, Status::Whole) << read.reason;
    ExpectSameHeader(read.header, fresh);
    // An empty text is a whole copy, not one cut short.
    EXPECT_EQ(read.text, "");
}

TEST(RecoveryFileTest, DamagedCutShortAndLaterCopiesAreToldWithoutTheirText)
{
    // The text holds "End:" both inside a value and as a line of its own. The "whole" case below
    // shows that neither is taken for the end of the copy.
    const std::string text = "[File]\r\n        DescText = \"End: 5 ab\";\r\nEnd: 3 00\r\n";
    const std::string whole = RecoveryFile::Bytes(SampleHeader(), text);
    // "Text:\n" is six bytes long, so textAt is the index of the text's first byte.
    const size_t textAt = whole.find("Text:\n") + 6;
    std::string flipped = whole;
    // Offset 3 is the "l" of "[File]", and 0x6c ^ 0x20 gives 0x4c, an "L". The length stays the
    // same, so the change can be told by the content alone.
    flipped[textAt + 3] ^= 0x20;
    std::string later = whole;
    // Both search strings here are ten characters long, as the replace calls expect. Should the
    // header's wording change, find gives npos and replace throws, so the test fails instead of
    // running on unchanged bytes.
    later.replace(later.find("Version: 1"), 10, "Version: 7\nColour: blue");
    std::string badHeader = whole;
    badHeader.replace(badHeader.find("Network: 3"), 10, "Network: x");
    // A number no network type is stored as is refused, not read as a document without a type.
    std::string badNetwork = whole;
    badNetwork.replace(badNetwork.find("Network: 3"), 10, "Network: 5");

    struct Case {
        const char* what;
        std::string bytes;
        Status status;
        const char* reason;
    };
    // The untouched copy comes first as the control: since it reads as whole, the other results
    // come from the edits made to it.
    const Case cases[] = {
        {"whole", whole, Status::Whole, ""},
        {"empty", "", Status::Damaged, "it is not a recovery file of TARNO"},
        {"another file", "[File]\r\n", Status::Damaged, "it is not a recovery file of TARNO"},
        {"cut in the header", whole.substr(0, textAt - 20), Status::Damaged, "it is cut short"},
        {"cut in the text", whole.substr(0, textAt + 10), Status::Damaged, "it is cut short"},
        {"without its last line end", whole.substr(0, whole.size() - 1), Status::Damaged, "it is cut short"},
        {"a byte changed", flipped, Status::Damaged, "its text was changed or damaged since it was kept"},
        {"a bad header line", badHeader, Status::Damaged, "its header is damaged"},
        {"a network type out of range", badNetwork, Status::Damaged, "its header is damaged"},
        {"a later version", later, Status::LaterVersion,
         "it was written by a later version of TARNO (format 7)"},
    };
    for (const Case& one : cases) {
        const RecoveryContent read = RecoveryFile::Parse(one.bytes);
        EXPECT_EQ(read.status, one.status) << one.what;
        EXPECT_EQ(read.reason, one.reason) << one.what;
        // The text is handed out for a whole copy alone; in the other cases it must be empty, even
        // where most of it could be read.
        EXPECT_EQ(read.text, one.status == Status::Whole ? text : std::string()) << one.what;
    }
    // A later version's copy still names its file for the list.
    EXPECT_EQ(RecoveryFile::Parse(later).header.path, SampleHeader().path);

    TempDir dir;
    const RecoveryContent missing = RecoveryFile::Read(dir / "gone.tarno-recovery");
    EXPECT_EQ(missing.status, Status::Unreadable);
    // The reason is the system's own message for a missing file.
    EXPECT_EQ(missing.reason, "No such file or directory");
}

TEST(RecoveryFileTest, AFolderThatTakesNoFileFailsTheCopyWithItsReasonAndKeepsTheOldOne)
{
    OpenedEds opened(kMinimalEds);
    ASSERT_TRUE(opened.doc);
    const fs::path folder = opened.dir.Path() / "recovery";
    fs::create_directory(folder);
    const std::string copy = (folder / "1.tarno-recovery").string();
    std::string reason;
    // Kept at time 1, while the later attempts use 2, so a copy that got replaced after all would
    // differ from the bytes read next.
    ASSERT_TRUE(RecoveryFile::Write(*opened.doc, RecoveryHeader::Of(*opened.doc, 1), copy, reason));
    const std::string before = ReadBytes(copy);

    // A full disk.
    {
        // Stands in for the full disk: the write fails partway with the system's file size error.
        // The object lives in its own block, apart from the checks that follow.
        FileSizeLimit full(64);
        EXPECT_FALSE(RecoveryFile::Write(*opened.doc, RecoveryHeader::Of(*opened.doc, 2), copy, reason));
    }
    EXPECT_EQ(reason, "File too large");
    EXPECT_EQ(ReadBytes(copy), before);
    // Counts the folder's entries. Just the old copy may be there, so a temporary file left by the
    // failed write would make it 2.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);

    // A folder without write permission, for whoever is not allowed to write anything.
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    // Permission bits do not hold back a user such as root, for whom the write would succeed. The
    // rights are given back before the skip, because GTEST_SKIP returns at once and the folder
    // must still be removable.
    if (::access(folder.c_str(), W_OK) == 0) {
        fs::permissions(folder, fs::perms::owner_all);
        GTEST_SKIP() << "the tests run with the right to write anything";
    }
    // Reading and entering the folder stay allowed, so the old copy can still be compared while no
    // new file can be created beside it.
    EXPECT_FALSE(RecoveryFile::Write(*opened.doc, RecoveryHeader::Of(*opened.doc, 2), copy, reason));
    EXPECT_EQ(reason, "Permission denied");
    EXPECT_EQ(ReadBytes(copy), before);
    // The checks above are EXPECTs, so this line is reached even when one fails and the temporary
    // folder can be cleaned up.
    fs::permissions(folder, fs::perms::owner_all);
}

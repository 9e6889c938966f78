// Saving: the file's layout and CRC, the backup, the safe write, the log beside the file, the
// questions and refusals of the save command.

#include "document/DocumentFixtures.h"

#include "document/EDSFileCRC.h"
#include "document/FileLayout.h"
#include "document/EditHistory.h"
#include "model/TextWriter.h"

#include "model/NewVendSpecEntry.h"
#include "model/Section.h"
#include "model/SectionKindHooks.h"
#include "model/SectionKinds.h"
#include "support/CorpusFiles.h"
#include "support/FileSizeLimit.h"
#include "support/ModelFixtures.h"

#include <fmt/printf.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Strings = std::vector<std::string>;

constexpr const char* kDevice = "[File]\n"
                                "        DescText = \"Device\";\n"
                                "        CreateDate = 01-02-2020;\n"
                                "        CreateTime = 10:00:00;\n"
                                "        ModDate = 01-02-2020;\n"
                                "        ModTime = 10:00:00;\n"
                                "        Revision = 1.0;\n"
                                "[Device]\n"
                                "        VendCode = 1;\n"
                                "        VendName = \"Vendor\";\n"
                                "        ProdType = 12;\n"
                                "        ProdTypeStr = \"Adapter\";\n"
                                "        ProdCode = 300;\n"
                                "        MajRev = 2;\n"
                                "        MinRev = 1;\n"
                                "        ProdName = \"Product\";\n";

// A Safety EDS: [File] holds an EDSFileCRC.
const std::string kSafety = std::string("[File]\n        EDSFileCRC = 0x00000000;\n") + (kDevice + 7) +
                            "[Device Classification]\n        Class1 = Safety;\n";

// No bare line feed and no bare carriage return.
bool HasOnlyCrLf(const std::string& bytes)
{
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r'))
            return false;
        if (bytes[i] == '\r' && (i + 1 == bytes.size() || bytes[i + 1] != '\n'))
            return false;
    }
    return true;
}

// The files of a folder, by name.
Strings FilesIn(const std::filesystem::path& folder)
{
    Strings names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

Strings FilesIn(const TempDir& dir)
{
    return FilesIn(dir.Path());
}

std::filesystem::perms Mode(const std::string& path)
{
    return std::filesystem::status(path).permissions();
}

constexpr size_t npos = std::string::npos;

}  // namespace

TEST(CTARNODocSaveTest, EDSFileCRC)
{
    const struct {
        std::string bytes;
        uint32_t crc;
    } cases[] = {
        {"abc", 0x156769FF},
        {"", 0xFDFDFDFD},
        {"123456789", 0x828F5900},
        // The first EDSFileCRC line alone is left out, whatever leads it; the test has case.
        {"a\r\n \t EDSFileCRC = 0x12345678;\r\nb", CTARNODoc::ComputeEDSFileCRC("a\r\nb")},
        {"EDSFileCRC = 1;\nEDSFileCRC = 2;\n", CTARNODoc::ComputeEDSFileCRC("EDSFileCRC = 9;\nEDSFileCRC = 2;\n")},
        // A line that only begins like it is kept, and the next one is judged afresh.
        {"EDSFileCRX\n  EDSFileCRC = 2;\r\nz", CTARNODoc::ComputeEDSFileCRC("EDSFileCRX\nz")},
        {"x EDSFileCRC;\nEDSFileCRC", CTARNODoc::ComputeEDSFileCRC("x EDSFileCRC;\n")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CTARNODoc::ComputeEDSFileCRC(c.bytes), c.crc) << c.bytes;
    EXPECT_NE(CTARNODoc::ComputeEDSFileCRC("EDSFileCRC = 1;\nEDSFileCRC = 2;\n"),
              CTARNODoc::ComputeEDSFileCRC("EDSFileCRC = 1;\nEDSFileCRC = 3;\n"));
    EXPECT_NE(CTARNODoc::ComputeEDSFileCRC("a\r\nEdsFileCrc = 1;\r\n"), CTARNODoc::ComputeEDSFileCRC("a\r\n"));

    TempDir dir;
    RecordingHost host;
    CTARNODoc doc(host);
    WriteBytes(dir / "abc.eds", "abc");
    EXPECT_EQ(doc.ComputeEDSFileCRCOfFile(dir / "abc.eds"), 0x156769FFu);
    EXPECT_EQ(doc.ComputeEDSFileCRCOfFile(dir / "missing.eds"), 0u);
    EXPECT_EQ(host.BoxTexts(), (Strings{"Error opening file for the calculation of the EDS File CRC.\n\nEDS will be "
                                        "saved with EDS File CRC 0."}));
}

// The CRC of a text given in pieces, cut anywhere, is the CRC of the whole text.
TEST(CTARNODocSaveTest, TheCRCOfATextInPiecesIsThatOfTheWholeText)
{
    const std::string texts[] = {
        "[File]\r\n        EDSFileCRC = 0x00000000;\r\n        Revision = 1.0;\r\n",
        "EDSFileCRX\n \t EDSFileCRC = 2;\r\nEDSFileCRC = 3;\n",
        "EDSFile\nCRC = 1;\n",
        "no CRC line\n\n",
    };
    for (const std::string& text : texts) {
        const uint32_t whole = CTARNODoc::ComputeEDSFileCRC(text);
        EDSFileCRC bytes;
        for (char c : text)
            bytes.Put(std::string_view(&c, 1));
        EXPECT_EQ(bytes.Value(), whole) << text;
        for (size_t cut = 0; cut <= text.size(); ++cut) {
            EDSFileCRC two;
            two.Put(std::string_view(text).substr(0, cut));
            two.Put(std::string_view(text).substr(cut));
            EXPECT_EQ(two.Value(), whole) << text << " cut at " << cut;
        }
    }
}

TEST(CTARNODocSaveTest, WrittenFileReadsBackToTheSameBytes)
{
    OpenedEds eds(std::string("$ written by hand\n") + kDevice +
                  "$ before the vendor section\n"
                  "[Class1_Vendor1]       $ behind the header\n"
                  "  $ before Key\n"
                  "   Key = 1,   $ behind one\n"
                  "         $ before two\n"
                  "         \"two\"; $ behind two\n"
                  "Other = 3;                                                $ far right\n"
                  "[1_Later]\n"
                  "A = 1;\n"
                  "$ the end\n");
    ASSERT_NE(eds.doc, nullptr);
    std::string out = eds.dir / "out.eds";
    ASSERT_TRUE(eds.doc->SaveEDS(out));
    std::string first = ReadBytes(out);
    EXPECT_EQ(first.rfind("$ TARNO Version 3.40.20261008 Generated Electronic Data Sheet\r\n\r\n$ written by hand\r\n"
                          "[File]\r\n",
                          0),
              0u)
        << first;
    EXPECT_TRUE(HasOnlyCrLf(first));
    EXPECT_NE(first.find("$ before the vendor section\r\n[Class1_Vendor1]$ behind the header\r\n"), std::string::npos);
    // Digit-named vendor sections and then the end comment close the file.
    EXPECT_NE(first.find("[1_Later]\r\n        A = 1;\r\n\r\n$ the end\r\n"), std::string::npos) << first;
    EXPECT_EQ(first.size() - first.find("$ the end\r\n"), std::string("$ the end\r\n").size());

    RecordingHost again;
    again.logDirectory = eds.dir.Path().string();
    auto reopened = OpenEDS(out, again);
    ASSERT_NE(reopened, nullptr);
    EXPECT_TRUE(again.boxes.empty());
    ASSERT_TRUE(reopened->SaveEDS(eds.dir / "out2.eds"));
    EXPECT_EQ(ReadBytes(eds.dir / "out2.eds"), first);
}

TEST(CTARNODocSaveTest, WhatASaveAddsByItselfTheDocumentHoldsAfterIt)
{
    // Object_Name, Object_Class_Code and Maintain_Existing_Connection are missing: the check says
    // the save adds them, and the save does, to the file and to the document.
    OpenedEds eds(std::string(kDevice) +
                  "[Connection Configuration]\n"
                  "        Revision = 1;\n"
                  "[Ingress Egress Class]\n"
                  "        Revision = 1;\n"
                  "        MaxInst = 1;\n"
                  "        Number_Of_Static_Instances = 1;\n"
                  "        Max_Number_Of_Dynamic_Instances = 0;\n");
    ASSERT_NE(eds.doc, nullptr);
    auto addedOnSave = [&] {
        CErrorLog log;
        eds.doc->Verify(&log, false);
        Strings texts;
        for (const std::string& text : LogTexts(log))
            if (text.find("will add automatically") != npos)
                texts.push_back(text.substr(0, text.find(" - This required")));
        return texts;
    };
    EXPECT_EQ(addedOnSave(), (Strings{"[Connection Configuration] - Object_Name",
                                      "[Connection Configuration] - Object_Class_Code",
                                      "[Ingress Egress Class] - Maintain_Existing_Connection",
                                      "[Ingress Egress Class] - Object_Name", "[Ingress Egress Class] - Object_Class_Code"}));
    const std::string out = eds.dir / "out.eds";
    ASSERT_TRUE(eds.doc->SaveEDS(out));
    const std::string first = ReadBytes(out);
    EXPECT_NE(first.find("[Connection Configuration]\r\n        Revision = 1;\r\n"
                         "        Object_Name = \"Connection Configuration Object\";\r\n"
                         "        Object_Class_Code = 0xF3;\r\n"),
              npos)
        << first;
    EXPECT_NE(first.find("        Maintain_Existing_Connection = 0;\r\n"), npos) << first;

    // The next check has nothing to add, and the next save writes the same bytes.
    EXPECT_TRUE(addedOnSave().empty());
    ASSERT_TRUE(eds.doc->SaveEDS(eds.dir / "again.eds"));
    EXPECT_EQ(ReadBytes(eds.dir / "again.eds"), first);
}

TEST(CTARNODocSaveTest, SafetyFileCarriesTheCRCOfItsOtherLines)
{
    OpenedEds eds(kSafety + std::string("[Class1_Vendor1]\n        Key = 1;\n"));
    ASSERT_NE(eds.doc, nullptr);
    ASSERT_TRUE(eds.doc->m_bSafety);
    ASSERT_TRUE(eds.doc->SaveEDS(eds.path));
    std::string bytes = ReadBytes(eds.path);
    uint32_t crc = CTARNODoc::ComputeEDSFileCRC(bytes);
    EXPECT_NE(bytes.find(fmt::sprintf("        EDSFileCRC = 0x%08X;\r\n", crc)), std::string::npos) << bytes;
    EXPECT_EQ(eds.host.viewUpdates, (std::vector<EDSItem*>{eds.doc->FindSection(kSectionKindFile, 0)}));
    // Saving again changes nothing.
    ASSERT_TRUE(eds.doc->SaveEDS(eds.path));
    EXPECT_EQ(ReadBytes(eds.path), bytes);
}

// The bytes a save would write, built for a look at them or for a recovery copy, carry the CRC
// of their other lines; [File] keeps the CRC it holds until a save writes the file.
TEST(CTARNODocSaveTest, TheBytesBuiltWithoutASaveLeaveTheStoredCRCAsItWas)
{
    OpenedEds eds(kSafety + std::string("[Class1_Vendor1]\n        Key = 1;\n"));
    ASSERT_NE(eds.doc, nullptr);
    ASSERT_TRUE(eds.doc->m_bSafety);
    Section* file = eds.doc->FindSectionOf(SectionRole::FileDetails);
    ASSERT_NE(file, nullptr);
    auto stored = [&] { return HooksOf(*file).edsFileCRC(*file); };
    const std::string before = stored();
    auto carriesItsCRC = [](const std::string& bytes) {
        return bytes.find(fmt::sprintf("        EDSFileCRC = 0x%08X;\r\n", CTARNODoc::ComputeEDSFileCRC(bytes))) != npos;
    };

    const std::string built = eds.doc->BuildSaveBytes();
    EXPECT_TRUE(carriesItsCRC(built)) << built;
    EXPECT_EQ(stored(), before);
    StringSink pieces;
    ASSERT_TRUE(eds.doc->WriteSaveText(pieces));
    EXPECT_EQ(pieces.text, built);
    EXPECT_EQ(stored(), before);

    // A save keeps the CRC it wrote: the document is then as its file.
    ASSERT_TRUE(eds.doc->SaveEDS(eds.path));
    EXPECT_EQ(ReadBytes(eds.path), built);
    EXPECT_EQ(stored(), fmt::sprintf("0x%08X", CTARNODoc::ComputeEDSFileCRC(built)));
}

// A file of many pieces: the save writes the bytes built whole, the CRC of them all, and a
// backup of the whole file it replaces.
TEST(CTARNODocSaveTest, ALargeSafetyFileIsSavedInPiecesAsBuiltWhole)
{
    std::string vendor = "[Class1_Vendor1]\n";
    for (int i = 0; i < 12000; ++i)
        vendor += fmt::format("        Key{} = {}; $ note {}\n", i, i, i);
    const std::string original = kSafety + vendor;
    OpenedEds eds(original);
    ASSERT_NE(eds.doc, nullptr);
    ASSERT_TRUE(eds.doc->m_bSafety);
    ASSERT_TRUE(eds.doc->OnFileSave());
    const std::string bytes = ReadBytes(eds.path);
    EXPECT_GT(bytes.size(), 4 * TextWriter::kPieceSize);
    EXPECT_EQ(bytes, eds.doc->BuildSaveBytes());
    EXPECT_NE(bytes.find(fmt::sprintf("        EDSFileCRC = 0x%08X;\r\n", CTARNODoc::ComputeEDSFileCRC(bytes))), npos);
    EXPECT_EQ(ReadBytes(eds.path + ".ebf"), original);
    ASSERT_TRUE(eds.doc->OnFileSave());
    EXPECT_EQ(ReadBytes(eds.path), bytes);
    EXPECT_EQ(ReadBytes(eds.path + ".ebf"), bytes);
}

TEST(CTARNODocSaveTest, BackupOnlyOfTheDocumentsOwnNonEmptyFile)
{
    const std::string original = std::string(kMinimalEds) + "[Class1_Vendor1]\n        Key = 1;\n";
    OpenedEds eds(original);
    ASSERT_NE(eds.doc, nullptr);
    WriteBytes(eds.path + ".ebf", "older backup");
    ASSERT_TRUE(eds.doc->OnFileSave());
    EXPECT_EQ(ReadBytes(eds.path + ".ebf"), original);
    std::string saved = ReadBytes(eds.path);
    EXPECT_NE(saved, original);

    // Save As makes none, also to the same path.
    eds.host.savePaths = {eds.dir / "other.eds", eds.path};
    ASSERT_TRUE(eds.doc->OnFileSaveAs());
    ASSERT_TRUE(eds.doc->OnFileSaveAs());
    EXPECT_EQ(ReadBytes(eds.path + ".ebf"), original);
    EXPECT_FALSE(Exists(eds.dir / "other.eds.ebf"));

    // An empty file, or none at all, needs no backup.
    std::filesystem::remove(eds.path + ".ebf");
    WriteBytes(eds.path, "");
    ASSERT_TRUE(eds.doc->OnFileSave());
    EXPECT_FALSE(Exists(eds.path + ".ebf"));
    std::filesystem::remove(eds.path);
    ASSERT_TRUE(eds.doc->OnFileSave());
    EXPECT_EQ(ReadBytes(eds.path), saved);
    EXPECT_EQ(FilesIn(eds.dir), (Strings{"other.eds", "other.log", "test.eds", "test.log"}));
}

TEST(CTARNODocSaveTest, FailedWriteSaysSoOnceAndChangesNothing)
{
    OpenedEds eds(kSafety);
    ASSERT_NE(eds.doc, nullptr);
    ASSERT_TRUE(eds.doc->m_bSafety);
    eds.doc->SetModifiedFlag(true);
    eds.host.boxes.clear();

    // A folder stands where the file should go.
    std::filesystem::create_directories(eds.dir / "taken.eds/inside");
    WriteBytes(eds.dir / "test.log", "the log of an earlier save");
    eds.host.savePaths = {eds.dir / "taken.eds", eds.dir / "missing/x.eds"};
    EXPECT_FALSE(eds.doc->OnFileSaveAs());
    EXPECT_FALSE(eds.doc->OnFileSaveAs());
    EXPECT_EQ(eds.host.BoxTexts(), (Strings{"Error opening file for write", "Error opening file for write"}));
    EXPECT_TRUE(eds.doc->IsModified());
    EXPECT_EQ(eds.doc->m_strEDSPath, eds.path);
    EXPECT_TRUE(std::filesystem::is_directory(eds.dir / "taken.eds/inside"));
    // A save that wrote no file writes no log: the one beside the file stays.
    EXPECT_EQ(FilesIn(eds.dir), (Strings{"taken.eds", "test.eds", "test.log"}));
    EXPECT_EQ(ReadBytes(eds.dir / "test.log"), "the log of an earlier save");

    // The backup of the document's own file fails: nothing is written.
    const std::string before = ReadBytes(eds.path);
    std::filesystem::create_directories(eds.path + ".ebf" + "/inside");
    eds.host.boxes.clear();
    EXPECT_FALSE(eds.doc->OnFileSave());
    EXPECT_EQ(eds.host.BoxTexts(),
              (Strings{"Error while backup EDS file. Changes have not been saved. Please try again."}));
    EXPECT_EQ(ReadBytes(eds.path), before);
    EXPECT_TRUE(eds.doc->IsModified());
}

TEST(CTARNODocSaveTest, SaveAsProposesTheDeviceNameAndRefusesAnOpenName)
{
    OpenedEds eds(kDevice, "device.eds");
    ASSERT_NE(eds.doc, nullptr);
    EXPECT_EQ(eds.doc->GetDefaultFileName(1), "0001000C012C0200.eds");
    EXPECT_EQ(eds.doc->GetDefaultFileName(0), "device.eds");
    EXPECT_FALSE(eds.doc->OnFileSaveAs());
    EXPECT_EQ(eds.host.proposedNames, (Strings{"0001000C012C0200.eds"}));
    // The dialog starts in the folder of the file.
    EXPECT_EQ(eds.host.saveFolders, (Strings{eds.dir.Path().string()}));

    eds.host.otherOpenNames.push_back("open.eds");
    eds.host.savePaths = {eds.dir / "open.eds", eds.dir / "device.eds", eds.dir / "new.eds"};
    EXPECT_FALSE(eds.doc->OnFileSaveAs());
    EXPECT_EQ(eds.host.BoxTexts(),
              (Strings{"The EDS cannot be saved as open.eds. A file with that name is already opened."}));
    EXPECT_TRUE(eds.doc->OnFileSaveAs());
    EXPECT_TRUE(eds.doc->OnFileSaveAs());
    EXPECT_EQ(eds.doc->m_strEDSName, "new.eds");
    EXPECT_EQ(eds.doc->m_strDiskName, "new.eds");
    EXPECT_EQ(eds.doc->m_strEDSPath, eds.dir / "new.eds");
    EXPECT_EQ(eds.doc->m_strDirectory, eds.dir.Path().string());
    EXPECT_EQ(eds.host.titles.back(), "new.eds - Device");
    EXPECT_EQ(eds.host.recentFiles.back(), eds.dir / "new.eds");
    EXPECT_EQ(eds.host.openDocuments, (std::vector<CTARNODoc*>{eds.doc.get()}));
    EXPECT_TRUE(eds.host.IsDocumentOpen("new.eds"));
    EXPECT_FALSE(eds.host.IsDocumentOpen("device.eds"));
    EXPECT_FALSE(eds.doc->IsModified());
    EXPECT_TRUE(Exists(eds.dir / "new.log"));
}

TEST(CTARNODocSaveTest, ErrorsOrCancelRefuseTheSave)
{
    OpenedEds eds(kMinimalEds);
    ASSERT_NE(eds.doc, nullptr);
    Section* vendor = eds.doc->CreateSection(kSectionKindVendorSpecific);
    vendor->m_strSectionKeyword = "Device";
    eds.doc->SetModifiedFlag(true);
    const std::string before = ReadBytes(eds.path);

    EXPECT_FALSE(eds.doc->OnFileSave());
    ASSERT_EQ(eds.host.boxes.size(), 1u);
    EXPECT_EQ(eds.host.boxes[0].text, "This file contains errors that must be fixed before saving.");
    EXPECT_EQ(eds.host.boxes[0].caption, "Error");
    EXPECT_EQ(eds.host.boxes[0].type, MB_OK | MB_ICONSTOP);
    EXPECT_EQ(eds.host.formCommits, 1);

    EXPECT_EQ(eds.host.statusTexts.back(), "Verify Complete");

    // Cancel in the dialog gives up the save; only the status bar says so.
    eds.host.errorDialogAnswer = IDCANCEL;
    EXPECT_FALSE(eds.doc->OnFileSave());
    EXPECT_EQ(eds.host.statusTexts.back(), "Save Cancelled - the file was not saved");
    eds.host.errorDialogAnswer = IDCONTINUE_ERRORS;
    eds.host.settings.expertMode = 1;
    EXPECT_FALSE(eds.doc->OnFileSave());
    EXPECT_EQ(eds.host.boxes.size(), 1u);

    // Only warnings: the dialog's Cancel alone stops the save.
    vendor->m_strSectionKeyword = "MyData";
    eds.host.errorDialogAnswer = IDCANCEL;
    EXPECT_FALSE(eds.doc->OnFileSave());
    EXPECT_EQ(eds.host.statusTexts.back(), "Save Cancelled - the file was not saved");
    EXPECT_EQ(ReadBytes(eds.path), before);
    EXPECT_TRUE(eds.doc->IsModified());
    eds.host.errorDialogAnswer = IDCONTINUE_ERRORS;
    EXPECT_TRUE(eds.doc->OnFileSave());

    // Nothing at all while the type is not set.
    eds.doc->m_networkType = NetworkType::Unknown;
    int dialogs = eds.host.errorDialogCount;
    EXPECT_FALSE(eds.doc->OnFileSave());
    EXPECT_EQ(eds.host.errorDialogCount, dialogs);
}

// A save refused for errors leaves the log of the check it refused for beside the file, in place
// of the last good save's, and nothing in the host's log folder (the folder the program was
// started from); a save given up in the errors dialog writes no log; a new document refused for
// errors has no file to put a log beside and gets none.
TEST(CTARNODocSaveTest, ARefusedSaveLeavesTheLogItRefusedForBesideTheFile)
{
    TempDir logs;
    OpenedEds eds(kMinimalEds, [&](RecordingHost& host) { host.logDirectory = logs.Path().string(); });
    ASSERT_NE(eds.doc, nullptr);
    WriteBytes(eds.dir / "test.log", "the log of the last good save");
    Section* vendor = eds.doc->CreateSection(kSectionKindVendorSpecific);
    vendor->m_strSectionKeyword = "Device";
    eds.doc->SetModifiedFlag(true);

    eds.host.errorDialogAnswer = IDCANCEL;
    EXPECT_FALSE(eds.doc->OnFileSave());
    EXPECT_EQ(ReadBytes(eds.dir / "test.log"), "the log of the last good save");

    eds.host.errorDialogAnswer = IDCONTINUE_ERRORS;
    EXPECT_FALSE(eds.doc->OnFileSave());
    EXPECT_EQ(eds.host.BoxTexts(), Strings{"This file contains errors that must be fixed before saving."});
    const std::string log = ReadBytes(eds.dir / "test.log");
    EXPECT_NE(log.find("Generated Log File"), npos);
    EXPECT_NE(log.find("Error:   [Device] - Duplicate Section or Public Section.\r\n"), npos);
    EXPECT_EQ(eds.doc->m_strLogPath, eds.dir / "test.log");
    EXPECT_TRUE(FilesIn(logs).empty());
    EXPECT_EQ(FilesIn(eds.dir), (Strings{"test.eds", "test.log"}));

    RecordingHost host;
    host.logDirectory = logs.Path().string();
    CTARNODoc fresh(host);
    fresh.OnNewDocument();
    fresh.SetEDSType(NetworkType::DeviceNet);
    Section* named = fresh.CreateSection(kSectionKindVendorSpecific);
    named->m_strSectionKeyword = "Device";
    EXPECT_FALSE(fresh.SaveEDS(std::string()));
    ASSERT_FALSE(host.BoxTexts().empty());
    EXPECT_EQ(host.BoxTexts().back(), "This file contains errors that must be fixed before saving.");
    EXPECT_TRUE(fresh.m_strLogPath.empty());
    EXPECT_TRUE(FilesIn(logs).empty());
}

// A save writes its log beside the file it saved whatever the file's name: a name without ".eds"
// gets ".log" added, and the log folder (the folder the program was started from) stays empty.
TEST(CTARNODocSaveTest, ASaveUnderAnotherExtensionWritesItsLogBesideTheFile)
{
    TempDir logs;
    OpenedEds eds(kMinimalEds, [&](RecordingHost& host) { host.logDirectory = logs.Path().string(); });
    ASSERT_NE(eds.doc, nullptr);
    eds.host.savePaths = {eds.dir / "device.txt"};
    ASSERT_TRUE(eds.doc->OnFileSaveAs());
    EXPECT_NE(ReadBytes(eds.dir / "device.txt.log").find("Generated Log File"), npos);
    EXPECT_EQ(eds.doc->m_strLogPath, eds.dir / "device.txt.log");
    EXPECT_EQ(FilesIn(eds.dir), (Strings{"device.txt", "device.txt.log", "test.eds"}));
    EXPECT_TRUE(FilesIn(logs).empty());
}

// Opening a file writes no log anywhere: not beside it, not in the log folder, not in the folder
// the program was started from; its save then writes the log beside it, replacing the one there
// (only the last ".eds" of a name gives way to ".log").
TEST(CTARNODocSaveTest, OpeningWritesNoLogAndTheSaveReplacesOnlyItsOwn)
{
    TempDir work;
    std::filesystem::path previous = std::filesystem::current_path();
    std::filesystem::current_path(work.Path());
    WriteBytes(work / "device.log", "not ours");
    WriteBytes(work / "device.txt", kMinimalEds);
    {
        TempDir dir;
        RecordingHost host;
        host.logDirectory = dir / "logs";
        std::filesystem::create_directories(host.logDirectory);
        WriteBytes(dir / "device.log", "stale");
        WriteBytes(dir / "device.EDS", kMinimalEds);
        WriteBytes(dir / "twice.eds.eds", kMinimalEds);
        auto doc = OpenEDS(dir / "device.EDS", host);
        ASSERT_NE(doc, nullptr);
        auto twice = OpenEDS(dir / "twice.eds.eds", host);
        ASSERT_NE(twice, nullptr);
        auto text = OpenEDS(work / "device.txt", host);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(FilesIn(dir), (Strings{"device.EDS", "device.log", "logs", "twice.eds.eds"}));
        EXPECT_EQ(ReadBytes(dir / "device.log"), "stale");
        EXPECT_TRUE(FilesIn(host.logDirectory).empty());
        EXPECT_EQ(FilesIn(work), (Strings{"device.log", "device.txt"}));
        for (const auto* opened : {doc.get(), twice.get(), text.get()})
            EXPECT_EQ(opened->m_strLogPath, "");

        ASSERT_TRUE(doc->OnFileSave());
        EXPECT_NE(ReadBytes(dir / "device.log").find("Generated Log File"), std::string::npos);
        ASSERT_TRUE(twice->OnFileSave());
        EXPECT_EQ(twice->m_strLogPath, dir / "twice.eds.log");
        EXPECT_TRUE(FilesIn(host.logDirectory).empty());
        EXPECT_EQ(ReadBytes(work / "device.log"), "not ours");
    }
    std::filesystem::current_path(previous);
}

// A host that reports the messages itself (the command-line checker) gets no log file: none
// in its log folder, none beside the file, and the log still holds every message.
TEST(CTARNODocSaveTest, AHostWithoutLogFileGetsNoneFromLoadOrCheck)
{
    struct QuietHost : RecordingHost {
        bool WritesLogFile() const override { return false; }
    };
    TempDir dir;
    QuietHost host;
    host.logDirectory = dir / "logs";
    std::filesystem::create_directory(host.logDirectory);
    WriteBytes(dir / "device.eds", std::string(kMinimalEds) + "[Unknown Section]\n");
    auto doc = OpenEDS(dir / "device.eds", host);
    ASSERT_NE(doc, nullptr);
    CErrorLog log;
    doc->Verify(&log, false);
    EXPECT_GT(log.GetCount(3), 0);
    EXPECT_TRUE(doc->m_strLogPath.empty());
    EXPECT_TRUE(FilesIn(dir / "logs").empty());
    EXPECT_EQ(FilesIn(dir), (Strings{"device.eds", "logs"}));
}

TEST(CTARNODocSaveTest, CloseQuestion)
{
    OpenedEds eds(kMinimalEds);
    ASSERT_NE(eds.doc, nullptr);
    EXPECT_TRUE(eds.doc->PromptSaveChanges());
    EXPECT_TRUE(eds.host.boxes.empty());

    eds.doc->SetModifiedFlag(true);
    eds.host.answers = {IDCANCEL, IDNO};
    EXPECT_FALSE(eds.doc->PromptSaveChanges());
    EXPECT_TRUE(eds.doc->PromptSaveChanges());
    EXPECT_TRUE(eds.doc->IsModified());
    EXPECT_EQ(eds.host.BoxTexts(), (Strings{"Save changes to test.eds ?", "Save changes to test.eds ?"}));
    EXPECT_EQ(eds.host.boxes[0].type, MB_YESNOCANCEL);

    eds.host.answers = {IDYES};
    EXPECT_TRUE(eds.doc->PromptSaveChanges());
    EXPECT_FALSE(eds.doc->IsModified());
    EXPECT_TRUE(Exists(eds.path + ".ebf"));

    // A new document asks for a name; cancelling the save dialog keeps the window.
    eds.doc->m_strEDSName = "<No Name> #1";
    eds.doc->SetModifiedFlag(true);
    eds.host.answers = {IDYES};
    EXPECT_FALSE(eds.doc->PromptSaveChanges());
    EXPECT_EQ(eds.host.proposedNames.size(), 1u);
}

TEST(CTARNODocSaveTest, CorpusFilesLoadAndAreWrittenStably)
{
    int loaded = 0;
    for (const auto& path : CorpusFiles()) {
        const std::filesystem::directory_entry file(path);
        // A copy: the log file goes beside the file opened.
        TempDir dir;
        std::string copy = dir / file.path().filename().string();
        std::filesystem::copy_file(file.path(), copy);
        RecordingHost host;
        host.logDirectory = dir.Path().string();
        auto doc = OpenEDS(copy, host);
        // Its Port1 is an unquoted path with blanks, which the format does not allow.
        if (file.path().filename() == "omidbimo__eds_pie__t.eds") {
            EXPECT_EQ(doc, nullptr);
            continue;
        }
        ASSERT_NE(doc, nullptr) << file.path();
        ++loaded;
        std::string written = doc->BuildSaveBytes();
        WriteBytes(dir / "again.eds", written);
        RecordingHost again;
        again.logDirectory = dir.Path().string();
        auto reread = OpenEDS(dir / "again.eds", again);
        ASSERT_NE(reread, nullptr) << file.path();
        EXPECT_TRUE(again.boxes.empty()) << file.path();
        EXPECT_EQ(reread->BuildSaveBytes(), written) << file.path();
    }
    EXPECT_EQ(loaded, 11);
}

// A Safety EtherNet/IP EDS whose only classification is EtherNetIP: the check asks for the
// Safety classification, and the save is refused without touching the file or backing it up.
TEST(CTARNODocSaveTest, SafetyEdsWithoutSafetyClassIsNotSaved)
{
    const std::string text = std::string(kMinimalEds) + "[Device Classification]\n        Class1 = EtherNetIP;\n";
    std::string withCrc = text;
    withCrc.insert(withCrc.find("[Device]"), "        EDSFileCRC = 0x00000000;\n");
    OpenedEds eds(withCrc);
    ASSERT_NE(eds.doc, nullptr);
    EXPECT_TRUE(eds.doc->m_bSafety);
    EXPECT_EQ(eds.doc->m_networkType, NetworkType::EtherNetIP);
    const std::string before = ReadBytes(eds.path);

    EXPECT_FALSE(eds.doc->SaveEDS(eds.path));
    ASSERT_FALSE(eds.host.boxes.empty());
    EXPECT_EQ(eds.host.boxes.back().text, "This file contains errors that must be fixed before saving.");
    EXPECT_EQ(eds.host.boxes.back().caption, "Error");
    EXPECT_NE(ReadBytes(eds.dir / "test.log").find(
                  "Error:   [Device Classification] - Required entry \"ClassN = Safety;\" is missing.\r\n"),
              std::string::npos);
    EXPECT_EQ(ReadBytes(eds.path), before);
    EXPECT_FALSE(Exists(eds.path + ".ebf"));
}

// A link left behind, or planted, under the name of the save's temporary file is never written
// through: the file it names keeps its bytes, and the EDS stays a file of its own.
TEST(CTARNODocSaveTest, APlantedLinkIsNeverWrittenThrough)
{
    OpenedEds eds(kMinimalEds);
    ASSERT_NE(eds.doc, nullptr);
    WriteBytes(eds.dir / "victim.txt", "not an EDS");
    std::filesystem::create_symlink(eds.dir / "victim.txt", eds.path + ".tarno-new");
    eds.doc->SetModifiedFlag(true);

    ASSERT_TRUE(eds.doc->OnFileSave());
    EXPECT_EQ(ReadBytes(eds.dir / "victim.txt"), "not an EDS");
    EXPECT_FALSE(std::filesystem::is_symlink(eds.path));
    EXPECT_NE(ReadBytes(eds.path).find("[Device]"), npos);
    EXPECT_EQ(FilesIn(eds.dir), (Strings{"test.eds", "test.eds.ebf", "test.eds.tarno-new", "test.log", "victim.txt"}));
}

// The disk fills up while the backup is written: the save fails as it must, and the backup of
// the save before is still whole.
TEST(CTARNODocSaveTest, AFullDiskDuringTheBackupKeepsThePreviousBackup)
{
    OpenedEds eds(kMinimalEds);
    ASSERT_NE(eds.doc, nullptr);
    const std::string onDisk = std::string(kMinimalEds) + "$ " + std::string(64 * 1024, 'x') + "\n";
    WriteBytes(eds.path, onDisk);
    WriteBytes(eds.path + ".ebf", "the previous backup");
    // As if the document had read the file as it is now: no change on disk to ask about.
    eds.doc->m_diskStamp = DiskStamp::WithHashOf(eds.path);
    TempDir logs;
    eds.host.logDirectory = logs.Path().string();
    eds.doc->SetModifiedFlag(true);
    eds.host.boxes.clear();
    {
        FileSizeLimit full(16 * 1024);
        EXPECT_FALSE(eds.doc->OnFileSave());
    }
    EXPECT_EQ(eds.host.BoxTexts(),
              (Strings{"Error while backup EDS file. Changes have not been saved. Please try again."}));
    EXPECT_EQ(ReadBytes(eds.path + ".ebf"), "the previous backup");
    EXPECT_EQ(ReadBytes(eds.path), onDisk);
    EXPECT_TRUE(eds.doc->IsModified());
    EXPECT_EQ(FilesIn(eds.dir), (Strings{"test.eds", "test.eds.ebf"}));
}

// A document opened through a symbolic link is saved into the file the link names, in that
// file's folder; the link stays a link, and the backup sits beside the name the user opened.
TEST(CTARNODocSaveTest, SaveThroughALinkWritesTheFileItNames)
{
    TempDir dir;
    std::filesystem::create_directory(dir / "real");
    WriteBytes(dir / "real/real.eds", kMinimalEds);
    std::filesystem::create_symlink("real/real.eds", dir / "link.eds");
    RecordingHost host;
    host.logDirectory = dir.Path().string();
    auto doc = OpenEDS(dir / "link.eds", host);
    ASSERT_NE(doc, nullptr);
    doc->SetModifiedFlag(true);

    ASSERT_TRUE(doc->OnFileSave());
    ASSERT_TRUE(std::filesystem::is_symlink(dir / "link.eds"));
    EXPECT_EQ(std::filesystem::read_symlink(dir / "link.eds"), "real/real.eds");
    EXPECT_EQ(ReadBytes(dir / "real/real.eds").rfind("$ TARNO Version", 0), 0u);
    EXPECT_EQ(ReadBytes(dir / "link.eds.ebf"), kMinimalEds);
    EXPECT_EQ(FilesIn(dir / "real"), Strings{"real.eds"});
    EXPECT_EQ(doc->m_strEDSPath, dir / "link.eds");
}

// A file that no one may write (judged by its mode, so also when the program runs with every
// right) is not replaced: the save's write error, the document stays modified, nothing on disk
// changes. A file that someone may write keeps its mode.
TEST(CTARNODocSaveTest, AReadOnlyFileIsNotReplaced)
{
    using std::filesystem::perms;
    const struct {
        perms mode;
        bool saved;
    } cases[] = {
        {perms::owner_read | perms::group_read | perms::others_read, false},
        {perms::owner_read, false},
        {perms::owner_read | perms::owner_write, true},
        {perms::owner_read | perms::group_read | perms::group_write, true},
    };
    for (const auto& c : cases) {
        OpenedEds eds(kMinimalEds);
        ASSERT_NE(eds.doc, nullptr);
        std::filesystem::permissions(eds.path, c.mode);
        TempDir logs;
        eds.host.logDirectory = logs.Path().string();
        eds.doc->SetModifiedFlag(true);
        eds.host.boxes.clear();
        eds.host.savePaths = {eds.path};
        const Strings files = FilesIn(eds.dir);

        EXPECT_EQ(eds.doc->OnFileSave(), c.saved);
        EXPECT_EQ(Mode(eds.path), c.mode);
        if (c.saved) {
            EXPECT_TRUE(eds.host.boxes.empty());
            EXPECT_NE(ReadBytes(eds.path), kMinimalEds);
            continue;
        }
        EXPECT_FALSE(eds.doc->OnFileSaveAs());
        EXPECT_EQ(eds.host.BoxTexts(), (Strings{"Error opening file for write", "Error opening file for write"}));
        EXPECT_TRUE(eds.doc->IsModified());
        EXPECT_EQ(ReadBytes(eds.path), kMinimalEds);
        EXPECT_EQ(FilesIn(eds.dir), files);
    }
}

// A save that fails while writing leaves the log beside the file as it was and writes none of
// its own anywhere; the next good save writes its log beside the file.
TEST(CTARNODocSaveTest, TheLogBesideTheFileMovesOnlyOnceTheFileIsInPlace)
{
    TempDir dir;
    RecordingHost host;
    host.logDirectory = dir / "logs";
    std::filesystem::create_directory(host.logDirectory);
    WriteBytes(dir / "test.eds",
               std::string(kMinimalEds) + "[Class1_Vendor1]\n        Key = \"" + std::string(64 * 1024, 'x') + "\";\n");
    auto doc = OpenEDS(dir / "test.eds", host);
    ASSERT_NE(doc, nullptr);
    WriteBytes(dir / "test.log", "the log of the last good save");
    doc->SetModifiedFlag(true);
    {
        FileSizeLimit full(16 * 1024);
        EXPECT_FALSE(doc->OnFileSave());
    }
    EXPECT_EQ(host.BoxTexts(), Strings{"Error opening file for write"});
    EXPECT_EQ(ReadBytes(dir / "test.log"), "the log of the last good save");
    EXPECT_TRUE(FilesIn(dir / "logs").empty());
    EXPECT_EQ(FilesIn(dir), (Strings{"logs", "test.eds", "test.log"}));

    ASSERT_TRUE(doc->OnFileSave());
    EXPECT_TRUE(FilesIn(dir / "logs").empty());
    EXPECT_NE(ReadBytes(dir / "test.log").find("Generated Log File"), npos);
}

// A file that someone else changed on disk since the document read it is not written over
// unasked: by its size, its time, or (same size and time) its bytes. A file gone is written
// again, and a save by the document itself is no change to ask about.
TEST(CTARNODocSaveTest, ASaveOverAFileChangedOnDiskAsksFirst)
{
    const std::string question = CTARNODoc::kChangedOnDiskQuestion;
    EXPECT_EQ(question, "The file was changed on disk since it was opened. Overwrite it?");
    struct Case {
        const char* what;
        std::function<void(const std::string& path, const DiskStamp& seen)> change;
        bool asks;
    };
    auto keepTime = [](const std::string& path, const DiskStamp& seen) {
        const std::filesystem::file_time_type time = std::filesystem::last_write_time(path);
        std::filesystem::last_write_time(
            path, time + std::chrono::nanoseconds(seen.modified - DiskStamp::Of(path).modified));
    };
    const Case cases[] = {
        {"unchanged", [](const std::string&, const DiskStamp&) {}, false},
        {"longer", [](const std::string& path, const DiskStamp&) { WriteBytes(path, std::string(kMinimalEds) + "\n"); },
         true},
        {"same bytes under the same time",
         [&](const std::string& path, const DiskStamp& seen) {
             WriteBytes(path, kMinimalEds);
             keepTime(path, seen);
         },
         false},
        {"other bytes under the same size and time",
         [&](const std::string& path, const DiskStamp& seen) {
             std::string other = kMinimalEds;
             other[other.find("Test")] = 'B';
             WriteBytes(path, other);
             keepTime(path, seen);
         },
         true},
        {"deleted", [](const std::string& path, const DiskStamp&) { std::filesystem::remove(path); }, false},
    };
    for (const Case& c : cases) {
        for (int answer : {IDNO, IDYES}) {
            OpenedEds eds(kMinimalEds);
            ASSERT_NE(eds.doc, nullptr);
            eds.doc->SetModifiedFlag(true);
            c.change(eds.path, eds.doc->m_diskStamp);
            const bool existed = Exists(eds.path);
            const std::string onDisk = existed ? ReadBytes(eds.path) : std::string();
            eds.host.boxes.clear();
            eds.host.answers = {answer};

            const bool saved = eds.doc->OnFileSave();
            EXPECT_EQ(eds.host.BoxTexts(), c.asks ? Strings{question} : Strings{}) << c.what;
            if (c.asks && answer == IDNO) {
                EXPECT_FALSE(saved) << c.what;
                EXPECT_TRUE(eds.doc->IsModified()) << c.what;
                EXPECT_EQ(ReadBytes(eds.path), onDisk) << c.what;
                EXPECT_EQ(eds.host.statusTexts.back(), "Save Cancelled - the file was not saved");
                continue;
            }
            ASSERT_TRUE(saved) << c.what;
            EXPECT_EQ(ReadBytes(eds.path), eds.doc->BuildSaveBytes()) << c.what;
            // The document's own save is the file it knows now.
            eds.host.boxes.clear();
            eds.doc->SetModifiedFlag(true);
            EXPECT_TRUE(eds.doc->OnFileSave()) << c.what;
            EXPECT_TRUE(eds.host.boxes.empty()) << c.what;
            EXPECT_EQ(CheckDisk(eds.doc->m_diskStamp, eds.path, true), DiskChange::None) << c.what;
        }
    }
}

TEST(CTARNODocSaveTest, TheSaveOffersToFillInTheModificationTime)
{
    // [File] as a new file has it: no ModDate, no ModTime.
    std::string unmodified = kDevice;
    for (const char* line : {"        ModDate = 01-02-2020;\n", "        ModTime = 10:00:00;\n"})
        unmodified.erase(unmodified.find(line), std::string(line).size());
    const std::string stamped = "        ModDate = 03-04-2026;\r\n        ModTime = 05:06:07;\r\n";
    const std::string warning = "[File] - ModDate - This field must be filled in if the EDS has been modified.";
    const struct {
        int answer;
        bool stamps;
    } cases[] = {{IDYES, true}, {IDNO, false}};
    for (const auto& c : cases) {
        OpenedEds eds(unmodified);
        ASSERT_NE(eds.doc, nullptr);
        // The load listed the warning already.
        eds.host.boxes.clear();
        eds.host.errorDialogTexts.clear();
        eds.host.answers = {c.answer};
        eds.doc->SetModifiedFlag(true);
        ASSERT_TRUE(eds.doc->OnFileSave()) << c.answer;
        ASSERT_EQ(eds.host.boxes.size(), 1u);
        EXPECT_EQ(eds.host.boxes[0].text,
                  "[File] - ModDate and ModTime must be filled in if the EDS has been modified.\n\n"
                  "Fill them in with today's date and time?");
        // Filling in empty fields loses nothing: Enter says Yes.
        EXPECT_EQ(eds.host.boxes[0].type, MB_YESNO | MB_ICONQUESTION);
        EXPECT_EQ(ReadBytes(eds.path).find(stamped) != npos, c.stamps) << c.answer;
        const Strings& listed = eds.host.errorDialogTexts;
        EXPECT_EQ(std::find(listed.begin(), listed.end(), warning) != listed.end(), !c.stamps) << c.answer;
        EXPECT_FALSE(eds.doc->IsModified());
        // Filled in, they are kept: the next save asks nothing.
        EXPECT_TRUE(eds.doc->OnFileSave());
        EXPECT_EQ(eds.host.boxes.size(), c.stamps ? 1u : 2u);
    }
}

TEST(CTARNODocSaveTest, TheOptionSetsTheModificationTimeOnEverySave)
{
    OpenedEds eds(kDevice, [](RecordingHost& host) { host.settings.optionSetModDate = 1; });
    ASSERT_NE(eds.doc, nullptr);
    eds.host.clock = RecordingHost::FixedTime(2027, 12, 31, 23, 59, 58);
    eds.doc->SetModifiedFlag(true);
    ASSERT_TRUE(eds.doc->OnFileSave());
    EXPECT_EQ(eds.Boxes(), Strings{});
    EXPECT_NE(ReadBytes(eds.path).find("        ModDate = 12-31-2027;\r\n        ModTime = 23:59:58;\r\n"), npos);
    // One step, which Undo takes back.
    ASSERT_TRUE(eds.doc->History().CanUndo());
    EXPECT_EQ(eds.doc->History().UndoLabel(), "Set ModDate and ModTime");
}

// The first save of a file another program wrote tells once what its layout changed beyond the
// edits (line ends, the header, the lines), and offers the file as it was to compare with; a file
// in TARNO's layout, and every later save, tell nothing.
TEST(CTARNODocSaveTest, TheFirstSaveOfAFileAnotherProgramWroteSaysWhatItsLayoutChanged)
{
    // A host that hears what the saves tell of the layout.
    struct NoticeHost : RecordingHost, LayoutNotices {
        void TellLayoutChanged(CTARNODoc&, const std::string& text, const std::string& before) override
        {
            notices.emplace_back(text, before);
        }
        std::vector<std::pair<std::string, std::string>> notices;
    };
    auto withCrLf = [](std::string text) {
        for (size_t at = text.find('\n'); at != npos; at = text.find('\n', at + 2))
            text.insert(at, 1, '\r');
        return text;
    };
    const std::string lineFeeds = kMinimalEds;
    const struct {
        const char* name;
        std::string text;
        Strings told;
    } cases[] = {
        {"line feeds", lineFeeds,
         {"- 16 line ends became Windows line ends (CR LF);", "- a header comment naming the TARNO version",
          "- its 16 lines became "}},
        {"CR LF", withCrLf(lineFeeds), {"- a header comment naming the TARNO version", "- its 16 lines became "}},
        {"header, line feeds", "$ TARNO Version 3.0 Generated Electronic Data Sheet\n\n" + lineFeeds,
         {"- 18 line ends became Windows line ends (CR LF);", "- its 18 lines became "}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        NoticeHost host;
        host.logDirectory = dir.Path().string();
        const std::string path = dir / "drive.eds";
        WriteBytes(path, c.text);
        auto doc = OpenEDS(path, host);
        ASSERT_NE(doc, nullptr);
        ASSERT_TRUE(doc->OnFileSave());
        ASSERT_EQ(host.notices.size(), 1u);
        const std::string& text = host.notices[0].first;
        EXPECT_EQ(text.find("drive.eds was written by another program."), 0u) << text;
        for (const std::string& line : c.told)
            EXPECT_NE(text.find("\n" + line), npos) << line << "\n" << text;
        EXPECT_EQ(std::count(text.begin(), text.end(), '-'), static_cast<long>(c.told.size())) << text;
        EXPECT_NE(text.find("Show Differences compares the file as it was with the file saved."), npos);
        // The file as it was is its backup, which holds the bytes read.
        EXPECT_EQ(host.notices[0].second, path + ".ebf");
        EXPECT_EQ(ReadBytes(host.notices[0].second), c.text);
        // Once: the next save, of a file in TARNO's layout now, tells nothing.
        doc->SetModifiedFlag(true);
        ASSERT_TRUE(doc->OnFileSave());
        EXPECT_EQ(host.notices.size(), 1u);
        EXPECT_TRUE(host.BoxTexts().empty());

        // A file TARNO wrote, opened anew, tells nothing at its first save either.
        NoticeHost again;
        again.logDirectory = dir.Path().string();
        doc.reset();
        auto reopened = OpenEDS(path, again);
        ASSERT_NE(reopened, nullptr);
        ASSERT_TRUE(reopened->OnFileSave());
        EXPECT_TRUE(again.notices.empty());
    }

    // Saved under another name, the file as it was stays where it is.
    TempDir dir;
    NoticeHost host;
    host.logDirectory = dir.Path().string();
    const std::string path = dir / "drive.eds";
    WriteBytes(path, lineFeeds);
    auto doc = OpenEDS(path, host);
    ASSERT_NE(doc, nullptr);
    host.savePaths = {dir / "copy.eds"};
    ASSERT_TRUE(doc->OnFileSaveAs());
    ASSERT_EQ(host.notices.size(), 1u);
    EXPECT_EQ(host.notices[0].first.find("drive.eds was written by another program."), 0u);
    EXPECT_EQ(host.notices[0].second, path);
    EXPECT_EQ(ReadBytes(path), lineFeeds);
    // A host that hears no such thing (a tool's) is told nothing, and the save is the same.
    RecordingHost plain;
    plain.logDirectory = dir.Path().string();
    WriteBytes(dir / "plain.eds", lineFeeds);
    auto quiet = OpenEDS(dir / "plain.eds", plain);
    ASSERT_NE(quiet, nullptr);
    ASSERT_TRUE(quiet->OnFileSave());
    EXPECT_EQ(ReadBytes(dir / "plain.eds"), ReadBytes(dir / "copy.eds"));
}

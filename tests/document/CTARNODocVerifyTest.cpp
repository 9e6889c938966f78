// The whole-document check: names of vendor-specific sections, the required classification,
// the log file and the error dialog.

#include "document/DocumentFixtures.h"

#include "model/CErrorLog.h"
#include "model/NewVendSpecEntry.h"
#include "model/Section.h"
#include "support/ModelFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using Strings = std::vector<std::string>;

// Runs the whole-document check on documents built in memory or opened from text, and compares
// what it leaves behind: the logged texts in their order, the status texts, the number of error
// dialogs and the log file. The findings come from the log passed in or, after opening, from the
// document itself. Every log file goes to a temporary folder, which the host names. The text below
// starts at the closing bracket because each expected finding puts "[" and the section's name
// before it.
const std::string kUnknownName =
    "] - Unknown Section Keyword. Vendor Specific Section shall be named ClassN_VendorM, see details in Vol1 "
    "7-3.6.1.2";

// The folder is declared first and so is destroyed last, after the document and host that use it.
// The host learns its path in the constructor body, which is early enough because it is needed
// only when a check runs.
struct VerifiedDoc {
    VerifiedDoc() { host.logDirectory = dir.Path().string(); }

    // Creates the section under the factory's default name and then renames it. Renaming accepts
    // names that are taken or public, which is how the tests get bad names into the table.
    Section* Vendor(const std::string& name)
    {
        Section* section = doc.CreateSection(kSectionKindVendorSpecific);
        doc.RenameSection(*section, name);
        return section;
    }

    // Uses a new log each time, so findings of an earlier run do not pile up, and asks for no
    // dialog.
    Strings Verify()
    {
        CErrorLog log;
        doc.Verify(&log, false);
        return LogTexts(log);
    }

    TempDir dir;
    RecordingHost host;
    CTARNODoc doc{host};
};

}  // namespace

TEST(CTARNODocVerifyTest, VendorSectionNames)
{
    VerifiedDoc v;
    v.doc.CreateSection(kSectionKindPRP);
    v.doc.CreateSection(kSectionKindEndComment);
    // The end comment's name is never written; the others may not be taken again.
    EXPECT_TRUE(v.doc.IsSectionNameTaken("prp class"));
    // The section passed in is left out, so its own name does not count against it.
    EXPECT_FALSE(v.doc.IsSectionNameTaken("PRP Class", v.doc.FindSection(kSectionKindPRP, 0)));
    EXPECT_FALSE(v.doc.IsSectionNameTaken("End Comment"));
    for (const char* name : {"MyData", "MYDATA", "Port", "Modbus Mapper", "Connection Manager7",
                             "connection manager", "PRP Class", "End Comment"})
        v.Vendor(name);
    // One finding for each section, in creation order. "MyData" is only unknown; the later
    // "MYDATA" is the duplicate, as case is ignored. "Port" is refused although the document has
    // no such section, because the name is public.
    EXPECT_EQ(v.Verify(), (Strings{"[MyData" + kUnknownName,
                                   "[MYDATA] - Duplicate Section or Public Section.",
                                   "[Port] - Duplicate Section or Public Section.",
                                   "[Modbus Mapper" + kUnknownName,
                                   "[Connection Manager7] - Public Section.",
                                   "[connection manager] - Duplicate Section or Public Section.",
                                   "[PRP Class] - Duplicate Section or Public Section.",
                                   "[End Comment" + kUnknownName}));
    EXPECT_TRUE(v.doc.IsSectionNameTaken("MYDATA"));
}

TEST(CTARNODocVerifyTest, DeviceClassificationIsRequiredByTypeOrSafety)
{
    const std::string missing = "[Device Classification] - This required section is missing.";
    // The section is required for CompoNet, ControlNet and EtherNet/IP, and for the other types
    // only with safety.
    const struct {
        NetworkType type;
        bool safety;
        bool required;
    } cases[] = {{NetworkType::CompoNet, false, true}, {NetworkType::ControlNet, false, true}, {NetworkType::DeviceNet, false, false}, {NetworkType::EtherNetIP, false, true},
                 {NetworkType::Generic, false, false}, {NetworkType::DeviceNet, true, true}, {NetworkType::Generic, true, true},    {NetworkType::Unknown, false, false}};
    for (const auto& c : cases) {
        VerifiedDoc v;
        v.doc.m_networkType = c.type;
        v.doc.m_bSafety = c.safety;
        EXPECT_EQ(v.Verify(), c.required ? Strings{missing} : Strings{}) << c.type << c.safety;
        v.doc.CreateSection(kSectionKindDeviceClassification);
        // The empty section has its own findings; the missing section is not one of them.
        Strings after = v.Verify();
        EXPECT_EQ(std::find(after.begin(), after.end(), missing), after.end()) << c.type << c.safety;
    }
}

TEST(CTARNODocVerifyTest, StatusTextsAndSharedListsOfOneVerification)
{
    VerifiedDoc v;
    v.doc.CreateSection(kSectionKindFile);
    v.doc.CreateSection(kSectionKindEndComment);
    // Stands for leftovers of an earlier run; the check must leave these lists empty, or the next
    // one would start with old entries.
    v.doc.m_paramPaths = {"20 01"};
    v.doc.m_paramPathOwners = {"[Params] - Param1"};
    v.doc.m_connectionNames = {"Connection1"};
    v.Verify();
    // The end comment gets no status text of its own.
    EXPECT_EQ(v.host.statusTexts, (Strings{"Verify [File]...", "Verify Complete"}));
    EXPECT_TRUE(v.doc.m_paramPaths.empty());
    EXPECT_TRUE(v.doc.m_paramPathOwners.empty());
    EXPECT_TRUE(v.doc.m_connectionNames.empty());
}

TEST(CTARNODocVerifyTest, DialogOnlyWhenAskedAndAnythingWasLogged)
{
    VerifiedDoc v;
    // A null log is accepted. The empty document yields no finding, so no dialog appears although
    // one was asked for.
    v.doc.Verify(nullptr, true);
    EXPECT_EQ(v.host.errorDialogCount, 0);
    v.Vendor("MyData");
    // Set before the run without a dialog, so that the flag staying false there means something.
    v.host.errorDialogAnswer = IDCANCEL;
    v.doc.Verify(nullptr, false);
    EXPECT_EQ(v.host.errorDialogCount, 0);
    EXPECT_FALSE(v.doc.m_bSaveCancelled);
    v.doc.Verify(nullptr, true);
    EXPECT_EQ(v.host.errorDialogCount, 1);
    // Cancelling the dialog is passed on through this flag.
    EXPECT_TRUE(v.doc.m_bSaveCancelled);
}

TEST(CTARNODocVerifyTest, LogPathOfAnEarlierVerificationIsNeverKept)
{
    VerifiedDoc v;
    v.Verify();
    EXPECT_EQ(v.doc.m_strLogPath, std::filesystem::absolute(v.dir / "TARNO.log").string());
    // This folder does not exist, so opening the log fails. The path must then be emptied, as the
    // old one would point to the log of the first run.
    v.host.logDirectory = v.dir / "missing";
    v.Verify();
    EXPECT_EQ(v.doc.m_strLogPath, "");
    EXPECT_EQ(v.host.BoxTexts(), (Strings{"Error opening log file for write"}));
}

// The names of the files in folder.
static std::vector<std::string> FilesIn(const std::filesystem::path& folder)
{
    std::vector<std::string> names;
    for (const auto& file : std::filesystem::directory_iterator(folder))
        names.push_back(file.path().filename().string());
    // The directory iterator gives no fixed order.
    std::sort(names.begin(), names.end());
    return names;
}

// Opening checks and shows the findings, and writes no log file: neither beside the EDS nor in
// the folder logs are made in.
TEST(CTARNODocVerifyTest, VendorKeywordsAreCheckedAndOpeningWritesNoLog)
{
    OpenedEds eds(std::string(kMinimalEds) + "[Class1_Vendor1]\n"
                                             "        My-Key = 1;\n"
                                             "        A = 1;\n"
                                             "        B = 2;\n"
                                             "        A = 3;\n",
                  "device.eds");
    ASSERT_NE(eds.doc, nullptr);
    EXPECT_EQ(eds.host.errorDialogCount, 1);
    EXPECT_EQ(FilesIn(eds.dir.Path()), (std::vector<std::string>{"device.eds"}));
    EXPECT_EQ(eds.doc->m_strLogPath, "");
    std::vector<std::string> findings;
    for (const ErrorLogMessage& message : eds.doc->GetLastFindings())
        findings.push_back(message.m_strText);
    // Searched for because other findings may come before it; the duplicate must follow directly.
    const auto invalid = std::find(findings.begin(), findings.end(), "[Class1_Vendor1] - My-Key - Invalid Entry Keyword.");
    ASSERT_NE(invalid, findings.end()) << ::testing::PrintToString(findings);
    ASSERT_NE(invalid + 1, findings.end());
    EXPECT_EQ(invalid[1], "[Class1_Vendor1] - A - Duplicate Entry.");
    const Section* section = eds.doc->m_sections[2].get();
    ASSERT_EQ(section->GetEntryListSize(), 4);
    // The second A is reported but kept with its own value, so the section still has four entries.
    EXPECT_EQ(static_cast<const NewVendSpecEntry*>(section->GetEntry(3))->GetFieldValue(0), "3");
}

// Loading files into the document: required sections, network type and Safety, the order and
// naming of sections, and what the open command shows.

#include "document/DocumentFixtures.h"

#include "document/SectionNameMap.h"
#include "model/NewVendSpecEntry.h"
#include "model/Section.h"
#include "model/SectionKinds.h"
#include "model/TextUtil.h"
#include "model/TextWriter.h"
#include "sections/misc/EndComment.h"

#include <gtest/gtest.h>

namespace {

using Strings = std::vector<std::string>;

// Returns the entry with this keyword that is the given occurrence, counted from 1, or null when
// the section is null or has too few. Entries that are not a NewVendSpecEntry are passed over and
// do not count, so a keyword held by another type of entry is not found.
const NewVendSpecEntry* Kept(const Section* section, const std::string& keyword, int occurrence = 1)
{
    // The section is tested before GetEntry is called, so the result of a search that found
    // nothing can be passed straight in. The loop relies on GetEntry giving null past the last
    // index.
    for (int i = 0; section && section->GetEntry(i); ++i) {
        const auto* entry = dynamic_cast<const NewVendSpecEntry*>(section->GetEntry(i));
        // The order of the tests matters: occurrence falls only for a matching entry. With
        // occurrence = 2 the first match takes it to 1 and the second to 0, which returns that
        // second entry.
        if (entry && entry->GetKeyword() == keyword && --occurrence == 0)
            return entry;
    }
    return nullptr;
}

// Common tail of the closing box for a numbered section that fails to parse; the cases put "The
// [name] " in front of it.
const std::string kParseEndsLoad = "section returned with a parse error.\n\nLoad terminated.";

}  // namespace

// Each row is loaded as a file of its own, and its result is checked in three places: what the
// dialog was asked, what the document took and what the host's type indicator shows.
TEST(CTARNODocLoadTest, NetworkTypeAndSafetyAreDecidedAndConfirmed)
{
    // The two types differ in one row only: [ControlNet Class] with DefineSlotsInRack and no
    // [Device Classification] is told as ControlNet but opens with Generic. Adding Class1 =
    // ControlNet, as the next row does, makes both ControlNet.
    const struct {
        const char* sections;
        NetworkType found;  // the type the dialog is told
        NetworkType preset;       // the type it opens with
        // True for Class1 = Other alone. Class1 = CompoNet with a TCP port ends as Generic too,
        // yet leaves the choice limited.
        bool allEnabled;   // every type may be chosen
        // Several routes lead here: Class2 = Safety, a [Safety Supervisor Class], the keywords
        // SafetyFormat and SafetyCfgAssembly, and [SERCOS III Link Class] by itself.
        bool safety;
    } cases[] = {
        {"[Params]\n", NetworkType::DeviceNet, NetworkType::DeviceNet, false, false},
        {"[Device Classification]\nClass1 = EtherNetIP;\nClass2 = Safety;\n", NetworkType::EtherNetIP, NetworkType::EtherNetIP, false, true},
        {"[TCP/IP Interface Class]\n[IO_Info]\nDefault = 0;\n", NetworkType::Generic, NetworkType::Generic, false, false},
        {"[Modbus Class]\n", NetworkType::Generic, NetworkType::Generic, false, false},
        {"[SERCOS III Link Class]\n", NetworkType::Generic, NetworkType::Generic, false, true},
        {"[ControlNet Class]\n[Modular]\nDefineSlotsInRack = 4;\n", NetworkType::ControlNet, NetworkType::Generic, false, false},
        {"[ControlNet Class]\n[Modular]\nDefineSlotsInRack = 4;\n[Device Classification]\nClass1 = ControlNet;\n", NetworkType::ControlNet, NetworkType::ControlNet,
         false, false},
        {"[Device Classification]\nClass1 = Other;\n", NetworkType::Generic, NetworkType::Generic, true, false},
        {"[Device Classification]\nClass1 = CompoNet;\n[Port]\nPort1 = TCP;\n", NetworkType::Generic, NetworkType::Generic, false, false},
        {"[Device Classification]\nClass1 = DeviceNet;\n[Connection Manager]\nSafetyFormat = 1;\n", NetworkType::DeviceNet, NetworkType::DeviceNet, false,
         true},
        {"[Port]\nPort1 = ControlNet_Redundant;\n[Device Classification]\n", NetworkType::ControlNet, NetworkType::ControlNet, false, false},
        // Section names in any case.
        {"[DEVICE CLASSIFICATION]\n[tcp/ip interface CLASS]\n", NetworkType::EtherNetIP, NetworkType::EtherNetIP, false, false},
        {"[device classification]\nClass1 = DeviceNet;\n[safety SUPERVISOR class]\n", NetworkType::DeviceNet, NetworkType::DeviceNet, false, true},
        {"[Device Classification]\n[compoNet_io]\n", NetworkType::CompoNet, NetworkType::CompoNet, false, false},
        {"[Device Classification]\nClass1 = EtherNetIP;\n[ModBus Serial Link CLASS]\n", NetworkType::Generic, NetworkType::Generic, false, false},
        // A section [Params] reads, keywords and a network within another.
        {"[Device Classification]\n[enumpar]\n", NetworkType::DeviceNet, NetworkType::DeviceNet, false, false},
        {"[Device Classification]\n[Capacity]\nmaxreceivelpacketspernut = 1,2;\n[ParamClass]\nSafetyCfgAssembly = 1;\n",
         NetworkType::ControlNet, NetworkType::ControlNet, false, true},
        {"[Keeper]\n[Modular]\nDefineSlotsInRack = 4;\n[Device Classification]\nClass1 = EtherNetIP_In_Cabinet;\n", NetworkType::ControlNet,
         NetworkType::ControlNet, false, false},
    };
    for (const auto& c : cases) {
        // kMinimalEds brings the required [File] and [Device], so a row holds only the sections
        // that decide its result.
        OpenedEds eds(std::string(kMinimalEds) + c.sections);
        ASSERT_NE(eds.doc, nullptr) << c.sections;
        // Asserted, not expected, because front() on an empty vector is undefined. The exact count
        // also shows that one load asks once.
        ASSERT_EQ(eds.host.edsTypeRequests.size(), 1u) << c.sections;
        const EDSTypeChoice& asked = eds.host.edsTypeRequests.front();
        EXPECT_TRUE(asked.selectFormat);
        EXPECT_EQ(asked.type, c.found) << c.sections;
        EXPECT_EQ(asked.initialType, c.preset) << c.sections;
        EXPECT_EQ(asked.allTypesEnabled, c.allEnabled) << c.sections;
        EXPECT_EQ(asked.safety, c.safety) << c.sections;
        // The document follows the type the dialog opened with, not the one it was told; the row
        // where they differ ends as Generic.
        EXPECT_EQ(eds.doc->m_networkType, c.preset) << c.sections;
        EXPECT_EQ(eds.doc->m_bSafety, c.safety) << c.sections;
        EXPECT_EQ(eds.host.typeIndicators, (std::vector<std::pair<NetworkType, bool>>{{c.preset, c.safety}}));
    }
}

// [Params] alone leads to DeviceNet, as the first row above shows, so Generic on the document can
// only come from the host's answer.
TEST(CTARNODocLoadTest, TheTypeChosenInTheDialogIsTaken)
{
    // Directory and host are declared before the document, so they are destroyed after it.
    TempDir dir;
    RecordingHost host;
    host.logDirectory = dir.Path().string();
    // Has to be set before OpenEDS, since the type is asked for during the load.
    host.edsTypeChoice = NetworkType::Generic;
    WriteBytes(dir / "a.eds", std::string(kMinimalEds) + "[Params]\n");
    auto doc = OpenEDS(dir / "a.eds", host);
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->m_networkType, NetworkType::Generic);
}

// A refused text must give no document, exactly the listed boxes in their order, and no mark in
// the host's lists.
TEST(CTARNODocLoadTest, RefusedFilesEndTheLoadWithTheirBox)
{
    // A bad [Connection Manager...] name gives two boxes, the cause and then the end of the load;
    // the other rows give one. [Connection Manager01] counts as a duplicate of [Connection
    // Manager1] because the number is compared, not its spelling.
    const struct {
        std::string text;
        Strings boxes;
    } cases[] = {
        {"[Device]\n", {"[File] section is missing in the EDS.\n\nLoad terminated."}},
        {"[File]\n", {"[Device] section is missing in the EDS.\n\nLoad terminated."}},
        {std::string(kMinimalEds) + "[IO_Info]\n[Variant_IO_Info]\n",
         {"If a [Variant_IO_Info] section exists in an EDS file,\na [IO_Info] section shall not exist in the EDS "
          "file.\n\nLoad terminated."}},
        {std::string(kMinimalEds) + "[Connection Manager0]\n",
         {"[Connection Manager0] - N of [Connection ManagerN] has wrong Data Type.",
          "The [Connection Manager0] " + kParseEndsLoad}},
        {std::string(kMinimalEds) + "[Connection Manager1X]\n",
         {"[Connection Manager1X] - N of [Connection ManagerN] has wrong Data Type.",
          "The [Connection Manager1X] " + kParseEndsLoad}},
        {std::string(kMinimalEds) + "[Port]\nPort1 = TCP;\n[Connection Manager1]\nA = 1;\n[Connection Manager01]\nB = 1;\n",
         {"[Connection Manager01] - Duplicate section keyword.", "The [Connection Manager01] " + kParseEndsLoad}},
        {std::string(kMinimalEds) + "[]\n", {"Missing section keyword.\n\nLoad terminated."}},
    };
    for (const auto& c : cases) {
        OpenedEds eds(c.text);
        EXPECT_EQ(eds.doc, nullptr) << c.text;
        EXPECT_EQ(eds.host.BoxTexts(), c.boxes) << c.text;
        for (const auto& box : eds.host.boxes) {
            // Only the box that ends the load has the stop icon. For [Connection Manager0] the
            // first box is therefore plain MB_OK and the second MB_OK | MB_ICONSTOP.
            bool stop = box.text.find("Load terminated.") != std::string::npos;
            EXPECT_EQ(box.type, stop ? MB_OK | MB_ICONSTOP : MB_OK) << box.text;
        }
        EXPECT_TRUE(eds.host.openDocuments.empty());
        EXPECT_TRUE(eds.host.recentFiles.empty());
    }
}

// These texts already fail in the reader. Its box names the cause, and the open command adds its
// own general one, without the "Load terminated." of the refusals above.
TEST(CTARNODocLoadTest, ReadErrorsAreFollowedByTheOpenCommandsBox)
{
    // The unquoted ProdName has two words, and the box quotes it up to the first, My. In the
    // second row [DEVICE] repeats [Device], so section names are compared without regard to case.
    const struct {
        std::string text;
        std::string readerBox;
    } cases[] = {
        {"[File]\n[Device]\n        ProdName = My Device;\n",
         "Error while reading\n\n[Device]\n\t.\n\t.\n\t.\n\tProdName = ... My..."},
        {"[File]\n[Device]\n[DEVICE]\n", "[DEVICE] - Duplicate section keyword."},
    };
    for (const auto& c : cases) {
        OpenedEds eds(c.text);
        EXPECT_EQ(eds.doc, nullptr);
        EXPECT_EQ(eds.host.BoxTexts(), (Strings{c.readerBox, "Could not open EDS"}));
        EXPECT_EQ(eds.host.boxes.back().type, MB_OK | MB_ICONSTOP);
    }
}

// File names, unlike section names, are compared with their case: a.eds is refused while that name
// is open, and A.eds from the same directory loads.
TEST(CTARNODocLoadTest, AnOpenFileNameIsRefused)
{
    TempDir dir;
    RecordingHost host;
    host.otherOpenNames = {"a.eds"};
    WriteBytes(dir / "a.eds", kMinimalEds);
    EXPECT_EQ(OpenEDS(dir / "a.eds", host), nullptr);
    EXPECT_EQ(host.BoxTexts(), (Strings{"An EDS named a.eds is already opened in TARNO.  EDSs with the same name "
                                        "cannot be opened in the same instance of TARNO."}));
    // The box of the refusal would otherwise remain and fail the check for no boxes after the
    // second load.
    host.boxes.clear();
    WriteBytes(dir / "A.eds", kMinimalEds);
    host.logDirectory = dir.Path().string();
    EXPECT_NE(OpenEDS(dir / "A.eds", host), nullptr);
    EXPECT_TRUE(host.boxes.empty());
}

// Follows a load without findings through to the host: the title joins the file name and the
// description, while the recent list takes the full path.
TEST(CTARNODocLoadTest, OpenedDocumentIsNamedListedAndNotModified)
{
    OpenedEds eds(kMinimalEds, "My.eds");
    ASSERT_NE(eds.doc, nullptr);
    EXPECT_EQ(eds.doc->m_strEDSName, "My.eds");
    EXPECT_EQ(eds.doc->m_strDiskName, "My.eds");
    EXPECT_EQ(eds.doc->m_strEDSPath, eds.path);
    EXPECT_EQ(eds.doc->m_strDescription, "Test");
    EXPECT_FALSE(eds.doc->IsModified());
    EXPECT_EQ(eds.host.titles, (Strings{"My.eds - Test"}));
    EXPECT_EQ(eds.host.recentFiles, (Strings{eds.path}));
    EXPECT_EQ(eds.host.openDocuments, (std::vector<CTARNODoc*>{eds.doc.get()}));
    EXPECT_EQ(eds.host.errorDialogCount, 0);
    // This is the last status only if no finding was shown; the unknown section test below ends
    // with an empty text instead.
    EXPECT_EQ(eds.host.statusTexts.back(), "Load Complete");
    EXPECT_TRUE(eds.host.boxes.empty());
}

// File order, loading order and stored order all differ. [Connection Manager2] comes before
// [Connection Manager] in the file and is loaded before it, yet is stored after it; [Params] is
// last in the file, loads first and is stored third.
TEST(CTARNODocLoadTest, SectionsAreLoadedInTheirOrderAndKeepEveryKeyword)
{
    OpenedEds eds(std::string(kMinimalEds) +
                  "[Connection Manager2]\n        A = 2;\n"
                  "[Connection Manager]\n        A = 0;\n"
                  "[Port]\n        Port1 = TCP;\n        Port2 = TCP;\n"
                  "[Connection Manager 1]\n        A = 1;\n"
                  "[Connection ManagerX1]\n        A = 1;\n"
                  "[1_Data]\n        A = 1;\n"
                  "[Params]\n        Param1 = 0;\n");
    ASSERT_NE(eds.doc, nullptr);
    // Gathers the loading messages in the order they were shown. The end comment's message has no
    // bracket, so it is matched by its whole text.
    Strings loading;
    for (const auto& text : eds.host.statusTexts)
        if (text.rfind("Loading [", 0) == 0 || text == "Loading End Comment...")
            loading.push_back(text);
    // Seven messages stand against ten stored sections: the three whose names fit no known kind
    // load without a message of their own.
    EXPECT_EQ(loading, (Strings{"Loading [Params]...", "Loading [Port]...", "Loading [File]...",
                                "Loading [Device]...", "Loading [Connection Manager2]...",
                                "Loading [Connection Manager]...", "Loading End Comment..."}));
    Strings names;
    for (const auto& section : eds.doc->m_sections)
        names.push_back(section->m_strSectionKeyword);
    // A space or a letter before the number makes the name an unknown one. Such sections go behind
    // the known ones in the order of the file, and the end comment stays last.
    EXPECT_EQ(names, (Strings{"File", "Device", "Params", "Connection Manager", "Connection Manager2", "Port",
                              "Connection Manager 1", "Connection ManagerX1", "1_Data", "End Comment"}));
    // Index 2 is [Params], by the list of names just checked.
    EXPECT_EQ(eds.doc->m_sections[2]->GetEntry(0)->GetKeyword(), "Param1");
    // The other sections keep the keywords they do not know as read; [Port] reads its PortN.
    for (int i = 3; i < 9; ++i) {
        // Indexes 3 to 8 run from [Connection Manager] to [1_Data]; 9 is the end comment, which
        // has no such entry.
        const Section* section = eds.doc->m_sections[i].get();
        if (section->GetSectionKind() == kSectionKindPort)
            continue;
        EXPECT_NE(Kept(section, "A"), nullptr) << section->m_strSectionKeyword;
    }
    EXPECT_NE(eds.doc->FindSection(kSectionKindPort, 0)->FindEntry(EntryKindValue(EK_Normal), 1), nullptr);
    // The value tells the sections apart: A is 2 in [Connection Manager2] and 0 in the plain
    // [Connection Manager].
    EXPECT_EQ(Kept(eds.doc->FindSection(kSectionKindConnectionManager, 2), "A")->GetFieldValue(0), "2");
}

// The number in the name is read as a value, so 01 becomes 1. The section is found under 1 and
// renamed, and it keeps its entry. The same name is refused above only because a [Connection
// Manager1] was already there.
TEST(CTARNODocLoadTest, ConnectionManagerWithLeadingZeroKeepsItsEntries)
{
    OpenedEds eds(std::string(kMinimalEds) + "[Port]\n        Port1 = TCP;\n[Connection Manager01]\n        A = 1;\n");
    ASSERT_NE(eds.doc, nullptr);
    Section* section = eds.doc->FindSection(kSectionKindConnectionManager, 1);
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->m_strSectionKeyword, "Connection Manager1");
    EXPECT_EQ(Kept(section, "A")->GetFieldValue(0), "1");
    // The new name is also the one saved, and the bare line feeds of the input come out as CR LF.
    EXPECT_NE(eds.doc->BuildSaveBytes().find("[Connection Manager1]\r\n        A = 1;\r\n"), std::string::npos);
}

// The document keeps its closing comment in a section of this very name. A section so named in the
// file must not be mistaken for it, or its entries would be lost; it becomes a vendor specific
// section instead.
TEST(CTARNODocLoadTest, EndCommentNamedInAFileLosesNothing)
{
    OpenedEds eds(std::string(kMinimalEds) + "[End Comment]\n        Key = 1;\n$ last words\n");
    ASSERT_NE(eds.doc, nullptr);
    const auto* endComment = dynamic_cast<const EndComment*>(eds.doc->FindSection(kSectionKindEndComment, 0));
    ASSERT_NE(endComment, nullptr);
    EXPECT_EQ(endComment->m_strComment, "last words");
    // The document's own end comment is last, so the section from the file is the one before it.
    const Section* named = eds.doc->m_sections[eds.doc->m_sections.size() - 2].get();
    EXPECT_EQ(named->GetSectionKind(), kSectionKindVendorSpecific);
    EXPECT_EQ(named->m_strSectionKeyword, "End Comment");
    std::string bytes = eds.doc->BuildSaveBytes();
    // The dollar sign and space taken off on loading are written back, after the file's section
    // and a blank line.
    EXPECT_NE(bytes.find("[End Comment]\r\n        Key = 1;\r\n\r\n$ last words\r\n"), std::string::npos);
}

TEST(CTARNODocLoadTest, EnumParIsKeptWithParamsAndDroppedWithoutThem)
{
    // Placed before [Params] in the file, which shows that the strings are kept whichever of the
    // two sections comes first.
    const std::string enumPar = "[EnumPar] $ strings\n        Param1 = \"a\";\n";
    OpenedEds withParams(std::string(kMinimalEds) + enumPar + "[Params]\n        Param1 = 0,,,0,0xC7,2;\n");
    ASSERT_NE(withParams.doc, nullptr);
    EXPECT_TRUE(withParams.host.boxes.empty());
    const std::string written = withParams.doc->BuildSaveBytes();
    // The search text begins with the end of the entry before, so it also checks that [EnumPar]
    // follows a finished entry and one blank line.
    EXPECT_NE(written.find(";\r\n\r\n[EnumPar]       $ strings\r\n        Param1 =\r\n                \"a\";\r\n\r\n"),
              std::string::npos)
        << written;

    // A copy of [Params] in another document that keeps [EnumPar] too takes the strings and the
    // comments of the [EnumPar] header along.
    RecordingHost host;
    // This document loads no file, so its flag for keeping [EnumPar] is set by hand, and before
    // the copy is made.
    CTARNODoc target(host);
    target.m_bEnumPar = true;
    Section* copy = target.CreateSectionCopy(*withParams.doc->FindSection(kSectionKindParams, 0));
    ASSERT_NE(copy, nullptr);
    TextWriter file;
    // Only the copied section is written here, not the target document, so the strings found must
    // have come with the copy.
    copy->DumpEDS(&file);
    EXPECT_NE(file.Data().find("\r\n\r\n[EnumPar]       $ strings\r\n        Param1 =\r\n                \"a\";\r\n\r\n"),
              std::string::npos)
        << file.Data();

    // The removal is announced in a box but does not end the load.
    OpenedEds withoutParams(std::string(kMinimalEds) + "[EnumPar]\n        Enum1 = \"a\";\n");
    ASSERT_NE(withoutParams.doc, nullptr);
    EXPECT_EQ(withoutParams.host.BoxTexts(),
              (Strings{"[EnumPar] section will be removed from the EDS, as no [Params] section exists."}));
}

// The same text is loaded twice, and only the expert setting differs. By default the finding opens
// the error dialog and the status ends empty; with the option at 1 no dialog opens and the status
// ends with "Load Complete".
TEST(CTARNODocLoadTest, UnknownSectionWarningIsShownUnlessExpertsAskedForErrorsOnly)
{
    const std::string text = std::string(kMinimalEds) + "[MyData]\n        Key = 1;\n";
    OpenedEds eds(text);
    ASSERT_NE(eds.doc, nullptr);
    EXPECT_EQ(eds.host.errorDialogCount, 1);
    EXPECT_EQ(eds.host.statusTexts.back(), "");
    ASSERT_EQ(eds.doc->GetLastFindings().size(), 1u);
    EXPECT_EQ(eds.doc->GetLastFindings()[0].m_strText,
              "[MyData] - Unknown Section Keyword. Vendor Specific Section shall be named ClassN_VendorM, see details "
              "in Vol1 7-3.6.1.2");
    // The finding goes to the dialog and the document's list; no test.log is left in the
    // directory.
    EXPECT_FALSE(Exists(eds.dir / "test.log"));

    TempDir dir;
    RecordingHost expert;
    expert.settings.optionExpertMode = 1;
    expert.logDirectory = dir.Path().string();
    WriteBytes(dir / "test.eds", text);
    ASSERT_NE(OpenEDS(dir / "test.eds", expert), nullptr);
    EXPECT_EQ(expert.errorDialogCount, 0);
    EXPECT_EQ(expert.statusTexts.back(), "Load Complete");
}

// The reader changes these two texts instead of refusing them. Each change is told in a box, and
// the document then holds the changed value.
TEST(CTARNODocLoadTest, ReaderRepairsReachTheDocument)
{
    OpenedEds wide(std::string(kMinimalEds) +
                   "[Params]\n        Param1 = 0, , , 0x0000, 0xC7, 2, \"Name\", \"\", \"\", 0, L\"abc\", 0;\n");
    ASSERT_NE(wide.doc, nullptr);
    // The box counts fields from 1 and includes empty ones: 0, two empty fields, 0x0000, 0xC7, 2,
    // three strings and 0 make ten, so L"abc" is field 11. GetFieldValue, by contrast, counts from
    // 0.
    EXPECT_EQ(wide.host.BoxTexts(), (Strings{"UNICODE in field 11 of Entry Param1 of the [Params] Section\n"
                                             "will be converted into a normal String."}));
    EXPECT_NE(wide.doc->BuildSaveBytes().find("                0,\"abc\",0,\r\n"), std::string::npos);

    OpenedEds joined(std::string(kMinimalEds) + "[Class1_Vendor1]\n        Key = ab$ c\ncd;\n");
    ASSERT_NE(joined.doc, nullptr);
    // The line is counted from the start of the whole text, so adding a line to kMinimalEds moves
    // the 18.
    EXPECT_EQ(joined.host.BoxTexts(),
              (Strings{"Some Comments have been removed from the EDS.\n\n[Class1_Vendor1] - Key - line 18: $ c"}));
    // The comment stood inside the value. Once "$ c" and the line break are gone, ab and cd join
    // to abcd.
    EXPECT_EQ(Kept(joined.doc->m_sections[2].get(), "Key")->GetFieldValue(0), "abcd");
}

// The loader's name lookup gives every registered name's kind in any case (no two records share
// a name), and no kind to a name that differs by a byte, lacks one or has one more.
TEST(CTARNODocLoadTest, EverySectionNameFindsItsKindInAnyCase)
{
    const SectionKindRegistry& registry = SectionKindRegistry::Standard();
    int names = 0;
    for (const SectionKindInfo* info : registry.Records()) {
        // Records without a name are skipped; name.size() - 1 below would wrap around for them.
        const std::string name(info->name);
        if (name.empty())
            continue;
        ++names;
        // Checked against the record first, so that FindByName can serve as the reference for the
        // map below.
        const int kind = registry.FindByName(name);
        EXPECT_EQ(kind, info->kind) << name;
        // Lowers every second character, starting with the first: "Connection Manager" becomes
        // "connection Manager", as its M is at the odd index 11.
        std::string mixed = name;
        for (size_t i = 0; i < mixed.size(); i += 2)
            mixed[i] = ToLowerAscii(mixed[i]);
        for (const std::string& spelling : {name, ToUpper(name), ToLower(name), mixed})
            EXPECT_EQ(SectionNameMap::Find(spelling), kind) << spelling;
        // A changed name could itself be a registered one, so the registry's answer is expected
        // here and not a fixed -1.
        for (const std::string& other : {name + "s", name.substr(0, name.size() - 1), "x" + name.substr(1),
                                         name.substr(0, name.size() - 1) + "]"})
            EXPECT_EQ(SectionNameMap::Find(other), registry.FindByName(other)) << other;
    }
    // Without this an empty registry would pass, as the loop would check nothing.
    EXPECT_GT(names, 100);
    EXPECT_EQ(SectionNameMap::Find("Params"), kSectionKindParams);
    EXPECT_EQ(SectionNameMap::Find(""), -1);
    EXPECT_EQ(SectionNameMap::Find("Vendor Section"), -1);
}

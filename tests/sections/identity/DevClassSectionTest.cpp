// [Device Classification]: the kind word and presets taken from the document, reading with its
// repairs, the written layout of plain and Safety classifications, and the ClassN checks.

#include "sections/identity/IdentityFixtures.h"

#include "model/NewVendSpecEntry.h"
#include "sections/identity/DevClassEntry.h"
#include "sections/identity/DevClassSection.h"

#include <gtest/gtest.h>

namespace {

// Field 1 of each ClassN, in list order.
Strings FirstFields(const Section* section)
{
    // A null section gives an empty list, and the walk ends at the first index for which GetEntry
    // returns null. Entries of another class, such as Classic or 1_Vendor, fail the cast and are
    // left out, so an empty result can also come from a section that holds nothing but such
    // keywords.
    Strings fields;
    for (int i = 0; section && section->GetEntry(i); ++i)
        if (const auto* entry = dynamic_cast<const DevClassEntry*>(section->GetEntry(i)))
            fields.push_back(entry->GetKeyword() + "=" + entry->GetFieldValue(0));
    return fields;
}

}  // namespace

TEST(DevClassSectionTest, KindWordAndPresetsFollowTheDocumentTheSectionBelongsTo)
{
    // The two kind words differ only in the bit 0x00080000: it is clear in the rows for DeviceNet
    // and Generic without Safety and set in the others. The presets go by position: a named
    // network takes Class1 and leaves Safety to Class2, Generic with Safety has Safety already in
    // Class1, and Unknown with Safety has it in both.
    const struct {
        NetworkType type;
        bool safety;
        ItemKind word;
        Strings classes;
    } cases[] = {
        {NetworkType::CompoNet, false, 0x01080003, {"Class1=CompoNet", "Class2="}},
        {NetworkType::ControlNet, true, 0x01080003, {"Class1=ControlNet", "Class2=Safety"}},
        {NetworkType::DeviceNet, false, 0x01000003, {"Class1=DeviceNet", "Class2="}},
        {NetworkType::DeviceNet, true, 0x01080003, {"Class1=DeviceNet", "Class2=Safety"}},
        {NetworkType::EtherNetIP, false, 0x01080003, {"Class1=EtherNetIP", "Class2="}},
        {NetworkType::Generic, false, 0x01000003, {"Class1=", "Class2="}},
        {NetworkType::Generic, true, 0x01080003, {"Class1=Safety", "Class2="}},
        {NetworkType::Unknown, true, 0x01080003, {"Class1=Safety", "Class2=Safety"}},
    };
    for (const auto& c : cases) {
        RecordingHost host;
        // This second document shares the host, and its Safety flag is the opposite of the tested
        // one in each row. A section that took its presets from here would miss the expected
        // values: in the CompoNet row Class1 would come out as EtherNetIP.
        CTARNODoc active(host);
        active.m_networkType = NetworkType::EtherNetIP;
        active.m_bSafety = !c.safety;
        CTARNODoc doc(host);
        doc.m_networkType = c.type;
        doc.m_bSafety = c.safety;
        // Type and flag have to be set before this line, since the kind word is compared right
        // after construction, before an entry exists.
        DevClassSection section(doc);
        EXPECT_EQ(section.m_dwKind, c.word) << c.type << c.safety;
        // With neither an entry nor an id given, the section makes the entry itself and picks the
        // number; on this empty section that is Class1.
        section.AddEntry(nullptr, nullptr);
        EntryId second{2, EntryKindValue(EK_Class)};
        section.AddEntry(nullptr, &second);
        EXPECT_EQ(FirstFields(&section), c.classes) << c.type << c.safety;
        EXPECT_EQ(section.GetEntry(1)->m_dwKind, 0x0603u);
    }

    // A third class is always empty; a number in use is refused.
    RecordingHost host;
    CTARNODoc doc(host);
    doc.OnNewDocument();
    doc.SetSafety(true);
    doc.SetEDSType(NetworkType::EtherNetIP);
    // The section is looked up after the type is set and already holds both presets, though no
    // AddEntry was called on it here.
    Section* section = doc.FindSection(kSectionKindDeviceClassification, 0);
    EXPECT_EQ(FirstFields(section), (Strings{"Class1=EtherNetIP", "Class2=Safety"}));
    EntryId third{3, EntryKindValue(EK_Class)};
    ASSERT_NE(section->AddEntry(nullptr, &third), nullptr);
    // The new class lands at the end of the list, which is why back() finds it.
    EXPECT_EQ(FirstFields(section).back(), "Class3=");
    EXPECT_EQ(section->AddEntry(nullptr, &third), nullptr);
    // A single text means that neither the set-up nor the accepted Class3 raised a box; the second
    // attempt alone did.
    EXPECT_EQ(host.BoxTexts(), (Strings{"Class3 already exists. It can't be added."}));
}

TEST(DevClassSectionTest, SafetyClassificationsKeepTheirShape)
{
    // In a Safety document fields 2 and 3 of a Safety class are reserved and the port instances
    // start at field 4. So the 1 in the first row is removed with a warning, while 0x02 comes back
    // as the decimal 2. Trailing empty fields vanish unless a comment hangs on one of them, and an
    // empty field between two instances keeps its place. Outside a Safety document, in the last
    // row, the 1 stays and no box appears.
    const struct {
        bool safety;
        std::string entry;
        Strings boxes;
        // These are the keyword lines alone, with plain line feeds. The loop adds the header and
        // the empty line that closes a section, then converts the line ends.
        std::string written;
    } cases[] = {
        {true,
         "Class1 = Safety, 1, , 0x02;\n",
         {"WARNING: [Device Classification] - Class1 - The reserved fields shall be empty. The field value is "
          "removed from the EDS."},
         "        Class1 =\n"
         "                Safety,\n"
         "                ,,\n"
         "                2;\n"},
        {true, "Class1 = safety, , ;\n", {}, "        Class1 = safety;\n"},
        {true,
         "Class1 =\n Safety,\n $ reserved\n ,\n ;\n",
         {},
         "        Class1 =\n"
         "                Safety,\n"
         "                $ reserved\n"
         "                ,;\n"},
        {true,
         "Class1 = Safety, , , 1, , 3;\n",
         {},
         "        Class1 =\n"
         "                Safety,\n"
         "                ,,\n"
         "                1,\n"
         "                ,\n"
         "                3;\n"},
        {false,
         "Class1 = Safety, 1, , 2;\n",
         {},
         "        Class1 =\n"
         "                Safety,\n"
         "                1,\n"
         "                ,\n"
         "                2;\n"},
    };
    for (const auto& c : cases) {
        IdentityDoc d(NetworkType::EtherNetIP, c.safety);
        ASSERT_TRUE(d.Read(kSectionKindDeviceClassification, "[Device Classification]\n" + c.entry)) << c.entry;
        EXPECT_EQ(d.host.BoxTexts(), c.boxes) << c.entry;
        EXPECT_EQ(d.Write(kSectionKindDeviceClassification), Crlf("[Device Classification]\n" + c.written + "\n"))
            << c.entry;
    }
}

TEST(DevClassSectionTest, RepairsAndRefusalsWhileReading)
{
    const std::string renumbered =
        "[Device Classification] - ClassNs have been renumbered as the N shall start at one and increment for each "
        "additional class.";
    // Gaps and a missing N are repaired: Class3 alone becomes Class1, and so does a bare Class
    // next to Class2, with one box for the section. Class2 ahead of Class1 is no gap, so the list
    // is put in order without a box. Classic is accepted as some other keyword, while Class1x is
    // refused for its N. Keywords compare without case, so CLASS1 repeats class1.
    const struct {
        std::string keywords;
        bool read;
        Strings boxes;
        Strings classes;
    } cases[] = {
        {"Class1 = A;\nClass2 = B;\n", true, {}, {"Class1=A", "Class2=B"}},
        {"Class3 = A;\n", true, {renumbered}, {"Class1=A"}},
        {"Class = A;\nClass2 = B;\n", true, {renumbered}, {"Class1=A", "Class2=B"}},
        {"Class2 = B;\nClass1 = A;\n", true, {}, {"Class1=A", "Class2=B"}},
        {"Classic = A;\n1_Vendor = B;\n", true, {}, {}},
        {"Class1x = A;\n",
         false,
         {"[Device Classification] - Class1x - N of ClassN is missing or has wrong Data Type."},
         {}},
        {"class1 = A;\nClass2 = B;\nCLASS1 = C;\n", false,
         {"[Device Classification] - CLASS1 - Duplicate entry keyword."}, {"Class1=A", "Class2=B"}},
        // The same N written another way is the same entry.
        {"Class1 = A;\nClass01 = B;\n", false, {"[Device Classification] - Class01 - Duplicate entry keyword."},
         {"Class1=A"}},
        {"Class1 = Safety, , , abc;\n", false,
         {"[Device Classification] - Class1 = Safety,,,... abc, ...; - Port Instance has wrong data type."}, {}},
    };
    for (const auto& c : cases) {
        IdentityDoc d(NetworkType::EtherNetIP, true);
        // A refusal is the expected outcome of some rows, so the result is compared rather than
        // asserted, and the test goes on to look at what was left behind.
        EXPECT_EQ(d.Read(kSectionKindDeviceClassification, "[Device Classification]\n" + c.keywords), c.read)
            << c.keywords;
        EXPECT_EQ(d.host.BoxTexts(), c.boxes) << c.keywords;
        // Classes read before a refusal stay in the section: the repeated CLASS1 leaves Class1=A
        // and Class2=B. A refusal at the first class gives an empty list.
        EXPECT_EQ(FirstFields(d.Get(kSectionKindDeviceClassification)), c.classes) << c.keywords;
    }
}

TEST(DevClassSectionTest, CommentsAndKeywordsItDoesNotKnow)
{
    IdentityDoc d;
    // The text already has the writer's layout, so it must come back unchanged but for the line
    // ends. Class1 stays on one line, Class2 is spread for its two fields, and Class3 is spread
    // although it has one field, because the comment before that field needs a line of its own.
    const std::string text = "$ before the header\n"
                             "[Device Classification]         $ behind the header\n"
                             "    $ before Class1\n"
                             "        Class1 = EtherNetIP;            $ behind Class1\n"
                             "        Class2 =                        $ behind Class2\n"
                             "                1_Tool,                 $ behind the tool\n"
                             "                $ before the other\n"
                             "                1_Other;\n"
                             "        Class3 =\n"
                             "                $ before the only field\n"
                             "                1_Only;\n"
                             "        Classic = 1;\n"
                             "        1_Vendor = 2;\n"
                             "\n";
    ASSERT_TRUE(d.Read(kSectionKindDeviceClassification, text));
    EXPECT_TRUE(d.host.boxes.empty());
    EXPECT_EQ(d.Write(kSectionKindDeviceClassification), Crlf(text));

    // A paste takes the section whole.
    RecordingHost host;
    CTARNODoc other(host);
    DevClassSection copy(other);
    copy.Copy(d.Get(kSectionKindDeviceClassification), &other);
    TextWriter writer;
    // The copy is not inserted into the other document, so it is dumped directly instead of
    // through the fixture.
    copy.DumpEDS(&writer);
    EXPECT_EQ(writer.Data(), Crlf(text));
}

TEST(DevClassSectionTest, ClassNChecks)
{
    const std::string sub = "Sub-classification of the public classifications is not allowed.";
    // The messages stand without their common prefix, which the loop adds. The one that begins
    // with a dash belongs to the empty field behind 1_Net: the place where the field's word would
    // stand is blank. Known words pass in another case, as iolink and ETHERNET_UDP_ONLY show.
    const struct {
        bool safety;
        std::string fields;
        Strings messages;
    } cases[] = {
        {false, "EtherNetIP", {}},
        {false, "EtherNetIP, HART", {sub}},
        {false, "EtherNetIP, IOLink", {sub}},
        {false, " iolink ", {}},
        {false, "ETHERNET_UDP_ONLY", {}},
        {false, "EtherNetIP_UDP_Only", {}},
        {false, "EtherNetIP_In_Cabinet", {}},
        {true, "Safety", {}},
        {false, "Safety", {"Safety is only allowed in a Safety EDS."}},
        {true, "EtherNetIP, Safety", {sub, "Safety shall not be used for sub-classification."}},
        {true, "Safety, 1_Sub", {"Sub-classification of Safety is not allowed."}},
        {false, "", {"Required field keyword in field 1 is missing."}},
        {false, "1_Net, ", {" - No Field Keyword."}},
        {false, "1234_MyNet", {}},
        {false, "Fieldbus", {"Fieldbus - Unknown Field Keyword."}},
        {false, "0_Net", {"0_Net - Invalid Vendor Specific Field Keyword.It shall not contain leading zeroes."}},
    };
    for (const auto& c : cases) {
        // Read outside a Safety EDS, so that a Safety classification keeps every field.
        IdentityDoc d(NetworkType::Generic, false);
        // The class is read as Class2 but judged as Class1: it is the only one in the section, so
        // reading renumbers it. The box about that is not compared here.
        ASSERT_TRUE(d.Read(kSectionKindDeviceClassification, "[Device Classification]\nClass2 = " + c.fields + ";\n"))
            << c.fields;
        // The checks go by the flag as it stands now, not as it was while reading. Set earlier, it
        // would make reading empty the reserved field of "Safety, 1_Sub", and the message about
        // sub-classification could not come.
        d.doc.m_bSafety = c.safety;
        // The rule about the missing entry wants Safety in field 1. In "EtherNetIP, Safety" the
        // word is found at position 12 instead of 0, so that row expects the rule's message behind
        // its two entry messages.
        Strings expected;
        for (const std::string& m : c.messages)
            expected.push_back("[Device Classification] - Class1 - " + m);
        // The section's own rule on a Safety EDS comes after the entries.
        if (c.safety && c.fields.find("Safety") != 0)
            expected.push_back("[Device Classification] - Required entry \"ClassN = Safety;\" is missing.");
        EXPECT_EQ(d.Check(kSectionKindDeviceClassification), expected) << c.fields;
    }

    IdentityDoc empty;
    ASSERT_TRUE(empty.Read(kSectionKindDeviceClassification, "[Device Classification]\n"));
    // An entry without a single field is built by hand, since a keyword with nothing behind its
    // equals sign is read as one empty field and gets a different message in the table above.
    auto entry = std::make_unique<DevClassEntry>();
    entry->m_nNumber = 1;
    // The section takes over the entry, so the number has to be set before this call; the local
    // pointer is empty afterwards.
    empty.Get(kSectionKindDeviceClassification)->AddEntry(std::move(entry), nullptr);
    EXPECT_EQ(empty.Check(kSectionKindDeviceClassification),
              (Strings{"[Device Classification] - Class1 - Does not contain any field.",
                       "[Device Classification] - Required entry \"ClassN = EtherNetIP,...;\" is missing."}));
}

TEST(DevClassSectionTest, PortInstancesNamePortsOfPort)
{
    // Counting from field 4, Class2 names port 1, then an empty instance, then port 3. The empty
    // one gets its own message whether or not a [Port] exists, and the messages follow the order
    // of the fields.
    const std::string classes = "[Device Classification]\nClass1 = EtherNetIP;\nClass2 = Safety, , , 1, , 3;\n";
    const std::string prefix = "[Device Classification] - Class2 - ";

    // Without [Port] no instance can be referenced.
    IdentityDoc none(NetworkType::EtherNetIP, true);
    ASSERT_TRUE(none.Read(kSectionKindDeviceClassification, classes));
    EXPECT_EQ(none.Check(kSectionKindDeviceClassification), (Strings{prefix + "Port1 cannot be referenced.",
                                                                    prefix + "Port Instance is empty.",
                                                                    prefix + "Port3 cannot be referenced."}));

    // A [Port] read from the file: its PortN entries are the ports. Its keyword entry, whose
    // keyword reads "Port0", is none.
    IdentityDoc read(NetworkType::EtherNetIP, true);
    ASSERT_TRUE(read.Read(kSectionKindPort, "[Port]\nPort1 = TCP, \"A\", \"20 F5 24 01\", 2;\n"));
    ASSERT_TRUE(read.Read(kSectionKindDeviceClassification, classes));
    EXPECT_EQ(read.Check(kSectionKindDeviceClassification),
              (Strings{prefix + "Port Instance is empty.", prefix + "Port3 cannot be referenced."}));
    // Instance 0 must not be matched by the keyword entry of [Port]. Instance 1 beside it is
    // found, so one message is left.
    IdentityDoc zero(NetworkType::EtherNetIP, true);
    ASSERT_TRUE(zero.Read(kSectionKindPort, "[Port]\nPort1 = TCP, \"A\", \"20 F5 24 01\", 2;\n"));
    ASSERT_TRUE(zero.Read(kSectionKindDeviceClassification,
                          "[Device Classification]\nClass1 = EtherNetIP;\nClass2 = Safety, , , 0, 1;\n"));
    EXPECT_EQ(zero.Check(kSectionKindDeviceClassification), (Strings{prefix + "Port0 cannot be referenced."}));

    // The same port built as a test section, one normal entry numbered 1, gives the same messages
    // as the [Port] read from text. The entry is added before the move, after which the local
    // pointer is empty.
    IdentityDoc ports(NetworkType::EtherNetIP, true);
    auto port = std::make_unique<TestSection>(ports.doc, kPortWord, "Port", "Port");
    port->Add(EntryKindValue(EK_Normal), 1);
    ports.doc.InsertSection(std::move(port));
    ASSERT_TRUE(ports.Read(kSectionKindDeviceClassification, classes));
    EXPECT_EQ(ports.Check(kSectionKindDeviceClassification),
              (Strings{prefix + "Port Instance is empty.", prefix + "Port3 cannot be referenced."}));
}

TEST(DevClassSectionTest, RenumberingNumbersTheClassesInListOrderAndTellsTheIndex)
{
    RecordingHost host;
    CTARNODoc doc(host);
    doc.m_networkType = NetworkType::EtherNetIP;
    DevClassSection section(doc);
    for (int n : {1, 2, 3}) {
        EntryId id{n, EntryKindValue(EK_Class)};
        section.AddEntry(nullptr, &id);
    }
    section.AddVendSpecEntry(nullptr);
    // The pointer follows this one entry through the move and the new numbers, while indexes and
    // keywords change around it.
    Entry* third = section.GetEntry(2);
    // Moving index 2 to 0 gives the order Class3, Class1, Class2 and the vendor entry. Renumbering
    // then turns the three classes into Class1, Class2 and Class3.
    ASSERT_TRUE(section.MoveEntry(2, 0));
    ASSERT_TRUE(section.RenumberEntries());
    EXPECT_EQ(third->GetKeyword(), "Class1");
    // Lookups have to know the new numbers: an index left as it was would return the former
    // Class1, which is Class2 by now.
    EXPECT_EQ(section.FindEntryByKeyword("Class1"), third);
    EXPECT_EQ(section.FindEntry(EntryKindValue(EK_Class), 3), section.GetEntry(2));
    // The vendor-specific entry keeps its place behind the classes and uses up no number.
    EXPECT_TRUE(section.GetEntry(3)->IsVendorSpecific());
}

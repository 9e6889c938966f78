// [Capacity]: the connection overhead converted as text, the counting model and the keywords it
// removes, the LPackets/NUT lists, TSpecN entries, the checks and the written layout.

#include "sections/misc/MiscFixtures.h"

#include "sections/misc/CapacityEntry.h"
#include "sections/misc/CapacitySection.h"
#include "sections/misc/TSpecEntry.h"

#include <gtest/gtest.h>

namespace {

// The box that closes a refused load; it is expected behind the box that names the reason.
const std::string kLoadEnd = LoadEnd("Capacity");
// The tail of the box for a keyword the counting model does not allow. The cases put the section
// and keyword in front of it, and the whole text is compared character by character.
const std::string kCombination = " - This conditional Entry (with its comments) will be removed from the EDS,\nas only "
                                 "particular combinations of Capycity Keywords are allowed.";

// A [Capacity] in the layout this program writes, with a comment at every place one can stand.
const std::string kNormalised = "$ before header\n"
                                "[Capacity]      $ behind header\n"
                                "    $ before overhead\n"
                                "        ConnOverhead = .33;             $ behind overhead\n"
                                "        MaxIOConnections = 3;\n"
                                "        MaxMsgConnections = ;           $ empty\n"
                                "        MaxConsumersPerMcast = 2;\n"
                                "    $ before receive\n"
                                "        MaxReceiveLPacketsPerNUT =      $ behind keyword\n"
                                "                $ before reserved\n"
                                "                ,,,,                    $ behind reserved\n"
                                "                100,2.00,\n"
                                "                $ before pair\n"
                                "                50,10.25;               $ behind pair\n"
                                "        MaxTransmitLPacketsPerNUT =\n"
                                "                ,,,,\n"
                                "                1,5.50;\n"
                                "        TSpec1 = TxRx, 10, 4000;        $ rate\n"
                                "        TSpec2 =                        $ long\n"
                                "                Tx,\n"
                                "                $ before size\n"
                                "                504,\n"
                                "                3000;\n"
                                "        VendorKey = 1;\n"
                                "        1Vendor = 2;\n"
                                "\n";

// Gives null when the document has no [Capacity] or the section is of another class, since a
// dynamic_cast of a null pointer is null as well.
CapacitySection* CapacityOf(const MiscEds& eds)
{
    return dynamic_cast<CapacitySection*>(eds.Get(kSectionKindCapacity));
}

}  // namespace

// The decimal point is moved in the text and no floating-point number is formed, so no digit is
// rounded away. The two directions are not exact inverses: "0.5" becomes "50", which goes back as
// ".5".
TEST(CapacitySectionTest, ConnOverheadIsConvertedAsText)
{
    // The point moves two places to the right, with zeros filled in where digits run out and
    // leading zeros dropped: "5." becomes "500", "0.5" becomes "50" and "12.3456" becomes
    // "1234.56".
    const struct {
        std::string fraction;
        std::string percent;
    } cases[] = {
        {".005", ".5"}, {".33", "33"}, {"0.5", "50"}, {"1", "100"}, {"0", "0"}, {"1.5", "150"},
        {"12.3456", "1234.56"}, {"5.", "500"}, {".004", ".4"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CapacityEntry::FractionToPercent(c.fraction), c.percent) << c.fraction;

    // The point moves two places to the left and is written even when nothing follows it. "5"
    // needs a zero in front and becomes ".05", "100" becomes "1.", and an empty percent is treated
    // like "0" and gives ".0".
    const struct {
        std::string percent;
        std::string fraction;
    } back[] = {
        {"33", ".33"}, {"5", ".05"}, {"33.5", ".335"}, {".5", ".005"}, {"50", ".5"}, {"0", ".0"}, {"100", "1."},
        {".4", ".004"}, {"", ".0"},
    };
    for (const auto& c : back)
        EXPECT_EQ(CapacityEntry::PercentToFraction(c.percent), c.fraction) << c.percent;
}

// The constant is already in the written layout, so reading it must raise no box and writing it
// must change nothing but the line ends, which Crlf adapts. A change to column positions, the
// order of entries or the place of a comment shows up here first.
TEST(CapacitySectionTest, WritesTheNormalisedLayoutBackByteForByte)
{
    MiscEds eds(kNormalised);
    ASSERT_NE(eds.Doc(), nullptr);
    EXPECT_EQ(eds.Boxes(), Strings{});
    EXPECT_EQ(eds.Write(kSectionKindCapacity), Crlf(kNormalised));
    // An empty count that belongs to the chosen model survives reading and writing; only the check
    // mentions it.
    EXPECT_EQ(eds.Check(kSectionKindCapacity),
              Strings{"Warning: [Capacity] - MaxMsgConnections - This conditional field is empty."});
    const CapacityEntry* entry = CapacityOf(eds)->GetCapacityEntry();
    ASSERT_NE(entry, nullptr);
    // The entry holds the overhead as percent text, while the file holds the fraction ".33". Code
    // that sets this value directly has to supply percent.
    EXPECT_EQ(entry->m_values[CK_ConnOverhead], "33");
    EXPECT_EQ(entry->m_nCountingModel, CCM_IOAndMessaging);
    // All the fixed keywords live together in the one entry named "Capacity0", which comes first,
    // followed by the TSpecs and then the vendor keywords.
    EXPECT_EQ(Keywords(CapacityOf(eds)), (Strings{"Capacity0", "TSpec1", "TSpec2", "VendorKey", "1Vendor"}));
}

// Each case is read once, and both the boxes and the written text are taken from that one load, so
// a repair has to be announced as expected and also take effect. Repairs without a box, such as
// "0.33" turning into ".33", are listed with an empty box list.
TEST(CapacitySectionTest, ReadingRepairsWithItsBoxes)
{
    // In the MaxIOConsumers case the first model keyword read picks the model. MaxCIPConnections
    // and MaxIOProduceConsume are then removed with a box each, while the model's own missing
    // counts, MaxMsgConnections and MaxIOProducers, are written as empty fields.
    // MaxConsumersPerMcast alone picks no model and is removed.
    const struct {
        std::string section;
        // The boxes in the order they appear. An empty Mcast count is reported as empty while
        // reading, and its keyword is named once more when the model removes what it does not
        // allow.
        Strings boxes;
        // The section body without its header and closing empty line, which the loop adds; an
        // empty text means that nothing but those two is written. NUTs are filled up to two
        // decimals, so 2 becomes 2.00 and 4. becomes 4.00, but 2.125 keeps its third. TSpecs come
        // out by number with sizes in decimal: 0x20 gives 32 and 0b11 gives 3.
        std::string written;
    } cases[] = {
        {"ConnOverhead = .005;\n", {}, "        ConnOverhead = .005;\n"},
        {"ConnOverhead = 0.33;\n", {}, "        ConnOverhead = .33;\n"},
        {"ConnOverhead = ; $ gone\nMaxCIPConnections = 4, 5;\n",
         {"WARNING: [Capacity] - ConnOverhead - This optional Entry (with its comments) will be removed from the "
          "EDS,\nas no Connection Overhead is specified.",
          "[Capacity] - MaxCIPConnections - Too many fields. They will be removed."},
         "        MaxCIPConnections = 4;\n"},
        // The first model keyword decides; the others go after reading, in their order.
        {"MaxIOConsumers = 10;\nMaxCIPConnections = 5;\nMaxIOProduceConsume = 2;\n",
         {"WARNING: [Capacity] - MaxCIPConnections" + kCombination,
          "WARNING: [Capacity] - MaxIOProduceConsume" + kCombination},
         "        MaxMsgConnections = ;\n        MaxIOProducers = ;\n        MaxIOConsumers = 10;\n"},
        {"MaxConsumersPerMcast = 3;\n", {"WARNING: [Capacity] - MaxConsumersPerMcast" + kCombination}, ""},
        {"MaxCIPConnections = 1;\nMaxIOMcastProducers = ;\nMaxIOMcastConsumers = 4;\n",
         {"WARNING: [Capacity] - MaxIOMcastProducers - This conditional Entry (with its comments) will be removed "
          "from the EDS,\nas it is empty.",
          "WARNING: [Capacity] - MaxIOMCastProducers" + kCombination,
          "WARNING: [Capacity] - MaxIOMCastConsumers" + kCombination},
         "        MaxCIPConnections = 1;\n"},
        {"MaxReceiveLPacketsPerNUT = ,,,,100,2;\n", {},
         "        MaxReceiveLPacketsPerNUT =\n                ,,,,\n                100,2.00;\n"},
        {"MaxReceiveLPacketsPerNUT = ,,,, $ r\n 1,2.5, 2,2.125, 3,4.;\n", {},
         "        MaxReceiveLPacketsPerNUT =\n                ,,,,                    $ r\n"
         "                1,2.50,\n                2,2.125,\n                3,4.00;\n"},
        {"MaxTransmitLPacketsPerNUT = 100, 2;\n",
         {"WARNING: [Capacity] - MaxTransmitLPacketsPerNUT - The reserved fields shall be empty. The field value is "
          "removed from the EDS.",
          "WARNING: [Capacity] - MaxTransmitLPacketsPerNUT - The reserved fields shall be empty. The field value is "
          "removed from the EDS."},
         ""},
        {"TSpec2 = txrx, 0x20, 10;\nTSpec1 = Both, 0b11, 7, 8;\n",
         {"[Capacity] - TSpec1 - Too many fields. They will be removed.",
          "Unknown Field Keyword in [Capacity]:\n\nTSpec1 = Both,...\n\nIt has been deleted."},
         "        TSpec1 = , 3, 7;\n        TSpec2 = TxRx, 32, 10;\n"},
    };
    for (const auto& c : cases) {
        MiscEds eds("[Capacity]\n" + c.section);
        ASSERT_NE(eds.Doc(), nullptr) << c.section;
        EXPECT_EQ(eds.Boxes(), c.boxes) << c.section;
        EXPECT_EQ(eds.Write(kSectionKindCapacity), Crlf("[Capacity]\n" + c.written + "\n")) << c.section;
    }
}

// These inputs are not repaired: the document stays null, and exactly two boxes appear, the reason
// and then the closing one. The duplicate cases show that keywords are compared without regard to
// case and that the two spellings need not stand next to each other.
TEST(CapacitySectionTest, ReadingRefusesAndEndsTheLoad)
{
    const struct {
        // For the TSpec keywords, a missing N, an N of 0 and a digit followed by a letter are all
        // refused.
        std::string section;
        std::string box;
    } cases[] = {
        {"MaxReceiveLPacketsPerNUT = ,,,,100;\n",
         "[Capacity] - MaxReceiveLPacketsPerNUT - Number of fields must be even."},
        {"TSpec = Tx, 1, 1;\n", "[Capacity] - TSpec - N of TSpecN is missing or has wrong Data Type."},
        {"TSpec0 = Tx, 1, 1;\n", "[Capacity] - TSpec0 - N of TSpecN is missing or has wrong Data Type."},
        {"TSpec1x = Tx, 1, 1;\n", "[Capacity] - TSpec1x - N of TSpecN is missing or has wrong Data Type."},
        // One N spelled twice is one entry written twice.
        {"TSpec1 = Tx, 1, 1;\nTSpec01 = Rx, 2, 2;\n", "[Capacity] - TSpec01 - Duplicate entry keyword."},
        {"ConnOverhead = .1;\nMaxIOConnections = 1;\nCONNOVERHEAD = .2;\n",
         "[Capacity] - CONNOVERHEAD - Duplicate entry keyword."},
        {"TSpec1 = Tx, 12k, 1;\n", "[Capacity] - TSpec1 - ConnSize: Field value has wrong data type."},
    };
    for (const auto& c : cases) {
        MiscEds eds("[Capacity]\n" + c.section);
        EXPECT_EQ(eds.Doc(), nullptr) << c.section;
        EXPECT_EQ(eds.Boxes(), (Strings{c.box, kLoadEnd})) << c.section;
    }
    // TSpecA is no TSpecN: it is kept.
    MiscEds kept("[Capacity]\nTSpecA = 1;\n");
    // What follows "TSpec" decides: "TSpec1x" starts with a digit and is refused above, while
    // "TSpecA" does not and loads as an entry of its own, listed behind the keyword entry.
    ASSERT_NE(kept.Doc(), nullptr);
    EXPECT_EQ(Keywords(CapacityOf(kept)), (Strings{"Capacity0", "TSpecA"}));
}

TEST(CapacitySectionTest, ChecksWithTheirMessages)
{
    // The parenthesis is left open on purpose: each case adds its own LPackets and NUT and closes
    // it, so a pair without LPackets reads ",2)".
    const std::string pair = "[Capacity] - MaxReceiveLPacketsPerNUT (LPackets,NUT = ";
    const struct {
        // These values pass the reader and are only judged by the check. The NUT 2.125, for
        // instance, loads and is written unchanged, but is reported because a NUT may have two
        // decimals at most.
        std::string section;
        // The findings in the order they are logged. ConnSize is limited to 16 bits, so 70000 is
        // out of range; PacketsPerSecond goes up to 4294967295, and -1 counts as a wrong data
        // type, not as out of range. A count the model expects but the section lacks is reported
        // as an empty conditional field.
        Strings findings;
    } cases[] = {
        {"ConnOverhead = .999;\nConnOverhead2 = 1;\n", {}},
        {"ConnOverhead = 1;\n", {"Error: [Capacity] - ConnOverhead - Field value is out of range ( < 100% )."}},
        {"ConnOverhead = .005;\n", {}},
        {"MaxIOConnections = ;\nMaxMsgConnections = ;\n",
         {"Warning: [Capacity] - MaxIOConnections - This conditional field is empty.",
          "Warning: [Capacity] - MaxMsgConnections - This conditional field is empty."}},
        {"MaxIOProducers = 70000;\nMaxIOMcastConsumers = x;\n",
         {"Error: [Capacity] - MaxIOProducers - Field value is out of range (0-65535).",
          "Warning: [Capacity] - MaxIOConsumers - This conditional field is empty.",
          "Warning: [Capacity] - MaxMsgConnections - This conditional field is empty.",
          "Error: [Capacity] - MaxIOMcastConsumers - Field value has wrong data type (0 to 65535 or 0x0 to 0xFFFF)."}},
        {"MaxReceiveLPacketsPerNUT = ,,,,,2,1,;\n",
         {"Error: " + pair + ",2) - LPackets field is empty.", "Error: " + pair + "1,) - NUT field is empty."}},
        {"TSpec1 = , , ;\n",
         {"Error: [Capacity] - TSpec1 - Required TxRx field is empty.",
          "Error: [Capacity] - TSpec1 - Required ConnSize field is empty.",
          "Error: [Capacity] - TSpec1 - Required PacketsPerSecond field is empty."}},
        {"TSpec1 = Rx, 70000, -1;\n",
         {"Error: [Capacity] - TSpec1 - ConnSize: Field value is out of range (0-65535).",
          "Error: [Capacity] - TSpec1 - PacketsPerSecond: Field value has wrong data type (0 to 4294967295 or 0x0 to "
          "0xFFFFFFFF)."}},
        {"MaxReceiveLPacketsPerNUT = ,,,,1,2.125;\n",
         {"Error: " + pair + "1,2.125) - NUT is invalid (2.xx to 100.xx)."}},
    };
    for (const auto& c : cases) {
        MiscEds eds("[Capacity]\n" + c.section);
        ASSERT_NE(eds.Doc(), nullptr) << c.section;
        EXPECT_EQ(eds.Check(kSectionKindCapacity), c.findings) << c.section;
    }

    // The percent texts the check judges, as the form may leave them.
    RecordingHost host;
    CTARNODoc doc(host);
    // This entry belongs to no section and its values are set by hand, so texts such as "5%" reach
    // the check without passing through the conversion from a fraction.
    CapacityEntry entry;
    // The limit is strict: 99.9 passes and 100 does not. A second decimal point is a wrong data
    // type, whereas a character such as % has a message of its own.
    const struct {
        std::string percent;
        Strings findings;
    } overheads[] = {
        {"99.9", {}},
        {"100", {"Error: [Capacity] - ConnOverhead - Field value is out of range ( < 100% )."}},
        {".5", {}},
        {"1.2.3", {"Error: [Capacity] - ConnOverhead - Field value has wrong data type."}},
        {"5%", {"Error: [Capacity] - ConnOverhead - Field value contains non-numeric characters."}},
    };
    for (const auto& c : overheads) {
        entry.m_values[CK_ConnOverhead] = c.percent;
        // The log is made anew for each case, otherwise the findings of earlier cases would be
        // counted again; the entry is reused, with only its overhead replaced.
        CErrorLog log;
        entry.Validate(&log, &doc);
        EXPECT_EQ(Findings(log), c.findings) << c.percent;
    }
    // A list without a pair is reported and not written.
    entry.m_values[CK_ConnOverhead].clear();
    // The overhead was emptied first, which by itself raises no finding, so the one expected
    // message can only come from the list that is present but has no pairs.
    entry.List(CK_MaxTransmitLPacketsPerNUT).present = true;
    CErrorLog log;
    entry.Validate(&log, &doc);
    EXPECT_EQ(Findings(log),
              Strings{"Error: [Capacity] - MaxTransmitLPacketsPerNUT - Does not contain any LPackets-NUT pair."});
}

// The same call without an id gives different entries depending on what the section already holds:
// first the keyword entry, which the section keeps as its class entry, and after that a TSpec.
TEST(CapacitySectionTest, AddSectionGivesTheKeywordEntryThenTSpecs)
{
    MiscEds eds("");
    ASSERT_NE(eds.Doc(), nullptr);
    Section* section = eds.Doc()->CreateSection(kSectionKindCapacity, false, nullptr, 0);
    ASSERT_NE(section, nullptr);
    Entry* keywordEntry = section->AddEntry(nullptr, nullptr);
    ASSERT_NE(dynamic_cast<CapacityEntry*>(keywordEntry), nullptr);
    EXPECT_EQ(section->m_pClassEntry, keywordEntry);
    // A new, empty section says nothing and is written as its header and an empty line.
    EXPECT_EQ(eds.Check(kSectionKindCapacity), Strings{});
    // The keyword entry exists but carries no value, so it leaves no line behind.
    EXPECT_EQ(eds.Write(kSectionKindCapacity), Crlf("[Capacity]\n\n"));

    EXPECT_NE(dynamic_cast<TSpecEntry*>(section->AddEntry(nullptr, nullptr)), nullptr);
    // The id names the number and the kind. Number 3 is accepted although TSpec2 does not exist,
    // so a gap in the numbers is allowed when adding.
    EntryId id{3, EntryKindValue(EK_TSpec)};
    EXPECT_NE(section->AddEntry(nullptr, &id), nullptr);
    // A number already taken gives null and a box, and the section stays as it was, as the keyword
    // list below confirms.
    EXPECT_EQ(section->AddEntry(nullptr, &id), nullptr);
    EXPECT_EQ(eds.Boxes(), Strings{"TSpec3 already exists. It can't be added."});
    EXPECT_EQ(Keywords(section), (Strings{"Capacity0", "TSpec1", "TSpec3"}));
}

TEST(CapacitySectionTest, APastedSectionCarriesEveryValueAndComment)
{
    // The source carries a comment at each place the layout offers, so comparing the written
    // target with the same constant reveals a value or comment the copy forgot. A new member of
    // the section or its entries needs a place in that constant to be covered here.
    MiscEds source(kNormalised);
    MiscEds target("");
    ASSERT_NE(source.Doc(), nullptr);
    ASSERT_NE(target.Doc(), nullptr);
    ASSERT_NE(target.Doc()->CreateSectionCopy(*CapacityOf(source)), nullptr);
    EXPECT_EQ(target.Write(kSectionKindCapacity), Crlf(kNormalised));
}

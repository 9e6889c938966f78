// [EventEnum]: EventN entries with their Object Reference and code rows whose Associated String is
// a STRINGI value, the repairs and refusals of reading, the checks and the written layout.

#include "sections/misc/MiscFixtures.h"

#include "sections/misc/EventEntry.h"
#include "sections/misc/EventEnumSection.h"

#include <gtest/gtest.h>

namespace {

// The box that closes a refused load; the loop over the cases appends it where loading must fail.
const std::string kLoadEnd = LoadEnd("EventEnum");

// Comments sit at each place an event offers, among them one above the code and one above the
// additional code, although both are written on one line. The second row has no string, so the
// layout of an empty string is covered too. "EventA" and "1Event" are not EventN and pass through
// as plain entries.
const std::string kNormalised = "$ before header\n"
                                "[EventEnum]     $ behind header\n"
                                "    $ before event\n"
                                "        Event1 =                        $ event\n"
                                "                $ before reference\n"
                                "                \"20 04 24 01\",          $ reference\n"
                                "                $ before reserved\n"
                                "                ,                       $ reserved\n"
                                "                $ before code\n"
                                "                $ before additional\n"
                                "                0x10,0,                 $ code\n"
                                "                $ before string\n"
                                "                {\n"
                                "                1,\n"
                                "                {\"eng\",0xD0,4,\"Overtemp\"}\n"
                                "                },                      $ string\n"
                                "                17,1,\n"
                                // The comment behind an empty string starts at column 18 all the same.
                                "                ;                      $ empty string\n"
                                "        EventA = 1;\n"
                                "        1Event = 2;\n"
                                "\n";

// Gives null when the section is missing or the entry at that index is not an EventEntry.
EventEntry* EventOf(const MiscEds& eds, int index)
{
    Section* section = eds.Get(kSectionKindEventEnum);
    return section ? dynamic_cast<EventEntry*>(section->GetEntry(index)) : nullptr;
}

}  // namespace

// The constant is already in the written layout, so apart from the line ends that Crlf adapts,
// reading and writing must leave it as it is, without a box.
TEST(EventEnumSectionTest, WritesTheNormalisedLayoutBackByteForByte)
{
    MiscEds eds(kNormalised);
    ASSERT_NE(eds.Doc(), nullptr);
    EXPECT_EQ(eds.Boxes(), Strings{});
    EXPECT_EQ(eds.Write(kSectionKindEventEnum), Crlf(kNormalised));
    const EventEntry* event = EventOf(eds, 0);
    ASSERT_NE(event, nullptr);
    ASSERT_EQ(event->m_rows.size(), 2u);
    // The two comments that stood above the code and above the additional code are kept as one
    // text, joined by a line break.
    EXPECT_EQ(event->m_rows[0].codeComments.before, "before code\r\nbefore additional");
    // The text of a row's string has the line breaks of the file but not its indentation.
    EXPECT_EQ(event->m_rows[0].stringText, "{\r\n1,\r\n{\"eng\",0xD0,4,\"Overtemp\"}\r\n}");
    // Fields are counted from 1 over the whole entry: the reference is 1, the reserved field 2,
    // and each row takes three. The string of the second row is therefore field 2 + 2 * 3 = 8.
    EXPECT_EQ(eds.Check(kSectionKindEventEnum),
              Strings{"Error: [EventEnum] - Event1 - Associated String: This conditional field (8) is empty."});
}

// Here the input is not in the written layout: the number has a leading zero and the event stands
// on one line. It is written as Event1 with its fields spread over lines, yet no box appears,
// since nothing of its content is lost.
TEST(EventEnumSectionTest, AnEventIsReadAndWritten)
{
    MiscEds eds("[EventEnum]\nEvent01 = \"20 04 24 01\", , 0x10, 0, {1, {\"eng\",0xD0,4,\"Overtemp\"}};\n");
    ASSERT_NE(eds.Doc(), nullptr);
    EXPECT_EQ(eds.Boxes(), Strings{});
    EXPECT_EQ(eds.Write(kSectionKindEventEnum), Crlf("[EventEnum]\n"
                                                     "        Event1 =\n"
                                                     "                \"20 04 24 01\",\n"
                                                     "                ,\n"
                                                     "                0x10,0,\n"
                                                     "                {\n"
                                                     "                1,\n"
                                                     "                {\"eng\",0xD0,4,\"Overtemp\"}\n"
                                                     "                };\n"
                                                     "\n"));
    EXPECT_EQ(eds.Check(kSectionKindEventEnum), Strings{});
}

TEST(EventEnumSectionTest, ReadingRepairsAndRefuses)
{
    // Only for cases about Event1; boxes for other keywords spell out their own prefix.
    const std::string p = "[EventEnum] - Event1 - ";
    // Rows are read in threes, so fields 3 to 5 make one row. With only a 1 behind the reserved
    // field, or with 1, 2, 3, 4, the last row is incomplete and the load ends. As in [Capacity],
    // Event01 and EVENT1 count as Event1, also with another entry between them.
    const struct {
        std::string section;
        // Boxes of repairs made before the refusal stay in the list: "Event1 = , 5, 1" first
        // reports the empty reference and the reserved value, and only then the missing fields.
        // The closing box is not listed here.
        Strings boxes;
        // False means that the document must be null and that the closing box is expected as the
        // last one.
        bool loads;
    } cases[] = {
        {"Event1 = , 5;\n",
         {"WARNING: " + p + "The required Object Reference field is empty. It will be saved as null string (\"\").",
          "WARNING: " + p + "The reserved field shall be empty. The field value is removed from the EDS."},
         true},
        {"Event1 = \"\";\nEventA = 1;\n1Event = 2;\n", {}, true},
        {"Event2 = 20042401, , 1, 0, {0,};\n",
         {"[EventEnum] - Event2 - Object Reference has wrong data type (enclosing double quotes are missing)."},
         false},
        {"Event1 = , 5, 1;\n",
         {"WARNING: " + p + "The required Object Reference field is empty. It will be saved as null string (\"\").",
          "WARNING: " + p + "The reserved field shall be empty. The field value is removed from the EDS.",
          p + "At least 1 field is missing (the entry shall consist of an Event Code, an Additional Code and an "
              "Associated String at the end)."},
         false},
        {"Event1 = \"\", , 1, 2, 3, 4;\n",
         {p + "At least 1 field is missing (the entry shall consist of an Event Code, an Additional Code and an "
              "Associated String at the end)."},
         false},
        {"Event = \"\";\n", {"[EventEnum] - Event - N of EventN is missing or has wrong Data Type."}, false},
        {"Event0 = \"\";\n", {"[EventEnum] - Event0 - N of EventN is missing or has wrong Data Type."}, false},
        {"Event1A = \"\";\n", {"[EventEnum] - Event1A - N of EventN is missing or has wrong Data Type."}, false},
        {"Event1 = \"\";\nEventA = 1;\nEVENT1 = \"\";\n", {"[EventEnum] - EVENT1 - Duplicate entry keyword."}, false},
        {"Event1 = \"\";\nEventA = 1;\nEvent01 = \"\";\n", {"[EventEnum] - Event01 - Duplicate entry keyword."},
         false},
        {"Event1 = \"\", , 1, 2, {1,{x}};\n",
         {p + "Associated String: Field value has wrong data type (language code (x) is not enclosed by double "
              "quotes).",
          "Error while reading\n\n[EventEnum]\n\t.\n\t.\n\t.\n\tEvent1 = ... {1,{x}}..."},
         false},
    };
    for (const auto& c : cases) {
        MiscEds eds("[EventEnum]\n" + c.section);
        // The case is const, so the closing box is added to a copy.
        Strings boxes = c.boxes;
        if (!c.loads)
            boxes.push_back(kLoadEnd);
        EXPECT_EQ(eds.Boxes(), boxes) << c.section;
        EXPECT_EQ(eds.Doc() != nullptr, c.loads) << c.section;
    }

    // An empty Object Reference is written as two quotes; an entry without rows ends after its
    // reserved field, and both read back without a box.
    MiscEds eds("[EventEnum]\nEvent1 = , 5;\nEvent2 = \"20\";\n");
    ASSERT_NE(eds.Doc(), nullptr);
    const std::string written = eds.Write(kSectionKindEventEnum);
    EXPECT_EQ(written, Crlf("[EventEnum]\n"
                            "        Event1 =\n                \"\",\n                ;\n"
                            "        Event2 =\n                \"20\",\n                ;\n\n"));
    // The written text goes through the reader once more. The first load has already repaired the
    // reference and the reserved field, so the second must find nothing to say, and writing it
    // again must give the same text.
    MiscEds again(written);
    ASSERT_NE(again.Doc(), nullptr);
    EXPECT_EQ(again.Boxes(), Strings{});
    EXPECT_EQ(again.Write(kSectionKindEventEnum), written);
}

// The text "{", "0," and "}" is what a STRINGI value without a language is written as: read back,
// it is that value, and the row loses its string with the box that says so.
TEST(EventEnumSectionTest, AStringWithoutLanguageIsDeletedWithItsBox)
{
    MiscEds eds("[EventEnum]\nEvent1 = \"\", , 1, 2, {0,};\n");
    ASSERT_NE(eds.Doc(), nullptr);
    // The box names the codes as they were typed, which is how a user finds the row.
    EXPECT_EQ(eds.Boxes(), Strings{"[EventEnum] - Event1 - String associated with Event Code '1' and Additional Code "
                                   "'2' was not of data type STRINGI. It has been deleted."});
    // Only the string is gone. The row stays with its codes 1 and 2, and its empty string is
    // written as the lone semicolon that ends the entry.
    EXPECT_EQ(EventOf(eds, 0)->m_rows[0].stringText, "");
    EXPECT_EQ(eds.Write(kSectionKindEventEnum),
              Crlf("[EventEnum]\n        Event1 =\n                \"\",\n                ,\n                1,2,\n"
                   "                ;\n\n"));
}

TEST(EventEnumSectionTest, ChecksWithTheirMessages)
{
    const std::string p = "[EventEnum] - Event1";
    // The shortest string used here that passes the check, so findings in the cases come from the
    // other fields.
    const std::string eng = "{1,{\"eng\",0xD0,4,\"A\"}}";
    const struct {
        // The fields behind "Event1 = "; the loop adds the keyword and the closing semicolon.
        std::string entry;
        // In the case with three rows, fields 3 to 5 and 9 to 11 are empty. The first row's code
        // and string are called required, later ones are worded differently, and the empty
        // additional codes in fields 4 and 10 raise nothing. For duplicates 0x1 and 1 are the same
        // code, while the last 1, 0 follows 2, 0 and so goes unreported. Two rows with the code
        // abc give two type errors and no duplicate.
        Strings findings;
    } cases[] = {
        {"\"a\\q\"", {"Warning: " + p + " - Object Reference: Do not use \\ as a simple character, but only in String "
                                        "Escape Sequences.",
                      "Error: " + p + " - Entry does not contain any code."}},
        {"\"\", , , , , 1, 2, " + eng + ", , , ",
         {"Error: " + p + " - Event Code: This required field (3) is empty.",
          "Error: " + p + " - Associated String: This required field (5) is empty.",
          "Error: " + p + " - Event Code: This field (9) is empty.",
          "Error: " + p + " - Associated String: This conditional field (11) is empty."}},
        // Only a row and the one before it are compared.
        {"\"\", , 0x1, 0, " + eng + ", 1, 0, " + eng + ", 2, 0, " + eng + ", 1, 0, " + eng,
         {"Error: " + p + " - Duplicate Code: 1, 0."}},
        {"\"\", , abc, 0, " + eng + ", abc, 0, " + eng,
         {"Error: " + p + " = ... abc, 0 ...; - Event Code: Field value has wrong data type (0 to 4294967295 or 0x0 "
                          "to 0xFFFFFFFF).",
          "Error: " + p + " = ... abc, 0 ...; - Event Code: Field value has wrong data type (0 to 4294967295 or 0x0 "
                          "to 0xFFFFFFFF)."}},
        {"\"\", , 1, 0, " + eng + ", 2, 0, {1,{\"xx\",0xD0,4,\"B\"}}",
         {"Error: " + p +
          " - AssociatedString (field 8): Language Code (\"xx\") has wrong data type (shall be Common Language Code "
          "from ISO 639-2/T)."}},
    };
    for (const auto& c : cases) {
        MiscEds eds("[EventEnum]\nEvent1 = " + c.entry + ";\n");
        // All these entries have to load: the faults are left in place by the reader and reported
        // by the check alone.
        ASSERT_NE(eds.Doc(), nullptr) << c.entry;
        EXPECT_EQ(eds.Check(kSectionKindEventEnum), c.findings) << c.entry;
    }

    // The check brings a string typed over in a form back to its value.
    MiscEds eds("[EventEnum]\nEvent1 = \"\", , 1, 0, " + eng + ";\n");
    ASSERT_NE(eds.Doc(), nullptr);
    EventEntry* event = EventOf(eds, 0);
    const std::string text = event->m_rows[0].stringText;
    // Only the text is changed here, not the STRINGI value behind it.
    event->m_rows[0].stringText = "typed";
    // Called for its effect, not its findings: the text is rebuilt from the value. An edit that is
    // to last must therefore change the value, because a text set on its own is lost at the next
    // check.
    eds.Check(kSectionKindEventEnum);
    EXPECT_EQ(event->m_rows[0].stringText, text);
}

TEST(EventEnumSectionTest, APastedEventCarriesItsRowsAndStrings)
{
    MiscEds source(kNormalised);
    // The header alone is enough to create the section, which AddEntry below needs.
    MiscEds target("[EventEnum]\n");
    ASSERT_NE(source.Doc(), nullptr);
    ASSERT_NE(target.Doc(), nullptr);
    // Number and kind of the entry to add; the new Event1 is empty until Copy fills it.
    EntryId id{1, EntryKindValue(EK_Event)};
    Entry* pasted = target.Get(kSectionKindEventEnum)->AddEntry(nullptr, &id);
    ASSERT_NE(pasted, nullptr);
    pasted->Copy(EventOf(source, 0), target.Doc());
    // The value is a copy of its own.
    EventOf(source, 0)->m_rows[0].value->SetLangField13(1, "Changed");
    const std::string written = target.Write(kSectionKindEventEnum);
    // The source's string was changed after the copy. If both rows shared one value, "Changed"
    // would be written here and "Overtemp" would not be found.
    EXPECT_NE(written.find("Overtemp"), std::string::npos);
    // The expected text is cut out of the constant, from the comment above the event up to the
    // line of EventA. It holds the event with all its comments but neither the section's header
    // comments nor the other entries, as only the one entry was copied.
    EXPECT_EQ(written, Crlf("[EventEnum]\n" + kNormalised.substr(kNormalised.find("    $ before event"),
                                                                 kNormalised.find("        EventA") -
                                                                     kNormalised.find("    $ before event")) +
                            "\n"));

    MiscEds empty("");
    // Copying the whole section, by contrast, creates it in a document that had none and brings
    // the comment behind the header along.
    ASSERT_NE(empty.Doc()->CreateSectionCopy(*source.Get(kSectionKindEventEnum)), nullptr);
    EXPECT_NE(empty.Write(kSectionKindEventEnum).find("[EventEnum]     $ behind header"), std::string::npos);
}

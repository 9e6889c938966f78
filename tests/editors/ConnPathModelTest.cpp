/*
 * Checks the model behind the dialog for CIP application paths, which turns path text into three
 * rows and the rows back into text. ReadApplicationPaths fills the rows, the compression flag and
 * the number of paths found; InitDialogState derives the dialog's starting state from them; the
 * Change handlers keep the rows consistent while they are edited; Encode writes the path and its
 * size. Rows 0, 1 and 2 belong to the configuration, consuming and producing path, and the path
 * options and the chosen number of paths decide which of them are in use. The last test covers
 * ConnPathSelection, which refuses to go on while a question is open.
 */
#include "editors/ConnPathModel.h"

#include "editors/ParamsStandIn.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

using Texts = std::vector<std::string>;

// One row of the model as a value that can be compared. The constructor is not explicit and has
// defaults, so the tables can write {1} or {0, 0} and leave the rest undecided (-1) or empty.
struct Row {
    Row(int pathKind = -1, int instanceKind = -1, std::string classText = {}, std::string instance = {},
        std::string attribute = {})
        : pathKind(pathKind), instanceKind(instanceKind), classText(std::move(classText)),
          instance(std::move(instance)), attribute(std::move(attribute))
    {
    }
    // 0 for a path of class, instance and attribute, 1 for SYMBOL_ANSI, -1 while undecided.
    int pathKind;
    // 1 for an instance ID (segment 24), 0 for a connection point (segment 2C), -1 while
    // undecided.
    int instanceKind;
    std::string classText, instance, attribute;
    bool operator==(const Row&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Row.
// Without it a failed comparison would show the bytes of the object instead of its values.
void PrintTo(const Row& row, std::ostream* os)
{
    *os << "{" << row.pathKind << ", " << row.instanceKind << ", \"" << row.classText << "\", \"" << row.instance
        << "\", \"" << row.attribute << "\"}";
}

// Gathers the model's parallel arrays into rows. Rows not in use are included, so a test also
// notices values left behind in them.
std::vector<Row> Rows(const ConnPathModel& model)
{
    std::vector<Row> rows;
    for (int r = 0; r < ConnPathModel::kRows; ++r)
        rows.push_back({model.m_nPathKind[r], model.m_nInstanceKind[r], model.m_strClass[r], model.m_strInstance[r],
                        model.m_strAttribute[r]});
    return rows;
}

// Writes the members directly, past the Change handlers, so nothing is reset or completed on the
// way. The vector must hold at least kRows rows, since each one is read by index.
void SetRows(ConnPathModel& model, const std::vector<Row>& rows)
{
    for (int r = 0; r < ConnPathModel::kRows; ++r) {
        model.m_nPathKind[r] = rows[r].pathKind;
        model.m_nInstanceKind[r] = rows[r].instanceKind;
        model.m_strClass[r] = rows[r].classText;
        model.m_strInstance[r] = rows[r].instance;
        model.m_strAttribute[r] = rows[r].attribute;
    }
}

// Supplies Param1, a USINT, and Param3, a UINT; there is no Param2. The two sizes let a test put a
// parameter into a segment of the wrong width: Param3 behind 24, which takes one byte, or Param1
// behind 25 00, which takes two.
struct ConnParams : ParamsStandIn {
    ConnParams()
    {
        Add(kParamKind, 1, "6", "Mode");   // USINT
        Add(kParamKind, 3, "7", "Speed");  // UINT
    }

    // The model reports its message boxes to this fixture's host and looks up parameters in its
    // section, so the fixture must outlive the model.
    ConnPathModel Model(uint16_t options, int maxPaths)
    {
        ConnPathModel model(host);
        model.m_wPathOptions = options;
        model.m_nMaxPaths = maxPaths;
        model.m_pParamSection = params;
        return model;
    }
};

// A row that reading did not reach: both kinds stay -1. This differs from the {0, 0} of a row
// reset by the dialog.
const Row kEmpty{};

}  // namespace

TEST(ConnPathModelTest, ReadsApplicationPathsIntoTheRowsOfTheirRoles)
{
    struct Case {
        const char* path;
        uint16_t options;
        int maxPaths;
        bool result;
        Texts boxes;
        std::vector<Row> rows;
        bool compression;
    };
    const std::string tooMany3 =
        "Too many application paths.\n\nAccording to the selected\n\tO->T Connection Types,\n\tT->O Connection Types "
        "and entered\n\tConfiguration sizes and formats\na maximum number of 3 application path(s) is allowed.";
    const std::string tooMany0 =
        "Too many application paths.\n\nAccording to the selected\n\tO->T Connection Types,\n\tT->O Connection Types "
        "and entered\n\tConfiguration sizes and formats\na maximum number of 0 application path(s) is allowed.";
    const std::string groups1 = "A CIP path (application path 1) shall consist of groups of two adjacent hexadecimal "
                                "characters separated by spaces.";
    // Numbers are hexadecimal. The options place the paths: 0x100 stands for configuration, 0x200
    // for consuming, 0x400 for producing. "symbol_ansi 20 04 24 01" with 0x6C1 has no
    // configuration path, so row 0 stays empty, row 1 becomes SYMBOL_ANSI and row 2 gets class 4,
    // instance 1. A text with a WARNING, or one that breaks off in its last segment, is still
    // accepted with a box. 0x781 lacks the 0x40 of 0x7C1 and is refused without one.
    const Case cases[] = {
        // A left-out class is filled in; attribute 3 of the Assembly class, left out, is not
        // shown, but the path is read as compressed.
        {"20 04 24 64 24 65", 0x7C1, 3, true, {}, {{0, 1, "4", "64", ""}, {0, 1, "4", "65", ""}, kEmpty}, true},
        {"20 04 24 AA 2C 8C 2C 64", 0x7C1, 3, true, {},
         {{0, 1, "4", "AA", ""}, {0, 0, "4", "8C", ""}, {0, 0, "4", "64", ""}}, true},
        {"20 04 24 01", 0x3C1, 2, true, {}, {{0, 1, "4", "1", ""}, kEmpty, kEmpty}, true},
        {"20 04 24 64 30 03 20 04 24 65 30 03", 0x7C1, 3, true, {},
         {{0, 1, "4", "64", "3"}, {0, 1, "4", "65", "3"}, kEmpty}, false},
        // An attribute alone takes the class and instance before it.
        {"20 01 24 01 30 05 30 06", 0x3C1, 2, true, {}, {{0, 1, "1", "1", "5"}, {0, 1, "1", "1", "6"}, kEmpty}, true},
        {"20 04 24 64 30 03 2C 65 2C 66", 0x7C1, 3, true, {},
         {{0, 1, "4", "64", "3"}, {0, 0, "4", "65", ""}, {0, 0, "4", "66", ""}}, true},
        {"20 04 SYMBOL_ANSI", 0x3C1, 2, true, {}, {{0, -1, "4", "", ""}, {1, -1, "", "", ""}, kEmpty}, false},
        {"symbol_ansi 20 04 24 01", 0x6C1, 2, true, {}, {kEmpty, {1}, {0, 1, "4", "1", ""}}, true},
        // The third application path moves the rows up when there is no configuration path.
        {"20 05 2C 01 2C 02 2C 03", 0x6C1, 3, true, {},
         {{0, 0, "5", "1", ""}, {0, 0, "5", "2", ""}, {0, 0, "5", "3", ""}}, true},
        {"", 0x7C1, 2, true, {}, {kEmpty, kEmpty, kEmpty}, true},
        {"", 0x7C1, 0, true, {}, {kEmpty, kEmpty, kEmpty}, false},
        {"20 04", 0x7C1, 0, false, {tooMany0}, {kEmpty, kEmpty, kEmpty}, false},
        {"20 01 24 01 20 02 24 01 20 03 24 01 20 04 24 01", 0x7C1, 3, false, {tooMany3},
         {{0, 1, "1", "1", ""}, {0, 1, "2", "1", ""}, {0, 1, "3", "1", ""}}, false},
        {"20 04 2C 65 30 03", 0x7C1, 3, false,
         {"An Attribute ID shall not follow a Connection Point (see application path 1)."},
         {kEmpty, kEmpty, kEmpty}, false},
        {"24 01", 0x7C1, 3, false, {"Class ID is missing at the beginning of the first application path."},
         {kEmpty, kEmpty, kEmpty}, false},
        {"20 04 ZZ", 0x7C1, 3, false, {groups1}, {kEmpty, kEmpty, kEmpty}, false},
        {"20 04 24 01 XX", 0x7C1, 3, false, {groups1}, {kEmpty, kEmpty, kEmpty}, false},
        {"20 04 24 Nope", 0x7C1, 3, false, {groups1}, {kEmpty, kEmpty, kEmpty}, false},
        {"FOO", 0x7C1, 3, false,
         {"A CIP path (application path 1) shall consist of groups of two adjacent hexadecimal characters separated "
          "by spaces or shall be SYMBOL_ANSI."},
         {kEmpty, kEmpty, kEmpty}, false},
        {"60 01", 0x7C1, 3, false, {"Could not read application path 1."}, {kEmpty, kEmpty, kEmpty}, false},
        {"20 04 91 01", 0x7C1, 3, false, {"Could not read application path 2."}, {{0, -1, "4", "", ""}, kEmpty, kEmpty},
         false},
        {"20 04 24 01", 0x781, 3, false, {}, {kEmpty, kEmpty, kEmpty}, false},
        {"20 05 24 01 30", 0x7C1, 3, true, {"Application path 1 is incomplete."},
         {{0, 1, "5", "1", ""}, kEmpty, kEmpty}, false},
        {"21 04 00 24 01", 0x7C1, 3, true, {"WARNING: Pad byte before 16 bit Class ID is missing."},
         {{0, 1, "4", "1", ""}, kEmpty, kEmpty}, true},
        {"20 04 24 Param3", 0x7C1, 3, true,
         {"WARNING: Param3 in applicaiton path 1 is not of data type USINT but UINT or UDINT."},
         {{0, 1, "4", "Param3", ""}, kEmpty, kEmpty}, true},
        {"20 04 24 01 25 00 Param1", 0x3C1, 2, true,
         {"WARNING: Param1 in application path 2 is not of data type UINT but USINT or UDINT."},
         {{0, 1, "4", "1", ""}, {0, 1, "4", "Param1", ""}, kEmpty}, true},
    };
    // Unlike Encode, reading shows its boxes in expert mode as well, so both passes expect the
    // same texts.
    for (bool expertMode : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.path);
            // A new fixture for each case, because the host collects its boxes and would still
            // hold those of the case before.
            ConnParams fixture;
            fixture.host.settings.expertMode = expertMode;
            ConnPathModel model = fixture.Model(c.options, c.maxPaths);
            model.m_strPath = c.path;
            // The number of paths found goes into the model's own member, from which
            // InitDialogState later chooses the number of paths.
            EXPECT_EQ(model.ReadApplicationPaths(model.m_nDecodedPaths), c.result);
            EXPECT_EQ(fixture.host.BoxTexts(), c.boxes);
            // After a refusal only the result and the boxes count; the rows and the compression
            // flag given for such a case are not compared.
            if (c.result) {
                EXPECT_EQ(Rows(model), c.rows);
                EXPECT_EQ(model.m_bCompression, c.compression);
            }
        }
    }
}

TEST(ConnPathModelTest, RowLabelsFollowRolesMeaningAndNumberOfPaths)
{
    struct Case {
        uint16_t options;
        int maxPaths;
        int paths;
        // Decides what a path beyond the first is when there are fewer paths than roles: with 0
        // the second of two paths serves both I/O directions, with 1 it is ignored.
        int meaning;
        Texts labels;
    };
    const char* na = "<not available>";
    // 0x700 has all three roles. Three paths give each role its own row; with two, row 1 serves
    // consuming and producing together; with one, row 0 serves all three. 0x100 has the
    // configuration role alone, so further paths are labelled as ignored.
    const Case cases[] = {
        {0x700, 3, 3, 0, {"Configuration Path", "Consuming I/O Path", "Producing I/O Path"}},
        {0x700, 3, 1, 0, {"Configuration and Consuming I/O and Producing I/O Path", na, na}},
        {0x700, 3, 2, 0, {"Configuration Path", "Consuming I/O and Producing I/O Path", na}},
        {0x600, 2, 1, 0, {na, "Consuming I/O and Producing I/O Path", na}},
        {0x600, 2, 2, 0, {na, "Consuming I/O Path", "Producing I/O Path"}},
        {0x500, 2, 1, 0, {"Configuration and Producing I/O Path", na, na}},
        {0x400, 3, 1, 0, {na, na, "Producing I/O Path"}},
        {0x100, 3, 3, 0, {"Configuration Path", "Ignored Path", "Ignored Path"}},
        {0x100, 3, 2, 0, {"Configuration Path", "Ignored Path", na}},
        {0x700, 3, 2, 1, {"Configuration Path", "Ignored Path", na}},
        {0x500, 3, 3, 1, {"Configuration Path", "Ignored Path", "Ignored Path"}},
        {0x500, 2, 2, 1, {"Configuration Path", na, "Ignored Path"}},
    };
    for (const Case& c : cases) {
        ConnParams fixture;
        ConnPathModel model = fixture.Model(c.options, c.maxPaths);
        // m_nPathCount is the index of the choice in the dialog, not the number itself: one path
        // is 0, three paths are 2.
        model.m_nPathCount = c.paths - 1;
        model.m_nPathMeaning = c.meaning;
        model.DescribeApplicationPaths();
        EXPECT_EQ((Texts{model.m_strLabel.begin(), model.m_strLabel.end()}), c.labels)
            << std::hex << c.options << " max " << c.maxPaths << " paths " << c.paths;
    }
}

TEST(ConnPathModelTest, LiveRowsFollowRolesAndNumberOfPaths)
{
    struct Case {
        uint16_t options;
        int maxPaths;
        int paths;
        std::vector<bool> live;
    };
    // The rows in use need not be the first ones, nor adjacent: 0x600 with one path uses row 1,
    // 0x400 uses row 2, and 0x500 with two paths uses rows 0 and 2. Code that walks the paths has
    // to ask RowLive instead of counting up to the number of paths.
    const Case cases[] = {
        {0x700, 3, 3, {true, true, true}},   {0x700, 3, 1, {true, false, false}},
        {0x700, 3, 2, {true, true, false}},  {0x600, 2, 1, {false, true, false}},
        {0x600, 2, 2, {false, true, true}},  {0x100, 3, 3, {true, true, true}},
        {0x100, 3, 2, {true, true, false}},  {0x100, 1, 1, {true, false, false}},
        {0x400, 1, 1, {false, false, true}}, {0x500, 2, 2, {true, false, true}},
    };
    for (const Case& c : cases) {
        ConnParams fixture;
        ConnPathModel model = fixture.Model(c.options, c.maxPaths);
        model.m_nPathCount = c.paths - 1;
        // RowLive is asked without DescribeApplicationPaths or InitDialogState before it, so its
        // answer must come from the options, the maximum and the chosen number alone.
        EXPECT_EQ((std::vector<bool>{model.RowLive(0), model.RowLive(1), model.RowLive(2)}), c.live)
            << std::hex << c.options << " max " << c.maxPaths << " paths " << c.paths;
    }
}

TEST(ConnPathModelTest, EncodesTheRowsInUseAndReadingThePathGivesThemBack)
{
    struct Case {
        uint16_t options;
        int maxPaths;
        bool compression;
        int format;
        std::vector<Row> rows;
        std::string path;
        std::string size;
    };
    // In the decimal case (format 1) class 260 is 0x104 and becomes 21 00 04 01: segment, pad
    // byte, then the low byte first. Instance 65536 needs four bytes and becomes 26 00 00 00 01
    // 00. The size is a decimal count of bytes in which a parameter counts by its type: 18 written
    // bytes and 2 for the UINT Param3 make 20. SLOT counts as one byte, and a path with
    // SYMBOL_ANSI has no size.
    const Case cases[] = {
        {0x7C1, 3, true, 0, {{0, 1, "4", "64", "3"}, {0, 1, "4", "65", "3"}, {0, 0}}, "20 04 24 64 24 65", "6"},
        {0x7C1, 3, false, 0, {{0, 1, "4", "64", "3"}, {0, 1, "4", "65", "3"}, {0, 0}},
         "20 04 24 64 30 03 20 04 24 65 30 03", "12"},
        {0x3C1, 2, true, 0, {{0, 1, "1", "1", "5"}, {0, 1, "1", "1", "6"}, {0, 0}}, "20 01 24 01 30 05 30 06", "8"},
        // The instance stays where its attribute 3 is left out.
        {0x3C1, 2, true, 0, {{0, 1, "4", "1", "3"}, {0, 1, "4", "1", "3"}, {0, 0}}, "20 04 24 01 24 01", "6"},
        {0x7C1, 3, true, 0, {{0, 1, "4", "64", "3"}, {0, 0, "4", "65", ""}, {0, 0, "4", "66", ""}},
         "20 04 24 64 2C 65 2C 66", "8"},
        {0x7C1, 3, true, 0, {{0, 1, "4", "AA", ""}, {0, 0, "4", "8C", ""}, {0, 0, "4", "64", ""}},
         "20 04 24 AA 2C 8C 2C 64", "8"},
        {0x3C1, 2, false, 0, {{0, 1, "4", "", ""}, {1, 0}, {0, 0}}, "20 04 SYMBOL_ANSI", ""},
        {0x3C1, 2, false, 1, {{0, 1, "260", "65536", "300"}, {0, 0, "5", "[Param3] - Speed", ""}, {0, 0}},
         "21 00 04 01 26 00 00 00 01 00 31 00 2C 01 20 05 2D 00 [Param3]", "20"},
        {0x3C1, 2, false, 0, {{0, 1, "1", "SLOT", ""}, {0, 0, "1", "slot_minus_one", ""}, {0, 0}},
         "20 01 24 SLOT 20 01 2C SLOT_MINUS_ONE", "8"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ConnParams fixture;
        ConnPathModel model = fixture.Model(c.options, c.maxPaths);
        SetRows(model, c.rows);
        // As many paths chosen as rows in use.
        model.m_nDecodedPaths = static_cast<int>(std::count_if(c.rows.begin(), c.rows.end(), [](const Row& row) {
            // A SYMBOL_ANSI row has no text, so its kind alone must count it. The {0, 0} rows that
            // fill up a case are not counted.
            return row.pathKind == 1 || !(row.classText + row.instance + row.attribute).empty();
        }));
        model.InitDialogState();
        // Set after InitDialogState, which puts the format back to hexadecimal. The rows are
        // written again too, so that Encode sees exactly those of the case.
        model.m_nFormat = c.format;
        model.m_bCompression = c.compression;
        SetRows(model, c.rows);
        ASSERT_TRUE(model.Encode());
        EXPECT_EQ(model.m_strPath, c.path);
        EXPECT_EQ(model.m_strPathSize, c.size);
        EXPECT_THAT(fixture.host.BoxTexts(), testing::IsEmpty());

        // Reading the path back and encoding it again gives the same text.
        ConnPathModel again = fixture.Model(c.options, c.maxPaths);
        // Neither compression nor format is set on this second model. The flag has to come from
        // reading the text, and the format is hexadecimal even for the case entered in decimal, so
        // the path must not depend on how the rows are displayed.
        again.m_strPath = model.m_strPath;
        ASSERT_TRUE(again.ReadApplicationPaths(again.m_nDecodedPaths));
        // Reading leaves kinds at -1 where the text says nothing, as in rows it did not reach or
        // in a row without an instance. They are settled here before the dialog state is set up.
        again.DefaultUndecidedRows();
        again.InitDialogState();
        ASSERT_TRUE(again.Encode());
        EXPECT_EQ(again.m_strPath, c.path);
        EXPECT_EQ(again.m_strPathSize, c.size);
    }
}

TEST(ConnPathModelTest, EncodeRefusesAMissingRowOrAWrongValueAndKeepsThePath)
{
    struct Case {
        std::vector<Row> rows;
        std::string message;
    };
    // 0x3C1 with at most two paths uses rows 0 and 1, so an empty row 1 is a missing path while
    // row 2 may stay empty. Row values are hexadecimal here: "10000" is 65536, one more than a 16
    // bit class can hold. "Nope" is neither a number nor the name of a parameter.
    const Case cases[] = {
        {{{0, 1, "4", "64", "3"}, {0, 0}, {0, 0}}, "Consuming I/O Path is missing."},
        {{{0, 1, "4", "64", "3"}, {0, 0, "10000", "1"}, {0, 0}}, EPathValues::kClassOutOfRange},
        {{{0, 1, "4", "64", "3"}, {0, 0, "", "1"}, {0, 0}}, EPathValues::kClassMissing},
        {{{0, 1, "4", "64", "3"}, {0, 0, "4", "Nope"}, {0, 0}}, EPathValues::kInstanceWrongType},
        {{{0, 1, "4", "64", "3"}, {0, 1, "4", "", "3"}, {0, 0}}, EPathValues::kInstanceMissing},
        {{{0, 1, "4", "64", "3"}, {0, 1, "4", "1", "zz"}, {0, 0}}, EPathValues::kAttributeWrongType},
        {{{0, 1, "zz", "64", "3"}, {0, 1, "4", "1", "3"}, {0, 0}}, EPathValues::kClassWrongType},
    };
    for (bool expertMode : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.message);
            ConnParams fixture;
            fixture.host.settings.expertMode = expertMode;
            ConnPathModel model = fixture.Model(0x3C1, 2);
            model.m_strPath = "20 01";
            model.InitDialogState();
            SetRows(model, c.rows);
            EXPECT_FALSE(model.Encode());
            // A refused Encode must not leave half of a new path behind: the old text stays, and
            // the size stays as empty as InitDialogState left it.
            EXPECT_EQ(model.m_strPath, "20 01");
            EXPECT_EQ(model.m_strPathSize, "");
            // Expert mode silences the box but not the refusal, so a caller has to go by the
            // result of Encode.
            if (expertMode)
                EXPECT_THAT(fixture.host.boxes, testing::IsEmpty());
            else
                EXPECT_EQ(Boxes(fixture.host), (std::vector<std::pair<std::string, bool>>{{c.message, true}}));
        }
    }
}

TEST(ConnPathModelTest, WithoutThePaddedOptionEncodeKeepsThePath)
{
    ConnParams fixture;
    // 0x181 lacks the 0x40 that the options of the other encoding tests have. Encode then reports
    // success without writing: the rows say class 5, yet the path keeps class 4.
    ConnPathModel model = fixture.Model(0x181, 1);
    model.m_strPath = "20 04 24 01";
    model.InitDialogState();
    SetRows(model, {{0, 1, "5", "1", ""}, {0, 0}, {0, 0}});
    EXPECT_TRUE(model.Encode());
    EXPECT_EQ(model.m_strPath, "20 04 24 01");
}

TEST(ConnPathModelTest, OpeningChoosesNumberOfPathsAndNote)
{
    struct Case {
        int maxPaths;
        int decoded;
        bool complete;
        int pathCount;
        std::string note;
        std::vector<bool> countsEnabled;
    };
    const std::string maxNote = "NOTE: It depends on the O->T and T->O Connection Types and on the Configuration "
                                "sizes and formats which application paths are allowed.";
    const std::string completeNote = "NOTE: Enter complete path comprising of Configuration, Consuming I/O and "
                                     "Producing I/O Path. Null paths must be inserted where no path exists.";
    // With nothing decoded the dialog starts with as many paths as allowed: a maximum of 3 gives
    // index 2, a maximum of 0 gives -1, no choice. One decoded path gives index 0. A complete path
    // takes index 2 whatever the maximum is, and the maximum then decides only whether that choice
    // is enabled.
    const Case cases[] = {
        {3, 0, false, 2, "", {true, true, true}},
        {3, 1, false, 0, "", {true, true, true}},
        {2, 0, false, 1, "", {true, true, false}},
        {1, 0, false, 0, "", {true, false, false}},
        {0, 0, false, -1, maxNote, {false, false, false}},
        {3, 1, true, 2, completeNote, {false, false, true}},
        {0, 0, true, 2, completeNote, {false, false, false}},
    };
    for (const Case& c : cases) {
        ConnParams fixture;
        ConnPathModel model = fixture.Model(0x7C1, c.maxPaths);
        model.m_nDecodedPaths = c.decoded;
        model.m_bCompletePath = c.complete;
        // A size from before, which opening the dialog has to clear.
        model.m_strPathSize = "9";
        model.InitDialogState();
        EXPECT_EQ(model.m_nPathCount, c.pathCount);
        EXPECT_EQ(model.m_strNote, c.note);
        EXPECT_EQ(model.m_nFormat, EPathValues::kHex);
        EXPECT_EQ(model.m_nPathMeaning, 0);
        EXPECT_EQ(model.m_strPathSize, "");
        EXPECT_EQ((std::vector<bool>{model.PathCountEnabled(0), model.PathCountEnabled(1), model.PathCountEnabled(2)}),
                  c.countsEnabled);
    }
}

TEST(ConnPathModelTest, RowHandlersResetAndCompleteRows)
{
    ConnParams fixture;
    ConnPathModel model = fixture.Model(0x7C1, 3);
    // Nothing was decoded and three paths are allowed, so all three rows are in use when the
    // handlers start.
    model.InitDialogState();
    SetRows(model, {{0, 1, "4", "64", ""}, {0, 0, "4", "65", ""}, {0, 0, "4", "66", ""}});

    // Fewer paths: the rows that die start again empty.
    model.ChangePathCount(0);
    // The reset rows hold 0 in both kinds, not -1: they count as decided, as connection points
    // without values.
    EXPECT_EQ(Rows(model), (std::vector<Row>{{0, 1, "4", "64", ""}, {0, 0}, {0, 0}}));
    // The label has changed without a call of DescribeApplicationPaths, so ChangePathCount must
    // renew the labels itself.
    EXPECT_EQ(model.m_strLabel[0], "Configuration and Consuming I/O and Producing I/O Path");

    // An instance of the Assembly class gets attribute 3, a connection point loses it.
    model.CompleteAssemblyPath(0);
    EXPECT_EQ(model.m_strAttribute[0], "3");
    // The first argument is the row, the second the new kind.
    model.ChangeInstanceKind(0, 0);
    EXPECT_EQ(model.m_strAttribute[0], "");
    model.ChangeInstanceKind(0, 1);
    EXPECT_EQ(model.m_strAttribute[0], "3");
    model.m_strClass[0] = "5";
    // Emptied by hand, since the step before filled in 3. Class 5 is not the Assembly class, so
    // completing the row must leave the attribute empty.
    model.m_strAttribute[0].clear();
    model.CompleteAssemblyPath(0);
    EXPECT_EQ(model.m_strAttribute[0], "");

    // "SYMBOL_ANSI" empties the row.
    model.ChangePathKind(0, 1);
    // The instance kind keeps its 1; only the texts are emptied.
    EXPECT_EQ(Rows(model)[0], (Row{1, 1, "", "", ""}));
    EXPECT_FALSE(model.ClassEnabled(0));

    model.ChangeFormat(EPathValues::kDecimal);
    // One path is chosen, so row 1 is not in use at this point. ChangeFormat converts it all the
    // same, decimal 10 to A, and its value would be right if the row came back into use.
    model.m_strClass[1] = "10";
    model.ChangeFormat(EPathValues::kHex);
    EXPECT_EQ(model.m_strClass[1], "A");
}

TEST(ConnPathModelTest, SelectionAsksForEveryOpenQuestionInTurn)
{
    struct Case {
        int ot, to;
        bool otKnown, toKnown;
        int dataSegment;
        std::string refusal;
    };
    // The questions are asked in a fixed order and only the first open one is reported: the first
    // case leaves all three open and hears of O->T alone. Type 0 means nothing selected, but it
    // passes when the type is marked as known. For the data segment -1 is open, while 0 and 1 are
    // both answers.
    const Case cases[] = {
        {0, 0, false, false, -1, "O->T Connection Type must be selected."},
        {1, 0, false, false, -1, "T->O Connection Type must be selected."},
        {1, 3, false, false, -1, "It must be selected, if Data Segment is present or not."},
        {0, 0, true, true, 1, ""},
        {3, 2, false, false, 0, ""},
    };
    for (bool expertMode : {false, true}) {
        for (const Case& c : cases) {
            RecordingHost host;
            host.settings.expertMode = expertMode;
            ConnPathSelection selection(host);
            selection.m_nOTType = c.ot;
            selection.m_nTOType = c.to;
            selection.m_bOTKnown = c.otKnown;
            selection.m_bTOKnown = c.toKnown;
            selection.m_nDataSegment = c.dataSegment;
            // The result is the same in both modes; expert mode only leaves out the box.
            EXPECT_EQ(selection.Check(), c.refusal.empty());
            if (c.refusal.empty() || expertMode)
                EXPECT_THAT(host.boxes, testing::IsEmpty());
            else
                EXPECT_EQ(Boxes(host), (std::vector<std::pair<std::string, bool>>{{c.refusal, true}}));
        }
    }
}

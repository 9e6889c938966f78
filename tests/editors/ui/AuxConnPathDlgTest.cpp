/*
 * Drives the editor for connection paths and the small dialog that settles open questions about a
 * path. A path text is first split into rows for configuration, consuming and producing paths,
 * rows left undecided get defaults, and the modal dialog then lets the user change them. OK
 * encodes the live rows back into the path text and its size; Cancel leaves the members as they
 * were. The ConnectionPath helper keeps this order, so a test only supplies a start path and a
 * callback that works the controls.
 */
#include "editors/ui/AuxConnPathDlg.h"
#include "editors/ui/AuxDecodeConnPathDlg.h"

#include "editors/ParamsStandIn.h"
#include "editors/ui/EditorDialogDriver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace EditorDriver;
using ModalDriver::WhenModal;
using D = AuxConnPathDlg;

namespace {

using Texts = std::vector<std::string>;

// The connection form's part: reads the path, defaults what it left open, runs the editor and
// takes the path back after "Encode".
struct ConnectionPath {
    explicit ConnectionPath(uint16_t options, int maxPaths, const std::string& path = {})
    {
        // Gives the section a Param3, so that a path holding the keyword [Param3] can be resolved.
        fixture.Add(kParamKind, 3, "7", "Speed");
        dialog.m_strPath = path;
        dialog.m_strCaption = "Path";
        dialog.m_wPathOptions = options;
        dialog.m_nMaxPaths = maxPaths;
        dialog.m_pParamSection = fixture.params;
    }

    int Run()
    {
        // An unreadable path ends here without a dialog. The result -1 is neither IDOK nor
        // IDCANCEL, so a test that checks the result of Run fails instead of passing unnoticed.
        if (!dialog.ReadApplicationPaths(dialog.m_nDecodedPaths))
            return -1;
        // Has to follow the reading, which decides what is left open, and come before DoModal,
        // which shows the rows.
        dialog.DefaultUndecidedRows();
        return dialog.DoModal();
    }

    // Declared before the dialog because the dialog is built with the host in it; it is also
    // destroyed after the dialog.
    ParamsStandIn fixture;
    AuxConnPathDlg dialog{fixture.host};
};

// The label of a row is the first item of its kind list, so it can be read even while another
// item, such as SYMBOL_ANSI, is selected.
std::vector<QString> RowLabels(QWidget* modal)
{
    std::vector<QString> labels;
    for (int id : D::kKindListIds)
        labels.push_back(Find<QComboBox>(modal, id)->itemText(0));
    return labels;
}

// A row counts as live when its kind list is enabled.
std::vector<bool> LiveRows(QWidget* modal)
{
    std::vector<bool> live;
    for (int id : D::kKindListIds)
        live.push_back(Enabled(modal, id));
    return live;
}

// Types a row as the user does: class, "Instance:", instance.
void TypeRow(QWidget* modal, int row, const QString& classText, const QString& instance)
{
    // The class goes in first because the instance text is judged against it: an instance of class
    // 4 fills in the attribute while it is typed.
    Type(modal, D::kClassIds[row], classText);
    Choose(modal, D::kInstanceKindIds[row], QStringLiteral("Instance:"));
    TypeInBox(modal, D::kInstanceIds[row], instance);
}

}  // namespace

TEST(AuxConnPathDlgTest, RowLabelsAndLiveRowsFollowTheNumberOfPaths)
{
    ConnectionPath connection(0x7C1, 3);
    std::vector<QString> three, one;
    std::vector<bool> liveThree, liveOne;
    QString title;
    WhenModal([&](QWidget* modal) {
        title = modal->windowTitle();
        three = RowLabels(modal);
        liveThree = LiveRows(modal);
        // Button 0 stands for a single path. The first row then serves all three purposes, which
        // its joined label says, and the other two rows go dead.
        Click(modal, D::kPathCountIds[0]);
        one = RowLabels(modal);
        liveOne = LiveRows(modal);
        Click(modal, IDCANCEL);
    });
    EXPECT_EQ(connection.Run(), IDCANCEL);
    EXPECT_EQ(title, QStringLiteral("Path"));
    EXPECT_EQ(three, (std::vector<QString>{QStringLiteral("Configuration Path"), QStringLiteral("Consuming I/O Path"),
                                           QStringLiteral("Producing I/O Path")}));
    EXPECT_EQ(liveThree, (std::vector<bool>{true, true, true}));
    EXPECT_EQ(one, (std::vector<QString>{QStringLiteral("Configuration and Consuming I/O and Producing I/O Path"),
                                         QStringLiteral("<not available>"), QStringLiteral("<not available>")}));
    EXPECT_EQ(liveOne, (std::vector<bool>{true, false, false}));
    // The path was empty and stays so, as the dialog was cancelled.
    EXPECT_EQ(connection.dialog.m_strPath, "");
}

TEST(AuxConnPathDlgTest, EncodesTheTypedRowsWithAndWithoutCompression)
{
    for (bool compression : {true, false}) {
        ConnectionPath connection(0x7C1, 3);
        QString attribute;
        WhenModal([&](QWidget* modal) {
            // Button 1 stands for two paths, so the first two rows are live and both have to be
            // filled.
            Click(modal, D::kPathCountIds[1]);
            TypeRow(modal, 0, QStringLiteral("4"), QStringLiteral("64"));
            // An instance of the Assembly class gets attribute 3 as it is typed.
            attribute = Text(modal, D::kAttributeIds[0]);
            TypeRow(modal, 1, QStringLiteral("4"), QStringLiteral("65"));
            // An empty path opens with compression on.
            if (!compression)
                Click(modal, D::kCompressionId);
            Click(modal, IDOK);
        });
        EXPECT_EQ(connection.Run(), IDOK);
        EXPECT_EQ(attribute, QStringLiteral("3"));
        // Class 4 becomes "20 04", instance 64 "24 64" and attribute 3 "30 03"; the typed numbers
        // are hexadecimal. Uncompressed, both paths carry all three segments, 2 * 6 = 12 bytes.
        // Compressed, the second path drops the repeated class and both drop the attribute, which
        // leaves 6 bytes.
        EXPECT_EQ(connection.dialog.m_strPath,
                  compression ? "20 04 24 64 24 65" : "20 04 24 64 30 03 20 04 24 65 30 03");
        EXPECT_EQ(connection.dialog.m_strPathSize, compression ? "6" : "12");
    }
}

TEST(AuxConnPathDlgTest, ShowsTheReadPathAndEncodeGivesItBack)
{
    struct Case {
        const char* path;
        uint16_t options;
        int maxPaths;
        bool compression;
        const char* size;
        // The attributes the rows show: only those the path holds.
        Texts attributes;
    };
    // The compression box is set from the path itself: on when later paths leave out the class,
    // off when each path repeats it. In the fourth row the eight plain bytes and two for [Param3]
    // make the size 10. SYMBOL_ANSI has no known length, so the size stays empty.
    const Case cases[] = {
        {"20 04 24 64 24 65", 0x7C1, 3, true, "6", {"", "", ""}},
        {"20 04 24 64 30 03 20 04 24 65 30 03", 0x7C1, 3, false, "12", {"3", "3", ""}},
        {"20 04 SYMBOL_ANSI", 0x3C1, 2, false, "", {"", "", ""}},
        {"20 04 24 01 2D 00 [Param3] 2C 02", 0x7C1, 3, true, "10", {"", "", ""}},
        {"20 04 24 AA 2C 8C 2C 64", 0x7C1, 3, true, "8", {"", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ConnectionPath connection(c.options, c.maxPaths, c.path);
        bool compressed = false;
        Texts attributes;
        WhenModal([&](QWidget* modal) {
            compressed = Checked(modal, D::kCompressionId);
            for (int id : D::kAttributeIds)
                attributes.push_back(Text(modal, id).toStdString());
            Click(modal, IDOK);
        });
        // Also proves that the path could be read, since Run would return -1 otherwise.
        EXPECT_EQ(connection.Run(), IDOK);
        EXPECT_EQ(compressed, c.compression);
        EXPECT_EQ(attributes, c.attributes);
        // An OK without any change must give back the same text, including keywords and the choice
        // of segments.
        EXPECT_EQ(connection.dialog.m_strPath, c.path);
        EXPECT_EQ(connection.dialog.m_strPathSize, c.size);
    }
}

TEST(AuxConnPathDlgTest, ASymbolAnsiRowTakesNoSegments)
{
    ConnectionPath connection(0x3C1, 2, "20 04 SYMBOL_ANSI");
    QString kind;
    // Starts as true, so the check below fails if the callback never runs.
    bool classEnabled = true;
    std::vector<QString> emptied;
    WhenModal([&](QWidget* modal) {
        kind = Text(modal, D::kKindListIds[1]);
        classEnabled = Enabled(modal, D::kClassIds[1]);
        // Filled in first, so that there is something to empty when the kind changes to
        // SYMBOL_ANSI.
        TypeRow(modal, 0, QStringLiteral("5"), QStringLiteral("2"));
        Choose(modal, D::kKindListIds[0], QStringLiteral("SYMBOL_ANSI"));
        emptied = TextsOf(modal, {D::kClassIds[0], D::kInstanceIds[0], D::kAttributeIds[0]});
        Click(modal, IDOK);
    });
    EXPECT_EQ(connection.Run(), IDOK);
    EXPECT_EQ(kind, QStringLiteral("SYMBOL_ANSI"));
    EXPECT_FALSE(classEnabled);
    // Class, instance and attribute are all empty, the attribute too.
    EXPECT_EQ(emptied, (std::vector<QString>(3)));
    // Each of the two rows contributes just the keyword, and with no bytes to count the size is
    // empty.
    EXPECT_EQ(connection.dialog.m_strPath, "SYMBOL_ANSI SYMBOL_ANSI");
    EXPECT_EQ(connection.dialog.m_strPathSize, "");
}

TEST(AuxConnPathDlgTest, ALiveEmptyRowIsMissingAndCancelKeepsThePath)
{
    for (bool expertMode : {false, true}) {
        ConnectionPath connection(0x3C1, 2, "20 04 24 64");
        connection.fixture.host.settings.expertMode = expertMode;
        bool stillOpen = false;
        WhenModal([&](QWidget* modal) {
            // The path on opening fills one row only. Asking for two paths makes the second row
            // live while it is still empty, and OK must not accept that.
            Click(modal, D::kPathCountIds[1]);
            Type(modal, D::kClassIds[0], QStringLiteral("5"));
            Click(modal, IDOK);
            stillOpen = modal->isVisible();
            Click(modal, IDCANCEL);
        });
        EXPECT_EQ(connection.Run(), IDCANCEL);
        EXPECT_TRUE(stillOpen);
        EXPECT_EQ(connection.dialog.m_strPath, "20 04 24 64");
        // The 5 typed into the first row is not carried over; the member still has the class read
        // from the path.
        EXPECT_EQ(connection.dialog.m_strClass[0], "4");
        // Expert mode silences the box but not the refusal: the dialog stayed open in both modes.
        if (expertMode)
            EXPECT_THAT(connection.fixture.host.boxes, testing::IsEmpty());
        else
            EXPECT_EQ(Boxes(connection.fixture.host),
                      (std::vector<std::pair<std::string, bool>>{{"Consuming I/O Path is missing.", true}}));
    }
}

TEST(AuxConnPathDlgTest, NoteAndDisabledChoicesOfACompletePath)
{
    ConnectionPath connection(0x7C1, 3);
    // Must be set before Run, because the dialog arranges its choices and its note when it opens.
    connection.dialog.m_bCompletePath = true;
    QString note;
    std::vector<bool> counts;
    bool reconfiguration = true;
    WhenModal([&](QWidget* modal) {
        note = Find<QLabel>(modal, D::kNoteId)->text();
        for (int id : D::kPathCountIds)
            counts.push_back(Enabled(modal, id));
        reconfiguration = Enabled(modal, D::kReconfigurationId);
        Click(modal, IDCANCEL);
    });
    connection.Run();
    EXPECT_EQ(note, QStringLiteral("NOTE: Enter complete path comprising of Configuration, Consuming I/O and Producing "
                                   "I/O Path. Null paths must be inserted where no path exists."));
    // A complete path always has three parts, so only the button for three paths can be used.
    EXPECT_EQ(counts, (std::vector<bool>{false, false, true}));
    EXPECT_FALSE(reconfiguration);
}

TEST(AuxConnPathDlgTest, SelectionAsksUntilEveryOpenQuestionIsAnswered)
{
    RecordingHost host;
    AuxDecodeConnPathDlg dialog(host);
    // Marks both connection types as open questions. A type that is not marked this way is shown
    // fixed, as the next test does with O->T.
    dialog.m_bOTKnown = false;
    dialog.m_bTOKnown = false;
    WhenModal([&](QWidget* modal) {
        using S = AuxDecodeConnPathDlg;
        // Each OK reports only the first question still open, in the order O->T, T->O, data
        // segment. Three refusals therefore give three boxes, and the fourth OK closes the dialog.
        Click(modal, IDOK);
        Click(modal, S::kOTNotNullId);
        Click(modal, IDOK);
        // Changing the answer is allowed: the later click on "not null" wins.
        Click(modal, S::kTONullId);
        Click(modal, S::kTONotNullId);
        Click(modal, IDOK);
        Click(modal, S::kYesId);
        Click(modal, IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(host.BoxTexts(), (Texts{"O->T Connection Type must be selected.", "T->O Connection Type must be selected.",
                                      "It must be selected, if Data Segment is present or not."}));
    // "Not null" is stored differently for the two directions, 2 for O->T and 3 for T->O, and
    // "Yes" for the data segment is 0.
    EXPECT_EQ(dialog.m_nOTType, 2);
    EXPECT_EQ(dialog.m_nTOType, 3);
    EXPECT_EQ(dialog.m_nDataSegment, 0);
}

TEST(AuxConnPathDlgTest, SelectionShowsKnownAnswersFixed)
{
    RecordingHost host;
    AuxDecodeConnPathDlg dialog(host);
    // O->T type 1 is shown as null and data segment 1 as "No". Both were settled beforehand, so
    // their buttons are disabled and only T->O can be answered.
    dialog.m_nOTType = 1;
    dialog.m_bTOKnown = false;
    dialog.m_nDataSegment = 1;
    std::vector<bool> enabled, checked;
    WhenModal([&](QWidget* modal) {
        using S = AuxDecodeConnPathDlg;
        // Three pairs of buttons in the order O->T, T->O, data segment; the expected vectors below
        // follow the same order.
        for (int id : {S::kOTNullId, S::kOTNotNullId, S::kTONullId, S::kTONotNullId, S::kYesId, S::kNoId}) {
            enabled.push_back(Enabled(modal, id));
            checked.push_back(Checked(modal, id));
        }
        Click(modal, IDOK);
        Click(modal, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(enabled, (std::vector<bool>{false, false, true, true, false, false}));
    EXPECT_EQ(checked, (std::vector<bool>{true, false, false, false, false, true}));
    EXPECT_EQ(host.BoxTexts(), (Texts{"T->O Connection Type must be selected."}));
    EXPECT_EQ(dialog.m_nOTType, 1);
    // Still 0, as the one open question was never answered before Cancel.
    EXPECT_EQ(dialog.m_nTOType, 0);
    EXPECT_EQ(dialog.m_nDataSegment, 1);
}

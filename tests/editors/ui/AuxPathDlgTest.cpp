/*
 * Tests the dialog that turns a CIP path string into class, instance, attribute or symbol fields
 * and encodes them again. Most tests go through EditPathField, which decodes the caller's string,
 * shows the dialog, and on success writes back the path and its size in bytes. A path that fails
 * to decode is reported without a dialog, and an encode that fails leaves the dialog open. The
 * fixture's parameter section decides which Param keywords are offered or accepted. Expected
 * strings show the byte order, the segment widths and the keywords that have to survive a round
 * trip.
 */
#include "editors/ui/AuxPathDlg.h"

#include "editors/ParamsStandIn.h"
#include "editors/ui/EditorDialogDriver.h"

#include <QComboBox>
#include <QLineEdit>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace EditorDriver;
using ModalDriver::WhenModal;
using D = AuxPathDlg;

namespace {

using Texts = std::vector<std::string>;

// Supplies a parameter section with both usable and unusable entries. Param1 and Param10 are there
// together because one name is the beginning of the other, which would expose a lookup that
// compares prefixes.
struct LinkPathParams : ParamsStandIn {
    LinkPathParams()
    {
        Add(kParamKind, 1, "7", "Speed");  // UINT
        Add(kParamKind, 2, "10");           // REAL
        Add(kParamKind, 3, "7", "Speed");
        Add(kParamKind, 10, "6", "Mode");  // USINT
        Add(kProxyParamKind, 1, "6", {}, "ProxyParam");
    }

    // A form's Link Path field: the path and its size.
    bool EditLinkPath(uint16_t options = 0x81)
    {
        // The host, the path and the size all live in the fixture, so a test can set them before
        // the call and inspect them after it. The result is true only if the dialog wrote a new
        // path.
        return AuxPathDlg::EditPathField(host, "Link Path", options, params, path, &size);
    }

    std::string path;
    // A marker that no expected encoding has as its size. If it is still 9 after a call, the size
    // was not written.
    std::string size = "9";
};

}  // namespace

TEST(AuxPathDlgTest, AnEmptyLinkPathOpensInLinkPathModeAndEncodesToNothing)
{
    LinkPathParams fixture;
    // Each flag starts at the opposite of what is expected, so a lambda that never runs cannot
    // pass.
    bool modeEnabled = true, attributeEnabled = false, symbolEnabled = true, hex = false;
    QString mode, title;
    WhenModal([&](QWidget* modal) {
        title = modal->windowTitle();
        modeEnabled = Enabled(modal, D::kModeId);
        mode = Text(modal, D::kModeId);
        // AND is used where all three must be enabled, and OR below where neither symbol choice
        // may be.
        attributeEnabled = Enabled(modal, D::kAttributeId) && Enabled(modal, D::kClassId) &&
                           Enabled(modal, D::kInstanceId);
        symbolEnabled = Enabled(modal, D::kSymbolRadioId) || Enabled(modal, D::kAnsiRadioId);
        hex = Checked(modal, D::kHexId);
        Click(modal, IDOK);
    });
    EXPECT_TRUE(fixture.EditLinkPath());
    EXPECT_EQ(title, QStringLiteral("Link Path"));
    EXPECT_FALSE(modeEnabled);
    EXPECT_EQ(mode, QStringLiteral("Link Path"));
    EXPECT_TRUE(attributeEnabled);
    EXPECT_FALSE(symbolEnabled);
    EXPECT_TRUE(hex);
    EXPECT_EQ(fixture.path, "");
    // An empty path gives an empty size, not 0, and the old 9 must not be left behind.
    EXPECT_EQ(fixture.size, "");
}

TEST(AuxPathDlgTest, EncodesWhatIsTypedIntoTheFieldAndItsSize)
{
    LinkPathParams fixture;
    WhenModal([&](QWidget* modal) {
        // The dialog opens in hexadecimal, so this is 0x1234. It needs a 16-bit segment, 21, with
        // the low byte first: 34 12.
        Type(modal, D::kClassId, QStringLiteral("1234"));
        // 0x10000 does not fit in 16 bits, so the instance takes the 32-bit segment 26 with four
        // bytes: 00 00 01 00.
        TypeInBox(modal, D::kInstanceId, QStringLiteral("10000"));
        Type(modal, D::kAttributeId, QStringLiteral("3"));
        Click(modal, IDOK);
    });
    EXPECT_TRUE(fixture.EditLinkPath());
    EXPECT_EQ(fixture.path, "21 34 12 26 00 00 01 00 30 03");
    // Three bytes for the class, five for the instance and two for the attribute.
    EXPECT_EQ(fixture.size, "10");
}

TEST(AuxPathDlgTest, ShowsTheDecodedPathAndSwitchesFormat)
{
    LinkPathParams fixture;
    fixture.path = "20 04 24 01 30 03";
    std::vector<QString> opened, decimal, sixteen;
    WhenModal([&](QWidget* modal) {
        const std::vector<int> ids = {D::kClassId, D::kInstanceId, D::kAttributeId};
        opened = TextsOf(modal, ids);
        // Values below ten look the same in both formats, so this first switch only shows that
        // nothing is disturbed. The 10 typed below makes the conversion visible.
        Click(modal, D::kDecimalId);
        decimal = TextsOf(modal, ids);
        Click(modal, D::kHexId);
        // Typed as hexadecimal, so the switch to decimal must show 16, and the encoded class byte
        // must be 10 again.
        Type(modal, D::kClassId, QStringLiteral("10"));
        Click(modal, D::kDecimalId);
        sixteen = TextsOf(modal, ids);
        Click(modal, IDOK);
    });
    EXPECT_TRUE(fixture.EditLinkPath(0xC1));
    const std::vector<QString> fourOneThree = {QStringLiteral("4"), QStringLiteral("1"), QStringLiteral("3")};
    EXPECT_EQ(opened, fourOneThree);
    EXPECT_EQ(decimal, fourOneThree);
    EXPECT_EQ(sixteen, (std::vector<QString>{QStringLiteral("16"), QStringLiteral("1"), QStringLiteral("3")}));
    EXPECT_EQ(fixture.path, "20 10 24 01 30 03");
    EXPECT_EQ(fixture.size, "6");
}

// No lambda is registered, because a path that fails to decode has to return before any dialog
// opens.
TEST(AuxPathDlgTest, APathThatDoesNotDecodeIsReportedOnceWithTheDecodersReasonOrTheFieldsName)
{
    const std::string groups =
        "A CIP path shall consist of groups of two adjacent hexadecimal characters separated by spaces.";
    struct Case {
        const char* path;
        uint16_t options;
        // The box after the decoder's, if any; empty: the field's box.
        std::string decoders;
    };
    // The first path is well formed but carries an attribute that the options do not allow. The
    // second ends in a single digit, and the third names a parameter that the fixture does not
    // have.
    const Case cases[] = {
        {"20 04 24 01 30 03", 0x41, "Only encoding of object class and instance number is allowed, here."},
        {"20 0", 0xC1, groups},
        {"20 04 24 Param9", 0xC1, groups},
        // Bytes left over, or a segment the options forbid: the decoder says nothing.
        {"20 01 24 01 30 03 00", 0xC1, ""},
        {"62 41 42", 0xC1, ""},
    };
    for (const Case& c : cases) {
        for (bool epath : {false, true}) {
            SCOPED_TRACE(c.path);
            LinkPathParams fixture;
            // Expert mode must not silence these messages, although it does silence the range
            // message when encoding fails.
            fixture.host.settings.expertMode = 1;
            fixture.path = c.path;
            // The last argument changes only the wording of the fallback message. Where the
            // decoder gave its own reason, both passes expect the same text.
            EXPECT_FALSE(AuxPathDlg::EditPathField(fixture.host, "Link Path", c.options, fixture.params, fixture.path,
                                                   &fixture.size, epath));
            const std::string invalid =
                epath ? "Link Path is not of data type EPATH, is invalid and/or cannot be decoded by this version of "
                        "TARNO."
                      : "Link Path is invalid and/or cannot be decoded by this version of TARNO.";
            // The list must hold exactly one box: the decoder's reason replaces the general
            // message and is not followed by it.
            EXPECT_EQ(fixture.host.BoxTexts(), Texts{c.decoders.empty() ? invalid : c.decoders});
            EXPECT_EQ(fixture.path, c.path);
            EXPECT_EQ(fixture.size, "9");
        }
    }
}

TEST(AuxPathDlgTest, WithoutAttributeOptionTheAttributeStaysDisabled)
{
    LinkPathParams fixture;
    fixture.path = "20 04 24 01";
    bool attributeEnabled = true;
    WhenModal([&](QWidget* modal) {
        attributeEnabled = Enabled(modal, D::kAttributeId);
        Click(modal, IDCANCEL);
    });
    // Cancel makes the call return false, even though the path itself decoded.
    EXPECT_FALSE(fixture.EditLinkPath(0x41));
    EXPECT_FALSE(attributeEnabled);
}

TEST(AuxPathDlgTest, ChoosingSymbolicEmptiesTheLinkPathAndEncodeWithNothingChosenKeepsTheField)
{
    LinkPathParams fixture;
    fixture.path = "20 04 24 01";
    fixture.size = "4";
    bool modeEnabled = false, symbolRadio = false, symbolEdit = true;
    std::vector<QString> emptied;
    WhenModal([&](QWidget* modal) {
        modeEnabled = Enabled(modal, D::kModeId);
        // Changing the mode clears the class, instance and attribute fields. Switching back below
        // shows them empty, not restored.
        Choose(modal, D::kModeId, QStringLiteral("Symbolic"));
        symbolRadio = Enabled(modal, D::kSymbolRadioId);
        // The symbol edit stays disabled until one of the radio buttons is chosen; switching the
        // mode does not choose one.
        symbolEdit = Enabled(modal, D::kSymbolId);
        Choose(modal, D::kModeId, QStringLiteral("Link Path"));
        emptied = TextsOf(modal, {D::kClassId, D::kInstanceId, D::kAttributeId});
        Choose(modal, D::kModeId, QStringLiteral("Symbolic"));
        // With no kind of symbol chosen there is nothing to encode. OK still closes the dialog,
        // but the call returns false and the caller's path and size stay.
        Click(modal, IDOK);
    });
    EXPECT_FALSE(fixture.EditLinkPath(0x87));
    EXPECT_TRUE(modeEnabled);
    EXPECT_TRUE(symbolRadio);
    EXPECT_FALSE(symbolEdit);
    // Default-constructed strings are null, and QString treats null and empty as equal in a
    // comparison.
    EXPECT_EQ(emptied, (std::vector<QString>(3)));
    EXPECT_EQ(fixture.path, "20 04 24 01");
    EXPECT_EQ(fixture.size, "4");
}

TEST(AuxPathDlgTest, InstanceListOffersUsableParametersAndEncodesTheChosenOne)
{
    ParamsStandIn fixture;
    fixture.Add(kParamKind, 1, "7", "Speed");
    // REAL cannot serve as an instance number, so Param2 must be missing from the list, as must
    // the proxy parameter.
    fixture.Add(kParamKind, 2, "10");
    fixture.Add(kProxyParamKind, 1, "6", {}, "ProxyParam");
    // Only a class is given, so the instance in the result can come from nowhere but the chosen
    // list item.
    std::string path = "20 04";
    std::string size;
    std::vector<QString> items;
    WhenModal([&](QWidget* modal) {
        items = Items(modal, D::kInstanceId);
        Choose(modal, D::kInstanceId, QStringLiteral("[Param1] - Speed"));
        Click(modal, IDOK);
    });
    EXPECT_TRUE(AuxPathDlg::EditPathField(fixture.host, "Link Path", 0x81, fixture.params, path, &size));
    EXPECT_EQ(items, (std::vector<QString>{QStringLiteral("SLOT"), QStringLiteral("SLOT_MINUS_ONE"),
                                           QStringLiteral("Param1 - Speed"), QStringLiteral("[Param1] - Speed")}));
    // Param1 is a UINT, so the encoder picks the 16-bit instance segment 25. The item's
    // description is dropped and only the keyword with its brackets is written.
    EXPECT_EQ(path, "20 04 25 [Param1]");
    // The size counts the bytes the keyword stands for: 20, 04 and 25 plus two for the UINT make
    // 5.
    EXPECT_EQ(size, "5");
}

TEST(AuxPathDlgTest, EncodeOnAnUnchangedPathGivesItBack)
{
    struct Case {
        const char* path;
        uint16_t options;
        QString instanceShown;
        const char* size;
    };
    // Covers forms that a careless encode would normalize. The 00 after 25, 21 and 26 is a pad
    // byte that must be kept and counted: 4 + 6 + 2 = 12 in the second row. SLOT_MINUS_ONE and the
    // USINT Param10 count as one byte each.
    const Case cases[] = {
        {"20 04 25 00 [Param3]", 0xC1, QStringLiteral("[Param3] - Speed"), "6"},
        {"21 00 34 12 26 00 00 00 01 00 30 03", 0xC1, QStringLiteral("10000"), "12"},
        {"20 01 24 SLOT_MINUS_ONE", 0x81, QStringLiteral("SLOT_MINUS_ONE"), "4"},
        // A keyword selects the item of just that keyword, not Param1's.
        {"20 04 24 Param10", 0x81, QStringLiteral("Param10 - Mode"), "4"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        LinkPathParams fixture;
        fixture.path = c.path;
        QString shown;
        WhenModal([&](QWidget* modal) {
            shown = Text(modal, D::kInstanceId);
            Click(modal, IDOK);
        });
        EXPECT_TRUE(fixture.EditLinkPath(c.options));
        EXPECT_EQ(shown, c.instanceShown);
        EXPECT_EQ(fixture.path, c.path);
        // The fixture started with 9, so the size was computed afresh even though the path did not
        // change.
        EXPECT_EQ(fixture.size, c.size);
    }
}

TEST(AuxPathDlgTest, AParameterThatIsNotListedKeepsItsOwnKeyword)
{
    LinkPathParams fixture;
    fixture.Add(kParamKind, 11, "10");  // REAL: not offered, while Param1 and Param10 are
    fixture.path = "20 04 24 Param11";
    fixture.size = "4";
    QString shown;
    // Starts at a valid index, so that -1 can only come from the combo box.
    int index = 0;
    WhenModal([&](QWidget* modal) {
        shown = Text(modal, D::kInstanceId);
        // An index of -1 means that no list item is selected and the text stands on its own.
        // Selecting Param1 or Param10 here would silently replace the caller's parameter.
        index = Find<QComboBox>(modal, D::kInstanceId)->currentIndex();
        // The encode is refused and the dialog stays open, so the Cancel that follows is needed to
        // end DoModal.
        Click(modal, IDOK);
        Click(modal, IDCANCEL);
    });
    EXPECT_FALSE(fixture.EditLinkPath());
    EXPECT_EQ(shown, QStringLiteral("Param11"));
    EXPECT_EQ(index, -1);
    // Encoding it would refuse the type; nothing is written in its place.
    EXPECT_EQ(fixture.host.BoxTexts(),
              (Texts{"WARNING: Param11 must evaluate to a USINT, UINT or UDINT as only the 8-bit, 16-bit and 32-bit "
                     "logical address formats are allowed for use with Instance ID.",
                     "Param11 has wrong data type. It must be USINT, UINT or UDINT."}));
    EXPECT_EQ(fixture.path, "20 04 24 Param11");
    EXPECT_EQ(fixture.size, "4");
}

TEST(AuxPathDlgTest, SymbolsAreTheWindows1252BytesOfWhatIsTyped)
{
    ParamsStandIn fixture;
    std::string path, size;
    int maxSymbol = 0, maxAnsi = 0;
    bool modeEnabled = true;
    WhenModal([&](QWidget* modal) {
        modeEnabled = Enabled(modal, D::kModeId);
        maxSymbol = Find<QLineEdit>(modal, D::kSymbolId)->maxLength();
        maxAnsi = Find<QLineEdit>(modal, D::kAnsiSymbolId)->maxLength();
        Click(modal, D::kSymbolRadioId);
        // The literal is split because a hexadecimal escape takes in every hex digit that follows,
        // and b is one. Joined, it would read as \x84b.
        Type(modal, D::kSymbolId, QString::fromUtf8("\xC3\x84" "b\xE2\x82\xAC"));  // "Äb€"
        Click(modal, IDOK);
    });
    // A path made only of symbols needs no parameter section, so null is passed.
    EXPECT_TRUE(AuxPathDlg::EditPathField(fixture.host, "Symbol", 0x02, nullptr, path, &size));
    EXPECT_FALSE(modeEnabled);
    // The low five bits of the segment byte hold the length, which allows at most 31 characters.
    EXPECT_EQ(maxSymbol, 31);
    EXPECT_EQ(maxAnsi, 255);
    // 63 is 60 plus a length of 3. The length counts the Windows-1252 bytes C4 62 80 and not the
    // six bytes of the UTF-8 input.
    EXPECT_EQ(path, "63 C4 62 80");
    EXPECT_EQ(size, "4");

    QString shown;
    // The second call opens on the path written by the first, so decoding must turn the same three
    // bytes back into the typed text.
    WhenModal([&](QWidget* modal) {
        shown = Text(modal, D::kSymbolId);
        Click(modal, IDCANCEL);
    });
    EXPECT_FALSE(AuxPathDlg::EditPathField(fixture.host, "Symbol", 0x02, nullptr, path, &size));
    EXPECT_EQ(shown, QString::fromUtf8("\xC3\x84" "b\xE2\x82\xAC"));
}

TEST(AuxPathDlgTest, AFailedEncodeKeepsTheDialogOpenWithTheInput)
{
    for (bool expertMode : {false, true}) {
        LinkPathParams fixture;
        fixture.host.settings.expertMode = expertMode;
        bool stillOpen = false;
        QString kept;
        WhenModal([&](QWidget* modal) {
            // 0x10000 is one above the largest 16-bit class, FFFF, which is typed next and must be
            // accepted.
            Type(modal, D::kClassId, QStringLiteral("10000"));
            Click(modal, IDOK);
            stillOpen = modal->isVisible();
            kept = Text(modal, D::kClassId);
            Type(modal, D::kClassId, QStringLiteral("FFFF"));
            // The second OK succeeds in the same dialog, so a failed attempt must leave nothing
            // behind that blocks a later one.
            Click(modal, IDOK);
        });
        EXPECT_TRUE(fixture.EditLinkPath());
        EXPECT_TRUE(stillOpen);
        EXPECT_EQ(kept, QStringLiteral("10000"));
        EXPECT_EQ(fixture.path, "21 FF FF");
        EXPECT_EQ(fixture.size, "3");
        // Expert mode drops the message but not the refusal: the checks above hold in both passes.
        if (expertMode)
            EXPECT_THAT(fixture.host.boxes, testing::IsEmpty());
        else
            EXPECT_EQ(fixture.host.BoxTexts(), (Texts{EPathValues::kClassOutOfRange}));
    }
}

TEST(AuxPathDlgTest, CancelLeavesTheCallersMembers)
{
    LinkPathParams fixture;
    AuxPathDlg dialog(fixture.host);
    dialog.m_strPath = "20 04 24 01";
    dialog.m_strPathSize = "4";
    dialog.m_wPathOptions = 0x87;
    dialog.m_pParamSection = fixture.params;
    // The test uses the dialog directly, so it has to call DecodePath itself before DoModal. This
    // is what fills the class and instance members from the path.
    ASSERT_TRUE(dialog.DecodePath());
    WhenModal([&](QWidget* modal) {
        Type(modal, D::kClassId, QStringLiteral("5"));
        // The mode change clears the visible fields, so at Cancel the widgets differ from the
        // members in every respect checked below.
        Choose(modal, D::kModeId, QStringLiteral("Symbolic"));
        Click(modal, IDCANCEL);
    });
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.m_strPath, "20 04 24 01");
    EXPECT_EQ(dialog.m_strPathSize, "4");
    EXPECT_EQ(dialog.m_nPathMode, 0);
    // Still the decoded 4, neither the typed 5 nor the emptied field.
    EXPECT_EQ(dialog.m_strClass, "4");
    EXPECT_EQ(dialog.m_strInstance, "1");
}

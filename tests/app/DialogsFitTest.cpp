// Every dialog of the program opened over a maximized main window, on the screen the test runs
// on (the fit runs give it the screens users have): no dialog is larger than the screen, every
// button lies inside its dialog, and no button is cut. The dialogs show long texts and many
// rows where they can have them.

#include "app/AppFixture.h"

#include "app/CAboutDlg.h"
#include "app/CAuxMessageBox.h"
#include "app/CEntryProp.h"
#include "app/CErrorDlg.h"
#include "ui/CLinkListDlg.h"
#include "ui/CommentDlg.h"
#include "app/EDSTypeDlg.h"
#include "app/NewSecDlg.h"
#include "document/EntryPropRules.h"
#include "editors/ui/AddFixedBitDlg.h"
#include "editors/ui/AuxAddConnManagerNDlg.h"
#include "editors/ui/AuxAddEntryDlg.h"
#include "editors/ui/AuxConnPathDlg.h"
#include "editors/ui/AuxDecodeConnPathDlg.h"
#include "editors/ui/AuxEditDATETIMEDlg.h"
#include "editors/ui/AuxEditDurationDlg.h"
#include "editors/ui/AuxMInAssemDlg.h"
#include "editors/ui/AuxMInConnCP.h"
#include "editors/ui/AuxMInConnTT.h"
#include "editors/ui/AuxMInParamDlg.h"
#include "editors/ui/AuxNewOptionsDlg.h"
#include "editors/ui/AuxPathDlg.h"
#include "editors/ui/CAuxEDSFileDlg.h"
#include "editors/ui/CalcScaleDlg.h"
#include "model/CErrorLog.h"
#include "model/EDSSTRINGIData.h"
#include "model/ServiceDescription.h"
#include "sections/assembly/ui/ArrayDimensionDlg.h"
#include "sections/dnet_io/ui/InputOutputEditDlg.h"
#include "sections/ethernetip/IANAPORTADMIN.h"
#include "sections/ethernetip/TimeSyncClassSection.h"
#include "sections/ethernetip/ui/AdditionalTimeSync.h"
#include "sections/ethernetip/ui/IANAAddOneField.h"
#include "sections/intl/ui/AuxAddInternationalizationDlg.h"
#include "sections/intl/ui/AuxSTRINGIDlg.h"
#include "sections/intl/ui/InternationalizationEntryForm.h"
#include "sections/misc/RackRecord.h"
#include "sections/misc/ui/EditRackDlg.h"
#include "sections/objectclass/CIPSecurityClassSection.h"
#include "sections/objectclass/IngressEgressSection.h"
#include "sections/objectclass/ui/AdditionalCIPSecurity.h"
#include "sections/objectclass/ui/AdditionalIngressEgress.h"
#include "sections/objectclass/ui/AuxServiceAttributeID.h"
#include "sections/objectclass/ui/ObjectAuthorizationDetail.h"
#include "sections/objectclass/ui/ServiceDescriptionDlg.h"
#include "sections/params/ui/ConstructedParaInsertDialog.h"
#include "sections/params/ui/EnumCollisionDlg.h"
#include "sections/params/ui/EnumDlg.h"
#include "sections/params/ui/FixedDlg.h"
#include "sections/params/ui/RangesDlg.h"
#include "sections/vendor/ui/VendSpecEntryEditDlg.h"
#include "support/RecordingHost.h"
#include "support/KeyboardWalk.h"
#include "support/ScreenFit.h"

#include <QPushButton>

#include <functional>
#include <map>
#include <memory>
#include <set>

namespace {

// Every push button the dialog shows underlines a letter of its own (but those whose caption
// several buttons share): Alt with it presses the button.
void ExpectMnemonics(QWidget* dialog, const std::string& what)
{
    std::map<QString, QString> byLetter;
    std::map<QString, int> shared;
    // Counts the captions of all push buttons, hidden ones included. With two buttons "&Comment"
    // the count is 2 and the loop below skips both, even if only one of them is shown.
    for (const QPushButton* button : dialog->findChildren<QPushButton*>())
        ++shared[button->text()];
    for (const QPushButton* button : dialog->findChildren<QPushButton*>()) {
        // A caption several buttons share (a Comment button per row) names no one of them.
        if (!button->isVisibleTo(dialog) || button->text().isEmpty() || shared[button->text()] > 1)
            continue;
        const QString letter = MnemonicOf(button->text());
        EXPECT_FALSE(letter.isEmpty()) << what << ": " << button->text().toStdString();
        // Leaves out a button without a letter, which has just been reported; entered under the
        // empty letter, two of them would be reported again as a clash.
        if (letter.isEmpty())
            continue;
        // The map keeps the first button of a letter. If "&Add" is followed by "&Apply", the
        // second insertion fails, added is false and at->second still holds "&Add", so the message
        // can name both buttons.
        auto [at, added] = byLetter.emplace(letter, button->text());
        EXPECT_TRUE(added) << what << ": " << button->text().toStdString() << " and " << at->second.toStdString();
    }
}

// Offers two ways to check a dialog: ExpectFits runs one that the test has built, and
// ExpectOpenedFits takes the one that opens when a form's button is clicked. Both put the class
// name into m_checked, which the test compares at its end with the list of names that must have
// been shown.
class DialogsFitTest : public AppFixture {
protected:
    // Opens the file in a maximized window; the dialogs open over it.
    CChildFrame* OpenMaximized(const char* name)
    {
        CChildFrame* frame = Open(DataFile(name));
        ScreenFit::Maximize(frame);
        // Drops what the script recorded while the file was being opened.
        script.seen.clear();
        return frame;
    }

    QWidget* Parent() const { return app.GetMainFrame(); }

    // Runs dialog over the main window and expects it to fit; Cancel ends it.
    void ExpectFits(TarnoDialog& dialog, const std::string& what)
    {
        // Set from inside the script. If the dialog never comes up, none of the checks in the
        // script run, and this flag is what turns that into a failure.
        bool shown = false;
        script.Then([&](QWidget* modal) {
            shown = true;
            ScreenFit::ExpectDialogFits(modal, what);
            ExpectMnemonics(modal, what);
            KeyboardWalk::ExpectEnterKeepsData(static_cast<QDialog*>(modal), what);
            KeyboardWalk::ExpectTabWalk(modal, what);
            // Last of the checks, because it is the one meant to close the dialog.
            KeyboardWalk::ExpectEscapeCancels(static_cast<QDialog*>(modal), what);
            // Reached with the dialog still open if Escape did not close it. Rejecting it then
            // lets DoModal return, so the test goes on to the next dialog instead of hanging.
            if (modal->isVisible())
                static_cast<QDialog*>(modal)->reject();
        });
        dialog.DoModal();
        EXPECT_TRUE(shown) << what;
        // Asks the object for its actual class, so dialogs that share a base are recorded under
        // their own names.
        m_checked.insert(dialog.metaObject()->className());
    }

    // Clicks button id of form and expects the dialog it opens to fit; Cancel ends it.
    void ExpectOpenedFits(QWidget* form, int id, const std::string& what)
    {
        bool shown = false;
        script.Then([&](QWidget* modal) {
            shown = true;
            ScreenFit::ExpectDialogFits(modal, what);
            ExpectMnemonics(modal, what);
            // Recorded while the dialog is open: the form makes it, and the test has no access to
            // it after the click.
            m_checked.insert(modal->metaObject()->className());
            KeyboardWalk::ExpectEnterKeepsData(static_cast<QDialog*>(modal), what);
            KeyboardWalk::ExpectTabWalk(modal, what);
            KeyboardWalk::ExpectEscapeCancels(static_cast<QDialog*>(modal), what);
            if (modal->isVisible())
                static_cast<QDialog*>(modal)->reject();
        });
        // The click returns only when the opened dialog has ended, so the script has to be in
        // place before it.
        FormDriver::Click(form, id);
        EXPECT_TRUE(shown) << what;
    }

    RecordingHost host;
    std::set<std::string> m_checked;
};

// A STRINGI value of languages with long strings.
EDSSTRINGIData LongStrings()
{
    EDSSTRINGIData value;
    // One flat list in which empty strings hold the places of unused parts. The same part of the
    // second language stands 14 places after that of the first: "eng" at index 5 and "deu" at 19,
    // the texts at 14 and 28. Dropping or adding an empty string shifts everything behind it.
    value.SetStrings({"", "", "", "", "", "eng", "", "", "0xD0", "", "", "4", "", "",
                       "\"A rather long English text of a parameter that users write into their files\"", "",
                       "", "", "", "deu", "", "", "0xD0", "", "", "4", "", "",
                       "\"Ein recht langer deutscher Text eines Parameters, wie ihn Anwender schreiben\"", ""});
    return value;
}

}  // namespace

// Goes through three data files one after another, since no single one has the sections for all
// the dialogs. Each dialog lives in a block of its own and is destroyed before the next is built.
// Pointers into a document hold only until its window is closed, so frame and doc are set anew for
// each file.
TEST_F(DialogsFitTest, EveryDialogFitsTheScreen)
{
    CChildFrame* frame = OpenMaximized("every-entry.eds");
    ASSERT_NE(frame, nullptr);
    CTARNODoc* doc = frame->GetDocument();

    // ---- The shell ----
    {
        CAboutDlg dialog(Parent());
        dialog.m_strVersion = "3.40.20261008";
        ExpectFits(dialog, "About");
    }
    // One class with two modes, and both have to fit. In m_checked they count as one name.
    for (int selectFormat : {0, 1}) {
        EDSTypeDlg dialog(Parent());
        dialog.m_bSelectFormat = selectFormat;
        dialog.m_initialType = NetworkType::EtherNetIP;
        dialog.m_type = NetworkType::EtherNetIP;
        ExpectFits(dialog, "EDS type");
    }
    {
        CommentDlg dialog(Parent());
        dialog.m_strLabel = "ProxyConstructedParam12 - a rather long name of the item =";
        // 300 letters without a space offer no place to break between words, which is the hardest
        // text to fit.
        dialog.m_strCommentBefore = std::string(300, 'b');
        dialog.m_strCommentAfter = "behind";
        ExpectFits(dialog, "Comment");
    }
    {
        CAuxMessageBox dialog(Parent());
        dialog.m_strOkCaption = "Overwrite";
        dialog.m_strMessage = "The file has been changed by another program since it was opened. Do you want to "
                              "overwrite it with the edited document?";
        ExpectFits(dialog, "Question with an answer for all");
    }
    {
        CErrorLog log;
        // Gives 60 rows of long text, with the first argument switching between 0 and 1 so that
        // rows of both values occur.
        for (int k = 0; k < 60; ++k)
            log.AddMessage(k % 2,
                           "[Params] - Param" + std::to_string(k) +
                               " - The default value is outside of the range given by the minimum and maximum value",
                           k);
        CErrorDlg dialog(log, Parent());
        ExpectFits(dialog, "Errors and warnings");
    }
    {
        NewSecDlg dialog(NetworkType::EtherNetIP, true, host, Parent());
        ExpectFits(dialog, "Add Section");
    }
    {
        CEntryProp dialog(host, Parent());
        // The layout is built from a real entry, and both lookups are used directly, so
        // every-entry.eds must contain a [Params] section with a Param1.
        dialog.m_layout = BuildEntryPropLayout(*doc->FindSection(kSectionKindParams, 0)->FindEntryByKeyword("Param1"));
        ExpectFits(dialog, "Entry Properties");
    }
    {
        CLinkListDlg dialog(Parent());
        dialog.m_pItem = doc->FindSection(kSectionKindParams, 0)->FindEntryByKeyword("Param1");
        ExpectFits(dialog, "References");
    }
    {
        AuxNewOptionsDlg dialog(Parent());
        ExpectFits(dialog, "Options");
    }
    {
        CAuxEDSFileDlg dialog(host, Parent());
        dialog.m_strFilePath = DataFile("every-entry.eds");
        dialog.m_strDocumentName = "every-entry.eds";
        ExpectFits(dialog, "Text view");
    }
    // The same dialog for three kinds of section, taken from the open file. Each must exist there,
    // because its kind is read from the section itself.
    for (Section* section : {doc->FindSection(kSectionKindParams, 0), doc->FindSection(kSectionKindConnectionManager, 0),
                             doc->FindSection(kSectionKindAssembly, 0)}) {
        AuxAddEntryDlg dialog(host, Parent());
        dialog.m_pSection = section;
        dialog.m_nSectionKind = section->m_dwKind;
        ExpectFits(dialog, "Add Entry");
    }
    {
        AuxAddConnManagerNDlg dialog(Parent());
        dialog.m_pPortSection = doc->FindSection(kSectionKindPort, 0);
        ExpectFits(dialog, "Add [Connection ManagerN]");
    }

    // ---- The value and path editors ----
    {
        AuxMInParamDlg dialog(Parent());
        dialog.m_nMask = 0xFFFF;
        ExpectFits(dialog, "Set M of a parameter");
    }
    {
        AuxMInAssemDlg dialog(Parent());
        ExpectFits(dialog, "Set M of an assembly");
    }
    {
        AuxMInConnTT dialog(Parent());
        ExpectFits(dialog, "Set M of trigger and transport");
    }
    {
        AuxMInConnCP dialog(Parent());
        ExpectFits(dialog, "Set M of connection parameters");
    }
    {
        ConstructedParaInsertDialog dialog(Parent());
        ExpectFits(dialog, "Set M of a constructed parameter");
    }
    {
        AuxPathDlg dialog(host, Parent());
        dialog.m_strCaption = "Edit Path";
        ExpectFits(dialog, "Path");
    }
    {
        AuxConnPathDlg dialog(host, Parent());
        dialog.m_strCaption = "Edit Connection Path";
        ExpectFits(dialog, "Connection path");
    }
    {
        AuxDecodeConnPathDlg dialog(host, Parent());
        ExpectFits(dialog, "Decode connection path");
    }
    {
        AuxEditDATETIMEDlg dialog(host, Parent());
        // The kind is set together with both parts, as this type has a date and a time of day.
        dialog.m_nDataType = DateTimeEditing::kDATE_AND_TIME;
        dialog.m_strDate = "10227";
        dialog.m_strTimeOfDay = "43200000";
        ExpectFits(dialog, "Date and time");
    }
    {
        // Four classes from one header. Each is recorded by its own name, and all four names are
        // in the list at the end of the test.
        AuxEditTIMEDlg time(host, Parent());
        ExpectFits(time, "TIME");
        AuxEditFTIMEDlg ftime(host, Parent());
        ExpectFits(ftime, "FTIME");
        AuxEditITIMEDlg itime(host, Parent());
        ExpectFits(itime, "ITIME");
        AuxEditLTIMEDlg ltime(host, Parent());
        ExpectFits(ltime, "LTIME");
    }
    {
        CalcScaleDlg dialog(Parent());
        ExpectFits(dialog, "Scaling");
    }
    {
        // Declared before the dialog, which gets only its address. Locals are destroyed in reverse
        // order, so the list outlives the dialog. The lists, records and values in the blocks
        // below follow the same order for the same reason.
        std::vector<std::string> list;
        AddFixedBitDlg dialog(host, Parent());
        dialog.m_pFixedList = &list;
        dialog.m_strDataType = "19";
        ExpectFits(dialog, "Add fixed bit");
    }

    // ---- [Params] ----
    {
        ParamPairList fixed;
        // Constant, which compiles because FixedDlg holds the enumeration through a pointer to
        // const: it can read these values but not change them through it. The fixed list beside it
        // is passed as one that may be changed.
        const ParamPairList enums;
        FixedDlg dialog(Parent());
        dialog.m_strCaption = "[Param] Entry - Fixed7";
        dialog.m_pFixedList = &fixed;
        dialog.m_pEnumList = &enums;
        dialog.m_strDataType = "19";
        ExpectFits(dialog, "Fixed Values of a DWORD");
    }
    {
        ParamPairList list;
        // Each value takes four strings, with the number second and the quoted name third. For k =
        // 0 they are an empty string, 0, "A long name of the value 0" and an empty string. The 40
        // values make a list of 160 strings.
        for (int k = 0; k < 40; ++k)
            list.insert(list.end(), {"", std::to_string(k), "\"A long name of the value " + std::to_string(k) + "\"", ""});
        EnumDlg dialog(Parent());
        dialog.m_strCaption = "[Param] Entry - Enum7";
        dialog.m_pEnumList = &list;
        dialog.m_strDataType = "8";
        ExpectFits(dialog, "Enumeration");
    }
    {
        // Two groups of four strings, one for the range 1 to 5 and one for 10 to 20. The empty
        // strings at both ends of a group keep the places and must stay.
        ParamPairList list = {"", "1", "5", "", "", "10", "20", ""};
        RangesDlg dialog(host, Parent());
        dialog.m_strLabel = "[Param] Entry - Ranges7";
        dialog.m_pRangesList = &list;
        dialog.m_strDataType = "8";
        ExpectFits(dialog, "Ranges");
    }
    {
        EnumCollisionDlg dialog(Parent());
        dialog.m_strKeyword = "Param7";
        // The two texts describe the same three values in the two notations: here each number
        // stands before its text, while the one below has the texts alone in the same order.
        dialog.m_strEnumText = "Enum7 = 0, \"Off\", 1, \"On\", 2, \"A rather long third value\";";
        dialog.m_strEnumParText = "Param7 = \"Off\", \"On\", \"A rather long third value\";";
        ExpectFits(dialog, "Enumeration collision");
    }

    // ---- Further sections ----
    {
        ArrayDimensionDlg dialog(Parent());
        dialog.m_strElements = "8";
        ExpectFits(dialog, "Array dimension");
    }
    {
        RackRecord record;
        EditRackDlg dialog(Parent());
        dialog.m_pRecord = &record;
        dialog.m_strLabel = "Rack1";
        ExpectFits(dialog, "Rack");
    }
    {
        VendSpecEntryEditDlg dialog(host, Parent());
        dialog.m_strKeyword = "1_AVendorKeyword";
        // Two fields of three strings each, with the value in the middle: the quoted text in the
        // first and 5 in the second.
        dialog.m_fields = {"", "\"a long vendor-specific text field\"", "", "", "5", ""};
        ExpectFits(dialog, "Vendor-specific entry");
    }
    {
        InputOutputEditDlg dialog(host, Parent());
        dialog.m_strTitle = "Input1";
        dialog.m_strStem = "Input";
        dialog.m_pParamSection = doc->FindSection(kSectionKindParams, 0);
        dialog.m_pAssemblySection = doc->FindSection(kSectionKindAssembly, 0);
        ExpectFits(dialog, "I/O entry");
    }

    // ---- [Internationalization] ----
    {
        EDSSTRINGIData value = LongStrings();
        AuxSTRINGIDlg dialog(host, Parent());
        dialog.m_pValue = &value;
        dialog.m_strCaption = "Edit Help String";
        // Shows the corresponding text as well, so the dialog is checked with that box filled
        // besides its long strings.
        dialog.m_bShowCorresponding = true;
        dialog.m_strCorresponding = "The help string of the parameter, which is long enough to need the whole box";
        ExpectFits(dialog, "STRINGI");
    }
    {
        std::vector<std::string> languages;
        AuxAddInternationalizationDlg dialog(host, *doc, Parent());
        ExpectFits(dialog, "Add [Internationalization]");
    }
    // If the file had no such section, the block would be skipped without a word here, but
    // IntEnumDlg would then be missing from m_checked and the list at the end would report it.
    if (Section* intl = doc->FindSection(kSectionKindInternationalization, 0)) {
        // The form has to be on show in the frame first, as the dialog is opened by a click on one
        // of its buttons.
        QWidget* form = FormDriver::Show(frame, intl->FindEntryByKeyword("Param1"));
        ExpectOpenedFits(form, InternationalizationEntryForm::kEnumerateId, "International enumeration");
    }
    // Clears the flag so that closing has no changes to ask about. A question at this point would
    // have no script to answer it.
    doc->SetModifiedFlag(false);
    frame->parentWidget()->close();
    // Lets the closing finish before the next file is opened. From here on the old frame, doc and
    // section pointers must not be used.
    Settle();

    // ---- Object classes ----
    frame = OpenMaximized("object-classes.eds");
    ASSERT_NE(frame, nullptr);
    doc = frame->GetDocument();
    {
        AdditionalTimeSync dialog(host, Parent());
        // The dialog wants the section's own class while FindSection returns the general one. The
        // cast gives null if the section is missing or of another class.
        dialog.m_pSection = dynamic_cast<TimeSyncClassSection*>(doc->FindSection(kSectionKindTimeSync, 0));
        ExpectFits(dialog, "Time Sync additional entry");
    }
    {
        AdditionalCIPSecurity dialog(host, Parent());
        dialog.m_pSection = dynamic_cast<CIPSecurityClassSection*>(doc->FindSection(kSectionKindCIPSecurity, 0));
        ExpectFits(dialog, "CIP Security additional entry");
    }
    {
        ObjectAuthorizationDetail dialog(host, Parent());
        ExpectFits(dialog, "Object authorization");
    }
    {
        AdditionalIngressEgress dialog(Parent());
        dialog.m_pSection = dynamic_cast<IngressEgressSection*>(doc->FindSection(kSectionKindIngressEgress, 0));
        ExpectFits(dialog, "Ingress Egress additional entry");
    }
    {
        ServiceDescription record;
        record.m_strServiceName = "\"A service of a rather long name\"";
        // Takes the host of the open document, unlike the dialogs around it, which get the
        // fixture's recording host.
        ServiceDescriptionDlg dialog(doc->GetHost(), Parent());
        dialog.m_pRecord = &record;
        dialog.m_pDocument = doc;
        // Called after the record and the document are set, because it fills the dialog from the
        // record.
        dialog.LoadFromRecord();
        ExpectFits(dialog, "Service description");
    }
    {
        EDSComplexDataFieldSets set;
        // Nine strings in three groups of three, each with its value in front: 0x0E, 1 and 2.
        for (const char* text : {"0x0E", "", "", "1", "", "", "2", "", ""})
            set.Strings().push_back(text);
        AuxServiceAttributeID dialog(host, Parent());
        dialog.m_pFieldSet = &set;
        // Worked out from the set, so the set must be filled before this line.
        dialog.m_nMode = ServiceFields::ModeOf(set);
        ExpectFits(dialog, "Attribute ids");
    }
    {
        IANAAddOneField dialog(host, Parent());
        ExpectFits(dialog, "IANA port");
    }
    doc->SetModifiedFlag(false);
    frame->parentWidget()->close();
    Settle();

    // The constructed parameter's further strings open from its translation.
    frame = OpenMaximized("intl-families.eds");
    ASSERT_NE(frame, nullptr);
    doc = frame->GetDocument();
    if (Section* intl = doc->FindSection(kSectionKindInternationalization, 0)) {
        QWidget* form = FormDriver::Show(frame, intl->FindEntryByKeyword("ConstructedParam1"));
        // Clicks the button of the translation's form. No other step shows
        // InternationalAdditionalConstructedParam1, so the list below depends on this click.
        ExpectOpenedFits(form, InternationalizationEntryForm::kAdditionalFieldsId, "Constructed parameter strings");
    }
    doc->SetModifiedFlag(false);
    frame->parentWidget()->close();
    Settle();

    // Every dialog class of the program was shown.
    const std::set<std::string> every = {
        "CAboutDlg", "EDSTypeDlg", "CommentDlg", "CAuxMessageBox", "CErrorDlg", "NewSecDlg", "CEntryProp",
        "CLinkListDlg", "AuxNewOptionsDlg", "CAuxEDSFileDlg", "AuxAddEntryDlg", "AuxAddConnManagerNDlg",
        "AuxMInParamDlg", "AuxMInAssemDlg", "AuxMInConnTT", "AuxMInConnCP", "ConstructedParaInsertDialog",
        "AuxPathDlg", "AuxConnPathDlg", "AuxDecodeConnPathDlg", "AuxEditDATETIMEDlg", "AuxEditTIMEDlg",
        "AuxEditFTIMEDlg", "AuxEditITIMEDlg", "AuxEditLTIMEDlg", "CalcScaleDlg", "AddFixedBitDlg", "FixedDlg",
        "EnumDlg", "RangesDlg", "EnumCollisionDlg", "ArrayDimensionDlg", "EditRackDlg", "VendSpecEntryEditDlg",
        "InputOutputEditDlg", "AuxSTRINGIDlg", "AuxAddInternationalizationDlg", "IntEnumDlg",
        "AdditionalTimeSync", "AdditionalCIPSecurity", "ObjectAuthorizationDetail", "AdditionalIngressEgress",
        "ServiceDescriptionDlg", "AuxServiceAttributeID", "IANAAddOneField", "InternationalAdditionalConstructedParam1"};
    for (const std::string& name : every)
        EXPECT_TRUE(m_checked.count(name) != 0) << name << " was not shown";
}

// The [Device] form in a document window: what it shows, that showing changes nothing, what
// each edit stores and writes (product type, quick connect, Modbus, HART, exclusion, status
// assemblies), and the icon import.

#include "sections/identity/ui/IdentityFormFixture.h"

#include "document/ItemCommands.h"
#include "model/CErrorLog.h"
#include "sections/identity/ui/DeviceForm.h"
#include "sections/identity/DeviceSection.h"
#include "sections/identity/EncodeIconFile.h"
#include "support/ModelFixtures.h"

#include <QCheckBox>
#include <QFileDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

using namespace FormDriver;

namespace {

// A [Device] of product type 12 with another name than the list's, and the keywords of
// DeviceNet, Modbus and HART devices.
const std::string kDevice = "[Device]\n"
                            "        VendCode = 1;\n"
                            "        VendName = \"Vendor\";\n"
                            "        ProdType = 12;\n"
                            "        ProdTypeStr = \"Comms\";\n"
                            "        ProdCode = 2;\n"
                            "        MajRev = 1;\n"
                            "        MinRev = 3;\n"
                            "        ProdName = \"Product\";\n"
                            "        Catalog = \"Cat-1\";\n"
                            "        DNetQC =\n"
                            "                0x0003,\n"
                            "                250;\n"
                            "        ModbusIdentityInfo =\n"
                            "                \"MB Vendor\",\n"
                            "                \"77\",\n"
                            "                \"1.2\";\n"
                            "\n"
                            "[Device Classification]\n"
                            "        Class1 = EtherNetIP;\n";

// The EDS with a product type that the list does not know, and a name of its own.
std::string OwnProductType()
{
    std::string text = kTestFile + kDevice;
    text.replace(text.find("ProdType = 12;"), 14, "ProdType = 70;");
    text.replace(text.find("\"Comms\""), 7, "\"My (own) type\"");
    return text;
}

class DeviceFormTest : public IdentityFormFixture {
protected:
    static DeviceEntry* Device(CChildFrame* frame)
    {
        return static_cast<DeviceSection*>(frame->GetDocument()->FindSection(kSectionKindDevice, 0))->GetDeviceEntry();
    }
    // The document of text, of network type type, showing the [Device] form.
    DeviceForm* OpenDevice(const std::string& text, NetworkType type, const char* name = "device.eds")
    {
        m_frame = OpenText(text, name);
        if (!m_frame)
            return nullptr;
        m_frame->GetDocument()->m_networkType = type;
        return Show<DeviceForm>(m_frame, m_frame->GetDocument()->FindSection(kSectionKindDevice, 0));
    }
    std::string Written() const { return m_frame->GetDocument()->BuildSaveBytes(); }
    std::string Bits(QWidget* form) const
    {
        std::string bits;
        for (int bit = 15; bit >= 0; --bit)
            bits += Find<QCheckBox>(form, DeviceForm::BitId(bit))->isChecked() ? '1' : '0';
        return bits;
    }

    CChildFrame* m_frame = nullptr;
};

}  // namespace

TEST_F(DeviceFormTest, ShowingChangesNothing)
{
    // In an EtherNet/IP EDS the form shows no DeviceNet, Modbus or HART values, but the
    // document keeps them until an edit is stored.
    DeviceForm* form = OpenDevice(kTestFile + kDevice, NetworkType::EtherNetIP);
    ASSERT_NE(form, nullptr);
    DeviceEntry* entry = Device(m_frame);
    // The vendor's own name of a listed product type, as the file has it.
    EXPECT_EQ(FromUi(Find<QComboBox>(form, DeviceForm::kProdTypeStrId)->currentText()), "Comms  ");
    EXPECT_FALSE(Enabled(form, DeviceForm::kDeviceNetGroupId));
    EXPECT_FALSE(Find<QCheckBox>(form, DeviceForm::kQuickConnectId)->isChecked());
    EXPECT_FALSE(Enabled(form, DeviceForm::kModbusGroupId));
    EXPECT_EQ(entry->m_nDNetQCFlags, 3);
    EXPECT_TRUE(entry->m_bModbusIdentityInfo);
    EXPECT_EQ(entry->m_strProdTypeStr, "Comms");
    ExpectShowingChangesNothing(m_frame, {m_frame->GetDocument()->FindSection(kSectionKindDevice, 0)});

    // A product type the list does not know shows the name of the file, two blanks after it.
    form = OpenDevice(OwnProductType(), NetworkType::Generic, "custom.eds");
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(FromUi(Find<QComboBox>(form, DeviceForm::kProdTypeStrId)->currentText()), "My (own) type  ");
    ExpectShowingChangesNothing(m_frame, {m_frame->GetDocument()->FindSection(kSectionKindDevice, 0)});
}

TEST_F(DeviceFormTest, TheWheelScrollsTheFormPastItsLists)
{
    ShowMainWindow();
    DeviceForm* form = OpenDevice(kTestFile + kDevice, NetworkType::EtherNetIP);
    ASSERT_NE(form, nullptr);
    Settle();
    auto* scroll = form->findChild<QScrollArea*>();
    ASSERT_NE(scroll, nullptr);
    auto* list = Find<QComboBox>(form, DeviceForm::kProdTypeStrId);
    const QString shown = list->currentText();
    const int top = scroll->verticalScrollBar()->value();
    // Turned towards the user, over a list the user does not work in: the form moves, the
    // list keeps its value, the document is not changed.
    const QPointF at(list->width() / 2.0, list->height() / 2.0);
    QWheelEvent wheel(at, list->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(list, &wheel);
    EXPECT_EQ(list->currentText(), shown);
    EXPECT_FALSE(m_frame->GetDocument()->IsModified());
    EXPECT_GT(scroll->verticalScrollBar()->value(), top);
    // The same over the list that has the focus, reached with the keyboard: only a list the
    // user clicked into takes the wheel.
    list->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(list->window()));
    list->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(list->hasFocus());
    const int further = scroll->verticalScrollBar()->value();
    const QPointF still(list->width() / 2.0, list->height() / 2.0);
    QWheelEvent again(still, list->mapToGlobal(still), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(list, &again);
    EXPECT_EQ(list->currentText(), shown);
    EXPECT_FALSE(m_frame->GetDocument()->IsModified());
    EXPECT_GT(scroll->verticalScrollBar()->value(), further);
}

TEST_F(DeviceFormTest, TheFormsNormalisationsComeWithAnEdit)
{
    DeviceForm* form = OpenDevice(kTestFile + kDevice, NetworkType::EtherNetIP);
    ASSERT_NE(form, nullptr);
    DeviceEntry* entry = Device(m_frame);
    Type(form, DeviceForm::kVendNameId, "Other Vendor");
    EXPECT_TRUE(m_frame->GetDocument()->IsModified());
    EXPECT_EQ(entry->m_strVendName, "Other Vendor");
    EXPECT_EQ(entry->m_nDNetQCFlags, 0);
    EXPECT_EQ(entry->m_strDNetQCTime, "");
    EXPECT_FALSE(entry->m_bModbusIdentityInfo);
    const std::string written = Written();
    // The vendor's name of the product type is no normalisation of the form's: it stays.
    EXPECT_EQ(entry->m_strProdTypeStr, "Comms");
    EXPECT_EQ(Keyword(written, "ProdTypeStr"), "ProdTypeStr = \"Comms\";");
    EXPECT_EQ(Keyword(written, "DNetQC"), "<absent>");
    EXPECT_EQ(Keyword(written, "ModbusIdentityInfo"), "<absent>");

    // A name of the user's is kept as typed, "(" and all; only the blanks at its end go.
    form = OpenDevice(OwnProductType(), NetworkType::Generic, "custom.eds");
    ASSERT_NE(form, nullptr);
    Type(form, DeviceForm::kProdNameId, "Other Product");
    EXPECT_EQ(Device(m_frame)->m_strProdTypeStr, "My (own) type");
    EXPECT_EQ(Keyword(Written(), "ProdTypeStr"), "ProdTypeStr = \"My (own) type\";");
}

TEST_F(DeviceFormTest, TheVendorsProductTypeNameStaysUntilTheTypeOrTheNameIsEdited)
{
    // A real file whose product type 14 is named "Factory Interface": an edit of another field
    // of [Device] changes that field's line alone.
    QFile source(QString::fromStdString(CorpusPath("SerafinTech__node-st-eds-parse__0001000E00C42000.eds")));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    QByteArray text = source.readAll();
    ASSERT_GT(text.count("ProdTypeStr = \"Programmable Logic Controller\";"), 0);
    text.replace("ProdTypeStr = \"Programmable Logic Controller\";", "ProdTypeStr = \"Factory Interface\";");
    const QString path = QDir(dir.path()).filePath(QStringLiteral("factory.eds"));
    QFile copy(path);
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write(text);
    copy.close();
    ExpectEditIsTheOnlyChange(path.toStdString(), {"factory.eds", "Device", nullptr,
                                                   [](QWidget* form) {
                                                       EXPECT_EQ(Text(form, DeviceForm::kProdTypeStrId),
                                                                 "Factory Interface  ");
                                                       Type(form, DeviceForm::kMinRevId, "2");
                                                   },
                                                   {"        MinRev = 2;"}});

    DeviceForm* form = OpenDevice(kTestFile + kDevice, NetworkType::EtherNetIP);
    ASSERT_NE(form, nullptr);
    DeviceEntry* entry = Device(m_frame);
    auto* name = Find<QComboBox>(form, DeviceForm::kProdTypeStrId);
    Type(form, DeviceForm::kProdNameId, "Other Product");
    EXPECT_EQ(FromUi(name->currentText()), "Comms  ");
    EXPECT_EQ(entry->m_strProdTypeStr, "Comms");
    // A product type typed: the list's name of it.
    Type(form, DeviceForm::kProdTypeId, "14");
    EXPECT_EQ(FromUi(name->currentText()), "Programmable Logic Controller(14)");
    EXPECT_EQ(entry->m_strProdTypeStr, "Programmable Logic Controller");
    Type(form, DeviceForm::kProdTypeId, "12");
    EXPECT_EQ(entry->m_strProdTypeStr, "Communications Adapter");

    // The name edited: the name as typed, also when the product type is listed.
    form = OpenDevice(kTestFile + kDevice, NetworkType::EtherNetIP, "name.eds");
    ASSERT_NE(form, nullptr);
    Type(form, DeviceForm::kProdTypeStrId, "Comms 2");
    EXPECT_EQ(Device(m_frame)->m_strProdTypeStr, "Comms 2");
    // Shown again, the form shows the name stored, and keeps it.
    m_frame->ShowItemForm(m_frame->GetDocument()->FindSection(kSectionKindFile, 0), true);
    form = Show<DeviceForm>(m_frame, m_frame->GetDocument()->FindSection(kSectionKindDevice, 0));
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Text(form, DeviceForm::kProdTypeStrId), "Comms 2  ");
    Type(form, DeviceForm::kMinRevId, "4");
    EXPECT_EQ(Keyword(Written(), "ProdTypeStr"), "ProdTypeStr = \"Comms 2\";");
}

TEST_F(DeviceFormTest, ProductTypeAndItsName)
{
    DeviceForm* form = OpenDevice(kTestFile + kDevice, NetworkType::EtherNetIP);
    ASSERT_NE(form, nullptr);
    DeviceEntry* entry = Device(m_frame);
    auto* code = Find<QLineEdit>(form, DeviceForm::kProdTypeId);
    auto* name = Find<QComboBox>(form, DeviceForm::kProdTypeStrId);

    struct Typed {
        const char* code;
        const char* shown;
        const char* prodTypeStr;
    };
    for (const Typed& typed : {Typed{"43", "Generic Device (keyable)(43)", "Generic Device"},
                               Typed{"0", "Generic Device (deprecated for new devices)(0)", "Generic Device"},
                               Typed{"8", "Encoder(8(obsolete))", "Encoder"},
                               Typed{"99", "<Not Specified>", "<Not Specified>"}}) {
        Type(code, typed.code);
        EXPECT_EQ(FromUi(name->currentText()), typed.shown);
        EXPECT_EQ(entry->m_strProdTypeStr, typed.prodTypeStr);
    }
    // No name is written for a type the list does not know.
    EXPECT_EQ(Keyword(Written(), "ProdTypeStr"), "ProdTypeStr = \"\";");
    Type(code, "43");
    EXPECT_EQ(Keyword(Written(), "ProdType "), "ProdType = 43;");
    EXPECT_EQ(Keyword(Written(), "ProdTypeStr"), "ProdTypeStr = \"Generic Device\";");

    struct Chosen {
        std::string text;
        int32_t code;
        std::string prodTypeStr;
    };
    for (const Chosen& chosen : {Chosen{"Barcode Scanner(13(obsolete))", 13, "Barcode Scanner"},
                                 Chosen{"Pneumatic Valve(s)(27)", 27, "Pneumatic Valve(s)"},
                                 Chosen{"Process Device \x96 Level Device(62)", 62, "Process Device \x96 Level Device"}}) {
        Choose(name, chosen.text);
        EXPECT_EQ(code->text(), QString::number(chosen.code));
        EXPECT_EQ(entry->m_nProdType, chosen.code);
        EXPECT_EQ(entry->m_strProdTypeStr, chosen.prodTypeStr);
    }
    // The en dash of the list is written back as the one byte it is.
    EXPECT_EQ(Keyword(Written(), "ProdTypeStr"), "ProdTypeStr = \"Process Device \x96 Level Device\";");

    // A free text is the name as typed.
    Type(name, "Free text");
    EXPECT_EQ(entry->m_strProdTypeStr, "Free text");
    Type(name, "Drive (AC)(9)  ");
    EXPECT_EQ(entry->m_strProdTypeStr, "Drive (AC)(9)");
    EXPECT_EQ(entry->m_nProdType, 62);
}

TEST_F(DeviceFormTest, QuickConnectAndModbusOfAGenericEDS)
{
    DeviceForm* form = OpenDevice(kTestFile + kDevice, NetworkType::Generic);
    ASSERT_NE(form, nullptr);
    DeviceEntry* entry = Device(m_frame);
    EXPECT_TRUE(Enabled(form, DeviceForm::kDeviceNetGroupId));
    EXPECT_TRUE(Find<QCheckBox>(form, DeviceForm::kQuickConnectId)->isChecked());
    EXPECT_FALSE(Find<QWidget>(form, DeviceForm::kQuickConnectNoteId)->isHidden());
    EXPECT_EQ(Bits(form), "0000000000000011");
    EXPECT_EQ(Find<QLineEdit>(form, DeviceForm::kTimeId)->text(), QStringLiteral("250"));

    Find<QCheckBox>(form, DeviceForm::BitId(0))->click();
    EXPECT_EQ(entry->m_nDNetQCFlags, 2);
    EXPECT_EQ(Keyword(Written(), "DNetQC"), "DNetQC =|0x0002,|250;");
    Find<QCheckBox>(form, DeviceForm::BitId(1))->click();
    EXPECT_EQ(script.seen.back(), "TARNO|WARNING: The DNetQC Entrie will be removed from this EDS\nwithout any further "
                                  "warning, if you do not select any\ntype of Quick Connect supported by this device.");
    EXPECT_EQ(entry->m_nDNetQCFlags, 0);
    EXPECT_EQ(Keyword(Written(), "DNetQC"), "<absent>");

    // Quick Connect off clears every bit and the time.
    Find<QCheckBox>(form, DeviceForm::BitId(15))->click();
    Type(form, DeviceForm::kTimeId, "300");
    EXPECT_EQ(Keyword(Written(), "DNetQC"), "DNetQC =|0x8000,|300;");
    Find<QCheckBox>(form, DeviceForm::kQuickConnectId)->click();
    EXPECT_EQ(Bits(form), "0000000000000000");
    EXPECT_FALSE(Enabled(form, DeviceForm::BitId(15)));
    EXPECT_TRUE(Find<QWidget>(form, DeviceForm::kQuickConnectNoteId)->isHidden());
    EXPECT_EQ(entry->m_nDNetQCFlags, 0);
    EXPECT_EQ(entry->m_strDNetQCTime, "");

    // Modbus identity: shown in a Generic EDS, gone with its box.
    EXPECT_TRUE(Find<QCheckBox>(form, DeviceForm::kModbusBoxId)->isChecked());
    EXPECT_EQ(FromUi(Find<QLineEdit>(form, DeviceForm::kModbusVendorNameId)->text()), "MB Vendor");
    entry->m_modbusFieldComments[1] = {"c", "d"};
    Find<QCheckBox>(form, DeviceForm::kModbusBoxId)->click();
    EXPECT_FALSE(entry->m_bModbusIdentityInfo);
    EXPECT_EQ(entry->m_modbusFieldComments[1], CommentPair());
    EXPECT_EQ(FromUi(Find<QLineEdit>(form, DeviceForm::kModbusVendorNameId)->text()), "");
    EXPECT_EQ(Keyword(Written(), "ModbusIdentityInfo"), "<absent>");
}

TEST_F(DeviceFormTest, ALineBreakTypedOrPastedIsNeverStored)
{
    // The form's own edits and its editable list keep a pasted text on one line.
    DeviceForm* form = OpenDevice(kTestFile + kDevice, NetworkType::Generic);
    ASSERT_NE(form, nullptr);
    DeviceEntry* entry = Device(m_frame);
    Type(form, DeviceForm::kVendNameId, "Maker\r\nInc");
    EXPECT_EQ(entry->m_strVendName, "Maker Inc");
    Type(form, DeviceForm::kModbusVendorNameId, "\nMB\n");
    EXPECT_EQ(entry->m_modbusIdentity[0], "MB");
    Type(form, DeviceForm::kProdTypeStrId, "My\ntype");
    EXPECT_EQ(entry->m_strProdTypeStr, "My type");
}

TEST_F(DeviceFormTest, HARTNamesOnlyForHARTDevicesOfAGenericEDS)
{
    std::string hart = kTestFile + kDevice;
    hart.replace(hart.find("ProdType = 12;"), 14, "ProdType = 263;");
    hart.insert(hart.find("\n\n[Device Classification]"), "\n        HARTManufacturerName = \"Maker\";");
    DeviceForm* form = OpenDevice(hart, NetworkType::Generic);
    ASSERT_NE(form, nullptr);
    DeviceEntry* entry = Device(m_frame);
    EXPECT_TRUE(Enabled(form, DeviceForm::kHARTGroupId));
    EXPECT_EQ(FromUi(Find<QLineEdit>(form, DeviceForm::kHARTManufacturerId)->text()), "Maker");
    Type(form, DeviceForm::kHARTPrivateLabelId, "Label");
    EXPECT_EQ(entry->m_strHARTPrivateLabelName, "Label");

    Type(form, DeviceForm::kProdTypeId, "52");
    EXPECT_FALSE(Enabled(form, DeviceForm::kHARTGroupId));
    EXPECT_EQ(entry->m_strHARTManufacturerName, "");
    EXPECT_EQ(entry->m_strHARTPrivateLabelName, "");
    EXPECT_EQ(Keyword(Written(), "HARTManufacturerName"), "<absent>");
}

TEST_F(DeviceFormTest, ExcludeFromAdapterRackConnection)
{
    DeviceForm* form = OpenDevice(kTestFile + kDevice, NetworkType::EtherNetIP);
    ASSERT_NE(form, nullptr);
    DeviceEntry* entry = Device(m_frame);
    auto* box = Find<QCheckBox>(form, DeviceForm::kExcludeBoxId);
    EXPECT_FALSE(box->isChecked());
    EXPECT_FALSE(Enabled(form, DeviceForm::kExcludeYesId));
    EXPECT_TRUE(Find<QRadioButton>(form, DeviceForm::kExcludeNoId)->isChecked());

    box->click();
    EXPECT_EQ(entry->m_nExcludeFromAdapterRackConnection, 0);
    Find<QRadioButton>(form, DeviceForm::kExcludeYesId)->click();
    EXPECT_EQ(Keyword(Written(), "ExcludeFromAdapterRackConnection"), "ExcludeFromAdapterRackConnection = Yes;");
    entry->m_comments[DK_ExcludeFromAdapterRackConnection] = {"a", "b"};
    box->click();
    EXPECT_EQ(entry->m_nExcludeFromAdapterRackConnection, -1);
    EXPECT_EQ(entry->m_comments[DK_ExcludeFromAdapterRackConnection], CommentPair());
    EXPECT_TRUE(Find<QRadioButton>(form, DeviceForm::kExcludeNoId)->isChecked());
    EXPECT_EQ(Keyword(Written(), "ExcludeFromAdapterRackConnection"), "<absent>");
}

TEST_F(DeviceFormTest, StatusAssembliesReferToAssemblyEntries)
{
    // The lists offer AssemN and AssemExaN, not ProxyAssemN or a vendor's keyword.
    std::string text = kTestFile + kDevice +
                       "\n[Assembly]\nAssem5 = \"\", \"\", 2,,,, 16, 0;\nAssemExa7 = \"\", \"\", 2,,,, 16, 0;\n"
                       "ProxyAssem8 = \"\", \"\", 2,,,, 16, 0;\nAssemblyNote = 1;\n";
    m_frame = OpenText(text);
    ASSERT_NE(m_frame, nullptr);
    CTARNODoc* doc = m_frame->GetDocument();
    Section* assembly = doc->FindSection(kSectionKindAssembly, 0);
    ASSERT_NE(assembly, nullptr);
    Entry* assem5 = assembly->FindEntryByKeyword("Assem5");
    Entry* exa7 = assembly->FindEntryByKeyword("AssemExa7");
    ASSERT_TRUE(assem5 && exa7);
    auto* form = Show<DeviceForm>(m_frame, doc->FindSection(kSectionKindDevice, 0));
    ASSERT_NE(form, nullptr);
    DeviceEntry* entry = Device(m_frame);
    auto* box = Find<QCheckBox>(form, DeviceForm::kStatusBoxId);
    auto* list = Find<QComboBox>(form, DeviceForm::kStatusListId);
    EXPECT_EQ(Items(list), (std::vector<std::string>{"<None>", "Assem5 - <No Name>", "AssemExa7 - <No Name>"}));
    EXPECT_FALSE(list->isEnabled());

    box->click();
    EXPECT_TRUE(list->isEnabled());
    Choose(list, "Assem5 - <No Name>");
    EXPECT_EQ(entry->GetStatusAssembly(1).assembly, assem5);
    EXPECT_EQ(std::count(assem5->m_links.begin(), assem5->m_links.end(), entry), 1);
    EXPECT_EQ(Keyword(Written(), "DeviceStatusAssembly "), "DeviceStatusAssembly = 5;");

    // Off lets the assembly go; on again names none until one is chosen.
    box->click();
    EXPECT_EQ(entry->GetStatusAssembly(1).assembly, nullptr);
    EXPECT_TRUE(assem5->m_links.empty());
    box->click();
    EXPECT_EQ(list->currentIndex(), 0);
    CErrorLog log(0);
    entry->Validate(&log, doc);
    const std::vector<std::string> messages = LogTexts(log);
    EXPECT_NE(std::find(messages.begin(), messages.end(), "[Device] - DeviceStatusAssembly - Not specified."),
              messages.end());

    // A box cleared before anything was chosen has nothing to let go of.
    auto* box2 = Find<QCheckBox>(form, DeviceForm::kStatus2BoxId);
    box2->click();
    box2->click();
    EXPECT_EQ(entry->GetStatusAssembly(2).assembly, nullptr);
    EXPECT_FALSE(entry->GetStatusAssembly(2).present);

    // An assembly that is deleted leaves the lists and the reference.
    box2->click();
    Choose(form, DeviceForm::kStatus2ListId, "AssemExa7 - <No Name>");
    EXPECT_EQ(Keyword(Written(), "DeviceStatusAssembly2"), "DeviceStatusAssembly2 = 7;");
    m_frame->GetItemCommands().RemoveItem(assembly, exa7);
    EXPECT_EQ(Items(form, DeviceForm::kStatus2ListId),
              (std::vector<std::string>{"<None>", "Assem5 - <No Name>"}));
    EXPECT_EQ(Find<QComboBox>(form, DeviceForm::kStatus2ListId)->currentIndex(), 0);
    EXPECT_EQ(entry->GetStatusAssembly(2).assembly, nullptr);

    // An assembly added later is offered the next time the form shows [Device].
    const EntryId assem9{9, EntryKindValue(EK_Normal)};
    ASSERT_NE(assembly->AddEntry(nullptr, &assem9), nullptr);
    Show<DeviceForm>(m_frame, doc->FindSection(kSectionKindDevice, 0));
    EXPECT_EQ(Items(list), (std::vector<std::string>{"<None>", "Assem5 - <No Name>", "Assem9 - <No Name>"}));
}

TEST_F(DeviceFormTest, CommentsOfKeywordsAndFields)
{
    DeviceForm* form = OpenDevice(kTestFile + kDevice, NetworkType::Generic);
    ASSERT_NE(form, nullptr);
    DeviceEntry* entry = Device(m_frame);
    std::string label;
    AnswerComment(script, &label, nullptr, "ms");
    Click(form, DeviceForm::kDNetQCField2CommentId);
    EXPECT_EQ(label, "...;");
    EXPECT_EQ(entry->m_dnetQCFieldComments[1].behind, "ms");
    EXPECT_TRUE(m_frame->GetDocument()->IsModified());

    // Cancel changes nothing; an empty catalog has no comments.
    script.ThenClick(IDCANCEL);
    Click(form, 1048);
    EXPECT_EQ(entry->m_comments[DK_VendName], CommentPair());
    entry->m_comments[DK_Catalog] = {"x", "y"};
    Type(form, DeviceForm::kCatalogId, "");
    EXPECT_FALSE(Enabled(form, DeviceForm::kCatalogCommentId));
    EXPECT_EQ(entry->m_comments[DK_Catalog], CommentPair());
}

TEST_F(DeviceFormTest, IconImportReadsOnlyTheChosenFile)
{
    std::string text = kTestFile + kDevice;
    // The file name kept in the EDS points elsewhere; the import never goes there.
    text.insert(text.find("\n\n[Device Classification]"), "\n        Icon = \"../elsewhere/old.ico\";");
    DeviceForm* form = OpenDevice(text, NetworkType::EtherNetIP);
    ASSERT_NE(form, nullptr);
    DeviceEntry* entry = Device(m_frame);
    QDir(dir.path()).mkdir(QStringLiteral("icons"));
    const QString icons = QDir(dir.path()).filePath(QStringLiteral("icons"));
    auto write = [&icons](const char* name, const QByteArray& bytes) {
        QFile file(QDir(icons).filePath(QString::fromLatin1(name)));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return file.fileName();
    };
    const QString small = write("small.ico", QByteArray(100, 'A'));
    const QString large = write("large.ico", QByteArray(300001, 'A'));
    auto choose = [this](const QString& path, QString* folder) {
        script.Then([path, folder](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            *folder = dialog->directory().absolutePath();
            dialog->selectFile(path);
            QMetaObject::invokeMethod(dialog, "accept");
        });
    };

    // The dialog starts in the document's folder.
    QString folder;
    choose(small, &folder);
    Click(form, DeviceForm::kImportIconId);
    EXPECT_EQ(folder, QDir(dir.path()).absolutePath());
    EXPECT_EQ(entry->m_strIcon, "small.ico");
    EXPECT_EQ(entry->m_strIconContents, EncodeBase64(std::string(100, 'A')));
    EXPECT_EQ(entry->m_strIconContents.size(), 136u);
    EXPECT_EQ(entry->m_strIconContents.find('\n'), std::string::npos);
    EXPECT_EQ(Find<QPlainTextEdit>(form, DeviceForm::kIconContentsId)->toPlainText().split(QLatin1Char('\n')).size(), 3);
    EXPECT_TRUE(Find<QLineEdit>(form, DeviceForm::kIconId)->isReadOnly());
    EXPECT_TRUE(Enabled(form, DeviceForm::kDeleteIconId));
    EXPECT_TRUE(m_frame->GetDocument()->IsModified());
    EXPECT_EQ(app.m_strLastIconPath, small.toStdString());
    const std::string written = Written();
    EXPECT_EQ(Keyword(written, "Icon "), "Icon = \"small.ico\";");
    const std::string& contents = entry->m_strIconContents;
    EXPECT_EQ(Keyword(written, "IconContents"), "IconContents =|\"" + contents.substr(0, 60) + "\"|\"" +
                                                    contents.substr(60, 60) + "\"|\"" + contents.substr(120) + "\";");

    // Over existing contents the import asks first: No leaves everything.
    script.ThenBox(QMessageBox::No);
    Click(form, DeviceForm::kImportIconId);
    EXPECT_EQ(script.seen.back(), "TARNO|WARNING: Icon Contents already exists. It will be overwritten \nalong with the "
                                  "new Icon File Name.\n\nDo you want to continue?");
    EXPECT_EQ(entry->m_strIcon, "small.ico");

    // A file over the limit is refused; the dialog started where the last icon was.
    script.ThenBox(QMessageBox::Yes);
    choose(large, &folder);
    const size_t seen = script.seen.size();
    Click(form, DeviceForm::kImportIconId);
    EXPECT_EQ(folder, icons);
    ASSERT_EQ(script.seen.size(), seen + 4);
    EXPECT_EQ(script.seen[seen + 2], "TARNO|Error opening icon file. File size too large (> 300000 bytes).");
    EXPECT_EQ(script.seen[seen + 3],
              "Error|Error while importing icon. Icon File Name and Contents have not been changed.");
    EXPECT_EQ(entry->m_strIcon, "small.ico");
    EXPECT_EQ(entry->m_strIconContents.size(), 136u);

    // Delete removes the contents and keeps the name, which may be edited again.
    entry->m_iconContentsValueComments = {"v", "w"};
    Click(form, DeviceForm::kDeleteIconId);
    EXPECT_EQ(entry->m_strIconContents, "");
    EXPECT_EQ(entry->m_iconContentsValueComments, CommentPair());
    EXPECT_EQ(entry->m_strIcon, "small.ico");
    EXPECT_FALSE(Find<QLineEdit>(form, DeviceForm::kIconId)->isReadOnly());
    EXPECT_FALSE(Enabled(form, DeviceForm::kDeleteIconId));
    EXPECT_EQ(Keyword(Written(), "IconContents"), "<absent>");

    // Another document starts the import again in the folder that was current when it was made.
    QDir::setCurrent(icons);
    ASSERT_NE(NewDocument(NetworkType::EtherNetIP), nullptr);
    EXPECT_EQ(app.m_strLastIconPath, "");
    EXPECT_EQ(app.m_strDocumentDirectory, QDir(icons).absolutePath().toStdString());
    choose(small, &folder);
    Click(form, DeviceForm::kImportIconId);
    EXPECT_EQ(folder, QDir(icons).absolutePath());
}

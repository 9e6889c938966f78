/*
 * Edits the single device entry of its section on one scrolling page. Build makes the controls,
 * LoadControls fills them from the entry, and StoreControls writes the form back as a whole on
 * every edit. A handler therefore first brings the dependent controls into their new state and
 * then stores, because whatever the controls show at that moment is what the entry receives.
 * Assembly references and icon contents are the exception: their handlers write them straight to
 * the entry. Two members carry what the entry itself cannot tell: whether its product type text
 * must be left alone, and which entry has Quick Connect open with no bit chosen yet.
 */
#include "sections/identity/ui/DeviceForm.h"
#include "model/QuestionDefault.h"

#include "ui/Cp1252Text.h"
#include "ui/CourierFont.h"
#include "ui/EntryChoiceList.h"
#include "ui/FormTextHelpers.h"
#include "ui/WrapCheckBox.h"
#include "document/CTARNODoc.h"
#include "model/TextUtil.h"
#include "sections/identity/EncodeIconFile.h"
#include "sections/identity/ProductTypeList.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <array>

namespace {

using Row = FieldRow<DeviceEntry>;

CommentBinding<DeviceEntry> KeywordComments(DeviceKeyword keyword, const char* label)
{
    return Bind::Comments(&DeviceEntry::m_comments, keyword, label);
}

template <size_t I>
CommentBinding<DeviceEntry> ModbusFieldComments(const char* label)
{
    return Bind::Comments(&DeviceEntry::m_modbusFieldComments, I, label);
}

// The index is a template argument, so neither lambda has to capture anything. The same index
// picks the value here and its comments in ModbusFieldComments; a row of kModbusRows must use one
// number for both.
template <size_t I>
TextBinding<DeviceEntry> ModbusText()
{
    return {[](const DeviceEntry& entry) { return entry.m_modbusIdentity[I]; },
            [](DeviceEntry& entry, const std::string& text) { entry.m_modbusIdentity[I] = text; }};
}

// A drop-down list as wide as the form lets it be, not as its longest item: the items are
// shown whole when the list opens.
QComboBox* NarrowList(QComboBox* list)
{
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(16);
    return list;
}

// The names of the product types, or a name of the user's typed in.
QWidget* MakeProductTypeList(QWidget* parent)
{
    auto* list = new QComboBox(parent);
    list->setEditable(true);
    // A typed name must stay what the user typed: NoInsert keeps Enter from adding it to the list,
    // and without a completer a half-typed name is not completed to a listed one.
    list->setInsertPolicy(QComboBox::NoInsert);
    list->setCompleter(nullptr);
    NarrowList(list);
    // The items are sorted by text, so an index in the list is not a product type code. The
    // handlers go from one to the other through the item's text.
    for (const std::string& text : ProductTypeList::SortedTexts())
        list->addItem(ToUi(text));
    return list;
}

const Row kIdentityRows[] = {
    {.kind = FieldKind::Heading, .commentId = DeviceForm::kHeaderCommentId,
     .comments = Bind::Comments(&DeviceEntry::m_headerComments, "[Device]")},
    {.label = "Vendor Name", .id = DeviceForm::kVendNameId, .commentId = 1048,
     .text = Bind::String(&DeviceEntry::m_strVendName), .comments = KeywordComments(DK_VendName, "VendName = ...;")},
    {.label = "Vendor ID", .kind = FieldKind::Number, .id = DeviceForm::kVendCodeId, .commentId = 1049,
     .text = Bind::Number(&DeviceEntry::m_nVendCode), .comments = KeywordComments(DK_VendCode, "VendCode = ...;")},
    {.label = "Product Name", .id = DeviceForm::kProdNameId, .commentId = 1050,
     .text = Bind::String(&DeviceEntry::m_strProdName), .comments = KeywordComments(DK_ProdName, "ProdName = ...;")},
    {.label = "Product Code", .kind = FieldKind::Number, .id = DeviceForm::kProdCodeId, .commentId = 1051,
     .text = Bind::Number(&DeviceEntry::m_nProdCode), .comments = KeywordComments(DK_ProdCode, "ProdCode = ...;")},
    {.label = "Application Profile Assembly", .kind = FieldKind::Number, .id = DeviceForm::kApplicationProfilesId,
     .commentId = 1066, .text = Bind::Text(&DeviceEntry::m_strApplicationProfilesAssembly),
     .comments = KeywordComments(DK_ApplicationProfilesAssembly, "ApplicationProfilesAssembly")},
    {.label = "Major Revision", .kind = FieldKind::Number, .id = DeviceForm::kMajRevId, .commentId = 1052,
     .text = Bind::Number(&DeviceEntry::m_nMajRev), .comments = KeywordComments(DK_MajRev, "MajRev = ...;")},
    {.label = "Minor Revision", .kind = FieldKind::Number, .id = DeviceForm::kMinRevId, .commentId = 1053,
     .text = Bind::Number(&DeviceEntry::m_nMinRev), .comments = KeywordComments(DK_MinRev, "MinRev = ...;")},
    {.label = "Product Type", .kind = FieldKind::Number, .id = DeviceForm::kProdTypeId, .commentId = 1054,
     .text = Bind::Number(&DeviceEntry::m_nProdType), .comments = KeywordComments(DK_ProdType, "ProdType = ...;")},
    // The product type text follows its code; the form fills and reads it.
    {.label = "Product Type String", .kind = FieldKind::Custom, .id = DeviceForm::kProdTypeStrId, .commentId = 1055,
     .comments = KeywordComments(DK_ProdTypeStr, "ProdTypeStr = ...;"), .make = MakeProductTypeList},
    {.label = "Catalog Number", .id = DeviceForm::kCatalogId, .commentId = DeviceForm::kCatalogCommentId,
     .optional = true, .text = Bind::String(&DeviceEntry::m_strCatalog),
     .comments = KeywordComments(DK_Catalog, "Catalog = ...;")},
    {.label = "Icon File Name", .id = DeviceForm::kIconId, .commentId = DeviceForm::kIconCommentId, .optional = true,
     .text = Bind::String(&DeviceEntry::m_strIcon), .comments = KeywordComments(DK_Icon, "Icon = ...;")},
    {.label = "Device Implemented Attribute 25 Of the Identity Object", .kind = FieldKind::Check,
     .id = DeviceForm::kAttribute25Id, .flag = Bind::Flag(&DeviceEntry::m_bAttribute25)},
};

// ModbusIdentityInfo: present while its box is checked, each field a row.
bool ModbusOn(const DeviceEntry& entry, const CTARNODoc& doc)
{
    // Both conditions count: an entry may carry the flag while the EDS is for another network, and
    // its field rows are then off all the same.
    return doc.m_networkType == NetworkType::Generic && entry.m_bModbusIdentityInfo;
}

// The loops that blank these fields pick the rows of kind Text and treat their controls as line
// edits, which leaves out the check box in the first row. A new row with another sort of control
// must not be of kind Text.
const Row kModbusRows[] = {
    {.label = "Read Device Identification function supported", .kind = FieldKind::Check,
     .id = DeviceForm::kModbusBoxId, .commentId = DeviceForm::kModbusCommentId, .optional = true,
     .flag = Bind::Flag(&DeviceEntry::m_bModbusIdentityInfo),
     .comments = KeywordComments(DK_ModbusIdentityInfo, "ModbusIdentityInfo =")},
    {.label = "Vendor Name", .id = DeviceForm::kModbusVendorNameId, .labelId = 1960, .commentId = 1966,
     .text = ModbusText<0>(), .comments = ModbusFieldComments<0>("...,"), .enabled = ModbusOn},
    {.label = "Product Code", .id = DeviceForm::kModbusProductCodeId, .labelId = 1962, .commentId = 1967,
     .text = ModbusText<1>(), .comments = ModbusFieldComments<1>("...,"), .enabled = ModbusOn},
    {.label = "Major Minor Revision", .id = DeviceForm::kModbusRevisionId, .labelId = 1964, .commentId = 1968,
     .text = ModbusText<2>(), .comments = ModbusFieldComments<2>("...;"), .enabled = ModbusOn},
};

// ApplyHARTRule clears each row of this table as a line edit without looking at its kind, so only
// plain text rows belong here.
const Row kHARTRows[] = {
    {.label = "HART Manufacturer Name", .id = DeviceForm::kHARTManufacturerId, .labelId = 1979, .commentId = 1981,
     .text = Bind::String(&DeviceEntry::m_strHARTManufacturerName),
     .comments = KeywordComments(DK_HARTManufacturerName, "HARTManufacturerName = ...;")},
    {.label = "HART Private Label Distributor Name", .id = DeviceForm::kHARTPrivateLabelId, .labelId = 1982,
     .commentId = 1984, .text = Bind::String(&DeviceEntry::m_strHARTPrivateLabelName),
     .comments = KeywordComments(DK_HARTPrivateLabelName, "HARTPrivateLabelName = ...;")},
};

// The Comment buttons outside the rows: their ids and what they edit.
struct CommentButtonRow {
    int id;
    CommentBinding<DeviceEntry> comments;
};

const CommentButtonRow kCommentButtons[] = {
    {DeviceForm::kStatusCommentId, KeywordComments(DK_DeviceStatusAssembly, "DeviceStatusAssembly = ...;")},
    {DeviceForm::kStatus2CommentId, KeywordComments(DK_DeviceStatusAssembly2, "DeviceStatusAssembly2 = ...;")},
    {DeviceForm::kIconContentsCommentId, KeywordComments(DK_IconContents, "IconContents =")},
    {DeviceForm::kIconValueCommentId, Bind::Comments(&DeviceEntry::m_iconContentsValueComments, "...;")},
    {DeviceForm::kExcludeCommentId,
     KeywordComments(DK_ExcludeFromAdapterRackConnection, "ExcludeFromAdapterRackConnection = ...;")},
    {DeviceForm::kDNetQCCommentId, KeywordComments(DK_DNetQC, "DNetQC =")},
    {DeviceForm::kDNetQCField1CommentId, Bind::Comments(&DeviceEntry::m_dnetQCFieldComments, 0, "...,")},
    {DeviceForm::kDNetQCField2CommentId, Bind::Comments(&DeviceEntry::m_dnetQCFieldComments, 1, "...;")},
};

// The controls that follow the Quick Connect box.
constexpr std::array<int, 6> kQuickConnectControls = {DeviceForm::kTimeLabelId, DeviceForm::kTimeId,
                                                      DeviceForm::kTimeUnitId, DeviceForm::kDNetQCCommentId,
                                                      DeviceForm::kDNetQCField1CommentId,
                                                      DeviceForm::kDNetQCField2CommentId};

constexpr const char* kNotSpecified = "<Not Specified>";

// The status assembly keyword of which (1 or 2) and its controls.
struct StatusControls {
    int boxId;
    int listId;
    int commentId;
    DeviceKeyword keyword;
    // Long: on two lines, so that the form fits a narrow window.
    const char* caption;
};
// The order matters: the first row is assembly 1 and the second is assembly 2. StatusOf and
// StoreControls both derive one from the other by position.
constexpr std::array<StatusControls, 2> kStatusControls = {{
    {DeviceForm::kStatusBoxId, DeviceForm::kStatusListId, DeviceForm::kStatusCommentId, DK_DeviceStatusAssembly,
     "Device Status Assembly: Device implements a Vendor-specific\nExtended Device Status field definition"},
    {DeviceForm::kStatus2BoxId, DeviceForm::kStatus2ListId, DeviceForm::kStatus2CommentId, DK_DeviceStatusAssembly2,
     "Device Status Assembly 2: Device implements a Vendor-specific\nExtended Device Status 2 field definition"},
}};
// Takes the number as the entry counts it, from 1. Anything but 2 gives the first row.
const StatusControls& StatusOf(int which)
{
    return kStatusControls[which == 2 ? 1 : 0];
}

}  // namespace

DeviceForm::DeviceForm(CTARNODoc& doc, FormServices* services, QWidget* parent)
    : TypedForm(doc, services, FormKinds::Sections({kSectionKindDevice}), parent)
{
    setObjectName(QStringLiteral("DeviceForm"));
    Build();
}

DeviceEntry* DeviceForm::EditedOf(DeviceSection& section)
{
    return section.GetDeviceEntry();
}

// Bits 0 and 1 have ids of their own; the others are computed, from 1516 for bit 2 to 1529 for bit
// 15. Those fourteen ids must stay consecutive and free of other controls.
int DeviceForm::BitId(int bit)
{
    return bit == 0 ? kPowerUpBitId : bit == 1 ? kClientBitId : 1514 + bit;
}

// Looks the id up in kCommentButtons and makes a button bound to that row's comments. An id
// without a row gives null, and Build puts the result straight into a layout, so a new button
// needs its table row first.
QPushButton* DeviceForm::MakeCommentButton(int id, QWidget* parent)
{
    for (const CommentButtonRow& row : kCommentButtons)
        if (row.id == id)
            return CommentButton(parent, id, row.comments);
    return nullptr;
}

void DeviceForm::Build()
{
    QWidget* page = MakeScrollPage();
    auto* column = new QVBoxLayout(page);

    auto* identity = new QGroupBox(QStringLiteral("[Device] Section"), page);
    AddRows(new QGridLayout(identity), identity, kIdentityRows);
    // The combo box is made by AddRows from the Custom row, so it can be looked up only after that
    // call.
    m_prodTypeStr = Control<QComboBox>(kProdTypeStrId);
    OneLine(m_prodTypeStr->lineEdit());
    // The signals activated and textEdited come from the user's actions only. LoadProductType and
    // the handlers can thus set the index and the text without setting off a store of a
    // half-filled form.
    connect(m_prodTypeStr, &QComboBox::activated, this,
            AsAct<int>("DeviceForm::OnSelChangeProdTypeStr", [this](int index) { OnProductTypeChosen(index); }));
    connect(m_prodTypeStr->lineEdit(), &QLineEdit::textEdited, this,
            AsAct("DeviceForm::OnEditChangeProdTypeStr", [this] {
                m_keepProdTypeStr = false;
                StoreEdit();
            }));
    column->addWidget(identity);

    auto* status = new QGroupBox(page);
    auto* statusGrid = new QGridLayout(status);
    // Each assembly takes two grid rows: 0 and 1 for the first, 2 and 3 for the second, with the
    // box above its list and Comment button. The handlers capture the number by value, since the
    // loop variable is gone when they run.
    for (int which = 1; which <= 2; ++which) {
        const StatusControls& ids = StatusOf(which);
        auto* box = Named(new WrapCheckBox(QString::fromLatin1(ids.caption), status), ids.boxId);
        auto* list = NarrowList(Named(new QComboBox(status), ids.listId));
        statusGrid->addWidget(box, 2 * which - 2, 0, 1, 2);
        statusGrid->addWidget(list, 2 * which - 1, 0);
        statusGrid->addWidget(MakeCommentButton(ids.commentId, status), 2 * which - 1, 1);
        connect(box, &QCheckBox::clicked, this,
                AsAct("DeviceForm::OnStatusAssembly", [this, which] { OnStatusBox(which); }));
        connect(list, &QComboBox::activated, this,
                AsAct("DeviceForm::OnSelChangeStatusAssembly", [this, which] { OnStatusList(which); }));
    }
    statusGrid->setColumnStretch(0, 1);
    column->addWidget(status);

    auto* icon = new QGroupBox(page);
    auto* iconColumn = new QVBoxLayout(icon);
    auto* import = Named(new QPushButton(QStringLiteral("Import Icon"), icon), kImportIconId);
    auto* importRow = new QHBoxLayout;
    importRow->addWidget(import);
    importRow->addStretch();
    iconColumn->addLayout(importRow);
    auto* contentsRow = new QHBoxLayout;
    contentsRow->addWidget(new QLabel(QStringLiteral("Icon Contents"), icon));
    contentsRow->addStretch();
    contentsRow->addWidget(MakeCommentButton(kIconContentsCommentId, icon));
    iconColumn->addLayout(contentsRow);
    m_iconContents = Named(new QPlainTextEdit(icon), kIconContentsId);
    // The text shown has line breaks that the entry's own string lacks, so it is never read back.
    // The contents change only through Import Icon and Delete.
    m_iconContents->setReadOnly(true);
    m_iconContents->setFont(CourierFont());
    m_iconContents->setLineWrapMode(QPlainTextEdit::NoWrap);
    iconColumn->addWidget(m_iconContents);
    auto* deleteIcon = Named(new QPushButton(QStringLiteral("Delete"), icon), kDeleteIconId);
    auto* valueRow = new QHBoxLayout;
    valueRow->addStretch();
    valueRow->addWidget(MakeCommentButton(kIconValueCommentId, icon));
    valueRow->addWidget(deleteIcon);
    iconColumn->addLayout(valueRow);
    ActOnClick(kImportIconId, "DeviceForm::OnImportIcon", [this] { OnImportIcon(); });
    ActOnClick(kDeleteIconId, "DeviceForm::OnDeleteIcon", [this] { OnDeleteIcon(); });
    column->addWidget(icon);

    auto* exclude = new QGroupBox(page);
    auto* excludeRow = new QHBoxLayout(exclude);
    auto* excludeBox =
        Named(new WrapCheckBox(QStringLiteral("Exclude from Adapter Rack Connection"), exclude), kExcludeBoxId);
    auto* yes = Named(new QRadioButton(QStringLiteral("Yes"), exclude), kExcludeYesId);
    auto* no = Named(new QRadioButton(QStringLiteral("No"), exclude), kExcludeNoId);
    // In the group, checking one button unchecks the other, so the rest of the form sets only the
    // button it wants.
    auto* radios = new QButtonGroup(exclude);
    radios->addButton(yes);
    radios->addButton(no);
    excludeRow->addWidget(excludeBox);
    excludeRow->addWidget(yes);
    excludeRow->addWidget(no);
    excludeRow->addStretch();
    excludeRow->addWidget(MakeCommentButton(kExcludeCommentId, exclude));
    ActOnClick(kExcludeBoxId, "DeviceForm::OnExclude", [this] { OnExclude(); });
    for (int id : {kExcludeYesId, kExcludeNoId})
        ActOnClick(id, "DeviceForm::OnExcludeValue", [this] { StoreEdit(); });
    column->addWidget(exclude);

    auto* deviceNet = Named(new QGroupBox(QStringLiteral("DeviceNet specific"), page), kDeviceNetGroupId);
    auto* dnGrid = new QGridLayout(deviceNet);
    auto* quickConnect = Named(new QCheckBox(QStringLiteral("Quick Connect supported"), deviceNet), kQuickConnectId);
    dnGrid->addWidget(quickConnect, 0, 0, 1, 2);
    dnGrid->addWidget(MakeCommentButton(kDNetQCCommentId, deviceNet), 0, 3);
    auto* note = Named(new QLabel(QStringLiteral("NOTE: This entry will not be saved if you do not select any type of "
                                                 "Quick Connect supported by this device ->"),
                                  deviceNet),
                       kQuickConnectNoteId);
    note->setWordWrap(true);
    dnGrid->addWidget(note, 1, 0, 1, 4);
    auto* bits = new QGridLayout;
    // Four bits to a row: bit 5 stands in row 1, column 1, and bit 15 in row 3, column 3.
    for (int bit = 0; bit < 16; ++bit) {
        QString caption = bit == 0   ? QStringLiteral("at power up")
                          : bit == 1 ? QStringLiteral("as a Client device")
                                     : QStringLiteral("Reserved (Bit %1)").arg(bit);
        bits->addWidget(Named(new WrapCheckBox(caption, deviceNet), BitId(bit)), bit / 4, bit % 4);
        ActOnClick(BitId(bit), "DeviceForm::OnQuickConnectBit", [this] { OnBit(); });
    }
    // The bits take the whole width; the Comment of their field stands under them, at the
    // right, as every Comment of the group does.
    dnGrid->addLayout(bits, 2, 0, 1, 4);
    dnGrid->addWidget(MakeCommentButton(kDNetQCField1CommentId, deviceNet), 3, 3);
    auto* timeLabel = Named(new QLabel(QStringLiteral("Time from the application of device power to the produc- tion "
                                                      "of the first MACID Request message for this device:"),
                                       deviceNet),
                            kTimeLabelId);
    timeLabel->setWordWrap(true);
    dnGrid->addWidget(timeLabel, 4, 0);
    auto* time = DigitsOnly(Named(new QLineEdit(deviceNet), kTimeId));
    dnGrid->addWidget(time, 4, 1);
    dnGrid->addWidget(Named(new QLabel(QStringLiteral("ms"), deviceNet), kTimeUnitId), 4, 2);
    dnGrid->addWidget(MakeCommentButton(kDNetQCField2CommentId, deviceNet), 4, 3);
    dnGrid->setColumnStretch(0, 1);
    ActOnClick(kQuickConnectId, "DeviceForm::OnQuickConnect", [this] { OnQuickConnect(); });
    connect(time, &QLineEdit::textEdited, this, AsAct("DeviceForm::OnChange", [this] { StoreEdit(); }));
    column->addWidget(deviceNet);

    auto* modbus = Named(new QGroupBox(QStringLiteral("Modbus specific"), page), kModbusGroupId);
    AddRows(new QGridLayout(modbus), modbus, kModbusRows);
    column->addWidget(modbus);

    auto* hart = Named(new QGroupBox(QStringLiteral("HART specific"), page), kHARTGroupId);
    AddRows(new QGridLayout(hart), hart, kHARTRows);
    column->addWidget(hart);
    column->addStretch();
}

// An id that has no control is passed over, so a list of ids may name controls that were not made.
void DeviceForm::SetEnabled(std::initializer_list<int> ids, bool enabled)
{
    for (int id : ids)
        if (QWidget* control = Control<QWidget>(id))
            control->setEnabled(enabled);
}

// ---- Showing ----

void DeviceForm::FillStatusLists()
{
    // Filled at every showing, so that the lists hold the [Assembly] entries there are now:
    // AssemN and AssemExaN, not ProxyAssemN or ProxiedAssemN.
    const Section* assembly = GetDocument()->FindSection(kSectionKindAssembly, 0);
    for (const StatusControls& ids : kStatusControls)
        EntryChoiceList::Fill(Control<QComboBox>(ids.listId), assembly, [](const ::Entry& entry) {
            return entry.GetEntryKindValue() == EntryKindValue(EK_Normal);
        });
}

void DeviceForm::LoadProductType(const DeviceEntry& entry)
{
    // A listed product type shows the list's text while ProdTypeStr is the list's name of it; a
    // name of the vendor's own ("Communication Adaptor" for 12) is shown and kept as it is.
    const std::string listed = ProductTypeList::TextOfCode(entry.m_nProdType);
    // True for a code outside the list, and for a listed code whose stored text differs from the
    // list's. While it is set, StoreControls leaves the entry's text untouched, so an edit
    // elsewhere on the form does not replace a name of the vendor's own or store the blanks added
    // below.
    m_keepProdTypeStr = listed.empty() || ProductTypeList::ProdTypeStrOf(listed) != entry.m_strProdTypeStr;
    if (!m_keepProdTypeStr) {
        m_prodTypeStr->setCurrentIndex(m_prodTypeStr->findText(ToUi(listed)));
        return;
    }
    // Two blanks keep a name of the user's apart from the texts of the list.
    m_prodTypeStr->setCurrentIndex(-1);
    // This must follow the change of index, because setting the index of an editable combo box to
    // -1 also empties its text.
    m_prodTypeStr->setEditText(ToUi(entry.m_strProdTypeStr + "  "));
}

void DeviceForm::LoadDeviceNet(const DeviceEntry& entry)
{
    const bool allowed = NetworkTypes::OffersPartsOf(GetDocument()->m_networkType, NetworkType::DeviceNet);
    // Flags of 0 normally mean no Quick Connect. The user may however have just checked the box
    // and chosen no bit yet; the remembered entry keeps the box checked when the form is loaded
    // again in that state.
    const bool on = allowed && (entry.m_nDNetQCFlags != 0 || m_quickConnectOpenFor == &entry);
    Control<QWidget>(kDeviceNetGroupId)->setEnabled(allowed);
    Control<QCheckBox>(kQuickConnectId)->setChecked(on);
    // The shift binds tighter than the mask, so this tests one bit at a time: flags of 5 check
    // bits 0 and 2. With Quick Connect off all boxes are unchecked, whatever the flags hold.
    for (int bit = 0; bit < 16; ++bit)
        Control<QCheckBox>(BitId(bit))->setChecked(on && (entry.m_nDNetQCFlags >> bit & 1) != 0);
    Control<QLineEdit>(kTimeId)->setText(on ? ToUi(entry.m_strDNetQCTime) : QString());
    EnableQuickConnect(on);
}

// The note is hidden when off, while the bits, the time and the Comment buttons stay visible but
// disabled. The Quick Connect box itself is left to the callers, which have already set or read
// it.
void DeviceForm::EnableQuickConnect(bool on)
{
    Control<QWidget>(kQuickConnectNoteId)->setVisible(on);
    for (int bit = 0; bit < 16; ++bit)
        Control<QWidget>(BitId(bit))->setEnabled(on);
    for (int id : kQuickConnectControls)
        Control<QWidget>(id)->setEnabled(on);
}

void DeviceForm::LoadModbusAndHART(const DeviceEntry& entry)
{
    // Outside a Generic EDS the form shows no Modbus identity, and stores none with an edit.
    const bool generic = GetDocument()->m_networkType == NetworkType::Generic;
    Control<QWidget>(kModbusGroupId)->setEnabled(generic);
    // Only the controls are emptied here. The entry keeps its Modbus values until the next store
    // writes the blank fields over them.
    if (!generic || !entry.m_bModbusIdentityInfo) {
        Control<QCheckBox>(kModbusBoxId)->setChecked(false);
        for (const Row& row : kModbusRows)
            if (row.kind == FieldKind::Text)
                Control<QLineEdit>(row.id)->clear();
    }
    ApplyHARTRule(entry.m_nProdType);
}

// The HART group is open only for the HART product type in a Generic EDS; otherwise its fields are
// blanked, and the next store takes that over. The product type is a parameter because
// OnProductTypeChosen applies the rule before the new code has reached the entry.
void DeviceForm::ApplyHARTRule(int32_t productType)
{
    const bool hart = productType == kHARTProductType && GetDocument()->m_networkType == NetworkType::Generic;
    Control<QWidget>(kHARTGroupId)->setEnabled(hart);
    if (hart)
        return;
    for (const Row& row : kHARTRows)
        Control<QLineEdit>(row.id)->clear();
}

void DeviceForm::LoadControls()
{
    // The lists are filled before the entry's assemblies are selected, since Select needs the
    // items to be there. It stands before the null check, so they are refreshed even when there is
    // no entry to show.
    FillStatusLists();
    DeviceEntry* entry = EditedItem();
    if (!entry)
        return;
    LoadProductType(*entry);

    for (int which = 1; which <= 2; ++which) {
        const StatusControls& ids = StatusOf(which);
        const StatusAssembly& status = entry->GetStatusAssembly(which);
        // An absent keyword selects no assembly, even if the entry still holds a reference.
        EntryChoiceList::Select(Control<QComboBox>(ids.listId), status.present ? status.assembly : nullptr);
        Control<QCheckBox>(ids.boxId)->setChecked(status.present);
        SetEnabled({ids.listId, ids.commentId}, status.present);
    }

    LoadDeviceNet(*entry);
    LoadModbusAndHART(*entry);

    // The value is negative when the keyword is absent, 1 for Yes and 0 for No. An absent keyword
    // also checks No, which gives the radio buttons a defined state while they are disabled.
    const int exclude = entry->m_nExcludeFromAdapterRackConnection;
    Control<QCheckBox>(kExcludeBoxId)->setChecked(exclude >= 0);
    Control<QRadioButton>(exclude == 1 ? kExcludeYesId : kExcludeNoId)->setChecked(true);
    SetEnabled({kExcludeYesId, kExcludeNoId, kExcludeCommentId}, exclude >= 0);

    const std::string& icon = entry->m_strIcon;
    const bool contents = !entry->m_strIconContents.empty();
    m_iconContents->setPlainText(ToUi(InsertLineBreaks(entry->m_strIconContents, kIconContentsLineLength)));
    // The file name is locked while it names the icon whose contents the entry holds: "a.ico" with
    // contents cannot be typed over, but it can without contents. The size test asks for a name
    // before the extension, so a bare ".ico" stays editable.
    Control<QLineEdit>(kIconId)->setReadOnly(icon.size() > 4 && EndsWithNoCase(icon, ".ICO") && contents);
    SetEnabled({kIconContentsCommentId, kIconValueCommentId, kDeleteIconId}, contents);
}

// ---- Storing ----

void DeviceForm::StoreControls()
{
    // Copies the controls to the entry and clears the comments of keywords that are switched off.
    // It does not note the edit or refresh the rows; StoreEdit does both around it. The chosen
    // assemblies and the icon contents are not read here, as their handlers have already stored
    // them.
    DeviceEntry* entry = EditedItem();
    if (!entry)
        return;
    // Every edit stores the whole form as it is shown: what the network type hides goes.
    StoreAllRows();
    // Skipped while the entry keeps a name of its own, which the combo box shows with two blanks
    // added.
    if (!m_keepProdTypeStr)
        entry->m_strProdTypeStr = ProductTypeList::ProdTypeStrOf(FromUi(m_prodTypeStr->currentText()));

    for (const StatusControls& ids : kStatusControls) {
        // The number comes from the row's position in the table: the first is 1, the other 2.
        const int which = &ids == &kStatusControls[0] ? 1 : 2;
        const bool present = Control<QCheckBox>(ids.boxId)->isChecked();
        entry->SetStatusAssemblyPresent(which, present);
        if (!present)
            entry->m_comments[ids.keyword] = CommentPair();
    }

    // The flags are rebuilt from nothing, so an unchecked box clears its bit: boxes 0 and 2
    // checked give 1 + 4 = 5.
    uint16_t flags = 0;
    for (int bit = 0; bit < 16; ++bit)
        if (Control<QCheckBox>(BitId(bit))->isChecked())
            flags = static_cast<uint16_t>(flags | 1u << bit);
    entry->m_nDNetQCFlags = flags;
    // Remembered on every store, so that a checked box with no bit chosen survives a reload. It is
    // only compared with the entry's address in LoadDeviceNet, and ForgetItem resets it when the
    // entry goes.
    m_quickConnectOpenFor = Control<QCheckBox>(kQuickConnectId)->isChecked() ? entry : nullptr;
    entry->m_strDNetQCTime = FromUi(Control<QLineEdit>(kTimeId)->text());
    // Without a bit there is no DNetQC keyword, so the comments of the keyword and of its two
    // fields go as well. The time was stored just above and does not depend on the flags.
    if (flags == 0) {
        entry->m_comments[DK_DNetQC] = CommentPair();
        entry->m_dnetQCFieldComments.fill(CommentPair());
    }

    // Reads the flag that StoreAllRows has just taken from the check box, so this must stay behind
    // that call.
    if (!entry->m_bModbusIdentityInfo)
        entry->m_modbusFieldComments.fill(CommentPair());

    // The check box decides, not the radio buttons: -1 marks the keyword as absent even though No
    // is checked at that moment.
    if (!Control<QCheckBox>(kExcludeBoxId)->isChecked()) {
        entry->m_nExcludeFromAdapterRackConnection = -1;
        entry->m_comments[DK_ExcludeFromAdapterRackConnection] = CommentPair();
    } else {
        entry->m_nExcludeFromAdapterRackConnection = Control<QRadioButton>(kExcludeYesId)->isChecked() ? 1 : 0;
    }
}

// The way in for controls outside the row tables. The store comes before ApplyRowRules because
// rules such as ModbusOn look at the entry and not at the controls; in the other order rows would
// be enabled by the old state.
void DeviceForm::StoreEdit()
{
    if (!EditedItem())
        return;
    StoreControls();
    NoteEdit();
    ApplyRowRules();
}

void DeviceForm::OnRowEdited(int id)
{
    // Some rows have controls that depend on them. These are adjusted first, so that the single
    // store at the end takes both the edited row and its consequences.
    switch (id) {
    case kProdTypeId:
        OnProductTypeTyped();
        break;
    case kModbusBoxId:
        // Off: the fields go with the keyword.
        if (!Control<QCheckBox>(kModbusBoxId)->isChecked())
            for (const Row& row : kModbusRows)
                if (row.kind == FieldKind::Text)
                    Control<QLineEdit>(row.id)->clear();
        break;
    default:
        break;
    }
    StoreControls();
}

void DeviceForm::ForgetItem(EDSItem* item)
{
    // A pointer left behind could match a later entry made at the same address, which would then
    // show Quick Connect as checked. The status lists let go of the item for a like reason:
    // OnStatusList hands the entry behind a list item to the device entry.
    if (item == m_quickConnectOpenFor)
        m_quickConnectOpenFor = nullptr;
    for (const StatusControls& ids : kStatusControls)
        EntryChoiceList::Drop(Control<QComboBox>(ids.listId), item);
}

// ---- Handlers ----

void DeviceForm::OnProductTypeTyped()
{
    // Makes the text follow a typed code, while OnProductTypeChosen goes the other way. A listed
    // code selects its text, any other number shows "<Not Specified>", and input that is no number
    // leaves the text and the HART group as they were. Nothing is stored here; OnRowEdited does
    // that on return.
    if (!EditedItem())
        return;
    m_keepProdTypeStr = false;
    int32_t code = 0;
    if (NumberText<int32_t>::Read(FromUi(Control<QLineEdit>(kProdTypeId)->text()), code)) {
        const std::string listed = ProductTypeList::TextOfCode(code);
        if (listed.empty()) {
            m_prodTypeStr->setCurrentIndex(-1);
            m_prodTypeStr->setEditText(QString::fromLatin1(kNotSpecified));
        } else {
            m_prodTypeStr->setCurrentIndex(m_prodTypeStr->findText(ToUi(listed)));
        }
        ApplyHARTRule(code);
    }
}

void DeviceForm::OnProductTypeChosen(int index)
{
    if (!EditedItem() || index < 0)
        return;
    // From here on the text is the user's choice and no longer the entry's own, so StoreControls
    // may write it.
    m_keepProdTypeStr = false;
    int32_t code = 0;
    if (ProductTypeList::CodeOfText(FromUi(m_prodTypeStr->itemText(index)), code)) {
        // The code goes into its field before StoreEdit, which reads it back from there. A text
        // without a code leaves the field as it is.
        Control<QLineEdit>(kProdTypeId)->setText(QString::number(code));
        ApplyHARTRule(code);
    }
    StoreEdit();
}

void DeviceForm::OnExclude()
{
    if (!EditedItem())
        return;
    const bool on = Control<QCheckBox>(kExcludeBoxId)->isChecked();
    SetEnabled({kExcludeYesId, kExcludeNoId, kExcludeCommentId}, on);
    // Back to No, so that checking the box again starts from No and not from an earlier Yes.
    if (!on)
        Control<QRadioButton>(kExcludeNoId)->setChecked(true);
    StoreEdit();
}

void DeviceForm::OnQuickConnect()
{
    if (!EditedItem())
        return;
    // Switching on stores flags of 0 and relies on m_quickConnectOpenFor to keep the box checked
    // until a bit is chosen. Switching off has to empty the bits and the time itself, since
    // StoreControls computes the flags from the bit boxes and does not ask the Quick Connect box.
    const bool on = Control<QCheckBox>(kQuickConnectId)->isChecked();
    EnableQuickConnect(on);
    if (!on) {
        // Setting a box from code is no click, so OnBit and its warning do not run for each bit.
        for (int bit = 0; bit < 16; ++bit)
            Control<QCheckBox>(BitId(bit))->setChecked(false);
        Control<QLineEdit>(kTimeId)->clear();
    }
    StoreEdit();
}

void DeviceForm::OnBit()
{
    DeviceEntry* entry = EditedItem();
    if (!entry)
        return;
    // The store must come first: the test below reads the flags that it computes. The warning
    // appears when the last checked bit is taken away; the Quick Connect box stays checked so that
    // another can be chosen.
    StoreEdit();
    if (entry->m_nDNetQCFlags == 0)
        GetHost().ShowMessage("WARNING: The DNetQC Entrie will be removed from this EDS\nwithout any further warning, "
                              "if you do not select any\ntype of Quick Connect supported by this device.");
}

void DeviceForm::OnStatusBox(int which)
{
    DeviceEntry* entry = EditedItem();
    if (!entry)
        return;
    // Checking the box only opens the list and marks the keyword as present; the assembly follows
    // in OnStatusList. Unchecking drops the reference here, as StoreControls writes the presence
    // and clears the comments but leaves the reference alone.
    const StatusControls& ids = StatusOf(which);
    const bool on = Control<QCheckBox>(ids.boxId)->isChecked();
    SetEnabled({ids.listId, ids.commentId}, on);
    if (!on) {
        // Without a reference chosen there is nothing to let go of.
        entry->SetStatusAssembly(which, nullptr);
        Control<QComboBox>(ids.listId)->setCurrentIndex(0);
    }
    StoreEdit();
}

void DeviceForm::OnStatusList(int which)
{
    DeviceEntry* entry = EditedItem();
    if (!entry)
        return;
    auto* list = Control<QComboBox>(StatusOf(which).listId);
    // Written to the entry directly because StoreControls never reads the list. The StoreEdit
    // after it handles the rest of the form and notes the change.
    entry->SetStatusAssembly(which, EntryChoiceList::EntryAt(list, list->currentIndex()));
    StoreEdit();
}

void DeviceForm::OnDeleteIcon()
{
    DeviceEntry* entry = EditedItem();
    if (!entry)
        return;
    SetEnabled({kIconContentsCommentId, kIconValueCommentId, kDeleteIconId}, false);
    // The contents and their comments are cleared in the entry itself, since the store does not
    // take them from the text box. The icon's file name remains and can be typed over again.
    entry->m_strIconContents.clear();
    entry->m_comments[DK_IconContents] = CommentPair();
    entry->m_iconContentsValueComments = CommentPair();
    m_iconContents->clear();
    Control<QLineEdit>(kIconId)->setReadOnly(false);
    StoreEdit();
    CurrentAct().NameIfUnnamed("Delete Icon Contents");
}

void DeviceForm::OnImportIcon()
{
    DeviceEntry* entry = EditedItem();
    if (!entry)
        return;
    // The question defaults to No, and any answer but Yes leaves both the name and the contents
    // alone. It is asked only when contents are already shown.
    if (!m_iconContents->toPlainText().isEmpty() &&
        GetHost().ShowMessage("WARNING: Icon Contents already exists. It will be overwritten \nalong with the new Icon "
                              "File Name.\n\nDo you want to continue?",
                              MB_YESNO | MB_DEFBUTTON2) != IDYES)
        return;

    // The dialog starts in the folder of the icon imported last, else in the folder that was
    // current when the latest document was made.
    const std::string lastIconPath = Services().LastIconPath();
    const std::string documentDirectory = Services().DocumentDirectory();
    QString folder = !lastIconPath.empty()       ? QFileInfo(PathToUi(lastIconPath)).absolutePath()
                     : !documentDirectory.empty() ? PathToUi(documentDirectory)
                                                  : QDir::currentPath();
    QFileDialog dialog(this, QString(), folder,
                       QStringLiteral("Icon Files (*.ico);;All Files (*)"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setDefaultSuffix(QStringLiteral("ico"));
    // The dialog runs its own event loop, so the form may have moved to another entry by the time
    // it closes. The comparison keeps the icon from being written through a pointer to an entry no
    // longer edited.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty() || EditedItem() != entry)
        return;

    const QString chosen = dialog.selectedFiles().first();
    // The path is remembered before the file is read, so the next dialog opens in this folder even
    // if the import fails.
    Services().SetLastIconPath(PathFromUi(chosen));
    const std::string fileName = FromUi(QFileInfo(chosen).fileName());
    if (fileName.empty())
        return;
    std::string contents = EncodeIconFile(PathFromUi(chosen), GetHost());
    // Empty contents stand for a failed import. Up to this point neither the entry nor the
    // controls have been touched, so returning here is enough to keep the old icon.
    if (contents.empty()) {
        GetHost().MessageBox("Error while importing icon. Icon File Name and Contents have not been changed.", "Error",
                             MB_OK | MB_ICONSTOP, IDOK);
        return;
    }
    entry->m_strIconContents = std::move(contents);
    // Reads from the entry, because the local string was moved from in the line before.
    m_iconContents->setPlainText(ToUi(InsertLineBreaks(entry->m_strIconContents, kIconContentsLineLength)));
    // The Comment button of the file name is included, as the name is optional and may have been
    // blank until now.
    SetEnabled({kIconCommentId, kIconContentsCommentId, kIconValueCommentId, kDeleteIconId}, true);
    auto* icon = Control<QLineEdit>(kIconId);
    // The new name reaches the entry only through this field, when StoreEdit stores the rows, so
    // it has to be set before that call.
    icon->setText(ToUi(fileName));
    icon->setReadOnly(true);
    StoreEdit();
}

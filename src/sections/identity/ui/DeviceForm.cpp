#include "sections/identity/ui/DeviceForm.h"

#include "app/Cp1252Text.h"
#include "app/CourierFont.h"
#include "app/EntryChoiceList.h"
#include "app/FormTextHelpers.h"
#include "document/CTARNODoc.h"
#include "model/TextUtil.h"
#include "sections/identity/DeviceSection.h"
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
#include <functional>
#include <tuple>

namespace {

constexpr int kGenericEDS = 4;

// The network types whose devices have no DeviceNet quick connect.
bool AllowsDeviceNet(int edsType)
{
    return edsType != 0 && edsType != 1 && edsType != 3;
}

// One edit of a single value: a text, or a number kept as 32-bit integer.
struct EditRow {
    int id;
    const char* label;
    int commentId;
    bool digitsOnly;
    std::string DeviceEntry::*text;
    int32_t DeviceEntry::*number;
};

const std::array<EditRow, 10> kEditRows = {{
    {DeviceForm::kVendNameId, "Vendor Name", 1048, false, &DeviceEntry::m_strVendName, nullptr},
    {DeviceForm::kVendCodeId, "Vendor ID", 1049, true, nullptr, &DeviceEntry::m_nVendCode},
    {DeviceForm::kProdNameId, "Product Name", 1050, false, &DeviceEntry::m_strProdName, nullptr},
    {DeviceForm::kProdCodeId, "Product Code", 1051, true, nullptr, &DeviceEntry::m_nProdCode},
    {DeviceForm::kApplicationProfilesId, "Application Profile Assembly", 1066, true,
     &DeviceEntry::m_strApplicationProfilesAssembly, nullptr},
    {DeviceForm::kMajRevId, "Major Revision", 1052, true, nullptr, &DeviceEntry::m_nMajRev},
    {DeviceForm::kMinRevId, "Minor Revision", 1053, true, nullptr, &DeviceEntry::m_nMinRev},
    {DeviceForm::kProdTypeId, "Product Type", 1054, true, nullptr, &DeviceEntry::m_nProdType},
    {DeviceForm::kCatalogId, "Catalog Number", DeviceForm::kCatalogCommentId, false, &DeviceEntry::m_strCatalog,
     nullptr},
    {DeviceForm::kIconId, "Icon File Name", DeviceForm::kIconCommentId, false, &DeviceEntry::m_strIcon, nullptr},
}};

// The texts of ModbusIdentityInfo: label, edit and Comment button of each field.
struct ModbusRow {
    int labelId;
    const char* label;
    int editId;
    int commentId;
};
constexpr std::array<ModbusRow, 3> kModbusRows = {{
    {1960, "Vendor Name", DeviceForm::kModbusVendorNameId, 1966},
    {1962, "Product Code", DeviceForm::kModbusProductCodeId, 1967},
    {1964, "Major Minor Revision", DeviceForm::kModbusRevisionId, 1968},
}};

// One Comment button: the label the comment editor shows and the comments it edits.
struct CommentRow {
    int id;
    const char* label;
    CommentPair& (*comments)(DeviceEntry&);
};

template <DeviceKeyword K>
CommentPair& KeywordComments(DeviceEntry& entry)
{
    return entry.m_comments[K];
}
template <size_t I>
CommentPair& DNetQCFieldComments(DeviceEntry& entry)
{
    return entry.m_dnetQCFieldComments[I];
}
template <size_t I>
CommentPair& ModbusFieldComments(DeviceEntry& entry)
{
    return entry.m_modbusFieldComments[I];
}
CommentPair& HeaderComments(DeviceEntry& entry)
{
    return entry.m_headerComments;
}
CommentPair& IconValueComments(DeviceEntry& entry)
{
    return entry.m_iconContentsValueComments;
}

const std::array<CommentRow, 26> kCommentRows = {{
    {DeviceForm::kHeaderCommentId, "[Device]", &HeaderComments},
    {1048, "VendName = ...;", &KeywordComments<DK_VendName>},
    {1049, "VendCode = ...;", &KeywordComments<DK_VendCode>},
    {1050, "ProdName = ...;", &KeywordComments<DK_ProdName>},
    {1051, "ProdCode = ...;", &KeywordComments<DK_ProdCode>},
    {1052, "MajRev = ...;", &KeywordComments<DK_MajRev>},
    {1053, "MinRev = ...;", &KeywordComments<DK_MinRev>},
    {1054, "ProdType = ...;", &KeywordComments<DK_ProdType>},
    {1055, "ProdTypeStr = ...;", &KeywordComments<DK_ProdTypeStr>},
    {1066, "ApplicationProfilesAssembly", &KeywordComments<DK_ApplicationProfilesAssembly>},
    {DeviceForm::kStatusCommentId, "DeviceStatusAssembly = ...;", &KeywordComments<DK_DeviceStatusAssembly>},
    {DeviceForm::kStatus2CommentId, "DeviceStatusAssembly2 = ...;", &KeywordComments<DK_DeviceStatusAssembly2>},
    {DeviceForm::kCatalogCommentId, "Catalog = ...;", &KeywordComments<DK_Catalog>},
    {DeviceForm::kIconCommentId, "Icon = ...;", &KeywordComments<DK_Icon>},
    {DeviceForm::kIconContentsCommentId, "IconContents =", &KeywordComments<DK_IconContents>},
    {DeviceForm::kIconValueCommentId, "...;", &IconValueComments},
    {DeviceForm::kExcludeCommentId, "ExcludeFromAdapterRackConnection = ...;",
     &KeywordComments<DK_ExcludeFromAdapterRackConnection>},
    {DeviceForm::kDNetQCCommentId, "DNetQC =", &KeywordComments<DK_DNetQC>},
    {DeviceForm::kDNetQCField1CommentId, "...,", &DNetQCFieldComments<0>},
    {DeviceForm::kDNetQCField2CommentId, "...;", &DNetQCFieldComments<1>},
    {DeviceForm::kModbusCommentId, "ModbusIdentityInfo =", &KeywordComments<DK_ModbusIdentityInfo>},
    {1966, "...,", &ModbusFieldComments<0>},
    {1967, "...,", &ModbusFieldComments<1>},
    {1968, "...;", &ModbusFieldComments<2>},
    {1981, "HARTManufacturerName = ...;", &KeywordComments<DK_HARTManufacturerName>},
    {1984, "HARTPrivateLabelName = ...;", &KeywordComments<DK_HARTPrivateLabelName>},
}};

// The controls that follow the Quick Connect box, and those that follow the Modbus box.
constexpr std::array<int, 6> kQuickConnectControls = {DeviceForm::kTimeLabelId, DeviceForm::kTimeId,
                                                      DeviceForm::kTimeUnitId, DeviceForm::kDNetQCCommentId,
                                                      DeviceForm::kDNetQCField1CommentId,
                                                      DeviceForm::kDNetQCField2CommentId};
constexpr std::array<int, 10> kModbusControls = {1965, 1960, 1961, 1966, 1962, 1963, 1967, 1964, 1959, 1968};

constexpr const char* kNotSpecified = "<Not Specified>";

// A drop-down list as wide as the form lets it be, not as its longest item: the items are
// shown whole when the list opens.
QComboBox* NarrowList(QComboBox* list)
{
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(16);
    return list;
}

// The status assembly keyword of which (1 or 2) and its controls.
struct StatusControls {
    int boxId;
    int listId;
    int commentId;
    DeviceKeyword keyword;
};
StatusControls StatusOf(int which)
{
    return which == 2 ? StatusControls{DeviceForm::kStatus2BoxId, DeviceForm::kStatus2ListId,
                                       DeviceForm::kStatus2CommentId, DK_DeviceStatusAssembly2}
                      : StatusControls{DeviceForm::kStatusBoxId, DeviceForm::kStatusListId,
                                       DeviceForm::kStatusCommentId, DK_DeviceStatusAssembly};
}

}  // namespace

DeviceForm::DeviceForm(CTARNODoc& doc, FormServices* services, QWidget* parent)
    : TypedForm(doc, services, FormKinds::Sections({kSectionKindDevice}), parent)
{
    setObjectName(QStringLiteral("DeviceForm"));
    Build();
}

int DeviceForm::BitId(int bit)
{
    return bit == 0 ? kPowerUpBitId : bit == 1 ? kClientBitId : 1514 + bit;
}

void DeviceForm::Build()
{
    QWidget* page = MakeScrollPage();
    auto* column = new QVBoxLayout(page);

    // Identity.
    auto* identity = new QGroupBox(QStringLiteral("[Device] Section"), page);
    auto* grid = new QGridLayout(identity);
    grid->addWidget(MakeCommentButton(kHeaderCommentId, identity), 0, 2);
    int line = 1;
    for (const EditRow& row : kEditRows) {
        grid->addWidget(new QLabel(QString::fromLatin1(row.label), identity), line, 0);
        auto* edit = Named(new QLineEdit(identity), row.id);
        if (row.digitsOnly)
            DigitsOnly(edit);
        else
            OneLine(edit);
        grid->addWidget(edit, line, 1);
        grid->addWidget(MakeCommentButton(row.commentId, identity), line, 2);
        const int id = row.id;
        std::function<void()> onChange = [this] { StoreEdit(); };
        if (id == kProdTypeId)
            onChange = [this] { OnProductTypeTyped(); };
        else if (id == kCatalogId)
            onChange = [this] { OnOptionalTextChanged(kCatalogId, kCatalogCommentId, DK_Catalog); };
        else if (id == kIconId)
            onChange = [this] { OnOptionalTextChanged(kIconId, kIconCommentId, DK_Icon); };
        connect(edit, &QLineEdit::textEdited, this, Guarded("DeviceForm::OnChange", onChange));
        ++line;
        if (id == kProdTypeId) {
            // The product type text follows its code.
            grid->addWidget(new QLabel(QStringLiteral("Product Type String"), identity), line, 0);
            m_prodTypeStr = Named(new QComboBox(identity), kProdTypeStrId);
            m_prodTypeStr->setEditable(true);
            m_prodTypeStr->setInsertPolicy(QComboBox::NoInsert);
            m_prodTypeStr->setCompleter(nullptr);
            NarrowList(m_prodTypeStr);
            for (const std::string& text : ProductTypeList::SortedTexts())
                m_prodTypeStr->addItem(ToUi(text));
            grid->addWidget(m_prodTypeStr, line, 1);
            grid->addWidget(MakeCommentButton(1055, identity), line, 2);
            connect(m_prodTypeStr, &QComboBox::activated, this,
                    Guarded<int>("DeviceForm::OnSelChangeProdTypeStr",
                                 [this](int index) { OnProductTypeChosen(index); }));
            OneLine(m_prodTypeStr->lineEdit());
            connect(m_prodTypeStr->lineEdit(), &QLineEdit::textEdited, this,
                    Guarded("DeviceForm::OnEditChangeProdTypeStr", [this] { StoreEdit(); }));
            ++line;
        }
    }
    auto* attribute25 = Named(
        new QCheckBox(QStringLiteral("Device Implemented Attribute 25 Of the Identity Object"), identity),
        kAttribute25Id);
    grid->addWidget(attribute25, line++, 0, 1, 3);
    connect(attribute25, &QCheckBox::clicked, this, Guarded("DeviceForm::OnAttribute25", [this] { StoreEdit(); }));
    grid->setColumnStretch(1, 1);
    column->addWidget(identity);

    // Status assemblies.
    auto* status = new QGroupBox(page);
    auto* statusGrid = new QGridLayout(status);
    // The captions are long: each goes on two lines, so that the form fits a narrow window.
    const char* statusCaptions[2] = {
        "Device Status Assembly: Device implements a Vendor-specific\nExtended Device Status field definition",
        "Device Status Assembly 2: Device implements a Vendor-specific\nExtended Device Status 2 field definition"};
    for (int which = 1; which <= 2; ++which) {
        const StatusControls ids = StatusOf(which);
        auto* box = Named(new QCheckBox(QString::fromLatin1(statusCaptions[which - 1]), status), ids.boxId);
        auto* list = NarrowList(Named(new QComboBox(status), ids.listId));
        statusGrid->addWidget(box, 2 * which - 2, 0, 1, 2);
        statusGrid->addWidget(list, 2 * which - 1, 0);
        statusGrid->addWidget(MakeCommentButton(ids.commentId, status), 2 * which - 1, 1);
        connect(box, &QCheckBox::clicked, this,
                Guarded("DeviceForm::OnStatusAssembly", [this, which] { OnStatusBox(which); }));
        connect(list, &QComboBox::activated, this,
                Guarded("DeviceForm::OnSelChangeStatusAssembly", [this, which] { OnStatusList(which); }));
    }
    statusGrid->setColumnStretch(0, 1);
    column->addWidget(status);

    // Icon.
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
    connect(import, &QPushButton::clicked, this, Guarded("DeviceForm::OnImportIcon", [this] { OnImportIcon(); }));
    connect(deleteIcon, &QPushButton::clicked, this, Guarded("DeviceForm::OnDeleteIcon", [this] { OnDeleteIcon(); }));
    column->addWidget(icon);

    // Exclude from adapter rack connection.
    auto* exclude = new QGroupBox(page);
    auto* excludeRow = new QHBoxLayout(exclude);
    auto* excludeBox =
        Named(new QCheckBox(QStringLiteral("Exclude from Adapter Rack Connection"), exclude), kExcludeBoxId);
    auto* yes = Named(new QRadioButton(QStringLiteral("Yes"), exclude), kExcludeYesId);
    auto* no = Named(new QRadioButton(QStringLiteral("No"), exclude), kExcludeNoId);
    auto* radios = new QButtonGroup(exclude);
    radios->addButton(yes);
    radios->addButton(no);
    excludeRow->addWidget(excludeBox);
    excludeRow->addWidget(yes);
    excludeRow->addWidget(no);
    excludeRow->addStretch();
    excludeRow->addWidget(MakeCommentButton(kExcludeCommentId, exclude));
    connect(excludeBox, &QCheckBox::clicked, this, Guarded("DeviceForm::OnExclude", [this] { OnExclude(); }));
    for (QRadioButton* radio : {yes, no})
        connect(radio, &QRadioButton::clicked, this, Guarded("DeviceForm::OnExcludeValue", [this] { StoreEdit(); }));
    column->addWidget(exclude);

    // DeviceNet quick connect.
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
    for (int bit = 0; bit < 16; ++bit) {
        QString caption = bit == 0   ? QStringLiteral("at power up")
                          : bit == 1 ? QStringLiteral("as a Client device")
                                     : QStringLiteral("Reserved (Bit %1)").arg(bit);
        auto* box = Named(new QCheckBox(caption, deviceNet), BitId(bit));
        bits->addWidget(box, bit / 4, bit % 4);
        connect(box, &QCheckBox::clicked, this, Guarded("DeviceForm::OnQuickConnectBit", [this] { OnBit(); }));
    }
    // The bits take the whole width; the Comment of their field stands under them, at the
    // right, as every Comment of the group does.
    dnGrid->addLayout(bits, 2, 0, 1, 4);
    dnGrid->addWidget(MakeCommentButton(kDNetQCField1CommentId, deviceNet), 3, 3);
    dnGrid->addWidget(Named(new QLabel(QStringLiteral("Time from the application of device power to the produc- tion "
                                                      "of the first MACID Request message for this device:"),
                                       deviceNet),
                            kTimeLabelId),
                      4, 0);
    auto* time = DigitsOnly(Named(new QLineEdit(deviceNet), kTimeId));
    dnGrid->addWidget(time, 4, 1);
    dnGrid->addWidget(Named(new QLabel(QStringLiteral("ms"), deviceNet), kTimeUnitId), 4, 2);
    dnGrid->addWidget(MakeCommentButton(kDNetQCField2CommentId, deviceNet), 4, 3);
    qobject_cast<QLabel*>(dnGrid->itemAtPosition(4, 0)->widget())->setWordWrap(true);
    dnGrid->setColumnStretch(0, 1);
    connect(quickConnect, &QCheckBox::clicked, this,
            Guarded("DeviceForm::OnQuickConnect", [this] { OnQuickConnect(); }));
    connect(time, &QLineEdit::textEdited, this, Guarded("DeviceForm::OnChange", [this] { StoreEdit(); }));
    column->addWidget(deviceNet);

    // Modbus identity.
    auto* modbus = Named(new QGroupBox(QStringLiteral("Modbus specific"), page), kModbusGroupId);
    auto* mbGrid = new QGridLayout(modbus);
    auto* modbusBox =
        Named(new QCheckBox(QStringLiteral("Read Device Identification function supported"), modbus), kModbusBoxId);
    mbGrid->addWidget(modbusBox, 0, 0, 1, 2);
    mbGrid->addWidget(MakeCommentButton(kModbusCommentId, modbus), 0, 2);
    for (int row = 0; const ModbusRow& field : kModbusRows) {
        ++row;
        mbGrid->addWidget(Named(new QLabel(QString::fromLatin1(field.label), modbus), field.labelId), row, 0);
        auto* edit = OneLine(Named(new QLineEdit(modbus), field.editId));
        mbGrid->addWidget(edit, row, 1);
        mbGrid->addWidget(MakeCommentButton(field.commentId, modbus), row, 2);
        connect(edit, &QLineEdit::textEdited, this, Guarded("DeviceForm::OnChange", [this] { StoreEdit(); }));
    }
    mbGrid->setColumnStretch(1, 1);
    connect(modbusBox, &QCheckBox::clicked, this, Guarded("DeviceForm::OnModbus", [this] { OnModbus(); }));
    column->addWidget(modbus);

    // HART names.
    auto* hart = Named(new QGroupBox(QStringLiteral("HART specific"), page), kHARTGroupId);
    auto* hartGrid = new QGridLayout(hart);
    const std::array<std::tuple<int, const char*, int, int>, 2> hartRows = {{
        {1979, "HART Manufacturer Name", kHARTManufacturerId, 1981},
        {1982, "HART Private Label Distributor Name", kHARTPrivateLabelId, 1984},
    }};
    for (int row = 0; const auto& [labelId, label, editId, commentId] : hartRows) {
        hartGrid->addWidget(Named(new QLabel(QString::fromLatin1(label), hart), labelId), row, 0);
        auto* edit = OneLine(Named(new QLineEdit(hart), editId));
        hartGrid->addWidget(edit, row, 1);
        hartGrid->addWidget(MakeCommentButton(commentId, hart), row, 2);
        connect(edit, &QLineEdit::textEdited, this, Guarded("DeviceForm::OnChange", [this] { StoreEdit(); }));
        ++row;
    }
    hartGrid->setColumnStretch(1, 1);
    column->addWidget(hart);
    column->addStretch();
}

QWidget* DeviceForm::MakeCommentButton(int id, QWidget* parent)
{
    auto* button = Named(new QPushButton(QStringLiteral("Comment"), parent), id);
    for (size_t row = 0; row < kCommentRows.size(); ++row) {
        if (kCommentRows[row].id != id)
            continue;
        connect(button, &QPushButton::clicked, this, Guarded("DeviceForm::OnComment", [this, row] { OnComment(row); }));
    }
    return button;
}

DeviceEntry* DeviceForm::EditedOf(DeviceSection& section)
{
    return section.GetDeviceEntry();
}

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
    for (int which = 1; which <= 2; ++which)
        EntryChoiceList::Fill(Control<QComboBox>(StatusOf(which).listId), assembly,
                              [](const ::Entry& entry) {
                                  return entry.GetEntryKindValue() == EntryKindValue(EK_Normal);
                              });
}

void DeviceForm::LoadProductType(const DeviceEntry& entry)
{
    const std::string listed = ProductTypeList::TextOfCode(entry.m_nProdType);
    if (!listed.empty()) {
        m_prodTypeStr->setCurrentIndex(m_prodTypeStr->findText(ToUi(listed)));
        return;
    }
    // Two blanks keep a name of the user's apart from the texts of the list.
    m_prodTypeStr->setCurrentIndex(-1);
    m_prodTypeStr->setEditText(ToUi(entry.m_strProdTypeStr + "  "));
}

void DeviceForm::LoadDeviceNet(const DeviceEntry& entry)
{
    const bool allowed = AllowsDeviceNet(GetDocument()->m_nEDSType);
    const bool on = allowed && entry.m_nDNetQCFlags != 0;
    Control<QWidget>(kDeviceNetGroupId)->setEnabled(allowed);
    Control<QCheckBox>(kQuickConnectId)->setChecked(on);
    for (int bit = 0; bit < 16; ++bit)
        Control<QCheckBox>(BitId(bit))->setChecked(on && (entry.m_nDNetQCFlags >> bit & 1) != 0);
    Control<QLineEdit>(kTimeId)->setText(on ? ToUi(entry.m_strDNetQCTime) : QString());
    EnableQuickConnect(on);
}

void DeviceForm::EnableQuickConnect(bool on)
{
    Control<QWidget>(kQuickConnectNoteId)->setVisible(on);
    for (int bit = 0; bit < 16; ++bit)
        Control<QWidget>(BitId(bit))->setEnabled(on);
    for (int id : kQuickConnectControls)
        Control<QWidget>(id)->setEnabled(on);
}

void DeviceForm::EnableModbus(bool on)
{
    for (int id : kModbusControls)
        Control<QWidget>(id)->setEnabled(on);
}

void DeviceForm::LoadModbusAndHART(const DeviceEntry& entry)
{
    const bool generic = GetDocument()->m_nEDSType == kGenericEDS;
    const bool modbus = generic && entry.m_bModbusIdentityInfo;
    Control<QWidget>(kModbusGroupId)->setEnabled(generic);
    Control<QCheckBox>(kModbusBoxId)->setChecked(modbus);
    for (size_t i = 0; i < kModbusRows.size(); ++i)
        Control<QLineEdit>(kModbusRows[i].editId)->setText(modbus ? ToUi(entry.m_modbusIdentity[i]) : QString());
    EnableModbus(modbus);
    Control<QLineEdit>(kHARTManufacturerId)->setText(ToUi(entry.m_strHARTManufacturerName));
    Control<QLineEdit>(kHARTPrivateLabelId)->setText(ToUi(entry.m_strHARTPrivateLabelName));
    ApplyHARTRule(entry.m_nProdType);
}

void DeviceForm::ApplyHARTRule(int32_t productType)
{
    const bool hart = productType == kHARTProductType && GetDocument()->m_nEDSType == kGenericEDS;
    Control<QWidget>(kHARTGroupId)->setEnabled(hart);
    if (hart)
        return;
    Control<QLineEdit>(kHARTManufacturerId)->clear();
    Control<QLineEdit>(kHARTPrivateLabelId)->clear();
}

void DeviceForm::LoadControls()
{
    FillStatusLists();
    DeviceEntry* entry = EditedItem();
    if (!entry)
        return;
    for (const EditRow& row : kEditRows) {
        QString text = row.text ? ToUi(entry->*row.text) : QString::number(entry->*row.number);
        Control<QLineEdit>(row.id)->setText(text);
    }
    Control<QCheckBox>(kAttribute25Id)->setChecked(entry->m_bAttribute25);
    LoadProductType(*entry);

    for (int which = 1; which <= 2; ++which) {
        const StatusControls ids = StatusOf(which);
        const StatusAssembly& status = entry->GetStatusAssembly(which);
        EntryChoiceList::Select(Control<QComboBox>(ids.listId), status.present ? status.assembly : nullptr);
        Control<QCheckBox>(ids.boxId)->setChecked(status.present);
        SetEnabled({ids.listId, ids.commentId}, status.present);
    }

    LoadDeviceNet(*entry);
    LoadModbusAndHART(*entry);

    const int exclude = entry->m_nExcludeFromAdapterRackConnection;
    Control<QCheckBox>(kExcludeBoxId)->setChecked(exclude >= 0);
    Control<QRadioButton>(exclude == 1 ? kExcludeYesId : kExcludeNoId)->setChecked(true);
    SetEnabled({kExcludeYesId, kExcludeNoId, kExcludeCommentId}, exclude >= 0);

    const std::string& icon = entry->m_strIcon;
    const bool contents = !entry->m_strIconContents.empty();
    m_iconContents->setPlainText(ToUi(InsertLineBreaks(entry->m_strIconContents, kIconContentsLineLength)));
    Control<QLineEdit>(kIconId)->setReadOnly(icon.size() > 4 && EndsWithNoCase(icon, ".ICO") && contents);
    Control<QWidget>(kCatalogCommentId)->setEnabled(!entry->m_strCatalog.empty());
    Control<QWidget>(kIconCommentId)->setEnabled(!icon.empty());
    SetEnabled({kIconContentsCommentId, kIconValueCommentId, kDeleteIconId}, contents);
}

// ---- Storing ----

void DeviceForm::StoreControls()
{
    DeviceEntry* entry = EditedItem();
    if (!entry)
        return;
    for (const EditRow& row : kEditRows) {
        const std::string text = FromUi(Control<QLineEdit>(row.id)->text());
        if (row.text) {
            entry->*row.text = text;
            continue;
        }
        // A number field that does not hold a number keeps the value it had.
        NumberText<int32_t>::Read(text, entry->*row.number);
    }
    entry->m_bAttribute25 = Control<QCheckBox>(kAttribute25Id)->isChecked();
    entry->m_strProdTypeStr = ProductTypeList::ProdTypeStrOf(FromUi(m_prodTypeStr->currentText()));

    for (int which = 1; which <= 2; ++which) {
        const StatusControls ids = StatusOf(which);
        const bool present = Control<QCheckBox>(ids.boxId)->isChecked();
        entry->SetStatusAssemblyPresent(which, present);
        if (!present)
            entry->m_comments[ids.keyword] = CommentPair();
    }

    uint16_t flags = 0;
    for (int bit = 0; bit < 16; ++bit)
        if (Control<QCheckBox>(BitId(bit))->isChecked())
            flags = static_cast<uint16_t>(flags | 1u << bit);
    entry->m_nDNetQCFlags = flags;
    entry->m_strDNetQCTime = FromUi(Control<QLineEdit>(kTimeId)->text());
    if (flags == 0) {
        entry->m_comments[DK_DNetQC] = CommentPair();
        entry->m_dnetQCFieldComments.fill(CommentPair());
    }

    entry->m_bModbusIdentityInfo = Control<QCheckBox>(kModbusBoxId)->isChecked();
    for (size_t i = 0; i < kModbusRows.size(); ++i)
        entry->m_modbusIdentity[i] = FromUi(Control<QLineEdit>(kModbusRows[i].editId)->text());
    if (!entry->m_bModbusIdentityInfo) {
        entry->m_comments[DK_ModbusIdentityInfo] = CommentPair();
        entry->m_modbusFieldComments.fill(CommentPair());
    }
    entry->m_strHARTManufacturerName = FromUi(Control<QLineEdit>(kHARTManufacturerId)->text());
    entry->m_strHARTPrivateLabelName = FromUi(Control<QLineEdit>(kHARTPrivateLabelId)->text());

    if (!Control<QCheckBox>(kExcludeBoxId)->isChecked()) {
        entry->m_nExcludeFromAdapterRackConnection = -1;
        entry->m_comments[DK_ExcludeFromAdapterRackConnection] = CommentPair();
    } else {
        entry->m_nExcludeFromAdapterRackConnection = Control<QRadioButton>(kExcludeYesId)->isChecked() ? 1 : 0;
    }
}

void DeviceForm::StoreEdit()
{
    if (!EditedItem())
        return;
    StoreControls();
    NoteEdit();
}

void DeviceForm::ForgetItem(EDSItem* item)
{
    for (int which = 1; which <= 2; ++which)
        EntryChoiceList::Drop(Control<QComboBox>(StatusOf(which).listId), item);
}

// ---- Handlers ----

void DeviceForm::OnProductTypeTyped()
{
    if (!EditedItem())
        return;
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
    StoreEdit();
}

void DeviceForm::OnProductTypeChosen(int index)
{
    if (!EditedItem() || index < 0)
        return;
    int32_t code = 0;
    if (ProductTypeList::CodeOfText(FromUi(m_prodTypeStr->itemText(index)), code)) {
        Control<QLineEdit>(kProdTypeId)->setText(QString::number(code));
        ApplyHARTRule(code);
    }
    StoreEdit();
}

void DeviceForm::OnOptionalTextChanged(int editId, int commentId, int keyword)
{
    DeviceEntry* entry = EditedItem();
    if (!entry)
        return;
    const bool present = !Control<QLineEdit>(editId)->text().isEmpty();
    Control<QWidget>(commentId)->setEnabled(present);
    if (!present)
        entry->m_comments[static_cast<size_t>(keyword)] = CommentPair();
    StoreEdit();
}

void DeviceForm::OnExclude()
{
    if (!EditedItem())
        return;
    const bool on = Control<QCheckBox>(kExcludeBoxId)->isChecked();
    SetEnabled({kExcludeYesId, kExcludeNoId, kExcludeCommentId}, on);
    if (!on)
        Control<QRadioButton>(kExcludeNoId)->setChecked(true);
    StoreEdit();
}

void DeviceForm::OnQuickConnect()
{
    if (!EditedItem())
        return;
    const bool on = Control<QCheckBox>(kQuickConnectId)->isChecked();
    EnableQuickConnect(on);
    if (!on) {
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
    const StatusControls ids = StatusOf(which);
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
    entry->SetStatusAssembly(which, EntryChoiceList::EntryAt(list, list->currentIndex()));
    StoreEdit();
}

void DeviceForm::OnModbus()
{
    if (!EditedItem())
        return;
    const bool on = Control<QCheckBox>(kModbusBoxId)->isChecked();
    EnableModbus(on);
    if (!on)
        for (const ModbusRow& field : kModbusRows)
            Control<QLineEdit>(field.editId)->clear();
    StoreEdit();
}

void DeviceForm::OnDeleteIcon()
{
    DeviceEntry* entry = EditedItem();
    if (!entry)
        return;
    SetEnabled({kIconContentsCommentId, kIconValueCommentId, kDeleteIconId}, false);
    entry->m_strIconContents.clear();
    entry->m_comments[DK_IconContents] = CommentPair();
    entry->m_iconContentsValueComments = CommentPair();
    m_iconContents->clear();
    Control<QLineEdit>(kIconId)->setReadOnly(false);
    StoreEdit();
}

void DeviceForm::OnComment(size_t row)
{
    DeviceEntry* entry = EditedItem();
    if (!entry)
        return;
    const CommentRow& comment = kCommentRows[row];
    CommentPair& pair = comment.comments(*entry);
    EditComments(pair.before, pair.behind, comment.label);
}

void DeviceForm::OnImportIcon()
{
    DeviceEntry* entry = EditedItem();
    if (!entry)
        return;
    if (!m_iconContents->toPlainText().isEmpty() &&
        GetHost().ShowMessage("WARNING: Icon Contents already exists. It will be overwritten \nalong with the new Icon "
                              "File Name.\n\nDo you want to continue?",
                              MB_YESNO) != IDYES)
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
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty() || EditedItem() != entry)
        return;

    const QString chosen = dialog.selectedFiles().first();
    Services().SetLastIconPath(PathFromUi(chosen));
    const std::string fileName = FromUi(QFileInfo(chosen).fileName());
    if (fileName.empty())
        return;
    std::string contents = EncodeIconFile(PathFromUi(chosen), GetHost());
    if (contents.empty()) {
        GetHost().MessageBox("Error while importing icon. Icon File Name and Contents have not been changed.", "Error",
                             MB_OK | MB_ICONSTOP, IDOK);
        return;
    }
    entry->m_strIconContents = std::move(contents);
    m_iconContents->setPlainText(ToUi(InsertLineBreaks(entry->m_strIconContents, kIconContentsLineLength)));
    SetEnabled({kIconCommentId, kIconContentsCommentId, kIconValueCommentId, kDeleteIconId}, true);
    auto* icon = Control<QLineEdit>(kIconId);
    icon->setText(ToUi(fileName));
    icon->setReadOnly(true);
    StoreEdit();
}

/*
 * Builds the form of one parameter entry, shows the entry in it and writes the user's edits back.
 * Most fields are rows whose bindings read and write the entry directly; the data type, descriptor
 * bits, scaling factors, links, lists and international strings have handlers of their own. Most
 * handlers change the entry through Edit, which reloads the controls and then notes the edit, and
 * a reload ends in ApplyFormRules, which enables and shows controls by kind, data type and
 * descriptor. Each group of four factors or links shares one edit, so the form keeps the current
 * choice of each group beside the entry, with -1 for none. A dialog may run while another entry is
 * selected, so handlers check that the edited item is still theirs before they store a result.
 */
#include "sections/params/ui/ParamEntryForm.h"
#include "model/QuestionDefault.h"

#include <utility>

#include "ui/CourierFont.h"
#include "ui/Cp1252Text.h"
#include "ui/WholeItemsComboBox.h"
#include "ui/forms/ListPlace.h"
#include "ui/forms/ValueList.h"
#include "document/CTARNODoc.h"
#include "editors/ui/AuxEditDATETIMEDlg.h"
#include "editors/ui/AuxEditDurationDlg.h"
#include "editors/ui/AuxMInParamDlg.h"
#include "editors/ui/AuxPathDlg.h"
#include "editors/ui/CalcScaleDlg.h"
#include "model/ComplexValues.h"
#include "model/KeywordLines.h"
#include "model/NumberParsing.h"
#include "model/TextUtil.h"
#include "model/SectionKindHooks.h"
#include "sections/params/DataTypeCode.h"
#include "sections/params/EnumParAccess.h"
#include "sections/params/EnumParNumbering.h"
#include "sections/params/ParamDescriptorText.h"
#include "sections/params/ParamKeywordForms.h"
#include "sections/params/ParamListRules.h"
#include "sections/params/ParamSection.h"
#include "sections/params/ParamValueEditing.h"
#include "sections/params/ui/EnumDlg.h"
#include "sections/params/ui/FixedDlg.h"
#include "sections/params/ui/PairListTable.h"
#include "sections/params/ui/RangesDlg.h"
#include "sections/ui/FormFamilies.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <array>
#include <memory>
#include <vector>

namespace {

using Row = FieldRow<ParamEntry>;

constexpr int kProxyParamN = EntryKindValue(EK_Proxy);
constexpr int kParamN = EntryKindValue(EK_Normal);
constexpr const char* kModule = "insert \"Module\"";
constexpr const char* kM = "M*)";
constexpr const char* kNote =
    "NOTE: If you leave the Link Path field empty, the attribute will be addressed as the data attribute "
    "(instance attribute 1) of the Nth instance of the Parameter Object.";

// The four scaling factors and the four links: fields, radio captions.
constexpr std::array<const char*, 4> kChoiceNames = {"Multiplier", "Divisor", "Base", "Offset"};
// First of four consecutive field numbers: callers add 0 to 3 and expect Multiplier, Divisor, Base
// and Offset in that order, as kChoiceNames lists them. With links true and an offset of 2, the
// result is the Base link. Reordering the PF_ values or the captions would store a text in the
// wrong field.
constexpr int FirstField(bool links)
{
    return links ? PF_MultiplierLink : PF_ScalingMultiplier;
}

// The Module marks of the fields that have one, as the form lays them out.
struct MarkRow {
    int field;
    int id;
};
// Read in both directions: ModuleMarkId turns a field into the id of its box, and OnRowEdited
// turns the id of a clicked box back into its field. A mark missing here would be handled as an
// ordinary row.
constexpr MarkRow kMarks[] = {
    {PF_LinkPathSize, 1320}, {PF_LinkPath, 1319},        {PF_Descriptor, 1321},      {PF_DataSize, 1322},
    {PF_ParameterName, 1355}, {PF_UnitsString, 1357},    {PF_HelpString, 1356},      {PF_MinimumValue, 1324},
    {PF_MaximumValue, 1325},  {PF_DefaultValue, 1326},   {PF_ScalingMultiplier, 1327}, {PF_ScalingDivisor, 1328},
    {PF_ScalingBase, 1329},   {PF_ScalingOffset, 1330},  {PF_MultiplierLink, 1331},  {PF_DivisorLink, 1332},
    {PF_BaseLink, 1333},      {PF_OffsetLink, 1334},     {PF_DecimalPrecision, 1323}, {PF_IntlParameterName, 1541},
    {PF_IntlEngineeringUnits, 1542}, {PF_IntlHelpString, 1543},
};

// The international fields: display edit, Comment and Edit buttons, name, and the plain text
// it translates.
struct IntlRow {
    int field;
    int id;
    int commentId;
    const char* name;
    // The field whose text OnEditInternationalString hands to the string editor beside the
    // international value.
    int plainField;
    const char* commentLabel;
};
constexpr IntlRow kIntlRows[] = {
    {PF_IntlParameterName, ParamEntryForm::kIntlNameId, 1538, "International Parameter Name", PF_ParameterName, "...,"},
    {PF_IntlEngineeringUnits, ParamEntryForm::kIntlUnitsId, 1539, "International Engineering Units", PF_UnitsString,
     "...,"},
    {PF_IntlHelpString, ParamEntryForm::kIntlHelpId, 1540, "International Help String", PF_HelpString, "...;"},
};

bool IsProxy(const ParamEntry& entry)
{
    return entry.GetEntryKindValue() == kProxyParamN;
}

// IsProxy in the form that a row's conditions have; the document plays no part in the answer.
bool ProxyOnly(const ParamEntry& entry, const CTARNODoc&)
{
    return IsProxy(entry);
}

// The test is on the stored text, quotes included. A stored pair of quotes with nothing between
// them is two characters long, so the parameter counts as addressable with an empty path, while a
// field with no text at all means not addressable.
bool Addressable(const ParamEntry& entry)
{
    return !entry.GetField(PF_LinkPath).empty();
}

// The Link Path without its enclosing quotes.
std::string LinkPathText(const ParamEntry& entry)
{
    // Stored quotes are cut off by dropping one character at each end: a stored pair of quotes has
    // size 2 and gives a text of length 0. A text without quotes comes back whole.
    const std::string_view stored = entry.GetField(PF_LinkPath);
    return std::string(KeywordLines::IsQuoted(stored) ? stored.substr(1, stored.size() - 2) : stored);
}

TextBinding<ParamEntry> FieldText(int field)
{
    // The binding captures the field number and not an entry, so the same row serves whichever
    // parameter the form shows.
    return {[field](const ParamEntry& entry) { return std::string(entry.GetField(field)); },
            [field](ParamEntry& entry, const std::string& text) { entry.SetField(field, text); }};
}

FlagBinding<ParamEntry> ModuleMark(int field)
{
    // Setting the mark through this binding changes the mark alone. The text of the field is
    // brought in line afterwards, by OnMarked.
    return {[field](const ParamEntry& entry) { return IsModuleField(entry, field); },
            [field](ParamEntry& entry, bool on) { SetModuleField(entry, field, on); }};
}

// The comment before the first slot of a group of fields and the comment behind its last.
CommentBinding<ParamEntry> Slots(int first, int last, std::string label)
{
    // Field numbers start one above the comment slots, hence the two subtractions. For a group,
    // the comment before comes from the first field's slot and the comment behind from the last
    // one's, so several fields written in a row can share one Comment button. The pointers lead
    // into the entry's own comments, so an edit through them changes the entry directly.
    return {[first, last](ParamEntry& entry) {
                return CommentRef{&entry.m_fieldComments.Edit(static_cast<size_t>(first - 1)).before,
                                  &entry.m_fieldComments.Edit(static_cast<size_t>(last - 1)).behind};
            },
            [label = std::move(label)](const ParamEntry&) { return label; }};
}

// A field with its Module mark, shown for a ProxyParamN, and the Comment button of the field
// when commentId is given.
Row MarkedRow(const char* label, int id, int field, const char* markCaption, FieldKind kind = FieldKind::Text,
              int commentId = 0)
{
    // The mark's box exists for each kind of parameter but is shown for a ProxyParamN alone,
    // through ProxyOnly. A commentId of 0 leaves the row without a Comment button, which suits
    // fields whose comments are reached through a button that is added separately, such as the
    // Link Path and the Data Size.
    Row row{.label = label, .kind = kind, .id = id, .mark = {markCaption, ParamEntryForm::ModuleMarkId(field)},
            .text = FieldText(field), .marked = ModuleMark(field), .markShown = ProxyOnly};
    if (commentId != 0) {
        row.commentId = commentId;
        row.comments = Slots(field, field, "...,");
    }
    return row;
}

// Read-only because the text is a rendering of a structured value, which changes through the Edit
// button. The height is fixed at four lines and 12 pixels for the frame and margins: at a line
// spacing of 15 that makes 72 pixels, and longer values scroll.
QPlainTextEdit* MakeDisplayText(QWidget* parent)
{
    auto* edit = new QPlainTextEdit(parent);
    edit->setReadOnly(true);
    edit->setLineWrapMode(QPlainTextEdit::NoWrap);
    edit->setFont(CourierFont());
    edit->setFixedHeight(edit->fontMetrics().lineSpacing() * 4 + 12);
    return edit;
}

std::vector<Row> IdentityRows()
{
    std::vector<Row> rows;
    // This row has to stay first: the loop below starts at index 1 to leave it out of the string
    // conversion. It has no setter because nothing can be typed into it, and it shows a constant 0
    // whatever the entry holds.
    rows.push_back({.label = "Reserved", .kind = FieldKind::ReadOnly, .id = ParamEntryForm::kReservedId,
                    .commentId = 1103, .text = {[](const ParamEntry&) { return std::string("0"); }, nullptr},
                    .comments = Slots(PF_Reserved, PF_Reserved, "0,")});
    rows.push_back(
        MarkedRow("Parameter Name", ParamEntryForm::kNameId, PF_ParameterName, kModule, FieldKind::Text, 1104));
    rows.push_back(MarkedRow("Help String", ParamEntryForm::kHelpId, PF_HelpString, kModule, FieldKind::Lines, 1105));
    rows.push_back(MarkedRow("Units String", ParamEntryForm::kUnitsId, PF_UnitsString, kModule, FieldKind::Text, 1106));
    // The three are strings of the file: shown as typed.
    for (size_t i = 1; i < rows.size(); ++i)
        rows[i].text = Bind::String(std::move(rows[i].text));
    return rows;
}

std::vector<Row> LinkPathRows()
{
    // The mark has to be tested beside the path. Setting Module empties the stored path, so
    // Addressable alone would switch both rows off at the moment the mark is set.
    auto pathOffered = [](const ParamEntry& entry, const CTARNODoc&) {
        return Addressable(entry) || IsModuleField(entry, PF_LinkPath);
    };
    std::vector<Row> rows;
    rows.push_back({.label = "Attribute directly addressable from the network:", .kind = FieldKind::Check,
                    .id = ParamEntryForm::kAddressableId,
                    .flag = {[](const ParamEntry& entry) { return Addressable(entry); },
                             [](ParamEntry& entry, bool on) {
                                 // Ticking the box stores two quote characters and not an empty
                                 // text, since Addressable looks for a field that is not empty.
                                 // Clearing it removes the path, and the size with it, as a size
                                 // without a path has no meaning here.
                                 entry.SetField(PF_LinkPath, on ? "\"\"" : "");
                                 if (!on)
                                     entry.SetField(PF_LinkPathSize, "");
                             }},
                    .enabled = [](const ParamEntry& entry, const CTARNODoc&) {
                        // Under a Module mark the path is stored empty, so the box shows
                        // unchecked. Ticking it then would put a path beside the mark, so the box
                        // is locked until the mark is cleared.
                        return !IsModuleField(entry, PF_LinkPath);
                    }});
    Row path = MarkedRow("Link Path", ParamEntryForm::kLinkPathId, PF_LinkPath, kModule);
    // The setter puts back the quotes that LinkPathText removed. Emptying the edit therefore
    // stores a pair of quotes and the parameter stays addressable; to end that, the user clears
    // the check box.
    path.text = {LinkPathText,
                 [](ParamEntry& entry, const std::string& text) { entry.SetField(PF_LinkPath, "\"" + text + "\""); }};
    path.enabled = pathOffered;
    rows.push_back(path);
    Row size = MarkedRow("Link Path Size", ParamEntryForm::kLinkPathSizeId, PF_LinkPathSize, kM, FieldKind::Number);
    // Without a Link Path the size is shown empty: the next edit stores it so.
    size.text.get = [](const ParamEntry& entry) {
        return Addressable(entry) || IsModuleField(entry, PF_LinkPath) ? std::string(entry.GetField(PF_LinkPathSize))
                                                                       : std::string();
    };
    size.enabled = pathOffered;
    rows.push_back(size);
    return rows;
}

std::vector<Row> DataRows()
{
    // Copied into the rows' conditions, which call it anew each time they are evaluated. They
    // follow the current data type without the rows being rebuilt.
    auto code = [](const ParamEntry& entry) { return DataTypeCodeOf(entry); };
    std::vector<Row> rows;
    // The row has no text binding: LoadControls fills the list, and ConnectButtons connects the
    // user's choice to OnSelChangeDataType.
    rows.push_back({.label = "Data Type", .kind = FieldKind::Custom, .id = ParamEntryForm::kDataTypeId,
                    .commentId = 1109, .comments = Slots(PF_DataType, PF_DataType, "...,"),
                    .make = [](QWidget* parent) { return new WholeItemsComboBox(parent); }});
    // No comment id is given here, because BuildDataInformation adds the button of this line
    // itself and sets its place in the Tab order.
    Row size = MarkedRow("Data Size (in bytes)", ParamEntryForm::kDataSizeId, PF_DataSize, kM, FieldKind::Number);
    size.enabled = [code](const ParamEntry& entry, const CTARNODoc&) { return HasTypedDataSize(code(entry)); };
    rows.push_back(size);
    rows.push_back(MarkedRow("Decimal Precision", ParamEntryForm::kPrecisionId, PF_DecimalPrecision, kM,
                             FieldKind::Number, 1111));
    struct Value {
        const char* label;
        int id;
        int field;
        int editId;
    };
    const Value values[] = {
        {"Min Value", ParamEntryForm::kMinimumId, PF_MinimumValue, ParamEntryForm::kEditMinimumId},
        {"Max Value", ParamEntryForm::kMaximumId, PF_MaximumValue, ParamEntryForm::kEditMaximumId},
        {"Default Value", ParamEntryForm::kDefaultId, PF_DefaultValue, ParamEntryForm::kEditDefaultId},
    };
    for (const Value& value : values) {
        Row row = MarkedRow(value.label, value.id, value.field, kM);
        row.button = {"Edit", value.editId};
        // The Edit button depends on the data type having a value editor, while the text boxes
        // follow a different rule: a type can allow a typed minimum and still offer no editor for
        // it.
        row.buttonEnabled = [code](const ParamEntry& entry, const CTARNODoc&) { return HasValueEditor(code(entry)); };
        // The minimum and maximum are limited to types that have them. The default value gets no
        // such condition, and its row carries the one Comment button of all three values: the
        // comment before belongs to the minimum, the comment behind to the default.
        if (value.field != PF_DefaultValue)
            row.enabled = [code](const ParamEntry& entry, const CTARNODoc&) { return HasMinMax(code(entry)); };
        else {
            row.commentId = 1112;
            row.comments = Slots(PF_MinimumValue, PF_DefaultValue, "...,...,...,");
        }
        rows.push_back(row);
    }
    return rows;
}

std::vector<Row> SizeAdderRows()
{
    const struct {
        const char* label;
        int id;
        size_t index;
    } values[] = {{"Min Value", ParamEntryForm::kSizeAdderMinimumId, 0},
                  {"Max Value", ParamEntryForm::kSizeAdderMaximumId, 1},
                  {"Default", ParamEntryForm::kSizeAdderDefaultId, 2}};
    std::vector<Row> rows;
    for (const auto& value : values) {
        // A copy for the lambdas below, which outlive this loop and the local table it runs over.
        const size_t index = value.index;
        rows.push_back(
            {.label = value.label, .id = value.id,
             .text = {[index](const ParamEntry& entry) { return entry.SizeAdder()[index]; },
                      [index](ParamEntry& entry, const std::string& text) { entry.SetSizeAdderValue(index, Trim(text)); }},
             .enabled = [](const ParamEntry& entry, const CTARNODoc&) {
                 return HasSizeAdder(entry.GetEntryKindValue(), DataTypeCodeOf(entry));
             }});
    }
    return rows;
}

std::vector<Row> InternationalRows()
{
    // The rows have no text binding either. LoadControls fills the boxes with the display text,
    // and the Edit buttons open the editor. The id of a button is kFirstIntlEditId plus the
    // distance of its field from PF_IntlParameterName, and ConnectButtons repeats that sum, so the
    // two expressions have to change together.
    std::vector<Row> rows;
    for (const IntlRow& intl : kIntlRows)
        rows.push_back({.label = intl.name, .kind = FieldKind::Custom, .id = intl.id, .commentId = intl.commentId,
                        .mark = {kModule, ParamEntryForm::ModuleMarkId(intl.field)},
                        .button = {"Edit", ParamEntryForm::kFirstIntlEditId + intl.field - PF_IntlParameterName},
                        .marked = ModuleMark(intl.field),
                        .comments = Slots(intl.field, intl.field, intl.commentLabel), .markShown = ProxyOnly,
                        .make = [](QWidget* parent) { return MakeDisplayText(parent); },
                        // The value is read whole: its box takes the width of the group.
                        .controlBelow = true});
    return rows;
}

// The new grid is returned through the reference so that a caller can add the box to its column
// and fill the grid afterwards. The box itself is reached again as grid->parentWidget(), which is
// the parent that controls inside the group need.
QGroupBox* Group(const char* title, QWidget* parent, QGridLayout*& grid)
{
    auto* group = new QGroupBox(QString::fromLatin1(title), parent);
    grid = new QGridLayout(group);
    return group;
}

// A null widget is passed over, so a rule can name a control that the lookup did not find.
void SetShown(QWidget* widget, bool shown)
{
    if (widget)
        widget->setVisible(shown);
}

void SetEnabled(QWidget* widget, bool enabled)
{
    if (widget)
        widget->setEnabled(enabled);
}

}  // namespace

// Gives 0 for a field without a mark. The rows call it while they are built and ApplyFormRules
// does not need it, so a linear search is enough.
int ParamEntryForm::ModuleMarkId(int field)
{
    for (const MarkRow& mark : kMarks)
        if (mark.field == field)
            return mark.id;
    return 0;
}

// One form serves three kinds of entry. The kinds differ in their data types, marks and descriptor
// display, which is why the loading and the rules ask for the kind again each time instead of
// fixing it here.
ParamEntryForm::ParamEntryForm(CTARNODoc& doc, FormServices* services, QWidget* parent)
    : TypedForm(doc, services, FormKinds::Entries(kSectionKindParams, {EK_Normal, EK_Proxy, EK_Proxied}), parent)
{
    setObjectName(QStringLiteral("ParamEntryForm"));
    Build(doc);
}

void ParamEntryForm::Build(CTARNODoc& doc)
{
    QWidget* page = MakeScrollPage();
    auto* column = new QVBoxLayout(page);
    // Made in reading order, which Tab follows.
    BuildHeader(column, page);
    BuildIdentity(column, page);
    BuildLinkPath(column, page);
    BuildDescriptor(column, page);
    BuildDataInformation(column, page, doc);
    // Scaling factors and links: one edit shows the field its radio chose.
    for (bool links : {false, true})
        BuildSharedChoice(column, page, links);
    BuildInternational(column, page);
    column->addStretch();
    // Has to follow the builders: the buttons, the data type list and m_enumList are looked up or
    // used here, and they exist only once their groups are built.
    ConnectButtons();
}

void ParamEntryForm::BuildHeader(QVBoxLayout* column, QWidget* page)
{
    // The caption with the comments of the keyword line, and the legend of the Module marks.
    auto* header = new QHBoxLayout;
    header->addWidget(Named(new QLabel(QStringLiteral("[Param] Entry -"), page), kCaptionId), 1);
    header->addWidget(CommentButton(page, kKeywordCommentId,
                                    {[](ParamEntry& entry) {
                                         // The keyword line has a comment slot of its own, and
                                         // both its comments come from that one slot.
                                         CommentPair& comments = entry.m_fieldComments.Edit(kParamKeywordSlot);
                                         return CommentRef{&comments.before, &comments.behind};
                                     },
                                     [](const ParamEntry& entry) { return entry.GetKeyword() + " ="; }}));
    column->addLayout(header);
    column->addWidget(Named(new QLabel(QStringLiteral("*) M = insert \"Module\""), page), kLegendId));
}

void ParamEntryForm::BuildIdentity(QVBoxLayout* column, QWidget* page)
{
    auto* identity = new QGridLayout;
    AddRows(identity, page, IdentityRows());
    column->addLayout(identity);
    auto* help = Control<QPlainTextEdit>(kHelpId);
    help->setFixedHeight(help->fontMetrics().lineSpacing() * 3 + 12);
}

void ParamEntryForm::BuildLinkPath(QVBoxLayout* column, QWidget* page)
{
    QGridLayout* pathGrid = nullptr;
    column->addWidget(Group("Link Path", page, pathGrid));
    const FieldGrid path = AddRows(pathGrid, pathGrid->parentWidget(), LinkPathRows());
    // One button covers the two fields. The size comes first in field order and the path last,
    // although the rows show them the other way round, so the comment before belongs to the size
    // and the comment behind to the path.
    pathGrid->addWidget(CommentButton(pathGrid->parentWidget(), kLinkPathCommentId,
                                      Slots(PF_LinkPathSize, PF_LinkPath, "...,...,")),
                        1, path.columnCount);
    auto* note = Named(new QLabel(QString::fromLatin1(kNote), pathGrid->parentWidget()), kNoteId);
    note->setWordWrap(true);
    pathGrid->addWidget(note, path.nextLine, 0, 1, path.columnCount);
    // The note takes the first free line of the grid, so this button goes one line further down.
    auto* decode = Named(new QPushButton(QStringLiteral("Create/Decode Path"), pathGrid->parentWidget()),
                         kCreateDecodePathId);
    pathGrid->addWidget(decode, path.nextLine + 1, 0);
}

void ParamEntryForm::BuildDescriptor(QVBoxLayout* column, QWidget* page)
{
    QGridLayout* descriptorGrid = nullptr;
    column->addWidget(Group("Descriptor", page, descriptorGrid));
    QWidget* descriptorBox = descriptorGrid->parentWidget();
    // This row shows the descriptor as a text and is meant for a ProxyParamN, where single bits
    // can be left to the module. The check boxes below serve each kind.
    const std::vector<Row> descriptorRows = {
        {.label = "Descriptor", .kind = FieldKind::Custom, .id = kDescriptorTextId, .commentId = kDescriptorCommentId,
         .mark = {kModule, ModuleMarkId(PF_Descriptor)}, .marked = ModuleMark(PF_Descriptor),
         .comments = Slots(PF_Descriptor, PF_Descriptor, "...,"), .markShown = ProxyOnly,
         .make = [](QWidget* parent) {
             auto* text = new QLineEdit(parent);
             text->setReadOnly(true);
             return text;
         }}};
    const FieldGrid descriptor = AddRows(descriptorGrid, descriptorBox, descriptorRows);
    auto* bits = new QGridLayout;
    bits->addWidget(Named(new QPushButton(QStringLiteral("Insert M"), descriptorBox), kInsertMId), 0, 0,
                    Qt::AlignLeft);
    // One column: the captions are long, and the form scrolls down, never sideways.
    constexpr int kBitsPerColumn = 16;
    for (int bit = 0; bit < 16; ++bit) {
        auto* box = Named(new QCheckBox(QString::fromLatin1(kDescriptorBitNames[static_cast<size_t>(bit)]), descriptorBox),
                          kFirstBitId + bit);
        bits->addWidget(box, 1 + bit % kBitsPerColumn, bit / kBitsPerColumn);
        // The clicked signal comes from the user's action and not from setChecked. LoadControls
        // can therefore set the boxes during a reload without starting another edit; toggled would
        // call the handler again from inside the reload.
        connect(box, &QCheckBox::clicked, this, AsAct("ParamEntryForm::OnDescriptorBit", [this, bit] {
                    OnDescriptorBit(bit);
                }));
    }
    descriptorGrid->addLayout(bits, descriptor.nextLine, 0, 1, descriptor.columnCount);
}

void ParamEntryForm::BuildDataInformation(QVBoxLayout* column, QWidget* page, CTARNODoc& doc)
{
    QGridLayout* dataGrid = nullptr;
    column->addWidget(Group("Data Information", page, dataGrid));
    QWidget* dataBox = dataGrid->parentWidget();
    const FieldGrid data = AddRows(dataGrid, dataBox, DataRows());
    QWidget* sizeComment = CommentButton(dataBox, kDataSizeCommentId, Slots(PF_DataSize, PF_DataSize, "...,"));
    dataGrid->addWidget(sizeComment, 1, data.commentColumn);
    // The Comment of the Data Size line in the Tab order where it stands: after the line's
    // "insert Module" box, before the lines below.
    if (QWidget* sizeMark = Control<QWidget>(ModuleMarkId(PF_DataSize)))
        QWidget::setTabOrder(sizeMark, sizeComment);
    BuildListButtons(dataGrid, data, doc);
    BuildSizeAdder(dataGrid, data);
}

void ParamEntryForm::BuildListButtons(QGridLayout* dataGrid, const FieldGrid& data, CTARNODoc& doc)
{
    QWidget* dataBox = dataGrid->parentWidget();
    auto* lists = new QHBoxLayout;
    lists->addWidget(Named(new QPushButton(QStringLiteral("Enumerate"), dataBox), kEnumerateId));
    // The comments of the [EnumPar] header belong to the form's document.
    CTARNODoc* document = &doc;
    lists->addWidget(CommentButton(dataBox, kEnumParCommentId,
                                   {[document](ParamEntry&) {
                                        return CommentRef{&document->m_strEnumParCommentBefore,
                                                          &document->m_strEnumParCommentBehind};
                                    },
                                    [](const ParamEntry&) { return std::string("[EnumPar]"); }}));
    lists->addWidget(Named(new QPushButton(QStringLiteral("Fixed Values"), dataBox), kFixedValuesId));
    lists->addWidget(Named(new QPushButton(QStringLiteral("Ranges"), dataBox), kRangesId));
    lists->addStretch();
    // The enumeration below its buttons, a few pairs high; a longer one scrolls.
    auto* enumeration = new QVBoxLayout;
    enumeration->addLayout(lists);
    m_enumList = MakePairList(dataBox, kEnumListId, {QStringLiteral("Value"), QStringLiteral("String")});
    constexpr int kShownPairs = 4;
    // Header, four rows and the frame at top and bottom. With a header of 24, rows of 20 and a
    // frame of 1 that is 24 + 80 + 2 = 106 pixels. The row height comes from ValueList because
    // MakePairList gives the table rows of that kind.
    m_enumList->setFixedHeight(m_enumList->horizontalHeader()->sizeHint().height() +
                               kShownPairs * ValueList::OneLineRowHeight(m_enumList) + 2 * m_enumList->frameWidth());
    enumeration->addWidget(m_enumList);
    dataGrid->addLayout(enumeration, data.nextLine, 0, 1, data.columnCount);
}

void ParamEntryForm::BuildSizeAdder(QGridLayout* dataGrid, const FieldGrid& data)
{
    QWidget* dataBox = dataGrid->parentWidget();
    QGridLayout* adderGrid = nullptr;
    // The line data.nextLine is taken by the list buttons and the enumeration, so this group has
    // to go on the one after it.
    dataGrid->addWidget(Group("ProxyParamSizeAdder", dataBox, adderGrid), data.nextLine + 1, 0, 1, data.columnCount);
    const FieldGrid adder = AddRows(adderGrid, adderGrid->parentWidget(), SizeAdderRows());
    adderGrid->addWidget(
        CommentButton(adderGrid->parentWidget(), kSizeAdderCommentId,
                      {[](ParamEntry& entry) {
                           // The comments of the size adder's line span several slots: the comment
                           // before is in the keyword's slot and the comment behind in the last
                           // slot of the entry. OnRowEdited clears the same two when the values
                           // are gone.
                           return CommentRef{&entry.m_fieldComments.Edit(kSizeAdderKeywordSlot).before,
                                             &entry.m_fieldComments.Edit(kParamCommentSlots - 1).behind};
                       },
                       [](const ParamEntry& entry) {
                           // The label is derived from the parameter's own keyword: ProxyParam5
                           // becomes ProxyParamSizeAdder5, followed by the three values. A keyword
                           // without ProxyParam in it passes unchanged.
                           return ReplaceAll(entry.GetKeyword(), "ProxyParam", "ProxyParamSizeAdder") +
                                  " = ...,...,...;";
                       }}),
        0, adder.columnCount);
}

// Called once for the scaling factors and once for the links, which differ in ids, caption, the
// digit filter and the Calculate button. The radio decides which of four fields the edit shows, so
// neither the edit nor the marks are bound to a field; they go through OnChoice, OnSharedEdit and
// OnSharedMark.
void ParamEntryForm::BuildSharedChoice(QVBoxLayout* column, QWidget* page, bool links)
{
    QGridLayout* grid = nullptr;
    column->addWidget(Group(links ? "Linking" : "Scaling", page, grid));
    QWidget* box = grid->parentWidget();
    auto* radios = new QButtonGroup(this);
    const int firstRadio = links ? kFirstLinkRadioId : kFirstScalingRadioId;
    const int firstMark = links ? kFirstLinkMarkId : kFirstScalingMarkId;
    for (int i = 0; i < 4; ++i) {
        auto* radio = Named(new QRadioButton(QString::fromLatin1(kChoiceNames[static_cast<size_t>(i)]), box),
                            firstRadio + i);
        // The index becomes the button's id in the group. LoadControls finds the radio again with
        // button(i) and adds the same number to FirstField.
        radios->addButton(radio, i);
        auto* mark = Named(new QCheckBox(QString::fromLatin1(kM), box), firstMark + i);
        // Two choices a line, each with its M.
        grid->addWidget(radio, i / 2, 2 * (i % 2));
        grid->addWidget(mark, i / 2, 2 * (i % 2) + 1);
        connect(radio, &QRadioButton::clicked, this,
                AsAct("ParamEntryForm::OnChoice", [this, links, i] { OnChoice(links, i); }));
        connect(mark, &QCheckBox::clicked, this,
                AsAct("ParamEntryForm::OnModuleField", [this, links, i] { OnSharedMark(links, i); }));
    }
    auto* edit = Named(new QLineEdit(box), links ? kLinkId : kScalingId);
    if (links)
        DigitsOnly(edit);
    // textEdited reports typing but not setText. The reload that fills this edit after a change of
    // choice is thus not mistaken for an edit of the newly shown field.
    connect(edit, &QLineEdit::textEdited, this,
            AsAct("ParamEntryForm::OnChange", [this, links] { OnSharedEdit(links); }));
    grid->addWidget(edit, 2, 0, 1, 4);
    if (!links) {
        auto* calculate = Named(new QPushButton(QStringLiteral("Calculate"), box), kCalculateId);
        // Its dialog sets the factors: the step is named for what it did.
        calculate->setProperty("stepLabel", QStringLiteral("Calculate Scaling Factors"));
        grid->addWidget(calculate, 2, 4);
    }
    const int first = FirstField(links);
    grid->addWidget(CommentButton(box, links ? kLinkCommentId : kScalingCommentId,
                                  Slots(first, first + 3, "...,...,...,...,")),
                    2, 5);
    // Column 6 is empty and takes the spare width. The radios and the edit use columns 0 to 3,
    // Calculate column 4 and the Comment button column 5, and they stay together at the left.
    grid->setColumnStretch(6, 1);
    (links ? m_linkRadios : m_scalingRadios) = radios;
}

void ParamEntryForm::BuildInternational(QVBoxLayout* column, QWidget* page)
{
    QGridLayout* intlGrid = nullptr;
    column->addWidget(Group("International", page, intlGrid));
    AddRows(intlGrid, intlGrid->parentWidget(), InternationalRows());
}

void ParamEntryForm::ConnectButtons()
{
    // Kept for LoadControls, which refills this list on each reload.
    m_dataType = Control<QComboBox>(kDataTypeId);
    // activated is sent when the user picks an item, and not when LoadControls clears and refills
    // the list. currentIndexChanged would report those steps too and start a change of type.
    connect(m_dataType, &QComboBox::activated, this,
            AsAct("ParamEntryForm::OnSelChangeDataType", [this] { OnSelChangeDataType(); }));
    ActOnClick(kCreateDecodePathId, "ParamEntryForm::OnCreateDecodePath", [this] { OnCreateDecodePath(); });
    ActOnClick(kInsertMId, "ParamEntryForm::OnInsertM", [this] { OnInsertM(); });
    ActOnClick(kEditMinimumId, "ParamEntryForm::OnEditMinValue", [this] { OnEditValue(PF_MinimumValue); });
    ActOnClick(kEditMaximumId, "ParamEntryForm::OnEditMaxValue", [this] { OnEditValue(PF_MaximumValue); });
    ActOnClick(kEditDefaultId, "ParamEntryForm::OnEditDefaultValue", [this] { OnEditValue(PF_DefaultValue); });
    for (const IntlRow& intl : kIntlRows) {
        // A copy of the number for the lambda, which runs long after the loop has ended.
        const int field = intl.field;
        ActOnClick(kFirstIntlEditId + field - PF_IntlParameterName, "ParamEntryForm::OnEditInternationalString",
                [this, field] { OnEditInternationalString(field); });
    }
    ActOnClick(kEnumerateId, "ParamEntryForm::OnEnumerate", [this] { OnEnumerate(); });
    // A double click stands for the Enumerate button and has to obey the same rule: with a data
    // type that offers no enumeration the button is disabled, and the click does nothing.
    connect(m_enumList, &QTableWidget::cellDoubleClicked, this, AsAct("ParamEntryForm::OnEnumerate", [this] {
                if (Control<QWidget>(kEnumerateId)->isEnabled())
                    OnEnumerate();
            }));
    ActOnClick(kFixedValuesId, "ParamEntryForm::OnFixedValues", [this] { OnFixedValues(); });
    ActOnClick(kRangesId, "ParamEntryForm::OnRanges", [this] { OnRanges(); });
    ActOnClick(kCalculateId, "ParamEntryForm::OnCalculate", [this] { OnCalculate(); });
}

// ---- Showing ----

void ParamEntryForm::LoadControls()
{
    // May be null when no entry is edited. The conditions below then leave the lists empty, the
    // texts blank and the boxes unchecked, so nothing of the previous entry remains on screen.
    const ParamEntry* entry = EditedItem();
    if (entry != m_pChoicesOf) {
        // Another entry: the shared edits show their first field that is no Module.
        m_pChoicesOf = entry;
        // The button states that a change of type left behind hold for the entry they were made
        // for. They survive reloads of that entry and end here, when another one is shown.
        m_changedButtons.reset();
        m_nScalingChoice = m_nLinkChoice = -1;
        for (bool links : {false, true}) {
            int& choice = links ? m_nLinkChoice : m_nScalingChoice;
            // Stops at the first field without a Module mark. If the Multiplier is marked and the
            // Divisor is not, the choice is 1. If all four are marked it stays -1, and the shared
            // edit is shown empty and disabled.
            for (int i = 0; entry && i < 4 && choice < 0; ++i)
                if (!IsModuleField(*entry, FirstField(links) + i))
                    choice = i;
        }
    }
    const int kind = entry ? entry->GetEntryKindValue() : 0;
    Control<QLabel>(kCaptionId)->setText(entry ? ToUi("[Param] Entry - " + entry->GetKeyword())
                                               : QStringLiteral("[Param] Entry -"));

    // The data types the kind offers; the item data is the code.
    m_dataType->clear();
    // The code is stored with each item because its position in the list need not equal the code:
    // OnSelChangeDataType reads the item data, and DataTypeListIndex converts the other way to
    // find the current item.
    for (int code = 0; entry && code < DataTypeCount(kind); ++code)
        m_dataType->addItem(QString::fromLatin1(kDataTypes[static_cast<size_t>(code)].name), code);
    m_dataType->setCurrentIndex(entry ? DataTypeListIndex(kind, DataTypeCodeOf(*entry)) : -1);

    const uint32_t descriptor = entry ? DescriptorValue(entry->GetField(PF_Descriptor)) : 0;
    std::string descriptorText;
    // Other kinds keep the empty text, as ApplyFormRules hides the box for them. A Module mark on
    // the whole descriptor takes precedence over the bit text, which also needs the mask of the
    // bits left to the module.
    if (entry && IsProxy(*entry))
        descriptorText = IsModuleField(*entry, PF_Descriptor)
                             ? std::string("Module")
                             : DescriptorBitsText(descriptor, entry->m_dwDescriptorModuleMask);
    Control<QLineEdit>(kDescriptorTextId)->setText(ToUi(descriptorText));
    for (int bit = 0; bit < 16; ++bit)
        Control<QCheckBox>(kFirstBitId + bit)->setChecked(((descriptor >> bit) & 1u) != 0);

    for (bool links : {false, true}) {
        const int choice = links ? m_nLinkChoice : m_nScalingChoice;
        QButtonGroup* radios = links ? m_linkRadios : m_scalingRadios;
        // An exclusive group does not let its checked button be unchecked directly, so a choice of
        // -1 could not be shown. The rule is lifted while the four are set and restored afterwards
        // for the user's clicks.
        radios->setExclusive(false);
        for (int i = 0; i < 4; ++i) {
            radios->button(i)->setChecked(i == choice);
            const int field = FirstField(links) + i;
            Control<QCheckBox>((links ? kFirstLinkMarkId : kFirstScalingMarkId) + i)
                ->setChecked(entry && IsModuleField(*entry, field));
        }
        radios->setExclusive(true);
        // With no entry or no choice there is no field to read, and the edit is emptied. Testing
        // the choice first also keeps -1 from selecting the field in front of the group.
        const std::string_view text = entry && choice >= 0 ? entry->GetField(FirstField(links) + choice) : std::string_view();
        Control<QLineEdit>(links ? kLinkId : kScalingId)->setText(ToUi(text));
    }

    std::vector<std::pair<std::string, std::string>> pairs;
    // Pairs are numbered from 1, so the loop runs up to and including PairCount. Without an entry
    // its condition fails before the list is touched.
    for (int k = 1; entry && k <= PairCount(entry->m_enumList); ++k)
        pairs.emplace_back(std::string_view(PairFirst(entry->m_enumList, k)),
                           std::string_view(PairSecond(entry->m_enumList, k)));
    FillPairList(m_enumList, pairs);

    // The stored text breaks lines with a carriage return and a line feed. The display gets plain
    // line feeds, one for each break.
    for (const IntlRow& intl : kIntlRows)
        Control<QPlainTextEdit>(intl.id)->setPlainText(
            entry ? ToUi(ReplaceAll(entry->GetField(intl.field), "\r\n", "\n")) : QString());
    // Has to come last: the rules read the number of rows in m_enumList and the choices of the
    // shared edits, which are set above.
    ApplyFormRules();
}

void ParamEntryForm::ApplyFormRules()
{
    const ParamEntry* entry = EditedItem();
    if (!entry) {
        EnableControlsForItem(false);
        return;
    }
    // The general switch comes first, and the settings below then narrow it for this entry. In the
    // reverse order it could turn on again what a special rule had just turned off.
    EnableControlsForItem(true);
    const int kind = entry->GetEntryKindValue();
    const bool proxy = IsProxy(*entry);
    const int code = DataTypeCodeOf(*entry);
    const uint32_t descriptor = DescriptorValue(entry->GetField(PF_Descriptor));
    const bool descriptorModule = IsModuleField(*entry, PF_Descriptor);

    SetShown(Control<QWidget>(kLegendId), proxy);
    SetShown(Control<QWidget>(kNoteId), Addressable(*entry));
    SetEnabled(Control<QWidget>(kCreateDecodePathId), Addressable(*entry) && !IsModuleField(*entry, PF_LinkPath));
    SetShown(Control<QWidget>(kDescriptorTextId), proxy);
    SetShown(Control<QWidget>(kInsertMId), proxy);
    SetEnabled(Control<QWidget>(kInsertMId), !descriptorModule);
    // For a ParamN or ProxiedParamN each bit can be changed. For a ProxyParamN the bits marked M
    // are locked: a mask of 0x0800 locks bit 11 and leaves the other fifteen free. A Module mark
    // on the whole descriptor locks all sixteen.
    for (int bit = 0; bit < 16; ++bit)
        SetEnabled(Control<QWidget>(kFirstBitId + bit),
                   !proxy || (!descriptorModule && ((entry->m_dwDescriptorModuleMask >> bit) & 1u) == 0));

    // Right after a change of type, the buttons named by the change plan count. Otherwise, and
    // again after another entry has been shown, they are derived from the kind and the data type.
    const ListButtons buttons = m_changedButtons.value_or(ListButtonsOf(kind, code));
    SetEnabled(Control<QWidget>(kEnumerateId), buttons.enumerate);
    SetEnabled(m_enumList, m_enumList->rowCount() > 0);
    // Ranges belong to an enumeration: without one the button says so.
    const bool ranges = OffersRanges(*entry, buttons);
    SetEnabled(Control<QWidget>(kRangesId), ranges);
    // The reason appears when the data type allows ranges and just the enumeration is absent. In
    // the other cases null is passed in place of a reason.
    SetToolTipReason(Control<QWidget>(kRangesId), buttons.ranges && !ranges ? kRangesNeedEnumeration : nullptr);
    SetEnabled(Control<QWidget>(kFixedValuesId), buttons.fixedValues);
    SetShown(Control<QWidget>(kEnumParCommentId), AccessEnumParFlag(GetDocument(), false, false));
    const SizeAdderValues& adder = entry->SizeAdder();
    // A comment needs a line to stand on: the button works as soon as one of the three values has
    // text.
    SetEnabled(Control<QWidget>(kSizeAdderCommentId),
               !adder[0].empty() || !adder[1].empty() || !adder[2].empty());

    for (bool links : {false, true}) {
        // The descriptor decides whether scaling or links are offered, so a click on one of its
        // bits can switch a whole group on or off at the next reload.
        const bool offered = links ? OffersScalingLinks(kind, descriptor) : OffersScaling(kind, descriptor);
        const int choice = links ? m_nLinkChoice : m_nScalingChoice;
        for (int i = 0; i < 4; ++i) {
            // A field marked Module has no text of its own to edit, so its radio cannot be chosen.
            // Its mark stays available to a ProxyParamN, which can thereby get the field back.
            SetEnabled(Control<QWidget>((links ? kFirstLinkRadioId : kFirstScalingRadioId) + i),
                       offered && !IsModuleField(*entry, FirstField(links) + i));
            SetShown(Control<QWidget>((links ? kFirstLinkMarkId : kFirstScalingMarkId) + i), proxy);
        }
        SetEnabled(Control<QWidget>(links ? kLinkId : kScalingId), offered && choice >= 0);
        if (!links)
            SetEnabled(Control<QWidget>(kCalculateId), offered);
    }
}

// ---- Storing ----

void ParamEntryForm::StoreControls()
{
    // Every control writes its field when it is edited; the shared edits once more into the
    // field they show.
    ParamEntry* entry = EditedItem();
    if (!entry)
        return;
    for (bool links : {false, true}) {
        const int choice = links ? m_nLinkChoice : m_nScalingChoice;
        // A disabled edit is skipped, as its group is not offered or has no choice. A choice of -1
        // is tested as well, since adding it to FirstField would name a field outside the group.
        auto* edit = Control<QLineEdit>(links ? kLinkId : kScalingId);
        if (choice >= 0 && edit->isEnabled())
            entry->SetField(FirstField(links) + choice, FromUi(edit->text()));
    }
}

// The common path of a change that touches more than the control in the user's hand. The entry is
// normalised before the change so that the change works on the normal form, and the controls are
// reloaded after it so that dependent fields and rules follow. An empty change is valid: it serves
// edits that a dialog has already made in the entry. Without an edited item nothing happens.
void ParamEntryForm::Edit(const std::function<void(ParamEntry&)>& change)
{
    ParamEntry* entry = EditedItem();
    if (!entry)
        return;
    NormaliseOnEdit(*entry);
    change(*entry);
    ReloadControls();
    NoteEdit();
}

bool ParamEntryForm::RowEditableOnItem(const EDSItem&, int id) const
{
    // The texts whose edit changes nothing but the parameter (OnRowEdited's default), and its
    // name, which its translation takes (the tree's label follows the step).
    switch (id) {
    case kNameId:
    case kHelpId:
    case kUnitsId:
    case kDataSizeId:
    case kPrecisionId:
    case kMinimumId:
    case kMaximumId:
    case kDefaultId:
        return true;
    // Other rows are refused, among them the Module marks, the addressable box and the size adder
    // values, since OnRowEdited follows them up in further fields, comments or controls of this
    // form.
    default:
        return false;
    }
}

// The part of a row edit that needs no controls, kept apart so that it can be applied to a given
// item; OnRowEdited calls it for the shown one. The item has to be a ParamEntry, as the cast does
// not check it.
void ParamEntryForm::ItemAfterRowEdit(EDSItem& item, int id)
{
    auto& entry = static_cast<ParamEntry&>(item);
    NormaliseOnEdit(entry);
    if (id == kNameId)
        NameToTranslation(entry);
}

// Runs after the row's binding has written the field. What remains is the effect on other fields,
// on the tree and on the rules.
void ParamEntryForm::OnRowEdited(int id)
{
    ParamEntry* entry = EditedItem();
    if (!entry)
        return;
    ItemAfterRowEdit(*entry, id);
    for (const MarkRow& mark : kMarks)
        if (mark.id == id) {
            // Marks are dealt with before the other rows and leave at once: OnMarked reloads the
            // controls, which already applies the rules.
            OnMarked(mark.field, IsModuleField(*entry, mark.field));
            return;
        }
    switch (id) {
    case kNameId:
        UpdateItemInTree();
        break;
    // Bit 11 of the descriptor is the one that says Not Addressable, with the value 0x0800. A
    // descriptor of 0x0810 becomes 0x0010 when the box is ticked. Clearing the box leaves the bit
    // alone. The reload is needed in both cases, as the path, the size and the bits may show old
    // values.
    case kAddressableId:
        // An addressable parameter is no longer "Not Addressable", unless the module says so.
        if (Addressable(*entry) && !IsModuleField(*entry, PF_Descriptor) &&
            ((entry->m_dwDescriptorModuleMask >> 11) & 1u) == 0)
            entry->SetField(PF_Descriptor, DescriptorField(DescriptorValue(entry->GetField(PF_Descriptor)) & ~0x0800u));
        ReloadControls();
        break;
    case kSizeAdderMinimumId:
    case kSizeAdderMaximumId:
    case kSizeAdderDefaultId: {
        const SizeAdderValues& adder = entry->SizeAdder();
        // With the last value gone ApplyFormRules disables the Comment button, so comments left
        // behind could no longer be reached. They are removed together with the values.
        if (adder[0].empty() && adder[1].empty() && adder[2].empty()) {
            entry->m_fieldComments.Clear(kSizeAdderKeywordSlot);
            entry->m_fieldComments.Clear(kParamCommentSlots - 1);
        }
        break;
    }
    default:
        break;
    }
    ApplyFormRules();
}

// A Module mark was set or cleared (the mask holds it already): the field follows.
void ParamEntryForm::OnMarked(int field, bool on)
{
    // Relies on an edited item being present, which OnRowEdited has checked before the call.
    ParamEntry& entry = *EditedItem();
    switch (field) {
    case PF_LinkPath:
        if (on) {
            entry.SetField(PF_LinkPath, "");
            // A path supplied by the module still makes the parameter addressable, so bit 11 is
            // cleared as it is for a typed path. A descriptor left to the module, or a bit 11
            // marked M, is not touched.
            if (!IsModuleField(entry, PF_Descriptor) && ((entry.m_dwDescriptorModuleMask >> 11) & 1u) == 0)
                entry.SetField(PF_Descriptor,
                               DescriptorField(DescriptorValue(entry.GetField(PF_Descriptor)) & ~0x0800u));
        } else if (!entry.GetField(PF_LinkPathSize).empty()) {
            // Taking the mark off leaves the path empty, which would mean not addressable. If a
            // size is still stored, an empty quoted path keeps the parameter addressable; with no
            // size it ends up without a path.
            entry.SetField(PF_LinkPath, "\"\"");
        }
        break;
    case PF_Descriptor:
        // The value returns to zero when the mark is set and also when it is cleared. The mask of
        // single M bits is dropped on setting, because the mark already covers the whole field.
        entry.SetField(PF_Descriptor, "0x0000");
        if (on)
            entry.m_dwDescriptorModuleMask = 0;
        break;
    case PF_ParameterName:
        if (on) {
            entry.SetField(PF_ParameterName, "");
        }
        break;
    case PF_IntlParameterName:
    case PF_IntlEngineeringUnits:
    case PF_IntlHelpString:
        if (on) {
            // The structured value is emptied first, headers included, and the field's text is
            // then made from it. Clearing the text alone would leave the old languages in the
            // value, to reappear in the editor.
            EDSSTRINGIData& value = entry.EditIntlValue(field);
            value.RemoveAllLanguages();
            value.SetHeader0("");
            value.SetHeader1("");
            entry.SetField(field, ComplexValues::STRINGIDisplayText(value));
        }
        break;
    default:
        // Clearing a mark needs no work here, as the text was emptied when the mark was set.
        if (on)
            entry.SetField(field, "");
        break;
    }
    // One mark can alter several fields, as the Link Path does with the descriptor, so the whole
    // form is shown again and not just the marked row.
    ReloadControls();
    if (field == PF_ParameterName)
        UpdateItemInTree();
}

void ParamEntryForm::OnDescriptorBit(int bit)
{
    // Read before Edit, while the box still holds the user's click; the reload inside Edit sets
    // the boxes from the entry.
    const bool checked = Control<QCheckBox>(kFirstBitId + bit)->isChecked();
    Edit([&](ParamEntry& entry) {
        uint32_t value = DescriptorValue(entry.GetField(PF_Descriptor));
        // The shift binds tighter than the bitwise or. Checking bit 4 on 0x0001 gives 0x0001 |
        // 0x0010 = 0x0011, and unchecking it masks out that bit alone.
        value = checked ? value | 1u << bit : value & ~(1u << bit);
        entry.SetField(PF_Descriptor, DescriptorField(value));
        // The new descriptor value is what counts here, so the bit just changed already has its
        // effect. The other two kinds keep their factors and links whatever the bits say.
        if (entry.GetEntryKindValue() == kParamN) {
            // A ParamN keeps its scaling factors and links only while its Descriptor offers them.
            for (bool links : {false, true})
                if (!(links ? OffersScalingLinks(kParamN, value) : OffersScaling(kParamN, value)))
                    for (int i = 0; i < 4; ++i)
                        entry.SetField(FirstField(links) + i, "");
        }
        if (bit == 11 && checked) {
            // "Not Addressable": no Link Path.
            entry.SetField(PF_LinkPath, "");
            entry.SetField(PF_LinkPathSize, "");
            // The mark has to go as well: a Link Path marked Module keeps the path rows enabled
            // even when the text is empty, which would contradict the bit. The marks of path and
            // size are cleared together.
            if (IsModuleField(entry, PF_LinkPath)) {
                SetModuleField(entry, PF_LinkPath, false);
                SetModuleField(entry, PF_LinkPathSize, false);
            }
        }
    });
}

void ParamEntryForm::OnInsertM()
{
    ParamEntry* entry = EditedItem();
    if (!entry)
        return;
    AuxMInParamDlg dialog(this);
    dialog.m_nMask = entry->m_dwDescriptorModuleMask;
    // The edited item can change while the dialog is open. The comparison keeps a mask chosen for
    // one parameter from being stored in another; the other dialogs below are guarded in the same
    // way.
    if (dialog.DoModal() != IDOK || EditedItem() != entry)
        return;
    // The descriptor has 16 bits, and the mask is cut to the same width.
    const uint32_t mask = dialog.m_nMask & 0xFFFFu;
    Edit([&](ParamEntry& edited) {
        const uint32_t value = DescriptorValue(edited.GetField(PF_Descriptor));
        // Uses the old mask and the new one to work out the value, so it has to run before the
        // next statement overwrites the old mask.
        edited.SetField(PF_Descriptor,
                        DescriptorField(DescriptorAfterMarks(value, edited.m_dwDescriptorModuleMask, mask)));
        edited.m_dwDescriptorModuleMask = mask;
    });
}

// ---- Data type ----

Entry* ParamEntryForm::Translation() const
{
    Section* intl = GetDocument()->FindSection(kSectionKindInternationalization, 0);
    return intl && EditedItem() ? intl->FindEntryByKeyword(EditedItem()->GetKeyword()) : nullptr;
}

void ParamEntryForm::OnSelChangeDataType()
{
    ParamEntry* entry = EditedItem();
    if (!entry || m_dataType->currentIndex() < 0)
        return;
    const int previous = DataTypeCodeOf(*entry);
    const int code = m_dataType->currentData().toInt();
    // activated is also sent when the user picks the current item again. That is no change, so no
    // question is asked and no edit noted.
    if (code == previous)
        return;
    Entry* translation = Translation();
    // The plan is made while the entry still has its old type. It collects the questions, the
    // button states and what ApplyTypeChange has to do, so that a refusal below can stop before
    // anything is altered.
    const TypeChangePlan plan =
        PlanTypeChange(*entry, previous, code, translation && HooksOf(*translation).hasInternationalEnumeration(*translation));
    // The questions come one after another, and the first answer other than Yes drops the whole
    // change. No is the default button, so Enter pressed in haste loses nothing.
    for (TypeChangeQuestion question : plan.questions)
        if (GetHost().ShowMessage(QuestionText(question), MB_YESNO | MB_DEFBUTTON2 | MB_ICONEXCLAMATION) != IDYES) {
            // Nothing changed: the list shows the previous type again.
            ReloadControls();
            return;
        }
    // Set before Edit, because the reload inside it applies the rules that read this value. The
    // entry stays the same, so the reload does not reset it.
    m_changedButtons = plan.buttons;
    // The translation's enumeration and the section's count of new codes follow the type (each
    // tells the document of its change).
    auto* params = dynamic_cast<ParamSection*>(GetDocument()->FindSection(kSectionKindParams, 0));
    Edit([&](ParamEntry& edited) { ApplyTypeChange(*GetDocument(), edited, plan, translation); });
    // Compares the old code with the new one, which is why the old one was saved before the edit.
    // The warning appears when the call reports true, after the change is already stored.
    if (params && FollowNewCodeOnlyCount(*params, previous, code))
        GetHost().ShowMessage(kNewCodesWarning, MB_OK | MB_ICONEXCLAMATION);
}

// ---- Editors ----

void ParamEntryForm::OnCreateDecodePath()
{
    ParamEntry* entry = EditedItem();
    if (!entry)
        return;
    // The dialog works on local copies without the quotes. They are written to the entry, with the
    // quotes put back, only after an OK with the same parameter still edited.
    std::string path = LinkPathText(*entry);
    std::string size(entry->GetField(PF_LinkPathSize));
    if (!AuxPathDlg::EditPathField(GetHost(), "Link Path", EPathOptions::kLogical | EPathOptions::kAttribute,
                                   GetDocument()->FindSection(kSectionKindParams, 0), path, &size, false, this) ||
        EditedItem() != entry)
        return;
    Edit([&](ParamEntry& edited) {
        edited.SetField(PF_LinkPath, "\"" + path + "\"");
        edited.SetField(PF_LinkPathSize, size);
    });
}

void ParamEntryForm::OnEditValue(int field)
{
    ParamEntry* entry = EditedItem();
    if (!entry)
        return;
    const int code = DataTypeCodeOf(*entry);
    if (!HasValueEditor(code)) {
        GetHost().ShowMessage(kNoValueEditor);
        return;
    }
    const std::string text(entry->GetField(field));
    // The dialogs need a text they can start from. One that does not fit the data type is refused
    // with a message naming the field, and the field keeps what it holds.
    const ValueEditorStart start = ValueEditorStartOf(code, text);
    if (!start.accepted) {
        GetHost().ShowMessage(ValueRefusal(field));
        return;
    }
    std::string result;
    const TypeNotation notation = NotationOf(code);
    const bool date = notation == TypeNotation::Date;
    const bool timeOfDay = notation == TypeNotation::TimeOfDay;
    const bool both = notation == TypeNotation::DateAndTime;
    // One dialog serves three notations and has a string for each. For a combined type the whole
    // text goes in together with its two parts, as split by ValueEditorStartOf; for a plain date
    // or time the strings of the other notations stay empty. The result is read from the string of
    // the notation in use.
    if (date || timeOfDay || both) {
        AuxEditDATETIMEDlg dialog(GetHost(), this);
        dialog.m_nDataType = code;
        dialog.m_bDateValid = dialog.m_bTimeValid = true;
        dialog.m_strDate = date ? text : both ? start.date : std::string();
        dialog.m_strTimeOfDay = timeOfDay ? text : both ? start.timeOfDay : "";
        dialog.m_strDateAndTime = both ? text : std::string();
        if (dialog.DoModal() != IDOK)
            return;
        result = date ? dialog.m_strDate : timeOfDay ? dialog.m_strTimeOfDay : dialog.m_strDateAndTime;
    } else {
        // The duration dialogs share a base class, so the code below sets and reads the value
        // without knowing the notation. A notation that is none of the three tested falls to the
        // TIME dialog.
        std::unique_ptr<AuxEditDurationDlg> dialog;
        if (notation == TypeNotation::FTime)
            dialog = std::make_unique<AuxEditFTIMEDlg>(GetHost(), this);
        else if (notation == TypeNotation::LTime)
            dialog = std::make_unique<AuxEditLTIMEDlg>(GetHost(), this);
        else if (notation == TypeNotation::ITime)
            dialog = std::make_unique<AuxEditITIMEDlg>(GetHost(), this);
        else
            dialog = std::make_unique<AuxEditTIMEDlg>(GetHost(), this);
        dialog->m_strValue = text;
        dialog->m_bValid = true;
        if (dialog->DoModal() != IDOK)
            return;
        result = dialog->m_strValue;
    }
    // A result equal to the old text is stored as an edit too; the comparison here concerns the
    // parameter and not the value.
    if (EditedItem() == entry)
        Edit([&](ParamEntry& edited) { edited.SetField(field, result); });
}

void ParamEntryForm::OnEditInternationalString(int field)
{
    ParamEntry* entry = EditedItem();
    if (!entry)
        return;
    // Stays null when the number is not that of an international field, and nothing is opened
    // then.
    const IntlRow* intl = nullptr;
    for (const IntlRow& row : kIntlRows)
        if (row.field == field)
            intl = &row;
    // The editor works on a copy: a Cancel leaves the entry exactly as it was.
    EDSSTRINGIData value = entry->IntlValue(field);
    if (!intl || !EditSTRINGI(StandardForms().GetSTRINGIEditor(), &value, intl->name, std::string(entry->GetField(intl->plainField)), 1))
        return;
    if (EditedItem() == entry)
        Edit([&](ParamEntry& edited) {
            // The value is moved in first, and the display text is then built from the value in
            // the entry. Reading the local copy after the move would give an unspecified content.
            edited.EditIntlValue(field) = std::move(value);
            edited.SetField(field, ComplexValues::STRINGIDisplayText(edited.IntlValue(field)));
        });
}

void ParamEntryForm::OnCalculate()
{
    ParamEntry* entry = EditedItem();
    if (!entry)
        return;
    // Brings the text of the two shared edits into the entry first, so that the dialog starts from
    // what the user sees.
    StoreControls();
    CalcScaleDlg dialog(this);
    // Parallel to the list of fields below: position i of one belongs to position i of the other,
    // with the precision last. Both loops depend on this order.
    std::array<std::string*, 5> texts = {&dialog.m_strMultiplier, &dialog.m_strDivisor, &dialog.m_strBase,
                                         &dialog.m_strOffset, &dialog.m_strPrecision};
    const std::array<int, 5> fields = {PF_ScalingMultiplier, PF_ScalingDivisor, PF_ScalingBase, PF_ScalingOffset,
                                       PF_DecimalPrecision};
    for (size_t i = 0; i < fields.size(); ++i)
        *texts[i] = entry->GetField(fields[i]);
    if (dialog.DoModal() != IDOK || EditedItem() != entry)
        return;
    Edit([&](ParamEntry& edited) {
        // A field that holds the keyword Module keeps it.
        for (size_t i = 0; i < fields.size(); ++i)
            if (!IsModuleField(edited, fields[i]))
                edited.SetField(fields[i], *texts[i]);
    });
}

// ---- Scaling factors and links ----

void ParamEntryForm::OnChoice(bool links, int choice)
{
    if (!EditedItem())
        return;
    (links ? m_nLinkChoice : m_nScalingChoice) = choice;
    // Puts the text of the newly chosen field into the shared edit. It has to come before the text
    // is selected, since setting a text removes the selection.
    ReloadControls();
    auto* edit = Control<QLineEdit>(links ? kLinkId : kScalingId);
    edit->selectAll();
    edit->setFocus();
}

void ParamEntryForm::OnSharedEdit(bool links)
{
    ParamEntry* entry = EditedItem();
    const int choice = links ? m_nLinkChoice : m_nScalingChoice;
    if (!entry || choice < 0)
        return;
    // These steps resemble Edit but leave out the reload, which would set the text again while the
    // user is typing and move the cursor to its end.
    NormaliseOnEdit(*entry);
    entry->SetField(FirstField(links) + choice, FromUi(Control<QLineEdit>(links ? kLinkId : kScalingId)->text()));
    NoteEdit();
}

void ParamEntryForm::OnSharedMark(bool links, int index)
{
    const bool on = Control<QCheckBox>((links ? kFirstLinkMarkId : kFirstScalingMarkId) + index)->isChecked();
    Edit([&](ParamEntry& entry) {
        const int field = FirstField(links) + index;
        SetModuleField(entry, field, on);
        // Clearing a mark leaves the field empty as it was and changes no choice; the reload makes
        // its radio available again.
        if (!on)
            return;
        entry.SetField(field, "");
        // If the marked field is the one on display, the choice is given up. The reload that
        // follows sees the same entry and does not pick another field, so the edit becomes empty
        // and disabled until the user chooses a radio.
        int& choice = links ? m_nLinkChoice : m_nScalingChoice;
        if (choice == index)
            choice = -1;
    });
}

// ---- Lists ----

std::string ParamEntryForm::ListKeyword(const char* list) const
{
    // Needs an edited item, which each caller has checked. The keyword is the stem of the kind,
    // the name of the list and the number, so Enum for parameter 12 ends in Enum12.
    const ParamEntry& entry = *EditedItem();
    return std::string(ListStemOfKind(entry.GetEntryKindValue())) + list + std::to_string(entry.m_nNumber);
}

void ParamEntryForm::OnEnumerate()
{
    ParamEntry* entry = EditedItem();
    if (!entry)
        return;
    const bool enumPar = AccessEnumParFlag(GetDocument(), false, false);
    EnumDlg dialog(this, &GetHost());
    // The dialog gets the entry's own list and not a copy, unlike the dialogs for fixed values and
    // ranges. By the time it returns with OK the list is already changed.
    dialog.m_pEnumList = &entry->m_enumList;
    dialog.m_strDataType = entry->GetField(PF_DataType);
    dialog.m_bEnumPar = enumPar;
    if (enumPar) {
        dialog.m_strCaption = "[EnumPar] Entry - " + entry->GetKeyword();
        // In the [EnumPar] form the numbering is worked out from the data type and the minimum
        // value, and handed to the dialog in place of stored numbers.
        dialog.m_numbering = EnumParDialogNumbering(DataTypeCodeOf(*entry), entry->GetField(PF_MinimumValue));
    } else {
        dialog.m_strCaption = "[Param] Entry - " + ListKeyword("Enum");
    }
    if (dialog.DoModal() != IDOK || EditedItem() != entry)
        return;
    // The change is already in the entry; the empty edit normalises it, refreshes the form and
    // notes the edit.
    Edit([](ParamEntry&) {});
    if (!enumPar || entry->GetEntryKindValue() == kParamN || PairCount(entry->m_enumList) == 0)
        return;
    // A ProxyParamN or ProxiedParamN has no place in [EnumPar]: the document's enumerations are
    // converted into EnumN lists, all of them or none.
    if (GetHost().ShowMessage(kEnumParConversionQuestion, MB_YESNO | MB_ICONQUESTION) != IDYES) {
        // Without the conversion this kind of parameter cannot keep an enumeration, so the list
        // just entered is removed again. The same happens below when the conversion is refused.
        Edit([](ParamEntry& edited) { edited.m_enumList.clear(); });
        return;
    }
    auto* params = GetDocument()->FindSection(kSectionKindParams, 0);
    // Every enumeration of the section may change: each entry converted, and the document's
    // [EnumPar] flag, tell the document.
    const std::string refused = params ? ConvertEnumParEnumerations(*params) : entry->GetKeyword();
    if (!refused.empty()) {
        GetHost().ShowMessage(EnumParConversionRefusal(refused));
        Edit([](ParamEntry& edited) { edited.m_enumList.clear(); });
        return;
    }
    // The flag is turned off only after the conversion has succeeded. Done earlier, a refusal
    // would leave the document without the flag while its enumerations were still in the [EnumPar]
    // form.
    AccessEnumParFlag(GetDocument(), false, true);
    // Shows the form again, since the flag decides whether the [EnumPar] Comment button is
    // visible.
    Edit([](ParamEntry&) {});
}

void ParamEntryForm::OnFixedValues()
{
    ParamEntry* entry = EditedItem();
    if (!entry)
        return;
    FixedDlg dialog(this);
    dialog.m_strCaption = "[Param] Entry - " + ListKeyword("Fixed");
    // The dialog works on a copy: a Cancel leaves the entry exactly as it was.
    ParamPairList fixed = entry->FixedList();
    dialog.m_pFixedList = &fixed;
    dialog.m_pEnumList = &entry->m_enumList;
    dialog.m_strDataType = entry->GetField(PF_DataType);
    dialog.m_bEnumPar = AccessEnumParFlag(GetDocument(), false, false);
    if (dialog.m_bEnumPar && IsBitStringType(DataTypeCodeOf(*entry))) {
        bool ok = true;
        // The first string of a bit type belongs to the highest bit set in the minimum: a minimum
        // of 8 is binary 1000 and gives bit 3. A text that cannot be read as a number gives bit 0.
        const uint64_t minimum = NumberParsing::ParseUInt64(Trim(entry->GetField(PF_MinimumValue)), ok);
        dialog.m_nEnumParStartBit = ok ? static_cast<uint32_t>(HighestSetBit64(minimum)) : 0;
    }
    if (dialog.DoModal() == IDOK && EditedItem() == entry)
        Edit([&](ParamEntry& edited) { edited.EditFixedList() = std::move(fixed); });
}

void ParamEntryForm::OnRanges()
{
    // The button is offered only with an enumeration, which the ranges belong to.
    ParamEntry* entry = EditedItem();
    // The test is repeated here although the button has its own rule, so the method does nothing
    // if it is reached without an enumeration.
    if (!entry || PairCount(entry->m_enumList) == 0)
        return;
    RangesDlg dialog(GetHost(), this);
    dialog.m_strLabel = "[Param] Entry - " + ListKeyword("Ranges");
    // The dialog works on a copy: a Cancel leaves the entry exactly as it was.
    ParamPairList ranges = entry->RangesList();
    dialog.m_pRangesList = &ranges;
    dialog.m_strDataType = entry->GetField(PF_DataType);
    // OK on the ranges as they were is no edit.
    if (dialog.DoModal() != IDOK || EditedItem() != entry || ranges == entry->RangesList())
        return;
    Edit([&](ParamEntry& edited) { edited.EditRangesList() = std::move(ranges); });
}

FieldPlace ParamEntryForm::PlaceOfField(std::string_view name) const
{
    // The descriptor of a ParamN or ProxiedParamN is its bits; a ProxyParamN's is a text.
    if (name == "Descriptor") {
        // isHidden tells whether the box itself was hidden by ApplyFormRules. isVisible would also
        // be false while the form around it is not on screen, and a ProxyParamN would then be sent
        // to the bits.
        auto* text = Control<QWidget>(kDescriptorTextId);
        return text && !text->isHidden() ? text : Control<QWidget>(kFirstBitId);
    }
    // The values of a ProxyParamSizeAdderN are boxes of its group, whose rows are labelled as
    // rows of the parameter's own are.
    static constexpr std::pair<std::string_view, int> kSizeAdder[] = {
        {"ProxyParamSizeAdder: Min Value", kSizeAdderMinimumId},
        {"ProxyParamSizeAdder: Max Value", kSizeAdderMaximumId},
        {"ProxyParamSizeAdder: Default", kSizeAdderDefaultId},
    };
    for (const auto& [field, id] : kSizeAdder)
        if (name == field)
            return Control<QWidget>(id);
    // The base class is asked after the size adder names, which are more specific, and before the
    // tables below, which catch names it does not resolve.
    if (FieldPlace row = CGenericForm::PlaceOfField(name))
        return row;
    static constexpr std::pair<std::string_view, int> kOwnControls[] = {
        {"Reserved", kReservedId},           {"Link Path Size", kLinkPathSizeId},
        {"Link Path", kLinkPathId},
        {"Data Type", kDataTypeId},          {"Data Size (in bytes)", kDataSizeId},
        {"Parameter Name", kNameId},         {"Units String", kUnitsId},
        {"Help String", kHelpId},            {"Min Value", kMinimumId},
        {"Max Value", kMaximumId},           {"Default Value", kDefaultId},
        {"Decimal Precision", kPrecisionId},
    };
    for (const auto& [field, id] : kOwnControls)
        if (name == field)
            return Control<QWidget>(id);
    // A pair of the enumeration is its row, the value or the text current.
    for (const auto& [word, column] : {std::pair{"value", 0}, std::pair{"text", 1}})
        if (ListPlace::Of(name, word) > 0)
            return ListPlace::Field(m_enumList, name, word, column);
    // The lists, written under keywords of their own (compare/EntryFields.h names them), are
    // edited through their buttons; so are the pairs of the fixed bits and the ranges.
    for (const auto& [word, id] : {std::pair{"fixed bit", kFixedValuesId}, std::pair{"range", kRangesId}})
        if (ListPlace::Of(name, word) > 0)
            return Control<QWidget>(id);
    static constexpr std::pair<std::string_view, int> kLists[] = {
        {"Enumeration", kEnumerateId},
        {"Ranges", kRangesId},
        {"Fixed Values", kFixedValuesId},
    };
    for (const auto& [list, id] : kLists)
        if (name == list)
            return Control<QWidget>(id);
    // The four scaling factors and the four links share an edit each: the radio button of the
    // one asked for switches it, as a click would.
    static constexpr std::string_view kScaling[] = {"Scaling Multiplier", "Scaling Divisor", "Scaling Base",
                                                    "Scaling Offset"};
    // In the same order as kScaling and the PF_ fields, because the index found here is handed to
    // OnChoice as the choice.
    static constexpr std::string_view kLinks[] = {"Multiplier Link", "Divisor Link", "Base Link", "Offset Link"};
    for (bool links : {false, true})
        for (int i = 0; i < 4; ++i) {
            if (name != (links ? kLinks : kScaling)[i])
                continue;
            // Finding a place changes nothing, but the returned callback switches the shared edit
            // when it runs, and for that it needs a form that is not const.
            auto* form = const_cast<ParamEntryForm*>(this);
            return FieldPlace(Control<QWidget>(links ? kLinkId : kScalingId), [form, links, i] {
                auto* radio = form->Control<QWidget>((links ? kFirstLinkRadioId : kFirstScalingRadioId) + i);
                // A disabled radio belongs to a field that is marked Module or not offered, and
                // the edit then stays as it is. A choice already current is left alone too, as
                // OnChoice would reload the form and take the focus for nothing.
                if (radio && radio->isEnabled() && (links ? form->m_nLinkChoice : form->m_nScalingChoice) != i)
                    form->OnChoice(links, i);
            });
        }
    // A name that matches nothing has no place in this form.
    return nullptr;
}

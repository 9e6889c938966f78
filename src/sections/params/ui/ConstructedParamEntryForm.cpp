/*
 * Builds and runs the form for the three kinds of constructed parameter. Build lays out the
 * controls once, LoadControls fills them from the edited entry, and ApplyFormRules then sets what
 * is visible and enabled. Each edit handler fetches the entry anew, brings its descriptor text and
 * bits into step through Normalise, and changes the entry. Handlers whose change shows in other
 * controls reload the form afterwards. The Module boxes and the M marks matter just for a
 * ProxyConstructedParamN.
 */
#include "sections/params/ui/ConstructedParamEntryForm.h"

#include "ui/Cp1252Text.h"
#include "document/CTARNODoc.h"
#include "editors/ui/AuxPathDlg.h"
#include "model/ComplexValues.h"
#include "sections/params/ConstructedDescriptor.h"
#include "sections/params/ParamDescriptorText.h"
#include "sections/params/ui/ConstructedParaInsertDialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

using Form = ConstructedParamEntryForm;

// Indexed by the value of MemberSet and then by the member from 0, so the order of the rows has to
// follow that enumeration, here and in kMemberModuleIds.
const std::array<std::array<int, kMemberSlots>, kMemberSetCount> Form::kMemberIds = {{
    {2286, 1049, 1050, 1053, 1057, 1079},
    {1058, 1059, 1060, 1061, 1062, 1078},
    {2287, 1051, 1052, 1064, 1066, 1075},
    {2289, 1067, 1068, 1069, 1070, 1076},
    {2291, 1071, 1072, 1073, 1074, 1077},
}};

const std::array<std::array<int, kMemberSlots>, kMemberSetCount> Form::kMemberModuleIds = {{
    {2284, 2296, 2297, 2298, 2299, 2327},
    {1358, 1360, 1361, 1362, 1363, 1364},
    {2300, 2301, 2302, 2303, 2304, 2323},
    {2305, 2306, 2307, 2308, 2309, 2324},
    {2310, 2311, 2312, 2313, 2314, 2325},
}};

namespace {

using Row = FieldRow<ConstructedParamEntry>;

constexpr const char* kModule = "insert \"Module\"";
constexpr const char* kNote =
    "NOTE: If you leave the Link Path field empty, the attribute will be addressed as the data attribute "
    "(instance attribute 1) of the Nth instance of the Parameter Object.";
constexpr std::array<const char*, kMemberSlots> kMemberNames = {"First", "Second", "Third", "Fourth", "Fifth", "Sixth"};

// The member sets: their field, title and Comment button.
struct MemberSetRow {
    MemberSet set;
    int field;
    const char* title;
    int commentId;
};
// Building, loading and the form rules all walk this table. The title is the caption of the group
// and also the field name that PlaceOfField looks for, so changing it changes both.
constexpr MemberSetRow kMemberSets[] = {
    {MS_Units, CF_MemberUnits, "Member Unit String", 2285},
    {MS_Help, CF_MemberHelp, "Member Help String", 1111},
    {MS_Min, CF_MemberMin, "Min", 2288},
    {MS_Max, CF_MemberMax, "Max", 2290},
    {MS_Default, CF_MemberDefault, "Default", 2292},
};

// The position in the list is the code stored in m_nDataType, so the order must not change:
// ETH_MAC_ADDR is 3.
constexpr std::array<const char*, 4> kDataTypeNames = {"Reserved", "SIGNED_ODOMETER", "ODOMETER", "ETH_MAC_ADDR"};
// The first id of the descriptor boxes that are never settable, in bit order.
constexpr int kFirstFixedBitId = 2347;

bool IsProxy(const ConstructedParamEntry& entry)
{
    return entry.GetEntryKindValue() == EntryKindValue(EK_ProxyConstructedParam);
}

bool ProxyOnly(const ConstructedParamEntry& entry, const CTARNODoc&)
{
    return IsProxy(entry);
}

// A flag left in an entry of another kind has no effect, as the kind is asked first.
bool IsModule(const ConstructedParamEntry& entry, int field)
{
    return IsProxy(entry) && entry.IsModule(field);
}

// Reading goes through IsModule and so gives false for an entry that is no proxy; writing sets the
// stored flag directly.
FlagBinding<ConstructedParamEntry> ModuleFlag(int field)
{
    return {[field](const ConstructedParamEntry& entry) { return IsModule(entry, field); },
            [field](ConstructedParamEntry& entry, bool on) { entry.m_bModule[static_cast<size_t>(field)] = on; }};
}

// The reference points into the entry itself, so edits of the comments land there at once, and it
// is valid just as long as the entry lives.
CommentBinding<ConstructedParamEntry> FieldComments(int field)
{
    return {[field](ConstructedParamEntry& entry) {
                return CommentRef{&entry.m_fieldComments[static_cast<size_t>(field)].before,
                                  &entry.m_fieldComments[static_cast<size_t>(field)].behind};
            },
            [](const ConstructedParamEntry&) { return std::string("...,"); }};
}

// A field with its Module box (shown for a ProxyConstructedParamN) and its Comment button.
Row FieldRowOf(const char* label, FieldKind kind, int id, int moduleId, int commentId, int field,
               TextBinding<ConstructedParamEntry> text)
{
    return {.label = label, .kind = kind, .id = id, .commentId = commentId, .mark = {kModule, moduleId},
            .text = std::move(text), .marked = ModuleFlag(field), .comments = FieldComments(field),
            .markShown = ProxyOnly};
}

std::vector<Row> HeadRows()
{
    return {FieldRowOf("Link Path", FieldKind::Text, Form::kLinkPathId, Form::kLinkPathModuleId, 2263, CF_LinkPath,
                       Bind::Text(&ConstructedParamEntry::m_strLinkPath))};
}

std::vector<Row> DescriptorRows()
{
    // The row has no text binding: the line is read-only, since its text follows from the bits and
    // M marks, and LoadControls fills it.
    return {{.label = "Descriptor", .kind = FieldKind::Custom, .id = Form::kDescriptorTextId, .commentId = 2265,
             .mark = {kModule, Form::kDescriptorModuleId}, .marked = ModuleFlag(CF_Descriptor),
             .comments = FieldComments(CF_Descriptor), .markShown = ProxyOnly, .make = [](QWidget* parent) {
                 auto* text = new QLineEdit(parent);
                 text->setReadOnly(true);
                 return text;
             }}};
}

std::vector<Row> FieldRows()
{
    std::vector<Row> rows;
    Row type = FieldRowOf("Data Type Code", FieldKind::Choice, Form::kDataTypeId, Form::kDataTypeModuleId, 2275,
                          CF_DataType, {});
    type.items = {kDataTypeNames.begin(), kDataTypeNames.end()};
    // A code read from a file that is no type of the list chooses none.
    type.choice = {[](const ConstructedParamEntry& entry) {
                       // The codes 0 to 3 choose their name; a code such as 7 or -2 gives -1 and
                       // remains in the entry until the user picks a type.
                       return entry.m_nDataType >= 0 && entry.m_nDataType < static_cast<int>(kDataTypeNames.size())
                                  ? entry.m_nDataType
                                  : -1;
                   },
                   [](ConstructedParamEntry& entry, int index) {
                       // Another type gives the members its defaults; the same type changes nothing.
                       if (index < 0 || index == entry.m_nDataType)
                           return;
                       // The code is stored before the call, because SetMemberDefaults has to work
                       // from the new type.
                       entry.m_nDataType = index;
                       entry.SetMemberDefaults();
                   }};
    rows.push_back(type);
    rows.push_back(FieldRowOf("Data Size (in Bytes)", FieldKind::Number, Form::kDataSizeId, Form::kDataSizeModuleId,
                              2276, CF_DataSize, Bind::Text(&ConstructedParamEntry::m_strDataSize)));
    // The entry's name is its Name.
    rows.push_back(FieldRowOf("Name", FieldKind::Text, Form::kNameId, Form::kNameModuleId, 2280, CF_Name,
                              Bind::String<ConstructedParamEntry>(&ConstructedParamEntry::m_strName)));
    rows.push_back(FieldRowOf("Units String", FieldKind::Lines, Form::kUnitsId, Form::kUnitsModuleId, 1113,
                              CF_UnitsString, Bind::String(&ConstructedParamEntry::m_strUnits)));
    rows.push_back(FieldRowOf("Help String", FieldKind::Lines, Form::kHelpId, Form::kHelpModuleId, 2283, CF_HelpString,
                              Bind::String(&ConstructedParamEntry::m_strHelp)));
    return rows;
}

std::vector<Row> TailRows()
{
    // The count is part of the caption and cannot be edited; the row is there for its comment.
    return {{.label = "Type Specific Field Count: 1", .kind = FieldKind::Heading, .commentId = 1115,
             .comments = FieldComments(CF_TypeSpecificFieldCount)},
            // A text that is no number keeps the value the field had.
            FieldRowOf("Type Specific Field", FieldKind::Text, Form::kTypeSpecificId, Form::kTypeSpecificModuleId, 1114,
                       CF_TypeSpecificField, Bind::Number(&ConstructedParamEntry::m_nTypeSpecificField))};
}

// Callers get the group back from the grid through parentWidget, as the grid is installed as the
// layout of the group.
QGroupBox* Group(const char* title, QWidget* parent, QGridLayout*& grid)
{
    auto* group = new QGroupBox(QString::fromLatin1(title), parent);
    grid = new QGridLayout(group);
    return group;
}

}  // namespace

ConstructedParamEntryForm::ConstructedParamEntryForm(CTARNODoc& doc, FormServices* services, QWidget* parent)
    : TypedForm(doc, services,
                FormKinds::Entries(kSectionKindParams,
                                   {EK_ConstructedParam, EK_ProxyConstructedParam, EK_ProxiedConstructedParam}),
                parent)
{
    setObjectName(QStringLiteral("ConstructedParamEntryForm"));
    Build();
}

// Lays out the page from top to bottom: caption, link path, descriptor, fields, member sets and
// the type specific field. Nothing here depends on an entry; controls that some entries do not
// need are made all the same and hidden later by ApplyFormRules.
void ConstructedParamEntryForm::Build()
{
    QWidget* page = MakeScrollPage();
    auto* column = new QVBoxLayout(page);

    auto* header = new QHBoxLayout;
    header->addWidget(Named(new QLabel(QStringLiteral("[Param] Entry -"), page), kCaptionId), 1);
    header->addWidget(CommentButton(page, kKeywordCommentId,
                                    {[](ConstructedParamEntry& entry) {
                                         return CommentRef{&entry.m_keywordComments.before,
                                                           &entry.m_keywordComments.behind};
                                     },
                                     [](const ConstructedParamEntry& entry) { return entry.GetKeyword() + " ="; }}));
    column->addLayout(header);

    auto* head = new QGridLayout;
    const FieldGrid laid = AddRows(head, page, HeadRows());
    auto* note = Named(new QLabel(QString::fromLatin1(kNote), page), kNoteId);
    note->setWordWrap(true);
    // AddRows reports the first free line and the number of columns, so the note and the button
    // stay below the rows even when rows are added.
    head->addWidget(note, laid.nextLine, 0, 1, laid.columnCount);
    head->addWidget(Named(new QPushButton(QStringLiteral("Create/Decode Path"), page), kCreateDecodePathId),
                    laid.nextLine + 1, 0);
    column->addLayout(head);

    QGridLayout* descriptorGrid = nullptr;
    column->addWidget(Group("Descriptor", page, descriptorGrid));
    QWidget* descriptorBox = descriptorGrid->parentWidget();
    const FieldGrid descriptor = AddRows(descriptorGrid, descriptorBox, DescriptorRows());
    auto* bits = new QVBoxLayout;
    bits->addWidget(Named(new QPushButton(QStringLiteral("Insert M"), descriptorBox), kInsertMId), 0, Qt::AlignLeft);
    // Boxes that cannot be set take consecutive ids as they come up in bit order, while the
    // settable ones have their ids in kBitIds. A change of the settable bits therefore shifts the
    // ids of the fixed boxes.
    int fixedId = kFirstFixedBitId;
    for (int bit = 0; bit < 16; ++bit) {
        const QString caption = QString::fromLatin1(kDescriptorBitNames[static_cast<size_t>(bit)]);
        const auto settable = std::find(kSettableDescriptorBits.begin(), kSettableDescriptorBits.end(), bit);
        if (settable == kSettableDescriptorBits.end()) {
            auto* box = Named(new QCheckBox(caption, descriptorBox), fixedId++);
            box->setEnabled(false);
            bits->addWidget(box);
            continue;
        }
        // The handler gets the position among the settable bits, not the bit number, as kBitIds
        // and both bit arrays of the entry are indexed that way.
        const auto index = static_cast<size_t>(settable - kSettableDescriptorBits.begin());
        auto* box = Named(new QCheckBox(caption, descriptorBox), kBitIds[index]);
        bits->addWidget(box);
        // The signal clicked comes from the user and not from setChecked, so LoadControls can set
        // the boxes without starting an edit.
        connect(box, &QCheckBox::clicked, this,
                AsAct("ConstructedParamEntryForm::OnDescriptorBit", [this, index] { OnDescriptorBit(index); }));
    }
    descriptorGrid->addLayout(bits, descriptor.nextLine, 0, 1, descriptor.columnCount);

    auto* fields = new QGridLayout;
    AddRows(fields, page, FieldRows());
    column->addLayout(fields);
    for (int id : {kUnitsId, kHelpId}) {
        auto* lines = Control<QPlainTextEdit>(id);
        // Room for three lines of text in the current font, plus 12 pixels for frame and margins.
        lines->setFixedHeight(lines->fontMetrics().lineSpacing() * 3 + 12);
    }

    // The member sets, one row per member.
    for (const MemberSetRow& setRow : kMemberSets) {
        QGridLayout* grid = nullptr;
        column->addWidget(Group(setRow.title, page, grid));
        QWidget* box = grid->parentWidget();
        grid->addWidget(CommentButton(box, setRow.commentId, FieldComments(setRow.field)), 0, 3);
        const MemberSet set = setRow.set;
        const auto s = static_cast<size_t>(set);
        // Every set gets all of its rows here, since the number of members in use depends on the
        // entry shown.
        for (int member = 0; member < kMemberSlots; ++member) {
            const auto m = static_cast<size_t>(member);
            QLabel* label = new QLabel(QString::fromLatin1(kMemberNames[m]), box);
            // The sixth label needs an id because ApplyFormRules shows and hides it.
            if (member == kMemberSlots - 1)
                Named(label, kSixthLabelIds[s]);
            auto* edit = Named(new QLineEdit(box), kMemberIds[s][m]);
            auto* module = Named(new QCheckBox(QString::fromLatin1(kModule), box), kMemberModuleIds[s][m]);
            grid->addWidget(label, member + 1, 0);
            grid->addWidget(edit, member + 1, 1);
            grid->addWidget(module, member + 1, 2);
            // Like clicked for the boxes, textEdited is not sent for setText, so loading an entry
            // does not call OnMemberEdited.
            connect(edit, &QLineEdit::textEdited, this, AsAct("ConstructedParamEntryForm::OnChange", [this, set, member] {
                        OnMemberEdited(set, member);
                    }));
            connect(module, &QCheckBox::clicked, this,
                    AsAct("ConstructedParamEntryForm::OnModuleField", [this, set, member] {
                        OnMemberModule(set, member);
                    }));
        }
        grid->setColumnStretch(1, 1);
    }

    auto* tail = new QGridLayout;
    AddRows(tail, page, TailRows());
    column->addLayout(tail);
    column->addStretch();

    ActOnClick(kInsertMId, "ConstructedParamEntryForm::OnInsertM", [this] { OnInsertM(); });
    ActOnClick(kCreateDecodePathId, "ConstructedParamEntryForm::OnCreateDecodePath", [this] { OnCreateDecodePath(); });
}

QLineEdit* ConstructedParamEntryForm::Member(MemberSet set, int member) const
{
    return Control<QLineEdit>(kMemberIds[static_cast<size_t>(set)][static_cast<size_t>(member)]);
}

QCheckBox* ConstructedParamEntryForm::MemberModule(MemberSet set, int member) const
{
    return Control<QCheckBox>(kMemberModuleIds[static_cast<size_t>(set)][static_cast<size_t>(member)]);
}

// ---- Fields ----

FieldPlace ConstructedParamEntryForm::PlaceOfField(std::string_view name) const
{
    // The descriptor of a ConstructedParamN or ProxiedConstructedParamN is its bits; a
    // ProxyConstructedParamN's is a text as well.
    if (name == "Descriptor") {
        // isHidden tells whether the line itself was hidden by ApplyFormRules. It does not depend
        // on the form being on screen, as isVisible would.
        auto* text = Control<QWidget>(kDescriptorTextId);
        return text && !text->isHidden() ? text : Control<QWidget>(kBitIds[0]);
    }
    // A member set is shown by its whole group box, which is the parent of its first edit line.
    for (const MemberSetRow& setRow : kMemberSets)
        if (name == setRow.title)
            return Member(setRow.set, 0)->parentWidget();
    return CGenericForm::PlaceOfField(name);
}

// ---- Showing ----

void ConstructedParamEntryForm::LoadControls()
{
    const ConstructedParamEntry* entry = EditedItem();
    Control<QLabel>(kCaptionId)->setText(entry ? ToUi("[Param] Entry - " + entry->GetKeyword())
                                               : QStringLiteral("[Param] Entry -"));
    // proxy is true just when there is an entry, so the tests further down may use the entry after
    // proxy without asking for null again.
    const bool proxy = entry && IsProxy(*entry);
    // A proxy has its bits stored beside the text, because the text can hold M places as well. For
    // the other kinds the text is the source, and the bits are read from it.
    const DescriptorBits bits = !entry ? DescriptorBits{}
                                : proxy ? entry->m_bDescriptorBits
                                        : ConstructedDescriptorBits(entry->m_strDescriptor);
    for (size_t i = 0; i < kBitIds.size(); ++i)
        Control<QCheckBox>(kBitIds[i])->setChecked(bits[i] != 0);
    std::string text;
    // For other kinds the text stays empty, and ApplyFormRules hides the line.
    if (proxy)
        text = IsModule(*entry, CF_Descriptor) ? std::string("Module") : entry->m_strDescriptor;
    Control<QLineEdit>(kDescriptorTextId)->setText(ToUi(text));
    for (const MemberSetRow& setRow : kMemberSets)
        for (int member = 0; member < kMemberSlots; ++member) {
            const auto m = static_cast<size_t>(member);
            // The unit and help strings are strings of the file: shown as typed.
            const std::string& text = entry ? entry->Members(setRow.set)[m] : std::string();
            const bool string = setRow.set == MS_Units || setRow.set == MS_Help;
            Member(setRow.set, member)->setText(ToUi(string ? ComplexValues::UnescapeQuotes(text) : text));
            MemberModule(setRow.set, member)->setChecked(proxy && entry->IsMemberModule(setRow.set, member));
        }
    // The rules depend on the entry just loaded, so they have to follow every load.
    ApplyFormRules();
}

void ConstructedParamEntryForm::ApplyFormRules()
{
    const ConstructedParamEntry* entry = EditedItem();
    if (!entry) {
        EnableControlsForItem(false);
        return;
    }
    // The general switch comes first; the lines below then disable single controls again, which a
    // later call would undo.
    EnableControlsForItem(true);
    const bool proxy = IsProxy(*entry);
    const bool descriptorModule = IsModule(*entry, CF_Descriptor);
    Control<QWidget>(kCreateDecodePathId)->setEnabled(!IsModule(*entry, CF_LinkPath));
    Control<QWidget>(kDescriptorTextId)->setVisible(proxy);
    Control<QWidget>(kInsertMId)->setVisible(proxy);
    Control<QWidget>(kInsertMId)->setEnabled(!descriptorModule);
    // For a proxy, a bit marked M is left to the module and cannot be ticked, and with the whole
    // descriptor given as Module none can. Other kinds have all settable bits enabled.
    for (size_t i = 0; i < kBitIds.size(); ++i)
        Control<QWidget>(kBitIds[i])->setEnabled(!proxy || (!descriptorModule && entry->m_bDescriptorBitsM[i] == 0));
    // With a count of 5, the edit lines of the members 0 to 4 are visible and the sixth is hidden
    // together with its label. Hidden members keep their texts in the entry.
    const int count = entry->MemberCount();
    for (const MemberSetRow& setRow : kMemberSets) {
        for (int member = 0; member < kMemberSlots; ++member) {
            const bool shown = member < count;
            const bool module = proxy && entry->IsMemberModule(setRow.set, member);
            Member(setRow.set, member)->setVisible(shown);
            Member(setRow.set, member)->setEnabled(!module);
            MemberModule(setRow.set, member)->setVisible(shown && proxy);
        }
        Control<QWidget>(kSixthLabelIds[static_cast<size_t>(setRow.set)])->setVisible(count == kMemberSlots);
    }
}

// ---- Editing ----

void ConstructedParamEntryForm::Normalise(ConstructedParamEntry& entry) const
{
    // A proxy is left alone: its text can carry M places, and building it from the bits would lose
    // them.
    if (IsProxy(entry))
        return;
    // Reading the text into bits and writing it back gives one notation and leaves text and bits
    // saying the same, which OnDescriptorBit relies on.
    const DescriptorBits bits = ConstructedDescriptorBits(entry.m_strDescriptor);
    entry.m_strDescriptor = ConstructedDescriptorValue(bits);
    entry.m_bDescriptorBits = bits;
}

// Runs after the binding of a row has changed the entry, and adds what follows from that change.
// The id is that of the edited control, either the field itself or its Module box.
void ConstructedParamEntryForm::OnRowEdited(int id)
{
    ConstructedParamEntry* entry = EditedItem();
    if (!entry)
        return;
    Normalise(*entry);
    switch (id) {
    // Both the name and its Module box lead to a refresh of the entry's line in the tree.
    case kNameId:
    case kNameModuleId:
        UpdateItemInTree();
        break;
    case kLinkPathModuleId:
        // Ticking the box drops the typed path, so clearing it later leaves an empty path and does
        // not bring the old one back.
        if (IsModule(*entry, CF_LinkPath))
            entry->m_strLinkPath.clear();
        ReloadControls();
        break;
    case kDescriptorModuleId:
        // The bits go with the Module box; clearing it starts the bits anew.
        entry->m_bDescriptorBits = {};
        entry->m_bDescriptorBitsM = {};
        // With the box ticked the old text stays in the entry, while LoadControls shows Module in
        // its place. Clearing the box gives sixteen zero bits.
        if (!IsModule(*entry, CF_Descriptor))
            entry->m_strDescriptor = "0b0000000000000000";
        ReloadControls();
        break;
    // A new type has given the members other values and may change how many are shown, so all of
    // them are loaded again.
    case kDataTypeId:
        ReloadControls();
        break;
    default:
        break;
    }
    ApplyFormRules();
}

void ConstructedParamEntryForm::OnDescriptorBit(size_t index)
{
    ConstructedParamEntry* entry = EditedItem();
    if (!entry)
        return;
    // For an entry that is no proxy this fills the bit array from the text first. Without it, the
    // value written below could take the other bits from an array that does not match the text.
    Normalise(*entry);
    const bool checked = Control<QCheckBox>(kBitIds[index])->isChecked();
    if (IsProxy(*entry)) {
        entry->m_bDescriptorBits[index] = checked ? 1 : 0;
        // The text is written from the bits and the M marks together, so a mark set earlier
        // survives the click.
        WriteDescriptorPlaces(entry->m_strDescriptor, entry->m_bDescriptorBits, entry->m_bDescriptorBitsM);
    } else {
        entry->m_bDescriptorBits[index] = checked ? 1 : 0;
        entry->m_strDescriptor = ConstructedDescriptorValue(entry->m_bDescriptorBits);
    }
    ReloadControls();
    NoteEdit();
}

void ConstructedParamEntryForm::OnInsertM()
{
    ConstructedParamEntry* entry = EditedItem();
    if (!entry)
        return;
    ConstructedParaInsertDialog dialog(this);
    // The dialog works on a copy of the marks, so Cancel leaves the entry as it was.
    dialog.m_bM = entry->m_bDescriptorBitsM;
    // Events go on while the dialog is open, and another entry may be the edited one when it
    // closes. The pointer is compared before it is used again.
    if (dialog.DoModal() != IDOK || EditedItem() != entry)
        return;
    entry->m_bDescriptorBitsM = dialog.m_bM;
    WriteDescriptorPlaces(entry->m_strDescriptor, entry->m_bDescriptorBits, entry->m_bDescriptorBitsM);
    ReloadControls();
    NoteEdit();
}

void ConstructedParamEntryForm::OnCreateDecodePath()
{
    ConstructedParamEntry* entry = EditedItem();
    if (!entry)
        return;
    // The path is edited in a copy and stored only after the dialog succeeds with the same entry
    // still being edited. Normalise also waits until then, so cancelling changes nothing.
    std::string path = entry->m_strLinkPath;
    if (!AuxPathDlg::EditPathField(GetHost(), "Link Path", EPathOptions::kLogical | EPathOptions::kPadded,
                                   GetDocument()->FindSection(kSectionKindParams, 0), path, nullptr, false, this) ||
        EditedItem() != entry)
        return;
    Normalise(*entry);
    entry->m_strLinkPath = path;
    ReloadControls();
    NoteEdit();
}

void ConstructedParamEntryForm::OnMemberEdited(MemberSet set, int member)
{
    ConstructedParamEntry* entry = EditedItem();
    if (!entry)
        return;
    Normalise(*entry);
    // There is no reload here: setting the text again while the user types would move the cursor
    // to the end of the line.
    entry->Members(set)[static_cast<size_t>(member)] = FromUi(Member(set, member)->text());
    NoteEdit();
}

void ConstructedParamEntryForm::OnMemberModule(MemberSet set, int member)
{
    ConstructedParamEntry* entry = EditedItem();
    if (!entry)
        return;
    Normalise(*entry);
    // The text stays: a member marked Module is written as Module.
    entry->m_bMemberModule[static_cast<size_t>(set)][static_cast<size_t>(member)] =
        MemberModule(set, member)->isChecked();
    // The reload runs the form rules again, which lock the edit line of a member marked Module and
    // free it when the mark is taken away.
    ReloadControls();
    NoteEdit();
}

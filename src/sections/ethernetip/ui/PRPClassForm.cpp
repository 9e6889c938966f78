/*
 * Shows an object class section with two tables, each a Yes/No support and a size that can be
 * edited only with Yes. kTables describes both, so one loop makes their rows and the other methods
 * reach either table through its description. A click goes from YesNoChoice to Choose, which
 * changes the entry, marks the edit and applies the row rules. LoadControls goes the other way,
 * from the entry to the buttons.
 */
#include "sections/ethernetip/ui/PRPClassForm.h"

#include "sections/ethernetip/ui/YesNoChoice.h"

namespace {

// The two tables: support and size, their controls, and their items of the comment arrays
// (support 2k, size 2k + 1).
struct Table {
    const char* caption;
    const char* supportLabel;
    // Pointers to members let the same code read and write the fields of either table. A support
    // of 1 is Yes; other values show as No.
    int PRPClassEntry::*support;
    std::string PRPClassEntry::*size;
    int yes;
    int no;
    int supportComment;
    int sizeId;
    int sizeComment;
};
// The order matters: index 0 uses the comment items 0 and 1, index 1 the items 2 and 3, and Choose
// takes the same index.
const Table kTables[] = {
    {"Proxy Table Support", "Proxy_Table_Support = ...;", &PRPClassEntry::m_bProxyTableSupport,
     &PRPClassEntry::m_strMaxProxyTableSize, PRPClassForm::kProxyYesId, PRPClassForm::kProxyNoId,
     PRPClassForm::kProxyCommentId, PRPClassForm::kProxySizeId, PRPClassForm::kProxySizeCommentId},
    {"Nodes Table Support", "Node_Table_Support = ...;", &PRPClassEntry::m_bNodesTableSupport,
     &PRPClassEntry::m_strMaxNodesTableSize, PRPClassForm::kNodesYesId, PRPClassForm::kNodesNoId,
     PRPClassForm::kNodesCommentId, PRPClassForm::kNodesSizeId, PRPClassForm::kNodesSizeCommentId},
};

CommentBinding<PRPClassEntry> TableComments(size_t item, std::string label)
{
    // Keeps the index of the item and looks the strings up in the entry it is handed, so the
    // binding is not tied to one entry.
    return {[item](PRPClassEntry& entry) {
                return CommentRef{&entry.m_tableComments[item].before, &entry.m_tableComments[item].behind};
            },
            [label = std::move(label)](const PRPClassEntry&) { return label; }};
}

}  // namespace

PRPClassForm::PRPClassForm(CTARNODoc& doc, FormServices* services, QWidget* parent)
    : CObjectClassGenericForm(doc, services, FormKinds::Sections({kSectionKindPRP}), parent)
{
    setObjectName(QStringLiteral("PRPClassForm"));
    std::vector<Row> rows = {HeadingRow("[PRP Class] Section", kSectionCommentId, "[PRP Class]")};
    for (Row& value : ValueRows())
        rows.push_back(std::move(value));
    for (int k = 0; k < 2; ++k) {
        const Table& table = kTables[k];
        const size_t item = static_cast<size_t>(2 * k);
        rows.push_back({.label = table.caption,
                        .kind = FieldKind::Custom,
                        .commentId = table.supportComment,
                        .comments = TableComments(item, table.supportLabel),
                        .make = [this, k, table](QWidget* parent) {
                            // The callback outlives the loop, so it holds k, the id of the Yes
                            // button and the table by value.
                            return YesNoChoice::Make(parent, table.yes, table.no, [this, k, id = table.yes](bool yes) {
                                // A choice is one step at once, named as its row.
                                Act act(*this, Control<QWidget>(id), Act::Kind::Click);
                                Choose(k, yes);
                            });
                        }});
        // The size counts only with Yes.
        rows.push_back({.label = "Max Table Size",
                        .kind = FieldKind::Number,
                        .id = table.sizeId,
                        .commentId = table.sizeComment,
                        .text = Bind::Text<PRPClassEntry>(table.size),
                        .comments = TableComments(item + 1, "Max_Table_Size = ...;"),
                        .enabled = [support = table.support](const PRPClassEntry& entry, const CTARNODoc&) {
                            // The rule reads the support from the entry and not from the buttons,
                            // so Choose must store it before the rules are applied.
                            return entry.*support == 1;
                        }});
    }
    ClassPage page = BeginClassPage(rows);
    EndClassPage(page);
}

void PRPClassForm::LoadControls()
{
    CObjectClassGenericForm::LoadControls();
    const PRPClassEntry* entry = EditedItem();
    // Without an edited entry both pairs show No.
    for (const Table& table : kTables)
        YesNoChoice::Show(this, table.yes, entry && entry->*table.support == 1);
}

void PRPClassForm::Choose(int table, bool yes)
{
    PRPClassEntry* entry = EditedItem();
    // The index is checked against the two tables before it reaches kTables.
    if (!entry || table < 0 || table > 1)
        return;
    const Table& chosen = kTables[table];
    entry->*chosen.support = yes ? 1 : 0;
    // No has no size.
    if (!yes)
        EditRowText(chosen.sizeId, std::string());
    NoteEdit();
    // Runs last, since the size row is enabled or disabled by the support stored above.
    ApplyRowRules();
}

FieldPlace PRPClassForm::PlaceOfField(std::string_view name) const
{
    // Both tables label their size alike: the nodes table's is named by its table.
    if (name == "Nodes Table Support: Max Table Size")
        return Control<QWidget>(kNodesSizeId);
    return CObjectClassGenericForm::PlaceOfField(name);
}

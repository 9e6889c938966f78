#pragma once
// The base of a form: it names the class of the item it shows, the class of the item it edits
// and the kinds of the items it is for, and the form kit derives the rest from that: which
// items the form takes (ShowsItem), the item it edits (EditedOf, the shown item itself unless
// the form says otherwise), and the typed accessors. Its rows come from a table of FieldRow
// (AddRows), and what it asks of its window goes through Services().
//
//     class FileForm : public TypedForm<FileSection, FileEntry> {
//     public:
//         FileForm(CTARNODoc& doc, FormServices* services, QWidget* parent = nullptr)
//             : TypedForm(doc, services, FormKinds::Sections({kSectionKindFile}), parent) { ... }
//     protected:
//         FileEntry* EditedOf(FileSection& section) override { return section.GetFileEntry(); }
//     };
//
// See ui/README.md for the whole pattern.

#include "ui/CGenericForm.h"
#include "ui/forms/FieldRow.h"
#include "ui/forms/FieldRowSet.h"
#include "ui/forms/FormKinds.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

#include <functional>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

class QGridLayout;

// The row of a form's table on any item: its functions take the item as the class the row
// was written for (the form's edited item).
template <class Item>
FieldRowSet::Row EraseFieldRow(const FieldRow<Item>& typed)
{
    FieldRowSet::Row row;
    row.label = typed.label;
    row.kind = typed.kind;
    row.id = typed.id;
    row.labelId = typed.labelId;
    row.commentId = typed.commentId;
    row.mark = typed.mark;
    row.button = typed.button;
    row.switchId = typed.switchId;
    row.optional = typed.optional;
    row.items = typed.items;
    row.make = typed.make;
    row.controlBelow = typed.controlBelow;
    row.note = typed.note;
    const auto as = [](const EDSItem& item) -> const Item& { return static_cast<const Item&>(item); };
    const auto asEdited = [](EDSItem& item) -> Item& { return static_cast<Item&>(item); };
    if (typed.text.get)
        row.getText = [get = typed.text.get, as](const EDSItem& item) { return get(as(item)); };
    if (typed.text.set)
        row.setText = [set = typed.text.set, asEdited](EDSItem& item, const std::string& text) {
            set(asEdited(item), text);
        };
    if (typed.flag.get)
        row.getFlag = [get = typed.flag.get, as](const EDSItem& item) { return get(as(item)); };
    if (typed.flag.set)
        row.setFlag = [set = typed.flag.set, asEdited](EDSItem& item, bool on) { set(asEdited(item), on); };
    if (typed.choice.get)
        row.getChoice = [get = typed.choice.get, as](const EDSItem& item) { return get(as(item)); };
    if (typed.choice.set)
        row.setChoice = [set = typed.choice.set, asEdited](EDSItem& item, int index) { set(asEdited(item), index); };
    if (typed.marked.get)
        row.getMarked = [get = typed.marked.get, as](const EDSItem& item) { return get(as(item)); };
    if (typed.marked.set)
        row.setMarked = [set = typed.marked.set, asEdited](EDSItem& item, bool on) { set(asEdited(item), on); };
    if (typed.comments.comments)
        row.comments = [comments = typed.comments.comments, asEdited](EDSItem& item) {
            return comments(asEdited(item));
        };
    if (typed.comments.label)
        row.commentLabel = [label = typed.comments.label, as](const EDSItem& item) { return label(as(item)); };
    for (auto [rule, erased] : {std::pair{&typed.enabled, &row.enabled}, std::pair{&typed.shown, &row.shown},
                                std::pair{&typed.markShown, &row.markShown},
                                std::pair{&typed.buttonEnabled, &row.buttonEnabled}})
        if (*rule)
            *erased = [rule = *rule, as](const EDSItem& item, const CTARNODoc& doc) { return rule(as(item), doc); };
    return row;
}

template <class Shown, class Edited = Shown>
class TypedForm : public CGenericForm {
public:
    using Row = FieldRow<Edited>;

protected:
    TypedForm(CTARNODoc& doc, FormServices* services, FormKinds kinds, QWidget* parent = nullptr)
        : CGenericForm(doc, services, parent), m_kinds(kinds)
    {
    }

    // The item shown and the item edited, null while the form shows none.
    Shown* ShownItem() const { return static_cast<Shown*>(GetHintItem()); }
    Edited* EditedItem() const { return static_cast<Edited*>(GetItem()); }

    // The item the form edits when it shows shown: shown itself, unless the form edits
    // another item (a section whose values live in its keyword entry). Null: none.
    virtual Edited* EditedOf(Shown& shown)
    {
        if constexpr (std::is_base_of_v<Edited, Shown>)
            return &shown;
        else
            return dynamic_cast<Edited*>(&shown);
    }

    // Lays rows out in grid from line on (label | control | mark | extra button | Comment, the
    // columns no row uses left out), their controls made under parent. The rows are filled
    // whenever the form shows an item and written back when the user edits them.
    FieldGrid AddRows(QGridLayout* grid, QWidget* parent, std::span<const Row> rows, int line = 0,
                      const GridOptions& options = {})
    {
        std::vector<FieldRowSet::Row> erased;
        erased.reserve(rows.size());
        for (const Row& row : rows)
            erased.push_back(EraseFieldRow(row));
        return Rows().Lay(grid, parent, std::move(erased), line, options);
    }

    // A Comment button outside the rows, for the comments of the edited item that comments
    // names.
    QPushButton* CommentButton(QWidget* parent, int id, CommentBinding<Edited> comments)
    {
        auto* button = Named(new QPushButton(FieldRowSet::CommentCaption(), parent), id);
        connect(button, &QPushButton::clicked, this, AsAct("CGenericForm::OnComment", [this, comments] {
                    if (Edited* item = EditedItem()) {
                        const CommentRef ref = comments.comments(*item);
                        EditComments(*ref.before, *ref.behind, comments.label ? comments.label(*item) : std::string());
                    }
                }));
        return button;
    }

    // The line over an entry's rows: a label of id headerId, which the form fills with the
    // entry's header ("[Assembly] Entry - Assem1"), and the Comment button of commentId for
    // the comments of the entry's keyword line. Answers the label.
    QLabel* AddHeaderLine(QBoxLayout* layout, QWidget* parent, int headerId, int commentId,
                          CommentBinding<Edited> comments)
    {
        auto* line = new QHBoxLayout;
        auto* header = Named(new QLabel(parent), headerId);
        line->addWidget(header, 1);
        line->addWidget(CommentButton(parent, commentId, std::move(comments)));
        layout->addLayout(line);
        return header;
    }

    // Runs work as one act (guarded, named operation) when the button of that id is clicked:
    // the extra buttons of rows and the form's own buttons.
    void ActOnClick(int id, const char* operation, std::function<void()> work)
    {
        if (auto* button = Control<QAbstractButton>(id))
            connect(button, &QAbstractButton::clicked, this, AsAct(operation, std::move(work)));
    }

private:
    bool ShowsItem(const EDSItem& item) const final
    {
        return m_kinds.Matches(item) && dynamic_cast<const Shown*>(&item);
    }
    EDSItem* EditedItemOf(EDSItem& item) final { return EditedOf(static_cast<Shown&>(item)); }

    FormKinds m_kinds;
};

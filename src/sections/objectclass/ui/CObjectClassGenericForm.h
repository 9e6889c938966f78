#pragma once
// The base of every form that edits the object class keywords of a section's keyword entry:
// the object class form itself, and the forms of [ParamClass], the EtherNet/IP object sections,
// [Assembly], the connection manager sections, [Port] and [Modbus Mapper]. Edited is the class
// of that entry: an ObjectClassEntry or a class derived from it, or ParamClassEntry; it must
// answer List(kind) for its four lists and carry the service descriptions of Entry.
//
// What the base gives a form (it lays out nothing itself):
// - ValueRows(): the rows of Revision, MaxInst and the two instance counts (edits 1844, 1846,
//   1848 and 1850, digits only, with their Comment buttons 1845 to 1851) for an entry derived
//   from ObjectClassEntry;
// - ListRows(ids): the rows of the four lists: a check box that switches the list on and off
//   (off discards its fields and comments), the list's panel (ObjectClassBlock) and the Comment
//   button of its keyword; lay them with AddRows, one grid line each;
// - ServiceDescriptionGroup(parent): the Service_DescriptionN list with Add, Delete and a double
//   click that edits a record;
// - EditServiceDescription and the comment editors of the keywords, for forms that need them.
// The base loads the panels and the service descriptions in LoadControls and refills a panel
// when its list is switched (OnRowEdited): a form that overrides either calls the base's.
// Every change reaches the entry at once; a form's NoteClassEdit hears of each one.

#include "ui/forms/TypedForm.h"
#include "ui/forms/ListPlace.h"
#include "sections/objectclass/ClassLists.h"
#include "sections/objectclass/ObjectClassEntry.h"
#include "sections/objectclass/ServiceFields.h"
#include "sections/objectclass/ui/ObjectClassBlock.h"

#include <QGridLayout>
#include <QVBoxLayout>
#include <QWidget>

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

template <class Shown, class Edited>
class CObjectClassGenericForm : public TypedForm<Shown, Edited> {
public:
    // A field of one of the four lists: its row of the list.
    FieldPlace PlaceOfField(std::string_view name) const override
    {
        for (int k = 0; k < CLK_Count; ++k)
            if (FieldPlace row = m_block.PlaceOfField(static_cast<ClassListKind>(k), name))
                return row;
        return TypedForm<Shown, Edited>::PlaceOfField(name);
    }
    // A field of a Service_DescriptionN: its row of the service description list.
    FieldPlace PlaceOfEntryField(std::string_view keyword, int occurrence, std::string_view name) const override
    {
        if (ListPlace::NumberOf(keyword, "Service_Description") > 0)
            return m_block.PlaceOfServiceDescription(keyword, name);
        return TypedForm<Shown, Edited>::PlaceOfEntryField(keyword, occurrence, name);
    }

    using Row = FieldRow<Edited>;

    // The text a form stores for a service field set (see ServiceFields::FormatFieldList).
    static void FormatFieldList(const NewEDSFields& fields, std::string& text)
    {
        text = ServiceFields::FormatFieldList(fields);
    }

protected:
    CObjectClassGenericForm(CTARNODoc& doc, FormServices* services, FormKinds kinds, QWidget* parent = nullptr)
        : TypedForm<Shown, Edited>(doc, services, kinds, parent),
          m_block(*this, {.entry = [this]() -> Entry* { return this->EditedItem(); },
                          .list = [this](ClassListKind kind) -> std::optional<ClassList> {
                              if (Edited* entry = this->EditedItem())
                                  return entry->List(kind);
                              return std::nullopt;
                          },
                          .noteEdit = [this] { NoteClassEdit(); },
                          .storeControls = [this] {
                              if (this->EditedItem())
                                  this->StoreControls();
                          },
                          .editComments = [this](std::string& before, std::string& behind,
                                                 const std::string& label) {
                              return this->EditComments(before, behind, label);
                          }})
    {
    }

    // The heading of a form whose section has a fixed name: its caption ("[DLR Class] Section")
    // and the Comment button of the section's header line, labelled label ("[DLR Class]").
    static Row HeadingRow(const char* caption, int commentId, const char* label)
    {
        return {.label = caption,
                .kind = FieldKind::Heading,
                .commentId = commentId,
                .comments = Bind::Comments<Edited>(&Edited::m_sectionComments,
                                                   label)};
    }

    // The page of a tall form: BeginClassPage lays rows (the heading, the values and the
    // form's own) in a grid at the top of a scroll page; the form may add to that grid and to
    // the column; EndClassPage puts the list rows and the service descriptions below.
    struct ClassPage {
        QWidget* page = nullptr;
        QVBoxLayout* column = nullptr;
        QGridLayout* grid = nullptr;
        FieldGrid laid;
    };
    ClassPage BeginClassPage(std::span<const Row> rows)
    {
        ClassPage page;
        page.page = this->MakeScrollPage();
        page.column = new QVBoxLayout(page.page);
        page.grid = new QGridLayout;
        page.laid = this->AddRows(page.grid, page.page, rows);
        page.column->addLayout(page.grid);
        return page;
    }
    void EndClassPage(ClassPage& page, const ObjectClassBlock::ListIdTable& ids = ObjectClassBlock::kListIds)
    {
        page.column->addLayout(LayListRows(page.page, ids));
        page.column->addWidget(ServiceDescriptionGroup(page.page));
        page.column->addStretch();
        ChainClassPageTabs(page.column, page.page);
    }

    // The rows of Revision, MaxInst and the two instance counts of an entry derived from
    // ObjectClassEntry, with their comment labels ("Revision = ...;" ...).
    static std::vector<Row> ValueRows()
    {
        struct Value {
            const char* label;
            int id;
            std::string ObjectClassEntry::*text;
            ClassKeywordSlot slot;
            const char* comment;
        };
        static const Value kValues[] = {
            {"Revision", 1844, &ObjectClassEntry::m_strRevision, CKS_Revision, "Revision = ...;"},
            {"Max Instances", 1846, &ObjectClassEntry::m_strMaxInst, CKS_MaxInst, "MaxInst = ...;"},
            {"Number of Static Instances", 1848, &ObjectClassEntry::m_strStaticInstances, CKS_StaticInstances,
             "Number_Of_Static_Instances = ...;"},
            {"Maximum number of Dynamic Instances", 1850, &ObjectClassEntry::m_strDynamicInstances,
             CKS_DynamicInstances, "Max_Number_Of_Dynamic_Instances = ...;"},
        };
        std::vector<Row> rows;
        for (const Value& value : kValues) {
            const auto text = static_cast<std::string Edited::*>(value.text);
            const size_t slot = value.slot;
            rows.push_back({.label = value.label,
                            .kind = FieldKind::Number,
                            .id = value.id,
                            .commentId = value.id + 1,
                            .text = Bind::Text<Edited>(text),
                            .comments = {[slot](Edited& entry) {
                                             return CommentRef{&entry.m_classComments[slot].before, &entry.m_classComments[slot].behind};
                                         },
                                         [label = std::string(value.comment)](const Edited&) { return label; }}});
        }
        return rows;
    }

    // The rows of the four lists, with the ids of their groups.
    std::vector<Row> ListRows(const ObjectClassBlock::ListIdTable& ids = ObjectClassBlock::kListIds)
    {
        std::vector<Row> rows;
        for (int k = 0; k < CLK_Count; ++k) {
            const auto kind = static_cast<ClassListKind>(k);
            const ObjectClassBlock::ListIds group = ids[static_cast<size_t>(k)];
            m_listChecks[static_cast<size_t>(k)] = group.check;
            rows.push_back(
                {.label = ObjectClassBlock::ListCaption(kind),
                 .kind = FieldKind::Custom,
                 .commentId = group.keywordComment,
                 .switchId = group.check,
                 .flag = {[kind](const Edited& entry) { return entry.List(kind).present != 0; },
                          [kind](Edited& entry, bool on) { ObjectClassBlock::SwitchList(entry.List(kind), on); }},
                 .comments = {[kind](Edited& entry) {
                                  ClassList list = entry.List(kind);
                                  return CommentRef{&list.comments.before, &list.comments.behind};
                              },
                              [kind](const Edited&) { return ObjectClassBlock::ListCommentLabel(kind); }},
                 .make = [this, kind, group](QWidget* parent) { return m_block.MakeListPanel(kind, group, parent); },
                 // Under its check box: the list, its edit and its buttons have the pane's width.
                 .controlBelow = true});
        }
        return rows;
    }

    // The Service_DescriptionN group, made under parent.
    QWidget* ServiceDescriptionGroup(QWidget* parent) { return m_block.MakeServiceDescriptionGroup(parent); }

    // Lays the list rows out in a grid of their own under parent, their check boxes and
    // Comment buttons at the top of their lines. Answers the grid.
    QGridLayout* LayListRows(QWidget* parent, const ObjectClassBlock::ListIdTable& ids = ObjectClassBlock::kListIds)
    {
        auto* grid = new QGridLayout;
        this->AddRows(grid, parent, ListRows(ids));
        for (int k = 0; k < grid->count(); ++k)
            if (QLayoutItem* item = grid->itemAt(k); item && item->widget() && CGenericForm::IsControl(*item->widget()))
                item->setAlignment(Qt::AlignTop);
        return grid;
    }

    // Edits record in the service description dialog; true when it was stored (names: those of
    // every record of the entry).
    bool EditServiceDescription(ServiceDescription& record, const std::vector<std::string>& names)
    {
        return m_block.EditServiceDescription(record, names);
    }

    // The comment editors of the keywords of an entry derived from ObjectClassEntry: a list
    // keyword (slot 0 to 3: its comment before and the comment behind its keyword line) and a
    // single value (the comment before and behind of its slot). False on Cancel.
    bool EditListComment(ObjectClassEntry* entry, const std::string& label, int slot)
    {
        if (!entry || slot < 0 || slot >= CLK_Count)
            return false;
        ClassList list = entry->List(static_cast<ClassListKind>(slot));
        return this->EditComments(list.comments.before, list.comments.behind, label);
    }
    bool EditValueComment(ObjectClassEntry* entry, const std::string& label, int slotBefore, int slotBehind)
    {
        if (!entry || slotBefore < 0 || slotBefore >= CKS_Count || slotBehind < 0 || slotBehind >= CKS_Count)
            return false;
        return this->EditComments(entry->m_classComments[static_cast<size_t>(slotBefore)].before,
                                  entry->m_classComments[static_cast<size_t>(slotBehind)].behind, label);
    }
    bool EditClassAttributesComment(ObjectClassEntry* e) { return EditListComment(e, "Class_Attributes =", 0); }
    bool EditInstanceAttributesComment(ObjectClassEntry* e) { return EditListComment(e, "Instance_Attributes =", 1); }
    bool EditClassServicesComment(ObjectClassEntry* e) { return EditListComment(e, "Class_Services =", 2); }
    bool EditInstanceServicesComment(ObjectClassEntry* e) { return EditListComment(e, "Instance_Services =", 3); }
    bool EditRevisionComment(ObjectClassEntry* e) { return EditValueComment(e, "Revision = ...;", 4, 4); }
    bool EditMaxInstComment(ObjectClassEntry* e) { return EditValueComment(e, "MaxInst = ...;", 5, 5); }
    bool EditStaticInstancesComment(ObjectClassEntry* e)
    {
        return EditValueComment(e, "Number_Of_Static_Instances = ...;", 6, 6);
    }
    bool EditMaxDynamicInstancesComment(ObjectClassEntry* e)
    {
        return EditValueComment(e, "Max_Number_Of_Dynamic_Instances = ...;", 7, 7);
    }
    bool EditObjectNameComment(ObjectClassEntry* e) { return EditValueComment(e, "Object_Name = ...;", 8, 8); }
    bool EditObjectClassCodeComment(ObjectClassEntry* e)
    {
        return EditValueComment(e, "Object_Class_Code = ...;", 9, 9);
    }

    // The user changed the entry through the lists or the service descriptions.
    virtual void NoteClassEdit() { this->NoteEdit(); }

    void LoadControls() override { m_block.Load(); }
    void OnRowEdited(int id) override
    {
        for (int k = 0; k < CLK_Count; ++k)
            if (id != 0 && id == m_listChecks[static_cast<size_t>(k)])
                m_block.LoadList(static_cast<ClassListKind>(k));
    }

    ObjectClassBlock& Block() { return m_block; }

private:
    ObjectClassBlock m_block;
    // The ids of the list check boxes, as ListRows laid them.
    std::array<int, CLK_Count> m_listChecks{};
};

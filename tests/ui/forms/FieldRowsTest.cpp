// The rows of a form on the kit, shown alone: the grid they make, what showing puts into them
// (and that it changes nothing), that an edit writes only its own row, and the row options:
// number texts, optional keywords, switches, marks, rules, Comment buttons.

#include "ui/forms/TypedForm.h"
#include "document/CTARNODoc.h"
#include "model/Entry.h"
#include "model/StateParts.h"
#include "ui/forms/RecordingFormServices.h"
#include "support/FormDriver.h"
#include "support/RecordingHost.h"

#include <QGridLayout>
#include <QVBoxLayout>

namespace {

using namespace FormDriver;

class KitEntry : public Entry {
public:
    KitEntry()
    {
        m_dwKind = 0x0000020A;
        m_strKeywordStem = "Param";
        m_nNumber = 1;
    }
    std::string name = "first";
    int32_t size = 4;
    bool addressable = true;
    int type = 1;
    std::string url = "http://x";
    int exclude = -1;
    bool module = false;
    std::string minimum = "0";
    CommentPair header, nameComments, urlComments, excludeComments;

    // What an edit of the form changes is a step of the history: the entry keeps its state.
    static auto Values()
    {
        return std::tuple(&KitEntry::name, &KitEntry::size, &KitEntry::addressable, &KitEntry::type, &KitEntry::url,
                          &KitEntry::exclude, &KitEntry::module, &KitEntry::minimum, &KitEntry::header,
                          &KitEntry::nameComments, &KitEntry::urlComments, &KitEntry::excludeComments);
    }
    std::unique_ptr<ItemState> SaveState() const override { return SaveItemState(*this, Values()); }
    void RestoreState(const ItemState& state) override { RestoreItemState(*this, state, Values()); }
};

enum Id {
    kHeaderComment = 100, kName, kNameComment, kSize, kAddressable, kType, kUrl, kUrlComment,
    kExclude, kExcludeComment, kExcludeBox, kMinimum, kMinimumModule, kMinimumEdit,
};

const FieldRow<KitEntry> kRows[] = {
    {.label = "[Kit] Section", .kind = FieldKind::Heading, .commentId = kHeaderComment,
     .comments = Bind::Comments(&KitEntry::header, "[Kit]")},
    {.label = "Name", .id = kName, .commentId = kNameComment, .text = Bind::Text(&KitEntry::name),
     .comments = Bind::Comments(&KitEntry::nameComments, "Name = ...;")},
    {.label = "Size", .kind = FieldKind::Number, .id = kSize, .text = Bind::Number(&KitEntry::size),
     .enabled = [](const KitEntry& entry, const CTARNODoc&) { return entry.type != 0; }},
    {.label = "Addressable", .kind = FieldKind::Check, .id = kAddressable, .flag = Bind::Flag(&KitEntry::addressable)},
    {.label = "Type", .kind = FieldKind::Choice, .id = kType, .choice = Bind::Choice(&KitEntry::type),
     .items = {"None", "Number", "Text"}},
    {.label = "URL", .id = kUrl, .commentId = kUrlComment, .optional = true, .text = Bind::Text(&KitEntry::url),
     .comments = Bind::Comments(&KitEntry::urlComments, "URL = ...;")},
    {.label = "Exclude", .kind = FieldKind::Choice, .id = kExclude, .commentId = kExcludeComment,
     .switchId = kExcludeBox,
     .flag = {[](const KitEntry& entry) { return entry.exclude >= 0; },
              [](KitEntry& entry, bool on) { entry.exclude = on ? 0 : -1; }},
     .choice = {[](const KitEntry& entry) { return std::max(entry.exclude, 0); },
                [](KitEntry& entry, int index) { entry.exclude = index; }},
     .comments = Bind::Comments(&KitEntry::excludeComments, "Exclude = ...;"), .items = {"NONE", "WRITE"}},
    {.label = "Minimum", .id = kMinimum, .mark = {"M", kMinimumModule}, .button = {"Edit", kMinimumEdit},
     .text = Bind::Text(&KitEntry::minimum), .marked = Bind::Flag(&KitEntry::module),
     .shown = [](const KitEntry& entry, const CTARNODoc&) { return entry.type != 2; }},
};

class KitForm : public TypedForm<KitEntry> {
public:
    KitForm(CTARNODoc& doc, FormServices* services)
        : TypedForm(doc, services, FormKinds::Entries(kSectionKindParams, {EK_Normal}))
    {
        setObjectName(QStringLiteral("KitForm"));
        grid = new QGridLayout;
        laid = AddRows(grid, this, kRows);
        auto* layout = new QVBoxLayout(this);
        layout->addLayout(grid);
        ActOnClick(kMinimumEdit, "KitForm::OnEdit", [this] { EditRowText(kMinimum, "min"); });
    }
    QGridLayout* grid = nullptr;
    FieldGrid laid;
    std::vector<int> edited;

protected:
    void OnRowEdited(int id) override { edited.push_back(id); }
};

class FieldRowsTest : public ::testing::Test {
protected:
    RecordingHost host;
    CTARNODoc doc{host};
    RecordingFormServices services;
    KitEntry entry;
    KitForm form{doc, &services};
    ModalScript script;
};

// The widget in the grid at line and column, or null.
QWidget* At(QGridLayout* grid, int line, int column)
{
    QLayoutItem* item = grid->itemAtPosition(line, column);
    return item ? item->widget() : nullptr;
}

}  // namespace

TEST_F(FieldRowsTest, RowsMakeOneGridAndShowingChangesNothing)
{
    // Label, control, mark, extra button, Comment: five columns, each control named after its id.
    EXPECT_EQ(form.laid.columnCount, 5);
    EXPECT_EQ(form.laid.nextLine, 8);
    QGridLayout* grid = form.grid;
    EXPECT_EQ(At(grid, 0, 4)->objectName(), QStringLiteral("100"));
    EXPECT_EQ(At(grid, 7, 1)->objectName(), QStringLiteral("111"));
    EXPECT_EQ(At(grid, 7, 2)->objectName(), QStringLiteral("112"));
    EXPECT_EQ(At(grid, 7, 3)->objectName(), QStringLiteral("113"));
    EXPECT_EQ(At(grid, 6, 0)->objectName(), QStringLiteral("110"));
    EXPECT_EQ(Text(&form, kHeaderComment), "Comment");

    ASSERT_TRUE(form.ShowItem(&entry));
    EXPECT_EQ(Text(&form, kName), "first");
    EXPECT_EQ(Text(&form, kSize), "4");
    EXPECT_TRUE(Checked(&form, kAddressable));
    EXPECT_EQ(Text(&form, kType), "Number");
    EXPECT_FALSE(Checked(&form, kExcludeBox));
    EXPECT_FALSE(Enabled(&form, kExclude));
    EXPECT_FALSE(Enabled(&form, kExcludeComment));
    EXPECT_TRUE(Enabled(&form, kUrlComment));
    EXPECT_FALSE(doc.IsModified());
    EXPECT_TRUE(form.edited.empty());

    // An item of another kind is not shown; the controls are emptied.
    KitEntry proxy;
    proxy.m_dwKind = 0x0000030A;
    EXPECT_FALSE(form.ShowItem(&proxy));
    EXPECT_EQ(form.GetItem(), nullptr);
    EXPECT_EQ(Text(&form, kName), "");
    EXPECT_FALSE(Enabled(&form, kSize));
}

TEST_F(FieldRowsTest, AnEditWritesItsOwnRowOnly)
{
    form.ShowItem(&entry);
    // A text the user has not typed is never written back.
    Find<QLineEdit>(&form, kUrl)->setText(QStringLiteral("not typed"));
    Type(&form, kName, "second");
    EXPECT_EQ(entry.name, "second");
    EXPECT_EQ(entry.url, "http://x");
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(form.edited, std::vector<int>{kName});

    // Digits only; a number that does not read keeps the old value.
    Type(&form, kSize, "12a");
    EXPECT_EQ(Text(&form, kSize), "4");
    Type(&form, kSize, "99999999999");
    EXPECT_EQ(entry.size, 4);
    Type(&form, kSize, "12");
    EXPECT_EQ(entry.size, 12);

    Click(&form, kAddressable);
    EXPECT_FALSE(entry.addressable);
    // The rules follow the edit: no type, no size; a text type hides the minimum.
    Choose(&form, kType, "None");
    EXPECT_EQ(entry.type, 0);
    EXPECT_FALSE(Enabled(&form, kSize));
    Choose(&form, kType, "Text");
    EXPECT_TRUE(Enabled(&form, kSize));
    EXPECT_FALSE(Shown(&form, kMinimum));
    EXPECT_FALSE(Shown(&form, kMinimumModule));
}

TEST_F(FieldRowsTest, OptionalSwitchedAndMarkedRows)
{
    entry.urlComments = {"u1", "u2"};
    entry.excludeComments = {"e1", "e2"};
    form.ShowItem(&entry);

    // An optional keyword emptied loses its comments; its Comment button follows the text.
    Type(&form, kUrl, "");
    EXPECT_EQ(entry.urlComments, CommentPair());
    EXPECT_FALSE(Enabled(&form, kUrlComment));
    Type(&form, kUrl, "http://y");
    EXPECT_TRUE(Enabled(&form, kUrlComment));

    // The switch turns the keyword on with its first item, and off with its comments.
    Click(&form, kExcludeBox);
    EXPECT_EQ(entry.exclude, 0);
    EXPECT_TRUE(Enabled(&form, kExclude));
    Choose(&form, kExclude, "WRITE");
    EXPECT_EQ(entry.exclude, 1);
    Click(&form, kExcludeBox);
    EXPECT_EQ(entry.exclude, -1);
    EXPECT_EQ(Text(&form, kExclude), "NONE");
    EXPECT_EQ(entry.excludeComments, CommentPair());
    EXPECT_FALSE(Enabled(&form, kExcludeComment));

    // A marked field takes no value: its edit and its extra button are off.
    Click(&form, kMinimumModule);
    EXPECT_TRUE(entry.module);
    EXPECT_FALSE(Enabled(&form, kMinimum));
    EXPECT_FALSE(Enabled(&form, kMinimumEdit));
    Click(&form, kMinimumModule);
    EXPECT_TRUE(Enabled(&form, kMinimumEdit));
    Click(&form, kMinimumEdit);
    EXPECT_EQ(entry.minimum, "min");
    EXPECT_EQ(Text(&form, kMinimum), "min");
    EXPECT_EQ(form.edited, (std::vector<int>{kUrl, kUrl, kExcludeBox, kExclude, kExcludeBox, kMinimumModule,
                                             kMinimumModule, kMinimum}));
}

TEST_F(FieldRowsTest, CommentButtonsEditTheirPair)
{
    form.ShowItem(&entry);
    std::string label;
    AnswerComment(script, &label, "above", "behind");
    Click(&form, kNameComment);
    EXPECT_EQ(label, "Name = ...;");
    EXPECT_EQ(entry.nameComments, (CommentPair{"above", "behind"}));
    EXPECT_TRUE(doc.IsModified());

    // Cancel changes nothing.
    doc.SetModifiedFlag(false);
    script.Then([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
    Click(&form, kHeaderComment);
    EXPECT_EQ(entry.header, CommentPair());
    EXPECT_FALSE(doc.IsModified());
}

/*
 * Builds the form's controls and carries edits between them and the CapacityEntry being edited.
 * Single values go through declarative rows, while the counting model and the two pair lists have
 * handlers of their own. A handler changes the entry, notes the edit and then reloads the controls
 * or refills the list. The pair tables keep raw pointers into the entry's pair vectors, so a
 * change to such a vector must be followed by FillPairs before a row is read again. Both pair
 * lists share one set of methods, told apart by the index k into kPairIds and m_pairs.
 */
#include "sections/misc/ui/CapacityForm.h"

#include "ui/Cp1252Text.h"
#include "ui/WrapRadioButton.h"
#include "ui/forms/ListPlace.h"
#include "ui/forms/ValueList.h"
#include "document/CTARNODoc.h"
#include "model/QuestionDefault.h"
#include "model/TextUtil.h"
#include "sections/misc/CapacityEditing.h"
#include "sections/misc/TSpecEntry.h"

#include <QCheckBox>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStyle>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace {

using Row = FieldRow<CapacityEntry>;
using F = CapacityForm;

// A single-value keyword of the entry: its value and its comments; written only with a value, so
// that its Comment button follows the text and emptying it drops the comments.
Row ValueRow(const char* label, int id, int commentId, CapacityKeyword keyword, FieldKind kind)
{
    const auto slot = static_cast<size_t>(keyword);
    // The accessors hold the slot by value because they run long after this call has returned.
    // Value and comments use the same slot, so m_values and m_comments must both stay indexed by
    // CapacityKeyword.
    return {.label = label,
            .kind = kind,
            .id = id,
            .commentId = commentId,
            .optional = true,
            .text = {[slot](const CapacityEntry& entry) { return entry.m_values[slot]; },
                     [slot](CapacityEntry& entry, const std::string& text) { entry.m_values[slot] = text; }},
            .comments = Bind::Comments(&CapacityEntry::m_comments, slot,
                                       std::string(CapacityEntry::KeywordName(keyword)) + " = ...;")};
}

std::vector<Row> HeaderRows()
{
    // A heading has no value to edit; the row is here for its button, which edits the comments of
    // the section line.
    return {{.label = "[Capacity] Section", .kind = FieldKind::Heading, .commentId = F::kHeaderCommentId,
             .comments = Bind::Comments(&CapacityEntry::m_headerComments, "[Capacity]")}};
}

// The Max... counts, each enabled while the counting model allows it.
std::vector<Row> MaxRows()
{
    struct Max {
        const char* label;
        int id;
        int commentId;
        CapacityKeyword keyword;
    };
    // Each line ties a caption and its two control ids to the keyword whose slot the row edits.
    // The order here is the order on the page and so also the Tab order.
    static const Max kMax[] = {
        {"Maximum CIP Connections", F::kMaxCIPConnectionsId, 1346, CK_MaxCIPConnections},
        {"Maximum I/O Connections", F::kMaxIOConnectionsId, 1347, CK_MaxIOConnections},
        {"Maximum Explicit Messaging Connections", F::kMaxMsgConnectionsId, 1352, CK_MaxMsgConnections},
        {"Maximum I/O Producers", F::kMaxIOProducersId, 1348, CK_MaxIOProducers},
        {"Maximum I/O Consumers", F::kMaxIOConsumersId, 1353, CK_MaxIOConsumers},
        {"Maximum I/O Producers Plus Consumers", F::kMaxIOProduceConsumeId, 1349, CK_MaxIOProduceConsume},
        {"Maximum I/O Multicast Producers", F::kMaxIOMcastProducersId, 1350, CK_MaxIOMcastProducers},
        {"Maximum I/O Multicast Consumers", F::kMaxIOMcastConsumersId, 1354, CK_MaxIOMcastConsumers},
        {"Maximum Consumers Per Multicast Connection", F::kMaxConsumersPerMcastId, 1351, CK_MaxConsumersPerMcast},
    };
    std::vector<Row> rows;
    for (const Max& max : kMax) {
        Row row = ValueRow(max.label, max.id, max.commentId, max.keyword, FieldKind::Number);
        // Copied so that the lambda holds the keyword itself and not a reference to the loop
        // variable, which is gone when the row is asked for its state.
        const CapacityKeyword keyword = max.keyword;
        // The answer depends on the entry's current model, so a change of model shows in these
        // rows only once the controls are loaded again, as OnModel does.
        row.enabled = [keyword](const CapacityEntry& entry, const CTARNODoc&) {
            return CapacityEntry::IsAllowed(keyword, entry.m_nCountingModel);
        };
        rows.push_back(std::move(row));
    }
    return rows;
}

// The data column takes DataText and the further columns take MoreTexts in this order, so a column
// added or moved here needs the same change in those texts.
const EntryListLayout kList = {
    .listId = F::kListId,
    .addId = F::kAddId,
    .deleteId = F::kDeleteId,
    .label = "Traffic Specification List",
    .keywordColumn = "Entry Name",
    .keywordWidth = 80,
    .dataColumn = "TxRx",
    .dataWidth = 110,
    .moreColumns = {{"CIP Connection Size", 140}, {"Packets Per Second", 130}},
    .deleteQuestion = "Are you sure?",
    .deleteCaption = "Delete TSpec Entry",
    // A Delete closes the gap in the numbers of the TSpecN.
    .renumber = true,
};

// Indexed by model number, in step with kModelIds. The third text stops in the middle of a
// sentence, which MakeModelGroup continues in labels below the button.
const char* const kModelCaptions[] = {
    "The device counts CIP connections, with a common pool for both I/O and explicit message connections",
    "The device counts CIP connections, with separate limits on I/O and explicit messaging connections",
    "The device counts I/O and explicit message connections differently. For I/O connections the device counts",
    "Same as the above model, except I/O producers and consumers are maintained in separate pools",
    "<not used>",
};

QLabel* WrappedLabel(const char* text, QWidget* parent)
{
    auto* label = new QLabel(QString::fromLatin1(text), parent);
    label->setWordWrap(true);
    return label;
}

// Tab into a group of radio buttons lands on the checked one, as in the platform's groups.
class TabToChecked : public QObject {
public:
    // The filter watches the buttons without owning them. It is a child of the given parent, which
    // must not outlive the buttons by more than its own destruction, as with buttons that are its
    // children too.
    TabToChecked(QObject* parent, std::vector<QRadioButton*> buttons) : QObject(parent), m_buttons(std::move(buttons))
    {
        for (QRadioButton* button : m_buttons)
            button->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The filter returns false on every path, so the button still handles its own focus event;
        // the filter at most moves the focus on.
        if (event->type() != QEvent::FocusIn)
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        auto* reached = static_cast<QRadioButton*>(watched);
        // Focus that comes from a click or from code stays where it was put. The test for a
        // checked button also ends the recursion: setFocus below sends a FocusIn through this same
        // filter, this time for the checked button.
        if ((reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason) || reached->isChecked())
            return false;
        // With no button checked, or the checked one disabled, the loop finds nothing and the
        // focus stays on the button that Tab reached.
        for (QRadioButton* button : m_buttons)
            if (button->isChecked() && button->isEnabled()) {
                button->setFocus(reason);
                break;
            }
        return false;
    }

private:
    std::vector<QRadioButton*> m_buttons;
};

// Gets the pair behind a table row from the pointer that FillPairs stores in the first cell. Row
// -1 or a row without that cell gives null. The pointer goes stale as soon as the entry's pair
// vector is changed, so it must not be kept across an edit.
LPacketsNutPair* PairOfRow(const QTableWidget* list, int row)
{
    const QTableWidgetItem* cell = row >= 0 ? list->item(row, 0) : nullptr;
    return cell ? reinterpret_cast<LPacketsNutPair*>(cell->data(Qt::UserRole).value<quintptr>()) : nullptr;
}

}  // namespace

// The values follow the member order of PairIds. For the receive list, 1371 is the check box, 1369
// the keyword's Comment button, 1378 the Reserved label, the braces the four reserved boxes, and
// 1383 their Comment button; then come 1389 LPackets, 1390 NUT, 1395 Add, 1393 the table, 1397
// Delete and 1399 the pair's Comment button.
const std::array<CapacityForm::PairIds, 2> CapacityForm::kPairIds = {{
    {CK_MaxReceiveLPacketsPerNUT, "Maximum Receive LPackets Per NUT", "MaxReceiveLPacketsPerNUT =", 1371, 1369, 1378,
     {1380, 1381, 1382, 1373}, 1383, 1389, 1390, 1395, 1393, 1397, 1399},
    {CK_MaxTransmitLPacketsPerNUT, "Maximum Transmit LPackets Per NUT", "MaxTransmitLPacketsPerNUT =", 1372, 1370,
     1379, {1374, 1375, 1376, 1377}, 1384, 1391, 1392, 1396, 1394, 1398, 1400},
}};

CapacityForm::CapacityForm(CTARNODoc& doc, FormServices* services, QWidget* parent)
    : ListSectionForm(doc, services, FormKinds::Sections({kSectionKindCapacity}), kList, parent)
{
    setObjectName(QStringLiteral("CapacityForm"));
    QWidget* page = MakeScrollPage();
    auto* top = new QGridLayout;
    // AddRows runs first, as an argument, so the heading is made before the list and its result
    // tells AddEntryList where to go on in the same grid.
    AddEntryList(top, page, AddRows(top, page, HeaderRows()));
    auto* overhead = new QGridLayout;
    AddRows(overhead, page,
            std::vector<Row>{ValueRow("Connection Overhead (in %)", kConnOverheadId, kConnOverheadCommentId,
                                      CK_ConnOverhead, FieldKind::Text)});
    // Made in reading order, which the Tab order follows: the model, then the counts it allows.
    QWidget* models = MakeModelGroup(page);
    auto* counts = new QGridLayout;
    AddRows(counts, page, MaxRows());

    auto* layout = new QVBoxLayout(page);
    layout->addLayout(top);
    layout->addLayout(overhead);
    layout->addWidget(models);
    layout->addLayout(counts);
    layout->addWidget(MakeControlNetGroup(page));
    // Takes up the spare height, so that the groups stay together at the top of a tall page.
    layout->addStretch();
}

QWidget* CapacityForm::MakeModelGroup(QWidget* parent)
{
    // All the radio buttons get this group as their parent. Qt makes radio buttons of one parent
    // exclude each other, so they act as one group although each stands in a layout of its own.
    auto* group = new QGroupBox(QStringLiteral("Connection Counting Model"), parent);
    auto* layout = new QVBoxLayout(group);
    for (size_t model = 0; model < kModelIds.size(); ++model) {
        // The button carries the first part of its caption, which wraps, and shows the focus
        // around it; the further parts stand below it.
        m_models[model] = Named(new WrapRadioButton(QString::fromLatin1(kModelCaptions[model]), group), kModelIds[model]);
        auto* captions = new QVBoxLayout;
        captions->addWidget(m_models[model]);
        if (model == CCM_ProduceConsume) {
            // The width of the radio indicator plus the gap after it, so that the further parts
            // line up with the caption's text and not with the circle.
            const int indent = style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, m_models[model]) +
                               style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, m_models[model]);
            for (const char* more :
                 {"producers and consumers. Each connection requires zero or one producer and zero or one consumer. "
                  "Producers and consumers share a common pool. Multicast connections that request the same data are "
                  "able to share producer and consumer resources.",
                  "For explicit messaging connections the device counts connections."}) {
                QLabel* label = WrappedLabel(more, group);
                label->setIndent(indent);
                captions->addWidget(label);
            }
        }
        layout->addLayout(captions);
        const int value = static_cast<int>(model);
        // clicked comes from the user's action and not from setChecked, so LoadControls can set
        // the buttons without starting a change of model.
        connect(m_models[model], &QRadioButton::clicked, this,
                AsAct("CapacityForm::OnModel", [this, value] { OnModel(value); }));
    }
    // The group owns the filter and deletes it along with the buttons.
    new TabToChecked(group, {m_models.begin(), m_models.end()});
    return group;
}

QWidget* CapacityForm::MakeControlNetGroup(QWidget* parent)
{
    m_controlNet = Named(new QGroupBox(QStringLiteral("ControlNet specific"), parent), kControlNetId);
    auto* grid = new QGridLayout(m_controlNet);
    // The two panels one above the other: side by side they are wider than the pane of a small screen.
    int line = 0;
    // The line number runs through both calls: each panel starts on the line that the one before
    // it answered.
    for (size_t k = 0; k < kPairIds.size(); ++k)
        line = MakePairPanel(k, grid, line, m_controlNet);
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(1, 1);
    return m_controlNet;
}

int CapacityForm::MakePairPanel(size_t k, QGridLayout* grid, int line, QWidget* parent)
{
    const PairIds& ids = kPairIds[k];
    PairPanel& panel = m_pairs[k];
    panel.check = Named(new QCheckBox(QString::fromLatin1(ids.caption), parent), ids.check);
    // The comments of the keyword line are spread over two buttons. This one takes the comment
    // before the keyword and the one right behind it; the next takes the comment before the
    // reserved fields and the one behind them. So m_comments[keyword] gives its before to this
    // button and its behind to the other.
    auto* keywordComment = CommentButton(
        parent, ids.keywordComment,
        {[keyword = ids.keyword](CapacityEntry& entry) {
             return CommentRef{&entry.m_comments[keyword].before, &entry.List(keyword).keywordCommentBehind};
         },
         [label = ids.keywordLabel](const CapacityEntry&) { return std::string(label); }});
    auto* reservedComment = CommentButton(
        parent, ids.reservedComment,
        {[keyword = ids.keyword](CapacityEntry& entry) {
             return CommentRef{&entry.List(keyword).reservedCommentBefore, &entry.m_comments[keyword].behind};
         },
         [](const CapacityEntry&) { return std::string(",,,,"); }});
    auto* reserved = new QHBoxLayout;
    reserved->addWidget(Named(new QLabel(QStringLiteral("Reserved"), parent), ids.reservedLabel));
    for (int id : ids.reserved) {
        auto* edit = Named(new QLineEdit(parent), id);
        // The reserved fields are shown for completeness and hold nothing of the entry. Being
        // disabled one by one, they stay so when the group around them is enabled.
        edit->setEnabled(false);
        edit->setMaximumWidth(40);
        reserved->addWidget(edit);
    }
    reserved->addStretch();
    panel.lpackets = Named(new QLineEdit(parent), ids.lpackets);
    // Lets through digits or nothing at all. Empty text must pass, as the box is cleared whenever
    // no pair is selected.
    panel.lpackets->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), panel.lpackets));
    panel.nut = Named(new QLineEdit(parent), ids.nut);
    panel.list = Named(new QTableWidget(0, 2, parent), ids.list);
    panel.list->setHorizontalHeaderLabels({QStringLiteral("LPackets"), QStringLiteral("NUT")});
    panel.list->horizontalHeader()->resizeSection(0, 70);
    panel.list->horizontalHeader()->setStretchLastSection(true);
    panel.list->verticalHeader()->hide();
    panel.list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    panel.list->setMinimumHeight(100);
    panel.comment = Named(new QPushButton(FieldRowSet::CommentCaption(), parent), ids.comment);

    // The pairs are shown in NUT order, which the user does not set: no Move Up or Down.
    ValueListHooks hooks;
    // The hooks outlive this call, so they hold k by value and look up the panel and the entry
    // anew on every run.
    hooks.input = [this, k] { return TypedPair(k); };
    hooks.notAdded = [this](const ValueInput&) {
        GetHost().ShowMessage("Both LPackets and NUT must be filled in, otherwise the LPackets/NUT pair cannot be added.");
    };
    hooks.add = [this, k](int) { return AddTypedPair(k); };
    hooks.clearInput = [this, k] { ClearPairInput(k); };
    hooks.remove = [this, k](int row) { DeletePair(k, row); };
    hooks.refill = [this, k] { FillPairs(k); };
    // The boxes edit the selected pair in place: a new pair is typed with none selected.
    hooks.canAdd = [this, k] { return EditedItem() && m_pairs[k].check->isChecked() && !SelectedPair(k); };
    panel.values = new ValueList(GetHost(), panel.list, {panel.lpackets, panel.nut},
                                 {.add = ids.add, .remove = ids.remove}, std::move(hooks));

    const int column = 0;
    grid->addWidget(panel.check, line, column, 1, 3);
    grid->addWidget(keywordComment, line++, column + 3);
    grid->addLayout(reserved, line, column, 1, 3);
    grid->addWidget(reservedComment, line++, column + 3);
    grid->addWidget(new QLabel(QStringLiteral("LPackets"), parent), line, column);
    grid->addWidget(new QLabel(QStringLiteral("NUT [ms]"), parent), line++, column + 1);
    grid->addWidget(panel.lpackets, line, column);
    grid->addWidget(panel.nut, line, column + 1);
    grid->addWidget(panel.values->AddButton(), line++, column + 2);
    grid->addWidget(panel.list, line, column, 1, 2);
    grid->addLayout(panel.values->RowButtons({panel.comment}), line++, column + 2);
    // These two buttons belong to the keyword and not to a pair, so EnablePairs lets them follow
    // the check box alone.
    panel.keywordWidgets = {keywordComment, reservedComment};
    panel.values->SetTabOrder({panel.lpackets, panel.nut, panel.values->AddButton()});
    // The panel's first stops come before its input row.
    QWidget::setTabOrder(panel.check, keywordComment);
    QWidget::setTabOrder(keywordComment, reservedComment);
    QWidget::setTabOrder(reservedComment, panel.lpackets);

    connect(panel.check, &QCheckBox::clicked, this,
            AsAct("CapacityForm::OnCheckList", [this, k] { OnListSwitched(k); }));
    connect(panel.list, &QTableWidget::itemSelectionChanged, this, [this, k] { OnPairSelected(k); });
    // textEdited reports typing and not setText or clear, so OnPairSelected and ClearPairInput can
    // fill or empty the boxes without writing to a pair.
    connect(panel.lpackets, &QLineEdit::textEdited, this,
            AsAct("CapacityForm::OnChangeLPackets", [this, k] { OnLPacketsEdited(k); }));
    connect(panel.nut, &QLineEdit::textEdited, this, AsAct("CapacityForm::OnChangeNut", [this, k] { OnNutEdited(k); }));
    connect(panel.comment, &QPushButton::clicked, this,
            AsAct("CapacityForm::OnPairComment", [this, k] { OnPairComment(k); }));
    return line;
}

bool CapacityForm::Lists(const Entry& entry) const
{
    // DataText, MoreTexts and ListedBefore cast to TSpecEntry without a check and rely on this
    // test. Widening it means changing those three as well.
    return !entry.IsVendorSpecific() && dynamic_cast<const TSpecEntry*>(&entry);
}

std::string CapacityForm::DataText(const Entry& entry) const
{
    return CapacityEditing::TSpecTexts(static_cast<const TSpecEntry&>(entry))[0];
}

std::vector<std::string> CapacityForm::MoreTexts(const Entry& entry) const
{
    std::vector<std::string> texts = CapacityEditing::TSpecTexts(static_cast<const TSpecEntry&>(entry));
    // The first text is already shown by DataText; what is left fills the further columns in
    // order.
    texts.erase(texts.begin());
    return texts;
}

bool CapacityForm::ListedBefore(const Entry& a, const Entry& b) const
{
    // The sizes are kept as text, so their values are compared: as text, "1000" would come before
    // "200". Of two equal sizes neither comes before the other.
    return CapacityEditing::ConnSizeValue(static_cast<const TSpecEntry&>(a).m_strConnSize) <
           CapacityEditing::ConnSizeValue(static_cast<const TSpecEntry&>(b).m_strConnSize);
}

bool CapacityForm::ControlNetLists() const
{
    return NetworkTypes::OffersPartsOf(GetDocument()->m_networkType, NetworkType::ControlNet);
}

void CapacityForm::LoadControls()
{
    ListSectionForm::LoadControls();
    const CapacityEntry* entry = EditedItem();
    for (size_t model = 0; model < m_models.size(); ++model) {
        m_models[model]->setEnabled(entry != nullptr);
        // A model outside 0 to 4 shows as the nearest one, for example 9 as model 4, while the
        // entry keeps its 9. OnModel compares with the stored number, so a click on that button
        // still sets 4.
        m_models[model]->setChecked(entry && std::clamp(entry->m_nCountingModel, 0, 4) == static_cast<int>(model));
    }
    // A disabled group keeps its children disabled whatever EnablePairs sets on them, so the
    // panels need not ask about the network themselves.
    m_controlNet->setEnabled(entry && ControlNetLists());
    for (size_t k = 0; k < m_pairs.size(); ++k) {
        // Must come before FillPairs, which ends in EnablePairs and reads the state of this box.
        m_pairs[k].check->setChecked(entry && entry->List(kPairIds[k].keyword).present);
        m_pairs[k].lpackets->clear();
        m_pairs[k].nut->clear();
        FillPairs(k);
    }
}

FieldPlace CapacityForm::PlaceOfEntryField(std::string_view keyword, int occurrence, std::string_view name) const
{
    const LPacketsNutList* pairs = nullptr;
    size_t k = 0;
    // The loop ends one step after the match, since k is raised before pairs is tested: a match at
    // 1 leaves k at 2, and the --k below brings it back. Without an edited entry ListOf gives
    // null, and the base class answers.
    for (; k < kPairIds.size() && !pairs; ++k)
        if (EqualsNoCase(keyword, CapacityEntry::KeywordName(kPairIds[k].keyword)))
            pairs = ListOf(k);
    if (!pairs)
        return ListSectionForm::PlaceOfEntryField(keyword, occurrence, name);
    --k;
    const int lpackets = ListPlace::Of(name, "LPackets");
    const int place = lpackets > 0 ? lpackets : ListPlace::Of(name, "NUT");
    // Places count from 1 and come from the field's name, so one that is missing or beyond the
    // last pair has no row to show.
    if (place < 1 || static_cast<size_t>(place) > pairs->pairs.size())
        return nullptr;
    const LPacketsNutPair* pair = &pairs->pairs[static_cast<size_t>(place - 1)];
    QTableWidget* list = m_pairs[k].list;
    // The row is found by the pair's address because the table is sorted. With NUTs 20 and 10 in
    // the entry, "NUT 1" means the pair with 20, which is shown in the second row, column 1.
    for (int row = 0; row < list->rowCount(); ++row)
        if (PairOfRow(list, row) == pair)
            return ListPlace::Row(list, row, lpackets > 0 ? 0 : 1);
    return nullptr;
}

LPacketsNutList* CapacityForm::ListOf(size_t k) const
{
    CapacityEntry* entry = EditedItem();
    return entry ? &entry->List(kPairIds[k].keyword) : nullptr;
}

LPacketsNutPair* CapacityForm::SelectedPair(size_t k) const
{
    const QList<QTableWidgetItem*> selected = m_pairs[k].list->selectedItems();
    // One selected cell is enough, as its row leads to the pair. If several rows are selected, the
    // first item decides.
    return selected.isEmpty() ? nullptr : PairOfRow(m_pairs[k].list, selected.first()->row());
}

void CapacityForm::FillPairs(size_t k, const LPacketsNutPair* select)
{
    QTableWidget* list = m_pairs[k].list;
    // Emptying the table and selecting a row would otherwise call OnPairSelected in the middle of
    // the refill. With no row selected at that moment it would clear the box the user is typing
    // in.
    const QSignalBlocker quiet(list);
    list->setRowCount(0);
    LPacketsNutList* pairs = ListOf(k);
    if (pairs) {
        // Shown in NUT order; the entry keeps its own order until the user edits the list.
        std::vector<LPacketsNutPair*> rows;
        rows.reserve(pairs->pairs.size());
        for (LPacketsNutPair& pair : pairs->pairs)
            rows.push_back(&pair);
        // Stable, so pairs of equal NUT keep the entry's order. AddTypedPair works out its row by
        // the same rule, and the two must be changed together.
        std::stable_sort(rows.begin(), rows.end(), [](const LPacketsNutPair* a, const LPacketsNutPair* b) {
            return CapacityEditing::NutValue(a->nut) < CapacityEditing::NutValue(b->nut);
        });
        list->setRowCount(static_cast<int>(rows.size()));
        for (size_t row = 0; row < rows.size(); ++row) {
            auto* lpackets = new QTableWidgetItem(ToUi(rows[row]->lpackets));
            // PairOfRow reads this pointer back. It points into the entry's vector, which is why
            // the rows are made anew after a pair is added, moved or removed.
            lpackets->setData(Qt::UserRole, QVariant::fromValue(reinterpret_cast<quintptr>(rows[row])));
            list->setItem(static_cast<int>(row), 0, lpackets);
            list->setItem(static_cast<int>(row), 1, new QTableWidgetItem(ToUi(rows[row]->nut)));
            if (rows[row] == select)
                list->selectRow(static_cast<int>(row));
        }
    }
    // Called directly because the blocked signals kept OnPairSelected from doing it.
    EnablePairs(k);
}

void CapacityForm::EnablePairs(size_t k)
{
    PairPanel& panel = m_pairs[k];
    const bool on = EditedItem() && panel.check->isChecked();
    const LPacketsNutPair* pair = on ? SelectedPair(k) : nullptr;
    for (QWidget* widget : panel.keywordWidgets)
        widget->setEnabled(on);
    for (QWidget* widget : {static_cast<QWidget*>(panel.lpackets), static_cast<QWidget*>(panel.nut),
                            static_cast<QWidget*>(panel.list)})
        widget->setEnabled(on);
    // Asks the canAdd hook again, which reads the check box and the selection; both must be up to
    // date by now.
    panel.values->UpdateButtons();
    panel.comment->setEnabled(pair != nullptr);
    panel.comment->setText(pair ? ToUi(CapacityEditing::PairCommentCaption(*pair)) : FieldRowSet::CommentCaption());
}

void CapacityForm::OnPairSelected(size_t k)
{
    PairPanel& panel = m_pairs[k];
    // Without a selection both texts are empty, which clears the boxes for typing a new pair.
    const LPacketsNutPair* pair = SelectedPair(k);
    // Only what differs is put back, so that a pair being typed keeps the cursor where it is.
    const QString lpackets = pair ? ToUi(pair->lpackets) : QString();
    const QString nut = pair ? ToUi(pair->nut) : QString();
    if (panel.lpackets->text() != lpackets)
        panel.lpackets->setText(lpackets);
    if (panel.nut->text() != nut)
        panel.nut->setText(nut);
    EnablePairs(k);
}

void CapacityForm::OnModel(int model)
{
    CapacityEntry* entry = EditedItem();
    // A click on the model already set asks nothing and does not count as an edit.
    if (!entry || entry->m_nCountingModel == model)
        return;
    // An empty question means there is nothing to confirm. Otherwise No is the default button, and
    // any answer but Yes leaves the entry as it is.
    if (const std::string question = CapacityEditing::CountingModelQuestion(*entry, model);
        !question.empty() && GetHost().ShowMessage(question, MB_YESNO | MB_DEFBUTTON2 | MB_ICONEXCLAMATION) != IDYES) {
        // Nothing changed: the buttons show the model as it was.
        ReloadControls();
        return;
    }
    CapacityEditing::ApplyCountingModel(*entry, model);
    NoteEdit();
    // The new model decides which Max... rows are enabled, and their texts may have been emptied,
    // so all controls are read again from the entry.
    ReloadControls();
}

void CapacityForm::OnListSwitched(size_t k)
{
    CapacityEntry* entry = EditedItem();
    if (!entry)
        return;
    // The check box has already changed when clicked arrives, so its state is the one wanted. The
    // table may point at dropped pairs from here until FillPairs.
    CapacityEditing::SetListPresent(*entry, kPairIds[k].keyword, m_pairs[k].check->isChecked());
    NoteEdit();
    m_pairs[k].lpackets->clear();
    m_pairs[k].nut->clear();
    FillPairs(k);
}

void CapacityForm::OnLPacketsEdited(size_t k)
{
    LPacketsNutPair* pair = SelectedPair(k);
    // With no pair selected the text belongs to a pair still being typed, which reaches the entry
    // through AddTypedPair.
    if (!pair)
        return;
    pair->lpackets = FromUi(m_pairs[k].lpackets->text());
    NoteEdit();
    // The vector itself has not changed, so the pointer still holds and can be used to select the
    // same pair again.
    FillPairs(k, pair);
}

void CapacityForm::OnNutEdited(size_t k)
{
    LPacketsNutList* list = ListOf(k);
    LPacketsNutPair* pair = SelectedPair(k);
    if (!list || !pair)
        return;
    pair->nut = FromUi(m_pairs[k].nut->text());
    // The pair goes to its place, and the list is in NUT order from now on.
    const size_t at = CapacityEditing::ReplacePair(*list, static_cast<size_t>(pair - list->pairs.data()));
    NoteEdit();
    FillPairs(k, &list->pairs[at]);
}

ValueInput CapacityForm::TypedPair(size_t k) const
{
    const PairPanel& panel = m_pairs[k];
    // A selected pair stands in the boxes: nothing is typed to add.
    if (SelectedPair(k))
        return {};
    const bool lpackets = !panel.lpackets->text().isEmpty();
    const bool nut = !panel.nut->text().isEmpty();
    if (lpackets && nut)
        return ValueInput::Complete();
    // Names the box that is still empty, not the one that is filled.
    if (lpackets)
        return ValueInput::Incomplete("NUT", panel.nut);
    if (nut)
        return ValueInput::Incomplete("LPackets", panel.lpackets);
    return {};
}

int CapacityForm::AddTypedPair(size_t k)
{
    LPacketsNutList* list = ListOf(k);
    if (!list)
        return -1;
    // The answer is the pair's index in the entry. It need not be its row, as an entry not yet
    // edited may hold its pairs out of NUT order.
    const size_t at = CapacityEditing::AddPair(*list, FromUi(m_pairs[k].lpackets->text()), FromUi(m_pairs[k].nut->text()));
    NoteEdit();
    // Its row in NUT order, ties in the entry's order, as the list shows the pairs.
    const double nut = CapacityEditing::NutValue(list->pairs[at].nut);
    int row = 0;
    // Counts the pairs shown above the new one. With NUTs 5, 10, 10 and the new pair at index 2,
    // the 5 counts as smaller and the first 10 as an earlier tie, which gives row 2.
    for (size_t other = 0; other < list->pairs.size(); ++other) {
        const double value = CapacityEditing::NutValue(list->pairs[other].nut);
        if (value < nut || (value == nut && other < at))
            ++row;
    }
    return row;
}

void CapacityForm::DeletePair(size_t k, int row)
{
    LPacketsNutList* list = ListOf(k);
    LPacketsNutPair* pair = PairOfRow(m_pairs[k].list, row);
    if (!list || !pair)
        return;
    // The row is in NUT order, so the pair's address gives the index to erase. The table still
    // holds the old pointers afterwards and must be refilled, by the refill hook, before a pair is
    // looked up in it.
    list->pairs.erase(list->pairs.begin() + (pair - list->pairs.data()));
    NoteEdit();
    // The boxes may still show the deleted pair, and its text left there would pass for a new pair
    // being typed.
    ClearPairInput(k);
}

void CapacityForm::ClearPairInput(size_t k)
{
    m_pairs[k].lpackets->clear();
    m_pairs[k].nut->clear();
}

void CapacityForm::OnPairComment(size_t k)
{
    // These are the comments of the selected pair itself, apart from those of the keyword and of
    // the reserved fields.
    if (LPacketsNutPair* pair = SelectedPair(k))
        EditComments(pair->comments.before, pair->comments.behind, "...,...,");
}

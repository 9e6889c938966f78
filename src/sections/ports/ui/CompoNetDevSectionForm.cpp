/*
 * Lays out and runs one form over two keyword entries: the device category in one, the input and
 * output infos in the other. LoadControls finds both sections in the document and keeps their
 * entries in m_pDevEntry and m_pIOEntry, which the handlers and show methods read; ForgetItem
 * clears them when an item goes. A handler that changes a value calls TouchKeywordEntries, writes
 * to the entry and calls NoteEdit, reloading the controls first where other lists depend on the
 * choice. The category and unit lists sit one row above the stored number, so their row 0 is
 * stored as -1.
 */
#include "sections/ports/ui/CompoNetDevSectionForm.h"

#include "ui/Cp1252Text.h"
#include "document/CTARNODoc.h"
#include "document/EditStep.h"
#include "model/NumberParsing.h"
#include "sections/ports/CompoNetDevSection.h"
#include "sections/ports/CompoNetIOSection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include <fmt/format.h>

namespace {

// The row order is data: the stored category is the row minus one, so "Word IN" at row 2 is stored
// as 1. Moving or inserting a name would show stored categories under the wrong one.
const char* const kCategories[] = {"<none>",  "Master",  "Word IN", "Word OUT", "Word MIX",
                                   "Bit IN",  "Bit OUT", "Bit MIX", "Repeater"};
// Shifted by one like the categories: "bits" is stored as 0, "bytes" as 1, "words" as 2. ShowInfo
// offers a bit slave just the first two rows, so "bits" has to stay second.
const char* const kUnits[] = {"<none>", "bits", "bytes", "words"};

// The nine Comment buttons: the pair each edits and its label.
enum CommentPairOf { DeviceHeader, CategoryLine, IOHeader, InputKeyword, OutputKeyword, InputUnit, InputLength,
                     // The last four, from InputUnit on, index m_fieldComments by their distance
                     // from InputUnit: InputLength gives 1, OutputLength gives 3. They must stay
                     // together, in the order of that array.
                     OutputUnit, OutputLength };
struct CommentButtonSpec {
    int id;
    CommentPairOf pair;
    const char* label;
};
// The plain numbers are the comment ids of kInfoIds. The constructor finds a button's pair by its
// id, so an id changed in one table has to change in the other.
constexpr CommentButtonSpec kComments[] = {
    {CompoNetDevSectionForm::kDeviceCommentId, DeviceHeader, "[CompoNet_Device]"},
    {CompoNetDevSectionForm::kCategoryCommentId, CategoryLine, "Device_Category = ...;"},
    {CompoNetDevSectionForm::kIOCommentId, IOHeader, "[CompoNet_IO]"},
    {1818, InputKeyword, "CompoNet_Input_Info ="},
    {1819, OutputKeyword, "CompoNet_Output_Info ="},
    {1822, InputUnit, "...,"},
    {1825, InputLength, "...;"},
    {1830, OutputUnit, "...,"},
    {1827, OutputLength, "...;"},
};

// A stored length read as a number, or none.
bool ReadLength(const std::string& text, uint32_t& value)
{
    // The value is overwritten even when the text does not read, so a caller may use it only after
    // a true result.
    bool ok = false;
    value = NumberParsing::ParseUInt32(text, ok);
    return ok;
}

// The info's comments go with it: its keyword line and its two fields.
void DropInfoComments(CompoNetIOEntry::Info info)
{
    // The Info is taken by value and never handed back, here or in the handlers: the form relies
    // on its members referring to the entry's own data.
    info.keywordComments = {};
    info.unitComments = {};
    info.lengthComments = {};
}

}  // namespace

// Registers for both section kinds, then lays out the category block and one block per info. The
// signals connected are clicked and activated, which Qt sends for the user's actions and not for
// setChecked or setCurrentIndex, so filling the controls does not run the handlers.
CompoNetDevSectionForm::CompoNetDevSectionForm(CTARNODoc& doc, FormServices* services, QWidget* parent)
    : TypedForm(doc, services, FormKinds::Sections({kSectionKindCompoNetDevice, kSectionKindCompoNetIO}), parent)
{
    setObjectName(QStringLiteral("CompoNetDevSectionForm"));
    auto* column = new QVBoxLayout(this);
    auto* grid = new QGridLayout;
    column->addLayout(grid);
    column->addStretch();
    // Looks up the pair by the button's id, so the layout code below names ids alone; an id that
    // kComments lacks gives null.
    auto comment = [this](QWidget* parent, int id) {
        for (const CommentButtonSpec& shape : kComments)
            if (shape.id == id)
                return MakeComments(parent, id, shape.pair);
        return static_cast<QWidget*>(nullptr);
    };
    auto label = [this](const char* text, int id) { return Named(new QLabel(QString::fromLatin1(text), this), id); };

    // The row counter moves on with the comment button, which is the last widget placed on each
    // row.
    int line = 0;
    grid->addWidget(label("[CompoNet_Device] Section", kDeviceHeadingId), line, 0, 1, 2);
    grid->addWidget(comment(this, kDeviceCommentId), line++, 2);
    grid->addWidget(label("Device Category", kCategoryLabelId), line, 0);
    m_category = Named(new QComboBox(this), kCategoryId);
    for (const char* category : kCategories)
        m_category->addItem(QString::fromLatin1(category));
    grid->addWidget(m_category, line, 1);
    grid->addWidget(comment(this, kCategoryCommentId), line++, 2);
    grid->addWidget(label("[CompoNet_IO] Section", kIOHeadingId), line, 0, 1, 2);
    grid->addWidget(comment(this, kIOCommentId), line++, 2);

    static const char* const kInfoCaptions[CIK_Count] = {"CompoNet Input", "CompoNet Output"};
    // One number serves as the keyword's value and as the index into kInfoCaptions, kInfoIds,
    // m_units and m_lengths, so all of them keep the input first.
    for (int k = 0; k < CIK_Count; ++k) {
        const InfoIds& ids = kInfoIds[static_cast<size_t>(k)];
        const auto keyword = static_cast<CompoNetIOKeyword>(k);
        auto* check = Named(new QCheckBox(QString::fromLatin1(kInfoCaptions[k]), this), ids.check);
        grid->addWidget(check, line, 0, 1, 2);
        grid->addWidget(comment(this, ids.keywordComment), line++, 2);
        auto* unit = Named(new QComboBox(this), ids.unit);
        auto* length = Named(new QComboBox(this), ids.length);
        m_units[static_cast<size_t>(k)] = unit;
        m_lengths[static_cast<size_t>(k)] = length;
        grid->addWidget(label("Length Unit", ids.unitLabel), line, 0);
        grid->addWidget(unit, line, 1);
        grid->addWidget(comment(this, ids.unitComment), line++, 2);
        grid->addWidget(label("Length", ids.lengthLabel), line, 0);
        grid->addWidget(length, line, 1);
        grid->addWidget(comment(this, ids.lengthComment), line++, 2);
        // The lambdas hold a copy of the keyword, so the same three handlers serve both infos.
        connect(check, &QCheckBox::clicked, this,
                AsAct<bool>("CompoNetDevSectionForm::OnInfoCheck",
                              [this, keyword](bool on) { OnInfoCheck(keyword, on); }));
        connect(unit, &QComboBox::activated, this,
                AsAct<int>("CompoNetDevSectionForm::OnUnitChange",
                             [this, keyword](int index) { OnUnitChange(keyword, index); }));
        connect(length, &QComboBox::activated, this,
                AsAct<int>("CompoNetDevSectionForm::OnLengthChange",
                             [this, keyword](int index) { OnLengthChange(keyword, index); }));
    }
    grid->setColumnStretch(1, 1);
    connect(m_category, &QComboBox::activated, this,
            AsAct<int>("CompoNetDevSectionForm::OnDeviceCategoryChange",
                         [this](int index) { OnDeviceCategoryChange(index); }));
}

// The pair arrives as an int because CommentPairOf is known in this file alone; it is cast back at
// once.
QWidget* CompoNetDevSectionForm::MakeComments(QWidget* parent, int id, int which)
{
    const auto pair = static_cast<CommentPairOf>(which);
    const char* label = "";
    for (const CommentButtonSpec& shape : kComments)
        if (shape.id == id)
            label = shape.label;
    // The section handed to the callback is ignored: it may be either of the two, while the
    // comments belong to a certain entry. The entries are read at the call, so a button built
    // before [CompoNet_IO] existed still finds the entry created later.
    return CommentButton(parent, id,
                         {[this, pair](Section&) {
                              // A button whose entry is missing is disabled; the scratch pair
                              // keeps a late click harmless.
                              static CommentPair scratch;
                              CommentPair* comments = &scratch;
                              CompoNetDevEntry* device = DeviceEntry();
                              CompoNetIOEntry* io = IOEntry();
                              // Touched before the pointers are handed out, because the comments
                              // are changed through them after this callback has returned.
                              TouchKeywordEntries();
                              switch (pair) {
                              case DeviceHeader: comments = device ? &device->m_headerComments : &scratch; break;
                              case CategoryLine: comments = device ? &device->m_categoryComments : &scratch; break;
                              case IOHeader: comments = io ? &io->m_headerComments : &scratch; break;
                              case InputKeyword:
                              case OutputKeyword:
                                  if (io)
                                      comments = &io->m_keywordComments[pair == InputKeyword ? CIK_InputInfo
                                                                                             : CIK_OutputInfo];
                                  break;
                              default:
                                  if (io)
                                      comments = &io->m_fieldComments[static_cast<size_t>(pair - InputUnit)];
                                  break;
                              }
                              return CommentRef{&comments->before, &comments->behind};
                          },
                          [label = std::string(label)](const Section&) { return label; }});
}

void CompoNetDevSectionForm::TouchKeywordEntries()
{
    // The values live in the keyword entries of both sections, not in the section shown.
    if (m_pDevEntry)
        CurrentAct().Touch(*m_pDevEntry);
    if (m_pIOEntry)
        CurrentAct().Touch(*m_pIOEntry);
}

void CompoNetDevSectionForm::LoadControls()
{
    CTARNODoc* doc = GetDocument();
    // Both sections are looked up by kind instead of using the shown item, so the form fills in
    // the same way from either one. With nothing shown both entries become null, which disables
    // the controls.
    auto* device = dynamic_cast<CompoNetDevSection*>(ShownItem() ? doc->FindSection(kSectionKindCompoNetDevice, 0)
                                                                 : nullptr);
    auto* io = dynamic_cast<CompoNetIOSection*>(ShownItem() ? doc->FindSection(kSectionKindCompoNetIO, 0) : nullptr);
    m_pDevEntry = device ? device->GetKeywordEntry() : nullptr;
    m_pIOEntry = io ? io->GetKeywordEntry() : nullptr;
    for (int id : {kDeviceHeadingId, kDeviceCommentId, kCategoryLabelId, kCategoryId, kCategoryCommentId})
        if (QWidget* control = Control<QWidget>(id))
            control->setEnabled(m_pDevEntry != nullptr);
    m_category->setCurrentIndex(m_pDevEntry ? m_pDevEntry->m_nDeviceCategory + 1 : 0);
    ShowInfos();
}

void CompoNetDevSectionForm::ForgetItem(EDSItem* item)
{
    // The other section may go while this form shows one of them.
    CTARNODoc* doc = GetDocument();
    // A cached entry is lost when it goes itself or when its section goes, so both are compared.
    const bool device = m_pDevEntry && (item == m_pDevEntry || item == doc->FindSection(kSectionKindCompoNetDevice, 0));
    const bool io = m_pIOEntry && (item == m_pIOEntry || item == doc->FindSection(kSectionKindCompoNetIO, 0));
    if (!device && !io)
        return;
    // The pointers are cleared before any control is refreshed, since ShowInfos and Category read
    // them and would otherwise use the entry that is going.
    if (device)
        m_pDevEntry = nullptr;
    if (io)
        m_pIOEntry = nullptr;
    // Blocks the signals of all child widgets until the method returns, so that clearing and
    // refilling the lists below reaches no slot. The vector keeps the blockers alive beyond the
    // loop.
    std::vector<QSignalBlocker> held;
    for (QWidget* control : findChildren<QWidget*>())
        held.emplace_back(control);
    for (int id : {kDeviceHeadingId, kDeviceCommentId, kCategoryLabelId, kCategoryId, kCategoryCommentId})
        Control<QWidget>(id)->setEnabled(m_pDevEntry != nullptr);
    ShowInfos();
}

void CompoNetDevSectionForm::ShowInfos()
{
    // Enables what depends on the section alone. The unit and length controls also depend on
    // whether their info is present, which ShowInfo decides.
    for (int id : {kIOHeadingId, kIOCommentId, kInfoIds[0].check, kInfoIds[1].check})
        Control<QWidget>(id)->setEnabled(m_pIOEntry != nullptr);
    for (int k = 0; k < CIK_Count; ++k)
        ShowInfo(static_cast<CompoNetIOKeyword>(k));
}

std::vector<uint32_t> CompoNetDevSectionForm::ShownLengths(CompoNetIOKeyword keyword) const
{
    std::vector<uint32_t> lengths;
    const QComboBox* list = m_lengths[static_cast<size_t>(keyword)];
    for (int i = 0; i < list->count(); ++i)
        lengths.push_back(list->itemData(i).toUInt());
    return lengths;
}

// Rebuilds both lists of one info from the entry and the category. The units come first, because
// the legal lengths depend on the category and the unit together.
void CompoNetDevSectionForm::ShowInfo(CompoNetIOKeyword keyword)
{
    const InfoIds& ids = kInfoIds[static_cast<size_t>(keyword)];
    QComboBox* unit = m_units[static_cast<size_t>(keyword)];
    QComboBox* length = m_lengths[static_cast<size_t>(keyword)];
    const bool present = m_pIOEntry && m_pIOEntry->InfoOf(keyword).present != 0;

    // Bit slaves count in bits only.
    unit->clear();
    const int units = CompoNetCategories::IsBitSlave(Category()) ? 2 : 4;
    for (int i = 0; i < units; ++i)
        unit->addItem(QString::fromLatin1(kUnits[i]));
    const int unitValue = present ? m_pIOEntry->InfoOf(keyword).unit : CLU_NotSpecified;
    // A stored unit that the list does not offer selects nothing: bytes, stored as 1, would need
    // row 2, but a bit slave has only rows 0 and 1. The stored value itself is left alone.
    unit->setCurrentIndex(unitValue + 1 < units ? unitValue + 1 : -1);

    length->clear();
    // The number is kept as item data beside its text, so that findData, ShownLengths and
    // OnLengthChange work with values instead of strings.
    for (uint32_t n : CompoNetIOSection::LegalLengths(keyword, Category(), unitValue))
        length->addItem(QString::number(n), n);
    // A length is matched by its value; one that the list does not hold selects none.
    int chosen = present ? -1 : 0;
    uint32_t stored = 0;
    // A stored "0x10" is read as 16 and finds the row holding 16. If the text does not read,
    // chosen stays -1 and the list shows no selection.
    if (present && ReadLength(m_pIOEntry->InfoOf(keyword).length, stored))
        chosen = length->findData(stored);
    length->setCurrentIndex(chosen);

    if (auto* check = Control<QCheckBox>(ids.check))
        check->setChecked(present);
    // The check box is not in this list, as it must stay usable to switch an absent info on.
    for (int id : {ids.keywordComment, ids.unitLabel, ids.unit, ids.unitComment, ids.lengthLabel, ids.length,
                   ids.lengthComment})
        Control<QWidget>(id)->setEnabled(present);
}

CompoNetIOEntry* CompoNetDevSectionForm::CreateIOSection()
{
    CTARNODoc* doc = GetDocument();
    CompoNetIOSection* io = nullptr;
    // Creating the section and giving it its entry form one step of the current act. If no section
    // can be made the lambda leaves early, io stays null and the caller gets null.
    CurrentAct().InStep([&](EditStep& step) {
        Section* section = doc->CreateSection(kSectionKindCompoNetIO);
        if (!section)
            return;
        step.SectionAdded(*section);
        io = dynamic_cast<CompoNetIOSection*>(section);
        if (io)
            io->AddEntry(nullptr, nullptr);
    });
    if (!io)
        return nullptr;
    // The tree is told after the step, when the section already has its entry.
    Services().InsertSection(*io);
    return io->GetKeywordEntry();
}

// Stores the category, then brings both infos into line with it: present or not, unit, length and
// comments. A section is created only for a word or bit slave; with any other category a missing
// one stays missing.
void CompoNetDevSectionForm::OnDeviceCategoryChange(int index)
{
    CompoNetDevEntry* device = DeviceEntry();
    if (!device || index < 0)
        return;
    // Comes before the first write, so that the act keeps the entries as they were.
    TouchKeywordEntries();
    const int category = index - 1;
    device->m_nDeviceCategory = category;
    const bool slave = CompoNetCategories::IsWordSlave(category) || CompoNetCategories::IsBitSlave(category);
    if (slave && !m_pIOEntry)
        m_pIOEntry = CreateIOSection();
    if (CompoNetIOEntry* io = m_pIOEntry) {
        for (int k = 0; k < CIK_Count; ++k) {
            const auto keyword = static_cast<CompoNetIOKeyword>(k);
            CompoNetIOEntry::Info info = io->InfoOf(keyword);
            const bool needed = keyword == CIK_InputInfo ? CompoNetCategories::NeedsInput(category)
                                                         : CompoNetCategories::NeedsOutput(category);
            // "<none>" leaves the infos and their lists as they are; the lengths become the
            // first of those lists.
            std::vector<uint32_t> lengths = ShownLengths(keyword);
            if (category != CDC_NotSpecified) {
                // An info the category does not need loses its unit. For a bit slave a unit that
                // was set becomes bits, the one unit it may have, while an unset unit stays unset.
                if (!needed)
                    info.unit = CLU_NotSpecified;
                else if (CompoNetCategories::IsBitSlave(category) && info.unit != CLU_NotSpecified)
                    info.unit = CLU_Bits;
                // Has to follow the unit change. Going from "Word IN" with words to "Bit IN" sets
                // the unit to bits first, so the list, and the length taken from its front, are
                // those for bits.
                lengths = CompoNetIOSection::LegalLengths(keyword, category, info.unit);
                info.present = needed ? 1 : 0;
                if (!needed)
                    DropInfoComments(info);
            }
            // The old length is dropped even if the new list holds it too; an empty list gives
            // "0".
            info.length = fmt::format("{}", lengths.empty() ? 0u : lengths.front());
        }
    }
    // The unit and length lists, and the controls that are enabled, follow from the new category,
    // so they are all rebuilt.
    ReloadControls();
    NoteEdit();
}

void CompoNetDevSectionForm::OnInfoCheck(CompoNetIOKeyword keyword, bool on)
{
    CompoNetIOEntry* io = IOEntry();
    if (!io)
        return;
    TouchKeywordEntries();
    CompoNetIOEntry::Info info = io->InfoOf(keyword);
    info.present = on ? 1 : 0;
    // Switched on or off, the info starts again without unit.
    info.unit = CLU_NotSpecified;
#if defined(__GNUC__) && !defined(__clang__)
    // GCC 12 inlines std::string's assignment of a one-character literal and then warns of an
    // overlapping copy inside the library's own code (-Wrestrict): a false alarm, GCC bug 105329.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
    // The length is stored as text; zero stands until a later choice of unit, length or category
    // replaces it.
    info.length = "0";
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif
    // Comments are dropped only on switching off, so nothing of an absent info is left behind in
    // the entry.
    if (!on)
        DropInfoComments(info);
    ReloadControls();
    NoteEdit();
}

void CompoNetDevSectionForm::OnUnitChange(CompoNetIOKeyword keyword, int index)
{
    CompoNetIOEntry* io = IOEntry();
    if (!io || index < 0)
        return;
    TouchKeywordEntries();
    CompoNetIOEntry::Info info = io->InfoOf(keyword);
    info.unit = index - 1;
    // The legal lengths change with the unit, so the former length is not carried over: the first
    // of the new list is taken.
    info.length = fmt::format("{}", CompoNetIOSection::LegalLengths(keyword, Category(), info.unit).front());
    ReloadControls();
    NoteEdit();
}

// Needs no reload, because no other control depends on the length.
void CompoNetDevSectionForm::OnLengthChange(CompoNetIOKeyword keyword, int index)
{
    CompoNetIOEntry* io = IOEntry();
    QComboBox* length = m_lengths[static_cast<size_t>(keyword)];
    if (!io || index < 0 || index >= length->count())
        return;
    TouchKeywordEntries();
    // Writes the item's number in decimal: where the file had "0x10", choosing 16 stores "16".
    io->InfoOf(keyword).length = fmt::format("{}", length->itemData(index).toUInt());
    NoteEdit();
}

// Finds the control for a field's name. "CompoNet Output: Length" matches the second prefix,
// leaves "Length" and gives m_lengths[1]. A name that matches no list goes on to the base class.
FieldPlace CompoNetDevSectionForm::PlaceOfField(std::string_view name) const
{
    if (name == "Device Category")
        return m_category;
    static constexpr std::string_view kInfos[CIK_Count] = {"CompoNet Input: ", "CompoNet Output: "};
    for (size_t k = 0; k < std::size(kInfos); ++k) {
        if (!name.starts_with(kInfos[k]))
            continue;
        const std::string_view field = name.substr(kInfos[k].size());
        if (field == "Length Unit")
            return m_units[k];
        if (field == "Length")
            return m_lengths[k];
    }
    return TypedForm::PlaceOfField(name);
}

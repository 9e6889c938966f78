/*
 * Holds the translated texts of one item, answers questions about them and checks them. The kind
 * word of the translated item and the service description mark decide how many fields are
 * expected, while the values themselves stand in an owned list whose comments lie in separate
 * slots under the same index. Validate first refreshes the copied block comments, then reports on
 * the texts and last on the enumeration, using the small query methods for its decisions.
 * SaveState and RestoreState carry the same set of members out and back.
 */
#include "sections/intl/InternationalizationEntry.h"

#include "model/EDSDocument.h"
#include "model/CErrorLog.h"
#include "model/ErrorLogMessage.h"
#include "model/MessageHead.h"
#include "model/STRINGIValues.h"
#include "model/Section.h"
#include "model/StateParts.h"
#include "model/TextUtil.h"
#include "sections/dnet_io/VariantIOInfoEntry.h"
#include "sections/intl/IntlFieldTables.h"

#include <algorithm>

namespace {

constexpr const char* kPrefix = "[Internationalization] - ";

}  // namespace

InternationalizationEntry::InternationalizationEntry()
{
    m_dwKind = EntryKindValue(EK_Normal) | kSectionKindInternationalization;
}

int InternationalizationEntry::GetFieldCount() const
{
    // The mark is passed beside the kind word because a service description carries the kind of
    // the class entry that owns it, which alone would not tell the two apart.
    return IntlFieldCount(m_dwTargetKind, TranslatesServiceDescription());
}

bool InternationalizationEntry::HasNoStrings() const
{
    if (!m_KeywordComments[0].before.empty() || !m_KeywordComments[0].behind.empty())
        return false;
    // Fields count from 1 and slots from 0. The bound kMaxFields keeps the slot inside the comment
    // holders.
    for (int i = 1; i <= static_cast<int>(m_Fields.size()) && i <= kMaxFields; ++i) {
        const auto slot = static_cast<size_t>(i - 1);
        // The text of a value is empty exactly when it has no language and no comment.
        const EDSSTRINGIData& value = *m_Fields[slot];
        if (value.GetLanguageCount() != 0 || !value.GetHeader0().empty() || !value.GetHeader1().empty() ||
            !m_FieldCommentsBefore[slot].empty() || !m_FieldCommentsBehind[slot].empty())
            return false;
    }
    return true;
}

bool InternationalizationEntry::TranslatesConstructedParam() const
{
    if (SectionKindOf(m_dwTargetKind) != kSectionKindParams || TranslatesServiceDescription())
        return false;
    const int kind = EntryKindValueOf(m_dwTargetKind);
    return kind == EntryKindValue(EK_ConstructedParam) || kind == EntryKindValue(EK_ProxyConstructedParam) ||
           kind == EntryKindValue(EK_ProxiedConstructedParam);
}

std::string InternationalizationEntry::MessageKeyword() const
{
    return m_nNumber == 0 ? m_strKeywordStem : GetKeyword();
}

std::string InternationalizationEntry::EnumerationKeyword() const
{
    return ReplaceAll(GetKeyword(), "Param", "Enum");
}

EDSSTRINGIData* InternationalizationEntry::Field(int field) const
{
    // With three fields, 1 to 3 give slots 0 to 2, while 0 and 4 give null. The entry keeps
    // ownership of the value returned.
    if (field < 1 || field > static_cast<int>(m_Fields.size()))
        return nullptr;
    return m_Fields[static_cast<size_t>(field - 1)].get();
}

std::string InternationalizationEntry::FieldText(int field) const
{
    const EDSSTRINGIData* value = Field(field);
    return value ? STRINGIDisplayText(*value) : std::string();
}

void InternationalizationEntry::MakeEmptyFields(int count)
{
    // Destroys the old values, so pointers obtained from Field before this call dangle. A count of
    // 0 or less leaves no fields, and one above 13 gives 13.
    m_Fields.clear();
    for (int i = 0; i < count && i < kMaxFields; ++i) {
        m_FieldCommentsBefore.Set(static_cast<size_t>(i), {});
        m_FieldCommentsBehind.Set(static_cast<size_t>(i), {});
        m_Fields.push_back(std::make_unique<EDSSTRINGIData>());
    }
}

void InternationalizationEntry::SetKeywordComments(std::string_view before, std::string_view behind)
{
    // Once a pair exists, empty texts are still written, so that older comments are erased.
    if (!m_KeywordComments.IsMade() && before.empty() && behind.empty())
        return;
    CommentPair& comments = m_KeywordComments[0];
    comments.before = before;
    comments.behind = behind;
}

void InternationalizationEntry::Validate(CErrorLog* log, EDSDocument* doc)
{
    // The copies of the block's comments, which the writer puts around the block.
    if (m_nSelection != 0 && doc) {
        if (Section* variants = doc->FindSection(kSectionKindVariantIOInfo)) {
            // The block's keyword ends at the first space: "Selection2 - Input" gives
            // "Selection2". A stem without a space is taken whole.
            std::string selection = m_strKeywordStem.substr(0, m_strKeywordStem.find(' '));
            if (auto* block = dynamic_cast<VariantIOInfoEntry*>(variants->FindEntryByKeyword(selection))) {
                const std::array<std::string, 4>& comments = block->m_intlLineComments;
                // Copies that already exist are overwritten even when the block's comments are now
                // all empty, otherwise deleted comments would linger here.
                if (m_SelectionComments.IsMade() ||
                    std::any_of(comments.begin(), comments.end(), [](const std::string& c) { return !c.empty(); })) {
                    m_SelectionComments[0] = {comments[0], comments[1]};
                    m_SelectionComments[1] = {comments[2], comments[3]};
                }
            }
        }
    }
    // Stands behind the refresh, so a call without a log still updates the copied comments.
    if (!log)
        return;

    const std::string keyword = MessageKeyword();
    // Of a constructed parameter's thirteen fields only the name, units string and help string are
    // checked here, not the member strings.
    const int checked = std::min(GetFieldCount(), 3);
    const bool enumerationOnly =
        m_strKeywordStem.find("Param") != std::string::npos && HasNoStrings() && !m_Enumeration.Empty();
    // A parameter whose enumeration alone is translated has empty fields on purpose. It gets one
    // warning instead of an error for each field.
    if (enumerationOnly) {
        if (checked >= 1)
            log->AddMessage(ES_Warning, kPrefix + keyword + " - This entry is not internationalized but only its enumeration.");
    } else {
        for (int i = 1; i <= checked; ++i) {
            EDSSTRINGIData* value = Field(i);
            if (!value)
                continue;
            const MessageHead head(kPrefix, keyword, " - ", IntlCheckCaption(*this, i), ": ");
            if (value->GetLanguageCount() == 0) {
                log->AddMessage(ES_Error,
                                head + "This required field does not contain any internationalized strings.");
                continue;
            }
            CheckSTRINGIValue(log, *value, head);
        }
    }
    // Runs in both cases above, and the log is never null here.
    if (!m_Enumeration.Empty())
        ValidateEnumeration(log, doc);
}

std::unique_ptr<ItemState> InternationalizationEntry::SaveState() const
{
    // Lists the same nine members in the same order as RestoreState. A member added to the saved
    // values belongs in both lists.
    return SaveItemState(*this, std::tuple(&InternationalizationEntry::m_SelectionComments, &InternationalizationEntry::m_Enumeration, &InternationalizationEntry::m_Fields, &InternationalizationEntry::m_FieldCommentsBehind, &InternationalizationEntry::m_FieldCommentsBefore, &InternationalizationEntry::m_KeywordComments, &InternationalizationEntry::m_MemberGroupComments, &InternationalizationEntry::m_nSelection, &InternationalizationEntry::m_dwTargetKind));
}

void InternationalizationEntry::RestoreState(const ItemState& state)
{
    RestoreItemState(*this, state, std::tuple(&InternationalizationEntry::m_SelectionComments, &InternationalizationEntry::m_Enumeration, &InternationalizationEntry::m_Fields, &InternationalizationEntry::m_FieldCommentsBehind, &InternationalizationEntry::m_FieldCommentsBefore, &InternationalizationEntry::m_KeywordComments, &InternationalizationEntry::m_MemberGroupComments, &InternationalizationEntry::m_nSelection, &InternationalizationEntry::m_dwTargetKind));
}

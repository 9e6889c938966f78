#pragma once
// One translation of [Internationalization]: the texts of one item of another section ([File]
// DescText, [Device] ProdTypeStr or ProdName, a parameter, a group, an assembly entry, a
// connection, a port, a connection target, an input or output of [IO_Info] or of a
// [Variant_IO_Info] block, or a Service_DescriptionN of an object class section) in further
// languages, one STRINGI value per translatable text of the item (its international fields),
// with the comments around every part and, for a parameter, the translation of its
// enumeration.
//
// The entry takes the item's keyword stem, N and name, and is linked with the item on both
// sides; the first link is the item whose texts the forms show. A translation of a block's
// input or output carries the block's N and the stem "Selection2 - Input". A translation of a
// service description keeps the mark and the record's position (Entry::m_nServiceDescription*)
// and the whole keyword as its stem, N 0.

#include "model/CommentPairSlots.h"
#include "model/EDSSTRINGIData.h"
#include "model/Entry.h"
#include "model/KeywordLines.h"
#include "model/OwnedCopies.h"
#include "sections/intl/IntlEnumeration.h"
#include "sections/intl/IntlFieldComments.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class CErrorLog;
class EDSDocument;

class InternationalizationEntry final : public Entry {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    // A constructed parameter has thirteen fields; no other translation more than three.
    static constexpr int kMaxFields = 13;
    static constexpr int kUsualFields = 3;

    // An empty translation: kind word 0x021A, no field, no target.
    InternationalizationEntry();

    // The entry check: strings in the first three fields, every STRINGI value, then the
    // enumeration. Refreshes the copies of the selection comments; CheckSTRINGI normalises
    // structure and character set texts.
    void Validate(CErrorLog* log, EDSDocument* doc) override;
    ItemKind GetTranslatedKind() const { return m_dwTargetKind; }
    uint32_t GetSelectionNumber() const { return m_nSelection; }
    // The translated enumeration of a parameter, which a change of the parameter's data type
    // may empty.
    bool HasInternationalEnumeration() const { return !m_Enumeration.Empty(); }
    void ClearInternationalEnumeration() { m_Enumeration.Clear(); }

    // The number of international fields: 1 for a service description, else by the section
    // and entry kind of the translated item.
    int GetFieldCount() const;
    // Whether every field present has an empty text and no comment, and both keyword
    // comments are empty: a parameter's translation that only carries its enumeration.
    bool HasNoStrings() const;
    // The check of the enumeration against the translated parameter.
    void ValidateEnumeration(CErrorLog* log, EDSDocument* doc);

    // The translated item (the first link), or null.
    Entry* TranslatedItem() const { return m_links.empty() ? nullptr : m_links.front(); }
    bool TranslatesServiceDescription() const { return m_nServiceDescriptionMark == 1; }
    // ConstructedParamN, ProxyConstructedParamN or ProxiedConstructedParamN.
    bool TranslatesConstructedParam() const;
    // The stem when N is 0 (DescText, service descriptions), else the keyword.
    std::string MessageKeyword() const;
    // The keyword with "Param" made "Enum": Enum7, ProxyEnum7, ProxiedEnum7.
    std::string EnumerationKeyword() const;

    // The value of field (1 to 13), or null when the entry has no such field.
    EDSSTRINGIData* Field(int field) const;
    // The text of field as the forms show it: the EDS text of its value, lines ended by CR LF,
    // empty for a value without language (and for a field the entry lacks).
    std::string FieldText(int field) const;
    // Gives the entry count fields, each an empty value without comments.
    void MakeEmptyFields(int count);
    // Sets the comments of the keyword line; empty ones on a translation without them make
    // nothing.
    void SetKeywordComments(std::string_view before, std::string_view behind);

    // The comments kept for the SelectionN line (slot 0) and the EndSelectionN line (slot 1)
    // around the block this translation stands in, as the SelectionN entry of [Variant_IO_Info]
    // held them at the last check (no room taken until one is set: most translations stand in
    // no block).
    CommentPairSlots<2> m_SelectionComments;
    IntlEnumeration m_Enumeration;
    // One value per field, in field order; never null.
    OwnedList<EDSSTRINGIData> m_Fields;
    using FieldComments = IntlFieldComments<kMaxFields, kUsualFields>;
    FieldComments m_FieldCommentsBehind;
    FieldComments m_FieldCommentsBefore;
    // The comments before and behind the keyword line (no room taken until one is set: a large
    // file holds thousands of translations, most without them).
    CommentPairSlots<1> m_KeywordComments;
    // A constructed parameter writes the member unit strings and the member help strings each
    // as a brace group on lines of their own: the comments before the opening and behind the
    // closing line of each (no room taken until one is set: most translations are of no
    // constructed parameter).
    CommentPairSlots<2> m_MemberGroupComments;
    // The N of the [Variant_IO_Info] block whose input or output is translated; 0 outside.
    uint32_t m_nSelection = 0;
    ItemKind m_dwTargetKind = 0;
};

#pragma once
// One parameter of [Params]: a ParamN, ProxyParamN or ProxiedParamN. It keeps the 24 fields of
// its keyword as text (see ParamEntryFields.h for how the quoted ones are stored), the
// comments before and behind every field and both keywords, its EnumN, FixedN and RangesN
// lists, the three values of a ProxyParamSizeAdderN, the parsed values of its three STRINGI
// fields, and the masks that mark fields and descriptor bits of a ProxyParamN as defined by
// the module.
//
// A large file holds thousands of parameters, and most of them have no STRINGI values, no
// ProxyParamSizeAdderN, no FixedN or RangesN list and few comments: those take room only once
// one of them is set.
//
// The checks judge a ParamN strictly, a ProxyParamN as strictly except where a field is the
// keyword Module, and a ProxiedParamN leniently, field by field and then by data type (one
// source file per family of types). Besides their messages they tidy the entry
// in a few fixed places: the Link Path Size and the Data Size are trimmed, the Default Value
// by most value checks, the Minimum, Maximum and Default Value of a ProxiedParamN without a
// data type and of a ProxyParamN of the data type Module, the ProxyParamSizeAdderN values, and
// the international texts are rewritten from their parsed values. Nothing
// else of a parameter changes during a check, and none of it marks the document modified.

#include "model/EDSSTRINGIData.h"
#include "model/Entry.h"
#include "model/FieldString.h"
#include "model/KeywordLines.h"
#include "model/OwnedCopies.h"
#include "sections/params/ParamEntryFields.h"
#include "sections/params/ParamFieldComments.h"
#include "sections/params/ParamPairList.h"
#include "sections/params/ParamReadBack.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

class CErrorLog;
class EDSDocument;
struct ParamCheck;

// The values of a ProxyParamSizeAdderN.
using SizeAdderValues = std::array<std::string, 3>;

// The texts of fields 2 to 24 of a parameter, by field number (the reserved field is not
// stored). A field as read is a place in the text the document keeps.
//
// The four scaling links and the three STRINGI fields are empty in nearly every parameter
// (translations mostly stand in [Internationalization]): those seven take room only once one
// of them is reached for a change. Reading them through a const reference makes nothing.
class ParamFieldTexts {
public:
    ParamFieldTexts() = default;
    // The copy's texts stand one after the other in a block of its own, made at once (the
    // history keeps a copy before and after every parameter a step changes).
    ParamFieldTexts(const ParamFieldTexts& other);
    ParamFieldTexts(ParamFieldTexts&&) noexcept = default;
    // Field by field, into the room this one has: a field held by reference stays valid.
    ParamFieldTexts& operator=(const ParamFieldTexts& other);
    ParamFieldTexts& operator=(ParamFieldTexts&&) noexcept = default;
    ~ParamFieldTexts() = default;

    const FieldString& operator[](size_t field) const
    {
        if (!IsRare(field))
            return m_common[CommonIndex(field)];
        return m_rare ? (*m_rare)[RareIndex(field)] : kEmpty;
    }
    // The field, to be changed: the room of the rare fields is made on first use.
    FieldString& operator[](size_t field)
    {
        if (!IsRare(field))
            return m_common[CommonIndex(field)];
        if (!m_rare)
            m_rare = std::make_unique<RareTexts>();
        return (*m_rare)[RareIndex(field)];
    }
    // Sets field to text; an empty text for an empty field makes nothing.
    void Set(size_t field, FieldString text)
    {
        if (!text.empty() || !std::as_const(*this)[field].empty())
            (*this)[field] = std::move(text);
    }
    // Field by field: fields whose room was made but left empty equal fields never set.
    bool operator==(const ParamFieldTexts& other) const;
    // Whether the room of the rare fields was made.
    bool HoldsRareFields() const { return m_rare != nullptr; }

private:
    static_assert(kParamFieldCount == 24 && PF_OffsetLink == 20 && PF_DecimalPrecision == 21);
    static constexpr bool IsRare(size_t field)
    {
        return (field >= PF_MultiplierLink && field <= PF_OffsetLink) || field >= PF_IntlParameterName;
    }
    // Fields 2 to 16 at 0 to 14, field 21 at 15.
    static constexpr size_t CommonIndex(size_t field)
    {
        return field == PF_DecimalPrecision ? 15 : field - PF_LinkPathSize;
    }
    // Fields 17 to 20 at 0 to 3, fields 22 to 24 at 4 to 6.
    static constexpr size_t RareIndex(size_t field)
    {
        return field <= PF_OffsetLink ? field - PF_MultiplierLink : field - PF_IntlParameterName + 4;
    }
    using RareTexts = std::array<FieldString, 7>;
    static inline const FieldString kEmpty;

    std::array<FieldString, 16> m_common;
    OwnedValue<RareTexts> m_rare;
    // The texts of a copy, which its fields view until they are set anew.
    std::unique_ptr<char[]> m_copied;
};

// The values of a parameter entry, copied whole by one assignment.
struct ParamEntryValues {
    // Indexed by field number, from PF_LinkPathSize on.
    ParamFieldTexts m_fields;
    // ProxyParamN only: bit i set when descriptor bit i is module-defined (written as M).
    uint32_t m_dwDescriptorModuleMask = 0;
    // ProxyParamN only: bit n-1 set when field n is the keyword Module.
    uint32_t m_dwModuleFieldMask = 0;
    // Per comment slot, the two keywords' included (see ParamEntryFields.h and
    // ParamFieldComments.h).
    ParamFieldComments m_fieldComments;
    ParamPairList m_enumList;
    // The FixedN and RangesN lists: none until one is set (see ParamEntry::FixedList).
    OwnedValue<ParamPairList> m_fixedList;
    OwnedValue<ParamPairList> m_rangesList;
    // The parsed values of fields 22, 23 and 24, in that order: none until one is set (see
    // ParamEntry::IntlValue). They are kept in step with the field texts by whoever sets those.
    OwnedValue<std::array<EDSSTRINGIData, 3>> m_intlValues;
    // ProxyParamSizeAdderN: Min Value, Max Value, Default, in the order the file writes them;
    // none until one is set (see ParamEntry::SizeAdder).
    OwnedValue<SizeAdderValues> m_sizeAdder;

    bool operator==(const ParamEntryValues&) const = default;
};

class ParamEntry : public Entry, public ParamEntryValues {
public:
    // A parameter with the default fields and comments, the kind word 0x0A and N 0; the
    // section sets kind, N and stem.
    ParamEntry();
    // The same with kind (EK_Normal, EK_Proxy or EK_Proxied in the shifted form 0x200, 0x300,
    // 0x400) and N. The stem is set by the caller.
    ParamEntry(int kind, uint32_t n);
    ~ParamEntry() override = default;
    // A parameter of that kind and N with every field and comment empty, for the reader, which
    // fills them from the file.
    static std::unique_ptr<ParamEntry> MakeEmpty(int kind, uint32_t n);

    // The paste of a parameter into the [Params] of doc: everything the source holds (every
    // field, the three STRINGI values, both masks, the ProxyParamSizeAdderN values, every
    // comment and the EnumN, FixedN and RangesN lists, which replace this entry's). N and the
    // stem stay: the receiving section gives them. A pasted type that only the new type codes
    // express makes the section drop the obsolete codes, and the user is told once.
    void Copy(const EDSItem* source, EDSDocument* doc) override;
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    // ParamN: the strict check; ProxyParamN: its own check; any other kind: the lenient check.
    void Validate(CErrorLog* log, EDSDocument* doc) override;
    // The same check under keyword, the entry's GetKeyword() that the caller has made already;
    // it hands back what it found of the stored texts (see ParamReadBack::Known).
    ParamReadBack::Known ValidateAs(std::string_view keyword, CErrorLog* log, EDSDocument* doc);
    // Fields 2 to 21 and the EnumN list with its comments, compared exactly; nothing else.
    bool IsEqual(const Entry* other) const override;
    // The Parameter Name: a parameter keeps its name there alone.
    std::string_view GetName() const override { return m_fields[PF_ParameterName].View(); }
    std::string GetDataTypeText() const { return m_fields[PF_DataType].Str(); }
    std::string GetDataSizeText() const { return m_fields[PF_DataSize].Str(); }
    std::string GetMaxValueText() const { return m_fields[PF_MaximumValue].Str(); }
    uint32_t GetModuleFieldMask() const { return m_dwModuleFieldMask; }

    // The text of field 1 to 24; empty for the reserved field and any other number.
    std::string_view GetField(int field) const;
    // Sets field 2 to 24; the reserved field and any other number are ignored.
    void SetField(int field, std::string_view text);
    // The parsed value of field 22, 23 or 24 (the Parameter Name's for any other number); an
    // empty value while none of the three was set.
    const EDSSTRINGIData& IntlValue(int field) const;
    // The same, to be changed: the three values are made (empty) on first use.
    EDSSTRINGIData& EditIntlValue(int field);
    // The ProxyParamSizeAdderN values; three empty texts while none was set.
    const SizeAdderValues& SizeAdder() const;
    // The same, to be changed: made on first use.
    SizeAdderValues& EditSizeAdder();
    // Sets value k (0 to 2); an empty text makes no values.
    void SetSizeAdderValue(size_t k, std::string text);
    // The FixedN and RangesN lists; empty ones while none was set.
    const ParamPairList& FixedList() const;
    const ParamPairList& RangesList() const;
    // The same, to be changed: made on first use.
    ParamPairList& EditFixedList();
    ParamPairList& EditRangesList();
    // The Default Value as the check of the integer type code judges it and the writer writes
    // it: without the white space around it (the user may type some), except in a ProxiedParamN
    // of a type other than SINT, INT, DINT and STIME. Of any other type code: as it stands.
    std::string_view IntegerDefaultValue(int code) const;

    // Gathers the comments of a group of fields that the file writes on one line: the comment
    // before slot first takes the comments before slots first+1 to last behind it, the
    // comment behind slot last the comments behind slots last-1 down to first before it, two
    // non-empty parts joined by CR LF. The inner slots keep their comments. Slots outside 0
    // to 26, or first >= last, change nothing.
    void JoinFieldComments(int first, int last);

    // The checks of the three kinds under the entry's keyword, into log, reading the [EnumPar]
    // flag of doc.
    ParamReadBack::Known ValidateParam(std::string_view keyword, CErrorLog* log, EDSDocument* doc);
    ParamReadBack::Known ValidateProxiedParam(std::string_view keyword, CErrorLog* log, EDSDocument* doc);
    ParamReadBack::Known ValidateProxyParam(std::string_view keyword, CErrorLog* log, EDSDocument* doc);
    // The ranges list (ProxyRangesN and ProxiedRangesN; a ParamN checks its own), given the
    // verdicts (-1 valid, else the severity) of the checks of the Minimum and Maximum Value.
    void ValidateRanges(int minimumVerdict, int maximumVerdict, CErrorLog* log, EDSDocument* doc);
    // The enumeration values of a REAL or LREAL parameter against the effective Minimum and
    // Maximum, given the verdicts of the checks of the Minimum and Maximum Value.
    void ValidateRealEnumValues(int minimumVerdict, int maximumVerdict, double effectiveMinimum,
                                double effectiveMaximum, CErrorLog* log, EDSDocument* doc);

    // ---- Data ----

private:
    // Unused: the name is the Parameter Name field (GetName).
    using Entry::m_strName;

    struct Empty {};
    explicit ParamEntry(Empty);

    // A check of this entry under keyword into log with doc, its list keywords named after its
    // kind.
    ParamCheck StartCheck(std::string_view keyword, CErrorLog* log, EDSDocument* doc) const;
    // The steps the strict and the lenient check share, with the value checks of the type.
    void CheckFields(ParamCheck& check);
    void CheckRealValues(ParamCheck& check, int code);
    void CheckIntegerValues(ParamCheck& check, int code);
    void CheckDateTimeValues(ParamCheck& check, int code);
    void CheckStringValues(ParamCheck& check, int code);
    void CheckBitStringValues(ParamCheck& check, int code);
    // ProxyParamN: the values of the data type Module, and the ProxyParamSizeAdderN values
    // against the field checks of their type.
    void CheckModuleValues(ParamCheck& check);
    void CheckSizeAdder(ParamCheck& check, int minimumType, int maximumType, int defaultType);
    // The ranges list of a type family against the effective Minimum and Maximum; the bounds
    // are compared only when boundsValid.
    void CheckIntegerRanges(ParamCheck& check, int code, bool boundsValid);
    void CheckRealRanges(ParamCheck& check, int code, bool boundsValid);
    void CheckBitStringRanges(ParamCheck& check, int code, bool boundsValid);
};

/*
 * Reads, checks and writes the attribute and service lists of an entry through ClassList, whose
 * references lead to the entry's own members. Read appends each field as a triple of strings and,
 * for a service list, a parsed set beside it. Check later walks both by the same field number,
 * logs what is wrong and rebuilds the service texts from the sets, so it can change the entry.
 * Write puts out the stored triples, not the sets.
 */
#include "sections/objectclass/ClassLists.h"

#include "document/KeywordRows.h"
#include "model/CErrorLog.h"
#include "model/ComplexValues.h"
#include "model/EDSComplexDataFieldSets.h"
#include "model/FieldGlance.h"
#include "model/FieldValueChecker.h"
#include "model/Host.h"
#include "model/NumberParsing.h"
#include "model/Section.h"
#include "model/TextUtil.h"
#include "sections/objectclass/ObjectClassTexts.h"
#include "sections/objectclass/ValueCheck.h"

#include <fmt/printf.h>

#include <array>
#include <string_view>

namespace {

// Views of the literals, so that a keyword is told from them by its length first; each view
// ends where its literal's terminating zero stands.
constexpr std::array<std::string_view, CLK_Count> kKeywords = {"Class_Attributes", "Instance_Attributes",
                                                               "Class_Services", "Instance_Services"};

// Codes the format reserves (a warning); 0x80 and above are invalid (an error).
bool IsReservedServiceCode(uint32_t code)
{
    // Codes of 0x80 and above give false here, so CheckCode tests for them separately.
    return code == 0x00 || code == 0x0B || code == 0x0C || code == 0x0F || code == 0x12 || code == 0x13 ||
           (code >= 0x1D && code <= 0x31) || (code >= 0x64 && code <= 0x7F);
}

// Reads one service field into its field set; a set of one element hands its comments to the
// field. False when the text cannot be split.
bool ReadServiceField(std::string& before, std::string& text, std::string& behind,
                      std::unique_ptr<EDSComplexDataFieldSets>& set, Host& host)
{
    // An empty field is kept as it stands: the check reports the missing service.
    if (Trim(text).empty())
        return true;
    // The set stays null for a blank field as well as for a failed parse; the return value tells
    // the two apart.
    set = ComplexValues::ParseComplexData(text, false, host);
    if (!set)
        return false;
    // With several elements the comments stay with their elements in the set, since the field
    // could not show which one they belong to.
    if (set->GetCount() != 1)
        return true;
    // An element is stored as text, comment before, comment behind, unlike a field's triple, where
    // the text stands in the middle.
    std::vector<std::string>& element = set->Strings();
    std::string& elementBefore = element[1];
    std::string& elementBehind = element[2];
    if (elementBefore.empty() && elementBehind.empty())
        return true;
    // The joining keeps the reading order: the field's comment comes first in front, the element's
    // comes first behind.
    before = KeywordLines::JoinComments(before, elementBefore);
    behind = KeywordLines::JoinComments(elementBehind, behind);
    // An element 0x0E that had a comment is stored as "{0x0E}". The braces make Run show its box
    // about removing them.
    text = "{" + element[0] + "}";
    // These are references into the set. Emptying them keeps the moved comments from being held
    // twice.
    elementBefore.clear();
    elementBehind.clear();
    return true;
}

// The checks of one field of a service list (N counted from 1).
class ServiceFieldCheck {
public:
    // The prefix is kept by reference, so the string must outlive this object; in Check both are
    // locals of the same call.
    ServiceFieldCheck(CErrorLog* log, Host* host, const std::string& prefix, std::vector<uint32_t>* passedCodes)
        : m_log(log), m_host(host), m_prefix(prefix), m_passedCodes(passedCodes)
    {
    }

    // A blank field and one without a set end early, with their text left untouched. Blank is
    // tested first because Read stores a null set for such a field, which would otherwise be
    // reported as invalid.
    void Run(int n, std::string& text, const EDSComplexDataFieldSets* set)
    {
        std::string trimmed = Trim(text);
        if (trimmed.empty()) {
            Log(ES_Error, fmt::sprintf(" - Service is missing in field %d.", n));
            return;
        }
        if (!set) {
            Log(ES_Error, fmt::sprintf(" - Invalid Service in field %d.", n));
            return;
        }
        std::string code = set->GetText(1);
        // Element 1 is the service code, so a count of 1 means that no attribute ids follow and
        // braces have nothing to group.
        if (set->GetCount() == 1 && trimmed.front() == '{' && m_host)
            m_host->ShowMessage(m_prefix + fmt::sprintf(" - Braces will be removed from service %d (%s) as Attribute "
                                                        "IDs are not associated.",
                                                        n, code),
                                MB_OK);
        CheckCode(n, code);
        for (int k = 2; k <= set->GetCount(); ++k)
            CheckAttribute(n, set->GetText(k), set->GetCount());
        // Done even when the code or an attribute was reported, so a faulty value stays in the
        // text.
        text = ComplexValues::FormatComplexData(*set);
    }

private:
    void Log(int severity, const std::string& text)
    {
        if (m_log)
            m_log->AddMessage(severity, m_prefix + text, 0);
    }

    void CheckCode(int n, const std::string& code)
    {
        if (code.empty()) {
            Log(ES_Error, fmt::sprintf(" - Service ID is missing in field %d.", n));
            return;
        }
        // The head is made for a message only: nearly every code passes at a glance.
        if (!FieldGlance::Passes(code, kCheckUSINT) &&
            !LogValueCheck(m_log, m_prefix + fmt::sprintf(" - Service ID '%s' in Service %d: ", code, n), code,
                           kCheckUSINT))
            return;
        bool ok = true;
        uint32_t value = NumberParsing::ParseUInt32(code, ok);
        // Added before the range tests below. 0x4B passes silently, 0x64 gets a warning and 0x80
        // an error, yet each of them is added.
        if (m_passedCodes)
            m_passedCodes->push_back(value);
        if (IsReservedServiceCode(value))
            Log(ES_Warning, fmt::sprintf(" - Service ID '%s' in Service %d is reserved.", code, n));
        else if (value > 0x7F)
            Log(ES_Error, fmt::sprintf(" - Service ID '%s' in Service %d is invalid.", code, n));
    }

    void CheckAttribute(int n, const std::string& attribute, int elements)
    {
        if (attribute.empty()) {
            Log(ES_Error, fmt::sprintf(" - Attributes ID is missing in Service %d.", n));
            return;
        }
        // "*" alone associates every attribute of the matching attribute list.
        if (attribute == "*" && elements == 2)
            return;
        // A "*" that stands beside other ids also gets here and is checked like a number.
        if (!FieldGlance::Passes(attribute, kCheckUINT))
            LogValueCheck(m_log, m_prefix + fmt::sprintf(" - Attribute ID '%s' in Service %d: ", attribute, n),
                          attribute, kCheckUINT);
    }

    CErrorLog* m_log;
    Host* m_host;
    const std::string& m_prefix;
    std::vector<uint32_t>* m_passedCodes;
};

}  // namespace

const char* ClassList::Keyword(ClassListKind kind)
{
    // Any kind outside the four lists, CLK_Count included, gives an empty string rather than
    // reading past the array.
    return kind >= 0 && kind < CLK_Count ? kKeywords[static_cast<size_t>(kind)].data() : "";
}

namespace ClassLists {

ClassListKind KindOfKeyword(const std::string& keyword)
{
    for (int k = 0; k < CLK_Count; ++k)
        if (EqualsNoCase(keyword, kKeywords[static_cast<size_t>(k)]))
            return static_cast<ClassListKind>(k);
    return CLK_Count;
}

// The list is passed by value, but its members are references, so what is read here lands in the
// entry. On a failure the fields before the bad one stay in the entry, and present stays 1.
bool Read(ClassList list, const KeywordRow& row, const std::string& section, Host& host)
{
    list.present = 1;
    list.comments = row.comments;
    const RowFields& fields = row.fields;
    for (int n = 1; n <= fields.GetCount(); ++n) {
        std::string before = fields.TakeCommentBefore(n);
        std::string text = fields.TakeText(n);
        std::string behind = fields.TakeCommentAfter(n);
        if (list.sets) {
            std::unique_ptr<EDSComplexDataFieldSets> set;
            if (!ReadServiceField(before, text, behind, set, host)) {
                host.ShowMessage(ObjectClassTexts::ReadError(section, row.keyword, fields.GetText(n)), MB_OK);
                return false;
            }
            // A null set for a blank field is added too; without it the later sets would no longer
            // match their fields.
            list.sets->push_back(std::move(set));
        }
        // The order of these three fixes the layout that FieldCount and the index 3 * n - 2 in
        // Check rely on.
        list.fields.push_back(std::move(before));
        list.fields.push_back(std::move(text));
        list.fields.push_back(std::move(behind));
    }
    return true;
}

void Check(ClassList list, CErrorLog* log, Host* host, const std::string& sec, EmptyListWording wording,
           std::vector<uint32_t>* passedCodes)
{
    if (!list.present)
        return;
    const std::string prefix = "[" + sec + "] - " + list.Keyword();
    auto add = [&](int severity, const std::string& text) {
        if (log)
            log->AddMessage(severity, prefix + text, 0);
    };
    // A list that is present but holds no field is an error, while an absent list was passed over
    // above.
    int count = list.FieldCount();
    if (count == 0) {
        // The texts as users know them: two blanks before the dash, but one in the
        // Instance_Services text of the object class checks.
        bool oneBlank = list.kind == CLK_InstanceServices && wording == EmptyListWording::ObjectClass;
        const char* dash = oneBlank ? " - " : "  - ";
        add(ES_Error, std::string(dash) +
                          (list.IsServiceList() ? "Entry does not contain any Services." :
                                                  "Entry does not contain any Attribute ID."));
        return;
    }
    if (!list.IsServiceList()) {
        for (int n = 1; n <= count; ++n) {
            // The text is the middle string of the triple: field 1 is at index 1, field 2 at index
            // 4. The check works on a trimmed copy, so attribute texts are not changed.
            std::string text = Trim(list.fields[static_cast<size_t>(3 * n - 2)]);
            if (text.empty()) {
                add(ES_Error, fmt::sprintf(" - Attributes ID is missing in field %d.", n));
                continue;
            }
            if (!FieldGlance::Passes(text, kCheckUINT))
                LogValueCheck(log, prefix + fmt::sprintf(" - Attribute ID '%s': ", text), text, kCheckUINT);
        }
        return;
    }
    ServiceFieldCheck check(log, host, prefix, passedCodes);
    for (int n = 1; n <= count; ++n) {
        size_t index = static_cast<size_t>(n - 1);
        // There may be fewer sets than fields. A field without one is passed on with null, and Run
        // reports it as invalid unless it is blank.
        const EDSComplexDataFieldSets* set = index < list.sets->size() ? (*list.sets)[index].get() : nullptr;
        check.Run(n, list.fields[static_cast<size_t>(3 * n - 2)], set);
    }
}

void Write(TextWriter* file, const ClassList& list)
{
    // Fields of a list that is not present stay in memory but are not written.
    if (list.present)
        Section::WriteFields(file, list.fields, list.Keyword(), list.comments.before, list.comments.behind);
}

}  // namespace ClassLists

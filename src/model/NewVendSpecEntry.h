#pragma once
// A keyword its section does not know (a vendor-specific keyword, or one of a newer or
// misspelt form), kept whole: the keyword as written and every field exactly as read, with
// all comments, so that it is written back unchanged.

#include "model/Entry.h"

#include <memory>
#include <string>
#include <vector>

class NewVendSpecEntry : public Entry {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    // A new entry with the default keyword "%d_Vendor_Specific" of the vendor id.
    explicit NewVendSpecEntry(int vendorId);
    // An entry with the given keyword.
    explicit NewVendSpecEntry(const std::string& keyword);

    // Copies the keyword and the whole field array.
    void Copy(const EDSItem* source, EDSDocument* doc) override;
    std::string GetDisplayName() const override { return m_strKeywordStem; }
    std::string GetKeyword() const override { return m_strKeywordStem; }
    const std::vector<std::string>* FieldArray() const override { return &m_fields; }

    // Logs an invalid keyword and an entry without field, behind sectionName (the section's
    // name in brackets; derived from the section kind when empty).
    void ReportUnknownKeyword(CErrorLog* log, EDSDocument* doc, const std::string& sectionName) const;

    // The number of fields: (size - 2) / 3.
    int GetFieldCount() const;
    // The value text of field k (from 0), or empty.
    std::string GetFieldValue(int k) const;

    // [0] comment before the keyword line, [1] comment behind it, then per field the comment
    // before, the value text exactly as read and the comment behind.
    std::vector<std::string> m_fields;
};

// The bracketed name of a section kind in the messages about vendor-specific entries;
// "Unknown Section" for kinds without one.
std::string VendorSectionNameOfKind(int sectionKind);

#pragma once
// The vendor-specific entries of a section that writes its entries in their order among
// others: an entry whose keyword begins with a digit (VendorID_Name) is held back and written
// after the others.

#include <vector>

class NewVendSpecEntry;
class TextWriter;

class HeldBackVendorEntries {
public:
    explicit HeldBackVendorEntries(TextWriter* file) : m_file(file) {}

    // Writes entry now, or holds it back when its keyword begins with a digit.
    void Write(const NewVendSpecEntry* entry);
    // Whether entry waits for the others.
    static bool IsHeldBack(const NewVendSpecEntry& entry);
    // Writes the entries held back, in the order they came.
    void WriteHeldBack();

private:
    TextWriter* m_file;
    std::vector<const NewVendSpecEntry*> m_heldBack;
};

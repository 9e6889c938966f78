#pragma once
// [ParamClass]: the Parameter Object class of the device, held in its one ParamClassEntry with
// the keywords it does not know behind it. It reads and writes the object class keywords by
// rules of its own (Revision and the counts only when not empty, MaxInst, Descriptor and
// CfgAssembly always, Object_Name and Object_Class_Code only while the Parameter Object is
// present) with the shared list and service description handling.

#include "model/Section.h"
#include "sections/objectclass/ParamClassEntry.h"

#include <memory>
#include <string>
#include <string_view>

class ParamClassSection : public Section {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    // The class code the section writes.
    static constexpr std::string_view kClassCode = "0x0F";

    explicit ParamClassSection(EDSDocument& document);

    // The section's entry: the one given, or a new one. Null when it has its entry already.
    Entry* AddEntry(std::unique_ptr<Entry> entry, const EntryId* id) override;
    // Reads the rows with their repairs and the [Assembly] lookups; false, after its box, when
    // the load must end.
    bool Parse(NewEDSParser* parser) override;
    void DumpEDS(TextWriter* file) override;
    std::string GetPublicKeywords() const override;
    // While the Parameter Object is present, an empty Object_Name and Object_Class_Code take the
    // section's, which it writes for them.
    void TakeValuesAddedOnSave() override;
    // MaxInst and CfgAssembly start at 0: no instance and no configuration assembly yet.
    void FillRequiredValues() override;

    ParamClassEntry* GetClassEntry() const { return dynamic_cast<ParamClassEntry*>(m_pClassEntry); }
};

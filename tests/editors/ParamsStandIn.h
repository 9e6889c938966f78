#pragma once
// A [Params] section of stand-in parameters for the path editors: each answers a data type
// and a name, as a parameter entry does, so that parameter keywords in paths can be looked up
// without the parameter family.

#include "support/ModelFixtures.h"

#include <memory>
#include <string>

class StandInParam : public TestEntry {
public:
    using TestEntry::TestEntry;
    const SectionKindHooks& KindHooks() const override
    {
        static constexpr SectionKindHooks kHooks = {.dataTypeText = [](const Entry& entry) {
            return static_cast<const StandInParam&>(entry).m_strDataType;
        }};
        return kHooks;
    }
    std::string m_strDataType;
};

struct ParamsStandIn {
    ParamsStandIn()
    {
        params = static_cast<TestSection*>(
            document.InsertSection(std::make_unique<TestSection>(document, kParamsWord, "Params", "Param")));
    }

    // Adds an entry of the kind (shifted entry kind) and N with a data type code and a name.
    Entry* Add(int kind, int n, const std::string& dataType, const std::string& name = {},
               const std::string& stem = "Param")
    {
        auto entry = std::make_unique<StandInParam>(stem, kParamsWord & kEntryWordMask);
        entry->m_strDataType = dataType;
        entry->m_strName = name;
        EntryId id{n, kind};
        return params->AddEntry(std::move(entry), &id);
    }

    RecordingHost host;
    RecordingDocument document{host};
    TestSection* params = nullptr;
};

// Shifted entry kinds of [Params].
inline constexpr int kParamKind = 0x0200;
inline constexpr int kProxyParamKind = 0x0300;
inline constexpr int kFixedKind = 0x1C00;
inline constexpr int kConstructedKind = 0x1D00;

// The box texts shown, and whether each came as the silenceable error box.
inline std::vector<std::pair<std::string, bool>> Boxes(const RecordingHost& host)
{
    std::vector<std::pair<std::string, bool>> boxes;
    for (const RecordedBox& box : host.boxes)
        boxes.emplace_back(box.text, box.caption == "Error" && (box.type & MB_ICONSTOP));
    return boxes;
}

#pragma once
// [Internationalization] under test: small EDS texts opened as the open command opens them,
// with the boxes of the load in order, the section's findings, its written bytes and its
// translations; and the sections whose items the translations name.

#include "document/DocumentFixtures.h"
#include "model/TextUtil.h"
#include "sections/intl/InternationalizationEntry.h"
#include "sections/intl/InternationalizationSection.h"
#include "support/ModelFixtures.h"

#include <memory>
#include <string>
#include <vector>

using Strings = std::vector<std::string>;

// The smallest [File] and [Device] followed by sections, opened from a file.
struct IntlEds {
    explicit IntlEds(const std::string& sections) : eds(std::string(kMinimalEds) + sections) {}

    CTARNODoc* Doc() const { return eds.doc.get(); }
    Strings Boxes() const { return eds.Boxes(); }
    InternationalizationSection* Intl() const
    {
        return dynamic_cast<InternationalizationSection*>(eds.Get(kSectionKindInternationalization));
    }
    // The translation at index of the list, or null.
    InternationalizationEntry* At(int index) const
    {
        return Intl() ? dynamic_cast<InternationalizationEntry*>(Intl()->GetEntry(index)) : nullptr;
    }
    // The keywords of the section's entries in list order.
    Strings Keywords() const
    {
        Strings keywords;
        for (int i = 0; Intl() && Intl()->GetEntry(i); ++i)
            keywords.push_back(Intl()->GetEntry(i)->GetKeyword());
        return keywords;
    }
    std::string Write() const { return eds.Write(kSectionKindInternationalization); }
    Strings Check() const { return eds.Check(kSectionKindInternationalization); }

    OpenedEds eds;
};

// The box that follows the section's refusal.
inline const std::string kIntlLoadEnd =
    "The [Internationalization] section returned with a parse error.\n\nLoad terminated.";

// A ParamN (or a parameter of another stem) of [Params] of the data type code type with Min,
// Max, Descriptor and Data Size.
inline std::string ParamLine(int n, const std::string& type, const std::string& min = "",
                             const std::string& max = "", const std::string& descriptor = "0x0000",
                             const std::string& stem = "Param", const std::string& size = "2")
{
    return "        " + stem + std::to_string(n) + " = 0,,," + descriptor + "," + type + "," + size + ",\"P" + std::to_string(n) +
           "\",\"unit\",\"help\"," + min + "," + max + ",;\n";
}

#pragma once
// The keyword entry of [Connection Configuration]: the object class keywords (read, copied,
// checked and written as every object class entry does them), MappingFormat, the O2TImages and
// T2OImages lists and RedundantOwnerConnections, with the comments of each.

#include "sections/objectclass/ObjectClassEntry.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

// The index of the keywords' comments.
enum ConnConfigKeyword : int {
    CCK_O2TImages = 0,
    CCK_T2OImages = 1,
    CCK_MappingFormat = 2,
    CCK_RedundantOwnerConnections = 3,
};

// The elements of one image in an image list.
enum ImageElement : int {
    IE_CommentBefore = 0,
    IE_Size = 1,
    IE_Path = 2,
    IE_CommentBehind = 3,
    IE_Count = 4,
};

// The values of its own keywords, copied whole by one assignment.
struct ConnConfigValues {
    // Per keyword: the comment before its line and the comment behind it (for O2TImages and
    // T2OImages behind the "O2TImages =" line).
    std::array<CommentPair, 4> m_keywordComments;
    // O2TImages and T2OImages: the comments before and behind the reserved-fields line.
    std::array<CommentPair, 2> m_reservedComments;
    // RedundantOwnerConnections is present; its value "Yes" or "No".
    int m_bRedundantOwnerConnections = 0;
    std::string m_strRedundantOwnerConnections = "No";
    // As held: the decimal text of a number read, else the text as written; empty when absent.
    std::string m_strMappingFormat;
    // Four strings per image (ImageElement); the path without its quotes.
    std::vector<std::string> m_arrT2OImages;
    std::vector<std::string> m_arrO2TImages;

    bool operator==(const ConnConfigValues&) const = default;
};

class ConnConfigEntry : public ObjectClassEntry, public ConnConfigValues {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    // Copies the entry whole, its own keywords and their comments included.
    void Copy(const EDSItem* source, EDSDocument* doc) override;
    // MappingFormat (trimmed in place) and the images, after the object class checks.
    void ValidateClassSpecific(CErrorLog* log, EDSDocument* doc) override;

    // Whether an object of this Revision text has MappingFormat, O2TImages and T2OImages: from
    // Revision 3 on (a text that is no number counts as 0).
    static bool HasImages(const std::string& revision);
    // The MappingFormat stored for a text the user typed or chose: the text trimmed and cut
    // before its first blank ("0 - Single ..." gives "0"); empty for "<None>" or no text.
    static std::string MappingFormatOfText(const std::string& text);
    // MappingFormat absent, with its comments.
    void ClearMappingFormat();
    // The image list of index list absent, with its comments.
    void ClearImages(int list);

    // The image list of index 0 (O2TImages) or 1 (T2OImages).
    std::vector<std::string>& Images(int list) { return list == CCK_O2TImages ? m_arrO2TImages : m_arrT2OImages; }
    const std::vector<std::string>& Images(int list) const
    {
        return list == CCK_O2TImages ? m_arrO2TImages : m_arrT2OImages;
    }
};

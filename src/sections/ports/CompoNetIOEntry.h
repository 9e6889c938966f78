#pragma once
// The one keyword entry of [CompoNet_IO]: the sizes of a CompoNet slave's input and output
// data (CompoNet_Input_Info and CompoNet_Output_Info), each a length unit and a length, with
// the comments of their lines and of the section header. A length is kept as written.

#include "model/Entry.h"
#include "model/KeywordLines.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

// The unit of a CompoNet length; -1 not specified.
enum CompoNetLengthUnit : int32_t {
    CLU_NotSpecified = -1,
    CLU_Bits = 0,
    CLU_Bytes = 1,
    CLU_Words = 2,
};

// The keywords of [CompoNet_IO], input first.
enum CompoNetIOKeyword : int {
    CIK_InputInfo,
    CIK_OutputInfo,
    CIK_Count,
};

// The values of the entry, copied whole by one assignment.
struct CompoNetIOValues {
    CommentPair m_headerComments;
    // Per keyword (input, output): the comments of its line, of its unit and of its length.
    std::array<CommentPair, CIK_Count> m_keywordComments;
    std::array<CommentPair, 2 * CIK_Count> m_fieldComments;
    std::string m_strOutputLength = "0";
    std::string m_strInputLength = "0";
    int32_t m_nOutputUnit = CLU_NotSpecified;
    int32_t m_nInputUnit = CLU_NotSpecified;
    int32_t m_bOutputInfo = 0;
    int32_t m_bInputInfo = 0;

    bool operator==(const CompoNetIOValues&) const = default;
};

class CompoNetIOEntry : public Entry, public CompoNetIOValues {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    // One info of the entry, by reference to its members.
    struct Info {
        int32_t& present;
        int32_t& unit;
        std::string& length;
        CommentPair& keywordComments;
        CommentPair& unitComments;
        CommentPair& lengthComments;
    };

    // Neither info; kind word 0x0105, stem "CompNet_IO".
    CompoNetIOEntry();

    // Copies both infos and every comment.
    void Copy(const EDSItem* source, EDSDocument* doc) override;
    // The infos the device category of [CompoNet_Device] needs, and their units.
    void Validate(CErrorLog* log, EDSDocument* doc) override;

    static const char* KeywordName(CompoNetIOKeyword keyword);
    Info InfoOf(CompoNetIOKeyword keyword);
    Info InfoOf(CompoNetIOKeyword keyword) const { return const_cast<CompoNetIOEntry*>(this)->InfoOf(keyword); }
};

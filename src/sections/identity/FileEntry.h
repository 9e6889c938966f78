#pragma once
// The one keyword entry of [File]: what the EDS file says about itself (description, dates,
// revision, home URL, exclusion mark, CRC), with the comments of every keyword and of the
// section header. Values are kept as the file wrote them; DescText and HomeURL without their
// enclosing quotes.

#include "model/Entry.h"
#include "model/KeywordLines.h"

#include <array>
#include <ctime>
#include <memory>
#include <string>

// The keywords of [File], in the order in which they are written.
enum FileKeyword : int {
    FK_DescText,
    FK_CreateDate,
    FK_CreateTime,
    FK_ModDate,
    FK_ModTime,
    FK_Revision,
    FK_HomeURL,
    FK_Exclude,
    FK_EDSFileCRC,
    FK_Count,
};

// The values of the [File] entry, copied whole by one assignment.
struct FileEntryValues {
    std::string m_strDescText;
    std::string m_strCreateDate;
    std::string m_strCreateTime;
    std::string m_strModDate;
    std::string m_strModTime;
    std::string m_strRevision;
    std::string m_strHomeURL;
    // -1 no Exclude keyword, 0 NONE, 1 WRITE, 2 READ_WRITE.
    int m_nExclude = -1;
    // The CRC text as read, or as the last save computed it.
    std::string m_strEDSFileCRC;
    // The comments of the "[File]" header line.
    CommentPair m_headerComments;
    // The comments of each keyword's line.
    std::array<CommentPair, FK_Count> m_comments;

    bool operator==(const FileEntryValues&) const = default;
};

class FileEntry : public Entry, public FileEntryValues {
public:
    // Its values as a state (see ItemState), and the values of such a state.
    std::unique_ptr<ItemState> SaveState() const override;
    void RestoreState(const ItemState& state) override;
    // A new file's entry: "New Description", revision 1.0, no exclusion mark. Its section gives
    // it the creation date and time from the host's clock.
    FileEntry();
    // An entry to be read from a file: every value empty, no exclusion mark. The clock is not
    // read, as the file's own dates stand in its place.
    struct Empty {};
    explicit FileEntry(Empty);

    void Copy(const EDSItem* source, EDSDocument* doc) override;
    void Validate(CErrorLog* log, EDSDocument* doc) override;

    // The name of a keyword as written.
    static const char* KeywordName(FileKeyword keyword);
    // A moment as the date keywords write it ("%m-%d-%Y"), and as the time keywords do
    // ("%H:%M:%S"): the forms a new file takes and the check accepts.
    static std::string DateText(const std::tm& moment);
    static std::string TimeText(const std::tm& moment);
};

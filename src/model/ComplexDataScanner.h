#pragma once
// Splits one brace-grouped value into its top-level fields, keeping the comments around
// them: the work behind ComplexValues::ParseComplexData. One scanner reads one value.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class EDSComplexDataFieldSets;
class Host;

class ComplexDataScanner {
public:
    ComplexDataScanner(std::string_view text, bool unicodeNoteOff, Host& host);

    // The fields, or null when the value is unreadable or holds no field.
    std::unique_ptr<EDSComplexDataFieldSets> Run();

private:
    // A line met between or after fields: the column of its "$" and the comment, or
    // column 0 and empty text for a line without a comment.
    struct CommentLine {
        int column = 0;
        std::string text;
    };
    enum class FieldKind { Plain, Quoted, Brace };

    void Advance(char c);
    bool ReadComment(CommentLine& line);
    void DropComments(std::vector<CommentLine>& lines);
    bool BeginField(char c);
    bool ReadFieldChar(char c);
    bool ReadQuotedChar(char c, bool topLevel);
    // Takes the characters from m_pos to end into the field's text.
    void TakeRun(size_t end);
    bool ReadBraceChar(char c);
    bool ReadAfterTextChar(char c);
    bool EndField();
    std::unique_ptr<EDSComplexDataFieldSets> Finish();

    Host& m_host;
    bool m_unicodeNoteOff = false;
    std::string m_text;
    size_t m_endMark = 0;
    size_t m_pos = 0;
    int m_column = 0;
    bool m_commentsRemoved = false;

    // Comment lines met between two fields (A) and after the current field's text (B).
    std::vector<CommentLine> m_between;
    std::vector<CommentLine> m_after;

    bool m_inField = false;
    FieldKind m_kind = FieldKind::Plain;
    std::string m_fieldText;
    std::string m_fieldBefore;
    bool m_quoteOpen = false;  // top-level string, or a quoted part inside a brace group
    int m_depth = 0;
    bool m_textDone = false;  // string closed, group complete, or blank after a plain token

    // A field read completely waits here until the next field shows where its comments end.
    bool m_hasPending = false;
    std::string m_pendingText;
    std::string m_pendingBefore;

    std::unique_ptr<EDSComplexDataFieldSets> m_result;
};

#pragma once
// Splits one brace-grouped value into its top-level fields, keeping the comments around
// them: the work behind ComplexValues::ParseComplexData. One scanner reads one value.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class EDSComplexDataFieldSets;
class Host;
class NewEDSFields;

class ComplexDataScanner {
public:
    // The scanner reads text where it stands: it must outlive the scanner.
    ComplexDataScanner(std::string_view text, bool unicodeNoteOff, Host& host);
    ComplexDataScanner(const ComplexDataScanner&) = delete;
    ComplexDataScanner& operator=(const ComplexDataScanner&) = delete;

    // The fields, or null when the value is unreadable or holds no field.
    std::unique_ptr<EDSComplexDataFieldSets> Run();
    // The same into fields (emptied first, its room kept): false when the value is unreadable;
    // a value without any field is no failure here and leaves fields empty.
    bool Run(NewEDSFields& fields);

private:
    // A line met between or after fields: the column of its "$" and the comment, or
    // column 0 and empty text for a line without a comment.
    struct CommentLine {
        int column = 0;
        std::string text;
    };
    enum class FieldKind { Plain, Quoted, Brace };

    // The character at pos: the value's own, or the ";" that ends it behind its last one.
    char At(size_t pos) const { return pos < m_endMark ? m_text[pos] : ';'; }
    // Where the run of characters from pos on that ends() lets pass ends, the end mark counted.
    template <class Ends>
    size_t RunEnd(size_t pos, Ends ends) const;
    // Appends the characters from to end to out, the end mark counted.
    void AppendText(std::string& out, size_t from, size_t end) const;

    // The field's text grows as a place in the value while it stands there as written (nearly
    // always); a field that leaves out or adds characters is copied into m_fieldText.
    void FieldTake(size_t from, size_t end);
    void FieldAdd(char c);
    std::string_view FieldView() const;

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
    void Finish();

    Host& m_host;
    bool m_unicodeNoteOff = false;
    // The value without its braces and white space around, and a ";" behind it (the end mark,
    // at m_endMark) that is not held in memory. Its lines end with CR LF: a value with bare
    // line feeds is copied into m_ownText with CR LF.
    std::string_view m_text;
    std::string m_ownText;
    size_t m_endMark = 0;
    size_t m_size = 0;  // with the end mark
    size_t m_pos = 0;
    int m_column = 0;
    bool m_commentsRemoved = false;

    // Comment lines met between two fields (A) and after the current field's text (B).
    std::vector<CommentLine> m_between;
    std::vector<CommentLine> m_after;

    bool m_inField = false;
    FieldKind m_kind = FieldKind::Plain;
    bool m_fieldInText = true;  // the field's text is m_text from m_fieldStart to m_fieldEnd
    size_t m_fieldStart = 0;
    size_t m_fieldEnd = 0;
    std::string m_fieldText;
    std::string m_fieldBefore;
    bool m_quoteOpen = false;  // top-level string, or a quoted part inside a brace group
    int m_depth = 0;
    bool m_textDone = false;  // string closed, group complete, or blank after a plain token

    // A field read completely waits here until the next field shows where its comments end.
    bool m_hasPending = false;
    std::string m_pendingText;
    std::string m_pendingBefore;

    NewEDSFields* m_result = nullptr;
};

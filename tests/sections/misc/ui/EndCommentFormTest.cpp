// The form of the comment after the last section: it shows the comment lines, and what the user
// types is written as comment lines at the end of the file, CR LF between them.

#include "sections/misc/ui/MiscFormFixture.h"

#include "document/EditHistory.h"
#include "sections/misc/EndComment.h"
#include "sections/misc/ui/EndCommentForm.h"

#include "ui/CourierFont.h"

#include <QPlainTextEdit>

using namespace FormDriver;

namespace {

class EndCommentFormTest : public MiscFormFixture {
protected:
    // The bytes after the [Device] section's empty line: what follows the last section.
    std::string Tail() const
    {
        const std::string bytes = Doc()->BuildSaveBytes();
        const size_t device = bytes.find("[Device]");
        return bytes.substr(bytes.find("\r\n\r\n", device) + 4);
    }
};

}  // namespace

TEST_F(EndCommentFormTest, TheCommentLinesAreEditedAndWrittenLast)
{
    ASSERT_NE(OpenSections("$ first line\n$ second line\n"), nullptr);
    auto* comment = dynamic_cast<EndComment*>(SectionOf(kSectionKindEndComment));
    ASSERT_NE(comment, nullptr);
    EXPECT_EQ(Tail(), "$ first line\r\n$ second line\r\n");
    ExpectShowingChangesNothing(m_frame, {comment});

    auto* form = ShowForm<EndCommentForm>(comment);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(Text(form, EndCommentForm::kCommentId), "first line\nsecond line");
    EXPECT_EQ(Find<QPlainTextEdit>(form, EndCommentForm::kCommentId)->font().family(), CourierFont().family());

    // A blank line between two lines stays an empty line.
    Type(form, EndCommentForm::kCommentId, "one\n\ntwo");
    EXPECT_TRUE(Doc()->IsModified());
    EXPECT_EQ(comment->m_strComment, "one\r\n\r\ntwo");
    EXPECT_EQ(Tail(), "$ one\r\n\r\n$ two\r\n");
    // Its step is named as the comment, not as the note above it.
    form->CommitForm();
    EXPECT_EQ(Doc()->History().UndoLabel(), "End Comment");

    // Emptied, nothing follows the last section's empty line.
    Type(form, EndCommentForm::kCommentId, "");
    EXPECT_EQ(Tail(), "");
}

#pragma once
// The form of one translation of [Internationalization]: the texts of its international fields
// (up to three; a constructed parameter's other ten in a dialog of their own), each edited in
// the STRINGI editor beside the text of the item it translates, the comments of the keyword,
// of each field and of the SelectionN and EndSelectionN lines of its block, and the
// translation of a parameter's enumeration.

#include "ui/forms/TypedForm.h"
#include "sections/intl/InternationalizationEntry.h"

#include <string>

class InternationalizationEntryForm : public TypedForm<InternationalizationEntry> {
    Q_OBJECT
public:
    static constexpr int kTitleId = 1925;
    static constexpr int kKeywordCommentId = 1926;
    static constexpr int kSelectionCommentId = 1937;
    static constexpr int kEndSelectionCommentId = 1938;
    static constexpr int kEnumerateId = 1057;
    static constexpr int kAdditionalFieldsId = 1939;
    // Field n (1 to 3): its caption, text, Comment and Edit.
    static constexpr int kCaptionIds[3] = {1927, 1928, 1929};
    static constexpr int kFieldIds[3] = {1931, 1932, 1933};
    static constexpr int kFieldCommentIds[3] = {1934, 1935, 1936};
    static constexpr int kEditIds[3] = {1955, 1956, 1957};

    InternationalizationEntryForm(CTARNODoc& doc, FormServices* services, QWidget* parent = nullptr);

    // The text of a field by its caption; the member strings of a constructed parameter lead to
    // the button of their dialog.
    FieldPlace PlaceOfField(std::string_view name) const override;

    // The text of the item that field n (1 to 13) of the translation shown translates.
    std::string GetReferencedText(int field) const;
    // Edits field n (1 to 13) of the translation shown in the STRINGI editor under caption.
    void EditField(int field, const std::string& caption);
    // Edits the comments of field n (1 to 13).
    void EditFieldComments(int field);

protected:
    void LoadControls() override;

private:
    void OnEdit(int field);
    void OnSelectionComments(int first);
    void OnEnumerate();
    void OnAdditionalFields();
};

#pragma once
// The ten further fields of a constructed parameter's translation: the unit strings and the
// help strings of its five members, each shown as its text with an Edit button (the STRINGI
// editor beside the member's own string) and a Comment button. Every change goes into the
// translation at once; the form runs the dialog so that Cancel puts the ten fields and their
// comments back as they were when the dialog opened, and the document's modified mark with
// them (CGenericForm::Act::RunDialog).

#include "ui/TarnoDialog.h"

#include <array>
#include <string>

class InternationalizationEntry;
class InternationalizationEntryForm;
class QPlainTextEdit;

class InternationalAdditionalConstructedParam1 : public TarnoDialog {
    Q_OBJECT
    Q_CLASSINFO("HelpTopic", "internationalization.md#internationalization")
public:
    // Per field 4 to 13 (member unit strings 1 to 5, member help strings 1 to 5): its label,
    // text, Comment and Edit.
    struct FieldIds {
        int label;
        int text;
        int comment;
        int edit;
    };
    static constexpr std::array<FieldIds, 10> kFields = {{
        {1932, 2319, 2320, 2321},
        {1933, 2322, 2323, 2324},
        {1934, 2325, 2326, 2327},
        {1935, 2328, 2329, 2330},
        {1936, 2331, 2332, 2333},
        {1927, 2304, 2306, 2305},
        {1928, 2307, 2308, 2309},
        {1929, 2310, 2311, 2312},
        {1930, 2313, 2314, 2315},
        {1931, 2316, 2317, 2318},
    }};

    InternationalAdditionalConstructedParam1(InternationalizationEntryForm& form, InternationalizationEntry& entry,
                                             QWidget* parent = nullptr);

    // Edit and Comment of field (4 to 13), as the user clicks them.
    void OnEdit(int field);
    void OnComment(int field);

protected:
    void OnInitDialog() override;

private:
    void ShowField(int field);

    InternationalizationEntryForm& m_form;
    InternationalizationEntry& m_entry;
    std::array<QPlainTextEdit*, 10> m_texts{};
};

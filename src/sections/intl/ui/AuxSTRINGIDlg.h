#pragma once
// The one editor of a STRINGI value: its languages in a list, each a language code, a structure
// of the string, a character set and the string, with the comments the file keeps around every
// part. It edits the value its opener hands in, which the opener takes over on OK.
//
// With no row selected the inputs prepare a new language (Add, or Enter in them); selecting a
// row loads its language into the inputs, and every change of an input goes into that language
// at once. The languages are a list of values of the form kit (ui/forms/ValueList.h): a
// language typed and not added is asked about on OK.

#include "ui/TarnoDialog.h"
#include "model/KeywordLines.h"

#include <array>
#include <string>

class EDSSTRINGIData;
class Host;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class QWidget;
class ValueList;

class AuxSTRINGIDlg : public TarnoDialog {
    Q_OBJECT
    Q_CLASSINFO("HelpTopic", "internationalization.md#the-stringi-editor")
public:
    static constexpr int kCountId = 1939;
    static constexpr int kLanguageId = 1940;
    static constexpr int kStructureId = 1941;
    static constexpr int kCharSetId = 1942;
    static constexpr int kCountCommentId = 1943;
    static constexpr int kLanguageCommentId = 1944;
    static constexpr int kStructureCommentId = 1945;
    static constexpr int kCharSetCommentId = 1946;
    static constexpr int kStringId = 1947;
    static constexpr int kStringCommentId = 1948;
    static constexpr int kCorrespondingId = 1949;
    static constexpr int kAddId = 1950;
    static constexpr int kListId = 1951;
    static constexpr int kDeleteId = 1952;
    static constexpr int kGroupCommentId = 1954;
    static constexpr int kCorrespondingLabelId = 1970;
    static constexpr int kMoveUpId = 1953;
    static constexpr int kMoveDownId = 1955;

    // The list's columns: the two comments of a language group (not shown), then what is shown.
    enum Column { kGroupBefore, kGroupBehind, kCodeColumn, kStructureColumn, kCharSetColumn, kStringColumn };

    explicit AuxSTRINGIDlg(Host& host, QWidget* parent = nullptr);

    // The value edited; the opener's, set before the dialog runs.
    EDSSTRINGIData* m_pValue = nullptr;
    std::string m_strCaption;
    bool m_bShowCorresponding = false;
    std::string m_strCorresponding;

    // Runs the dialog on a copy of working, which takes the copy over on OK: true for OK.
    static bool Edit(Host& host, QWidget* parent, EDSSTRINGIData& working, const std::string& caption,
                     const std::string& corresponding, bool showCorresponding);

    // The same for the form that parent is or stands in: the editor the forms open
    // (FormFactory::SetSTRINGIEditor). False without a form.
    static bool EditForForm(QWidget* parent, EDSSTRINGIData& working, const std::string& caption,
                            const std::string& corresponding, bool showCorresponding);

    // The list, as the user selects in it.
    void OnSelectionChanged();

protected:
    void OnInitDialog() override;

private:
    // The parts of a language the inputs show, with their pending comments.
    enum Part { kGroup, kLanguage, kStructure, kCharSet, kString, kPartCount };

    void FillList();
    void AppendRow(const std::string& groupBefore, const std::string& groupBehind, const std::string& code,
                   const std::string& structure, const std::string& charSet, const std::string& string);
    void ResetInputs();
    // The language the inputs hold, added behind the others: its row.
    int AddFromInputs();
    void DeleteLanguage(int row);
    void MoveLanguage(int from, int to);
    void ShowCount();
    // Selection in the list, -1 for none.
    int SelectedRow() const;
    std::string LanguageText() const;
    bool InputsEmpty() const;
    void LoadRow(int row);
    // A change of one input while a row is loaded goes into that language at once.
    void OnLanguageEdited();
    void OnStructureChosen();
    void OnCharSetChosen();
    void OnStringEdited();
    // Writes text into the language of the selected row (element k of it) and into its column;
    // false, with the focus on input, when every input is empty.
    bool WriteIntoRow(QWidget* input, int k, int column, const std::string& text);
    void EditCountComments();
    void EditPending(Part part, const char* label);

    Host& m_host;
    QLineEdit* m_count = nullptr;
    QLabel* m_correspondingLabel = nullptr;
    QLineEdit* m_corresponding = nullptr;
    QComboBox* m_language = nullptr;
    QComboBox* m_structure = nullptr;
    QComboBox* m_charSet = nullptr;
    QLineEdit* m_string = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_groupComment = nullptr;
    QTableWidget* m_list = nullptr;
    ValueList* m_values = nullptr;
    // The comments waiting for the next Add, or the loaded language's.
    std::array<CommentPair, kPartCount> m_pending;
    bool m_bRowLoaded = false;
};

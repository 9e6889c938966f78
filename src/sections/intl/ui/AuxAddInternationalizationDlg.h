#pragma once
// How a new [Internationalization] section starts: empty, or prepared for a standard language of
// the EDS and any number of additional languages, each a language code, a structure of the
// string and a character set. The languages the international strings of [Params] use are
// offered as additional languages; those strings must pass their check first. The additional
// languages are a list of values of the form kit (ui/forms/ValueList.h): Enter in their inputs
// adds the language, and one chosen and not added is asked about on OK.

#include "ui/TarnoDialog.h"
#include "sections/intl/AddIntlLanguages.h"

#include <string>
#include <vector>

class CTARNODoc;
class Host;
class QComboBox;
class QPushButton;
class QRadioButton;
class QTableWidget;
class ValueList;

class AuxAddInternationalizationDlg : public TarnoDialog {
    Q_OBJECT
    Q_CLASSINFO("HelpTopic", "internationalization.md#internationalization")
public:
    static constexpr int kEmptyId = 1971;
    static constexpr int kFilledId = 1972;
    static constexpr int kStandardLabelId = 1973;
    static constexpr int kStandardLanguageId = 1974;
    static constexpr int kStandardStructureId = 1975;
    static constexpr int kStandardCharSetId = 1976;
    static constexpr int kAdditionalLabelId = 1980;
    static constexpr int kLanguageId = 1982;
    static constexpr int kStructureId = 1984;
    static constexpr int kCharSetId = 1986;
    static constexpr int kAddId = 1987;
    static constexpr int kDeleteId = 1988;
    static constexpr int kListId = 1989;
    static constexpr int kMoveToStandardId = 1990;

    AuxAddInternationalizationDlg(Host& host, CTARNODoc& doc, QWidget* parent = nullptr);

    // The result: code, structure and character set of the standard language, then of each
    // additional language; empty for an empty section.
    std::vector<std::string> m_LanguageTriples;

    // Runs the dialog for doc: IDOK with the triples in languages.
    static int Ask(QWidget* parent, Host& host, CTARNODoc& doc, std::vector<std::string>& languages);

    // The controls, as the user works them.
    void OnMode(int mode);
    void OnMoveToStandard();
    void OnSelectionChanged();

protected:
    void OnInitDialog() override;
    void accept() override;

private:
    void Error(const std::string& text);
    void EnableSecondChoice(bool on);
    void ResetAdditional();
    void ResetAll();
    // What the inputs of an additional language hold.
    LanguageTriple TypedLanguage() const;
    void DeleteRow(int row);
    int SelectedRow() const;
    LanguageTriple RowAt(int row) const;
    void AppendRow(const LanguageTriple& triple);
    std::vector<LanguageTriple> Rows() const;
    void OnStandardLanguageEdited();
    void OnLanguageEdited();
    void OnStructureChosen();
    void OnCharSetChosen();

    Host& m_host;
    CTARNODoc& m_doc;
    int m_nMode = 0;
    QRadioButton* m_empty = nullptr;
    QRadioButton* m_filled = nullptr;
    QComboBox* m_standardLanguage = nullptr;
    QComboBox* m_standardStructure = nullptr;
    QComboBox* m_standardCharSet = nullptr;
    QComboBox* m_language = nullptr;
    QComboBox* m_structure = nullptr;
    QComboBox* m_charSet = nullptr;
    QPushButton* m_add = nullptr;
    QPushButton* m_delete = nullptr;
    QPushButton* m_move = nullptr;
    QTableWidget* m_list = nullptr;
    ValueList* m_values = nullptr;
    // The controls of the second choice, enabled with it.
    std::vector<QWidget*> m_secondChoice;
};

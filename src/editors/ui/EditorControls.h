#pragma once
// Small helpers the editor dialogs share for their controls.

#include <QString>

#include <optional>
#include <string>
#include <vector>

class QButtonGroup;
class QComboBox;
class QLineEdit;
class QRadioButton;
class QWidget;

// A radio button named after its id and added to group under index.
QRadioButton* AddRadio(QButtonGroup* group, QWidget* parent, const QString& text, int id, int index);
// Checks the button of index, or none for -1.
void CheckRadio(QButtonGroup* group, int index);

// An instance box: an editable combo box that lists "SLOT", "SLOT_MINUS_ONE" and the
// parameters. Showing a text selects the item of that first word, else shows the text.
QComboBox* MakeInstanceBox(QWidget* parent, int id);
void FillInstanceBox(QComboBox* box, const std::vector<std::string>& items);
void ShowInstance(QComboBox* box, const std::vector<std::string>& items, const std::string& text);

// Makes an edit as wide as its text of that many characters needs.
void FitToCharacters(QLineEdit* edit, int characters);

// Rewrites an edit only where its text differs, so that nothing the user sees flickers and no
// second round of conversions starts.
void SetTextIfDiffers(QLineEdit* edit, const std::string& text);

// The members a caller set before the dialog ran, kept to be put back when it is cancelled:
// a cancelled dialog hands back nothing.
template <class Members>
class CallerMembers {
public:
    void Keep(const Members& members) { m_copy.emplace(members); }
    void Restore(Members& members) const
    {
        if (m_copy)
            members = *m_copy;
    }

private:
    std::optional<Members> m_copy;
};

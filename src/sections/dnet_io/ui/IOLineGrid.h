#pragma once
// The line grid of the [IO_Info] form and of the selection block form: one row per connection
// type (Poll, Strobe, Change of State, Cyclic, Multicast Poll), each with the Comment of its
// keyword, its mask boxes and their Comment, the Default Producing and the Default Consuming
// Connection with their Comments, showing the lines of the standard or the Exa set of a body.
// The masks and the connections stand in two grids one below the other.
// Its controls are made from a table of control ids, which differ between the two forms.
//
// Showing a body changes nothing: a row whose mask is 0 is only disabled. A click of the user
// on a mask box or a connection is stored at once, and then a line whose mask is 0 loses its
// connections and comments.

#include "sections/dnet_io/IOInfoFormRules.h"

#include <QGroupBox>

#include <array>
#include <functional>
#include <string>

class Host;
class IOMaskBoxes;
class IOInfoSection;
class QComboBox;
class QPushButton;

// The control ids of one row.
struct IOLineRowIds {
    int keywordComment;
    // The box of bit 0 (Poll); the others follow.
    int firstMask;
    int maskComment;
    int producing;
    int producingComment;
    int consuming;
    int consumingComment;
};

class IOLineGrid : public QGroupBox {
    Q_OBJECT
public:
    struct Hooks {
        // The comment editor on one pair of the body, with its label.
        using EditComments = std::function<void(std::string& before, std::string& behind, const std::string& label)>;

        // The user changed a line: the document is modified.
        std::function<void()> edited{};
        EditComments editComments{};
    };

    // rows: the ids in the order of IOInfoFormRules::kLineRows.
    IOLineGrid(QWidget* parent, Host& host, const std::array<IOLineRowIds, 5>& rows, Hooks hooks);

    // Shows the lines of the standard or the Exa set of body (null: nothing).
    void Show(IOInfoSection* body, bool exa);
    // The control of field (1: the mask, 2: Default Producing, 3: Default Consuming) of row (in
    // the order of kLineRows): the first box of the mask, or the connection's box; null for any
    // other.
    QWidget* FieldControl(int row, int field) const;

private:
    struct Row {
        QPushButton* keywordComment = nullptr;
        IOMaskBoxes* mask = nullptr;
        QPushButton* maskComment = nullptr;
        QComboBox* producing = nullptr;
        QPushButton* producingComment = nullptr;
        QComboBox* consuming = nullptr;
        QPushButton* consumingComment = nullptr;
    };

    void ShowRow(int row);
    void OnMaskClicked(int row, int bit, bool on);
    void OnConnectionChosen(int row, bool producing);
    void OnComment(int row, int what);
    // Runs work on the body shown, guarded (the click that runs it is the act).
    void OnBody(const char* operation, const std::function<void(IOInfoSection&)>& work);

    Host& m_host;
    Hooks m_hooks;
    std::array<Row, 5> m_rows{};
    IOInfoSection* m_pBody = nullptr;
    bool m_bExa = false;
};

#pragma once
// The rows of one form, whatever the class of the item they edit: their controls, laid out in
// grids, filled from the item, written back row by row, and enabled and shown by their rules.
// A form reaches it through CGenericForm and TypedForm; FieldRow is what a form writes.

#include "ui/forms/FieldRow.h"

#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class CGenericForm;
class CTARNODoc;
class EDSItem;
class QGridLayout;
class QPushButton;
class QWidget;

// Where the columns of a grid of rows went; -1 for a column no row uses.
struct FieldGrid {
    QGridLayout* grid = nullptr;
    int labelColumn = -1;
    int controlColumn = -1;
    int markColumn = -1;
    int extraColumn = -1;
    int commentColumn = -1;
    int columnCount = 0;
    // The first grid line after the rows.
    int nextLine = 0;
    // The first and last column that are not the Comment column (the width of a list below
    // the rows, beside its buttons).
    int FirstColumn() const { return 0; }
    int SpanBeforeComments() const { return commentColumn < 0 ? columnCount : commentColumn; }
};

struct GridOptions {
    // The control column takes the width the grid has to spare.
    bool stretchControls = true;
    // A control whose row has no button beside it takes the buttons' column too, so that a
    // field is not narrowed by the button of another row; the marks stand after the buttons.
    bool controlsTakeButtonColumn = false;
};

class FieldRowSet {
public:
    // A row with its functions on any item: the typed row of a form, erased.
    struct Row {
        const char* label = nullptr;
        FieldKind kind = FieldKind::Text;
        int id = 0;
        int labelId = 0;
        int commentId = 0;
        FieldMark mark;
        FieldButton button;
        int switchId = 0;
        bool optional = false;
        std::function<std::string(const EDSItem&)> getText;
        std::function<void(EDSItem&, const std::string&)> setText;
        std::function<bool(const EDSItem&)> getFlag;
        std::function<void(EDSItem&, bool)> setFlag;
        std::function<int(const EDSItem&)> getChoice;
        std::function<void(EDSItem&, int)> setChoice;
        std::function<bool(const EDSItem&)> getMarked;
        std::function<void(EDSItem&, bool)> setMarked;
        std::function<CommentRef(EDSItem&)> comments;
        std::function<std::string(const EDSItem&)> commentLabel;
        std::vector<const char*> items;
        std::function<bool(const EDSItem&, const CTARNODoc&)> enabled;
        std::function<bool(const EDSItem&, const CTARNODoc&)> shown;
        std::function<bool(const EDSItem&, const CTARNODoc&)> markShown;
        std::function<bool(const EDSItem&, const CTARNODoc&)> buttonEnabled;
        std::function<QWidget*(QWidget*)> make;
        bool controlBelow = false;
        const char* note = nullptr;

        // Made by Lay.
        QWidget* labelWidget = nullptr;
        QWidget* control = nullptr;
        QWidget* markBox = nullptr;
        QPushButton* extra = nullptr;
        QPushButton* commentButton = nullptr;
    };

    explicit FieldRowSet(CGenericForm& form) : m_form(form) {}

    // Makes the controls of rows under parent and lays them out in grid from line on.
    FieldGrid Lay(QGridLayout* grid, QWidget* parent, std::vector<Row> rows, int line, const GridOptions& options);

    // The controls show item (nothing, with item null).
    void Load(const EDSItem* item);
    // The controls of one row show item.
    void LoadRow(const Row& row, const EDSItem* item) const;
    // Writes row's value into item, and drops the comments of a keyword the row left absent.
    void Store(const Row& row, EDSItem& item) const;
    // The comments of row's keyword go (the keyword went).
    static void DropComments(const Row& row, EDSItem& item);
    // Writes every row into item, as the user sees it.
    void StoreAll(EDSItem& item) const;
    // Enables and shows the rows by their rules (with no item: the rows with a rule are off).
    void ApplyRules(const EDSItem* item, const CTARNODoc& doc) const;

    // The row of control id (or of its switch or mark id), or null.
    const Row* Find(int id) const;
    // The row that widget is a part of (its label, control, mark, extra or Comment button), or null.
    const Row* RowOf(const QWidget* widget) const;
    // The control of the row labelled label (compared without regard to case, a trailing colon
    // and the mnemonic's '&' left out), or null: the control that shows the field of that name
    // (compare/EntryFields.h names the fields as the rows label them). Of two rows of one label,
    // the one enabled and shown.
    QWidget* ControlOfLabel(std::string_view label) const;
    // How many rows are labelled label (compared as ControlOfLabel compares).
    size_t CountOfLabel(std::string_view label) const;
    // The Comment button of the first heading row that has one, or null.
    QPushButton* FirstHeadingCommentButton() const;
    // Puts text into the edit of row id as the user types it; false without such a row.
    bool SetText(int id, const QString& text);
    bool Empty() const { return m_rows.empty(); }
    size_t Count() const { return m_rows.size(); }

    // The caption of every Comment button, and of one that names its field.
    static QString CommentCaption();
    static QString CommentCaption(int field);

private:
    void Connect(const Row& row);

    CGenericForm& m_form;
    // Rows keep their place: the connections hold their index.
    std::vector<std::unique_ptr<Row>> m_rows;
    // CountOfLabel's answers since the rows were last laid (an edit of many items asks for the
    // same label again and again).
    mutable std::unordered_map<std::string, size_t> m_labelCounts;
};

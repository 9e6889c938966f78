/*
 * Builds a dialog of ten read-only texts and passes the clicks beside them on to the form that
 * opened it. Texts and captions are read from the entry given, while edits go through the form to
 * the entry the form is showing, so the caller must pass the same entry for both. The constructor
 * makes the controls from the id table, OnInitDialog fills them, and OnEdit fills one again after
 * its editor closes.
 */
#include "sections/intl/ui/InternationalAdditionalConstructedParam1.h"

#include "ui/CourierFont.h"
#include "ui/Cp1252Text.h"
#include "document/CTARNODoc.h"
#include "model/TextUtil.h"
#include "sections/intl/IntlFieldTables.h"
#include "sections/intl/InternationalizationEntry.h"
#include "sections/intl/ui/InternationalizationEntryForm.h"
#include "sections/intl/ui/StringiChoiceBoxes.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <array>
#include <vector>

namespace {

// Index i in kFields and m_texts stands for field i + 4, so index 0 is field 4 and index 9 is
// field 13.
constexpr int kFirstField = 4;
constexpr int kMembers = 5;

}  // namespace

InternationalAdditionalConstructedParam1::InternationalAdditionalConstructedParam1(InternationalizationEntryForm& form,
                                                                                   InternationalizationEntry& entry,
                                                                                   QWidget* parent)
    : TarnoDialog(parent), m_form(form), m_entry(entry)
{
    setWindowTitle(QStringLiteral("Additional Fields"));
    auto* grid = new QGridLayout;
    std::array<std::array<QWidget*, 3>, 10> tabs{};
    // The help strings stand in the left column, the unit strings in the right one.
    for (int i = 0; i < static_cast<int>(kFields.size()); ++i) {
        const FieldIds& ids = kFields[static_cast<size_t>(i)];
        const int field = kFirstField + i;
        // A field takes two grid lines, its caption and below it the text with its buttons. Index
        // 7 is field 11 and gets line (7 % 5) * 2 = 4 in column 0; index 2 gets the same line in
        // column 3.
        const int line = (i % kMembers) * 2;
        const int column = i < kMembers ? 3 : 0;
        auto* label = Named(new QLabel(ToUi(IntlFormCaption(entry, field)), this), ids.label);
        auto* text = Named(new QPlainTextEdit(this), ids.text);
        text->setReadOnly(true);
        text->setFont(CourierFont());
        text->setLineWrapMode(QPlainTextEdit::NoWrap);
        text->setFixedHeight(text->fontMetrics().lineSpacing() * 4 + 8);
        QPushButton* comment = MakeButton(QStringLiteral("Comment"), ids.comment);
        QPushButton* edit = MakeButton(QStringLiteral("Edit"), ids.edit);
        auto* buttons = new QVBoxLayout;
        buttons->addWidget(comment);
        buttons->addWidget(edit);
        buttons->addStretch();
        grid->addWidget(label, line, column, 1, 2);
        grid->addWidget(text, line + 1, column);
        grid->addLayout(buttons, line + 1, column + 1);
        m_texts[static_cast<size_t>(i)] = text;
        // The field number is captured by value because the click comes long after this pass of
        // the loop has ended.
        connect(comment, &QPushButton::clicked, this, [this, field] { OnComment(field); });
        connect(edit, &QPushButton::clicked, this, [this, field] { OnEdit(field); });
        tabs[static_cast<size_t>(i)] = {text, comment, edit};
    }
    grid->setColumnStretch(0, 1);
    grid->setColumnStretch(3, 1);
    grid->setColumnMinimumWidth(2, 12);
    // The ten fields scroll above the buttons on a screen too small for them.
    auto* page = new QWidget;
    page->setLayout(grid);
    grid->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea(this);
    scroll->setWidget(page);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll);
    layout->addLayout(OkCancelRow(*this));
    // Tab reads the left column, then the right one, which was made first, then OK and Cancel.
    std::vector<QWidget*> order;
    for (int i : {5, 6, 7, 8, 9, 0, 1, 2, 3, 4})
        for (QWidget* widget : tabs[static_cast<size_t>(i)])
            order.push_back(widget);
    // The two buttons are found by their ids as object names, which works because OkCancelRow has
    // already made them as children of the dialog.
    for (int id : {IDOK, IDCANCEL})
        order.push_back(findChild<QPushButton*>(QString::number(id)));
    for (size_t k = 1; k < order.size(); ++k)
        QWidget::setTabOrder(order[k - 1], order[k]);
    resize(780, 560);
}

void InternationalAdditionalConstructedParam1::OnInitDialog()
{
    for (int field = kFirstField; field < kFirstField + static_cast<int>(kFields.size()); ++field)
        ShowField(field);
}

// Takes a field number from 4 to 13; any other would index outside m_texts.
void InternationalAdditionalConstructedParam1::ShowField(int field)
{
    m_texts[static_cast<size_t>(field - kFirstField)]->setPlainText(
        ToUi(ReplaceAll(m_entry.FieldText(field), "\r\n", "\n")));
}

void InternationalAdditionalConstructedParam1::OnEdit(int field)
{
    m_form.EditField(field, IntlFormCaption(m_entry, field));
    // The text is read again whether or not the editor changed it, since EditField reports no
    // result.
    ShowField(field);
}

void InternationalAdditionalConstructedParam1::OnComment(int field)
{
    // Nothing is shown again here, as the dialog doesn't display the comments themselves.
    m_form.EditFieldComments(field);
}

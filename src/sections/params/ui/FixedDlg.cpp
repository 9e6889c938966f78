/*
 * Edits which bits of a parameter are fixed, to what value and with what comment. The constructor
 * builds 64 rows of controls on two pages before the data type is known; OnInitDialog then
 * captions them, loads the caller's list into m_rows and hides the rows above the type's highest
 * bit. Clicks change m_rows at once, and accept writes it back to the caller's list. The slots of
 * the rows use m_rows, so it must exist before any of them runs.
 */
#include "sections/params/ui/FixedDlg.h"

#include "ui/CommentDlg.h"
#include "ui/Cp1252Text.h"
#include "ui/ScrollBody.h"
#include "sections/params/ui/PairListTable.h"
#include "sections/params/DataTypeCode.h"
#include "sections/params/ParamListRules.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

constexpr int kRowsPerColumn = 16;
// A page is two columns of kRowsPerColumn rows; the grid positions and the two pairs of headings
// depend on this ratio.
constexpr int kRowsPerPage = 32;
// The page button names the page it leads to, not the one in sight. OnTogglePage compares its text
// to find the current page, so the two texts must differ.
const char* const kShowSecondPage = "&Bit 32-63";
const char* const kShowFirstPage = "&Bit 0-31";

}  // namespace

FixedDlg::FixedDlg(QWidget* parent) : TarnoDialog(parent)
{
    setObjectName(QStringLiteral("FixedDlg"));
    setWindowTitle(QStringLiteral("Edit Fixed Values"));
    auto* caption = Named(new QLabel(this), kCaptionId);
    QPushButton* keywordComment = MakeButton(QStringLiteral("Comment"), kKeywordCommentId);
    QPushButton* page = MakeButton(QString::fromLatin1(kShowSecondPage), kPageId);
    connect(keywordComment, &QPushButton::clicked, this, [this] { OnEntryComment(); });
    connect(page, &QPushButton::clicked, this, [this] { OnTogglePage(); });

    // The bits scroll on a screen too low for sixteen rows; the buttons stay in sight.
    auto* bits = new QWidget;
    auto* pages = new QHBoxLayout(bits);
    pages->setContentsMargins(0, 0, 0, 0);
    for (int p = 0; p < 2; ++p) {
        auto* pageWidget = new QWidget(bits);
        auto* grid = new QGridLayout(pageWidget);
        grid->setContentsMargins(0, 0, 0, 0);
        for (int column = 0; column < 2; ++column) {
            grid->addWidget(new QLabel(QStringLiteral("fixed"), pageWidget), 0, column * 3);
            grid->addWidget(new QLabel(QStringLiteral("Bit No.: Enumerated String"), pageWidget), 0, column * 3 + 1);
        }
        for (int i = 0; i < kRowsPerPage; ++i) {
            const int bit = p * kRowsPerPage + i;
            BitRow& row = m_bitRows[static_cast<size_t>(bit)];
            row.fixed = Named(new QCheckBox(pageWidget), kFirstFixedId + bit);
            row.value = Named(new QCheckBox(QStringLiteral("Bit %1").arg(bit), pageWidget), kFirstValueId + bit);
            row.comment = Named(new QPushButton(QStringLiteral("Comment"), pageWidget), kFirstCommentId + bit);
            // Push buttons in a QDialog are auto-default; without this, Enter could open the
            // comment of a bit instead of pressing OK.
            row.comment->setAutoDefault(false);
            const int column = (i / kRowsPerColumn) * 3;
            const int line = i % kRowsPerColumn + 1;
            grid->addWidget(row.fixed, line, column);
            grid->addWidget(row.value, line, column + 1);
            grid->addWidget(row.comment, line, column + 2);
            // clicked is sent for the user's clicks and not for setChecked, so ShowRowState can
            // set the boxes without writing to m_rows.
            connect(row.fixed, &QCheckBox::clicked, this, [this, bit] { OnFixedBit(bit); });
            connect(row.value, &QCheckBox::clicked, this, [this, bit](bool checked) {
                m_rows->SetValue(bit, checked ? 1 : 0);
            });
            connect(row.comment, &QPushButton::clicked, this, [this, bit] { EditBitComment(bit); });
        }
        grid->setColumnStretch(1, 1);
        grid->setColumnStretch(4, 1);
        // The empty line below the last row takes the spare height, which keeps the rows together
        // at the top when many are hidden.
        grid->setRowStretch(kRowsPerColumn + 1, 1);
        m_pages[static_cast<size_t>(p)] = pageWidget;
        pages->addWidget(pageWidget);
    }

    auto* header = new QHBoxLayout;
    header->addWidget(caption, 1);
    header->addWidget(keywordComment);
    header->addWidget(page);
    auto* left = new QVBoxLayout;
    left->addLayout(header);
    left->addWidget(new ScrollBody(bits, Qt::Vertical, this), 1);
    // OK and Cancel below the bits: two columns of bits are as wide as a scaled small screen.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(left, 1);
    layout->addLayout(MakeOkCancelRow());
}

void FixedDlg::OnInitDialog()
{
    Control<QLabel>(kCaptionId)->setText(ToUi(m_strCaption));
    const std::array<std::string, FixedBitRows::kBits> captions =
        FixedBitCaptions(m_pEnumList ? *m_pEnumList : ParamPairList(), m_strDataType, m_bEnumPar, m_nEnumParStartBit);
    // A bit for which the enumeration gives no text keeps its plain number as caption.
    for (int bit = 0; bit < FixedBitRows::kBits; ++bit) {
        const std::string& text = captions[static_cast<size_t>(bit)];
        m_bitRows[static_cast<size_t>(bit)].value->setText(text.empty() ? QStringLiteral("Bit %1").arg(bit)
                                                                        : ToUi(text));
    }
    // Has to come before the loop below, since ShowRowState reads m_rows. A null list starts with
    // no pairs.
    m_rows.emplace(m_pFixedList ? *m_pFixedList : ParamPairList());
    for (int bit = 0; bit < FixedBitRows::kBits; ++bit)
        ShowRowState(bit);
    ShowBitRows(static_cast<int>(HighestFixedBit(ReadDataTypeCode(m_strDataType))));
}

// The page button is of use only if a bit of the second page is shown. With highestBit 15, rows 0
// to 15 show and the button is hidden; with 63, all rows are shown over two pages.
void FixedDlg::ShowBitRows(int highestBit)
{
    m_nHighestBit = highestBit;
    Control<QPushButton>(kPageId)->setVisible(highestBit >= kRowsPerPage);
    for (int bit = 0; bit < FixedBitRows::kBits; ++bit) {
        const BitRow& row = m_bitRows[static_cast<size_t>(bit)];
        const bool shown = bit <= highestBit;
        row.fixed->setVisible(shown);
        row.value->setVisible(shown);
        row.comment->setVisible(shown);
    }
    ShowPage(0);
}

void FixedDlg::ShowPage(int page)
{
    m_pages[0]->setVisible(page == 0);
    m_pages[1]->setVisible(page == 1);
    Control<QPushButton>(kPageId)->setText(QString::fromLatin1(page == 0 ? kShowSecondPage : kShowFirstPage));
}

// Makes the controls of one bit follow m_rows. A bit that is not fixed has its value box unchecked
// and disabled and its Comment disabled, so a value or comment can be given to a fixed bit only.
void FixedDlg::ShowRowState(int bit)
{
    const BitRow& row = m_bitRows[static_cast<size_t>(bit)];
    const bool fixed = m_rows->IsFixed(bit);
    const QSignalBlocker fixedBlocker(row.fixed);
    const QSignalBlocker valueBlocker(row.value);
    row.fixed->setChecked(fixed);
    row.value->setEnabled(fixed);
    row.value->setChecked(fixed && m_rows->Value(bit) == 1);
    row.comment->setEnabled(fixed);
    // Set here because fixing the first bit or releasing the last can change whether the list has
    // pairs at all.
    Control<QPushButton>(kKeywordCommentId)->setEnabled(m_rows->HasPairs());
}

void FixedDlg::OnFixedBit(int bit)
{
    // The box has already changed when clicked arrives, so its state is the one wanted. The row is
    // then shown from m_rows, which decides the value of a newly fixed bit.
    m_rows->SetFixed(bit, m_bitRows[static_cast<size_t>(bit)].fixed->isChecked());
    ShowRowState(bit);
}

void FixedDlg::OnTogglePage()
{
    // The text "&Bit 0-31" means that the second page is in sight, so the click leads back to page
    // 0.
    ShowPage(Control<QPushButton>(kPageId)->text() == QString::fromLatin1(kShowFirstPage) ? 0 : 1);
}

void FixedDlg::OnEntryComment()
{
    // These comments belong to the entry as a whole; those of a single bit go through
    // EditBitComment.
    CommentDlg::Edit(this, m_rows->m_strCommentBefore, m_rows->m_strCommentBehind,
                     KeywordCommentLabel(m_strCaption, 16));
}

void FixedDlg::EditBitComment(int bit)
{
    if (!m_rows->IsFixed(bit))
        return;
    CommentDlg::Edit(this, m_rows->CommentBefore(bit), m_rows->CommentBehind(bit), "...,...,");
}

void FixedDlg::accept()
{
    // Until here the caller's list is untouched, so Cancel needs no undo.
    if (m_pFixedList)
        *m_pFixedList = m_rows->ToList();
    TarnoDialog::accept();
}

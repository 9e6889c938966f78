#include "sections/dnet_io/ui/IOLineGrid.h"

#include "ui/CGenericForm.h"
#include "ui/Cp1252Text.h"
#include "ui/GuardedCall.h"
#include "ui/TarnoDialog.h"
#include "ui/WrapLabel.h"
#include "ui/forms/FieldRowSet.h"
#include "model/Entry.h"
#include "sections/dnet_io/IOInfoSection.h"
#include "sections/dnet_io/ui/IOMaskBoxes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

using namespace IOInfoFormRules;

namespace {

// The columns of the two grids: the masks with the line's Comment, then the connections.
enum MaskColumn { kMaskCaption, kKeywordComment, kMask, kMaskComment };
enum ConnectionColumn { kConnectionCaption, kConnection, kConnectionComment };

// What a row's Comment buttons edit: the keyword line, then the three fields.
enum Comments { kKeyword, kMaskField, kProducingField, kConsumingField };

// "<None>", then the keywords of the body's entries of a set and direction, in list order;
// the keyword of the entry connected is chosen.
void FillConnections(QComboBox* box, const IOInfoSection* body, bool exa, bool producing, const Entry* connected)
{
    box->clear();
    box->addItem(QString::fromLatin1(kNone));
    if (!body)
        return;
    for (const auto& entry : body->m_entries) {
        if (!InSet(*entry, exa) || Produces(*entry) != producing)
            continue;
        box->addItem(ToUi(entry->GetKeyword()));
        if (entry.get() == connected)
            box->setCurrentIndex(box->count() - 1);
    }
}

}  // namespace

IOLineGrid::IOLineGrid(QWidget* parent, Host& host, const std::array<IOLineRowIds, 5>& rows, Hooks hooks)
    : QGroupBox(QStringLiteral("Connection Information"), parent), m_host(host), m_hooks(std::move(hooks))
{
    // Grids one below the other, so that the rows fit a narrow pane: the masks, then the
    // producing connections, then the consuming ones, each row under its caption.
    auto* column = new QVBoxLayout(this);
    auto* masks = new QGridLayout;
    auto* producing = new QGridLayout;
    auto* consuming = new QGridLayout;
    column->addLayout(masks);
    column->addLayout(producing);
    column->addLayout(consuming);
    masks->addWidget(new WrapLabel(QStringLiteral("Compatible I/O Type Mask"), this), 0, kMask);
    // The captions of the connection grids wrap in a narrow pane, and the lists shrink there.
    producing->addWidget(new WrapLabel(QStringLiteral("Default Producing"), this), 0, kConnection);
    consuming->addWidget(new WrapLabel(QStringLiteral("Default Consuming"), this), 0, kConnection);
    auto comment = [this](int id, int row, int what) {
        auto* button = Named(new QPushButton(FieldRowSet::CommentCaption(), this), id);
        // Each control's change is one act of the user on the form (one step of the history).
        connect(button, &QPushButton::clicked, this, [this, row, what, button] {
            const CGenericForm::Act act(button, CGenericForm::Act::Kind::Click);
            OnComment(row, what);
        });
        return button;
    };
    auto connection = [this](int id, int row, bool producing) {
        auto* box = Named(new QComboBox(this), id);
        box->setMinimumContentsLength(6);
        box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
        connect(box, &QComboBox::activated, this, [this, row, producing, box] {
            const CGenericForm::Act act(box, CGenericForm::Act::Kind::Click);
            OnConnectionChosen(row, producing);
        });
        return box;
    };
    // The controls are made grid by grid, in the order Tab follows: the masks, then the
    // connections.
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        const IOLineRowIds& ids = rows[static_cast<size_t>(r)];
        Row& row = m_rows[static_cast<size_t>(r)];
        row.keywordComment = comment(ids.keywordComment, r, kKeyword);
        row.mask = new IOMaskBoxes(this, IOMaskBoxes::IdsFrom(ids.firstMask));
        row.mask->OnClicked([this, r, mask = row.mask](int bit, bool on) {
            const CGenericForm::Act act(mask, CGenericForm::Act::Kind::Click);
            OnMaskClicked(r, bit, on);
        });
        row.maskComment = comment(ids.maskComment, r, kMaskField);

        const int line = r + 1;
        const QString caption = QString::fromLatin1(kLineRows[static_cast<size_t>(r)].caption);
        masks->addWidget(new WrapLabel(caption, this), line, kMaskCaption);
        masks->addWidget(row.keywordComment, line, kKeywordComment);
        masks->addWidget(row.mask, line, kMask);
        masks->addWidget(row.maskComment, line, kMaskComment);
    }
    for (const bool produces : {true, false}) {
        QGridLayout* grid = produces ? producing : consuming;
        for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
            const IOLineRowIds& ids = rows[static_cast<size_t>(r)];
            Row& row = m_rows[static_cast<size_t>(r)];
            QComboBox* box = connection(produces ? ids.producing : ids.consuming, r, produces);
            QPushButton* button = produces ? comment(ids.producingComment, r, kProducingField)
                                           : comment(ids.consumingComment, r, kConsumingField);
            (produces ? row.producing : row.consuming) = box;
            (produces ? row.producingComment : row.consumingComment) = button;

            const int line = r + 1;
            const QString caption = QString::fromLatin1(kLineRows[static_cast<size_t>(r)].caption);
            grid->addWidget(new WrapLabel(caption, this), line, kConnectionCaption);
            grid->addWidget(box, line, kConnection);
            grid->addWidget(button, line, kConnectionComment);
        }
        grid->setColumnStretch(kConnection, 1);
    }
    masks->setColumnStretch(kMaskComment + 1, 1);
}

void IOLineGrid::Show(IOInfoSection* body, bool exa)
{
    m_pBody = body;
    m_bExa = exa;
    for (int row = 0; row < static_cast<int>(m_rows.size()); ++row)
        ShowRow(row);
}

QWidget* IOLineGrid::FieldControl(int r, int field) const
{
    if (r < 0 || r >= static_cast<int>(m_rows.size()))
        return nullptr;
    const Row& row = m_rows[static_cast<size_t>(r)];
    switch (field) {
    case 1:
        return row.mask->FirstBox();
    case 2:
        return row.producing;
    case 3:
        return row.consuming;
    default:
        return nullptr;
    }
}

void IOLineGrid::ShowRow(int r)
{
    Row& row = m_rows[static_cast<size_t>(r)];
    const IOInfoLine* line = m_pBody ? &LineOf(*m_pBody, r, m_bExa) : nullptr;
    row.mask->Show(line ? line->m_wMask : 0);
    row.mask->setEnabled(line != nullptr);
    FillConnections(row.producing, m_pBody, m_bExa, true, line ? line->m_pProducing : nullptr);
    FillConnections(row.consuming, m_pBody, m_bExa, false, line ? line->m_pConsuming : nullptr);
    // A line without a mask is not written: nothing of it can be edited but its mask.
    const bool present = line && line->m_wMask != 0;
    for (QWidget* control : std::initializer_list<QWidget*>{row.keywordComment, row.maskComment, row.producing,
                                                            row.producingComment, row.consuming,
                                                            row.consumingComment})
        control->setEnabled(present);
}

void IOLineGrid::OnBody(const char* operation, const std::function<void(IOInfoSection&)>& work)
{
    GuardedCall(m_host, operation, [&] {
        if (m_pBody)
            work(*m_pBody);
    });
}

void IOLineGrid::OnMaskClicked(int row, int bit, bool on)
{
    OnBody("IOLineGrid::OnMaskClicked", [&](IOInfoSection& body) {
        // Lines left without a mask before keep nothing either, so a line a click brings back
        // starts empty.
        ClearAbsentLines(body, m_bExa);
        IOInfoLine& line = LineOf(body, row, m_bExa);
        line.m_wMask = WithBit(line.m_wMask, bit, on);
        ClearAbsentLines(body, m_bExa);
        Show(&body, m_bExa);
        m_hooks.edited();
    });
}

void IOLineGrid::OnConnectionChosen(int row, bool producing)
{
    OnBody("IOLineGrid::OnConnectionChosen", [&](IOInfoSection& body) {
        const QComboBox* box = producing ? m_rows[static_cast<size_t>(row)].producing
                                         : m_rows[static_cast<size_t>(row)].consuming;
        SetConnection(body, row, m_bExa, producing, FromUi(box->currentText()));
        ClearAbsentLines(body, m_bExa);
        m_hooks.edited();
    });
}

void IOLineGrid::OnComment(int row, int what)
{
    OnBody("IOLineGrid::OnComment", [&](IOInfoSection& body) {
        IOInfoLine& line = LineOf(body, row, m_bExa);
        if (what == kKeyword) {
            m_hooks.editComments(line.m_keywordComments.before, line.m_keywordComments.behind,
                                 std::string(LineKeyword(row, m_bExa)) + " =");
            return;
        }
        CommentPair& field = line.m_fieldComments[static_cast<size_t>(what - kMaskField)];
        m_hooks.editComments(field.before, field.behind, what == kConsumingField ? "...;" : "...,");
    });
}

#include "app/CompareWindow.h"

#include "app/AppDocumentHost.h"
#include "app/BrowseTreeRules.h"
#include "app/CChildFrame.h"
#include "ui/Cp1252Text.h"
#include "app/GoToPlace.h"
#include "ui/GuardedCall.h"
#include "ui/TarnoDialog.h"
#include "compare/ComparisonReport.h"
#include "compare/WrittenRows.h"
#include "document/CTARNODoc.h"
#include "document/NewEDSParser.h"
#include "model/Entry.h"
#include "model/FileReplacer.h"
#include "model/Section.h"

#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string_view>
#include <tuple>
#include <utility>

namespace {

// What a row of the tree stands for: the index of its difference (-1 for a row that only groups
// others), its section and its keyword.
constexpr int kDifferenceRole = Qt::UserRole;
constexpr int kSectionRole = Qt::UserRole + 1;
constexpr int kKeywordRole = Qt::UserRole + 2;

// The other side is loaded as a file is opened, but nothing of the load is shown: a repair of
// the reader is no news here, and a load that ends is said in one box.
class QuietDocumentHost : public DocumentHost {
public:
    void SetStatusText(const std::string&) override {}
    const HostSettings& Settings() const override { return m_settings; }
    int ShowErrorDialog(const CErrorLog&) override { return IDCONTINUE_ERRORS; }
    bool WritesLogFile() const override { return false; }

    std::string lastBox;

protected:
    int ShowBox(const std::string& text, const std::string&, unsigned type) override
    {
        lastBox = text;
        unsigned buttons = type & kMessageBoxButtonsMask;
        return buttons == MB_YESNO || buttons == MB_YESNOCANCEL ? IDYES : IDOK;
    }

private:
    HostSettings m_settings;
};

// A loaded text with what it needs while it lives.
struct LoadedText {
    QuietDocumentHost host;
    std::unique_ptr<CTARNODoc> doc;

    bool Load(const std::string& text)
    {
        if (text.empty()) {
            host.lastBox = "The file is empty.";
            return false;
        }
        NewEDSParser parser(host);
        if (!parser.ReadText(text))
            return false;
        doc = std::make_unique<CTARNODoc>(host, std::string());
        doc->OnNewDocument();
        if (!doc->LoadFromParser(&parser, std::string())) {
            doc.reset();
            return false;
        }
        doc->SetModifiedFlag(false);
        return true;
    }
};

// A glyph of its own for each kind: + added, - removed, ~ changed, # renumbered.
constexpr std::array<const char*, 4> kGlyphs = {"+", "\xe2\x88\x92", "~", "#"};

QIcon PaintKindIcon(size_t at)
{
    static const std::array<QColor, 4> colors = {QColor(0, 128, 0), QColor(176, 0, 0), QColor(176, 112, 0),
                                                 QColor(0, 80, 160)};
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(colors[at]);
    painter.drawRoundedRect(QRectF(0.5, 0.5, 15, 15), 3, 3);
    QFont font = painter.font();
    font.setPixelSize(13);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QString::fromUtf8(kGlyphs[at]));
    return QIcon(pixmap);
}

// Painted once: a list of a few hundred differences shares four pictures.
QIcon KindIcon(DifferenceKind kind)
{
    static const std::array<QIcon, 4> icons = {PaintKindIcon(0), PaintKindIcon(1), PaintKindIcon(2),
                                               PaintKindIcon(3)};
    return icons[static_cast<size_t>(kind)];
}

// The rows of the list in their order, each with its depth below the top.
void ListRows(const QTreeWidgetItem& parent, int level, std::vector<std::pair<const QTreeWidgetItem*, int>>& rows)
{
    for (int i = 0; i < parent.childCount(); ++i) {
        rows.emplace_back(parent.child(i), level);
        ListRows(*parent.child(i), level + 1, rows);
    }
}

QString ValueCell(const Difference& d, bool old)
{
    if (d.kind == DifferenceKind::Renumbered)
        return ToUi(old ? d.place.keyword : d.newKeyword);
    if ((old && d.kind == DifferenceKind::Added) || (!old && d.kind == DifferenceKind::Removed))
        return {};
    QString text = ToUi(ComparisonReport::ValueText(old ? d.oldText : d.newText));
    if (!old && !d.note.empty())
        text += QStringLiteral(" (") + ToUi(d.note) + QStringLiteral(")");
    return text;
}

// The place column of a row of its own: the field, or what the comment belongs to.
QString LeafPlace(const Difference& d)
{
    if (d.comment)
        return d.place.name.empty() ? QStringLiteral("comment") : ToUi(d.place.name) + QStringLiteral(" (comment)");
    if (!d.place.name.empty())
        return ToUi(d.place.name);
    return d.place.field > 0 ? QStringLiteral("value") : QString();
}

CompareWindow* Open(CChildFrame& frame, std::vector<Difference> differences, const std::string& otherName,
                    bool otherIsNew)
{
    CTARNODoc* doc = frame.GetDocument();
    const QString documentName = doc ? ToUi(doc->m_strEDSName) : QString();
    const QString other = ToUi(otherName);
    QWidget* parent = frame.window();
    auto* window = new CompareWindow(frame, std::move(differences), otherIsNew ? documentName : other,
                                     otherIsNew ? other : documentName, !otherIsNew, parent);
    window->setAttribute(Qt::WA_DeleteOnClose);
    FitToScreen(*window);
    window->show();
    window->raise();
    window->activateWindow();
    return window;
}

}  // namespace

CompareWindow* ShowComparison(CTARNODoc& doc, const std::string& otherText, const std::string& otherName,
                              bool otherIsNew)
{
    auto* host = dynamic_cast<AppDocumentHost*>(&doc.GetDocumentHost());
    CChildFrame* frame = host ? host->GetDocuments().FrameOf(&doc) : nullptr;
    if (!frame)
        return nullptr;
    return ShowComparison(*frame, otherText, otherName, otherIsNew);
}

CompareWindow* ShowComparison(CChildFrame& frame, const std::string& otherText, const std::string& otherName,
                              bool otherIsNew)
{
    // The text loaded last stays loaded, its written rows with it, until the window of the
    // document compared closes: comparing again with the same bytes (the file on disk,
    // unchanged while the document changes) loads nothing.
    static std::shared_ptr<LoadedText> last;
    static std::pair<size_t, size_t> lastKey;
    static const QObject* lastFrame = nullptr;
    const std::pair<size_t, size_t> key{otherText.size(), std::hash<std::string_view>()(otherText)};
    std::shared_ptr<LoadedText> other = last && lastKey == key ? last : nullptr;
    if (!other) {
        last.reset();
        if (lastFrame != &frame)
            QObject::connect(&frame, &QObject::destroyed, [](QObject* gone) {
                if (gone == lastFrame) {
                    last.reset();
                    lastFrame = nullptr;
                }
            });
        lastFrame = &frame;
        other = std::make_shared<LoadedText>();
        if (!other->Load(otherText)) {
            std::string text = otherName + " could not be compared: it does not load.";
            if (!other->host.lastBox.empty())
                text += "\n\n" + other->host.lastBox;
            QMessageBox::warning(frame.window(), QString::fromLatin1(kAppTitle), ToUi(text));
            return nullptr;
        }
        last = other;
        lastKey = key;
    }
    return ShowComparison(frame, *other->doc, otherName, otherIsNew);
}

CompareWindow* ShowComparison(CChildFrame& frame, CTARNODoc& other, const std::string& otherName, bool otherIsNew)
{
    CTARNODoc* doc = frame.GetDocument();
    if (!doc)
        return nullptr;
    // What the form holds is part of the document compared.
    frame.CommitForm();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Each side as written for its state: one compared or searched before and unchanged since
    // is not written again.
    const std::shared_ptr<const WrittenRows> mine = CurrentWrittenRows(*doc);
    const std::shared_ptr<const WrittenRows> theirs = CurrentWrittenRows(other);
    std::vector<Difference> differences =
        otherIsNew ? CompareWrittenRows(*mine, *theirs) : CompareWrittenRows(*theirs, *mine);
    QApplication::restoreOverrideCursor();
    return Open(frame, std::move(differences), otherName, otherIsNew);
}

CompareWindow* ShowDifferences(CChildFrame& frame, std::vector<Difference> differences, const std::string& otherName)
{
    return Open(frame, std::move(differences), otherName, false);
}

CompareWindow::CompareWindow(CChildFrame& frame, std::vector<Difference> differences, const QString& oldName,
                             const QString& newName, bool documentIsNew, QWidget* parent)
    : QDialog(parent, Qt::Window), m_host(&frame.GetAppHost()), m_frame(&frame), m_differences(std::move(differences)), m_oldName(oldName),
      m_newName(newName), m_documentIsNew(documentIsNew)
{
    setObjectName(QStringLiteral("CompareWindow"));
    setWindowTitle(QStringLiteral("Compare: %1 with %2").arg(newName, oldName));
    auto* layout = new QVBoxLayout(this);
    auto* heading = new QLabel(QStringLiteral("Old: %1\nNew: %2").arg(oldName, newName), this);
    heading->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(heading);

    auto* filters = new QHBoxLayout;
    filters->addWidget(new QLabel(QStringLiteral("Show:"), this));
    const char* const captions[] = {"&Added", "&Removed", "&Changed", "Re&numbered", "Co&mments"};
    for (int i = 0; i < 5; ++i) {
        auto* box = new QCheckBox(QString::fromLatin1(captions[i]), this);
        box->setObjectName(QString::number(kFirstFilterId + i));
        box->setChecked(true);
        if (i < 4)
            box->setIcon(KindIcon(static_cast<DifferenceKind>(i)));
        connect(box, &QCheckBox::toggled, this, [this, i](bool on) {
            GuardedCall(*m_host, "CompareWindow::OnFilter", [&] {
                if (i < 4)
                    SetKindShown(static_cast<DifferenceKind>(i), on);
                else
                    SetCommentsShown(on);
            });
        });
        filters->addWidget(box);
    }
    filters->addStretch();
    layout->addLayout(filters);

    m_tree = new QTreeWidget(this);
    m_tree->setObjectName(QString::number(kTreeId));
    m_tree->setColumnCount(ColumnCount);
    m_tree->setHeaderLabels({QStringLiteral("Place"), QStringLiteral("Change"), QStringLiteral("Old"),
                             QStringLiteral("New")});
    m_tree->setUniformRowHeights(true);
    m_tree->setAlternatingRowColors(true);
    m_tree->header()->setStretchLastSection(true);
    m_tree->viewport()->installEventFilter(this);
    connect(m_tree, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* row, int) {
        GuardedCall(*m_host, "CompareWindow::OnActivated", [&] { GoTo(row); });
    });
    layout->addWidget(m_tree, 1);

    auto* bottom = new QHBoxLayout;
    m_summary = new QLabel(this);
    m_summary->setObjectName(QString::number(kSummaryId));
    bottom->addWidget(m_summary, 1);
    auto* save = new QPushButton(QStringLiteral("&Save As..."), this);
    save->setObjectName(QString::number(kSaveId));
    save->setAutoDefault(false);
    connect(save, &QPushButton::clicked, this,
            [this] { GuardedCall(*m_host, "CompareWindow::OnSave", [&] { OnSave(); }); });
    bottom->addWidget(save);
    auto* close = new QPushButton(QStringLiteral("Close"), this);
    close->setObjectName(QString::number(kCloseId));
    close->setAutoDefault(false);
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    bottom->addWidget(close);
    layout->addLayout(bottom);

    Fill();
    // As large as the screen has room for: the New column is on screen.
    resize(900, 520);
    FitToScreen(*this);
    // The keyboard starts in the list, on the first difference: the arrows walk the list and
    // Enter goes to the difference's place.
    for (QTreeWidgetItemIterator it(m_tree); *it; ++it)
        if (DifferenceOf(*it)) {
            m_tree->setCurrentItem(*it);
            break;
        }
    m_tree->setFocus(Qt::OtherFocusReason);
}

bool CompareWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The dialog's own resize comes before its list is laid out (and, before it is first shown,
    // with the list's old size): the list's viewport tells the width there is.
    if (m_tree && watched == m_tree->viewport() && event->type() == QEvent::Resize)
        ShareValueColumns();
    return QDialog::eventFilter(watched, event);
}

void CompareWindow::ShareValueColumns()
{
    QHeaderView* header = m_tree->header();
    const int left = m_tree->viewport()->width() - header->sectionSize(PlaceColumn) - header->sectionSize(ChangeColumn);
    const int half = std::max(header->sectionSizeHint(OldColumn), left / 2);
    header->resizeSection(OldColumn, std::max(header->sectionSizeHint(OldColumn), std::min(m_oldWidth, half)));
}

int CompareWindow::ContentsWidth(int column) const
{
    // Measuring a row lays its text out (some thousand instructions a cell): most of a list's
    // rows are estimated instead from the advances of their characters, and only those whose
    // estimate comes near the widest are measured as the view measures them. Kerning and the
    // rounding of the layout keep a measure within a few pixels of its estimate: the margin
    // below is wider.
    std::vector<std::pair<const QTreeWidgetItem*, int>> rows;
    ListRows(*m_tree->invisibleRootItem(), 0, rows);
    if (rows.empty())
        return -1;
    const QFontMetrics metrics = m_tree->fontMetrics();
    std::map<char16_t, int> advances;
    auto advance = [&](QChar c) {
        auto [at, made] = advances.try_emplace(c.unicode(), 0);
        if (made)
            at->second = metrics.horizontalAdvance(c);
        return at->second;
    };
    const int indentation = m_tree->indentation();
    const int icon = m_tree->iconSize().isValid() ? m_tree->iconSize().width()
                                                  : m_tree->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, m_tree);
    // The indentation of a row of the first column, as the view adds it to the row's measure.
    auto indent = [&](int level) {
        return column == PlaceColumn ? indentation * (level + (m_tree->rootIsDecorated() ? 1 : 0)) : 0;
    };
    std::vector<int> estimates;
    estimates.reserve(rows.size());
    int widest = 0;
    for (const auto& [row, level] : rows) {
        int estimate = indent(level);
        for (QChar c : row->text(column))
            estimate += advance(c);
        if (!row->icon(column).isNull())
            estimate += icon;
        estimates.push_back(estimate);
        widest = std::max(widest, estimate);
    }
    const int reach = widest - widest / 16 - metrics.averageCharWidth() - icon;
    int width = 0;
    const QAbstractItemModel* model = m_tree->model();
    // Rows of the same text, depth and picture measure the same ("changed", a field's name).
    std::set<std::tuple<QString, int, bool>> measured;
    for (size_t at = 0; at < rows.size(); ++at) {
        if (estimates[at] < reach)
            continue;
        const QTreeWidgetItem* row = rows[at].first;
        if (!measured.emplace(row->text(column), column == PlaceColumn ? rows[at].second : 0, !row->icon(column).isNull())
                 .second)
            continue;
        // The row's index: its place under its parent, up to the top.
        std::vector<int> path;
        for (auto* up = const_cast<QTreeWidgetItem*>(rows[at].first); up; up = up->parent())
            path.push_back(up->parent() ? up->parent()->indexOfChild(up) : m_tree->indexOfTopLevelItem(up));
        QModelIndex index;
        for (auto step = path.rbegin(); step != path.rend(); ++step)
            index = model->index(*step, step + 1 == path.rend() ? column : 0, index);
        width = std::max(width, m_tree->sizeHintForIndex(index).width() + indent(rows[at].second));
    }
    return width;
}

QString CompareWindow::KindWord(const Difference& d)
{
    QString word = QString::fromLatin1(DifferenceKindWord(d.kind).data());
    if (d.place.keyword.empty() && !d.comment && (d.kind == DifferenceKind::Added || d.kind == DifferenceKind::Removed))
        return QStringLiteral("section ") + word;
    return word;
}

const Difference* CompareWindow::DifferenceOf(const QTreeWidgetItem* row) const
{
    if (!row)
        return nullptr;
    bool ok = false;
    const int at = row->data(PlaceColumn, kDifferenceRole).toInt(&ok);
    if (!ok || at < 0 || static_cast<size_t>(at) >= m_differences.size())
        return nullptr;
    return &m_differences[static_cast<size_t>(at)];
}

void CompareWindow::SetKindShown(DifferenceKind kind, bool shown)
{
    m_kindsShown[static_cast<size_t>(kind)] = shown;
    Fill();
}

void CompareWindow::SetCommentsShown(bool shown)
{
    m_commentsShown = shown;
    Fill();
}

void CompareWindow::Fill()
{
    m_tree->clear();
    std::map<std::string, QTreeWidgetItem*> sections;
    std::map<std::pair<std::string, std::string>, QTreeWidgetItem*> entries;
    auto show = [this](QTreeWidgetItem* row, const Difference& d, size_t at) {
        row->setData(PlaceColumn, kDifferenceRole, static_cast<int>(at));
        row->setIcon(ChangeColumn, KindIcon(d.kind));
        row->setText(ChangeColumn, (d.comment ? QStringLiteral("comment ") : QString()) + KindWord(d));
        row->setText(OldColumn, ValueCell(d, true));
        row->setText(NewColumn, ValueCell(d, false));
        row->setToolTip(NewColumn, row->text(NewColumn));
        row->setToolTip(OldColumn, row->text(OldColumn));
    };
    int shown = 0;
    for (size_t at = 0; at < m_differences.size(); ++at) {
        const Difference& d = m_differences[at];
        if (!m_kindsShown[static_cast<size_t>(d.kind)] || (d.comment && !m_commentsShown))
            continue;
        ++shown;
        QTreeWidgetItem*& section = sections[d.place.section];
        if (!section) {
            section = new QTreeWidgetItem(m_tree);
            section->setText(PlaceColumn, d.place.section.empty() ? QStringLiteral("(end of file)")
                                                                  : QStringLiteral("[%1]").arg(ToUi(d.place.section)));
            section->setData(PlaceColumn, kDifferenceRole, -1);
            section->setData(PlaceColumn, kSectionRole, ToUi(d.place.section));
            section->setExpanded(true);
        }
        if (d.place.keyword.empty()) {
            if (!d.comment && section->data(PlaceColumn, kDifferenceRole).toInt() < 0)
                show(section, d, at);
            else {
                auto* row = new QTreeWidgetItem(section);
                row->setText(PlaceColumn, LeafPlace(d));
                row->setData(PlaceColumn, kSectionRole, ToUi(d.place.section));
                show(row, d, at);
            }
            continue;
        }
        // An entry added under the number of one that moved on is a row of its own.
        const std::string key = d.kind == DifferenceKind::Added ? d.place.keyword + "\n+" : d.place.keyword;
        QTreeWidgetItem*& entry = entries[{d.place.section, key}];
        if (!entry) {
            entry = new QTreeWidgetItem(section);
            entry->setText(PlaceColumn, ToUi(d.place.keyword));
            entry->setData(PlaceColumn, kDifferenceRole, -1);
            entry->setData(PlaceColumn, kSectionRole, ToUi(d.place.section));
            entry->setData(PlaceColumn, kKeywordRole, ToUi(d.place.keyword));
            entry->setExpanded(true);
        }
        if (d.place.field == 0 && !d.comment && entry->data(PlaceColumn, kDifferenceRole).toInt() < 0) {
            show(entry, d, at);
            continue;
        }
        auto* row = new QTreeWidgetItem(entry);
        row->setText(PlaceColumn, LeafPlace(d));
        row->setData(PlaceColumn, kSectionRole, ToUi(d.place.section));
        row->setData(PlaceColumn, kKeywordRole, ToUi(d.place.keyword));
        show(row, d, at);
    }
    // As resizeColumnToContents would size them, without measuring each row.
    for (int column = 0; column < NewColumn; ++column)
        m_tree->header()->resizeSection(column,
                                        std::max(ContentsWidth(column), m_tree->header()->sectionSizeHint(column)));
    m_oldWidth = m_tree->header()->sectionSize(OldColumn);
    ShareValueColumns();
    QString summary = ToUi(ComparisonReport::Summary(m_differences));
    if (shown != static_cast<int>(m_differences.size()))
        summary += QStringLiteral(" (%1 shown)").arg(shown);
    m_summary->setText(summary);
}

bool CompareWindow::GoTo(const QTreeWidgetItem* row)
{
    CChildFrame* frame = m_frame.data();
    if (!row || !frame || !frame->GetDocument())
        return false;
    // A row that only groups others stands for its section or entry.
    std::string section = FromUi(row->data(PlaceColumn, kSectionRole).toString());
    std::string keyword = FromUi(row->data(PlaceColumn, kKeywordRole).toString());
    std::string field;
    bool entryInDocument = true;
    if (const Difference* d = DifferenceOf(row)) {
        if (d->kind == DifferenceKind::Renumbered && m_documentIsNew)
            keyword = d->newKeyword;
        field = d->place.name;
        if ((d->kind == DifferenceKind::Removed && m_documentIsNew) ||
            (d->kind == DifferenceKind::Added && !m_documentIsNew))
            entryInDocument = false;
    }
    CTARNODoc& doc = *frame->GetDocument();
    Section* found = doc.FindSectionByName(section);
    if (!found)
        return false;
    if (!entryInDocument || keyword.empty())
        return GoToItem(*frame, *found, std::string());
    // The place as the search goes to it: a field of a list written under a keyword of its own
    // (an EnumN's value) is shown by its holder's form, a field shown in a box per value by the
    // first box, and the control of the field has the keyboard in every form.
    FieldAddress place{section, keyword, 0, {}};
    if (const Difference* d = DifferenceOf(row))
        place.occurrence = d->place.occurrence;
    if (const Difference* d = DifferenceOf(row); d && !d->comment) {
        place.field = d->place.field;
        place.name = field;
    }
    frame->window()->activateWindow();
    return GoToPlace(*frame, place) != GoToResult::Nothing;
}

bool CompareWindow::SaveTo(const QString& path, bool markdown)
{
    const std::string oldName = FromUi(m_oldName);
    const std::string newName = FromUi(m_newName);
    const std::string bytes = markdown ? ComparisonReport::Markdown(m_differences, oldName, newName)
                                       : ComparisonReport::Text(m_differences);
    std::string reason;
    if (FileReplacer::Replace(PathFromUi(path), bytes, &reason))
        return true;
    QMessageBox::warning(this, QString::fromLatin1(kAppTitle),
                         QStringLiteral("The list could not be saved to %1:\n%2").arg(path, ToUi(reason)));
    return false;
}

void CompareWindow::OnSave()
{
    const QString text = QStringLiteral("Text (*.txt)");
    const QString markdown = QStringLiteral("Markdown (*.md)");
    QString chosen = text;
    QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Save Differences"), QString(),
                                                text + QStringLiteral(";;") + markdown, &chosen);
    if (path.isEmpty())
        return;
    const bool asMarkdown = chosen == markdown || path.endsWith(QStringLiteral(".md"), Qt::CaseInsensitive);
    if (!path.contains(QLatin1Char('.')))
        path += asMarkdown ? QStringLiteral(".md") : QStringLiteral(".txt");
    SaveTo(path, asMarkdown);
}

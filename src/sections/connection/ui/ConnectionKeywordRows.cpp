/*
 * Describes three keyword rows that two forms share, and handles the Yes/No answers that the row
 * table itself does not load or store. Each form passes its own control ids; the rows have to be
 * built first, as the other two functions find the radio buttons by those ids. From then on,
 * showing copies the entry's values to the buttons, and a click carries an answer back to the
 * entry that is edited at that moment.
 */
#include "sections/connection/ui/ConnectionKeywordRows.h"

#include "ui/CGenericForm.h"
#include "ui/GuardedCall.h"
#include "ui/TarnoDialog.h"
#include "model/TextUtil.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QRadioButton>

namespace {

using Row = FieldRow<ConnClassEntry>;

// Binds the comments before and behind one keyword, with keyword as the index into
// m_keywordComments. The label is captured as a pointer, so its text must outlive the binding, as
// a string literal does.
CommentBinding<ConnClassEntry> KeywordComments(int keyword, const char* label)
{
    return {[keyword](ConnClassEntry& entry) {
                const auto k = static_cast<size_t>(keyword);
                return CommentRef{&entry.m_keywordComments[k].before, &entry.m_keywordComments[k].behind};
            },
            [label](const ConnClassEntry&) { return std::string(label); }};
}

// Yes and No of a switched keyword (-1 absent, 0 No, 1 Yes), switched on as No.
Row YesNoRow(const char* label, int switchId, int yesId, int noId, int commentId, int ConnClassEntry::*value,
             int keyword, const char* commentLabel)
{
    // The switch and the answers share one int. The switch only tells negative from non-negative,
    // so both 0 and 1 show it as on, and switching it off stores -1, which drops the former
    // answer.
    return Row{.label = label, .kind = FieldKind::Custom, .commentId = commentId, .switchId = switchId,
               .flag = {[value](const ConnClassEntry& entry) { return entry.*value >= 0; },
                        [value](ConnClassEntry& entry, bool on) { entry.*value = on ? 0 : -1; }},
               .comments = KeywordComments(keyword, commentLabel), .make = [yesId, noId](QWidget* parent) {
                   auto* answers = new QWidget(parent);
                   auto* layout = new QHBoxLayout(answers);
                   layout->setContentsMargins(0, 0, 0, 0);
                   // Each row has its own group, so an answer to PITNS does not clear the one to
                   // PITNS_usec.
                   auto* group = new QButtonGroup(answers);
                   for (auto [id, text] : {std::pair{yesId, "Yes"}, std::pair{noId, "No"}}) {
                       // The id becomes the object name under which the functions below find the
                       // button.
                       auto* button = Named(new QRadioButton(QString::fromLatin1(text), answers), id);
                       group->addButton(button);
                       layout->addWidget(button);
                   }
                   layout->addStretch();
                   return answers;
               }};
}

}  // namespace

std::array<FieldRow<ConnClassEntry>, 3> ConnectionKeywordRows(const ConnectionKeywordIds& ids)
{
    return {
        YesNoRow(ids.pitnsLabel, ids.pitns,
                 ids.pitnsYes, ids.pitnsNo, ids.pitnsComment, &ConnClassEntry::m_nPITNS, CCK_PITNS, "PITNS = ...;"),
        YesNoRow("Device supports the production inhibit time in microseconds network segment", ids.pitnsUsec,
                 ids.pitnsUsecYes, ids.pitnsUsecNo, ids.pitnsUsecComment, &ConnClassEntry::m_nPITNSusec, CCK_PITNSusec,
                 "PITNS_usec = ...;"),
        // Digits only; the keyword is written only with a value.
        Row{.label = "Max Connection Establishment Time", .kind = FieldKind::Number, .id = ids.maxConnEstTime,
            .commentId = ids.maxConnEstTimeComment, .optional = true,
            .text = {[](const ConnClassEntry& entry) { return entry.m_strMaxConnEstTime; },
                     [](ConnClassEntry& entry, const std::string& text) { entry.m_strMaxConnEstTime = Trim(text); }},
            .comments = KeywordComments(CCK_MaxConnEstTime, "MaxConnEsTTime = ...;")},
    };
}

void ShowConnectionKeywordAnswers(const QWidget& form, const ConnectionKeywordIds& ids, const ConnClassEntry* entry)
{
    // Without an entry both values count as -1, the same as an absent keyword.
    for (auto [yes, no, value] : {std::tuple{ids.pitnsYes, ids.pitnsNo, entry ? entry->m_nPITNS : -1},
                                  std::tuple{ids.pitnsUsecYes, ids.pitnsUsecNo, entry ? entry->m_nPITNSusec : -1}}) {
        // Anything but 1 checks No, so an absent keyword (-1) shows No beside its switch that is
        // off. setChecked does not emit clicked, so showing an entry never writes to it. The
        // buttons must exist, as the result of findChild is used at once.
        form.findChild<QRadioButton*>(QString::number(value == 1 ? yes : no))->setChecked(true);
    }
}

void ConnectConnectionKeywordAnswers(CGenericForm& form, const ConnectionKeywordIds& ids,
                                     std::function<ConnClassEntry*()> entry, std::function<void()> edited)
{
    const std::array<std::tuple<int, int, int ConnClassEntry::*>, 4> answers = {{
        {ids.pitnsYes, 1, &ConnClassEntry::m_nPITNS},
        {ids.pitnsNo, 0, &ConnClassEntry::m_nPITNS},
        {ids.pitnsUsecYes, 1, &ConnClassEntry::m_nPITNSusec},
        {ids.pitnsUsecNo, 0, &ConnClassEntry::m_nPITNSusec},
    }};
    // The connection copies both callbacks and has form as its context, so it ends when the form
    // is destroyed.
    for (auto [id, answer, value] : answers) {
        auto* button = form.findChild<QRadioButton*>(QString::number(id));
        // An answer clicked is one step at once, as any click on the form.
        QObject::connect(button, &QRadioButton::clicked, &form, [&form, button, entry, edited, answer, value] {
            const CGenericForm::Act act(button, CGenericForm::Act::Kind::Click);
            GuardedCall(form.GetHost(), "ConnectionKeyword::OnAnswer", [&] {
                // The entry is fetched at the click, not when connecting, since the form may show
                // another one by then. An answer counts only while the keyword is present: Yes
                // turns 0 into 1, but leaves -1 as it is and reports no edit.
                if (ConnClassEntry* edit = entry(); edit && edit->*value >= 0) {
                    edit->*value = answer;
                    edited();
                }
            });
        });
    }
}

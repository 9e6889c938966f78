#pragma once
// The rows of PITNS, PITNS_usec and MaxConnEstTime, the keywords of a connection manager's
// keyword entry that both connection manager forms edit: a switch for each Yes/No keyword
// (absent while it is off) with its two answers and Comment, and MaxConnEstTime, written only
// with a value.

#include "ui/forms/FieldRow.h"
#include "sections/connection/ConnClassEntry.h"

#include <array>
#include <functional>

class CGenericForm;
class QWidget;

struct ConnectionKeywordIds {
    // The caption of the PITNS switch, which differs between the forms.
    const char* pitnsLabel;
    int pitns;
    int pitnsYes;
    int pitnsNo;
    int pitnsComment;
    int pitnsUsec;
    int pitnsUsecYes;
    int pitnsUsecNo;
    int pitnsUsecComment;
    int maxConnEstTime;
    int maxConnEstTimeComment;
};

// The three rows, for the form of ids.
std::array<FieldRow<ConnClassEntry>, 3> ConnectionKeywordRows(const ConnectionKeywordIds& ids);

// The Yes and No buttons of both switches show the entry (after the rows were loaded), and a
// click on one stores it in the entry; form marks the edit.
void ShowConnectionKeywordAnswers(const QWidget& form, const ConnectionKeywordIds& ids, const ConnClassEntry* entry);
void ConnectConnectionKeywordAnswers(CGenericForm& form, const ConnectionKeywordIds& ids,
                                     std::function<ConnClassEntry*()> entry, std::function<void()> edited);

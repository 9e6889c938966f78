#pragma once
// The form of an ENetQCON of [TCP/IP Interface Class]: the Quick Connect originator's
// Connection Origination Time in milliseconds, and the comments of the keyword line and of the
// field.

#include "ui/forms/TypedForm.h"
#include "sections/ethernetip/ENetQCOEntry.h"

class QLabel;

class ENetQCOEntryForm : public TypedForm<ENetQCOEntry> {
    Q_OBJECT
public:
    static constexpr int kTitleId = 2091;
    static constexpr int kKeywordCommentId = 2092;
    static constexpr int kOriginationTimeId = 2093;
    static constexpr int kOriginationTimeCommentId = 2094;

    ENetQCOEntryForm(CTARNODoc& doc, FormServices* services, QWidget* parent = nullptr);

protected:
    void LoadControls() override;

private:
    QLabel* m_title = nullptr;
};

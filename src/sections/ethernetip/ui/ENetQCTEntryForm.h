#pragma once
// The form of an ENetQCTN of [TCP/IP Interface Class]: the Quick Connect target's Ready for
// Connection Time and CIP Connection Time in milliseconds, and the comments of the keyword
// line and of both fields.

#include "ui/forms/TypedForm.h"
#include "sections/ethernetip/ENetQCTEntry.h"

class QLabel;

class ENetQCTEntryForm : public TypedForm<ENetQCTEntry> {
    Q_OBJECT
public:
    static constexpr int kTitleId = 2087;
    static constexpr int kKeywordCommentId = 2088;
    static constexpr int kReadyTimeId = 2089;
    static constexpr int kReadyTimeCommentId = 2090;
    static constexpr int kCipTimeId = 2091;
    static constexpr int kCipTimeCommentId = 2092;

    ENetQCTEntryForm(CTARNODoc& doc, FormServices* services, QWidget* parent = nullptr);

protected:
    void LoadControls() override;

private:
    QLabel* m_title = nullptr;
};

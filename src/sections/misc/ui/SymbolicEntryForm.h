#pragma once
// The form of a SymbolicN of [SymbolicTranslation]: its Symbolic Definition, edited as text or
// through the path editor (symbolic segments only), and its Translation, chosen from the
// entries that may be referenced or typed.

#include "ui/forms/TypedForm.h"
#include "sections/misc/SymbolicEntry.h"

class QComboBox;

class SymbolicEntryForm : public TypedForm<SymbolicEntry> {
    Q_OBJECT
public:
    static constexpr int kCaptionId = 1609;
    static constexpr int kKeywordCommentId = 1612;
    static constexpr int kDefinitionId = 1611;
    static constexpr int kDecodeId = 1650;
    static constexpr int kTranslationId = 1610;

    SymbolicEntryForm(CTARNODoc& doc, FormServices* services, QWidget* parent = nullptr);

    // "Create/Decode Def.", as the button runs it.
    void OnCreateDecodeDef();

protected:
    void LoadControls() override;
    void ForgetItem(EDSItem* item) override;

private:
    // The user chose an item or typed: the translation follows the combo's text.
    void OnTranslation(const QString& text);

    QComboBox* m_translation = nullptr;
};

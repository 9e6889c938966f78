#pragma once
// The form of [ParamClass]: Revision, MaxInst and the instance counts, whether the device has a
// Parameter Object, the sixteen Descriptor bits, CfgAssembly with its extension chosen among
// the [Assembly] entries (only beside a CfgAssembly of 0), the SafetyCfgAssembly of a Safety
// EDS, the four lists and the service descriptions, and every keyword's comments.
//
// Showing the form changes nothing: a reference that names no entry shows as its own keyword.
// When the user stores an edit, the form's normalisations happen: the Descriptor is rewritten
// in four hexadecimal digits, a reference takes the spelling of the entry it names, and a
// reference that names no entry is cleared with its comments after a warning. Outside a Safety
// EDS the form leaves SafetyCfgAssembly as it is.

#include "sections/objectclass/ParamClassEntry.h"
#include "sections/objectclass/ParamClassSection.h"
#include "sections/objectclass/ui/CObjectClassGenericForm.h"

class QComboBox;

class ParamClassEntryForm : public CObjectClassGenericForm<ParamClassSection, ParamClassEntry> {
    Q_OBJECT
public:
    static constexpr int kSectionCommentId = 1128;
    static constexpr int kRevisionId = 1844;
    static constexpr int kMaxInstId = 1193;
    static constexpr int kStaticInstancesId = 1848;
    static constexpr int kDynamicInstancesId = 1850;
    static constexpr int kParameterObjectId = 1362;
    static constexpr int kDescriptorCommentId = 1130;
    static constexpr int kCfgAssemblyId = 1192;
    static constexpr int kExtensionId = 1771;
    static constexpr int kExtensionCommentId = 1772;
    static constexpr int kSafetyGroupId = 1766;
    static constexpr int kSafetyLabelId = 1767;
    static constexpr int kSafetyAssemblyId = 1768;
    static constexpr int kSafetyCommentId = 1769;

    ParamClassEntryForm(CTARNODoc& doc, FormServices* services, QWidget* parent = nullptr);

    // The rows of the form, and the controls of its own that show a field.
    FieldPlace PlaceOfField(std::string_view name) const override;

protected:
    ParamClassEntry* EditedOf(ParamClassSection& section) override { return section.GetClassEntry(); }
    void LoadControls() override;
    void OnRowEdited(int id) override;
    void ForgetItem(EDSItem* item) override;
    void NoteClassEdit() override;

private:
    // One of the two assembly lists: the control, the value it stores (the extension's keyword,
    // or the N of a safety AssemN), its comment slot and Comment button.
    struct Reference {
        QComboBox* list;
        std::string ParamClassEntry::*value;
        ParamClassSlot slot;
        int commentId;
        bool safety;
    };
    Reference Extension() const;
    Reference Safety() const;
    void FillReference(const Reference& reference);
    void OnReferenceChosen(const Reference& reference, int index);
    // The extension and its Comment button follow CfgAssembly; the safety group the Safety EDS.
    void EnableReferences();
    // What the form does to the entry whenever the user stores an edit.
    void NormaliseOnEdit();

    QComboBox* m_extension = nullptr;
    QComboBox* m_safety = nullptr;
    bool m_normalising = false;
};

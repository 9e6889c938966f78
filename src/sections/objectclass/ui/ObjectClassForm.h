#pragma once
// The form of every object class section without a form of its own ([Identity Class],
// [Keeper], [Scheduling], [Time Sync Class] and the rest of the catalogue): the heading with the
// section's name, Revision and the instance counts, the four attribute and service lists, the
// Service_DescriptionN records, the comments of the section header, and "Additional Entry" for
// the keywords of [Time Sync Class], [CIP Security Class] and [Ingress Egress Class].
//
// MaxInst and the two counts are stored trimmed. In [Keeper] and [Scheduling] their keywords
// are written only with a value: their Comment buttons follow the text, and emptying it drops
// the comments.

#include "sections/objectclass/ObjectClassSection.h"
#include "sections/objectclass/ui/CObjectClassGenericForm.h"

class QLabel;
class QPushButton;

class ObjectClassForm : public CObjectClassGenericForm<ObjectClassSection, ObjectClassEntry> {
    Q_OBJECT
public:
    static constexpr int kHeadingId = 1842;
    static constexpr int kSectionCommentId = 1843;
    static constexpr int kRevisionId = 1844;
    static constexpr int kMaxInstId = 1846;
    static constexpr int kStaticInstancesId = 1848;
    static constexpr int kDynamicInstancesId = 1850;
    static constexpr int kAdditionalEntryId = 1866;

    ObjectClassForm(CTARNODoc& doc, FormServices* services, QWidget* parent = nullptr);

    void OnAdditionalEntry();

protected:
    ObjectClassEntry* EditedOf(ObjectClassSection& section) override { return section.GetClassEntry(); }
    void LoadControls() override;
    void OnRowEdited(int id) override;

private:
    // [Keeper] and [Scheduling] write MaxInst and the counts only with a value.
    bool CountsAreOptional() const;
    // The Comment buttons of MaxInst and the counts follow their texts there.
    void ShowCountComments();

    QLabel* m_heading = nullptr;
};

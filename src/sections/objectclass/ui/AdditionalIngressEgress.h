#pragma once
// The "Additional Entry" dialog of [Ingress Egress Class]: one box for
// Maintain_Existing_Connection. It switches the section's flag in place; m_bChanged tells the
// caller that the document was changed, and the caller puts the flag back on Cancel.

#include "ui/TarnoDialog.h"

class IngressEgressSection;
class QCheckBox;

class AdditionalIngressEgress : public TarnoDialog {
    Q_OBJECT
    Q_CLASSINFO("HelpTopic", "object-classes.md#the-object-class-form")
public:
    static constexpr int kMaintainId = 1354;

    explicit AdditionalIngressEgress(QWidget* parent = nullptr);

    IngressEgressSection* m_pSection = nullptr;
    bool m_bChanged = false;

protected:
    void OnInitDialog() override;

private:
    QCheckBox* m_maintain = nullptr;
};

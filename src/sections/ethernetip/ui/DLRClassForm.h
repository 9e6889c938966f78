#pragma once
// The form of [DLR Class]: the object class values, lists and service descriptions, and the
// two capabilities Ring_Supervisor_Capable and Redunant_Gateway_Capable, each switched on by
// its box and then Yes or No. A box ticked stores No at once (the choice it shows); a box
// cleared drops the keyword with its comments.

#include "sections/ethernetip/DLRClassEntry.h"
#include "sections/ethernetip/DLRClassSection.h"
#include "sections/objectclass/ui/CObjectClassGenericForm.h"

class DLRClassForm : public CObjectClassGenericForm<DLRClassSection, DLRClassEntry> {
    Q_OBJECT
public:
    static constexpr int kSectionCommentId = 1995;
    static constexpr int kRingSupervisorId = 1358;
    static constexpr int kRingSupervisorYesId = 1992;
    static constexpr int kRingSupervisorNoId = 1993;
    static constexpr int kRingSupervisorCommentId = 1994;
    static constexpr int kRedundantGatewayId = 1359;
    static constexpr int kRedundantGatewayYesId = 1996;
    static constexpr int kRedundantGatewayNoId = 1997;
    static constexpr int kRedundantGatewayCommentId = 1998;

    DLRClassForm(CTARNODoc& doc, FormServices* services, QWidget* parent = nullptr);

protected:
    DLRClassEntry* EditedOf(DLRClassSection& section) override
    {
        return dynamic_cast<DLRClassEntry*>(section.GetClassEntry());
    }
    void LoadControls() override;
    void OnRowEdited(int id) override;

private:
    void Choose(int capability, bool yes);
};

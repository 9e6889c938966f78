/*
 * Turns a mask into five check boxes and back. The boxes are stored by bit number, so Show, Mask
 * and OnClicked can all use the array index as the bit.
 */
#include "sections/dnet_io/ui/IOMaskBoxes.h"

#include "ui/CGenericForm.h"
#include "ui/FlowLayout.h"
#include "ui/TarnoDialog.h"
#include "sections/dnet_io/IOInfoFormRules.h"

#include <QCheckBox>

IOMaskBoxes::IOMaskBoxes(QWidget* parent, const std::array<int, 5>& ids) : QWidget(parent)
{
    // One line where there is room, more where there is not.
    auto* layout = new FlowLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Counting down puts bit 4 leftmost while m_boxes stays indexed by bit, which is why FirstBox
    // returns the last element.
    for (int bit = 4; bit >= 0; --bit) {
        auto* box = Named(new QCheckBox(QString::fromLatin1(IOInfoFormRules::kMaskBitCaptions[bit]), this),
                          ids[static_cast<size_t>(bit)]);
        m_boxes[static_cast<size_t>(bit)] = box;
        layout->addWidget(box);
    }
}

std::array<int, 5> IOMaskBoxes::IdsFrom(int firstId)
{
    return {firstId, firstId + 1, firstId + 2, firstId + 3, firstId + 4};
}

void IOMaskBoxes::Show(IOTypeMask mask)
{
    // Mask 5 checks boxes 0 and 2. setChecked emits no clicked signal, so showing a mask never
    // runs the OnClicked callback.
    for (size_t bit = 0; bit < m_boxes.size(); ++bit)
        m_boxes[bit]->setChecked((mask >> bit & 1) != 0);
}

QWidget* IOMaskBoxes::FirstBox() const
{
    return m_boxes.back();
}

IOTypeMask IOMaskBoxes::Mask() const
{
    IOTypeMask mask = 0;
    // Starts from 0, so bits above 4 given to Show are not returned.
    for (size_t bit = 0; bit < m_boxes.size(); ++bit)
        if (m_boxes[bit]->isChecked())
            mask = static_cast<IOTypeMask>(mask | 1u << bit);
    return mask;
}

void IOMaskBoxes::OnClicked(std::function<void(int bit, bool on)> clicked)
{
    for (size_t bit = 0; bit < m_boxes.size(); ++bit)
        // On a form the click is an act of its box: its step is named as the box's row.
        connect(m_boxes[bit], &QCheckBox::clicked, this,
                [clicked, box = m_boxes[bit], bit = static_cast<int>(bit)](bool on) {
                    const CGenericForm::Act act(box, CGenericForm::Act::Kind::Click);
                    clicked(bit, on);
                });
}

#pragma once
// The form of [Capacity]: the TSpecN entries shown in the order of their connection sizes (Add
// makes the numbers the dialog offers; Delete closes the gap it leaves), the connection overhead, the connection counting
// model with the Max... counts it allows, and the two ControlNet lists of LPackets/NUT pairs.
// A change of model empties the counts the new model does not allow; a list switched off loses
// its pairs and comments. Only the user's edits reorder or renumber anything.
//
// A pair list is a list of values of the form kit: LPackets and NUT typed with Enter or Add make
// a pair, which goes to its place in NUT order; a selected pair is edited in those two boxes.
// The Tab order follows the reading order, the counting model before the counts it allows.

#include "ui/forms/ListSectionForm.h"
#include "sections/misc/CapacityEntry.h"
#include "sections/misc/CapacitySection.h"

#include <array>

class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;
class ValueList;
struct ValueInput;

class CapacityForm : public ListSectionForm<CapacitySection, CapacityEntry> {
    Q_OBJECT
public:
    static constexpr int kHeaderCommentId = 1335;
    static constexpr int kListId = 1010;
    static constexpr int kAddId = 1336;
    static constexpr int kDeleteId = 1337;
    static constexpr int kConnOverheadId = 1355;
    static constexpr int kConnOverheadCommentId = 1345;
    // The radio buttons of models 0 to 4.
    static constexpr std::array<int, 5> kModelIds = {1405, 1402, 1403, 1404, 1406};
    static constexpr int kMaxCIPConnectionsId = 1356;
    static constexpr int kMaxIOConnectionsId = 1357;
    static constexpr int kMaxMsgConnectionsId = 1342;
    static constexpr int kMaxIOProducersId = 1338;
    static constexpr int kMaxIOConsumersId = 1343;
    static constexpr int kMaxIOProduceConsumeId = 1339;
    static constexpr int kMaxIOMcastProducersId = 1340;
    static constexpr int kMaxIOMcastConsumersId = 1344;
    static constexpr int kMaxConsumersPerMcastId = 1341;
    static constexpr int kControlNetId = 1368;

    // The controls of one ControlNet list: receive (0) or transmit (1).
    struct PairIds {
        CapacityKeyword keyword;
        const char* caption;
        const char* keywordLabel;
        int check;
        int keywordComment;
        int reservedLabel;
        std::array<int, 4> reserved;
        int reservedComment;
        int lpackets;
        int nut;
        int add;
        int list;
        int remove;
        int comment;
    };
    static const std::array<PairIds, 2> kPairIds;

    CapacityForm(CTARNODoc& doc, FormServices* services, QWidget* parent = nullptr);

    // "LPackets 2" and "NUT 2" of either list: the row of the list's second pair as the file
    // has it, wherever the NUT order shows it.
    FieldPlace PlaceOfEntryField(std::string_view keyword, int occurrence, std::string_view name) const override;

protected:
    CapacityEntry* EditedOf(CapacitySection& section) override { return section.GetCapacityEntry(); }
    bool Lists(const Entry& entry) const override;
    std::string DataText(const Entry& entry) const override;
    std::vector<std::string> MoreTexts(const Entry& entry) const override;
    bool ListedBefore(const Entry& a, const Entry& b) const override;
    void LoadControls() override;

private:
    struct PairPanel {
        QCheckBox* check = nullptr;
        QTableWidget* list = nullptr;
        QLineEdit* lpackets = nullptr;
        QLineEdit* nut = nullptr;
        ValueList* values = nullptr;
        QPushButton* comment = nullptr;
        std::vector<QWidget*> keywordWidgets;
    };

    QWidget* MakeModelGroup(QWidget* parent);
    QWidget* MakeControlNetGroup(QWidget* parent);
    // Lays out the panel of pair list k in grid from line on; answers the line after it.
    int MakePairPanel(size_t k, QGridLayout* grid, int line, QWidget* parent);

    void OnModel(int model);
    void OnListSwitched(size_t k);
    void OnPairSelected(size_t k);
    void OnLPacketsEdited(size_t k);
    void OnNutEdited(size_t k);
    void OnPairComment(size_t k);

    // The hooks of pair list k's list of values.
    ValueInput TypedPair(size_t k) const;
    int AddTypedPair(size_t k);
    void DeletePair(size_t k, int row);
    void ClearPairInput(size_t k);

    // Whether the document's network has the ControlNet lists.
    bool ControlNetLists() const;
    LPacketsNutList* ListOf(size_t k) const;
    LPacketsNutPair* SelectedPair(size_t k) const;
    // Fills list k from the entry, in NUT order, selecting the row of select when given.
    void FillPairs(size_t k, const LPacketsNutPair* select = nullptr);
    void EnablePairs(size_t k);

    std::array<QRadioButton*, 5> m_models{};
    QGroupBox* m_controlNet = nullptr;
    std::array<PairPanel, 2> m_pairs;
};

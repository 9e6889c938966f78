#pragma once
// The form of [Connection Configuration]: Revision (from 3 on the object has MappingFormat and
// the two image lists; a lower Revision removes them after a warning), MappingFormat, the
// O2TImages and T2OImages lists with their size, path and comments (lists of values of the form
// kit, ui/forms/ValueList.h: Enter in the size or path adds the pair, Move Up and Down order
// the pairs, a pair typed and not added is asked about), RedundantOwnerConnections,
// the ConnectionTargetN entries with Add, Delete and a double click that opens an entry's form,
// and the object class keywords of the section's keyword entry, which is the item edited.

#include "ui/forms/ListSectionForm.h"
#include "sections/connection/ConnConfigEntry.h"
#include "sections/connection/ConnConfigSection.h"
#include "sections/objectclass/ui/CObjectClassGenericForm.h"

#include <array>
#include <string>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;
class ValueList;

class ConnConfigSectionForm : public CObjectClassGenericForm<ConnConfigSection, ConnConfigEntry> {
    Q_OBJECT
public:
    static constexpr int kHeaderCommentId = 1807;
    static constexpr int kRevisionId = 1808;
    static constexpr int kRevisionCommentId = 1809;
    static constexpr int kMappingFormatId = 1896;
    static constexpr int kMappingFormatCommentId = 1810;
    static constexpr int kRedundantOwnerId = 1358;
    static constexpr int kRedundantYesId = 1915;
    static constexpr int kRedundantNoId = 1916;
    static constexpr int kRedundantCommentId = 1917;
    static constexpr int kTargetListId = 1912;
    static constexpr int kTargetAddId = 1913;
    static constexpr int kTargetDeleteId = 1914;

    // The controls of one image list.
    struct ImageIds {
        int keywordComment;
        int reserved1;
        int reserved2;
        int reservedComment;
        int size;
        int path;
        int decode;
        int add;
        int list;
        int remove;
        int insert;
        int rowComment;
        int moveUp;
        int moveDown;
    };
    static constexpr ImageIds kO2T = {1811, 1897, 1898, 1813, 1901, 1902, 1903, 1815, 1911, 1904, 1398, 1905, 1918, 1919};
    static constexpr ImageIds kT2O = {1812, 1899, 1900, 1814, 1906, 1907, 1908, 1816, 1394, 1909, 1399, 1910, 1920, 1921};

    ConnConfigSectionForm(CTARNODoc& doc, FormServices* services, QWidget* parent = nullptr);

protected:
    ConnConfigEntry* EditedOf(ConnConfigSection& section) override { return section.GetConnConfigEntry(); }
    void LoadControls() override;
    void OnRowEdited(int id) override;
    void ForgetItem(EDSItem* item) override { m_targets.Forget(item); }

private:
    // One image list: its controls, and the size text the user last left in its edit.
    struct ImageGroup {
        int list = 0;
        ImageIds ids{};
        const char* name = nullptr;
        QLineEdit* size = nullptr;
        QLineEdit* path = nullptr;
        QTableWidget* table = nullptr;
        ValueList* values = nullptr;
        // The size and path show the selected pair.
        bool showsPair = false;
        std::string sizeShown;
    };

    QWidget* MakeImageGroup(QWidget* parent, ImageGroup& group, const char* title, const char* keywordLabel);
    QWidget* MakeRedundantOwner(QWidget* parent);
    // The selected image of the group's list, or -1.
    int SelectedImage(const ImageGroup& group) const;
    void FillImages(ImageGroup& group);
    // The row buttons, Add and the two texts follow the selection.
    void ShowImageSelection(ImageGroup& group);
    void OnImageSize(ImageGroup& group);
    void OnImagePath(ImageGroup& group);
    // The typed pair appended: its row.
    int AddTypedImage(ImageGroup& group);
    // Insert: an empty pair (size 0) before the selected one, which the user then fills in.
    void OnImageInsert(ImageGroup& group);
    void DeleteImage(ImageGroup& group, int row);
    void MoveImage(ImageGroup& group, int from, int to);
    void OnImageComment(ImageGroup& group);
    void OnImageDecode(ImageGroup& group);
    // MappingFormat and the image lists are enabled from Revision 3 on.
    void ApplyRevisionGate();
    void ShowMappingFormat();
    void OnMappingFormat();
    void ShowRedundantOwner();
    void OnRedundantOwnerSwitch();

    EntryListPanel m_targets;
    std::array<ImageGroup, 2> m_images;
    QComboBox* m_mappingFormat = nullptr;
    // The Revision as shown before the user's edit.
    std::string m_revisionShown;
};

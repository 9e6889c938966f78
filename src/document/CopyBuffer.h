#pragma once
// The program's own clipboard of Copy Item and Paste Item: one section or entry of an open
// document, remembered (not duplicated) until it is pasted, replaced or goes away. It never
// holds a destroyed item: the host of the documents passes on DocumentHost::OnItemDestroyed,
// OnDocumentChanged and OnDocumentDestroyed to it, and it forgets the copy when the copied item
// or the section of a copied entry is destroyed or leaves the document, or their document is
// destroyed.

#include "model/SectionKinds.h"

#include <string>

class CTARNODoc;
class EDSItem;
struct DocumentChange;
class Host;
class Section;

class CopyBuffer {
public:
    // Copy Item on the item selected in doc's tree. Refused items (and no item) are told with
    // Host::ShowError and empty the buffer; an accepted one is remembered silently. Answers
    // whether the item was taken.
    bool CopyItem(CTARNODoc* doc, EDSItem* selected, Host& host);

    // Why item, standing in section owner (the section itself for a section), cannot be
    // copied; empty when it can. The refusals of each section kind are in its record
    // (SectionKindInfo::copy).
    static std::string CopyRefusal(const EDSItem& item, const Section* owner,
                                   const SectionKindRegistry& kinds = SectionKindRegistry::Standard());

    void Clear();
    bool IsEmpty() const { return m_pItem == nullptr; }
    EDSItem* GetItem() const { return m_pItem; }
    CTARNODoc* GetDocument() const { return m_pDocument; }

    // To be called by the host of the documents before an item of doc is destroyed.
    void OnItemDestroyed(const CTARNODoc& doc, const EDSItem* item);
    // To be called by the host of the documents when items of doc changed through its history
    // (DocumentHost::OnDocumentChanged): an item that left the document (taken by a step, or
    // its addition undone) is forgotten as a destroyed one is, though its step still keeps it.
    void OnItemsRemoved(const CTARNODoc& doc, const DocumentChange& change);
    // To be called by the host of the documents when doc is destroyed.
    void OnDocumentDestroyed(const CTARNODoc& doc);

private:
    CTARNODoc* m_pDocument = nullptr;
    EDSItem* m_pItem = nullptr;
    // The section of a copied entry (the copied section itself for a section).
    const Section* m_pSection = nullptr;
};

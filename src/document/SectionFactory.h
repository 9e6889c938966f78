#pragma once
// Builds the section object of each section kind. Every section family registers the classes
// of its kinds here (RegisterSectionFamilies, defined with the families), so the document
// creates sections without knowing a single family class. A later registration of a kind
// replaces an earlier one.

#include <array>
#include <functional>
#include <memory>

class CTARNODoc;
class Section;

class SectionFactory {
public:
    // Makes a new section of one kind for doc; n is the N of a [Connection ManagerN] (kind 13)
    // and 0 for every other kind.
    using Creator = std::function<std::unique_ptr<Section>(CTARNODoc& doc, int n)>;

    static constexpr int kMaxKind = 120;

    void Register(int kind, Creator creator);
    bool Knows(int kind) const;
    // A new section of that kind, or null for a kind nobody registered.
    std::unique_ptr<Section> Create(int kind, CTARNODoc& doc, int n) const;

    // The factory with every family registered; built on first use and never changed after.
    static const SectionFactory& Standard();

private:
    std::array<Creator, kMaxKind + 1> m_creators;
};

// Registers the section classes of every family. Defined beside the families.
void RegisterSectionFamilies(SectionFactory& factory);

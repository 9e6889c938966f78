#pragma once
// The order of a section's entry nodes in the navigation tree, and the order of entry rows in
// the forms' list controls. Every order here is a strict weak order meant for
// std::stable_sort, so entries that compare equal keep their insertion order.
//
// By section kind: number order ([Device Classification], [Variant_IO_Info],
// [SymbolicTranslation], [Groups], [Port], [Capacity], [EventEnum], [Connection
// Configuration]); Input, Output, InputExa, OutputExa, then number ([IO_Info]); Normal,
// Proxy, Fixed, Proxied, Test, then the constructed parameters, then number ([Params] and the
// connection manager sections); Normal, Proxy, Proxied, Variant, Array, BitStringVariant, then
// number ([Assembly]); kind, then number ([TCP/IP Interface Class]); number, with
// InterfaceLabel before InterfaceType at one number ([Ethernet Link Class]); the entry list's
// order ([Internationalization]); every other section keeps the insertion order.
// Vendor-specific entries always come last. Kinds a section does not list go after the ones
// it lists, by kind value.

#include <vector>

class Entry;
class Section;

class TreeChildOrder {
public:
    // The order of the entry nodes of a section of that section kind. For
    // [Internationalization] the positions come from section (see Sort).
    explicit TreeChildOrder(int sectionKind);

    // Whether the section's children are sorted at all.
    bool Sorts() const { return m_mode != Mode::Insertion; }
    bool operator()(const Entry* a, const Entry* b) const;

    // Sorts children (the entry nodes of section, in their current order) stably. For
    // [Internationalization] each entry of the section's list first gets its 1-based list
    // position in Entry::m_nTreePosition, which this order compares.
    static void Sort(const Section& section, std::vector<Entry*>& children);

private:
    enum class Mode { Insertion, Number, IOInfo, ParamsOrConnections, Assembly, KindThenNumber, EthernetLink, Position };
    Mode m_mode;
};

// The order of entry rows in the forms' list controls: Normal entries first, Proxied last,
// Proxy and other kinds between them (by kind value), within one kind by N; vendor-specific
// entries last.
bool ListEntryLess(const Entry* a, const Entry* b);

/*
 * Checks the order in which a section's entries appear in the tree and in list rows. Small tables
 * of entries are built out of order, sorted by TreeChildOrder::Sort for a section or by
 * ListEntryLess for rows, and compared by keyword. A separate test runs the comparators over every
 * triple of a mixed pool, because the standard sorting algorithms have undefined behaviour when a
 * comparator is not a strict weak order.
 */
#include "ui/TreeChildOrder.h"

#include "app/ShellFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// Comparing keywords instead of pointers makes a failed expectation print a readable order. The
// strings are copies, so they outlive the entries.
std::vector<std::string> Labels(const std::vector<Entry*>& entries)
{
    std::vector<std::string> labels;
    for (const Entry* entry : entries)
        labels.push_back(entry->GetKeyword());
    return labels;
}

// Entries of one section word, made in the order given: {entry kind, N, stem}.
struct Made {
    int kind;
    uint32_t n;
    const char* stem;
};

// The returned vector owns the entries; keep it alive for as long as pointers taken from it by Raw
// are in use.
std::vector<std::unique_ptr<Entry>> Make(ItemKind sectionWord, const std::vector<Made>& made)
{
    std::vector<std::unique_ptr<Entry>> entries;
    for (const Made& m : made)
        entries.push_back(MakeEntry(sectionWord, EntryKindValue(m.kind), m.n, m.stem));
    return entries;
}

std::vector<Entry*> Raw(const std::vector<std::unique_ptr<Entry>>& entries)
{
    std::vector<Entry*> raw;
    for (const auto& entry : entries)
        raw.push_back(entry.get());
    return raw;
}

// The entries are never added to the section, which here supplies just its word to choose the
// order. This does not suit Internationalization, whose order comes from the section's own list.
std::vector<std::string> SortedKeywords(ItemKind sectionWord, const std::vector<Made>& made)
{
    ShellWindow window;
    ShellSection section(*window.doc, sectionWord, "S");
    auto entries = Make(sectionWord, made);
    std::vector<Entry*> children = Raw(entries);
    TreeChildOrder::Sort(section, children);
    return Labels(children);
}

// Irreflexive, asymmetric, transitive, and incomparability transitive.
void ExpectStrictWeakOrder(const std::function<bool(const Entry*, const Entry*)>& less,
                           const std::vector<Entry*>& pool, const std::string& what)
{
    // Two entries are equivalent when neither sorts before the other, which is how the sorting
    // algorithms see a tie.
    auto equivalent = [&](const Entry* a, const Entry* b) { return !less(a, b) && !less(b, a); };
    for (const Entry* a : pool) {
        EXPECT_FALSE(less(a, a)) << what;
        for (const Entry* b : pool) {
            if (less(a, b)) {
                EXPECT_FALSE(less(b, a)) << what;
            }
            // The third loop makes the cost cubic: the 20 entries of the pool below give 8000
            // triples for each comparator, so enlarge the pool with care.
            for (const Entry* c : pool) {
                if (less(a, b) && less(b, c)) {
                    EXPECT_TRUE(less(a, c)) << what;
                }
                // Ties must carry over. If a ties with b and b with c, but a sorts before c, the
                // result would depend on the input order. A rule that compares numbers for some
                // pairs of kinds and ignores them for others can break this.
                if (equivalent(a, b) && equivalent(b, c)) {
                    EXPECT_TRUE(equivalent(a, c)) << what << ": " << a->GetKeyword() << " " << b->GetKeyword() << " "
                                                  << c->GetKeyword();
                }
            }
        }
    }
}

}  // namespace

TEST(TreeChildOrderTest, ParamsShowNormalProxyProxiedThenConstructedAndVendorLast)
{
    // Kind ranks before number: ProxyParam2 comes after Param5, and V0 goes last despite having
    // the lowest number. Within one kind the number decides, so Param1 precedes Param5.
    EXPECT_EQ(SortedKeywords(kParamsWord, {{EK_VendorSpecific, 0, "V"},
                                           {EK_Proxy, 2, "ProxyParam"},
                                           {EK_Normal, 5, "Param"},
                                           {EK_ProxiedConstructedParam, 1, "ProxiedConstructedParam"},
                                           {EK_Normal, 1, "Param"}}),
              (std::vector<std::string>{"Param1", "Param5", "ProxyParam2", "ProxiedConstructedParam1", "V0"}));
    // FixedN entries go behind the Proxy entries and before the Proxied ones.
    EXPECT_EQ(SortedKeywords(kParamsWord, {{EK_ConstructedParam, 1, "ConstructedParam"},
                                           {EK_Proxied, 1, "ProxiedParam"},
                                           {EK_Fixed, 1, "Fixed"},
                                           {EK_Proxy, 3, "ProxyParam"},
                                           {EK_Normal, 9, "Param"}}),
              (std::vector<std::string>{"Param9", "ProxyParam3", "Fixed1", "ProxiedParam1", "ConstructedParam1"}));
    // In this section the test connection goes behind the proxied one, although both have number
    // 1.
    EXPECT_EQ(SortedKeywords(kConnectionManagerWord, {{EK_Test, 1, "ConnectivityTestConnect"},
                                                      {EK_Proxied, 1, "ProxiedConnect"},
                                                      {EK_Normal, 2, "Connection"},
                                                      {EK_Normal, 1, "Connection"}}),
              (std::vector<std::string>{"Connection1", "Connection2", "ProxiedConnect1", "ConnectivityTestConnect1"}));
}

TEST(TreeChildOrderTest, OtherSectionOrders)
{
    // Here the number ranks before the kind: both entries numbered 1 precede InterfaceLabel2, and
    // the kind settles the tie by putting the label before the type.
    EXPECT_EQ(SortedKeywords(kEthernetLinkWord, {{EK_InterfaceType, 1, "InterfaceType"},
                                                 {EK_InterfaceLabel, 2, "InterfaceLabel"},
                                                 {EK_InterfaceLabel, 1, "InterfaceLabel"}}),
              (std::vector<std::string>{"InterfaceLabel1", "InterfaceType1", "InterfaceLabel2"}));
    // Variant, Array and BitStringVariant entries follow one another by kind.
    EXPECT_EQ(SortedKeywords(kAssemblyWord, {{EK_BitStringVariant, 1, "BitStringVariant"},
                                             {EK_Array, 2, "Array"},
                                             {EK_Variant, 3, "Variant"},
                                             {EK_Proxied, 1, "ProxiedAssem"},
                                             {EK_Array, 1, "Array"},
                                             {EK_Normal, 100, "Assem"}}),
              (std::vector<std::string>{"Assem100", "ProxiedAssem1", "Variant3", "Array1", "Array2",
                                        "BitStringVariant1"}));
    // Input2 stays ahead of Output1, so the kind outranks the number, and the number orders the
    // two inputs.
    EXPECT_EQ(SortedKeywords(kIOInfoWord, {{EK_OutputExa, 1, "OutputExa"},
                                           {EK_Input, 2, "Input"},
                                           {EK_Output, 1, "Output"},
                                           {EK_Input, 1, "Input"}}),
              (std::vector<std::string>{"Input1", "Input2", "Output1", "OutputExa1"}));
    // The numbers run 3, 2, 1 in the expected result, which shows that the kind decides before the
    // number.
    EXPECT_EQ(SortedKeywords(kTCPIPWord, {{EK_IANAPortAdmin, 1, "IANA_Port_Admin"},
                                          {EK_ENetQCO, 2, "ENetQCO"},
                                          {EK_ENetQCT, 3, "ENetQCT"}}),
              (std::vector<std::string>{"ENetQCT3", "ENetQCO2", "IANA_Port_Admin1"}));
    // By number alone; equal numbers keep their order.
    EXPECT_EQ(SortedKeywords(kGroupsWord, {{EK_Normal, 3, "Group"}, {EK_Normal, 1, "B"}, {EK_Normal, 1, "A"}}),
              (std::vector<std::string>{"B1", "A1", "Group3"}));
    // Sections without an order keep the insertion order.
    EXPECT_EQ(SortedKeywords(kModularWord, {{EK_Normal, 3, "M"}, {EK_Normal, 1, "M"}}),
              (std::vector<std::string>{"M3", "M1"}));
}

TEST(TreeChildOrderTest, InternationalizationShowsItsListOrder)
{
    // These entries are added to a real section, because Sort has to find their positions in its
    // list.
    ShellWindow window;
    ShellSection* intl = window.AddSection(kIntlWord, "Internationalization", "DescText");
    Entry* first = intl->Add(kNormal, 4, "ProdName");
    Entry* second = intl->Add(kNormal, 7, "Param");
    Entry* third = intl->Add(kNormal, 9, "Param");
    // The list order decides, whatever the nodes' order was.
    std::vector<Entry*> children = {third, first, second};
    TreeChildOrder::Sort(*intl, children);
    EXPECT_EQ(children, (std::vector<Entry*>{first, second, third}));
}

TEST(TreeChildOrderTest, EveryOrderIsAStrictWeakOrder)
{
    // The pool mixes kinds from several sections, since a comparator must stay consistent for
    // entries its section does not rank specially. It also holds deliberate ties: A and B share
    // kind and number, as do the two vendor entries X and W.
    auto pool = Make(kParamsWord, {{EK_Normal, 1, "A"},
                                   {EK_Normal, 1, "B"},
                                   {EK_Normal, 2, "A"},
                                   {EK_Proxy, 1, "P"},
                                   {EK_Proxied, 1, "Q"},
                                   {EK_Test, 1, "T"},
                                   {EK_Input, 1, "I"},
                                   {EK_OutputExa, 2, "O"},
                                   {EK_Variant, 1, "V"},
                                   {EK_Array, 1, "R"},
                                   {EK_BitStringVariant, 2, "S"},
                                   {EK_Fixed, 1, "F"},
                                   {EK_Fixed, 3, "F"},
                                   {EK_ConstructedParam, 1, "C"},
                                   {EK_InterfaceLabel, 1, "L"},
                                   {EK_InterfaceType, 1, "Y"},
                                   {EK_InterfaceType, 2, "Y"},
                                   {EK_ENetQCT, 1, "E"},
                                   {EK_VendorSpecific, 0, "X"},
                                   {EK_VendorSpecific, 0, "W"}});
    auto raw = Raw(pool);
    for (int sectionKind : {3, 6, 10, 12, 13, 16, 24, 25, 26}) {
        // The order object is itself the comparator, built from a section kind number, so no
        // section or document is needed here.
        TreeChildOrder order(sectionKind);
        ExpectStrictWeakOrder(order, raw, "section kind " + std::to_string(sectionKind));
    }
    ExpectStrictWeakOrder(ListEntryLess, raw, "list rows");
}

TEST(TreeChildOrderTest, ListRowsNormalFirstProxiedLast)
{
    // List rows rank differently from the tree: Variant2 comes before ProxiedAssem1 here, whereas
    // the tree order of an assembly section puts the proxied entry ahead of the variants.
    auto entries = Make(kAssemblyWord, {{EK_VendorSpecific, 0, "V"},
                                        {EK_Proxied, 1, "ProxiedAssem"},
                                        {EK_Variant, 2, "Variant"},
                                        {EK_Proxy, 3, "ProxyAssem"},
                                        {EK_Normal, 2, "Assem"},
                                        {EK_Normal, 1, "Assem"}});
    auto rows = Raw(entries);
    // ListEntryLess takes no section, so one order serves the rows of all sections; the stable
    // sort leaves tied rows in their given order.
    std::stable_sort(rows.begin(), rows.end(), ListEntryLess);
    EXPECT_EQ(Labels(rows),
              (std::vector<std::string>{"Assem1", "Assem2", "ProxyAssem3", "Variant2", "ProxiedAssem1", "V0"}));
}

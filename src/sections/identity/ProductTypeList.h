#pragma once
// The product types that the [Device] form offers: each text is a name followed by its
// product type code in parentheses, an obsolete code marked "(obsolete)" inside them, e.g.
// "Encoder(8(obsolete))". Texts are bytes of the ANSI code page (the en dash is 0x96).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class ProductTypeList {
public:
    // The texts in the order the form shows them: sorted without regard to case.
    static const std::vector<std::string>& SortedTexts();
    // Whether text is one of the list's texts, byte for byte.
    static bool IsListText(std::string_view text);
    // The first text (in shown order) that stands for code, or empty when none does.
    static std::string TextOfCode(int32_t code);
    // The code a text of the list stands for; false when the text ends in no code.
    static bool CodeOfText(std::string_view text, int32_t& code);
    // The ProdTypeStr that a product type text gives: white space at its end removed; a text
    // of the list loses its code and obsolete mark, and the two generic device texts become
    // "Generic Device". Any other text is kept as typed.
    static std::string ProdTypeStrOf(std::string_view value);
};

// The constant texts of the explanation windows.
#pragma once

#include <span>
#include <string_view>

namespace dravelo {

constexpr int kYakuTexts = 26;     // yaku 1..26 of the yaku table
constexpr int kYakuManTexts = 14;  // yakuman 1..14
constexpr int kGlossaryTerms = 27;

struct ExplainText {
    std::string_view name;     // as listed
    std::string_view text;     // "／" ends a line
    std::string_view example;  // fourteen two-digit codes, or empty
};

struct GlossaryTerm {
    std::string_view term;
    std::string_view text;
};

const ExplainText& YakuText(int index);
const ExplainText& YakuManText(int index);
const ExplainText& DoraText();
std::span<const GlossaryTerm> Glossary();
// Page 1: the fu terms; page 2: the meld terms.
std::span<const GlossaryTerm> YougoPage(int page);

}  // namespace dravelo

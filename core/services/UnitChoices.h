#pragma once
// The choices a field's unit button offers for each keyboard page name
// ("KeyBoardType"): units with their factors, series and decades, decades
// alone, or tolerances. Shared by the unit-selector popover and the global
// series/tolerance rewrite, which must agree on what a field's keyboard has.
#include <span>
#include <string_view>

namespace UnitChoices {

enum class Kind { Units, SeriesAndDecades, DecadesOnly, Tolerances };

struct Choice {
    std::string_view title;
    double value;  // unit factor, slider maximum (series), display factor (decade) or tolerance fraction
};

struct Page {
    std::string_view name;
    Kind kind;
    std::span<const Choice> choices;
};

// Null for a page name not in the table.
const Page* page(std::string_view name);
// The choice titled `title` on the page, or null.
const Choice* find(const Page* page, std::string_view title);

// The component keyboard ("Ω", "F", "H", "V", "Hz" or "Sec") whose unit page
// offers `unit` or whose base unit it is; empty when none does.
std::string_view componentFamily(std::string_view unit);

}  // namespace UnitChoices

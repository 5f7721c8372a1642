#pragma once
// The display titles of each tool group, one class per group number, in the
// app language at the moment of the call (German for "de", else English).
#include <QStringList>

#include "app/hosts/ToolCatalog.h"

namespace ohm::ToolCatalog {
// One text of each pair, chosen by the language code.
QStringList inAppLanguage(std::span<const Text> texts);
}  // namespace ohm::ToolCatalog

template <int Group>
struct CalcHeadings {
    static_assert(Group >= 1 && Group <= ohm::ToolCatalog::groupCount);

    // One title per subtool, index = 0-based subtool.
    static QStringList calcNames() { return ohm::ToolCatalog::inAppLanguage(ohm::ToolCatalog::names(Group)); }

    // One element: the group title.
    static QStringList mainHeading()
        requires(ohm::ToolCatalog::hasMainHeading(Group))
    {
        const ohm::ToolCatalog::Text title = ohm::ToolCatalog::groupTitle(Group);
        return ohm::ToolCatalog::inAppLanguage(std::span(&title, 1));
    }

    static QStringList calcNamesShort()
        requires(ohm::ToolCatalog::hasShortNames(Group))
    {
        return ohm::ToolCatalog::inAppLanguage(ohm::ToolCatalog::namesShort(Group));
    }

    static QStringList calcNamesPhone()
        requires(ohm::ToolCatalog::hasPhoneNames(Group))
    {
        return ohm::ToolCatalog::inAppLanguage(ohm::ToolCatalog::namesPhone(Group));
    }
};

struct Calc1Headings : CalcHeadings<1> {};
struct Calc2Headings : CalcHeadings<2> {};
struct Calc3Headings : CalcHeadings<3> {};
struct Calc4Headings : CalcHeadings<4> {};
struct Calc5Headings : CalcHeadings<5> {};
struct Calc6Headings : CalcHeadings<6> {};
struct Calc7Headings : CalcHeadings<7> {};
struct Calc8Headings : CalcHeadings<8> {};
struct Calc9Headings : CalcHeadings<9> {};
struct Calc10Headings : CalcHeadings<10> {};
struct Calc11Headings : CalcHeadings<11> {};
struct Calc12Headings : CalcHeadings<12> {};
struct Calc13Headings : CalcHeadings<13> {};
struct Calc14Headings : CalcHeadings<14> {};
struct Calc15Headings : CalcHeadings<15> {};
struct Calc16Headings : CalcHeadings<16> {};
struct Calc17Headings : CalcHeadings<17> {};
struct Calc18Headings : CalcHeadings<18> {};
struct Calc19Headings : CalcHeadings<19> {};
struct Calc20Headings : CalcHeadings<20> {};
struct Calc21Headings : CalcHeadings<21> {};
struct Calc22Headings : CalcHeadings<22> {};
struct Calc23Headings : CalcHeadings<23> {};
struct Calc24Headings : CalcHeadings<24> {};
struct Calc25Headings : CalcHeadings<25> {};
struct Calc26Headings : CalcHeadings<26> {};
struct Calc27Headings : CalcHeadings<27> {};
struct Calc28Headings : CalcHeadings<28> {};
struct Calc29Headings : CalcHeadings<29> {};
struct Calc30Headings : CalcHeadings<30> {};
struct Calc31Headings : CalcHeadings<31> {};
struct Calc32Headings : CalcHeadings<32> {};
struct Calc33Headings : CalcHeadings<33> {};
struct Calc34Headings : CalcHeadings<34> {};
struct Calc35Headings : CalcHeadings<35> {};
struct Calc36Headings : CalcHeadings<36> {};
struct Calc37Headings : CalcHeadings<37> {};
struct Calc38Headings : CalcHeadings<38> {};
struct Calc39Headings : CalcHeadings<39> {};
struct Calc40Headings : CalcHeadings<40> {};

// The tables each component list builds for a chosen part, on fixtures.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QFile>
#include <QImage>
#include <QThreadPool>

#include "ListFixture.h"
#include "TempDataDir.h"
#include "platform/store/SettingsStore.h"
#include "platform/foundation/Resources.h"
#include "tools/lists/ListData.h"

using namespace lists;
using namespace lists::test;

namespace {
Table build(ListModel& m, Selection s, bool de = false) { return m.table(s, de); }
const std::string kNexperia = "For the most current version of all Nexperia documents, please visit www.nexperia.com";
}  // namespace

TEST(LogicList, RowsPicturesAndPinningDigits) {
    ListFixture f;
    f.write("74xxHCData", {{{"Logic", "HC"}, {"Type", "00"}, {"FullName", "74HC00"}, {"Description", "Quad 2-input NAND gate"},
                            {"VoltageRange", "2.0 V to 6.0 V"}, {"TempRange", "-40 °C to +125 °C"}, {"NumberOfPackages", "#3"},
                            {"PackageCode", "#102"}, {"Package1", "D"}, {"Package2", "PW"}, {"Package3", "BQ"},
                            {"PackageType1", "SO14"}, {"PackageCodeNXP1", "SOT108-1"}, {"PackageType2", "TSSOP14"},
                            {"PackageCodeNXP2", "SOT402-1"}, {"Weblink", "https://example.com/74HC_HCT00.pdf"}},
                           // Ten packages with a code that wraps negative on 32 bits.
                           {{"Type", "595"}, {"FullName", "74HC595"}, {"NumberOfPackages", "10"}, {"PackageCode", "#3112111111"},
                            {"Package1", "A"}, {"Package2", "B"}, {"Package3", "C"}, {"Package4", "D"}, {"Package5", "E"},
                            {"Package6", "F"}, {"Package7", "G"}, {"Package8", "H"}, {"Package9", "I"}, {"Package10", "J"}}});
    f.write("74xxHCTData", {{{"Logic", "HCT"}, {"Type", "00"}, {"FullName", "74HCT00"}, {"NumberOfPackages", "#1"},
                             {"Package1", "D"}, {"PackageCodeNXP1", "SOT108-1"}}});
    f.write("74xxLVData", {{{"Logic", "LV"}, {"Type", "00"}, {"FullName", "74LV00"}, {"NumberOfPackages", "#1"}, {"Package1", "D"}}});
    f.write("74xxAHCData", {{{"Logic", "AHC"}, {"Type", "04"}, {"FullName", "74AHC04"}, {"NumberOfPackages", "#1"}, {"Package1", "D"}}});
    auto m = makeModel(15);
    m->load();
    EXPECT_EQ(m->rows(0, {0, 2, 0, 0}), QStringList{"74"});
    EXPECT_EQ(m->rows(1, {0, 2, 0, 0}).mid(0, 5), (QStringList{"LV", m->rows(1, {})[1], "HC", "HCT", "AHC"}));
    EXPECT_EQ(m->rows(3, {0, 2, 0, 0}), (QStringList{"D", "PW", "BQ"}));

    const Table t = build(*m, {0, 2, 0, 0});
    const std::vector<Row> expected{{"Component Name", "74HC00D"},
                                    {"Function", "Quad 2-input NAND gate"},
                                    {"Voltage Range", "2.0 V to 6.0 V"},
                                    {"Package Type", "SO14 (SOT108-1)"},
                                    {"Temperature Range", "-40 °C to +125 °C"},
                                    {"IMAGE", "74HCT00_Pinning01.jpg"},
                                    {"IMAGE", "74HCT00_FunctionTable.jpg"},
                                    {"IMAGE", "74HCT00_LogicSymbols.jpg"},
                                    {"IMAGE", "SOT108-1.jpg"},
                                    {kNexperia, ""},
                                    {"", ""}};
    EXPECT_EQ(rowsOf(t), expected);
    EXPECT_EQ(t.link.value_or(""), "https://example.com/74HC_HCT00.pdf");
    EXPECT_EQ(t.componentName, "74HC00.pdf");  // never with the package suffix

    EXPECT_EQ(pictures(build(*m, {0, 2, 0, 1}))[0], "74HCT00_Pinning00.jpg");
    EXPECT_EQ(pictures(build(*m, {0, 2, 0, 2}))[0], "74HCT00_Pinning02.jpg");
    EXPECT_EQ(valueOf(build(*m, {0, 2, 0, 2}), "Package Type"), "<none>");
    EXPECT_EQ(pictures(build(*m, {0, 2, 0, 2}))[3], ".jpg");
    // A package beyond the part's packages reads pinning 0.
    EXPECT_EQ(pictures(build(*m, {0, 2, 0, 5}))[0], "74HCT00_Pinning00.jpg");
    // The ten-digit code decodes on 64 bits.
    EXPECT_EQ(pictures(build(*m, {0, 2, 1, 0}))[0], "74HCT595_Pinning03.jpg");
    EXPECT_EQ(pictures(build(*m, {0, 2, 1, 3}))[0], "74HCT595_Pinning02.jpg");
    EXPECT_EQ(pictures(build(*m, {0, 2, 1, 9}))[0], "74HCT595_Pinning01.jpg");

    // HCT shares the HC pictures, AHC the AHCT ones, LV names its own.
    EXPECT_EQ(pictures(build(*m, {0, 3, 0, 0}))[1], "74HCT00_FunctionTable.jpg");
    EXPECT_EQ(pictures(build(*m, {0, 4, 0, 0}))[2], "74AHCT04_LogicSymbols.jpg");
    EXPECT_EQ(pictures(build(*m, {0, 0, 0, 0}))[0], "74LV00_Pinning00.jpg");

    const Table de = build(*m, {0, 2, 0, 0}, true);
    EXPECT_EQ(valueOf(de, "Bauteil"), "74HC00D");
    EXPECT_EQ(valueOf(de, "Spannungsbereich"), "2.0 V to 6.0 V");
    EXPECT_EQ(valueOf(de, "Bauform"), "SO14 (SOT108-1)");
    EXPECT_EQ(de.headers.value(9).toStdString(),
              "Für die aktuellste Version aller Nexperia Dokumente besuchen Sie bitte www.nexperia.com");
}

TEST(TransistorList, RowsDigitsAndThe2N3904) {
    ListFixture f;
    f.write("npn_transistors",
            {{{"LogicFunction", "NPN"}, {"FullName", "BC547"}, {"Description", "NPN general-purpose transistor"},
              {"MaxCollectorBaseVoltage", "50 V"}, {"MaxCollectorEmitterVoltage", "45 V"}, {"MaxEmitterBaseVoltage", "6 V"},
              {"MaxCollectorCurrent", "100 mA"}, {"AmbientTempRange", "-65 °C to +150 °C"}, {"NumberOfPackages", "2"},
              {"Package1", "B"}, {"Package2", "-"}, {"HfeCurrentGain1", "200 - 450"}, {"HfeCurrentGain2", "110 - 800"},
              {"PackageCode", "#21"}, {"PackageCodeNXP1", "SOT23"}, {"PackageCodeNXP2", "SOT54"},
              {"TotalPowerDissipationCode", "12"}, {"TotalPowerDissipation1", "250 mW"}, {"TotalPowerDissipation2", "500 mW"},
              {"UseSpecificLogicSymbol", "NO"}, {"Weblink", "https://example.com/bc547.pdf"}},
             {{"LogicFunction", "NPN"}, {"FullName", "2N3904"}, {"Description", "NPN switching transistor"},
              {"NumberOfPackages", "#1"}, {"Package1", "-"}, {"PackageCode", "#1"}, {"PackageCodeNXP1", "SOT54"},
              {"UseSpecificLogicSymbol", "Darlington"}},
             {{"LogicFunction", "NPN"}, {"FullName", "BCX1"}, {"NumberOfPackages", "#1"}, {"Package1", "-"}}});
    f.write("pnp_transistors", {{{"LogicFunction", "PNP"}, {"FullName", "BC557"}, {"NumberOfPackages", "#1"}, {"Package1", "A"}}});
    auto m = makeModel(16);
    m->load();
    EXPECT_EQ(m->rows(0, {}), (QStringList{"NPN", "PNP"}));
    EXPECT_EQ(m->rows(1, {1, 0, 0}), QStringList{"BC557"});
    EXPECT_EQ(m->rows(2, {0, 0, 0}), (QStringList{"B", "-"}));

    const Table a = build(*m, {0, 0, 0});
    const std::vector<Row> expected{{"Component Name", "NPN general-purpose transistor: BC547B"},
                                    {"Collector Base Voltage [max]", "50 V"},
                                    {"Collector Emitter Voltage [max]", "45 V"},
                                    {"Emitter Base Voltage [max]", "6 V"},
                                    {"Collector Current [max]", "100 mA"},
                                    {"Hfe Current Gain", "200 - 450"},
                                    {"Total Power Dissipation", "250 mW"},
                                    {"Ambient Temperature", "-65 °C to +150 °C"},
                                    {"Package Type", "SOT54"},
                                    {"IMAGE", "npn_sot54_Pinning.jpg"},
                                    {"IMAGE", "npn_sot54_Symbol.jpg"},
                                    {"IMAGE", "sot54.jpg"},
                                    {kNexperia, ""},
                                    {"", ""}};
    EXPECT_EQ(rowsOf(a), expected);
    const Table b = build(*m, {0, 0, 1});
    EXPECT_EQ(valueOf(b, "Component Name"), "NPN general-purpose transistor: BC547");  // "-" is no suffix
    EXPECT_EQ(valueOf(b, "Package Type"), "SOT23");
    EXPECT_EQ(valueOf(b, "Total Power Dissipation"), "500 mW");
    EXPECT_EQ(valueOf(b, "Hfe Current Gain"), "110 - 800");

    const Table special = build(*m, {0, 1, 0});
    EXPECT_EQ(valueOf(special, "Package Type"), "TO92");
    EXPECT_EQ(pictures(special), (std::vector<std::string>{"npn_sot54_Pinning.jpg", "npn_darlington.jpg", "sot54.jpg"}));
    ASSERT_GE(special.headers.size(), 2);
    EXPECT_EQ(special.headers.value(special.headers.size() - 2).toStdString(), "IMAGE");  // no maker's notice

    EXPECT_EQ(countOf(build(*m, {0, 2, 0}), "Component Name"), 0);  // no description, no name row
    EXPECT_EQ(valueOf(build(*m, {0, 0, 0}, true), "Kollektor Strom [max]"), "100 mA");
}

TEST(MicrocontrollerList, KeySetsPerFamily) {
    ListFixture f;
    f.write("NXP_ARM7_CPUs", {{{"FullName", "LPC2148"}, {"Description", "ARM7 MCU"}, {"Core", "ARM7TDMI-S"}, {"NumberOfPackages", "#2"},
                               {"Package1", "FBD64"}, {"Package2", "X"}, {"PackageType1", "LQFP64"}, {"PackageType2", "HVQFN"},
                               {"PackageCode", "#2"}, {"PackageCodeNXP2", "SOT314-2"}, {"OtherFeatures", ""}}});
    f.write("PIC16", {{{"Type", "PIC16F628A"}, {"FullName", "PIC16F628A"}, {"Flash", "3.5"}, {"ProgramMemoryKWords", "2"},
                       {"RAM", "224"}, {"MaxCPUSpeedMHz", "20"}, {"InternalOscillator", "4 MHz"}, {"NumberOfPackages", "#1"},
                       {"Package1", "PDIP-18"}, {"SelfWrite", "Yes"}, {"NumberOfADChannels", "0"}},
                      {{"Type", "PIC16X"}, {"FullName", "PIC16X"}, {"Flash", "7"}, {"NumberOfPackages", "#0"}}});
    f.write("PIC24", {{{"Type", "PIC24FJ64"}, {"FullName", "PIC24FJ64"}, {"Flash", "64 kB"}, {"MaxCPUSpeedMIPS", "16"},
                       {"MaxCPUSpeedMHz", "32"}, {"ICSP", "Yes"}, {"Ethernet", "No"}, {"nanoWatt", "Yes"}, {"SelfWrite", "x"}}});
    f.write("PIC32", {{{"Type", "PIC32MX"}, {"FullName", "PIC32MX"}, {"MaxCPUSpeedMHz", "80"}, {"ICSP", "Yes"}, {"Ethernet", "Yes"}}});
    f.write("8Bit_AVR", {{{"FullName", "ATmega328P"}, {"SegmentLCD", "No"}, {"QuadratureDecoderChannels", "2"},
                          {"EEPROMinBytes", "1024"}, {"Packages", "28-PDIP"}, {"FrequencyBand", "-"}}});
    f.write("8051-1C", {{{"FullName", "AT89LP"}, {"CPU", "8051"}, {"EEPROMinBytes", "0"}, {"MaskROMinKbytes", "4"},
                         {"Packages", "20-PDIP"}}});
    auto m = makeModel(17);
    m->load();
    EXPECT_EQ(m->rows(0, {}).size(), 13);
    EXPECT_EQ(m->rows(1, {4, 0, 0}), (QStringList{"PIC16F628A", "PIC16X"}));
    EXPECT_EQ(m->rows(2, {8, 0, 0}), QStringList{"-"});
    EXPECT_EQ(m->rows(1, {13, 0, 0}), QStringList());

    const Table arm = build(*m, {0, 0, 0});
    EXPECT_EQ(valueOf(arm, "Package"), "LQFP64 ()");  // digit 0 names no code
    EXPECT_EQ(valueOf(arm, "Features"), "");          // an empty text is a row
    EXPECT_EQ(pictures(arm), std::vector<std::string>{"LQFP64_Pinning.jpg"});
    const Table arm2 = build(*m, {0, 0, 1});
    EXPECT_EQ(valueOf(arm2, "Package"), "HVQFN (SOT314-2)");
    EXPECT_EQ(pictures(arm2), std::vector<std::string>{"HVQFN_Pinning.jpg"});

    const Table pic = build(*m, {4, 0, 0});
    EXPECT_EQ(valueOf(pic, "Program Memory"), "3.5 kB (2 kWords)");
    EXPECT_EQ(valueOf(pic, "RAM"), "224 Bytes");
    EXPECT_EQ(valueOf(pic, "Max CPU Speed"), "20 MHz");
    EXPECT_EQ(valueOf(pic, "Oscillator"), "4 MHz (internal)");
    EXPECT_EQ(valueOf(pic, "Self-write"), "Yes");
    EXPECT_EQ(valueOf(pic, "Number of A/D channels"), "0");
    EXPECT_EQ(pictures(pic), std::vector<std::string>{"PDIP-18.jpg"});
    EXPECT_EQ(valueOf(build(*m, {4, 1, 0}), "Program Memory"), "7 kB");  // no word count

    const Table p24 = build(*m, {6, 0, 0});
    EXPECT_EQ(valueOf(p24, "Max CPU Speed"), "16 MIPS");
    EXPECT_EQ(valueOf(p24, "Program Memory"), "64 kB");
    EXPECT_EQ(valueOf(p24, "ICSP"), "Yes");
    EXPECT_EQ(valueOf(p24, "Ethernet"), "<none>");
    EXPECT_EQ(valueOf(p24, "Self-write"), "<none>");
    EXPECT_EQ(valueOf(p24, "nanoWatt"), "Yes");
    const Table p32 = build(*m, {7, 0, 0});
    EXPECT_EQ(valueOf(p32, "Max CPU Speed"), "80 MHz");
    EXPECT_EQ(valueOf(p32, "ICSP"), "<none>");
    EXPECT_EQ(valueOf(p32, "Ethernet"), "Yes");

    const Table avr = build(*m, {8, 0, 0}, true);
    EXPECT_EQ(valueOf(avr, "Bauteil"), "ATmega328P");
    EXPECT_EQ(valueOf(avr, "Segment LCD"), "No");
    EXPECT_EQ(valueOf(avr, "Quadrature Decoder Channels"), "<none>");
    EXPECT_EQ(valueOf(avr, "EEPROM (Bytes)"), "1024");
    EXPECT_EQ(valueOf(avr, "Frequency Band"), "-");
    EXPECT_TRUE(pictures(avr).empty());
    EXPECT_EQ(avr.headers.value(avr.headers.size() - 2).toStdString(),
              "Für die aktuellste Version aller Atmel Dokumente besuchen Sie bitte www.microchip.com");

    const Table c51 = build(*m, {10, 0, 0});
    EXPECT_EQ(valueOf(c51, "EEPROM"), "0");
    EXPECT_EQ(valueOf(c51, "Mask ROM (kB)"), "4");
    EXPECT_EQ(c51.headers.indexOf("Mask ROM (kB)"), c51.headers.indexOf("Packages") + 1);

    // No family: the closing row alone, and no link.
    const Table none = build(*m, {13, 0, 0});
    EXPECT_EQ(rowsOf(none), (std::vector<Row>{{"", ""}}));
    EXPECT_FALSE(none.link);
}

TEST(RegulatorList, AlwaysRowsAndPackageDigits) {
    ListFixture f;
    f.write("power-linear", {{{"FullName", "LM317"}, {"Description", "Adjustable regulator"}, {"VinMaxV", "40"},
                              {"VoutMinV", "1.25"}, {"IoutMaxA", "1.5"}, {"Vref", "-"}, {"VDropOut", "-"},
                              {"QuiescentCurrentuA", "5 µA"}, {"NumberOfPackages", "#3"}, {"Package1", "KCS"}, {"Package2", "-"},
                              {"Package3", "DCY"}, {"PackageCode", "#311"}, {"PackageRef", "TI"}, {"PackageType1", "TO-220"},
                              {"PackageCodeTI1", "KCS"}, {"Pins1", "ADJ;OUT;IN"}, {"PackageType3", "SOT-223"}, {"PackageCodeTI3", "DCY"}},
                             {{"FullName", "X"}, {"Vref", "1.25"}, {"NumberOfPackages", "#1"}, {"Package1", "-"}}});
    auto m = makeModel(18);
    m->load();
    EXPECT_EQ(m->rows(0, {}), QStringList{"Linear"});
    const Table t = build(*m, {0, 0, 0});
    const std::vector<Row> expected{{"Component Name", "LM317KCS"},
                                    {"Function", "Adjustable regulator"},
                                    {"Vin (max)", "40 V"},
                                    {"Vout (min)", "1.25 V"},
                                    {"Iout (max)", "1.5 A"},
                                    {"Vref", "n/a"},
                                    {"Vdrop", "n/a"},
                                    {"Quiescent Current", "5 µA"},
                                    {"Package Code", "SOT-223 (DCY)"},
                                    {"IMAGE", "TI-SOT-223-package.jpg"},
                                    {"For the latest specifications please see www.ti.com", ""},
                                    {"", ""}};
    EXPECT_EQ(rowsOf(t), expected);
    EXPECT_EQ(valueOf(build(*m, {0, 0, 1}), "Component Name"), "LM317");
    EXPECT_EQ(valueOf(build(*m, {0, 0, 2}), "Package Code"), "TO-220 (KCS)");
    // A package whose pins the record names shows them with its picture.
    EXPECT_EQ(valueOf(build(*m, {0, 0, 2}), "IMAGE"), "TI-TO-220-package.jpg\nADJ;OUT;IN");
    // Absent figures of the rows always present read "n/a" too.
    const Table x = build(*m, {0, 1, 0}, true);
    EXPECT_EQ(valueOf(x, "Vref"), "1.25 V");
    EXPECT_EQ(valueOf(x, "Vdrop"), "n/a");
    EXPECT_EQ(valueOf(x, "Quiescent Current"), "n/a");
    EXPECT_EQ(valueOf(x, "Package Code"), "<none>");
    EXPECT_EQ(x.headers.value(x.headers.size() - 2).toStdString(), "Für die aktuellsten Spezifikationen besuchen Sie bitte www.ti.com");
}

TEST(DiodeList, SeriesCategoriesAndLabels) {
    ListFixture f;
    f.write("diodes_smaller_200ma_top", {{{"FullName", "BAT54"}}, {{"FullName", "BAS16X"}, {"VR_max_V", "30"},
                                          {"IF_max_A", "0.5"}, {"IF_max_mA", "200"}, {"VF_max_mV", "-"}, {"Cd_max_pF", "1500"}, {"SymbolCode", "SINGLE"},
                                          {"PackageCode", "SOT23"}}});
    f.write("diodes_smaller_200ma_top_bat54", {{{"FullName", "BAT54"}, {"KeyName", "BAT54"}, {"Weblink", "https://x/bat54.pdf"}},
                                                {{"FullName", "BAT54C"}, {"KeyName", "BAT54C"}, {"Configuration", "dual common cathode"}, {"VF_max_mV", "800"},
                                                 {"Weblink", "https://x/bat54c.pdf"}}});
    f.write("diodes_zener_top", {{{"FullName", "BZX84"}}, {{"FullName", "BZX84J"}}, {{"FullName", "bzx84"}, {"VZ_nom_V", "5.1"}}});
    f.write("diodes_zener_bzx84", {{{"FullName", "BZX84-C5V1"}, {"KeyName", "C5V1"}, {"Tolerance", "5%"}}});
    f.write("diodes_zener_bzx84j", {{{"FullName", "BZX84J-C5V1"}, {"KeyName", "C5V1"}}, {{"FullName", "BZX84J-C6V2"}, {"KeyName", "C6V2"}}});
    f.write("diodes_switching_top", {{{"FullName", "1N4148"}, {"VR_max_V", "100"}, {"IFRM_mA", "450"}, {"IFSM_max_A", "4"},
                                      {"trr_max_ns", "4"}, {"VF_max_mV", "1000"}, {"VF_IF_mA", "10"}, {"Package", "SOD27"}}});
    f.write("diodes_rectifier", {{{"FullName", "1N4007"}, {"IFSM_max_A", "30"}, {"Company", "onsemi"}}});
    auto m = makeModel(19);
    m->load();
    EXPECT_EQ(m->rows(2, {0, 0, 0}), (QStringList{"BAT54", "BAT54C"}));
    EXPECT_EQ(m->rows(2, {0, 1, 0}), QStringList{"-"});
    EXPECT_EQ(m->rows(2, {2, 0, 0}), QStringList{"C5V1"});
    EXPECT_EQ(m->rows(2, {2, 1, 0}), (QStringList{"C5V1", "C6V2"}));
    EXPECT_EQ(m->rows(2, {2, 2, 0}), QStringList{"-"});  // the comparison is case-sensitive
    EXPECT_EQ(m->rows(2, {3, 0, 0}), QStringList{"-"});

    const Table member = build(*m, {0, 0, 1});
    EXPECT_EQ(rowsOf(member)[0], (Row{"Component Name: BAT54C", "Schottky Barrier Diode"}));
    EXPECT_EQ(valueOf(member, "Configuration"), "dual common cathode");
    EXPECT_EQ(valueOf(member, "VF [max]"), "800 mV");  // no test current stored: none named
    EXPECT_EQ(member.link.value_or(""), "https://x/bat54c.pdf");
    EXPECT_EQ(member.componentName, "BAT54C.pdf");

    const Table own = build(*m, {0, 1, 0}, true);
    EXPECT_EQ(rowsOf(own)[0], (Row{"Bauteil: BAS16X", "Schottky Barrier Diode"}));
    EXPECT_EQ(own.values.value(own.headers.indexOf("IF [max]")).toStdString(), "500 mA");  // amperes first
    EXPECT_EQ(countOf(own, "IF [max]"), 2);
    EXPECT_EQ(valueOf(own, "Cd [max]"), "1.5 nF");
    EXPECT_EQ(valueOf(own, "VF [max]"), "<none>");  // "-" drops the row
    EXPECT_EQ(pictures(own), (std::vector<std::string>{"SOT23", "diode_single_Symbol.jpg"}));
    EXPECT_FALSE(own.link);

    EXPECT_EQ(valueOf(build(*m, {2, 0, 0}), "Tolerance"), "+/- 5%");
    EXPECT_EQ(valueOf(build(*m, {2, 2, 0}), "VZ [nom]"), "5.1 V");

    // The surge current keeps its own name next to the repetitive peak.
    const Table sw = build(*m, {3, 0, 0});
    EXPECT_EQ(valueOf(sw, "IFRM"), "450 mA");
    EXPECT_EQ(valueOf(sw, "IFSM [max]"), "4 A");
    EXPECT_EQ(valueOf(sw, "IFRM [max]"), "<none>");
    EXPECT_EQ(valueOf(sw, "trr [max]"), "4 ns");
    EXPECT_EQ(valueOf(sw, "VF [max]"), "1 V (IF = 10 mA)");
    EXPECT_EQ(rowsOf(sw)[0].second, "Switching Diode");
    const Table rect = build(*m, {4, 0, 0});
    EXPECT_EQ(valueOf(rect, "IFSM [max]"), "30 A");
    EXPECT_EQ(rect.headers.value(rect.headers.size() - 2).toStdString(),
              "For the most current version of all onsemi documents, please visit www.onsemi.com");
}

// The diode lists are read as they are asked for; let go, none is read again
// until the next load, and a series read then shows its file as it is now.
TEST(DiodeList, ListsReadWhenAskedAndLetGo) {
    ListFixture f;
    f.write("diodes_smaller_200ma_top", {{{"FullName", "BAT54"}}});
    f.write("diodes_smaller_200ma_top_bat54", {{{"FullName", "BAT54"}, {"KeyName", "BAT54"}}});
    auto m = makeModel(19);
    EXPECT_EQ(m->rows(1, {0, 0, 0}), QStringList());  // nothing before load()
    m->load();
    EXPECT_EQ(m->rows(2, {0, 0, 0}), QStringList{"BAT54"});
    m->release();
    EXPECT_EQ(m->rows(1, {0, 0, 0}), QStringList());
    EXPECT_EQ(m->rows(2, {0, 0, 0}), QStringList{"-"});
    f.write("diodes_smaller_200ma_top_bat54", {{{"FullName", "BAT54"}, {"KeyName", "BAT54"}}, {{"FullName", "BAT54C"}, {"KeyName", "BAT54C"}}});
    m->load();
    EXPECT_EQ(m->rows(2, {0, 0, 0}), (QStringList{"BAT54", "BAT54C"}));
}

TEST(MosfetList, NotAvailableAndAlwaysRows) {
    ListFixture f;
    f.write("mosfets-n-channel", {{{"FullName", "2N7002"}, {"ChannelType", "N"}, {"VGSth_typ_V", "1.5"}, {"Ptot_max_W", "0.5"},
                                   {"RDSon_max_10V", "5000"}, {"RDSon_max_2_5V", "-"}, {"NumberOfTransistors", "-"}, {"PackageType", "SOT23"},
                                   {"PackageCode", "SOT23"}, {"SymbolCode", "N"}, {"PinAssignment", "1 = G, 2 = S, 3 = D"}},
                                  {{"FullName", "X"}, {"NumberOfTransistors", "2"}}});
    auto m = makeModel(20);
    m->load();
    const Table t = build(*m, {0, 0});
    const std::vector<Row> expected{{"N-channel MOSFET", "2N7002"},
                                    {"VGSth [typ]", "1.5 V"},
                                    {"Ptot [max]", "500 mW"},
                                    {"RDSon [max] @ VGS=10V", "5 Ω"},
                                    {"RDSon [max] @ VGS=2.5V", "n/a"},
                                    {"Number of Transistors", "n/a"},
                                    {"Automotive Qualified", "n/a"},
                                    {"Package Type", "SOT23"},
                                    {"IMAGE", "SOT23"},
                                    {"IMAGE", "fet_n_Symbol.jpg"},
                                    {"1 = G, 2 = S, 3 = D", ""},
                                    {kNexperia, ""},
                                    {"", ""}};
    EXPECT_EQ(rowsOf(t), expected);
    const Table x = build(*m, {0, 1}, true);
    EXPECT_EQ(countOf(x, "N-channel MOSFET"), 0);  // no channel type: no heading
    EXPECT_EQ(valueOf(x, "Anzahl von Transistoren"), "2");
    EXPECT_EQ(valueOf(x, "RDSon [max] @ VGS=2.5V"), "<none>");
    EXPECT_EQ(m->rows(2, {0, 0}), QStringList{""});
    EXPECT_EQ(m->rows(1, {5, 0}), QStringList());
}

TEST(SmdList, PassiveAndIcKinds) {
    ListFixture f;
    f.write("resistor-packages", {{{"InchCode", "0603"}, {"MetricCode", "1608"}, {"Inch1", "0.063"}, {"MM1", "1.6"},
                                   {"Inch2", "0.031"}, {"MM2", "0.8"}}});
    f.write("power-packages", {{{"PackageName", "SOT-223"}, {"FullName", "SOT-223"}, {"TypicalDimensionsINCH", "0.256 x 0.276"},
                                {"TypicalDimensionsMM", "6.50 x 7.00"}, {"MicrochipExample", "MCP1826"},
                                {"MicrochipWeblink", "https://x/mcp1826"}}});
    auto m = makeModel(21);
    m->load();
    const Table r = build(*m, {0, 0});
    const std::vector<Row> expected{{"SMD Resistor Code", "0603 (1608 metric)"},
                                    {"IMAGE", "calc21_resistor"},
                                    {"Typical Length", "0.063 inch (1.6 mm)"},
                                    {"Typical Width", "0.031 inch (0.8 mm)"},
                                    {"", ""}};
    EXPECT_EQ(rowsOf(r), expected);
    EXPECT_TRUE(r.borderlessPictures);
    EXPECT_TRUE(r.link.value_or("").endsWith("/datasheets/SMD/smd_resistors.pdf"));
    EXPECT_EQ(r.componentName, "SMD Resistors.pdf");
    EXPECT_EQ(rowsOf(build(*m, {0, 0}, true))[0], (Row{"SMD Widerstands Code", "0603 (1608 Metrisch)"}));

    const Table p = build(*m, {4, 0}, true);
    ASSERT_EQ(p.headers.size(), 6);
    EXPECT_EQ(rowsOf(p)[0], (Row{"Leistungs-IC SMD Bauform Name", "SOT-223"}));
    EXPECT_EQ(rowsOf(p)[2], (Row{"Typische Dimensionen", "0.256 x 0.276 inch (6.50 x 7.00 mm) "}));
    EXPECT_EQ(rowsOf(p)[3], (Row{"Beispiel mit der SOT-223 Bauform von Microchip", "MCP1826"}));
    EXPECT_EQ(p.link.value_or(""), "https://x/mcp1826");
    EXPECT_EQ(p.componentName, "SOT-223.pdf");
    EXPECT_FALSE(p.borderlessPictures);
    EXPECT_EQ(rowsOf(build(*m, {4, 0}))[0].first, "Power IC SMD Package Name");
}

TEST(Logic4000List, MakersPackagesAndPinning) {
    ListFixture f;
    f.write("4000-series", {{{"FullName", "CD4011B"}, {"ShortName", "4011"}, {"Company", "TI"}, {"Description", "Quad NAND"},
                             {"NumberOfPackages", "#4"}, {"PinningForPackage", "#1122"}, {"Package1", "E"}, {"Package2", "M"},
                             {"Package3", "-"}, {"Package4", "PW"}, {"PackageType1", "PDIP14"}, {"PackageCodeTI1", "N"},
                             {"PackageCodeNXP1", "SOT27-1"}},
                            {{"FullName", "HEF4011B"}, {"ShortName", "4011"}, {"NumberOfPackages", "#1"}, {"Package1", "T"},
                             {"PackageType1", "SO14"}, {"PackageCodeNXP1", "SOT108-1"}, {"PackageCodeTI1", "D"},
                             {"PinningForPackage", "1"}}});
    auto m = makeModel(40);
    m->load();
    const Table ti = build(*m, {0, 0, 0});
    const std::vector<Row> expected{{"Component Name", "CD4011BE"},
                                    {"Function", "Quad NAND"},
                                    {"Package Code", "PDIP14 (N)"},
                                    {"IMAGE", "4011_Pinning01.jpg"},
                                    {"IMAGE", "4011_FunctionalDiagram.jpg"},
                                    {"IMAGE", "N.jpg"},
                                    {"For the latest specifications please see www.ti.com", ""},
                                    {"", ""}};
    EXPECT_EQ(rowsOf(ti), expected);
    EXPECT_EQ(pictures(build(*m, {0, 1, 0}))[0], "4011_Pinning01.jpg");
    EXPECT_EQ(pictures(build(*m, {0, 2, 0}))[0], "4011_Pinning02.jpg");
    EXPECT_EQ(valueOf(build(*m, {0, 2, 0}), "Component Name"), "CD4011B");
    EXPECT_EQ(pictures(build(*m, {0, 3, 0}))[0], "4011_Pinning02.jpg");
    // Without "Company": the NXP codes and the Nexperia notice.
    const Table nxp = build(*m, {1, 0, 0});
    EXPECT_EQ(valueOf(nxp, "Package Code"), "SO14 (SOT108-1)");
    EXPECT_EQ(pictures(nxp)[0], "4011_Pinning01.jpg");
    EXPECT_EQ(pictures(nxp)[2], "SOT108-1.jpg");
    EXPECT_EQ(nxp.headers.value(nxp.headers.size() - 2).toStdString(), kNexperia);
}

TEST(ListData, DamagedListsReadAsEmpty) {
    ListFixture f;
    f.writeRaw("power-linear", "<plist><dict><key>0</key><dict><key>FullName");  // cut short
    f.write("4000-series", {{{"FullName", "A"}, {"NumberOfPackages", "abc"}, {"Package1", "X"}},
                            {{"FullName", "B"}, {"NumberOfPackages", "#5"}, {"Package1", "X"}, {"Package2", "Y"}}});
    auto reg = makeModel(18);
    reg->load();
    EXPECT_EQ(reg->rows(1, {}), QStringList());
    const Table t = build(*reg, {0, 0, 0});
    EXPECT_FALSE(t.link);
    EXPECT_EQ(t.headers, (QStringList{"Vref", "Vdrop", "Quiescent Current", "IMAGE",
                                      "For the latest specifications please see www.ti.com", ""}));
    auto cmos = makeModel(40);
    cmos->load();
    EXPECT_EQ(cmos->rows(1, {0, 0}), QStringList());                  // "abc" packages
    EXPECT_EQ(cmos->rows(1, {1, 0}), (QStringList{"X", "Y"}));        // five claimed, two present
}

// Lists read together come back as each read alone would, in the order named;
// a list changed on disk is read again.
TEST(ListData, ListsReadTogetherAsEachAlone) {
    ListFixture f;
    f.write("mosfets-n-channel", {{{"FullName", "N1"}}, {{"FullName", "N2"}}});
    f.writeRaw("mosfets-p-channel", "<plist><dict><key>0</key>");  // cut short
    f.write("mosfets-np-channel", {{{"FullName", "NP"}}});
    const QStringList names{"mosfets-n-channel", "no-such-list", "mosfets-p-channel", "mosfets-np-channel"};
    std::vector<RecordList> read = loadLists(names);
    ASSERT_EQ(read.size(), 4u);
    EXPECT_EQ(read[0].column("FullName"), (QStringList{"N1", "N2"}));
    EXPECT_EQ(read[1].count(), 0);
    EXPECT_EQ(read[2].count(), 0);
    EXPECT_EQ(read[3].column("FullName"), QStringList{"NP"});
    f.write("mosfets-n-channel", {{{"FullName", "N3"}}});
    read = loadLists(names);
    EXPECT_EQ(read[0].column("FullName"), QStringList{"N3"});
    EXPECT_EQ(read[3].column("FullName"), QStringList{"NP"});
    EXPECT_EQ(loadList("mosfets-n-channel").column("FullName"), QStringList{"N3"});
}

// Lists read ahead on the pool come back as read where they are asked for,
// taken at once or waited for; one changed on disk since is read again.
TEST(ListData, ListsReadAheadAreTheFilesAsTheyAreAskedFor) {
    ListFixture f;
    f.write("mosfets-n-channel", {{{"FullName", "N1"}}, {{"FullName", "N2"}}});
    f.writeRaw("mosfets-p-channel", "<plist><dict><key>0</key>");  // cut short
    const QStringList names{"mosfets-n-channel", "no-such-list", "mosfets-p-channel"};
    readListsAhead(names);
    std::vector<RecordList> read = loadLists(names);
    ASSERT_EQ(read.size(), 3u);
    EXPECT_EQ(read[0].column("FullName"), (QStringList{"N1", "N2"}));
    EXPECT_EQ(read[1].count(), 0);
    EXPECT_EQ(read[2].count(), 0);

    clearListCache();
    readListsAhead(names);
    ohm::Resources::aheadPool().waitForDone();
    QFile file(f.dir() + "/mosfets-n-channel.plist");
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const QByteArray text = file.readAll().replace("N2", "N2N3");
    file.seek(0);
    file.write(text);
    file.close();
    read = loadLists(names);
    EXPECT_EQ(read[0].column("FullName"), (QStringList{"N1", "N2N3"}));
    EXPECT_EQ(read[2].count(), 0);
}

// Records are built as they are asked for, yet a list reads as its whole
// file does: one bad record leaves the list empty, not its other records
// shown, and a list in a form only the full XML reader knows reads whole.
TEST(ListData, ListsReadAsTheirWholeFile) {
    ListFixture f;
    f.writeRaw("mosfets-n-channel",
               "<plist><dict><key>0</key><dict><key>FullName</key><string>N1</string></dict>"
               "<key>1</key><dict><key>FullName</key><string>&bogus;</string></dict></dict></plist>");
    f.writeRaw("mosfets-p-channel",
               "<plist><dict><key>1</key><dict><key>FullName</key><string><![CDATA[P<2>]]></string></dict>"
               "<key>0</key><dict><key>FullName</key><string>P1</string></dict><key>0</key>"
               "<dict><key>FullName</key><string>P0</string></dict></dict></plist>");
    f.writeRaw("mosfets-np-channel",
               "<plist><dict><key>0</key><string>no record</string><key>1</key><dict><key>FullName</key>"
               "<string>NP</string></dict><key>x</key><dict/></dict></plist>");
    EXPECT_EQ(loadList("mosfets-n-channel").count(), 0);
    EXPECT_EQ(loadList("mosfets-n-channel").column("FullName"), QStringList());
    EXPECT_EQ(loadList("mosfets-p-channel").column("FullName"), (QStringList{"P0", "P<2>"}));
    const RecordList np = loadList("mosfets-np-channel");
    EXPECT_EQ(np.count(), 3);
    EXPECT_FALSE(np.record(0).exists());
    EXPECT_EQ(np.record(1).str("FullName"), "NP");
    EXPECT_FALSE(np.record(2).exists());
}

TEST(ListFooters, MakerSitesAreSettings) {
    ohm::test::TempDataDir data;
    EXPECT_EQ(vendorNotice("Nexperia", false).toStdString(), kNexperia);
    ohm::SettingsStore::standard().setString("https://nexperia.example", "MakerSiteNexperia");
    EXPECT_EQ(vendorNotice("Nexperia", false).toStdString(),
              "For the most current version of all Nexperia documents, please visit https://nexperia.example");
    EXPECT_EQ(specNotice("TI", true).toStdString(), "Für die aktuellsten Spezifikationen besuchen Sie bitte www.ti.com");
}

// A parsed list stays while the group's pictures are held and goes with them:
// changed on disk under the same date and size, it reads as kept while they
// are held, and as the file now is once they are let go.
TEST(ListData, ParsedListsGoWithTheGroupsPictures) {
    ListFixture f;
    f.write("power-linear", {{{"FullName", "AAAA"}}});
    ASSERT_TRUE(QImage(4, 4, QImage::Format_RGB32).save(f.dir() + "/held.png"));
    const auto nameNow = [] { return loadList("power-linear").record(0).str("FullName").toStdString(); };
    {
        ohm::Resources::KeepDecoded hold;
        ASSERT_FALSE(ohm::Resources::image("held").isNull());
        EXPECT_EQ(nameNow(), "AAAA");
        QFile file(f.dir() + "/power-linear.plist");
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        const QDateTime modified = file.fileTime(QFileDevice::FileModificationTime);
        const QByteArray text = file.readAll().replace("AAAA", "BBBB");
        file.seek(0);
        file.write(text);
        file.flush();
        ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
        file.close();
        EXPECT_EQ(nameNow(), "AAAA");
    }
    EXPECT_EQ(nameNow(), "BBBB");
}

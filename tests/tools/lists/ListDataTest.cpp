// The shipped record lists: present, well formed, with the keys their
// screens read, and with figures checked against the makers' datasheets.
#include <gtest/gtest.h>

#include "platform/store/Settings.h"

#include <QFileInfo>
#include <QSet>
#include <map>
#include <tuple>

#include "platform/foundation/PropertyList.h"
#include "platform/foundation/Resources.h"
#include "tools/lists/ListData.h"
#include "tools/lists/ListModels.h"

using namespace lists;

namespace {

// Keys every record of a list must hold (what its screen reads without a test).
std::vector<std::string> requiredKeys(int group, const QString& list) {
    switch (group) {
    case 15: return {"Logic", "Type", "FullName", "Description", "NumberOfPackages", "PackageCode", "Weblink"};
    case 16: return {"LogicFunction", "FullName", "Description", "NumberOfPackages", "PackageCode", "UseSpecificLogicSymbol",
                     "PackageCodeNXP1", "Weblink"};
    case 17: {
        // The rows every part of the family has a value for.
        if (list.startsWith("NXP"))
            return {"FullName", "Description", "Core", "CPUSpeed", "SRAM", "Flash", "USB", "CAN", "Ethernet", "TempRange",
                    "NumberOfPackages", "PackageType1", "PackageCode", "Weblink"};
        if (list == "PICAXE")
            return {"FullName", "MemoryCapacityInBytes", "RAMinBytes", "ByteVariablesInBytes", "IOPins", "ADCTouchPins",
                    "MaxFrequencyInMHz", "SerialIO", "InfraredIO", "I2C", "TuneRingTones", "ParallelTasks", "ProgramSlots",
                    "Packages", "NumberOfPackages", "Weblink"};
        if (list.startsWith("PIC")) {
            std::vector<std::string> k{"Type", "FullName", "MemoryType", "Flash", "EEPROM", "RAM", "GPIO", "PinCount",
                                       "TempRange", "PowerSupply", "DigitalCommunication", "Timers", "NumberOfPackages",
                                       "Weblink"};
            if (list == "PIC24" || list == "PIC32")
                k.insert(k.end(), {list == "PIC24" ? "MaxCPUSpeedMIPS" : "MaxCPUSpeedMHz", "InternalOscillator",
                                   "AnalogPeripherals", "DMAChannels", "Comparators", "CAN", "USB",
                                   "CaptureComparePWMPeripherals"});
            else k.insert(k.end(), {"ProgramMemoryKWords", "MaxCPUSpeedMHz", "NumberOfADChannels"});
            return k;
        }
        std::vector<std::string> k{"FullName", "CPU", "FlashInKbytes", "SRAMinKbytes", "UART", "OperatingVoltageVcc",
                                   "Timers", "Packages", "Weblink"};
        if (list.startsWith("8051")) k.insert(k.end(), {"MaxOperatingFrequency", "MaxIOPins", "EEPROMinBytes", "SPI"});
        else k.insert(k.end(), {"MaxIOPins", "SPI", "TWIi2c", "TempRange"});
        if (list == "8Bit_AVR") k.insert(k.end(), {"EEPROMinBytes", "ADCchannels"});
        return k;
    }
    case 18: return {"FullName", "Description", "NumberOfPackages", "PackageCode", "PackageRef", "Weblink"};
    case 19:
        return list.endsWith("_top") || list == "diodes_rectifier"
                   ? std::vector<std::string>{"FullName"}
                   : std::vector<std::string>{"FullName", "KeyName", "PackageCode", "SymbolCode", "Weblink"};
    case 20: return {"FullName", "ChannelType", "PackageCode", "SymbolCode", "PinAssignment", "NumberOfTransistors"};
    case 21:
        return list.startsWith("ic") || list.startsWith("power")
                   ? std::vector<std::string>{"PackageName", "FullName", "TypicalDimensionsINCH", "TypicalDimensionsMM",
                                              "MicrochipExample", "MicrochipWeblink"}
                   : std::vector<std::string>{"InchCode", "MetricCode", "Inch1", "MM1", "Inch2", "MM2"};
    case 40: return {"FullName", "ShortName", "Description", "NumberOfPackages", "PinningForPackage", "Weblink"};
    }
    return {};
}

struct Shipped {
    int group;
    QString name;
};
std::vector<Shipped> shipped() {
    std::vector<Shipped> all;
    for (int g : listGroups())
        for (const QString& n : makeModel(g)->listNames()) all.push_back({g, n});
    return all;
}

// A record names the document its figures come from (maker and title or
// number), not only an address.
bool namesDocument(const QString& source) { return source.contains(' ') && !source.contains("://"); }

// Every "IMAGE" row of a screen's table names a shipped picture (the lists say
// ".jpg", ours are PNGs of the same base name), its pins' names on a line after it.
void expectPicturesShipped(const Table& t, const std::string& where) {
    for (int i = 0; i < t.headers.size(); ++i) {
        if (t.headers[i] != "IMAGE") continue;
        QString name = t.values[i].section(QLatin1Char('\n'), 0, 0);
        if (name.endsWith(".jpg")) name.chop(4);
        EXPECT_TRUE(ohm::Resources::hasImage(name)) << where << ": " << name.toStdString();
    }
}

}  // namespace

TEST(ShippedLists, EveryListExistsParsesAndHoldsItsKeys) {
    const auto all = shipped();
    EXPECT_EQ(all.size(), 60u);
    std::map<int, QSet<QString>> namesInGroup;
    for (const auto& [g, name] : all) {
        SCOPED_TRACE(name.toStdString());
        // Series heads carry their series' name, which the first member may share.
        const bool heads = name == "diodes_smaller_200ma_top" || name == "diodes_zener_top";
        QSet<QString>& names = namesInGroup[g];
        const QString path = ohm::Resources::path(name, {"plist"});
        ASSERT_FALSE(path.isEmpty()) << "missing";
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const ohm::Value root = ohm::PropertyList::parse(file.readAll());
        ASSERT_NE(root.dictionary(), nullptr) << "not a dictionary";
        const RecordList list = loadList(name);
        for (int r = 0; r < list.count(); ++r) {
            const Record rec = list.record(r);
            ASSERT_TRUE(rec.exists()) << "no record " << r;  // "0".."N-1" without gaps
            for (const auto& k : requiredKeys(g, name)) EXPECT_TRUE(rec.has(k)) << rec.str("FullName").toStdString() << " lacks " << k;
            // Packages 1..N and the keys their digits select.
            const int n = int(rec.numberOfPackages());
            if (rec.has("NumberOfPackages")) { EXPECT_GE(n, 1); }
            for (int p = 1; p <= n; ++p) EXPECT_TRUE(rec.has("Package" + std::to_string(p))) << p;
            for (int p = 0; p < n; ++p) {
                if (g == 16) {
                    EXPECT_TRUE(rec.has("PackageCodeNXP" + std::to_string(rec.digit("PackageCode", p))));
                    if (rec.has("TotalPowerDissipation1")) {
                        EXPECT_TRUE(rec.has("TotalPowerDissipation" + std::to_string(rec.digit("TotalPowerDissipationCode", p))));
                    }
                }
                if (g == 18) { EXPECT_TRUE(rec.has("PackageType" + std::to_string(rec.digit("PackageCode", p)))); }
                if (g == 17 && name.startsWith("NXP")) {
                    EXPECT_TRUE(rec.has("PackageCodeNXP" + std::to_string(rec.digit("PackageCode", p))));
                }
                if (g == 15 || g == 40) { EXPECT_GE(rec.digit(g == 15 ? "PackageCode" : "PinningForPackage", p), 1); }
            }
            for (const char* k : {"Weblink", "MicrochipWeblink"})
                if (auto link = rec.text(k)) { EXPECT_TRUE(link->startsWith("https://")) << link->toStdString(); }
            EXPECT_TRUE(namesDocument(rec.str("Source"))) << rec.str("FullName").toStdString() << " names no document";
            // Pin names come with the document they were read in, one name per pin.
            for (int d = 1; d <= 9; ++d)
                if (auto pins = rec.text("Pins", d)) {
                    EXPECT_TRUE(namesDocument(rec.str("PinsSource"))) << rec.str("FullName").toStdString();
                    EXPECT_FALSE(pins->split(';').contains(QString())) << rec.str("FullName").toStdString();
                }
            const QString full = rec.str("FullName");
            if (!full.isEmpty() && g != 21 && !heads) {
                EXPECT_FALSE(names.contains(full)) << "twice: " << full.toStdString();
                names.insert(full);
            }
        }
    }
}

// The regulator screens' example parts name their data sheets too.
TEST(ShippedLists, AdjustableRegulatorExamplesNameTheirDocuments) {
    for (const char* name : {"PositiveLDO", "NegativeLDO"}) {
        const ohm::Dictionary list = ohm::Resources::propertyList(name);
        EXPECT_FALSE(list.empty()) << name;
        for (const auto& [key, entry] : list) {
            const ohm::Dictionary* e = entry.dictionary();
            ASSERT_NE(e, nullptr) << name << " " << key;
            const auto source = e->count("Source") ? e->at("Source").toText() : std::nullopt;
            EXPECT_TRUE(source && namesDocument(QString::fromStdString(*source))) << name << " " << key;
        }
    }
}

// Each family holds its current parts, and the values the screen puts under a
// unit ("%1 Bytes", "Flash (kB)") are plain numbers.
TEST(ShippedLists, MicrocontrollerFamiliesAreFullAndTheirUnitsNumeric) {
    const std::map<QString, int> least{{"NXP_ARM7_CPUs", 15}, {"NXP_ARM9_CPUs", 10}, {"PIC10", 10}, {"PIC12", 10},
                                       {"PIC16", 12}, {"PIC18", 15}, {"PIC24", 10}, {"PIC32", 10},
                                       {"8Bit_AVR", 18}, {"32Bit_AVR", 10}, {"8051-1C", 5}, {"8051-12C", 5},
                                       {"PICAXE", 7}};
    const char* numeric[] = {"RAM", "MaxCPUSpeedMHz", "MaxCPUSpeedMIPS", "ProgramMemoryKWords", "FlashInKbytes",
                             "SRAMinKbytes", "EEPROMinBytes", "RAMinBytes", "ByteVariablesInBytes", "MaxFrequencyInMHz",
                             "IOPins", "ADCTouchPins"};
    for (const QString& name : makeModel(17)->listNames()) {
        SCOPED_TRACE(name.toStdString());
        const RecordList list = loadList(name);
        EXPECT_GE(list.count(), least.at(name));
        const bool eightBitPic = QStringList{"PIC10", "PIC12", "PIC16", "PIC18"}.contains(name);
        for (int r = 0; r < list.count(); ++r) {
            const Record rec = list.record(r);
            for (const char* k : numeric) {
                if (auto v = rec.text(k)) {
                    bool ok = false;
                    v->toDouble(&ok);
                    EXPECT_TRUE(ok) << rec.str("FullName").toStdString() << " " << k << " = " << v->toStdString();
                }
            }
            if (eightBitPic) {
                bool ok = false;
                rec.str("Flash").toDouble(&ok);
                EXPECT_TRUE(ok) << rec.str("FullName").toStdString();
            }
        }
    }
}

// Every logic part, in every package, finds each picture its table names:
// pinning, function table and logic symbol (7400), functional diagram (4000),
// package outline.
TEST(ShippedLists, LogicPartsFindTheirPictures) {
    struct Group {
        int group;
        int familyColumn;  // -1: a single list
        int partColumn;
    };
    for (const Group g : {Group{15, 1, 2}, Group{40, -1, 0}}) {
        auto m = makeModel(g.group);
        m->load();
        const int families = g.familyColumn < 0 ? 1 : int(m->rows(g.familyColumn, {0, 0, 0, 0}).size());
        int tables = 0;
        for (int f = 0; f < families; ++f) {
            Selection s(4, 0);
            if (g.familyColumn >= 0) s[size_t(g.familyColumn)] = f;
            const QStringList parts = m->rows(g.partColumn, s);
            for (int r = 0; r < parts.size(); ++r) {
                s[size_t(g.partColumn)] = r;
                const int packages = int(m->rows(g.partColumn + 1, s).size());
                for (int k = 0; k < packages; ++k) {
                    s[size_t(g.partColumn) + 1] = k;
                    const Table t = m->table(s, false);
                    int shown = 0;
                    for (int i = 0; i < t.headers.size(); ++i) {
                        if (t.headers[i] != "IMAGE") continue;
                        QString name = t.values[i];
                        name.chop(4);  // ".jpg": the drawn PNG of the same base name
                        EXPECT_TRUE(ohm::Resources::hasImage(name)) << parts[r].toStdString() << ": " << name.toStdString();
                        ++shown;
                    }
                    EXPECT_EQ(shown, g.group == 15 ? 4 : 3);
                    ++tables;
                }
            }
        }
        EXPECT_GT(tables, g.group == 15 ? 200 : 100);
    }
}

TEST(ShippedLists, SeriesHeadsNameTheirLists) {
    auto m = makeModel(19);
    m->load();
    for (int cat : {0, 2}) {
        const QStringList parts = m->rows(1, {cat, 0, 0});
        for (int r = 0; r < parts.size(); ++r) {
            SCOPED_TRACE(parts[r].toStdString());
            const QStringList members = m->rows(2, {cat, r, 0});
            // Every record of these two categories heads a series with members.
            ASSERT_FALSE(members.isEmpty());
            EXPECT_NE(members, QStringList{"-"});
        }
    }
}

// Figures typed from the makers' datasheets.
TEST(ShippedLists, KnownPartsAgainstTheirDatasheets) {
    ohm::settings().set(ohm::Key::VoltageCharacterType, "V");  // the sheets' own letter
    auto find = [](ListModel& m, int column, const Selection& base, const QString& name) {
        Selection s = base;
        s[size_t(column)] = int(m.rows(column, base).indexOf(name));
        return s;
    };
    struct Known {
        int group;
        Selection base;
        int column;
        const char* pick;
        int package;
        const char* header;
        const char* value;
    };
    const Known known[] = {
        {15, {0, 2, 0, 0}, 2, "00", 0, "Function", "Quad 2-input NAND gate"},
        {15, {0, 2, 0, 0}, 2, "00", 0, "Package Type", "SO14 (SOT108-1)"},
        {15, {0, 2, 0, 0}, 2, "595", 1, "Package Type", "TSSOP16 (SOT403-1)"},
        {15, {0, 2, 0, 0}, 2, "245", 0, "Package Type", "SO20 (SOT163-1)"},
        {15, {0, 3, 0, 0}, 2, "04", 0, "Voltage Range", "4.5 V to 5.5 V"},
        {15, {0, 1, 0, 0}, 2, "00", 0, "Component Name", "74LVC00AD"},
        {16, {0, 0, 0}, 1, "BC547", 1, "Collector Emitter Voltage [max]", "45 V"},
        {16, {0, 0, 0}, 1, "BC547", 1, "Collector Current [max]", "100 mA"},
        {16, {0, 0, 0}, 1, "BC547", 1, "Hfe Current Gain", "200 - 450"},
        {16, {0, 0, 0}, 1, "2N3904", 0, "Collector Emitter Voltage [max]", "40 V"},
        {16, {0, 0, 0}, 1, "PMBT2222A", 0, "Collector Current [max]", "600 mA"},
        {16, {1, 0, 0}, 1, "BC857", 0, "Collector Base Voltage [max]", "-50 V"},
        {16, {1, 0, 0}, 1, "2N3906", 0, "Collector Emitter Voltage [max]", "-40 V"},
        {18, {0, 0, 0}, 1, "LM317", 0, "Vref", "1.25 V"},
        {18, {0, 0, 0}, 1, "LM317", 0, "Iout (max)", "1.5 A"},
        {18, {0, 0, 0}, 1, "LM317", 1, "Package Code", "SOT-223 (DCY)"},
        {18, {0, 0, 0}, 1, "LM1117", 0, "Vdrop", "1.2 V"},
        {19, {3, 0, 0}, 1, "1N4148", 0, "VR [max]", "100 V"},
        {19, {3, 0, 0}, 1, "1N4148", 0, "IFSM [max]", "4 A"},
        {19, {4, 0, 0}, 1, "1N4007", 0, "VR [max]", "1 kV"},
        {19, {4, 0, 0}, 1, "1N4007", 0, "IF [max]", "1 A"},
        {19, {2, 0, 0}, 1, "1N47", 5, "VZ [nom]", "5.1 V"},  // 1N4733A
        {20, {0, 0, 0}, 1, "2N7002", 0, "VDS [max]", "60 V"},
        {20, {0, 0, 0}, 1, "IRF540N", 0, "RDSon [max] @ VGS=10V", "44 mΩ"},
        {20, {0, 0, 0}, 1, "2N7000", 0, "ID [max]", "200 mA"},
        {21, {0, 0, 0}, 1, "0603", 0, "SMD Resistor Code", "0603 (1608 metric)"},
        {21, {0, 0, 0}, 1, "0603", 0, "Typical Length", "0.063 inch (1.6 mm)"},
        {21, {1, 0, 0}, 1, "0805", 0, "Typical Width", "0.049 inch (1.25 mm)"},
        {17, {8, 0, 0}, 1, "ATmega328P", 0, "Flash (kB)", "32"},
        {17, {8, 0, 0}, 1, "ATmega328P", 0, "EEPROM (Bytes)", "1024"},
        {17, {4, 0, 0}, 1, "PIC16F628A", 0, "RAM", "224 Bytes"},
        {40, {0, 0, 0}, 0, "CD4011B", 0, "Function", "Quad 2-input NAND gate (3 V to 18 V)"},
        {40, {0, 0, 0}, 0, "CD4017B", 1, "Package Code", "SOIC16 (D)"},
        {16, {0, 0, 0}, 1, "BD139", 2, "Hfe Current Gain", "100 - 250 (IC 150 mA)"},
        {16, {0, 0, 0}, 1, "TIP31C", 0, "Collector Current [max]", "3 A"},
        {16, {1, 0, 0}, 1, "MJE2955T", 0, "Collector Emitter Voltage [max]", "-60 V"},
        {16, {1, 0, 0}, 1, "BC327", 3, "Hfe Current Gain", "250 - 630"},
        {20, {0, 0, 0}, 1, "IRLB8721", 0, "RDSon [max] @ VGS=4.5V", "16 mΩ"},
        {20, {0, 0, 0}, 1, "AO3400A", 0, "RDSon [max] @ VGS=2.5V", "48 mΩ"},
        {20, {0, 0, 0}, 1, "2N7000", 0, "Automotive Qualified", "No"},
        {20, {1, 0, 0}, 1, "IRF9540N", 0, "ID [max]", "-23 A"},
        {20, {1, 0, 0}, 1, "IRLML6402", 0, "RDSon [max] @ VGS=4.5V", "65 mΩ"},
        {20, {2, 0, 0}, 1, "IRF7319", 0, "N/P-channel MOSFET", "IRF7319"},
        {20, {2, 0, 0}, 1, "IRF7389", 0, "VDS [max]", "30 V / -30 V"},
        {20, {2, 0, 0}, 1, "AO4606", 0, "Number of Transistors", "2"},
        {19, {0, 0, 0}, 1, "BAT54", 2, "Configuration", "dual common cathode"},  // BAT54C
        {19, {0, 0, 0}, 1, "BAT54", 2, "VF [max]", "800 mV (IF = 100 mA)"},
        {19, {0, 0, 0}, 1, "BAS40", 2, "IF [max]", "120 mA"},  // BAS40-05
        {19, {0, 0, 0}, 1, "BAT74", 0, "IFSM [max]", "600 mA"},
        {19, {2, 0, 0}, 1, "BZX84", 8, "VZ [min]", "4.8 V"},  // BZX84-C5V1
        {19, {2, 0, 0}, 1, "BZX84", 8, "VZ [max]", "5.4 V"},
        {19, {2, 0, 0}, 1, "BZV90", 0, "Ptot", "1.5 W"},
        {19, {2, 0, 0}, 1, "BZV85", 0, "VZ [nom]", "3.6 V"},  // the series starts at C3V6
        {19, {2, 0, 0}, 1, "BZX384", 0, "Package", "SOD323 (SC-76)"},
        {19, {4, 0, 0}, 1, "UF4007", 0, "VR [max]", "1 kV"},
        {17, {2, 0, 0}, 1, "PIC10F200", 0, "Program Memory", "0.375 kB (0.25 kWords)"},
        {17, {5, 0, 0}, 1, "PIC18F4550", 0, "RAM", "2048 Bytes"},
        {17, {6, 0, 0}, 1, "PIC24FJ64GA002", 0, "Max CPU Speed", "16 MIPS"},
        {17, {7, 0, 0}, 1, "PIC32MX795F512L", 0, "Max CPU Speed", "80 MHz"},
        {17, {0, 0, 0}, 1, "LPC2148", 0, "Flash", "512 kB"},
        {17, {1, 0, 0}, 1, "LPC3250", 0, "Package", "TFBGA296 (SOT1048-1)"},
        {17, {9, 0, 0}, 1, "AT32UC3A0512", 0, "SRAM (kB)", "64"},
        {17, {11, 0, 0}, 1, "AT89S52", 0, "Flash (kB)", "8"},
        {17, {12, 0, 0}, 1, "PICAXE-08M2", 0, "RAM (Bytes)", "128"},
        {18, {0, 0, 0}, 1, "LM337", 0, "Vref", "-1.25 V"},
        {18, {0, 0, 0}, 1, "LM2990", 1, "Package Code", "TO-263 (KTT)"},
        {18, {0, 0, 0}, 1, "LM2937", 0, "Vdrop", "500 mV"},
        {18, {0, 0, 0}, 1, "MCP1700", 0, "Quiescent Current", "1.6 µA"},
        {18, {0, 0, 0}, 1, "L7805C", 0, "Component Name", "L7805CV"},
        {21, {3, 0, 0}, 1, "SOIC-20", 0, "Typical Dimensions", "0.504 x 0.406 inch (12.80 x 10.30 mm) "},
        {21, {3, 0, 0}, 1, "TSSOP-20", 0, "Example with TSSOP-20 package from Microchip", "MCP2515"},
        {18, {0, 0, 0}, 1, "MCP1700", 1, "Package Code", "SOT-23-3 (TT)"},
        {18, {0, 0, 0}, 1, "LM1117", 1, "Package Code", "TO-252 (NDP)"},
        {18, {0, 0, 0}, 1, "L7805C", 2, "Component Name", "L7805CDT"},
        {21, {3, 0, 0}, 1, "QFN-44", 0, "Typical Dimensions", "0.315 x 0.315 inch (8.00 x 8.00 mm) "},
        {21, {3, 0, 0}, 1, "LQFP-144", 0, "Typical Dimensions", "0.866 x 0.866 inch (22.00 x 22.00 mm) "},
        {21, {4, 0, 0}, 1, "DPAK", 0, "Example with DPAK package from Microchip", "LR8"},
        // Checked again against their sheets: ambient (not storage) range, the
        // Fairchild-style BSS123's dissipation, the non-L FQP30N06's current.
        {16, {0, 0, 0}, 1, "BC847", 0, "Ambient Temperature", "-55 °C to +150 °C"},
        {16, {0, 0, 0}, 1, "BC547", 0, "Ambient Temperature", "-55 °C to +150 °C"},
        {20, {0, 0, 0}, 1, "BSS123", 0, "Ptot [max]", "360 mW"},
        {20, {0, 0, 0}, 1, "FQP30N06", 0, "ID [max]", "30 A"},
        {19, {2, 0, 0}, 1, "BZT52H", 0, "Ptot", "375 mW"},
        {18, {0, 0, 0}, 1, "LM2990", 0, "Quiescent Current", "1 mA at 1 A"},
        // The forward voltage names the current its sheet gives it at.
        {19, {3, 0, 0}, 1, "1N4148", 0, "VF [max]", "1 V (IF = 10 mA)"},
        {19, {3, 0, 0}, 1, "1N4448", 0, "VF [max]", "1 V (IF = 100 mA)"},
        {19, {3, 0, 0}, 1, "BAS16", 0, "VF [max]", "1.25 V (IF = 150 mA)"},
        {19, {1, 0, 0}, 1, "1N5817", 0, "VF [max]", "450 mV (IF = 1 A)"},
        {19, {1, 0, 0}, 1, "1N5822", 0, "VF [max]", "525 mV (IF = 3 A)"},
        {19, {0, 0, 0}, 1, "BAS70", 0, "VF [max]", "1 V (IF = 15 mA)"},
        {19, {0, 0, 0}, 1, "1PS", 0, "VF [max]", "400 mV (IF = 10 mA)"},  // 1PS70SB10
        {20, {0, 0, 0}, 1, "2N7000", 0, "RDSon [max] @ VGS=10V", "5 Ω"},
    };
    for (const auto& k : known) {
        SCOPED_TRACE(std::string(k.pick) + " " + k.header);
        auto m = makeModel(k.group);
        m->load();
        Selection s = find(*m, k.column, k.base, k.pick);
        ASSERT_GE(s[size_t(k.column)], 0) << "not in the list";
        s[size_t(k.column) + 1] = k.package;
        const Table t = m->table(s, false);
        bool found = false;
        for (int i = 0; i < t.headers.size(); ++i) {
            if (t.headers[i] == k.header || t.headers[i].startsWith(QString(k.header) + ":")) {
                EXPECT_EQ(t.values[i].toStdString(), k.value);
                found = true;
                break;
            }
        }
        EXPECT_TRUE(found) << "no row";
    }
}

// Zener series members against their sheets: two figures of each.
TEST(ShippedLists, ZenerSeriesMembersAgainstTheirSheets) {
    ohm::settings().set(ohm::Key::VoltageCharacterType, "V");  // the sheets' own letter
    struct Spot {
        const char* series;
        const char* member;
        const char* header;
        const char* value;
    };
    const Spot spots[] = {
        {"PDZ", "5.1B", "VZ [nom]", "5.1 V"},         {"PDZ", "5.1B", "VF [max]", "900 mV (IF = 10 mA)"},
        {"PDZ", "36B", "Ptot", "400 mW"},             {"PDZ", "36B", "Tolerance", "+/- 2%"},
        {"PZU", "12B", "VF [max]", "1.1 V (IF = 100 mA)"}, {"PZU", "12B", "Ptot", "310 mW"},
        {"BZX79", "C5V1", "IF [max]", "250 mA"},      {"BZX79", "C5V1", "VF [max]", "900 mV (IF = 10 mA)"},
        {"BZX84", "C3V3", "VZ [max]", "3.5 V"},       {"BZX84", "C3V3", "VF [max]", "900 mV (IF = 10 mA)"},
    };
    auto m = makeModel(19);
    m->load();
    const QStringList series = m->rows(1, {2, 0, 0});
    for (const Spot& sp : spots) {
        SCOPED_TRACE(std::string(sp.series) + " " + sp.member + " " + sp.header);
        const int r = int(series.indexOf(sp.series));
        ASSERT_GE(r, 0);
        const int k = int(m->rows(2, {2, r, 0}).indexOf(sp.member));
        ASSERT_GE(k, 0);
        const Table t = m->table({2, r, k}, false);
        const int row = int(t.headers.indexOf(sp.header));
        ASSERT_GE(row, 0) << "no row";
        EXPECT_EQ(t.values[row].toStdString(), sp.value);
    }
}

// A filled series is offered by a head record of its category, an empty one is
// not; and every picture a diode record names is shipped.
TEST(ShippedLists, DiodeSeriesAreOfferedAndTheirPicturesExist) {
    auto m = makeModel(19);
    m->load();
    const std::pair<int, QString> categories[] = {{0, "diodes_smaller_200ma_top_"}, {2, "diodes_zener_"}};
    for (const auto& [cat, prefix] : categories) {
        QStringList heads = m->rows(1, {cat, 0, 0});
        for (auto& h : heads) h = h.toLower();
        for (const QString& list : m->listNames()) {
            if (!list.startsWith(prefix) || list == "diodes_zener_top") continue;
            SCOPED_TRACE(list.toStdString());
            EXPECT_EQ(heads.contains(list.mid(prefix.size())), loadList(list).count() > 0);
        }
    }
    for (int cat = 0; cat < 5; ++cat) {
        const int parts = int(m->rows(1, {cat, 0, 0}).size());
        for (int r = 0; r < parts; ++r) {
            const int members = int(m->rows(2, {cat, r, 0}).size());
            for (int k = 0; k < members; ++k) {
                const std::string where = std::to_string(cat) + "/" + std::to_string(r) + "/" + std::to_string(k);
                expectPicturesShipped(m->table({cat, r, k}, false), where);
            }
        }
    }
}

TEST(ShippedLists, ListsHoldTheirLeastCounts) {
    const std::pair<const char*, int> least[] = {
        {"npn_transistors", 40},           {"pnp_transistors", 40},          {"mosfets-n-channel", 30},
        {"mosfets-p-channel", 20},         {"mosfets-np-channel", 10},       {"diodes_smaller_200ma_top", 6},
        {"diodes_zener_top", 15},          {"diodes_rectifier", 21},         {"diodes_smaller_200ma_top_bat54", 8},
        {"diodes_smaller_200ma_top_bas40", 11}, {"diodes_smaller_200ma_top_1ps", 9}, {"diodes_zener_1n47", 37},
        {"diodes_zener_bzx84", 37},        {"diodes_zener_bzx384", 37},      {"diodes_zener_bzt52h", 37},
        {"diodes_zener_bzv85", 33},        {"diodes_zener_pdz", 29},         {"diodes_zener_pzu", 29},
        {"diodes_zener_plva", 7},          {"resistor-packages", 10},        {"capacitor-packages", 10},
        {"inductor-packages", 8},          {"ic-packages", 31},              {"power-packages", 5},
    };
    for (const auto& [name, n] : least) EXPECT_GE(loadList(name).count(), n) << name;
}

// The regulator list holds both polarities, and every picture the regulator
// and package screens name is among the resources.
TEST(ShippedLists, RegulatorsOfBothPolaritiesAndTheirPicturesExist) {
    const RecordList linear = loadList("power-linear");
    int negative = 0;
    for (int r = 0; r < linear.count(); ++r) negative += linear.record(r).str("Description").contains("negative");
    EXPECT_GE(linear.count() - negative, 30);
    EXPECT_GE(negative, 12);

    for (int g : {18, 21}) {
        auto m = makeModel(g);
        m->load();
        const int kinds = g == 21 ? 5 : 1;
        for (int k = 0; k < kinds; ++k) {
            const Selection base{g == 21 ? k : 0, 0, 0};
            const QStringList parts = m->rows(1, base);
            for (int r = 0; r < parts.size(); ++r) {
                Selection s = base;
                s[1] = r;
                const int packages = g == 18 ? int(m->rows(2, s).size()) : 1;
                for (int p = 0; p < packages; ++p) {
                    s[2] = p;
                    expectPicturesShipped(m->table(s, false), parts[r].toStdString());
                }
            }
        }
    }
}

// Every picture a transistor or MOSFET screen names, for every part and package, is shipped.
TEST(ShippedLists, TransistorScreensNameOnlyShippedPictures) {
    for (int g : {16, 20}) {
        auto m = makeModel(g);
        m->load();
        const int kinds = int(m->rows(0, {0, 0, 0}).size());
        ASSERT_GT(kinds, 0) << g;
        for (int k = 0; k < kinds; ++k) {
            const QStringList parts = m->rows(1, {k, 0, 0});
            for (int r = 0; r < parts.size(); ++r) {
                const int packages = std::max<int>(1, int(m->rows(2, {k, r, 0}).size()));
                for (int p = 0; p < packages; ++p) expectPicturesShipped(m->table({k, r, p}, false), parts[r].toStdString());
            }
        }
    }
}

// TO-92 parts come in two pin orders; each must show the pinning of its own data sheet.
TEST(ShippedLists, TransistorsShowTheirDatasheetsPinOrder) {
    const std::tuple<int, const char*, const char*> pinning[] = {
        {0, "BC547", "npn_sot54_Pinning.jpg"}, {0, "P2N2222A", "npn_sot54_Pinning.jpg"}, {0, "2N3904", "npn_to92_Pinning.jpg"},
        {0, "MPSA42", "npn_to92_Pinning.jpg"}, {1, "BC327", "pnp_sot54_Pinning.jpg"},    {1, "2N3906", "pnp_to92_Pinning.jpg"},
        {0, "BD139", "npn_sot32_Pinning.jpg"}, {1, "TIP127", "pnp_sot78_Pinning.jpg"},
    };
    auto m = makeModel(16);
    m->load();
    for (const auto& [kind, part, picture] : pinning) {
        const int r = int(m->rows(1, {kind, 0, 0}).indexOf(part));
        ASSERT_GE(r, 0) << part;
        const Table t = m->table({kind, r, 0}, false);
        EXPECT_TRUE(t.values.contains(picture)) << part;
    }
}

// Every package picture a microcontroller screen names, for each family, part
// and package, is among the resources.
TEST(ShippedLists, MicrocontrollerPicturesExist) {
    auto m = makeModel(17);
    m->load();
    for (int f = 0; f < 13; ++f) {
        const QStringList parts = m->rows(1, {f, 0, 0});
        for (int r = 0; r < parts.size(); ++r) {
            const int packages = int(m->rows(2, {f, r, 0}).size());
            for (int p = 0; p < packages; ++p) expectPicturesShipped(m->table({f, r, p}, false), parts[r].toStdString());
        }
    }
}

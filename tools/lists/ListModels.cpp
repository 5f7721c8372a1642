#include "tools/lists/ListModels.h"

#include <array>

#include "core/values/Units.h"
#include "platform/foundation/AppState.h"
#include "platform/store/Settings.h"
#include "tools/lists/ListData.h"

namespace lists {

namespace {

QString tr2(bool de, const char* en, const char* ge) { return QString::fromUtf8(de ? ge : en); }
// A voltage's name with the letter the settings choose: volt("Z [min]") is "UZ [min]" with "U".
QString volt(const char* rest) { return QString::fromStdString(ohm::voltageLetter()) + QString::fromUtf8(rest); }

struct Rows {
    Table t;
    void add(const QString& h, const QString& v) {
        t.headers << h;
        t.values << v;
    }
    void picture(const QString& name) { add(QStringLiteral("IMAGE"), name); }
    // A package picture with its pins' names ("ADJ;OUT;IN" for pins 1, 2, 3).
    void picture(const QString& name, const std::optional<QString>& pins) {
        add(QStringLiteral("IMAGE"), pins && !pins->isEmpty() ? name + QLatin1Char('\n') + *pins : name);
    }
    void close() { add({}, {}); }
    // A row only when the record has the value; `fmt` takes it as %1.
    void when(const Record& r, const std::string& key, const QString& header, const QString& fmt = "%1") {
        if (auto v = r.text(key)) add(header, QString(fmt).replace("%1", *v));
    }
};

void handOver(Table& t, const Record& r) {
    t.link = r.text("Weblink");
    t.componentName = r.str("FullName") + ".pdf";
}

// The footer of a record: its own maker's notice where it names one.
QString footerFor(const Record& r, const QString& defaultMaker, bool de, bool specForm = false) {
    const QString maker = r.text("Company").value_or(defaultMaker);
    if (maker == "TI") return specNotice(maker, de);
    return specForm && maker == defaultMaker ? specNotice(maker, de) : vendorNotice(maker, de);
}

int at(const Selection& s, size_t i) { return i < s.size() ? s[i] : 0; }

// A model's lists in the order named; those not yet read are parsed side by side.
template <size_t N>
void loadInto(std::array<RecordList, N>& lists, const QStringList& names) {
    const std::vector<RecordList> read = loadLists(names);
    for (size_t i = 0; i < N && i < read.size(); ++i) lists[i] = read[i];
}

// A figure stored in a unit of its key ("0.2" A, "5000" mΩ) in engineering
// form: "200 mA", "5 Ω". Each side of an N/P pair ("30 / -30") on its own;
// text that is no number keeps the unit behind it.
QString engineering(const QString& stored, Quantity q, double toBase, const char* unit) {
    QStringList parts = stored.split(QStringLiteral(" / "));
    for (QString& part : parts) {
        bool ok = false;
        const double v = part.trimmed().toDouble(&ok);
        part = ok ? QString::fromStdString(Quantities::label(q, v * toBase, 3, " ", 0))
                  : part + QChar(' ') + QString::fromUtf8(unit);
    }
    return parts.join(QStringLiteral(" / "));
}

// ---- 7400 logic ---------------------------------------------------------------

class Logic7400 : public ListModel {
public:
    Logic7400() {
        group = 15;
        columns = 4;
        keyed = {1, 2, 3};
        resyncFromLastColumn = false;
    }
    QStringList listNames() const override {
        return {"74xxLVData", "74xxLVCData", "74xxHCData", "74xxHCTData", "74xxAHCData", "74xxAHCTData"};
    }
    void load() override { loadInto(lists_, listNames()); }
    void release() override { lists_ = {}; }
    RecordList family(int f) const { return f >= 0 && f < 6 ? lists_[size_t(f)] : RecordList(); }
    Record chosen(const Selection& s) const { return family(at(s, 1)).record(at(s, 2)); }
    QStringList rows(int c, const Selection& s) const override {
        if (c == 0) return {"74"};
        if (c == 1) {
            QStringList r;
            for (int f = 0; f < 6; ++f) r << family(f).record(0).str("Logic");
            return r;
        }
        if (c == 2) return family(at(s, 1)).column("Type");
        if (c == 3) return packageRows(chosen(s));
        return {};
    }
    static QStringList packageRows(const Record& r) {
        QStringList out;
        for (int k = 1; k <= r.packageRows(); ++k) out << r.str("Package" + std::to_string(k));
        return out;
    }
    Table table(const Selection& s, bool de) const override {
        const int f = at(s, 1), pkg = at(s, 3);
        const long p = pkg + 1;
        const Record r = chosen(s);
        Rows b;
        handOver(b.t, r);
        if (auto n = r.text("FullName")) b.add(tr2(de, "Component Name", "Bauteil"), *n + r.str("Package" + std::to_string(p)));
        b.when(r, "Description", tr2(de, "Function", "Funktion"));
        b.when(r, "VoltageRange", tr2(de, "Voltage Range", "Spannungsbereich"));
        if (auto t = r.text("PackageType", p))
            b.add(tr2(de, "Package Type", "Bauform"), QStringLiteral("%1 (%2)").arg(*t, r.text("PackageCodeNXP", p).value_or("")));
        b.when(r, "TempRange", tr2(de, "Temperature Range", "Temperaturbereich"));
        b.when(r, "Features", tr2(de, "Features", "Eigenschaften"));
        QString prefix;
        if (f == 0 || f == 1) prefix = r.str("FullName");
        else if (f == 2 || f == 3) prefix = "74HCT" + r.str("Type");
        else prefix = "74AHCT" + r.str("Type");
        const int digit = r.digit("PackageCode", pkg, true);
        b.picture(QStringLiteral("%1_Pinning0%2.jpg").arg(prefix).arg(digit));
        b.picture(prefix + "_FunctionTable.jpg");
        b.picture(prefix + "_LogicSymbols.jpg");
        b.picture(r.text("PackageCodeNXP", p).value_or("") + ".jpg");
        b.add(footerFor(r, "Nexperia", de), {});
        b.close();
        return b.t;
    }

private:
    std::array<RecordList, 6> lists_;
};

// ---- bipolar transistors ------------------------------------------------------

class Transistors : public ListModel {
public:
    Transistors() {
        group = 16;
        keyed = {0, 1, 2};
    }
    QStringList listNames() const override { return {"npn_transistors", "pnp_transistors"}; }
    void load() override {
        const std::vector<RecordList> both = loadLists(listNames());
        npn_ = both[0];
        pnp_ = both[1];
    }
    void release() override {}
    bool keepsListsWhenHidden() const override { return true; }
    RecordList list(int i) const { return i == 0 ? npn_ : i == 1 ? pnp_ : RecordList(); }
    QStringList rows(int c, const Selection& s) const override {
        if (c == 0) return {npn_.record(0).str("LogicFunction"), pnp_.record(0).str("LogicFunction")};
        if (c == 1) return list(at(s, 0)).column("FullName");
        if (c == 2) return Logic7400::packageRows(list(at(s, 0)).record(at(s, 1)));
        return {};
    }
    Table table(const Selection& s, bool de) const override {
        const int pkg = at(s, 2);
        const long p = pkg + 1;
        const Record r = list(at(s, 0)).record(at(s, 1));
        Rows b;
        handOver(b.t, r);
        const QString name = r.str("FullName");
        const bool special = name == "2N3904";
        if (auto d = r.text("Description"))
            b.add(tr2(de, "Component Name", "Bauteil"), QStringLiteral("%1: %2%3").arg(*d, name, suffix(r.text("Package", p))));
        b.when(r, "MaxCollectorBaseVoltage", tr2(de, "Collector Base Voltage [max]", "Kollektor Basis Spannung [max]"));
        b.when(r, "MaxCollectorEmitterVoltage", tr2(de, "Collector Emitter Voltage [max]", "Kollektor Emitter Spannung [max]"));
        b.when(r, "MaxEmitterBaseVoltage", tr2(de, "Emitter Base Voltage [max]", "Emitter Basis Spannung [max]"));
        b.when(r, "MaxCollectorCurrent", tr2(de, "Collector Current [max]", "Kollektor Strom [max]"));
        b.when(r, "PeakBaseCurrent", tr2(de, "Peak Base Current", "Spitzen Basis Strom"));
        b.when(r, "HfeCurrentGain" + std::to_string(p), tr2(de, "Hfe Current Gain", "Hfe Stromverstärkung"));
        b.when(r, "TotalPowerDissipation" + std::to_string(r.digit("TotalPowerDissipationCode", pkg)),
               tr2(de, "Total Power Dissipation", "Gesamtverlustleistung"));
        b.when(r, "AmbientTempRange", tr2(de, "Ambient Temperature", "Umgebungstemperatur"));
        const auto k = r.text("PackageCodeNXP", r.digit("PackageCode", pkg));
        if (k) b.add(tr2(de, "Package Type", "Bauform"), special ? QStringLiteral("TO92") : *k);
        const QString logic = r.str("LogicFunction").toLower(), code = k.value_or("").toLower();
        b.picture(QStringLiteral("%1_%2_Pinning.jpg").arg(logic, code));
        const QString symbol = r.str("UseSpecificLogicSymbol");
        if (symbol == "NO" || symbol.isEmpty()) b.picture(QStringLiteral("%1_%2_Symbol.jpg").arg(logic, code));
        else b.picture(QStringLiteral("%1_%2.jpg").arg(at(s, 0) == 0 ? "npn" : "pnp", symbol.toLower()));
        b.picture(code + ".jpg");
        if (!special) b.add(footerFor(r, "Nexperia", de), {});
        b.close();
        return b.t;
    }

private:
    RecordList npn_, pnp_;
};

// ---- microcontrollers ---------------------------------------------------------

enum class KeySet { ARM, PIC8, PIC24, PIC32, AVR8, AVR32, C8051_1, C8051_12, PICAXE };

struct Family {
    const char* label;
    const char* list;
    const char* vendor;
    KeySet set;
};
const std::array<Family, 13> kFamilies{{{"ARM7", "NXP_ARM7_CPUs", "Nexperia", KeySet::ARM},
                                        {"ARM9", "NXP_ARM9_CPUs", "Nexperia", KeySet::ARM},
                                        {"PIC10", "PIC10", "Microchip", KeySet::PIC8},
                                        {"PIC12", "PIC12", "Microchip", KeySet::PIC8},
                                        {"PIC16", "PIC16", "Microchip", KeySet::PIC8},
                                        {"PIC18", "PIC18", "Microchip", KeySet::PIC8},
                                        {"PIC24", "PIC24", "Microchip", KeySet::PIC24},
                                        {"PIC32", "PIC32", "Microchip", KeySet::PIC32},
                                        {"AVR-8Bit", "8Bit_AVR", "Atmel", KeySet::AVR8},
                                        {"AVR-32Bit", "32Bit_AVR", "Atmel", KeySet::AVR32},
                                        {"8051-1C", "8051-1C", "Atmel", KeySet::C8051_1},
                                        {"8051-12C", "8051-12C", "Atmel", KeySet::C8051_12},
                                        {"PICAXE", "PICAXE", "PICAXE", KeySet::PICAXE}}};

struct Plain {
    const char* header;
    const char* key;
};

class Microcontrollers : public ListModel {
public:
    Microcontrollers() {
        group = 17;
        keyed = {0, 1, 2};
    }
    QStringList listNames() const override {
        QStringList n;
        for (const auto& f : kFamilies) n << f.list;
        return n;
    }
    void load() override { loadInto(lists_, listNames()); }
    void release() override { lists_ = {}; }
    static bool isPic(int f) { return f >= 2 && f <= 7; }
    static bool dashPackages(int f) { return f >= 8 && f <= 11; }
    RecordList list(int f) const { return f >= 0 && f < 13 ? lists_[size_t(f)] : RecordList(); }
    QStringList rows(int c, const Selection& s) const override {
        const int f = at(s, 0);
        if (c == 0) {
            QStringList r;
            for (const auto& fam : kFamilies) r << fam.label;
            return r;
        }
        if (c == 1) return list(f).column(isPic(f) ? "Type" : "FullName");
        if (c == 2) {
            if (dashPackages(f)) return {"-"};
            const Record r = list(f).record(at(s, 1));
            return r.exists() ? Logic7400::packageRows(r) : QStringList();
        }
        return {};
    }
    Table table(const Selection& s, bool de) const override;

private:
    std::array<RecordList, 13> lists_;
};

void plainRows(Rows& b, const Record& r, std::initializer_list<Plain> rows) {
    for (const auto& p : rows) b.when(r, p.key, QString::fromUtf8(p.header));
}

Table Microcontrollers::table(const Selection& s, bool de) const {
    const int f = at(s, 0);
    Rows b;
    if (f < 0 || f >= 13) {
        b.t.link.reset();
        b.close();
        return b.t;
    }
    const Family& fam = kFamilies[size_t(f)];
    const int pkg = at(s, 2);
    const long n = pkg + 1;
    const Record r = list(f).record(at(s, 1));
    handOver(b.t, r);
    const QString nameLabel = tr2(de, "Component Name", "Bauteil");
    switch (fam.set) {
    case KeySet::ARM: {
        b.when(r, "FullName", nameLabel);
        b.when(r, "Description", tr2(de, "Function", "Funktion"));
        plainRows(b, r, {{"Core", "Core"}, {"CPU Speed", "CPUSpeed"}, {"Boot", "BootOptions"}, {"SRAM", "SRAM"},
                         {"Flash", "Flash"}, {"SDRAM", "SDRAM"}, {"Power Modes", "LowPowerModes"}, {"ADC", "ADC"},
                         {"Interface", "Interfaces"}, {"Features", "OtherFeatures"}, {"Display", "DisplayController"},
                         {"CAN", "CAN"}, {"USB", "USB"}, {"Ethernet", "Ethernet"}, {"Debug", "DebugInterface"},
                         {"Power Supply", "PowerSupply"}, {"GPIOs", "GPIOs"}, {"Ambient Temperature", "TempRange"}});
        if (auto t = r.text("PackageType", n)) {
            // A digit that names no package code leaves the parentheses empty.
            const QString code = r.text("PackageCodeNXP", r.digit("PackageCode", pkg)).value_or("");
            b.add("Package", QStringLiteral("%1 (%2)").arg(*t, code));
        }
        b.picture(r.text("PackageType", n).value_or("") + "_Pinning.jpg");
        break;
    }
    case KeySet::PIC8:
    case KeySet::PIC24:
    case KeySet::PIC32: {
        const bool eight = fam.set == KeySet::PIC8, p24 = fam.set == KeySet::PIC24, p32 = fam.set == KeySet::PIC32;
        b.when(r, "FullName", nameLabel);
        b.when(r, "MemoryType", "Memory Type");
        if (eight) {
            if (auto fl = r.text("Flash")) {
                // Without the word count the row keeps the size alone.
                if (auto w = r.text("ProgramMemoryKWords")) b.add("Program Memory", QStringLiteral("%1 kB (%2 kWords)").arg(*fl, *w));
                else b.add("Program Memory", *fl + " kB");
            }
            b.when(r, "SelfWrite", "Self-write");
        } else {
            b.when(r, "Flash", "Program Memory");
            b.when(r, "nanoWatt", "nanoWatt");
        }
        b.when(r, "EEPROM", "EEPROM");
        b.when(r, "RAM", "RAM", "%1 Bytes");
        b.when(r, "GPIO", "GPIO(s)");
        b.when(r, "PinCount", "Pin count");
        if (p24) b.when(r, "MaxCPUSpeedMIPS", "Max CPU Speed", "%1 MIPS");
        else b.when(r, "MaxCPUSpeedMHz", "Max CPU Speed", "%1 MHz");
        b.when(r, "InternalOscillator", "Oscillator", "%1 (internal)");
        b.when(r, "Package" + std::to_string(n), "Package");
        if (eight) b.when(r, "NumberOfADChannels", "Number of A/D channels");
        else b.when(r, "AnalogPeripherals", "Analog Peripherals");
        b.when(r, "CapTouchChannels", "CapTouch channels");
        b.when(r, "TempRange", "Temperature Range");
        b.when(r, "PowerSupply", "Operation Voltage");
        b.when(r, "DigitalCommunication", "Digital Communication");
        b.when(r, "Timers", "Timers");
        if (!eight) {
            plainRows(b, r, {{"Hardware RTCC", "HardwareRTCC"}, {"DMA Channels", "DMAChannels"}, {"Comparators", "Comparators"},
                             {"CRC", "CRC"}, {"PPS Crossbar", "PPSCrossbar"}, {"CAN", "CAN"}, {"LIN", "LIN"}, {"IrDA", "IrDA"},
                             {"ParallelPort", "ParallelPort"}, {"JTAG", "JTAG"}});
            if (p24) b.when(r, "ICSP", "ICSP");
            if (p32) b.when(r, "Ethernet", "Ethernet");
            b.when(r, "USB", "USB");
            b.when(r, "CaptureComparePWMPeripherals", "Capture/Compare/PWM Peripherals");
        }
        b.picture(r.text("Package", n).value_or("") + ".jpg");
        break;
    }
    case KeySet::AVR8:
    case KeySet::AVR32: {
        const bool e8 = fam.set == KeySet::AVR8;
        b.when(r, "FullName", nameLabel);
        plainRows(b, r, {{"CPU", "CPU"}, {"Flash (kB)", "FlashInKbytes"}, {"Nr. of Touch Channels", "NrOfTouchChannels"},
                         {"HW QTouch Acquisition", "HardwareQTouchAcquisition"}, {"Max I/O Pins", "MaxIOPins"},
                         {"Ext Interrupts", "ExtInterrupts"}, {"USB Transceiver", "USBTransceiver"}, {"USB Speed", "USBSpeed"},
                         {"USB Interface", "USBInterface"}, {"SPI", "SPI"}, {"TWI (I2C)", "TWIi2c"}, {"UART", "UART"},
                         {"CAN", "CAN"}, {"LIN", "LIN"}, {"Ethernet", "Ethernet"}});
        if (e8) b.when(r, "SegmentLCD", "Segment LCD");
        else b.when(r, "QuadratureDecoderChannels", "Quadrature Decoder Channels");
        plainRows(b, r, {{"Graphic LCD", "GraphicLCD"}, {"Video Decoder", "VideoDecoder"}, {"Camera Interface", "CameraInterface"},
                         {"ADC channels", "ADCchannels"}, {"ADC Resolution (Bit)", "ADCResolutionInBits"},
                         {"ADC Speed (ksps)", "ADCSpeedInksps"}, {"Analog Comparators", "AnalogComparators"},
                         {"Resistive Touch Screen", "ResistiveTouchScreen"}, {"DAC Channels", "DACChannels"},
                         {"DAC Resolution (Bit)", "DACResolutionInBits"}, {"Temperature Sensor", "TempSensor"},
                         {"Crypto Engine", "CryptoEngine"}, {"SRAM (kB)", "SRAMinKbytes"}, {"EEPROM (Bytes)", "EEPROMinBytes"},
                         {"Self Program Memory", "SelfProgramMemory"}, {"External Bus Interface", "ExternalBusInterface"},
                         {"DRAM Memory", "DRAMMemory"}, {"NAND Interface", "NANDInterface"}, {"picoPower", "picoPower"},
                         {"Temperature Range (°C)", "TempRange"}, {"I/O Supply Class", "IOSupplyClass"},
                         {"Operating Voltage (Vcc)", "OperatingVoltageVcc"}, {"FPU", "FPU"}, {"MPU / MMU", "MPUMMU"},
                         {"Timers", "Timers"}, {"Output Compare Channels", "OutputCompareChannels"},
                         {"Input Capture Channels", "InputCaptureChannels"}, {"PWM Channels", "PWMChannels"},
                         {"32kHz RTC", "32kHzRTC"}, {"Calibrated RC Oscillator", "CalibratedRCOscillator"},
                         {"Watchdog", "Watchdog"}});
        if (e8)
            plainRows(b, r, {{"Frequency Band", "FrequencyBand"}, {"Max Data Rate (Mb/s)", "MaxDataRateMbps"},
                             {"Antenna Diversity", "AntennaDiversity"}, {"External PA Control", "ExternalPAControl"},
                             {"Power Output (dBm)", "PowerOutputdBm"}, {"Receiver Sensitivity (dBm)", "ReceiverSensitivitydBm"},
                             {"Rx Current Consumption (mA)", "ReceiveCurrentConsumptionmA"},
                             {"Tx Current Consumption (mA)", "TransmitCurrentConsumptionmA"}, {"Link Budget (dBm)", "LinkBudgetdBm"}});
        else plainRows(b, r, {{"SSC", "SSC"}, {"SD / eMMC", "SDeMMC"}});
        b.when(r, "Packages", "Packages");
        break;
    }
    case KeySet::C8051_1:
    case KeySet::C8051_12: {
        const bool twelve = fam.set == KeySet::C8051_12;
        b.when(r, "FullName", nameLabel);
        plainRows(b, r, {{"CPU", "CPU"}, {"Flash (kB)", "FlashInKbytes"}, {"Max Operating Frequency", "MaxOperatingFrequency"},
                         {"Max I/O Pins", "MaxIOPins"}, {"SPI", "SPI"}, {"TWI (I2C)", "TWIi2c"}, {"UART", "UART"},
                         {"ADC channels", "ADCchannels"}, {"ADC Resolution (Bit)", "ADCResolutionInBits"},
                         {"ADC Speed (ksps)", "ADCSpeedInksps"}, {"SRAM (kB)", "SRAMinKbytes"}, {"EEPROM", "EEPROMinBytes"},
                         {"Self Program Memory", "SelfProgramMemory"}, {"Operating Voltage (Vcc)", "OperatingVoltageVcc"},
                         {"Timers", "Timers"}, {"Watchdog", "Watchdog"}});
        if (twelve)
            plainRows(b, r, {{"CAN", "CAN"}, {"USB Transceiver", "USBTransceiver"}, {"USB Speed", "USBSpeed"},
                             {"USB Interface", "USBInterface"}});
        b.when(r, "Packages", "Packages");
        // The single-cycle parts' mask-ROM size, which their records carry.
        if (!twelve) b.when(r, "MaskROMinKbytes", "Mask ROM (kB)");
        break;
    }
    case KeySet::PICAXE:
        b.when(r, "FullName", nameLabel);
        plainRows(b, r, {{"Memory Capacity (Bytes)", "MemoryCapacityInBytes"}, {"RAM (Bytes)", "RAMinBytes"},
                         {"Byte Variables (Bytes)", "ByteVariablesInBytes"}, {"Input/Output Pins", "IOPins"},
                         {"ADC/Touch Pins", "ADCTouchPins"}, {"Max Frequency (MHz)", "MaxFrequencyInMHz"},
                         {"Serial In/Out", "SerialIO"}, {"Infrared In/Out", "InfraredIO"}, {"I2C", "I2C"},
                         {"Tune (Ring Tones)", "TuneRingTones"}, {"Parallel Tasks", "ParallelTasks"},
                         {"Program Slots", "ProgramSlots"}, {"Packages", "Packages"}});
        b.picture(r.text("Package", n).value_or("") + ".jpg");
        break;
    }
    b.add(footerFor(r, fam.vendor, de), {});
    b.close();
    return b.t;
}

// ---- linear regulators --------------------------------------------------------

class LinearRegulators : public ListModel {
public:
    LinearRegulators() {
        group = 18;
        keyed = {0, 1, 2};
    }
    QStringList listNames() const override { return {"power-linear"}; }
    void load() override { list_ = loadList("power-linear"); }
    void release() override { list_ = {}; }
    QStringList rows(int c, const Selection& s) const override {
        if (c == 0) return {"Linear"};
        if (c == 1) return list_.column("FullName");
        if (c == 2) return Logic7400::packageRows(list_.record(at(s, 1)));
        return {};
    }
    Table table(const Selection& s, bool de) const override {
        const int pkg = at(s, 2);
        const Record r = list_.record(at(s, 1));
        Rows b;
        handOver(b.t, r);
        if (auto n = r.text("FullName")) b.add(tr2(de, "Component Name", "Bauteil"), *n + suffix(r.text("Package", pkg + 1)));
        b.when(r, "Description", tr2(de, "Function", "Funktion"));
        // The figures in engineering form, stored in volts and amperes.
        auto fig = [&](const char* key, const QString& header, Quantity q, const char* unit) {
            if (const auto v = r.text(key)) b.add(header, engineering(*v, q, 1, unit));
        };
        fig("VinMinV", volt("in (min)"), Quantity::Voltage, "V");
        fig("VinMaxV", volt("in (max)"), Quantity::Voltage, "V");
        fig("VoutMinV", volt("out (min)"), Quantity::Voltage, "V");
        fig("VoutMaxV", volt("out (max)"), Quantity::Voltage, "V");
        fig("IoutMaxA", "Iout (max)", Quantity::Current, "A");
        // Rows always present: "-" and a missing value both read "n/a".
        auto always = [&](const char* key, const QString& header, Quantity q, const char* unit) {
            const auto v = r.text(key);
            b.add(header, !v || *v == "-" ? QStringLiteral("n/a") : engineering(*v, q, 1, unit));
        };
        always("Vref", volt("ref"), Quantity::Voltage, "V");
        always("VDropOut", volt("drop"), Quantity::Voltage, "V");
        // Stored as text with its unit and load ("1 mA at 1 A").
        const auto iq = r.text("QuiescentCurrentuA");
        b.add("Quiescent Current", !iq || *iq == "-" ? QStringLiteral("n/a") : *iq);
        const int d = r.digit("PackageCode", pkg);
        const auto type = r.text("PackageType", d);
        if (type) b.add("Package Code", QStringLiteral("%1 (%2)").arg(*type, r.text("PackageCodeTI", d).value_or("")));
        // The pins' names as the part's datasheet gives them for this package.
        b.picture(QStringLiteral("%1-%2-package.jpg").arg(r.str("PackageRef"), type.value_or("")), r.text("Pins", d));
        b.add(footerFor(r, "TI", de, true), {});
        b.close();
        return b.t;
    }

private:
    RecordList list_;
};

// ---- diodes -------------------------------------------------------------------

struct Category {
    const char* picker;
    const char* list;
    const char* kind;
};
const std::array<Category, 5> kCategories{{{"<0.2A", "diodes_smaller_200ma_top", "Schottky Barrier Diode"},
                                            {">0.2A", "diodes_higher_200ma_top", "Schottky Barrier Diode"},
                                            {"zener", "diodes_zener_top", "Zener Diode"},
                                            {"switching", "diodes_switching_top", "Switching Diode"},
                                            {"rectifier", "diodes_rectifier", "Rectifier Diode"}}};
const std::array<const char*, 8> kSchottkySeries{"1PS", "BAS40", "BAS70", "BAT54", "BAT721", "BAT74", "BAT754", "BAT854"};
const std::array<const char*, 16> kZenerSeries{"1N47",  "BZT52H", "BZV49",  "BZV55",  "BZV85", "BZV90", "BZX79", "BZX84",
                                               "BZX84J", "BZX384", "BZX585", "BZX884", "NZX",   "PDZ",   "PLVA",  "PZU"};

class Diodes : public ListModel {
public:
    Diodes() {
        group = 19;
        keyed = {0, 1, 2};
    }
    static QString seriesList(int category, const QString& name) {
        return (category == 0 ? QStringLiteral("diodes_smaller_200ma_top_") : QStringLiteral("diodes_zener_")) + name.toLower();
    }
    QStringList listNames() const override {
        QStringList n;
        for (const auto& c : kCategories) n << c.list;
        for (const char* s : kSchottkySeries) n << seriesList(0, s);
        for (const char* s : kZenerSeries) n << seriesList(2, s);
        return n;
    }
    // Each list is read when first asked for: a screen shows one category
    // and at most one series of the twenty-nine lists.
    void load() override { loaded_ = true; }
    void readAhead() const override {}
    void release() override {
        loaded_ = false;
        cats_ = {};
        schottky_ = {};
        zener_ = {};
    }
    RecordList category(int c) const { return c >= 0 && c < 5 ? read(cats_[size_t(c)], kCategories[size_t(c)].list) : RecordList(); }
    // The series a category record heads, found anew at every use.
    std::optional<RecordList> series(int c, const Record& head) const {
        const auto name = head.text("FullName");
        if (!name) return std::nullopt;
        if (c == 0)
            for (size_t i = 0; i < kSchottkySeries.size(); ++i)
                if (*name == kSchottkySeries[i]) return read(schottky_[i], seriesList(0, kSchottkySeries[i]));
        if (c == 2)
            for (size_t i = 0; i < kZenerSeries.size(); ++i)
                if (*name == kZenerSeries[i]) return read(zener_[i], seriesList(2, kZenerSeries[i]));
        return std::nullopt;
    }
    QStringList rows(int c, const Selection& s) const override {
        const int cat = at(s, 0);
        if (c == 0) {
            QStringList r;
            for (const auto& k : kCategories) r << k.picker;
            return r;
        }
        if (cat < 0 || cat >= 5) return {};
        if (c == 1) return category(cat).column("FullName");
        if (c == 2) {
            const auto ser = series(cat, category(cat).record(at(s, 1)));
            if (!ser) return {"-"};
            QStringList r = ser->column("KeyName");
            for (auto& t : r)
                if (t.isEmpty()) t = "-";
            return r.isEmpty() ? QStringList{"-"} : r;
        }
        return {};
    }
    Record chosen(const Selection& s) const {
        const int cat = at(s, 0);
        const Record head = category(cat).record(at(s, 1));
        if (const auto ser = series(cat, head)) return ser->record(at(s, 2));
        return head;
    }
    Table table(const Selection& s, bool de) const override {
        const int cat = at(s, 0);
        const Record r = chosen(s);
        Rows b;
        handOver(b.t, r);
        if (auto n = r.text("FullName"))
            b.add(QStringLiteral("%1: %2").arg(tr2(de, "Component Name", "Bauteil"), *n), cat >= 0 && cat < 5 ? kCategories[size_t(cat)].kind : "");
        auto row = [&](const char* key, const QString& header, const char* fmt) {
            const auto v = r.text(key);
            if (v && *v != "-") b.add(header, QString::fromUtf8(fmt).replace("%1", *v));
        };
        // Every figure in engineering form; `toBase` takes the key's unit to
        // the base unit (mA: 1e-3).
        auto fig = [&](const char* key, const QString& header, Quantity q, double toBase, const char* unit) {
            const auto v = r.text(key);
            if (v && *v != "-") b.add(header, engineering(*v, q, toBase, unit));
        };
        // The forward voltage at the test current its data sheet names.
        auto forward = [&] {
            const auto vf = r.text("VF_max_mV");
            if (!vf || *vf == "-") return;
            QString v = engineering(*vf, Quantity::Voltage, 1e-3, "mV");
            if (const auto i = r.text("VF_IF_mA")) v += " (IF = " + engineering(*i, Quantity::Current, 1e-3, "mA") + ")";
            b.add(volt("F [max]"), v);
        };
        const QString conf = tr2(de, "Configuration", "Konfiguration"), pack = tr2(de, "Package", "Bauform");
        switch (cat) {
        case 0:
        case 1:
            fig("VR_max_V", volt("R [max]"), Quantity::Voltage, 1, "V");
            fig("IF_max_A", "IF [max]", Quantity::Current, 1, "A");
            fig("IF_max_mA", "IF [max]", Quantity::Current, 1e-3, "mA");
            fig("IFSM_max_A", "IFSM [max]", Quantity::Current, 1, "A");
            row("Configuration", conf, "%1");
            forward();
            fig("Cd_max_pF", "Cd [max]", Quantity::Capacitance, 1e-12, "pF");
            fig("IR_max_mA", "IR [max]", Quantity::Current, 1e-3, "mA");
            fig("IR_max_uA", "IR [max]", Quantity::Current, 1e-6, "µA");
            row("Package", pack, "%1");
            break;
        case 2:
            fig("VZ_min_V", volt("Z [min]"), Quantity::Voltage, 1, "V");
            fig("VZ_nom_V", volt("Z [nom]"), Quantity::Voltage, 1, "V");
            fig("VZ_max_V", volt("Z [max]"), Quantity::Voltage, 1, "V");
            fig("IF_max_mA", "IF [max]", Quantity::Current, 1e-3, "mA");
            forward();
            row("Tolerance", tr2(de, "Tolerance", "Toleranz"), "+/- %1");
            row("Configuration", conf, "%1");
            fig("Ptot_mW", "Ptot", Quantity::Power, 1e-3, "mW");
            fig("PZSM_W", "PZSM", Quantity::Power, 1, "W");
            row("Package", pack, "%1");
            break;
        case 3:
            fig("VR_max_V", volt("R [max]"), Quantity::Voltage, 1, "V");
            fig("IF_max_mA", "IF [max]", Quantity::Current, 1e-3, "mA");
            fig("Cd_max_pF", "Cd [max]", Quantity::Capacitance, 1e-12, "pF");
            fig("IFRM_mA", "IFRM", Quantity::Current, 1e-3, "mA");
            // The surge current is IFSM, not the repetitive peak above it.
            fig("IFSM_max_A", "IFSM [max]", Quantity::Current, 1, "A");
            forward();
            fig("trr_max_ns", "trr [max]", Quantity::Time, 1e-9, "ns");
            fig("IR_max_nA", "IR [max]", Quantity::Current, 1e-9, "nA");
            row("Package", pack, "%1");
            break;
        case 4:
            fig("VR_max_V", volt("R [max]"), Quantity::Voltage, 1, "V");
            fig("VRSM_max_V", volt("(RSM) [max]"), Quantity::Voltage, 1, "V");
            fig("VR_RMS_max_V", volt("R(RMS) [max]"), Quantity::Voltage, 1, "V");
            fig("IF_max_A", "IF [max]", Quantity::Current, 1, "A");
            fig("IFSM_max_A", "IFSM [max]", Quantity::Current, 1, "A");
            row("Package", pack, "%1");
            break;
        default: break;
        }
        b.picture(r.str("PackageCode"));
        b.picture(QStringLiteral("diode_%1_Symbol.jpg").arg(r.str("SymbolCode").toLower()));
        b.add(footerFor(r, "Nexperia", de), {});
        b.close();
        return b.t;
    }

private:
    // Nothing before load() or after release(): a hidden screen reads no list.
    RecordList read(std::optional<RecordList>& kept, const QString& name) const {
        if (!loaded_) return {};
        if (!kept) kept = loadList(name);
        return *kept;
    }
    bool loaded_ = false;
    mutable std::array<std::optional<RecordList>, 5> cats_;
    mutable std::array<std::optional<RecordList>, kSchottkySeries.size()> schottky_;
    mutable std::array<std::optional<RecordList>, kZenerSeries.size()> zener_;
};

// ---- MOSFETs ------------------------------------------------------------------

class Mosfets : public ListModel {
public:
    Mosfets() {
        group = 20;
        keyed = {0, 1};
    }
    QStringList listNames() const override { return {"mosfets-n-channel", "mosfets-p-channel", "mosfets-np-channel"}; }
    void load() override { loadInto(lists_, listNames()); }
    void release() override { lists_ = {}; }
    RecordList list(int c) const { return c >= 0 && c < 3 ? lists_[size_t(c)] : RecordList(); }
    QStringList rows(int c, const Selection& s) const override {
        if (c == 0) {
            const bool de = german();
            return {tr2(de, "N-channel", "N-Kanal"), tr2(de, "P-channel", "P-Kanal"), tr2(de, "N/P-channel", "N/P-Kanal")};
        }
        if (c == 1) return list(at(s, 0)).column("FullName");
        if (c == 2) return {QString()};
        return {};
    }
    static bool german() { return ohm::AppState::languageCode() == "de"; }
    Table table(const Selection& s, bool de) const override {
        const Record r = list(at(s, 0)).record(at(s, 1));
        Rows b;
        handOver(b.t, r);
        if (r.has("ChannelType") && r.has("FullName")) b.add(r.str("ChannelType") + "-channel MOSFET", r.str("FullName"));
        auto row = [&](const char* key, const QString& header, const char* fmt, bool always) {
            const auto v = r.text(key);
            if (!v && !always) return;
            b.add(header, !v || *v == "-" ? QStringLiteral("n/a") : QString::fromUtf8(fmt).replace("%1", *v));
        };
        // The figures in engineering form, `toBase` taking the key's unit to the base unit.
        auto fig = [&](const char* key, const QString& header, Quantity q, double toBase, const char* unit) {
            const auto v = r.text(key);
            if (v) b.add(header, *v == "-" ? QStringLiteral("n/a") : engineering(*v, q, toBase, unit));
        };
        fig("ID_max_A", "ID [max]", Quantity::Current, 1, "A");
        fig("VDS_max_V", volt("DS [max]"), Quantity::Voltage, 1, "V");
        fig("VGSth_typ_V", volt("GSth [typ]"), Quantity::Voltage, 1, "V");
        fig("Ptot_max_W", "Ptot [max]", Quantity::Power, 1, "W");
        fig("RDSon_max_10V", "RDSon [max] @ VGS=10V", Quantity::Resistance, 1e-3, "mΩ");
        fig("RDSon_max_5V", "RDSon [max] @ VGS=5V", Quantity::Resistance, 1e-3, "mΩ");
        fig("RDSon_max_4_5V", "RDSon [max] @ VGS=4.5V", Quantity::Resistance, 1e-3, "mΩ");
        fig("RDSon_max_2_5V", "RDSon [max] @ VGS=2.5V", Quantity::Resistance, 1e-3, "mΩ");
        row("NumberOfTransistors", tr2(de, "Number of Transistors", "Anzahl von Transistoren"), "%1", true);
        row("AutomotiveQualified", tr2(de, "Automotive Qualified", "Automobilindustrie Qualifiziert"), "%1", true);
        // Charge has no unit of the formatter: nC as stored.
        row("QGD_typ_nC", "QGD [typ]", "%1 nC", false);
        row("QG_tot_typ_nC", "QG(tot) [typ]", "%1 nC", false);
        row("Qr_typ_nC", "Qr [typ]", "%1 nC", false);
        fig("Ciss_typ_pF", "Ciss [typ]", Quantity::Capacitance, 1e-12, "pF");
        fig("Coss_typ_pF", "Coss [typ]", Quantity::Capacitance, 1e-12, "pF");
        b.when(r, "PackageType", tr2(de, "Package Type", "Bauform"));
        b.picture(r.str("PackageCode"));
        b.picture(QStringLiteral("fet_%1_Symbol.jpg").arg(r.str("SymbolCode").toLower()));
        b.add(r.str("PinAssignment"), {});
        b.add(footerFor(r, "Nexperia", de), {});
        b.close();
        return b.t;
    }

private:
    std::array<RecordList, 3> lists_;
};

// ---- SMD packages -------------------------------------------------------------

class SmdPackages : public ListModel {
public:
    SmdPackages() {
        group = 21;
        keyed = {0, 1};
    }
    QStringList listNames() const override {
        return {"resistor-packages", "capacitor-packages", "inductor-packages", "ic-packages", "power-packages"};
    }
    void load() override { loadInto(lists_, listNames()); }
    void release() override { lists_ = {}; }
    RecordList list(int k) const { return k >= 0 && k < 5 ? lists_[size_t(k)] : RecordList(); }
    QStringList rows(int c, const Selection& s) const override {
        if (c == 0) {
            const bool de = Mosfets::german();
            return {tr2(de, "Resistors", "Widerstände"), tr2(de, "Capacitors", "Kondensatoren"),
                    tr2(de, "Inductors", "Induktivitäten"), "ICs", tr2(de, "Power", "Leistungs-ICs")};
        }
        if (c == 1) return list(at(s, 0)).column(at(s, 0) <= 2 ? "InchCode" : "PackageName");
        if (c == 2) return {QString()};
        return {};
    }
    Table table(const Selection& s, bool de) const override {
        const int kind = at(s, 0);
        const Record r = list(kind).record(at(s, 1));
        Rows b;
        if (kind >= 0 && kind <= 2) {
            static const char* docs[] = {"smd_resistors", "smd_capacitors", "smd_inductors"};
            static const char* names[] = {"SMD Resistors", "SMD Capacitors", "SMD Inductors"};
            static const char* pics[] = {"calc21_resistor", "calc21_capacitor", "calc21_inductor"};
            const QString site = QString::fromStdString(ohm::settings().get(ohm::Key::DatasheetSiteAddress));
            b.t.link = site + "/datasheets/SMD/" + docs[kind] + ".pdf";
            b.t.componentName = QString(names[kind]) + ".pdf";
            b.t.borderlessPictures = true;
            const char* headsEn[] = {"SMD Resistor Code", "SMD Capacitor Code", "SMD Inductor Code"};
            const char* headsDe[] = {"SMD Widerstands Code", "SMD Kondensator Code", "SMD Induktivitäts Code"};
            // Without a record the rows stay, with empty value lines.
            const bool rec = r.exists();
            b.add(tr2(de, headsEn[kind], headsDe[kind]),
                  rec ? QStringLiteral("%1 (%2 %3)").arg(r.str("InchCode"), r.str("MetricCode"), tr2(de, "metric", "Metrisch")) : QString());
            b.picture(pics[kind]);
            b.add(tr2(de, "Typical Length", "Typische Länge"), rec ? QStringLiteral("%1 inch (%2 mm)").arg(r.str("Inch1"), r.str("MM1")) : QString());
            b.add(tr2(de, "Typical Width", "Typische Breite"), rec ? QStringLiteral("%1 inch (%2 mm)").arg(r.str("Inch2"), r.str("MM2")) : QString());
            b.close();
            return b.t;
        }
        b.t.link = r.text("MicrochipWeblink");
        b.t.componentName = r.str("FullName") + ".pdf";
        if (kind == 3) b.add(tr2(de, "IC SMD Package Name", "IC SMD Bauform Name"), r.str("PackageName"));
        else b.add(tr2(de, "Power IC SMD Package Name", "Leistungs-IC SMD Bauform Name"), r.str("PackageName"));
        b.picture(r.str("FullName"));
        b.add(tr2(de, "Typical Dimensions", "Typische Dimensionen"),
              r.exists() ? QStringLiteral("%1 inch (%2 mm) ").arg(r.str("TypicalDimensionsINCH"), r.str("TypicalDimensionsMM")) : QString());
        b.add(tr2(de, "Example with %1 package from Microchip", "Beispiel mit der %1 Bauform von Microchip").replace("%1", r.str("PackageName")),
              r.str("MicrochipExample"));
        b.add(QString(tr2(de, "For the most current version of all Microchip documents, please visit",
                          "Für die aktuellste Version aller Microchip Dokumente besuchen Sie bitte")) +
                  " " + makerSite("Microchip"),
              {});
        b.close();
        return b.t;
    }

private:
    std::array<RecordList, 5> lists_;
};

// ---- 4000 logic ---------------------------------------------------------------

class Logic4000 : public ListModel {
public:
    Logic4000() {
        group = 40;
        keyed = {0, 1};
    }
    QStringList listNames() const override { return {"4000-series"}; }
    void load() override { list_ = loadList("4000-series"); }
    void release() override { list_ = {}; }
    QStringList rows(int c, const Selection& s) const override {
        if (c == 0) return list_.column("FullName");
        if (c == 1) return Logic7400::packageRows(list_.record(at(s, 0)));
        if (c == 2) return {QString()};
        return {};
    }
    Table table(const Selection& s, bool de) const override {
        const int pkg = at(s, 1);
        const long p = pkg + 1;
        const Record r = list_.record(at(s, 0));
        const bool ti = r.str("Company") == "TI";
        Rows b;
        handOver(b.t, r);
        const QString code = r.text(ti ? "PackageCodeTI" : "PackageCodeNXP", p).value_or("");
        if (auto n = r.text("FullName")) b.add(tr2(de, "Component Name", "Bauteil"), *n + suffix(r.text("Package", p)));
        b.when(r, "Description", tr2(de, "Function", "Funktion"));
        if (auto t = r.text("PackageType", p)) b.add("Package Code", QStringLiteral("%1 (%2)").arg(*t, code));
        const QString shortName = r.str("ShortName");
        b.picture(QStringLiteral("%1_Pinning0%2.jpg").arg(shortName).arg(r.digit("PinningForPackage", pkg)));
        b.picture(shortName + "_FunctionalDiagram.jpg");
        b.picture(code + ".jpg");
        b.add(ti ? specNotice("TI", de) : vendorNotice("Nexperia", de), {});
        b.close();
        return b.t;
    }

private:
    RecordList list_;
};

}  // namespace

std::unique_ptr<ListModel> makeModel(int group) {
    switch (group) {
    case 15: return std::make_unique<Logic7400>();
    case 16: return std::make_unique<Transistors>();
    case 17: return std::make_unique<Microcontrollers>();
    case 18: return std::make_unique<LinearRegulators>();
    case 19: return std::make_unique<Diodes>();
    case 20: return std::make_unique<Mosfets>();
    case 21: return std::make_unique<SmdPackages>();
    case 40: return std::make_unique<Logic4000>();
    default: return nullptr;
    }
}

const std::vector<int>& listGroups() {
    static const std::vector<int> g{15, 16, 17, 18, 19, 20, 21, 40};
    return g;
}

void ListModel::readAhead() const { readListsAhead(listNames()); }

QString ListModel::key(int column) const { return QString::fromStdString(ohm::Key::ListColumn.name(group, column)); }

QString makerSite(const QString& maker) {
    // A setting per maker may name another address; the makers' public sites otherwise.
    if (const std::string set = ohm::settings().get(ohm::Key::MakerSite, maker.toStdString()); !set.empty())
        return QString::fromStdString(set);
    static const std::pair<const char*, const char*> sites[] = {
        {"Nexperia", "www.nexperia.com"}, {"TI", "www.ti.com"},           {"Microchip", "www.microchip.com"},
        {"Atmel", "www.microchip.com"},   {"PICAXE", "www.picaxe.com"},   {"NXP", "www.nxp.com"},
        {"onsemi", "www.onsemi.com"},     {"Vishay", "www.vishay.com"},   {"Infineon", "www.infineon.com"},
        {"ST", "www.st.com"},             {"Diodes", "www.diodes.com"}};
    for (const auto& [m, s] : sites)
        if (maker == m) return s;
    return {};
}

QString vendorNotice(const QString& maker, bool de) {
    return (de ? QStringLiteral("Für die aktuellste Version aller %1 Dokumente besuchen Sie bitte ")
               : QStringLiteral("For the most current version of all %1 documents, please visit "))
               .arg(maker) +
           makerSite(maker);
}

QString specNotice(const QString& maker, bool de) {
    return (de ? QStringLiteral("Für die aktuellsten Spezifikationen besuchen Sie bitte ")
               : QStringLiteral("For the latest specifications please see ")) +
           makerSite(maker);
}

}  // namespace lists

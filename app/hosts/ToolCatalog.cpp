#include "app/hosts/CalcHeadings.h"
#include "app/hosts/IconTextMainView.h"
#include "app/hosts/Language.h"
#include "platform/foundation/Lang.h"
#include "tools/pcb/formulas/ImpedanceFormulas.h"
#include <functional>

namespace ohm::ToolCatalog {
namespace {

constexpr Text same(const char* text) { return {text, text}; }

// Per group: its title (multi-subtool groups), one title per subtool, and
// the button labels some groups use instead.
constexpr Text title1 = {"Basics", "Grundlagen"};
constexpr Text names1[] = {
    {"Serial Resistor Calculator", "Serienwiderstand"},
    {"Parallel Resistor Calculator", "Parallelwiderstand"},
    {"Voltage Divider Calculator", "Spannungsteiler"},
    {"Current Divider Calculator", "Stromteiler"},
    {"Star to Delta Converter", "Stern-Dreieck Transformation"},
    {"Delta to Star Converter", "Dreieck-Stern Transformation"},
    {"T Attenuation Calculator", "T Dämpfungsglied"},
    {"Pi Attenuation Calculator", "Pi Dämpfungsglied"},
    {"Closest E Series Resistor", "E-Reihe Widerstandswerte"},
    {"Serial Capacitor Calculator", "Kondensatoren in Serie"},
    {"Parallel Capacitor Calculator", "Kondensatoren Parallel"},
    {"Serial Inductor Calculator", "Spulen in Serie"},
    {"Parallel Inductor Calculator", "Spulen Parallel"},
    {"Find Rx for Rtot", "Finde Rx für Rtot"},
    {"Find Cx for Ctot", "Finde Cx für Ctot"},
    {"Find Lx for Ltot", "Finde Lx für Ltot"},
    {"Find R circuit for target value", "R Schaltung für Zielwert"},
    {"Find C circuit for target value", "C Schaltung für Zielwert"},
    {"Kirchhoff's circuit laws", "Kirchhoffsche Regeln"},
};
constexpr Text title2 = {"RLC Circuits", "RLC Schaltungen"};
constexpr Text names2[] = {
    {"RC Series Circuit", "RC Serienschaltung"},
    {"RC Parallel Circuit", "RC Parallelschaltung"},
    {"RL Series Circuit", "RL Serienschaltung"},
    {"RL Parallel Circuit", "RL Parallelschaltung"},
    {"RLC Series Circuit", "RLC Serienschaltung"},
    {"RLC Parallel Circuit", "RLC Parallelschaltung"},
    {"Find R or C for given fc", "Finde R oder C für fc"},
    {"Find R or L for given fc", "Finde R oder L für fc"},
    {"Find C or L for given fc", "Finde C oder L für fc"},
};
constexpr Text title3 = {"OpAmp Circuits", "OPV Schaltungen"};
constexpr Text names3[] = {
    {"Inverting Amplifier", "Invertierender Verstärker"},
    {"Non-Inverting Amplifier", "Nichtinvertierender Verstärker"},
    {"Differential Amplifier", "Differenzverstärker"},
    {"Summing Amplifier", "Summierverstärker"},
    {"Buffer Amplifier", "Impedanzwandler"},
    {"Integrator", "Integrierer"},
    {"Differentiator", "Differenzierer"},
    {"Comparator", "Komparator"},
    same("Schmitt-Trigger (inv)"),
    {"Schmitt-Trigger (non-inv)", "Schmitt-Trigger (nicht-inv)"},
    {"Ideal / Real OpAmp", "Idealer / Realer OPV"},
};
constexpr Text short3[] = {
    {"Inverting", "Invertierend"},
    {"Non-Inverting", "Nichtinvertierend"},
    {"Differential", "Differenzverstärker"},
    {"Summing", "Summierverstärker"},
    {"Buffer", "Impedanzwandler"},
    {"Integrator", "Integrierer"},
    {"Differentiator", "Differenzierer"},
    {"Comparator", "Komparator"},
    {"Hysteresis (inv)", "Hysterese (inv)"},
    {"Hysteresis (non-inv)", "Hysterese (nicht-inv)"},
    {"Ideal / Real OpAmp", "Idealer / Realer OPV"},
};
constexpr Text title4 = same("555 Timer IC");
constexpr Text names4[] = {
    {"Monostable Operation", "Monostabile Kippstufe"},
    {"Bistable Operation", "Bistabile Kippstufe"},
    {"Astable Operation", "Astabile Kippstufe"},
    {"Bistable Multivibrator", "Bistabiler Multivibrator"},
    {"Comparator", "Komparator"},
    {"10 Step Counter", "10 Schritt Zähler"},
    same("Knight Rider"),
    {"Heads or Tails", "Kopf oder Zahl"},
    {"Flashlight", "Blinklicht"},
    {"Sequential Timer", "Sequentieller Timer"},
    {"Turn On Delay", "Einschaltverzögerung"},
    {"The 555 Timer IC", "Der 555 Timer IC"},
};
constexpr Text title5 = {"PCB/Via/Cable Tools", "PCB/Via/Kabel Tools"};
constexpr Text names5[] = {
    {"Structure 1", "Struktur 1"},
    {"Structure 2", "Struktur 2"},
    {"Structure 3", "Struktur 3"},
    {"Structure 4", "Struktur 4"},
    {"Structure 5", "Struktur 5"},
    {"Structure 6", "Struktur 6"},
    {"Structure 7", "Struktur 7"},
    same("PCB Via RLC"),
    {"PCB plane LC", "PCB Fläche LC"},
    {"Coaxial Cable Impedance", "Koax Kabel Impedanz"},
};
constexpr Text title6 = {"Frequency", "Frequenz"};
constexpr Text names6[] = {
    {"Cut-Off Frequency", "Grenzfrequenz eines RC Filters"},
    {"Wavelength and Frequency", "Wellenlänge und Frequenz"},
    {"parts per million", "Teile pro Million"},
    {"Function Generator", "Funktionsgenerator"},
    {"Frequency / Pitch Detector", "Frequenzdetektor"},
    {"Scrolling Waveform", "Wellenform Scrolling"},
    {"Stroboscope", "Stroboskop"},
    {"Frequency and Time", "Frequenz und Zeit"},
    {"Center Frequency", "Mittenfrequenz"},
    {"Crystal Load Capacitors", "Quarz Lastkapazität"},
    same("Fourier"),
};
constexpr Text short6[] = {
    {"Cut-Off Frequency", "Grenzfrequenz"},
    {"Wavelength", "Wellenlänge"},
    {"parts per million", "Teile pro Million"},
    {"Function Generator", "Funktionsgenerator"},
    {"Pitch Detector", "Frequenzdetektor"},
    {"Scroll Waveform", "Wellenform Scroll"},
    {"Stroboscope", "Stroboskop"},
    {"Frequency and Time", "Frequenz und Zeit"},
    {"Center Frequency", "Mittenfrequenz"},
    {"Crystal Load Caps", "Quarz Lastkapazität"},
    {"Fourier series", "Fourierreihe"},
};
constexpr Text names7[] = {{"Signal Propagation Delay", "Signallaufzeit"}};
constexpr Text title8 = {"Transistor Calculator", "Transistor Rechner"};
constexpr Text names8[] = {
    {"Transistor Calculator", "Transistor Berechnung"},
    {"NPN Transistor as a Switch", "NPN Transistor als Schalter"},
    {"PNP Transistor as a Switch", "PNP Transistor als Schalter"},
    same("Transistor Biasing"),
    {"Monostable Transistor Circuit", "Monostabile Trans. Schaltung"},
    {"Bistable Transistor Circuit", "Bistabile Transistor Schaltung"},
    {"Astable Transistor Circuit", "Astabile Transistor Schaltung"},
    {"N-Channel MOSFET", "N-Kanal MOSFET"},
    {"P-Channel MOSFET", "P-Kanal MOSFET"},
};
constexpr Text title9 = {"Non-Linear Resistors", "Nichtlineare Widerstände"};
constexpr Text names9[] = {
    {"PTC - Pos. Temp. Coefficient", "PTC - Kaltleiter"},
    {"NTC - Neg. Temp. Coefficient", "NTC - Heißleiter"},
    {"VDR - Voltage Dependant R", "VDR - Spannungsabh. R"},
    {"Temperature Sensors", "Temperatursensoren"},
};
constexpr Text title10 = {"LED Circuits", "LED Schaltungen"};
constexpr Text names10[] = {
    {"Series R single LED", "Vorwiderstand einzelne LED"},
    {"Series R two LEDs", "Vorwiderstand zwei LEDs"},
    {"Series R serial LEDs", "Vorwiderstand serielle LEDs"},
    {"LED with const. current source", "LED mit Konstantstromquelle"},
    {"LED control via PWM", "LED Steuerung durch PWM"},
    {"LED Circuit Generator", "LED Schaltungs Generator"},
    {"Visible Light Spectrum", "Sichtbares Lichtspektrum"},
    {"Infrared Light Barrier", "Infrarot Lichtschranke"},
    {"Touch Sensor", "Berührungssensor"},
    {"Water Level Sensors", "Füllstandsanzeigen"},
    {"Twilight Switch", "Dämmerungsschalter"},
    {"7-Segment Display", "7-Segment Anzeige"},
    {"Bar LED Display", "Bar LED Anzeige"},
    {"LED Off Delay", "LED Verzögerungsschalter"},
};
constexpr Text names11[] = {same("Audio Scope")};
constexpr Text title12 = {"Number Converters", "Zahlensysteme"};
constexpr Text names12[] = {
    {"Number Converter", "Zahlenkonverter"},
    {"DMX DIP Switch Calculator", "DMX DIP Switch Rechner"},
};
constexpr Text names13[] = {{"Ohm's Law Calculator", "Ohmsches Gesetz"}};
constexpr Text title14 = {"Connectors and Pinouts", "Stecker und Pinbelegungen"};
constexpr Text names14[] = {
    same("D-Sub DE-9 (RS232)"),
    {"USB Plugs and Receptacles", "USB Stecker und Buchsen"},
    {"TRS Connector", "TRS Stecker"},
    same("Ethernet (RJ45)"),
    {"DC and ATX Connector", "DC und ATX Stecker"},
    {"VGA Connector", "VGA Stecker"},
    {"DVI and HDMI Connector", "DVI und HDMI Stecker"},
    {"Y/C and SCART Connector", "Y/C und SCART Stecker"},
    same("DB25"),
};
constexpr Text names15[] = {{"7400 Logic Family", "7400 Logik Familie"}};
constexpr Text names16[] = {same("NPN / PNP")};
constexpr Text names17[] = {{"Microcontrollers", "Mikrocontroller"}};
constexpr Text names18[] = {{"Linear Regulators", "Linearregler"}};
constexpr Text names19[] = {{"Diodes", "Dioden"}};
constexpr Text names20[] = {same("MOSFETs")};
constexpr Text names21[] = {{"SMD Packages", "SMD Bauformen"}};
constexpr Text title22 = same("Single Board Computer");
constexpr Text names22[] = {
    same("Beagle Board"),
    same("Raspberry Pi"),
    same("Arduino"),
    same("Orange Pi"),
    same("Banana Pi"),
    same("Nano Pi"),
    same("CubieBoard"),
    same("Odroid"),
    same("micro:bit"),
    same("Teensy"),
    same("Espressif"),
};
constexpr Text title23 = {"Voltage Regulators", "Spannungsregler"};
constexpr Text names23[] = {
    {"Vref with Z-Diode", "Vref mit Z-Diode"},
    {"Vref with Z-Diode + Transistor", "Vref mit Z-Diode + Transistor"},
    {"Positive Voltage Regulator", "Positiver Spannungsregler"},
    {"Negative Voltage Regulator", "Negativer Spannungsregler"},
    {"DC/DC Regulator (Buck)", "DC/DC Schaltregler (Abwärts)"},
    {"DC/DC Regulator (Boost)", "DC/DC Schaltregler (Aufwärts)"},
    {"TL431 Shunt Regulator", "TL431 Shunt Regler"},
};
constexpr Text title24 = same("RLC Codes");
constexpr Text names24[] = {
    {"4 Band Resistor Color Code", "4-Band Widerstands Farbcode"},
    {"5 Band Resistor Color Code", "5-Band Widerstands Farbcode"},
    {"4 Band Capacitor Color Code", "4-Band Kondensator Farbcode"},
    {"5 Band Capacitor Color Code", "5-Band Kondensator Farbcode"},
    {"Inductor Color Code", "Induktivitäts Farbcode"},
    same("R Code Converter"),
    same("C Code Converter"),
    same("L Code Converter"),
    {"Ceramic capacitor ID", "Keramikkondensator ID"},
    same("EIA-96 Code"),
};
// Two lines joined by "\n"; subtools 8 and 9 carry none.
constexpr Text phone24[] = {
    {"Resistor\n4-Band", "Widerstand\n4-Band"},
    {"Resistor\n5-Band", "Widerstand\n5-Band"},
    {"Capacitor\n4-Band", "Kondensator\n4-Band"},
    {"Capacitor\n5-Band", "Kondensator\n5-Band"},
    {"Inductor\n4-Band", "Spule\n4-Band"},
    same("\nR Code"),
    same("\nC Code"),
    same("\nL Code"),
    same(""),
    same(""),
};
constexpr Text title25 = {"PCB Trace Width", "PCB Leitungsbreite"};
constexpr Text names25[] = {
    {"Trace Width External", "Leitungsbreite Extern"},
    {"Trace Width Internal", "Leitungsbreite Intern"},
    {"Trace Resistance", "Leitungswiderstand"},
};
constexpr Text names26[] = {{"Wire Ampacity Calculator", "Leitungsdicken"}};
constexpr Text names27[] = {{"AWG Calculator", "AWG - American Wire Gauge"}};
constexpr Text names28[] = {{"RMS Value Calculator", "RMS - Root Mean Square"}};
constexpr Text names29[] = {{"Nanometer to Color Calculator", "Nanometer zu Farbe"}};
constexpr Text names30[] = {{"Speed of Sound Calculator", "Geschwindigkeit von Schall"}};
constexpr Text names31[] = {{"Passive Cooling Calculator", "Passive Kühlung"}};
constexpr Text title32 = {"Decibel Tools", "Dezibel Tools"};
constexpr Text names32[] = {
    {"Decibel Cross Converter", "Dezibel Querkonverter"},
    {"Gain / Loss Calculator", "Verstärkung / Dämpfung"},
    {"Decibel Nomogram", "Dezibel Nomogramm"},
    {"Decibel Ratios", "Dezibel (P, U)"},
    same("VSWR"),
    same("Bit/dB"),
};
constexpr Text title33 = {"Sequential Logic", "Sequentielle Logik"};
constexpr Text names33[] = {
    same("SR Flip-Flop"),
    same("JK Flip-Flop"),
    same("D Flip-Flop"),
    same("T Flip-Flop"),
    {"Frequency Divider", "Frequenzteiler"},
    {"Asynchronous Up Counter", "Asynchroner Aufwärtszähler"},
    {"Asynchronous Down Counter", "Asynchroner Abwärtszähler"},
    {"Shift Register", "Schieberegister"},
};
constexpr Text title34 = {"Logic Gates", "Logik Gatter"};
constexpr Text names34[] = {
    {"Logic Levels", "Logik Level"},
    {"Buffer (BUF-Gate)", "Treiber (BUF)"},
    {"Inverter (NOT-Gate)", "Inverter (NOT)"},
    {"AND-Gate", "UND-Gatter (AND)"},
    {"OR-Gate", "ODER-Gatter (OR)"},
    {"NAND-Gate", "NAND-Gatter (NAND)"},
    {"NOR-Gate", "NOR-Gatter (NOR)"},
    {"XOR-Gate", "XOR-Gatter (XOR)"},
    {"XNOR-Gate", "XNOR-Gatter (XNOR)"},
};
constexpr Text title35 = {"Capacitor Charge and Energy", "Q und E eines Kondensators"};
constexpr Text names35[] = {
    {"Charging a Capacitor", "Laden eines Kondensators"},
    {"Capacitor Energy Calculator", "Energie eines Kondensators"},
    {"Managing Inrush Current", "Einschaltstrom begrenzen"},
    {"Charging C with Constant Current", "Laden C mit Konstantstrom"},
    {"Limiting Inrush Current (NTC)", "Einschaltstrombegrenzer (NTC)"},
    {"Quiescent Current", "Ruhestrom"},
};
constexpr Text title36 = same("GPIOs");
constexpr Text names36[] = {
    {"Input: Tri-State", "Eingang: Tri-State"},
    {"Input: Thresholds", "Eingang: Grenzwerte"},
    {"Input: Analog", "Eingang: Analog"},
    {"Output: Open Drain", "Ausgang: Open Drain"},
    {"Output: Push-Pull", "Ausgang: Push-Pull"},
    {"Output: Pull-Up", "Ausgang: Pull-Up"},
    {"Output: Pull-Down", "Ausgang: Pull-Down"},
};
constexpr Text title37 = {"Switches", "Schalter"};
constexpr Text names37[] = {
    {"Single Pole Switches", "Single Pole Schalter"},
    {"Double Pole Switches", "Double Pole Schalter"},
    {"X Pole Switches (XPXT)", "X Pole Schalter (XPXT)"},
    {"Special Switches", "Spezielle Schalter"},
    {"Multiway Switching (2 switches)", "Wechselschalter (2 Schalter)"},
    {"Multiway Switching (3 switches)", "Kreuzschalter (3 Schalter)"},
    {"Latching switch (3-way)", "Stromstoßschalter (3 Taster)"},
    {"Relay Switch", "Relais Schalter"},
};
constexpr Text title38 = {"Active Filters", "Aktive Filter"};
constexpr Text names38[] = {
    {"Active Low-Pass Filter (Inv.)", "Aktiver Tiefpassfilter (Inv.)"},
    {"Active High-Pass Filter (Inv.)", "Aktiver Hochpassfilter (Inv.)"},
    {"Active Band-Pass Filter (Inv.)", "Aktiver Bandpassfilter (Inv.)"},
    {"Active Low-Pass Filter (Non-Inv.)", "Aktiver Tiefpassfilter (Nicht-Inv.)"},
    {"Active High-Pass Filter (Non-Inv.)", "Aktiver Hochpassfilter (Nicht-Inv.)"},
    {"Active Band-Pass Filter (Non-Inv.)", "Aktiver Bandpassfilter (Nicht-Inv.)"},
};
constexpr Text short38[] = {
    {"Active LP (Inv.)", "Aktiver LP (Inv.)"},
    {"Active HP (Inv.)", "Aktiver HP (Inv.)"},
    {"Active BP (Inv.)", "Aktiver BP (Inv.)"},
    {"Active LP (Non-Inv.)", "Aktiver LP (Nicht-Inv.)"},
    {"Active HP (Non-Inv.)", "Aktiver HP (Nicht-Inv.)"},
    {"Active BP (Non-Inv.)", "Aktiver BP (Nicht-Inv.)"},
};
constexpr Text title39 = {"Rectifiers", "Gleichrichter"};
constexpr Text names39[] = {
    {"Half Wave", "Halbwellengleichrichter"},
    {"Half Wave with C", "Halbwellengleichrichter mit C"},
    {"Full Wave with C", "Vollwellengleichrichter mit C"},
    {"Full Wave with center tab", "Mittelpunktgleichrichter mit C"},
};
constexpr Text names40[] = {{"4000 Logic Family", "4000 Logik Familie"}};
// The pad title bar, indexed by "SelectedCalculator" - 1. German 17 and 22
// are both "Spannungsregler".
constexpr Text screenTitles_[] = {
    {"Basic Circuits", "Grundschaltungen"},  // 0
    {"RLC Circuits", "RLC Schaltungen"},  // 1
    {"OpAmp Circuits", "Operationsverstärker Schaltungen"},  // 2
    {"555 Timer IC Circuits", "555 Timer IC Schaltungen"},  // 3
    {"PCB/Via/Cable Calculator", "PCB/Via/Kabel Rechner"},  // 4
    {"Frequency Tools", "Frequenz Tools"},  // 5
    {"Signal Propagation Delay", "Signallaufzeit"},  // 6
    {"Transistor, MOSFET Calculator", "Transistor, MOSFET Rechner"},  // 7
    {"Non-Linear Resistors and Applications", "Nichtlineare Widerstände und Anwendungen"},  // 8
    {"LED Circuits", "LED Schaltungen"},  // 9
    same("Audio Scope"),  // 10
    {"Number Converter", "Zahlenkonverter"},  // 11
    {"Ohm's Law Calculator", "Ohmsches Gesetz"},  // 12
    {"Connectors and Pinouts", "Stecker und Pinbelegungen"},  // 13
    {"The 7400 Logic Family", "Die 7400 Logik Familie"},  // 14
    {"NPN / PNP Transistors", "NPN / PNP Transistoren"},  // 15
    {"Microcontrollers", "Mikrocontroller"},  // 16
    {"Power Management ICs", "Spannungsregler"},  // 17
    {"Diodes", "Dioden"},  // 18
    same("MOSFETs"),  // 19
    {"SMD Packages", "SMD Gehäuseformen"},  // 20
    same("Single Board Computer"),  // 21
    {"Voltage Regulators", "Spannungsregler"},  // 22
    same("RLC Codes"),  // 23
    {"PCB Trace Width Calculator", "PCB Leitungsbreite und Abstand zwischen den Leitungen"},  // 24
    {"Wire Ampacity Calculator", "Leitungsdicken"},  // 25
    {"AWG Calculator", "AWG - American Wire Gauge"},  // 26
    {"RMS Value Calculator", "RMS - Root Mean Square"},  // 27
    {"Nanometer to Color Calculator", "Nanometer zu Farbe"},  // 28
    {"Speed of Sound Calculator", "Geschwindigkeit von Schall"},  // 29
    {"Passive Cooling Calculator", "Passive Kühlung"},  // 30
    {"Decibel Tools", "Dezibel Tools"},  // 31
    {"Sequential Logic", "Sequentielle Logik"},  // 32
    {"Logic Gates", "Logik Gatter"},  // 33
    {"Capacitor Charge and Energy", "Ladung und Energie eines Kondensators"},  // 34
    same("General-purpose input/output (GPIO)"),  // 35
    {"Switches", "Schalter"},  // 36
    {"Active Filters", "Aktive Filter"},  // 37
    {"Rectifiers", "Gleichrichter"},  // 38
    {"The 4000 Logic Family", "Die 4000 Logik Familie"},  // 39
    {"Settings", "Einstellungen"},  // 40
    same("iCloud"),  // 41
    {"About Ohmquill", "Über das Ohmquill"},  // 42
};
// Under the icons, by position (see mainScreenIcons).
constexpr Text iconTexts_[] = {
    {"Basic Tools", "Grundlagen Tools"},  // 0: group 1
    {"RLC Circuits", "RLC Schaltungen"},  // 1: group 2
    {"OpAmp Circuits", "OPV Schaltungen"},  // 2: group 3
    same("Transistor / FET"),  // 3: group 8
    same("SBC's"),  // 4: group 22
    {"LED Circuits", "LED Schaltungen"},  // 5: group 10
    same("555 Timer IC"),  // 6: group 4
    {"Voltage Regulators", "Spannungsregler"},  // 7: group 23
    same("RLC Codes"),  // 8: group 24
    {"Ohm's Law", "Ohmsches Gesetz"},  // 9: group 13
    {"PCB/Via/Cable", "PCB/Via/Kabel"},  // 10: group 5
    {"PCB Trace Width", "PCB Leitungsbreite"},  // 11: group 25
    {"Wire Ampacity", "Leitungsstärke"},  // 12: group 26
    same("AWG"),  // 13: group 27
    same("RMS"),  // 14: group 28
    {"Propagation Delay", "Signalverzögerung"},  // 15: group 7
    {"Frequency", "Frequenz"},  // 16: group 6
    {"nm to Color", "nm <=> Farbe"},  // 17: group 29
    {"Speed of Sound", "Schall"},  // 18: group 30
    {"Passive Cooling", "Passive Kühlung"},  // 19: group 31
    {"Capacitor Charge", "Q Kondensator"},  // 20: group 35
    same("GPIO"),  // 21: group 36
    {"Decibel Tools", "Dezibel Tools"},  // 22: group 32
    {"Sequential Logic", "Sequentielle Logik"},  // 23: group 33
    {"Number Systems", "Zahlensysteme"},  // 24: group 12
    {"Connectors/Pinout", "Stecker/Pinouts"},  // 25: group 14
    {"Switches", "Schalter"},  // 26: group 37
    {"Nonlinear R", "Nichtlineare R"},  // 27: group 9
    {"Logic Gates", "Logik Gatter"},  // 28: group 34
    {"Active Filters", "Aktive Filter"},  // 29: group 38
    {"Rectifiers", "Gleichrichter"},  // 30: group 39
    same("Audio Scope"),  // 31: group 11
    {"7400 Family", "7400 Familie"},  // 32: group 15
    {"4000 Family", "4000 Familie"},  // 33: group 40
    {"BJT Transistors", "BJT Transistoren"},  // 34: group 16
    {"Microcontrollers", "Mikrocontroller"},  // 35: group 17
    {"Power", "Leistung"},  // 36: group 18
    {"Diodes", "Dioden"},  // 37: group 19
    same("MOSFETs"),  // 38: group 20
    {"SMD Packages", "SMD Bauformen"},  // 39: group 21
};

constexpr Text commonTitleTexts[] = {{"Done", "Zurück"}, {"Open Datasheet", "Datenblatt öffnen"}, same("")};

struct Group {
    Text title;
    std::span<const Text> names;
    std::span<const Text> namesShort;
    std::span<const Text> namesPhone;
};

constexpr std::array<Group, groupCount> groups{{
    {title1, names1, {}, {}},  // 1
    {title2, names2, {}, {}},  // 2
    {title3, names3, short3, {}},  // 3
    {title4, names4, {}, {}},  // 4
    {title5, names5, {}, {}},  // 5
    {title6, names6, short6, {}},  // 6
    {names7[0], names7, {}, {}},  // 7
    {title8, names8, {}, {}},  // 8
    {title9, names9, {}, {}},  // 9
    {title10, names10, {}, {}},  // 10
    {names11[0], names11, {}, {}},  // 11
    {title12, names12, {}, {}},  // 12
    {names13[0], names13, {}, {}},  // 13
    {title14, names14, {}, {}},  // 14
    {names15[0], names15, {}, {}},  // 15
    {names16[0], names16, {}, {}},  // 16
    {names17[0], names17, {}, {}},  // 17
    {names18[0], names18, {}, {}},  // 18
    {names19[0], names19, {}, {}},  // 19
    {names20[0], names20, {}, {}},  // 20
    {names21[0], names21, {}, {}},  // 21
    {title22, names22, {}, {}},  // 22
    {title23, names23, {}, {}},  // 23
    {title24, names24, {}, phone24},  // 24
    {title25, names25, {}, {}},  // 25
    {names26[0], names26, {}, {}},  // 26
    {names27[0], names27, {}, {}},  // 27
    {names28[0], names28, {}, {}},  // 28
    {names29[0], names29, {}, {}},  // 29
    {names30[0], names30, {}, {}},  // 30
    {names31[0], names31, {}, {}},  // 31
    {title32, names32, {}, {}},  // 32
    {title33, names33, {}, {}},  // 33
    {title34, names34, {}, {}},  // 34
    {title35, names35, {}, {}},  // 35
    {title36, names36, {}, {}},  // 36
    {title37, names37, {}, {}},  // 37
    {title38, names38, short38, {}},  // 38
    {title39, names39, {}, {}},  // 39
    {names40[0], names40, {}, {}},  // 40
}};

constexpr bool listsMatchCounts() {
    for (int g = 1; g <= groupCount; ++g) {
        const Group& group = groups[static_cast<size_t>(g - 1)];
        const auto n = static_cast<size_t>(subtoolCount(g));
        if (group.names.size() != n)
            return false;
        if (group.namesShort.size() != (hasShortNames(g) ? n : 0))
            return false;
        if (group.namesPhone.size() != (hasPhoneNames(g) ? n : 0))
            return false;
    }
    return true;
}
static_assert(listsMatchCounts(), "every title list holds one entry per subtool");
static_assert(std::size(iconTexts_) == groupCount && std::size(screenTitles_) == 43);

const Group* find(int group) {
    return group >= 1 && group <= groupCount ? &groups[static_cast<size_t>(group - 1)] : nullptr;
}

}  // namespace

std::span<const Text> names(int group) {
    const Group* g = find(group);
    return g ? g->names : std::span<const Text>{};
}

Text groupTitle(int group) {
    const Group* g = find(group);
    return g ? g->title : same("");
}

std::vector<Text> tileNames(int group) {
    const auto all = names(group);
    std::vector<Text> out(all.begin(), all.end());
    if (group == 5)
        for (int i = 0; i < ImpedanceFormulas::structureCount && i < int(out.size()); ++i) {
            const auto h = ImpedanceFormulas::heading(ImpedanceFormulas::Structure(i));
            out[size_t(i)] = {h.english, h.german};
        }
    return out;
}

std::span<const Text> namesShort(int group) {
    const Group* g = find(group);
    return g ? g->namesShort : std::span<const Text>{};
}

std::span<const Text> namesPhone(int group) {
    const Group* g = find(group);
    return g ? g->namesPhone : std::span<const Text>{};
}

std::span<const Text, groupCount> iconTexts() { return std::span<const Text, groupCount>(iconTexts_); }
std::span<const Text, 43> screenTitles() { return std::span<const Text, 43>(screenTitles_); }
std::span<const Text, 3> commonTitles() { return std::span<const Text, 3>(commonTitleTexts); }

QStringList inAppLanguage(std::span<const Text> texts) {
    const bool german = Lang::isGerman();
    QStringList list;
    list.reserve(static_cast<qsizetype>(texts.size()));
    for (const Text& t : texts)
        list.append(QString::fromUtf8(german ? t.german : t.english));
    return list;
}

}  // namespace ohm::ToolCatalog

namespace {
// Every group has one name, its catalog title (the single subtool's title
// for a group of one): the title bar, the main screen's icon and the phone's
// menu all show it.
QStringList withGroupTitles(QStringList list, const std::function<int(int)>& groupAt) {
    for (int i = 0; i < list.size(); ++i) {
        const int g = groupAt(i);
        if (g < 1 || g > ohm::ToolCatalog::groupCount) continue;
        const ohm::ToolCatalog::Text t = ohm::ToolCatalog::groupTitle(g);
        list[i] = QString::fromUtf8(Lang::isGerman() ? t.german : t.english);
    }
    return list;
}
}  // namespace

QStringList Language::calcTitles() {
    return withGroupTitles(ohm::ToolCatalog::inAppLanguage(ohm::ToolCatalog::screenTitles()),
                           [](int i) { return i < ohm::ToolCatalog::groupCount ? i + 1 : 0; });
}

QStringList Language::commonTitles() { return ohm::ToolCatalog::inAppLanguage(ohm::ToolCatalog::commonTitles()); }

QStringList IconTextMainView::iconTextArray() {
    static const auto order = ohm::ToolCatalog::mainScreenOrder();
    return withGroupTitles(ohm::ToolCatalog::inAppLanguage(ohm::ToolCatalog::iconTexts()),
                           [](int i) { return order[size_t(i)]; });
}

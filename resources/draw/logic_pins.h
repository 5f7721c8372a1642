#pragma once
// The logic parts' pin tables, pin 1 first: Nexperia's pin names for the 7400
// parts, TI's for the 4000B parts, each as its data sheet prints it. A "~"
// marks where the maker's overbar starts (an active-LOW pin): "1~RD" is 1RD
// with the bar over RD, "U/~D" has it over the D alone.
#include <QString>
#include <QStringList>

#include <map>

// The name without its bar mark, as the symbols and tables look it up.
inline QString plainPin(QString name) { return name.remove(QChar('~')); }

// The name as drawn: every character after the mark carries a combining
// overline, which joins into one bar.
inline QString shownPin(const QString& name) {
    const qsizetype at = name.indexOf(QChar('~'));
    if (at < 0) return name;
    QString out = name.left(at);
    for (const QChar c : name.mid(at + 1)) out += QString(c) + QChar(0x0305);
    return out;
}

inline QStringList plainPins(QStringList pins) {
    for (auto& p : pins) p = plainPin(p);
    return pins;
}

const QStringList kGate2{"1A", "1B", "1Y", "2A", "2B", "2Y", "GND", "3Y", "3A", "3B", "4Y", "4A", "4B", "VCC"};
const QStringList kInverter{"1A", "1Y", "2A", "2Y", "3A", "3Y", "GND", "4Y", "4A", "5Y", "5A", "6Y", "6A", "VCC"};
const std::map<QString, QStringList> kLogicPins{
    {"00", kGate2}, {"08", kGate2}, {"32", kGate2}, {"86", kGate2}, {"132", kGate2}, {"04", kInverter}, {"14", kInverter},
    {"02", {"1Y", "1A", "1B", "2Y", "2A", "2B", "GND", "3A", "3B", "3Y", "4A", "4B", "4Y", "VCC"}},
    {"74", {"1~RD", "1D", "1CP", "1~SD", "1Q", "1Q\u0305", "GND", "2Q\u0305", "2Q", "2~SD", "2CP", "2D", "2~RD", "VCC"}},
    {"125", {"1~OE", "1A", "1Y", "2~OE", "2A", "2Y", "GND", "3Y", "3A", "3~OE", "4Y", "4A", "4~OE", "VCC"}},
    {"138", {"A0", "A1", "A2", "~E1", "~E2", "E3", "~Y7", "GND", "~Y6", "~Y5", "~Y4", "~Y3", "~Y2", "~Y1", "~Y0", "VCC"}},
    {"164", {"DSA", "DSB", "Q0", "Q1", "Q2", "Q3", "GND", "CP", "~MR", "Q4", "Q5", "Q6", "Q7", "VCC"}},
    {"244", {"1~OE", "1A0", "2Y0", "1A1", "2Y1", "1A2", "2Y2", "1A3", "2Y3", "GND", "2A3", "1Y3", "2A2", "1Y2", "2A1", "1Y1",
             "2A0", "1Y0", "2~OE", "VCC"}},
    {"245", {"DIR", "A0", "A1", "A2", "A3", "A4", "A5", "A6", "A7", "GND", "B7", "B6", "B5", "B4", "B3", "B2", "B1", "B0",
             "~OE", "VCC"}},
    {"595", {"Q1", "Q2", "Q3", "Q4", "Q5", "Q6", "Q7", "GND", "Q7S", "~MR", "SHCP", "STCP", "~OE", "DS", "Q0", "VCC"}},
    {"4051", {"Y4", "Y6", "Z", "Y7", "Y5", "~E", "VEE", "GND", "S2", "S1", "S0", "Y3", "Y0", "Y1", "Y2", "VCC"}},
    {"4066", {"1Y", "1Z", "2Z", "2Y", "2E", "3E", "GND", "3Y", "3Z", "4Z", "4Y", "4E", "1E", "VCC"}},
    {"10", {"1A", "1B", "2A", "2B", "2C", "2Y", "GND", "3Y", "3A", "3B", "3C", "1Y", "1C", "VCC"}},
    {"11", {"1A", "1B", "2A", "2B", "2C", "2Y", "GND", "3Y", "3A", "3B", "3C", "1Y", "1C", "VCC"}},
    {"27", {"1A", "1B", "2A", "2B", "2C", "2Y", "GND", "3Y", "3A", "3B", "3C", "1Y", "1C", "VCC"}},
    {"20", {"1A", "1B", "n.c.", "1C", "1D", "1Y", "GND", "2Y", "2A", "2B", "n.c.", "2C", "2D", "VCC"}},
    {"30", {"A", "B", "C", "D", "E", "F", "GND", "Y", "n.c.", "n.c.", "G", "H", "n.c.", "VCC"}},
    {"126", {"1OE", "1A", "1Y", "2OE", "2A", "2Y", "GND", "3Y", "3A", "3OE", "4Y", "4A", "4OE", "VCC"}},
    {"109", {"1~RD", "1J", "1~K", "1CP", "1~SD", "1Q", "1Q\u0305", "GND", "2Q\u0305", "2Q", "2~SD", "2CP", "2~K", "2J", "2~RD", "VCC"}},
    {"112", {"1~CP", "1K", "1J", "1~SD", "1Q", "1Q\u0305", "2Q\u0305", "GND", "2Q", "2~SD", "2J", "2K", "2~CP", "2~RD", "1~RD", "VCC"}},
    {"139", {"1~E", "1A0", "1A1", "1~Y0", "1~Y1", "1~Y2", "1~Y3", "GND", "2~Y3", "2~Y2", "2~Y1", "2~Y0", "2A1", "2A0", "2~E", "VCC"}},
    {"151", {"I3", "I2", "I1", "I0", "Y", "Y\u0305", "~E", "GND", "S2", "S1", "S0", "I7", "I6", "I5", "I4", "VCC"}},
    {"153", {"1~E", "S1", "1I3", "1I2", "1I1", "1I0", "1Y", "GND", "2Y", "2I0", "2I1", "2I2", "2I3", "S0", "2~E", "VCC"}},
    {"157", {"S", "1I0", "1I1", "1Y", "2I0", "2I1", "2Y", "GND", "3Y", "3I1", "3I0", "4Y", "4I1", "4I0", "~E", "VCC"}},
    {"161", {"~MR", "CP", "D0", "D1", "D2", "D3", "CEP", "GND", "~PE", "CET", "Q3", "Q2", "Q1", "Q0", "TC", "VCC"}},
    {"163", {"~MR", "CP", "D0", "D1", "D2", "D3", "CEP", "GND", "~PE", "CET", "Q3", "Q2", "Q1", "Q0", "TC", "VCC"}},
    {"165", {"~PL", "CP", "D4", "D5", "D6", "D7", "Q7\u0305", "GND", "Q7", "DS", "D0", "D1", "D2", "D3", "~CE", "VCC"}},
    {"174", {"~MR", "Q0", "D0", "D1", "Q1", "D2", "Q2", "GND", "CP", "Q3", "D3", "Q4", "D4", "D5", "Q5", "VCC"}},
    {"175", {"~MR", "Q0", "Q0\u0305", "D0", "D1", "Q1\u0305", "Q1", "GND", "CP", "Q2", "Q2\u0305", "D2", "D3", "Q3\u0305", "Q3", "VCC"}},
    {"191", {"D1", "Q1", "Q0", "~CE", "U/~D", "Q2", "Q3", "GND", "D3", "D2", "~PL", "TC", "~RC", "CP", "D0", "VCC"}},
    {"193", {"D1", "Q1", "Q0", "CPD", "CPU", "Q2", "Q3", "GND", "D3", "D2", "~PL", "~TCU", "~TCD", "MR", "D0", "VCC"}},
    {"238", {"A0", "A1", "A2", "~E1", "~E2", "E3", "Y7", "GND", "Y6", "Y5", "Y4", "Y3", "Y2", "Y1", "Y0", "VCC"}},
    {"240", {"1~OE", "1A0", "2Y0", "1A1", "2Y1", "1A2", "2Y2", "1A3", "2Y3", "GND", "2A3", "1Y3", "2A2", "1Y2", "2A1", "1Y1",
             "2A0", "1Y0", "2~OE", "VCC"}},
    {"241", {"1~OE", "1A0", "2Y0", "1A1", "2Y1", "1A2", "2Y2", "1A3", "2Y3", "GND", "2A3", "1Y3", "2A2", "1Y2", "2A1", "1Y1",
             "2A0", "1Y0", "2OE", "VCC"}},
    {"259", {"A0", "A1", "A2", "Q0", "Q1", "Q2", "Q3", "GND", "Q4", "Q5", "Q6", "Q7", "D", "~LE", "~MR", "VCC"}},
    {"273", {"~MR", "Q0", "D0", "D1", "Q1", "Q2", "D2", "D3", "Q3", "GND", "CP", "Q4", "D4", "D5", "Q5", "Q6", "D6", "D7", "Q7", "VCC"}},
    {"373", {"~OE", "Q0", "D0", "D1", "Q1", "Q2", "D2", "D3", "Q3", "GND", "LE", "Q4", "D4", "D5", "Q5", "Q6", "D6", "D7", "Q7", "VCC"}},
    {"374", {"~OE", "Q0", "D0", "D1", "Q1", "Q2", "D2", "D3", "Q3", "GND", "CP", "Q4", "D4", "D5", "Q5", "Q6", "D6", "D7", "Q7", "VCC"}},
    {"393", {"1~CP", "1MR", "1Q0", "1Q1", "1Q2", "1Q3", "GND", "2Q3", "2Q2", "2Q1", "2Q0", "2MR", "2~CP", "VCC"}},
    {"541", {"~OE1", "A0", "A1", "A2", "A3", "A4", "A5", "A6", "A7", "GND", "Y7", "Y6", "Y5", "Y4", "Y3", "Y2", "Y1", "Y0", "~OE2", "VCC"}},
    {"573", {"~OE", "D0", "D1", "D2", "D3", "D4", "D5", "D6", "D7", "GND", "LE", "Q7", "Q6", "Q5", "Q4", "Q3", "Q2", "Q1", "Q0", "VCC"}},
    {"574", {"~OE", "D0", "D1", "D2", "D3", "D4", "D5", "D6", "D7", "GND", "CP", "Q7", "Q6", "Q5", "Q4", "Q3", "Q2", "Q1", "Q0", "VCC"}},
    {"4017", {"Q5", "Q1", "Q0", "Q2", "Q6", "Q7", "Q3", "GND", "Q8", "Q4", "Q9", "~Q5-9", "~CP1", "CP0", "MR", "VCC"}},
    {"4040", {"Q11", "Q5", "Q4", "Q6", "Q3", "Q2", "Q1", "GND", "Q0", "~CP", "MR", "Q8", "Q7", "Q9", "Q10", "VCC"}},
    {"4052", {"2Y0", "2Y2", "2Z", "2Y3", "2Y1", "~E", "VEE", "GND", "S1", "S0", "1Y3", "1Y0", "1Z", "1Y1", "1Y2", "VCC"}},
    {"4053", {"2Y1", "2Y0", "3Y1", "3Z", "3Y0", "~E", "VEE", "GND", "S3", "S2", "S1", "1Y0", "1Y1", "1Z", "2Z", "VCC"}},
    // The capacitor goes on pin 9, the resistor on pin 10.
    {"4060", {"Q11", "Q12", "Q13", "Q5", "Q4", "Q6", "Q3", "GND", "CTC", "RTC", "RS", "MR", "Q8", "Q7", "Q9", "VCC"}},
    {"107", {"1J", "1Q\u0305", "1Q", "1K", "2Q", "2Q\u0305", "GND", "2J", "2~CP", "2~R", "2K", "1~CP", "1~R", "VCC"}},
    {"123", {"1~A", "1B", "1~RD", "1Q\u0305", "2Q", "2CEXT", "2REXT/CEXT", "GND", "2~A", "2B", "2~RD", "2Q\u0305", "1Q", "1CEXT",
             "1REXT/CEXT", "VCC"}},
    {"173", {"~OE1", "~OE2", "Q0", "Q1", "Q2", "Q3", "CP", "GND", "~E1", "~E2", "D3", "D2", "D1", "D0", "MR", "VCC"}},
    {"4094", {"STR", "D", "CP", "QP0", "QP1", "QP2", "QP3", "GND", "QS1", "QS2", "QP7", "QP6", "QP5", "QP4", "OE", "VCC"}},
};

inline QStringList cmosSupply(QStringList pins) {
    for (auto& s : pins) {
        if (s == "GND") s = "VSS";
        if (s == "VCC") s = "VDD";
    }
    return pins;
}

// The triple 3-input gates: 1, 2, 8 -> 9; 3, 4, 5 -> 6; 11, 12, 13 -> 10.
const QStringList k3Input{"1A", "1B", "2A", "2B", "2C", "2Y", "VSS", "1C", "1Y", "3Y", "3A", "3B", "3C", "VDD"};
// The dual monostables: the timing capacitor between CX (tied to VSS) and RXCX.
const QStringList kMonostable{"1CX", "1RXCX", "1~RST", "1+TR", "1-TR", "1Q", "1Q\u0305", "VSS",
                              "2Q\u0305", "2Q", "2-TR", "2+TR", "2~RST", "2RXCX", "2CX", "VDD"};
const QStringList kBuffer4050{"VDD", "1Y", "1A", "2Y", "2A", "3Y", "3A", "VSS", "4A", "4Y", "5A", "5Y", "NC", "6A", "6Y", "NC"};
const std::map<QString, QStringList> kCmosPins{
    {"4001", {"1A", "1B", "1Y", "2Y", "2A", "2B", "VSS", "3A", "3B", "3Y", "4Y", "4A", "4B", "VDD"}},
    {"4011", {"1A", "1B", "1Y", "2Y", "2A", "2B", "VSS", "3A", "3B", "3Y", "4Y", "4A", "4B", "VDD"}},
    {"4069", cmosSupply(kInverter)},
    {"4013", {"1Q", "1Q\u0305", "1CP", "1R", "1D", "1S", "VSS", "2S", "2D", "2R", "2CP", "2Q\u0305", "2Q", "VDD"}},
    {"4017", {"Q5", "Q1", "Q0", "Q2", "Q6", "Q7", "Q3", "VSS", "Q8", "Q4", "Q9", "CO", "~CP1", "CP0", "MR", "VDD"}},
    {"4049", kBuffer4050}, {"4050", kBuffer4050},
    {"4051", {"CH4", "CH6", "COM", "CH7", "CH5", "INH", "VEE", "VSS", "C", "B", "A", "CH3", "CH0", "CH1", "CH2", "VDD"}},
    {"4066", cmosSupply(kLogicPins.at("4066"))},
    {"4094", {"STR", "D", "CLK", "Q1", "Q2", "Q3", "Q4", "VSS", "QS", "Q'S", "Q8", "Q7", "Q6", "Q5", "OE", "VDD"}},
    {"4511", {"B", "C", "~LT", "~BI", "LE", "D", "A", "VSS", "e", "d", "c", "b", "a", "g", "f", "VDD"}},
    {"4070", {"1A", "1B", "1Y", "2Y", "2A", "2B", "VSS", "3A", "3B", "3Y", "4Y", "4A", "4B", "VDD"}},
    {"4071", {"1A", "1B", "1Y", "2Y", "2A", "2B", "VSS", "3A", "3B", "3Y", "4Y", "4A", "4B", "VDD"}},
    {"4081", {"1A", "1B", "1Y", "2Y", "2A", "2B", "VSS", "3A", "3B", "3Y", "4Y", "4A", "4B", "VDD"}},
    {"4093", {"1A", "1B", "1Y", "2Y", "2A", "2B", "VSS", "3A", "3B", "3Y", "4Y", "4A", "4B", "VDD"}},
    {"4030", {"1A", "1B", "1Y", "2Y", "2A", "2B", "VSS", "3A", "3B", "3Y", "4Y", "4A", "4B", "VDD"}},
    {"4077", {"1A", "1B", "1Y", "2Y", "2A", "2B", "VSS", "3A", "3B", "3Y", "4Y", "4A", "4B", "VDD"}},
    {"4002", {"1Y", "1A", "1B", "1C", "1D", "n.c.", "VSS", "n.c.", "2D", "2C", "2B", "2A", "2Y", "VDD"}},
    {"4012", {"1Y", "1A", "1B", "1C", "1D", "n.c.", "VSS", "n.c.", "2D", "2C", "2B", "2A", "2Y", "VDD"}},
    {"4072", {"1Y", "1A", "1B", "1C", "1D", "n.c.", "VSS", "n.c.", "2D", "2C", "2B", "2A", "2Y", "VDD"}},
    {"4082", {"1Y", "1A", "1B", "1C", "1D", "n.c.", "VSS", "n.c.", "2D", "2C", "2B", "2A", "2Y", "VDD"}},
    {"4027", {"2Q", "2Q\u0305", "2CLK", "2R", "2K", "2J", "2S", "VSS", "1S", "1J", "1K", "1R", "1CLK", "1Q\u0305", "1Q", "VDD"}},
    {"4028", {"Q4", "Q2", "Q0", "Q7", "Q9", "Q5", "Q6", "VSS", "Q8", "A", "D", "C", "B", "Q1", "Q3", "VDD"}},
    {"4020", {"Q12", "Q13", "Q14", "Q6", "Q5", "Q7", "Q4", "VSS", "Q1", "CLK", "RST", "Q9", "Q8", "Q10", "Q11", "VDD"}},
    {"4052", {"Y0", "Y2", "Y", "Y3", "Y1", "INH", "VEE", "VSS", "B", "A", "X3", "X0", "X", "X1", "X2", "VDD"}},
    {"4053", {"by", "bx", "cy", "c", "cx", "INH", "VEE", "VSS", "C", "B", "A", "ax", "ay", "a", "b", "VDD"}},
    {"4046", {"PP", "PC1", "CIN", "VCO", "INH", "C1A", "C1B", "VSS", "VCOIN", "SF", "R1", "R2", "PC2", "SIN", "Z", "VDD"}},
    {"4518", {"CLKA", "ENA", "1QA", "2QA", "3QA", "4QA", "RSTA", "VSS", "CLKB", "ENB", "1QB", "2QB", "3QB", "4QB", "RSTB", "VDD"}},
    {"4520", {"CLKA", "ENA", "1QA", "2QA", "3QA", "4QA", "RSTA", "VSS", "CLKB", "ENB", "1QB", "2QB", "3QB", "4QB", "RSTB", "VDD"}},
    {"4015", {"CLKB", "Q4B", "Q3A", "Q2A", "Q1A", "RSTA", "DA", "VSS", "CLKA", "Q4A", "Q1B", "Q2B", "Q3B", "RSTB", "DB", "VDD"}},
    {"4021", {"P8", "Q6", "Q8", "P4", "P3", "P2", "P1", "VSS", "P/S", "CLK", "SER", "Q7", "P5", "P6", "P7", "VDD"}},
    {"4023", k3Input}, {"4025", k3Input}, {"4073", k3Input}, {"4075", k3Input},
    {"4024", {"CLK", "RST", "Q7", "Q6", "Q5", "Q4", "VSS", "n.c.", "Q3", "n.c.", "Q2", "Q1", "n.c.", "VDD"}},
    {"4029", {"PE", "Q4", "J4", "J1", "~CI", "Q1", "~CO", "VSS", "B/D", "U/D", "Q2", "J2", "J3", "Q3", "CLK", "VDD"}},
    {"4040", {"Q12", "Q6", "Q5", "Q7", "Q4", "Q3", "Q2", "VSS", "Q1", "CLK", "RST", "Q9", "Q8", "Q10", "Q11", "VDD"}},
    {"4060", {"Q12", "Q13", "Q14", "Q6", "Q5", "Q7", "Q4", "VSS", "\u03c6O", "\u03c6O\u0305", "\u03c6I", "RST", "Q9", "Q8", "Q10", "VDD"}},
    {"4098", kMonostable}, {"4538", kMonostable},
    {"4543", {"LD", "C", "B", "D", "A", "PH", "BI", "VSS", "a", "b", "c", "d", "e", "g", "f", "VDD"}},
};

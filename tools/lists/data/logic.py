# 7400 families (Nexperia) and 4000B parts (TI, Nexperia).

# Type, function, pin count. Functions as the makers' datasheet titles.
TYPES = [
    ("00", "Quad 2-input NAND gate", 14),
    ("02", "Quad 2-input NOR gate", 14),
    ("04", "Hex inverter", 14),
    ("08", "Quad 2-input AND gate", 14),
    ("10", "Triple 3-input NAND gate", 14),
    ("11", "Triple 3-input AND gate", 14),
    ("14", "Hex inverting Schmitt trigger", 14),
    ("20", "Dual 4-input NAND gate", 14),
    ("27", "Triple 3-input NOR gate", 14),
    ("30", "8-input NAND gate", 14),
    ("32", "Quad 2-input OR gate", 14),
    ("74", "Dual D-type flip-flop with set and reset; positive-edge trigger", 14),
    ("86", "Quad 2-input EXCLUSIVE-OR gate", 14),
    ("107", "Dual JK flip-flop with reset; negative-edge trigger", 14),
    ("109", "Dual JK flip-flop with set and reset; positive-edge trigger", 16),
    ("112", "Dual JK flip-flop with set and reset; negative-edge trigger", 16),
    ("123", "Dual retriggerable monostable multivibrator with reset", 16),
    ("125", "Quad buffer/line driver; 3-state", 14),
    ("126", "Quad buffer/line driver; 3-state", 14),
    ("132", "Quad 2-input NAND Schmitt trigger", 14),
    ("138", "3-to-8 line decoder/demultiplexer; inverting", 16),
    ("139", "Dual 2-to-4 line decoder/demultiplexer", 16),
    ("151", "8-input multiplexer", 16),
    ("153", "Dual 4-input multiplexer", 16),
    ("157", "Quad 2-input multiplexer", 16),
    ("161", "Presettable synchronous 4-bit binary counter; asynchronous reset", 16),
    ("163", "Presettable synchronous 4-bit binary counter; synchronous reset", 16),
    ("164", "8-bit serial-in, parallel-out shift register", 14),
    ("165", "8-bit parallel-in/serial-out shift register", 16),
    ("173", "Quad D-type flip-flop; positive-edge trigger; 3-state", 16),
    ("174", "Hex D-type flip-flop with reset; positive-edge trigger", 16),
    ("175", "Quad D-type flip-flop with reset; positive-edge trigger", 16),
    ("191", "Presettable synchronous 4-bit binary up/down counter", 16),
    ("193", "Presettable synchronous 4-bit binary up/down counter", 16),
    ("238", "3-to-8 line decoder/demultiplexer", 16),
    ("240", "Octal buffer/line driver; 3-state; inverting", 20),
    ("241", "Octal buffer/line driver; 3-state", 20),
    ("244", "Octal buffer/line driver; 3-state", 20),
    ("245", "Octal bus transceiver; 3-state", 20),
    ("259", "8-bit addressable latch", 16),
    ("273", "Octal D-type flip-flop with reset; positive-edge trigger", 20),
    ("373", "Octal D-type transparent latch; 3-state", 20),
    ("374", "Octal D-type flip-flop; positive edge-trigger; 3-state", 20),
    ("393", "Dual 4-bit binary ripple counter", 14),
    ("541", "Octal buffer/line driver; 3-state", 20),
    ("573", "Octal D-type transparent latch; 3-state", 20),
    ("574", "Octal D-type flip-flop; positive edge-trigger; 3-state", 20),
    ("595", "8-bit serial-in, serial or parallel-out shift register with output latches; 3-state", 16),
    ("4017", "Johnson decade counter with 10 decoded outputs", 16),
    ("4040", "12-stage binary ripple counter", 16),
    ("4051", "8-channel analog multiplexer/demultiplexer", 16),
    ("4052", "Dual 4-channel analog multiplexer/demultiplexer", 16),
    ("4053", "Triple 2-channel analog multiplexer/demultiplexer", 16),
    ("4060", "14-stage binary ripple counter with oscillator", 16),
    ("4066", "Quad single-pole single-throw analog switch", 14),
    ("4094", "8-stage shift-and-store bus register", 16),
]
DESC = {t: d for t, d, _ in TYPES}
PINS = {t: n for t, _, n in TYPES}

# Nexperia outlines: SO and TSSOP by pin count.
SO = {14: ("SO14", "SOT108-1"), 16: ("SO16", "SOT109-1"), 20: ("SO20", "SOT163-1")}
TSSOP = {14: ("TSSOP14", "SOT402-1"), 16: ("TSSOP16", "SOT403-1"), 20: ("TSSOP20", "SOT360-1")}

FAMILIES = {
    # list name: (label, voltage range, features, types, name pattern, datasheet pattern)
    "74xxHCData": ("HC", "2.0 V to 6.0 V", "CMOS input levels",
                   [t for t, _, _ in TYPES], "74HC{t}", "74HC_HCT{t}"),
    "74xxHCTData": ("HCT", "4.5 V to 5.5 V", "TTL input levels",
                    [t for t, _, _ in TYPES if t not in ("107", "112", "4017", "4060", "259")], "74HCT{t}", "74HC_HCT{t}"),
    "74xxLVCData": ("LVC", "1.2 V to 3.6 V", "5 V tolerant inputs",
                    ["00", "02", "04", "08", "14", "32", "86", "74", "125", "126", "138", "157", "244", "245",
                     "373", "374", "541", "573", "574"], "74LVC{t}A", "74LVC{t}A"),
    "74xxLVData": ("LV", "1.0 V to 5.5 V", "Optimized for low voltage applications",
                   ["00", "02", "04", "08", "14", "32", "86", "74", "125", "138", "164", "165", "244", "245",
                    "373", "374", "573", "574", "595", "4051", "4052", "4053", "4066"], "74LV{t}", "74LV{t}"),
    "74xxAHCData": ("AHC", "2.0 V to 5.5 V", "CMOS input levels",
                    ["00", "02", "04", "08", "14", "32", "86", "74", "125", "126", "138", "164", "244", "245",
                     "373", "374", "541", "573", "574", "595"], "74AHC{t}", "74AHC_AHCT{t}"),
    "74xxAHCTData": ("AHCT", "4.5 V to 5.5 V", "TTL input levels",
                     ["00", "02", "04", "08", "14", "32", "86", "74", "125", "126", "138", "244", "245",
                      "373", "374", "541", "573", "574", "595"], "74AHCT{t}", "74AHC_AHCT{t}"),
}

NEXPERIA = "https://assets.nexperia.com/documents/data-sheet/%s.pdf"


def family(name):
    label, volts, features, types, pattern, sheet = FAMILIES[name]
    # The data sheet covers both members of a pair (74HC00; 74HCT00).
    pair = {"HC": "74HC{t}; 74HCT{t}", "HCT": "74HC{t}; 74HCT{t}", "AHC": "74AHC{t}; 74AHCT{t}",
            "AHCT": "74AHC{t}; 74AHCT{t}"}.get(label, pattern)
    records = []
    for t in types:
        n = PINS[t]
        records.append({
            "Logic": label, "Type": t, "FullName": pattern.format(t=t), "Description": DESC[t],
            "VoltageRange": volts, "TempRange": "-40 °C to +125 °C", "Features": features,
            "NumberOfPackages": 2, "PackageCode": 11,
            "Package1": "D", "PackageType1": SO[n][0], "PackageCodeNXP1": SO[n][1],
            "Package2": "PW", "PackageType2": TSSOP[n][0], "PackageCodeNXP2": TSSOP[n][1],
            "Weblink": NEXPERIA % sheet.format(t=t),
            "Source": "Nexperia %s product data sheet (document %s), %s" % (pair.format(t=t), sheet.format(t=t),
                                                                           DESC[t]),
        })
    return records


# 4000B: short name, function, pins. Every TI CD4000B part runs from 3 V to 18 V.
CMOS = [
    ("4001", "Quad 2-input NOR gate", 14),
    ("4002", "Dual 4-input NOR gate", 14),
    ("4011", "Quad 2-input NAND gate", 14),
    ("4012", "Dual 4-input NAND gate", 14),
    ("4013", "Dual D-type flip-flop", 14),
    ("4015", "Dual 4-stage static shift register", 16),
    ("4017", "Decade counter/divider with 10 decoded outputs", 16),
    ("4020", "14-stage ripple-carry binary counter/divider", 16),
    ("4021", "8-stage static shift register", 16),
    ("4023", "Triple 3-input NAND gate", 14),
    ("4024", "7-stage ripple-carry binary counter/divider", 14),
    ("4025", "Triple 3-input NOR gate", 14),
    ("4027", "Dual J-K master-slave flip-flop", 16),
    ("4028", "BCD-to-decimal decoder", 16),
    ("4029", "Presettable up/down counter, binary or BCD-decade", 16),
    ("4030", "Quad exclusive-OR gate", 14),
    ("4040", "12-stage ripple-carry binary counter/divider", 16),
    ("4046", "Micropower phase-locked loop", 16),
    ("4049U", "Hex inverting buffer/converter", 16),
    ("4050", "Hex non-inverting buffer/converter", 16),
    ("4051", "Single 8-channel analog multiplexer/demultiplexer", 16),
    ("4052", "Differential 4-channel analog multiplexer/demultiplexer", 16),
    ("4053", "Triple 2-channel analog multiplexer/demultiplexer", 16),
    ("4060", "14-stage ripple-carry binary counter/divider and oscillator", 16),
    ("4066", "Quad bilateral switch", 14),
    ("4069U", "Hex inverter", 14),
    ("4070", "Quad exclusive-OR gate", 14),
    ("4071", "Quad 2-input OR gate", 14),
    ("4072", "Dual 4-input OR gate", 14),
    ("4073", "Triple 3-input AND gate", 14),
    ("4075", "Triple 3-input OR gate", 14),
    ("4077", "Quad exclusive-NOR gate", 14),
    ("4081", "Quad 2-input AND gate", 14),
    ("4082", "Dual 4-input AND gate", 14),
    ("4093", "Quad 2-input NAND Schmitt trigger", 14),
    ("4094", "8-stage shift-and-store bus register", 16),
    ("4098", "Dual monostable multivibrator", 16),
    ("4511", "BCD-to-7-segment latch decoder driver", 16),
    ("4518", "Dual BCD up-counter", 16),
    ("4520", "Dual binary up-counter", 16),
    ("4538", "Dual precision monostable multivibrator", 16),
    ("4543", "BCD-to-7-segment latch/decoder/driver for liquid-crystal displays", 16),
]

# TI's orderable forms every part has: E = PDIP (N), M = SOIC (D).
TI_PKG = [("E", "PDIP", "N"), ("M", "SOIC", "D")]
# Nexperia HEF4000B: P = DIP (discontinued), T = SO, TT = TSSOP; SO and TSSOP kept.
NXP_HEF = ["4001", "4011", "4013", "4017", "4040", "4050", "4051", "4060", "4066", "4069U", "4071",
           "4081", "4093", "4094", "4511"]


def cmos():
    records = []
    for short, desc, n in CMOS:
        base = short + "B"
        rec = {"FullName": "CD" + base, "ShortName": short.rstrip("U"), "Description": desc + " (3 V to 18 V)",
               "Company": "TI", "NumberOfPackages": 2, "PinningForPackage": 11,
               "Weblink": "https://www.ti.com/lit/ds/symlink/cd%s.pdf" % base.lower(),
               "Source": "Texas Instruments CD%s data sheet, CMOS %s" % (base, desc)}
        for i, (sfx, typ, code) in enumerate(TI_PKG, 1):
            rec["Package%d" % i] = sfx
            rec["PackageType%d" % i] = "%s%d" % (typ, n)
            rec["PackageCodeTI%d" % i] = code
        records.append(rec)
    for short, desc, n in CMOS:
        if short not in NXP_HEF:
            continue
        base = short + "B"
        records.append({"FullName": "HEF" + base, "ShortName": short.rstrip("U"), "Description": desc + " (3 V to 15 V)",
                        "Company": "Nexperia", "NumberOfPackages": 2, "PinningForPackage": 11,
                        "Package1": "T", "PackageType1": SO[n][0], "PackageCodeNXP1": SO[n][1],
                        "Package2": "TT", "PackageType2": TSSOP[n][0], "PackageCodeNXP2": TSSOP[n][1],
                        "Weblink": NEXPERIA % ("HEF" + base),
                        "Source": "Nexperia HEF%s product data sheet, %s" % (base, desc)})
    return records


def lists():
    out = {name: family(name) for name in FAMILIES}
    out["4000-series"] = cmos()
    return out

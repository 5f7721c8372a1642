# SMD packages.

MCHP = "https://www.microchip.com/en-us/product/%s"

# ---- SMD packages ------------------------------------------------------------

# Nominal body length and width of the EIA chip size codes and their metric
# equivalents (IEC 60115-8 for resistors, EIA-198 and IEC 60384-21/-22 for
# ceramic capacitors; chip inductors use the same codes).
PASSIVE = {  # inch code: (metric code, length in, length mm, width in, width mm)
    "01005": ("0402", "0.016", "0.4", "0.008", "0.2"),
    "0201": ("0603", "0.024", "0.6", "0.012", "0.3"),
    "0402": ("1005", "0.04", "1.0", "0.02", "0.5"),
    "0603": ("1608", "0.063", "1.6", "0.031", "0.8"),
    "0805": ("2012", "0.079", "2.0", "0.049", "1.25"),
    "1008": ("2520", "0.098", "2.5", "0.079", "2.0"),
    "1206": ("3216", "0.126", "3.2", "0.063", "1.6"),
    "1210": ("3225", "0.126", "3.2", "0.098", "2.5"),
    "1808": ("4520", "0.177", "4.5", "0.079", "2.0"),
    "1812": ("4532", "0.177", "4.5", "0.126", "3.2"),
    "2010": ("5025", "0.197", "5.0", "0.098", "2.5"),
    "2220": ("5750", "0.225", "5.7", "0.197", "5.0"),
    "2512": ("6332", "0.25", "6.3", "0.126", "3.2"),
}


SIZE_DOCS = {
    "resistor": "IEC 60115-8, Fixed resistors for use in electronic equipment, Part 8: "
                "Fixed surface mount resistors (size code table); EIA chip size codes",
    "capacitor": "EIA-198, Ceramic dielectric capacitors classes I, II, III and IV (chip size codes); "
                 "IEC 60384-21 and IEC 60384-22, surface mount multilayer ceramic capacitors",
    "inductor": "EIA-198 chip size code table (the codes of the capacitors and resistors, used for chip inductors)",
}


def passive(codes, kind):
    out = []
    for c in codes:
        m, i1, m1, i2, m2 = PASSIVE[c]
        out.append({"InchCode": c, "MetricCode": m, "Inch1": i1, "MM1": m1, "Inch2": i2, "MM2": m2,
                    "Source": SIZE_DOCS[kind]})
    return out


def ic(name, inch, mm, example, outline, picture=None):
    return {"PackageName": name, "FullName": picture or name, "TypicalDimensionsINCH": inch, "TypicalDimensionsMM": mm,
            "MicrochipExample": example, "MicrochipWeblink": MCHP % example,
            "Source": "JEDEC %s outline; Microchip %s data sheet, package drawing" % (outline, example)}


def ic_packages():
    # Body length by overall width across the leads, nominal, from the JEDEC
    # outlines named per row (the examples' Microchip package drawings agree).
    return [
        ic("SOT-23-3", "0.114 x 0.094", "2.90 x 2.40", "MCP1700", outline="TO-236"),
        ic("SOT-23-5", "0.114 x 0.110", "2.90 x 2.80", "MCP6001", outline="MO-178"),
        ic("SOT-23-6", "0.114 x 0.110", "2.90 x 2.80", "PIC10F200", outline="MO-178"),
        ic("MSOP-8", "0.118 x 0.193", "3.00 x 4.90", "MCP6002", outline="MO-187"),
        ic("SOIC-8", "0.193 x 0.236", "4.90 x 6.00", "MCP6002", outline="MS-012"),  # 3.90 mm body
        ic("SOIC-14", "0.341 x 0.236", "8.65 x 6.00", "MCP6004", outline="MS-012"),
        ic("SOIC-16", "0.390 x 0.236", "9.90 x 6.00", "MCP3008", outline="MS-012"),
        ic("SOIC-18", "0.453 x 0.406", "11.50 x 10.30", "PIC16F628A", outline="MS-013"),  # 7.50 mm body
        ic("SOIC-20", "0.504 x 0.406", "12.80 x 10.30", "PIC16F690", outline="MS-013"),
        ic("SOIC-28", "0.705 x 0.406", "17.90 x 10.30", "PIC16F886", outline="MS-013"),
        ic("TSSOP-8", "0.118 x 0.252", "3.00 x 6.40", "24LC256", outline="MO-153"),  # 4.40 mm body
        ic("TSSOP-14", "0.197 x 0.252", "5.00 x 6.40", "MCP6004", outline="MO-153"),
        # The 20-lead TSSOP outline is drawn under its Nexperia code.
        ic("TSSOP-20", "0.256 x 0.252", "6.50 x 6.40", "MCP2515", picture="SOT360-1", outline="MO-153"),
        ic("SSOP-20", "0.283 x 0.307", "7.20 x 7.80", "PIC16F690", outline="MO-150"),  # 5.30 mm body
        ic("TQFP-32", "0.354 x 0.354", "9.00 x 9.00", "ATmega328P", outline="MS-026"),  # 7 x 7 mm body
        ic("TQFP-44", "0.472 x 0.472", "12.00 x 12.00", "PIC18F4550", outline="MS-026"),  # 10 x 10 mm body
        ic("TQFP-64", "0.472 x 0.472", "12.00 x 12.00", "PIC32MX795F512H", outline="MS-026"),  # 10 x 10 mm body
        ic("TQFP-100", "0.551 x 0.551", "14.00 x 14.00", "PIC32MX795F512L", outline="MS-026"),  # 12 x 12 mm body
        # Low-profile quad flat (1.4 mm thick), 0.5 mm pitch: Atmel/Microchip SAM4S
        # datasheet (64-lead LQFP "B", 100-lead LQFP "C") and SAM3X datasheet (144-lead LQFP).
        ic("LQFP-64", "0.472 x 0.472", "12.00 x 12.00", "ATSAM4S16B", outline="MS-026"),  # 10 x 10 mm body
        ic("LQFP-100", "0.630 x 0.630", "16.00 x 16.00", "ATSAM4S16C", outline="MS-026"),  # 14 x 14 mm body
        ic("LQFP-144", "0.866 x 0.866", "22.00 x 22.00", "ATSAM3X8E", outline="MS-026"),  # 20 x 20 mm body
        # Leadless packages, body size (the pads end at the body edge), from the
        # examples' Microchip package drawings: 20-lead QFN 4x4 (ML), 28-lead QFN
        # 6x6 (ML), 32-pad VQFN 5x5 (MU), 44-lead QFN 8x8 (ML), 64-lead QFN 9x9 (MR),
        # 8-lead DFN 2x3 (MC).
        ic("QFN-20", "0.157 x 0.157", "4.00 x 4.00", "PIC16F690", outline="MO-220"),
        ic("QFN-28", "0.236 x 0.236", "6.00 x 6.00", "PIC16F886", outline="MO-220"),
        ic("QFN-32", "0.197 x 0.197", "5.00 x 5.00", "ATmega328P", outline="MO-220"),
        ic("QFN-44", "0.315 x 0.315", "8.00 x 8.00", "PIC18F4550", outline="MO-220"),
        ic("QFN-64", "0.354 x 0.354", "9.00 x 9.00", "PIC32MX795F512H", outline="MO-220"),
        ic("DFN-8", "0.079 x 0.118", "2.00 x 3.00", "MCP6002", outline="MO-229"),
        # Ball grid arrays, 0.8 mm pitch, body size: SAMA5D2 datasheet (289-ball
        # TFBGA) and SAMA5D3 datasheet (324-ball LFBGA).
        ic("BGA-289", "0.551 x 0.551", "14.00 x 14.00", "ATSAMA5D27", outline="MO-275"),
        ic("BGA-324", "0.591 x 0.591", "15.00 x 15.00", "ATSAMA5D36", outline="MO-275"),
        # Length by width across the leads, 0.65 mm pitch; Microchip's 5-lead SC70
        # (LT) and 6-lead SC70 drawings.
        ic("SC-70-5", "0.079 x 0.083", "2.00 x 2.10", "MCP6001", outline="MO-203 AA"),
        ic("SC-70-6", "0.079 x 0.083", "2.00 x 2.10", "MCP4017", outline="MO-203 AB"),  # (SOT-363)
    ]


def power_packages():
    return [
        ic("SOT-89", "0.177 x 0.163", "4.50 x 4.15", "MCP1700", outline="TO-243"),
        ic("SOT-223", "0.256 x 0.276", "6.50 x 7.00", "MCP1826", outline="TO-261"),
        ic("DDPAK", "0.398 x 0.602", "10.10 x 15.30", "MCP1826", outline="TO-263"),
        # Body width by overall length, the middle of the JEDEC TO-252AA limits
        # (E 6.35-6.73, H 9.40-10.41 mm); Microchip LR8 datasheet, 3-lead TO-252 (K4).
        ic("DPAK", "0.257 x 0.390", "6.54 x 9.91", "LR8", outline="TO-252"),
        # Three-lead D2PAK, same body as the five-lead one; Microchip MIC29150 datasheet (3-lead TO-263, U).
        ic("D2PAK", "0.398 x 0.602", "10.10 x 15.30", "MIC29150", outline="TO-263"),
    ]


def lists():
    return {
        "resistor-packages": passive(["01005", "0201", "0402", "0603", "0805", "1206", "1210", "1812", "2010", "2512"], "resistor"),
        "capacitor-packages": passive(["01005", "0201", "0402", "0603", "0805", "1206", "1210", "1808", "1812", "2220"], "capacitor"),
        "inductor-packages": passive(["0201", "0402", "0603", "0805", "1008", "1206", "1210", "1812"], "inductor"),
        "ic-packages": ic_packages(),
        "power-packages": power_packages(),
    }

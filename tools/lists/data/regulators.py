# Linear regulators.
#
# Limits are the datasheet's ratings; dropout and quiescent current are its
# typical figures (a maximum only where the description says so). A figure we
# could not confirm is left out, and the screen reads "n/a". Negative
# regulators give their voltages with the sign, the smaller magnitude as "min".

TI = "https://www.ti.com/lit/ds/symlink/%s.pdf"
ST = "https://www.st.com/resource/en/datasheet/%s.pdf"
ONSEMI = "https://www.onsemi.com/pdf/datasheet/%s.pdf"
MCHP = "https://www.microchip.com/en-us/product/%s"

# TI package codes and the outline each stands for.
PKG_TI = {"NDE": "TO-220", "KCS": "TO-220", "KTT": "TO-263", "DCY": "SOT-223", "LP": "TO-92", "DBV": "SOT-23-5",
          "D": "SOIC-8", "NDP": "TO-252", "KVU": "TO-252", "PK": "SOT-89", "NGN": "WSON-8", "DRJ": "SON-8"}

# The package drawings are plain outlines without a maker's code, so every
# maker's parts name the same ones; they carry the prefix of the first set.
DRAWINGS = "TI"


TI_DOC = "Texas Instruments "
# The data sheet behind each address, by the address's last part.
DOCS = {
    "ua78": TI_DOC + "SLVS056, uA78xx Fixed Positive Voltage Regulators",
    "lm317": TI_DOC + "SLVS044Z, LM317 3-Pin Adjustable Regulator",
    "lm350": TI_DOC + "LM350 3-A Adjustable Regulator data sheet",
    "tl783": TI_DOC + "SLVS036, TL783 High-Voltage Adjustable Regulator",
    "lm1117": TI_DOC + "SNOS412Q, LM1117 800-mA Low-Dropout Linear Regulator",
    "tlv1117": TI_DOC + "SLVS561O, TLV1117 Adjustable and Fixed Low-Dropout Voltage Regulator",
    "ua78m": TI_DOC + "SLVS059V, UA78M 500-mA Fixed Positive Voltage Regulators",
    "ua78l": TI_DOC + "SLVS010X, UA78L 100-mA Fixed Positive Voltage Regulators",
    "lm317l": TI_DOC + "SLCS144F, LM317L 100-mA Adjustable Positive Regulator",
    "lm340": TI_DOC + "SNOSBT0, LM340, LM340A and LM7805 Family Wide VIN 1.5-A Fixed Voltage Regulators",
    "lm2940-n": TI_DOC + "LM2940x 1-A Low Dropout Regulator data sheet",
    "lm2937": TI_DOC + "SNVS100F, LM2937 500-mA Low Dropout Regulator",
    "lm1085": TI_DOC + "LM1085 3-A Low Dropout Positive Regulators data sheet",
    "lm1086": TI_DOC + "LM1086 1.5-A Low Dropout Positive Regulators data sheet",
    "lp2950": TI_DOC + "SLVS582, LP2950 and LP2951 Adjustable Micropower Voltage Regulators",
    "lp2951": TI_DOC + "SLVS582, LP2950 and LP2951 Adjustable Micropower Voltage Regulators",
    "lp2985": TI_DOC + "SLVS522, LP2985 150-mA Low-Noise Low-Dropout Regulator with Shutdown",
    "lp5907": TI_DOC + "SNVS798, LP5907 250-mA Ultra-Low-Noise Low-IQ LDO",
    "MCP1700": "Microchip DS20001826, MCP1700 Low Quiescent Current LDO",
    "MCP1702": "Microchip DS22008, MCP1702 250 mA Low Quiescent Current LDO Regulator",
    "l78": "STMicroelectronics DocID2143, L78 Positive voltage regulator ICs",
    "l78l": "STMicroelectronics DocID2145, L78L Positive voltage regulators",
    "ld1117": "STMicroelectronics LD1117 data sheet, Low drop fixed and adjustable positive voltage regulators",
    "ld1086": "STMicroelectronics DocID6739, LD1086 1.5 A adjustable and fixed low drop positive voltage regulator",
    "lm337": TI_DOC + "SLVS047K, LM237, LM337 3-Terminal Adjustable Regulators",
    "lm337l": TI_DOC + "LM337L 3-Terminal Adjustable Negative Regulator data sheet",
    "lm2990": TI_DOC + "SNVS093G, LM2990 Negative Low-Dropout Regulator",
    "tps723": TI_DOC + "SLVS346, TPS723xx 200-mA Negative-Output Low-Dropout Regulator",
    "lm79": TI_DOC + "LM79XX Series 3-Terminal Negative Regulators data sheet",
    "lm79l": TI_DOC + "LM79LXXAC Series 3-Terminal Negative Regulators data sheet",
    "l79": "STMicroelectronics DocID2149, L79 Negative voltage regulators",
    "mc7900-d": "onsemi MC7900/D, MC7900 Series 1.0 A Negative Voltage Regulators",
}


def reg(name, desc, pkgs, link, company=None, pins=None, **k):
    # Packages as (designation, maker's code, outline); a TI code alone finds
    # its outline. The digit code numbers the types in order. `pins`: the
    # names of pins 1, 2, 3 per package as the sheet names them (None where
    # its pin table could not be read), with the document as "PinsSource".
    rec = {"FullName": name, "Description": desc, "PackageRef": DRAWINGS, "NumberOfPackages": len(pkgs),
           "Weblink": link if link.startswith("https://") else TI % link,
           "Source": DOCS[link.rsplit("/", 1)[-1].replace(".pdf", "")]}
    if company:
        rec["Company"] = company
    codes = []
    for i, p in enumerate(pkgs, 1):
        sfx, code = p[0], p[1]
        rec["Package%d" % i] = sfx
        rec["PackageType%d" % i] = p[2] if len(p) > 2 else PKG_TI[code]
        rec["PackageCodeTI%d" % i] = code
        if pins and pins[i - 1]:
            rec["Pins%d" % i] = pins[i - 1]
        codes.append(str(i))
    rec["PackageCode"] = int("".join(codes))
    rec.update(k)
    return rec


def ua78(volts, vin_max):
    # TI SLVS056, uA78xx Fixed Positive Voltage Regulators.
    return reg("UA78%02dC" % volts, "Fixed %d-V positive voltage regulator, 1.5 A" % volts, [("KCS", "KCS")], "ua78",
               VinMaxV=vin_max, VoutMinV=str(volts), VoutMaxV=str(volts), IoutMaxA="1.5", Vref="-", VDropOut="2")


def positive():
    return [
        # TI SLVS044Z, LM317 3-Pin Adjustable Regulator.
        reg("LM317", "3-terminal adjustable positive regulator, up to 40 V input-output differential",
            [("KCS", "KCS"), ("DCY", "DCY"), ("KTT", "KTT")], "lm317", pins=("ADJ;OUT;IN", None, "ADJ;OUT;IN"),
            PinsSource="Texas Instruments SLVS044 (pins ADJ, OUT, IN); numbered as onsemi LM317/D for TO-220 and "
                       "D2PAK-3: 1 Adjust, 2 Vout, 3 Vin, heatsink on pin 2",
            VoutMinV="1.25", VoutMaxV="37", IoutMaxA="1.5", Vref="1.25", QuiescentCurrentuA="-"),
        # TI LM350 3-A Adjustable Regulator.
        reg("LM350", "3-A adjustable positive regulator", [("-", "KTT")], "lm350",
            VoutMinV="1.2", VoutMaxV="33", IoutMaxA="3", Vref="1.25", QuiescentCurrentuA="-"),
        # TI SLVS036, TL783 High-Voltage Adjustable Regulator.
        reg("TL783", "High-voltage adjustable positive regulator", [("KCS", "KCS"), ("KTT", "KTT")], "tl783",
            VoutMinV="1.25", VoutMaxV="125", IoutMaxA="0.7", Vref="1.27", QuiescentCurrentuA="-"),
        # TI SNOS412Q, LM1117 800-mA Low-Dropout Linear Regulator.
        reg("LM1117", "800-mA low-dropout linear regulator, adjustable and fixed outputs", [("MP", "DCY"), ("DT", "NDP"), ("T", "NDE"), ("S", "KTT"), ("LD", "NGN")], "lm1117",
            pins=("ADJ/GND;VOUT;VIN",) * 4 + (None,), PinsSource="Texas Instruments SNOS412Q, LM1117, Pin Functions table",
            VinMaxV="15", VoutMinV="1.25", VoutMaxV="13.8", IoutMaxA="0.8", Vref="1.25", VDropOut="1.2"),
        # TI SLVS561O, TLV1117 Adjustable and Fixed Low-Dropout Voltage Regulator.
        reg("TLV1117", "800-mA low-dropout regulator, 1.5, 1.8, 2.5, 3.3, 5 V and adjustable; dropout 1.3 V max at 800 mA",
            [("DCY", "DCY"), ("KCS", "KCS"), ("KTT", "KTT"), ("KVU", "KVU"), ("DRJ", "DRJ")], "tlv1117",
            VoutMinV="1.25", IoutMaxA="0.8", Vref="1.25"),
        reg("UA7805C", "Fixed 5-V positive voltage regulator", [("KCS", "KCS"), ("KTT", "KTT")], "ua78",
            VoutMinV="5", VoutMaxV="5", IoutMaxA="1.5", Vref="-", VDropOut="2"),
        ua78(8, "35"),
        ua78(10, "35"),
        reg("UA7812C", "Fixed 12-V positive voltage regulator", [("KCS", "KCS"), ("KTT", "KTT")], "ua78",
            VoutMinV="12", VoutMaxV="12", IoutMaxA="1.5", Vref="-", VDropOut="2"),
        ua78(15, "35"),
        ua78(24, "40"),
        # TI SLVS059V, UA78M 500-mA Fixed Positive Voltage Regulators.
        reg("UA78M33C", "Fixed 3.3-V positive voltage regulator, 500 mA", [("DCY", "DCY"), ("KVU", "KVU")], "ua78m",
            VoutMinV="3.3", VoutMaxV="3.3", IoutMaxA="0.5", Vref="-"),
        reg("UA78M05C", "Fixed 5-V positive voltage regulator, 500 mA", [("DCY", "DCY"), ("KVU", "KVU")], "ua78m",
            VoutMinV="5", VoutMaxV="5", IoutMaxA="0.5", Vref="-"),
        # TI SLVS010X, UA78L 100-mA Fixed Positive Voltage Regulators.
        reg("UA78L05AC", "Fixed 5-V positive voltage regulator, 100 mA", [("LP", "LP"), ("D", "D"), ("PK", "PK")], "ua78l",
            VoutMinV="5", VoutMaxV="5", IoutMaxA="0.1", Vref="-"),
        reg("UA78L12AC", "Fixed 12-V positive voltage regulator, 100 mA", [("LP", "LP"), ("D", "D"), ("PK", "PK")], "ua78l",
            VoutMinV="12", VoutMaxV="12", IoutMaxA="0.1", Vref="-"),
        # TI SLCS144F, LM317L 100-mA Adjustable Positive Regulator.
        reg("LM317L", "100-mA adjustable positive regulator", [("LP", "LP"), ("D", "D")], "lm317l",
            VoutMinV="1.25", IoutMaxA="0.1", Vref="1.25", QuiescentCurrentuA="-"),
        # TI SNOSBT0, LM340, LM340A and LM7805 Family Wide VIN 1.5-A Fixed Voltage Regulators.
        reg("LM7805C", "Fixed 5-V positive voltage regulator", [("T", "NDE")], "lm340",
            VoutMinV="5", VoutMaxV="5", IoutMaxA="1.5", Vref="-"),
        reg("LM7812C", "Fixed 12-V positive voltage regulator", [("T", "NDE")], "lm340",
            VoutMinV="12", VoutMaxV="12", IoutMaxA="1.5", Vref="-"),
        reg("LM7815C", "Fixed 15-V positive voltage regulator", [("T", "NDE")], "lm340",
            VoutMinV="15", VoutMaxV="15", IoutMaxA="1.5", Vref="-"),
        # TI LM2940x 1-A Low Dropout Regulator.
        reg("LM2940", "1-A low-dropout fixed regulator", [("T", "NDE"), ("S", "KTT"), ("IMP", "DCY")], "lm2940-n",
            VinMaxV="26", VoutMinV="5", VoutMaxV="15", IoutMaxA="1", Vref="-", VDropOut="0.5"),
        # TI SNVS100F, LM2937 500-mA Low Dropout Regulator.
        reg("LM2937", "500-mA low-dropout fixed regulator (400 mA in SOT-223), 5, 8, 10, 12 or 15 V, for automotive supplies",
            [("ET", "NDE"), ("ES", "KTT"), ("IMP", "DCY")], "lm2937", pins=("INPUT;GND;OUTPUT",) * 3,
            PinsSource="Texas Instruments SNVS100F, LM2937, Pin Functions table (NDE, KTT, DCY)",
            VinMaxV="26", VoutMinV="5", VoutMaxV="15", IoutMaxA="0.5", Vref="-", VDropOut="0.5",
            QuiescentCurrentuA="10 mA at 500 mA"),
        # TI LM1085 3-A Low Dropout Positive Regulators.
        reg("LM1085", "3-A low-dropout positive regulator, 3.3, 5, 12 V and adjustable; dropout 1.5 V max at 3 A",
            [("IT", "NDE"), ("IS", "KTT")], "lm1085", IoutMaxA="3", Vref="1.25", QuiescentCurrentuA="-"),
        # TI LM1086 1.5-A Low Dropout Positive Regulators.
        reg("LM1086", "1.5-A low-dropout positive regulator, 1.8 to 5 V and adjustable; dropout 1.5 V max at 1.5 A",
            [("IT", "NDE"), ("IS", "KTT")], "lm1086", pins=("ADJ/GND;VOUT;VIN",) * 2,
            PinsSource="Texas Instruments SNVS039J, LM1086, Pin Functions table (KTT/NDE)", IoutMaxA="1.5", Vref="1.25", QuiescentCurrentuA="-"),
        # TI SLVS582, LP2950 and LP2951 Adjustable Micropower Voltage Regulators.
        reg("LP2950", "100-mA low-dropout fixed regulator, 5 V", [("-50LP", "LP")], "lp2950",
            VinMaxV="30", VoutMinV="5", VoutMaxV="5", IoutMaxA="0.1", Vref="-", VDropOut="0.38",
            QuiescentCurrentuA="75 µA"),
        reg("LP2951", "100-mA low-dropout micropower regulator, fixed or adjustable, with shutdown and error flag",
            [("D", "D")], "lp2951",
            VinMaxV="30", IoutMaxA="0.1", Vref="1.235", VDropOut="0.38",
            QuiescentCurrentuA="75 µA"),
        # TI SLVS522, LP2985 150-mA Low-Noise Low-Dropout Regulator with Shutdown.
        reg("LP2985", "150-mA low-noise low-dropout regulator with shutdown", [("-xxDBV", "DBV")], "lp2985",
            VinMaxV="16", IoutMaxA="0.15", Vref="-", VDropOut="0.28"),
        # TI SNVS798, LP5907 250-mA Ultra-Low-Noise Low-IQ LDO.
        reg("LP5907", "250-mA ultra-low-noise low-dropout regulator", [("-", "DBV")], "lp5907",
            VinMinV="2.2", VinMaxV="5.5", VoutMinV="1.2", VoutMaxV="4.5", IoutMaxA="0.25", Vref="-", VDropOut="0.12",
            QuiescentCurrentuA="12 µA"),
        # Microchip DS20001826, MCP1700 Low Quiescent Current LDO.
        reg("MCP1700", "250-mA CMOS low-dropout regulator with 1.6 µA quiescent current",
            [("-xx02E/TO", "TO", "TO-92"), ("T-xx02E/TT", "TT", "SOT-23-3"), ("T-xx02E/MB", "MB", "SOT-89")], MCHP % "MCP1700", "Microchip",
            VinMinV="2.3", VinMaxV="6", VoutMinV="1.2", VoutMaxV="5", IoutMaxA="0.25", Vref="-", VDropOut="0.178",
            QuiescentCurrentuA="1.6 µA"),
        # Microchip DS22008, MCP1702 250 mA Low Quiescent Current LDO Regulator.
        reg("MCP1702", "250-mA CMOS low-dropout regulator for inputs up to 13.2 V",
            [("-xx02E/TO", "TO", "TO-92"), ("T-xx02E/TT", "TT", "SOT-23-3"), ("T-xx02E/MB", "MB", "SOT-89")], MCHP % "MCP1702", "Microchip",
            VinMinV="2.7", VinMaxV="13.2", VoutMinV="1.2", VoutMaxV="5", IoutMaxA="0.25", Vref="-", VDropOut="0.625",
            QuiescentCurrentuA="2.0 µA"),
        # ST DocID2143, L78 Positive voltage regulator ICs.
        reg("L7805C", "Fixed 5-V positive voltage regulator, 1.5 A",
            [("V", "V", "TO-220"), ("D2T", "D2T", "TO-263"), ("DT", "DT", "TO-252")],
            ST % "l78", "ST", VinMaxV="35", VoutMinV="5", VoutMaxV="5", IoutMaxA="1.5", Vref="-", VDropOut="2"),
        reg("L7812C", "Fixed 12-V positive voltage regulator, 1.5 A",
            [("V", "V", "TO-220"), ("D2T", "D2T", "TO-263"), ("DT", "DT", "TO-252")],
            ST % "l78", "ST", VinMaxV="35", VoutMinV="12", VoutMaxV="12", IoutMaxA="1.5", Vref="-", VDropOut="2"),
        # ST DocID2145, L78L Positive voltage regulators.
        reg("L78L05AC", "Fixed 5-V positive voltage regulator, 100 mA", [("Z", "Z", "TO-92"), ("UTR", "U", "SOT-89")], ST % "l78l", "ST",
            VoutMinV="5", VoutMaxV="5", IoutMaxA="0.1", Vref="-"),
        # ST LD1117 Low drop fixed and adjustable positive voltage regulators.
        reg("LD1117", "800-mA low-dropout regulator, fixed and adjustable", [("S", "S", "SOT-223"), ("DT", "DT", "TO-252")], ST % "ld1117",
            "ST", IoutMaxA="0.8", Vref="1.25", VDropOut="1"),
        # ST DocID6739, LD1086 1.5 A adjustable and fixed low drop positive voltage regulator.
        reg("LD1086", "1.5-A low-dropout regulator, 1.8 to 12 V and adjustable",
            [("V", "V", "TO-220"), ("D2T", "D2T", "TO-263"), ("DT", "DT", "TO-252")], ST % "ld1086", "ST",
            IoutMaxA="1.5", Vref="1.25", VDropOut="1.3"),
    ]


def negative():
    return [
        # TI SLVS047K, LM237, LM337 3-Terminal Adjustable Regulators.
        reg("LM337", "3-terminal adjustable negative regulator", [("KCS", "KCS"), ("KTT", "KTT")], "lm337",
            VoutMinV="-1.2", VoutMaxV="-37", IoutMaxA="1.5", Vref="-1.25", QuiescentCurrentuA="-"),
        # TI LM337L 3-Terminal Adjustable Negative Regulator.
        reg("LM337L", "100-mA adjustable negative regulator", [("Z", "LP"), ("M", "D")], "lm337l",
            VoutMinV="-1.2", VoutMaxV="-37", IoutMaxA="0.1", Vref="-1.25", QuiescentCurrentuA="-"),
        # TI SNVS093G, LM2990 Negative Low-Dropout Regulator: quiescent current
        # typically 1 mA at 1 A with more than 3 V across (9 mA in dropout).
        reg("LM2990", "1-A low-dropout negative regulator, fixed -5, -5.2, -12 or -15 V",
            [("T", "NDE"), ("S", "KTT")], "lm2990",
            VinMaxV="-26", VoutMinV="-5", VoutMaxV="-15", IoutMaxA="1", Vref="-", VDropOut="0.6",
            QuiescentCurrentuA="1 mA at 1 A"),
        # TI SLVS346, TPS723xx 200-mA Negative-Output Low-Dropout Regulator.
        reg("TPS72301", "200-mA low-noise negative low-dropout regulator, adjustable", [("DBV", "DBV")], "tps723",
            VinMinV="-2.7", VinMaxV="-10", IoutMaxA="0.2", Vref="-1.186"),
        # TI LM79XX Series 3-Terminal Negative Regulators.
        lm79(5),
        lm79(12),
        lm79(15),
        # TI LM79LXXAC Series 3-Terminal Negative Regulators.
        lm79l(5),
        lm79l(12),
        lm79l(15),
        # ST DocID2149, L79 Negative voltage regulators.
        l79(5, [("V", "V", "TO-220"), ("D2T", "D2T", "TO-263")]),
        l79(8, [("V", "V", "TO-220")]),
        l79(12, [("V", "V", "TO-220"), ("D2T", "D2T", "TO-263")]),
        l79(15, [("V", "V", "TO-220")]),
        # onsemi MC7900/D, MC7900 Series 1.0 A Negative Voltage Regulators.
        mc79(5),
        mc79(12),
        mc79(15),
    ]


def lm79(volts):
    return reg("LM79%02dC" % volts, "Fixed -%d-V negative voltage regulator, 1.5 A" % volts, [("T", "NDE")], "lm79",
               VoutMinV="-%d" % volts, VoutMaxV="-%d" % volts, IoutMaxA="1.5", Vref="-")


def lm79l(volts):
    return reg("LM79L%02dAC" % volts, "Fixed -%d-V negative voltage regulator, 100 mA" % volts,
               [("Z", "LP"), ("M", "D")], "lm79l",
               VoutMinV="-%d" % volts, VoutMaxV="-%d" % volts, IoutMaxA="0.1", Vref="-")


def l79(volts, pkgs):
    return reg("L79%02dC" % volts, "Fixed -%d-V negative voltage regulator, 1.5 A" % volts, pkgs, ST % "l79", "ST",
               VinMaxV="-35", VoutMinV="-%d" % volts, VoutMaxV="-%d" % volts, IoutMaxA="1.5", Vref="-")


def mc79(volts):
    return reg("MC79%02dC" % volts, "Fixed -%d-V negative voltage regulator, 1 A" % volts, [("T", "T", "TO-220")],
               ONSEMI % "mc7900-d", "onsemi", pins=("Ground;Input;Output",),
               PinsSource="onsemi MC7900/D, MC7900 Series, page 1 pin assignment (TO-220, case 221AB)", VinMaxV="-35", VoutMinV="-%d" % volts, VoutMaxV="-%d" % volts,
               IoutMaxA="1", Vref="-")


def lists():
    return {"power-linear": positive() + negative()}

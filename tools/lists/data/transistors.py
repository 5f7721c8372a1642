# Bipolar transistors and MOSFETs, each record with the maker's data sheet it comes from.
#
# A bipolar record's package code is the NXP outline code of its package, also for other
# makers' parts (SOT54 is TO-92, SOT32 is TO-126, SOT78 is TO-220AB): the screen shows it
# and names the pinning, symbol and outline pictures after it.
#
# TO-92 parts come in two pin orders, so they carry two codes: SOT54 for the ones with the
# collector on pin 1 (the BC types, onsemi's P2N2222A: C-B-E), TO92 for the JEDEC-style ones
# with the emitter on pin 1 (2N, PN and MPS types: E-B-C). TO-126 parts are all E-C-B, TO-220
# ones B-C-E, SOT23 B-E-C, SOT223 B-C-E and SOT89 E-C-B, each as its data sheet's pinning.
TO92_EBC = "TO92"

NEXPERIA = "https://assets.nexperia.com/documents/data-sheet/%s.pdf"
ONSEMI = "https://www.onsemi.com/pdf/datasheet/%s-d.pdf"
ST = "https://www.st.com/resource/en/datasheet/%s.pdf"
INFINEON = "https://www.infineon.com/dgdl/%s"
VISHAY = "https://www.vishay.com/docs/%s"
AOS = "https://www.aosmd.com/res/datasheets/%s.pdf"


def nexperia(doc, title):
    return "Nexperia %s, %s" % (doc, title), NEXPERIA % doc


def onsemi(doc, title):
    return "onsemi %s/D, %s" % (doc, title), ONSEMI % doc.lower()


def st(part, title):
    return "STMicroelectronics %s data sheet, %s" % (part, title), ST % part.lower()


# Nexperia's general-purpose series: gain groups and their hFE at IC = 2 mA, VCE = 5 V.
GAIN = {"A": "110 - 220", "B": "200 - 450", "C": "420 - 800"}
GAIN_PNP = {"A": "125 - 250", "B": "220 - 475", "C": "420 - 800"}
# BC807/BC817 at IC = 100 mA, VCE = 1 V.
GAIN_16 = {"-": "100 - 600", "-16": "100 - 250", "-25": "160 - 400", "-40": "250 - 600"}
# The BCP5x/BCX5x medium power series at IC = 150 mA, VCE = 2 V.
GAIN_10 = {"-": "63 - 250", "-10": "63 - 160", "-16": "100 - 250"}

AMBIENT = "-65 °C to +150 °C"
# The NXP/Nexperia BC847 and BC847/BC547 series sheets: Tamb -55 °C to +150 °C
# (storage -65 °C to +150 °C).
AMBIENT_55 = "-55 °C to +150 °C"
JUNCTION_55 = "-55 °C to +150 °C (junction)"
JUNCTION_65 = "-65 °C to +150 °C (junction)"


def bjt(logic, name, desc, sheet, vcbo, vceo, vebo, ic, pkg, gains, ptot=None, ibm=None, temp=None,
        company=None, symbol="NO"):
    """One part; `gains` lists (package suffix, hFE) per variant, all in the one package `pkg`."""
    source, link = sheet
    rec = {"LogicFunction": logic, "FullName": name, "Description": desc, "MaxCollectorEmitterVoltage": vceo,
           "MaxEmitterBaseVoltage": vebo, "MaxCollectorCurrent": ic, "UseSpecificLogicSymbol": symbol,
           "NumberOfPackages": len(gains), "PackageCode": int("1" * len(gains)),
           "TotalPowerDissipationCode": int("1" * len(gains)), "PackageCodeNXP1": pkg, "Weblink": link,
           "Source": source}
    for key, value in (("MaxCollectorBaseVoltage", vcbo), ("TotalPowerDissipation1", ptot), ("PeakBaseCurrent", ibm),
                       ("AmbientTempRange", temp), ("Company", company)):
        if value:
            rec[key] = value
    for i, (sfx, h) in enumerate(gains, 1):
        rec["Package%d" % i] = sfx
        rec["HfeCurrentGain%d" % i] = h
    return rec


# Data sheets that cover an NPN part and its PNP complement.
MJE3055_SHEET = onsemi("MJE2955T", "MJE2955T (PNP), MJE3055T (NPN) complementary silicon plastic power transistors, Rev. 12")
D44H_SHEET = onsemi("D44H", "D44H series (NPN), D45H series (PNP) complementary silicon power transistors")


def pick(table, keys):
    return [(k, table[k]) for k in keys]


def one(h):
    return [("-", h)]


def npn():
    gp = "NPN general-purpose transistor"
    sw = "NPN switching transistor"
    hv = "NPN high-voltage transistor"
    mp = "NPN medium power transistor, 1 A"
    pw = "NPN power transistor"
    dar = "NPN Darlington power transistor"
    s546 = ("Nexperia BC546; BC547; BC548 product data sheet", NEXPERIA % "BC546_BC547_BC548")
    s547 = nexperia("BC847_BC547_SER", "BC847/BC547 series, 45 V, 100 mA NPN general-purpose transistors")
    s846 = nexperia("BC846_SER", "BC846 series, 65 V, 100 mA NPN general-purpose transistors, Rev. 9")
    s847 = nexperia("BC847_SER", "BC847 series, 45 V, 100 mA NPN general-purpose transistors, Rev. 8, 20 August 2012")
    s848 = nexperia("BC848_SER", "BC848 series, 30 V, 100 mA NPN general-purpose transistors")
    s54 = nexperia("BCP54_BCX54_BC54PA", "BCP54; BCX54; BC54PA, 45 V, 1 A NPN medium power transistors, Rev. 8")
    s55 = nexperia("BCP55_BCX55_BC55PA", "BCP55; BCX55; BC55PA, 60 V, 1 A NPN medium power transistors")
    s56 = nexperia("BCP56_BCX56_BC56PA", "BCP56; BCX56; BC56PA, 80 V, 1 A NPN medium power transistors, Rev. 9")
    tip31 = onsemi("TIP31A", "TIP31, TIP31A, TIP31B, TIP31C (NPN) complementary silicon plastic power transistors")
    tip41 = onsemi("TIP41A", "TIP41, TIP41A, TIP41B, TIP41C (NPN) complementary silicon plastic power transistors")
    tip120 = onsemi("TIP120", "TIP120, TIP121, TIP122 (NPN) plastic medium-power complementary silicon transistors")
    bd = st("BD139", "BD135 - BD136 - BD139 - BD140 complementary low voltage transistor")
    return [
        bjt("NPN", "BC546", gp, s546, "80 V", "65 V", "6 V", "100 mA", "SOT54", pick(GAIN, "AB"), "500 mW"),
        bjt("NPN", "BC547", gp, s547, "50 V", "45 V", "6 V", "100 mA", "SOT54", pick(GAIN, "ABC"), "500 mW", "100 mA",
            AMBIENT_55),
        bjt("NPN", "BC548", gp, s546, "30 V", "30 V", "5 V", "100 mA", "SOT54", pick(GAIN, "ABC"), "500 mW"),
        bjt("NPN", "BC846", gp, s846, "80 V", "65 V", "6 V", "100 mA", "SOT23", pick(GAIN, "AB"), "250 mW"),
        bjt("NPN", "BC847", gp, s847, "50 V", "45 V", "6 V", "100 mA", "SOT23", pick(GAIN, "ABC"), "250 mW", "100 mA",
            AMBIENT_55),
        bjt("NPN", "BC848", gp, s848, "30 V", "30 V", "5 V", "100 mA", "SOT23", pick(GAIN, "ABC"), "250 mW"),
        bjt("NPN", "BC817", "NPN general-purpose transistor, 500 mA",
            nexperia("BC817_SER", "BC817 series, 45 V, 500 mA NPN general-purpose transistors, Rev. 8"),
            "50 V", "45 V", "5 V", "500 mA", "SOT23", pick(GAIN_16, ["-", "-16", "-25", "-40"]), "250 mW", "200 mA"),
        bjt("NPN", "PMBT3904", sw, nexperia("PMBT3904", "PMBT3904 NPN switching transistor"),
            "60 V", "40 V", "6 V", "200 mA", "SOT23", one("100 - 300"), "250 mW"),
        bjt("NPN", "2N3904", sw, nexperia("2N3904", "2N3904 NPN switching transistor"),
            "60 V", "40 V", "6 V", "200 mA", TO92_EBC, one("100 - 300")),
        bjt("NPN", "PMBT2222A", sw, nexperia("PMBT2222_PMBT2222A", "PMBT2222; PMBT2222A NPN switching transistors"),
            "75 V", "40 V", "6 V", "600 mA", "SOT23", one("100 - 300"), "250 mW"),
        bjt("NPN", "PN2222A", sw, nexperia("PN2222A", "PN2222A NPN switching transistor"),
            "75 V", "40 V", "6 V", "600 mA", TO92_EBC, one("100 - 300"), "500 mW"),
        bjt("NPN", "PMBT4401", sw, nexperia("PMBT4401", "PMBT4401 NPN switching transistor, 2004 Jan 21"),
            "60 V", "40 V", "6 V", "600 mA", "SOT23", one("100 - 300 (IC 150 mA)"), "250 mW", "200 mA", AMBIENT),
        bjt("NPN", "BCP54", mp, s54, "45 V", "45 V", "5 V", "1 A", "SOT223", pick(GAIN_10, ["-", "-10", "-16"])),
        bjt("NPN", "BCX54", mp, s54, "45 V", "45 V", "5 V", "1 A", "SOT89", pick(GAIN_10, ["-", "-10", "-16"])),
        bjt("NPN", "BCP55", mp, s55, "60 V", "60 V", "5 V", "1 A", "SOT223", pick(GAIN_10, ["-", "-10", "-16"])),
        bjt("NPN", "BCX55", mp, s55, "60 V", "60 V", "5 V", "1 A", "SOT89", pick(GAIN_10, ["-", "-10", "-16"])),
        bjt("NPN", "BCP56", mp, s56, "100 V", "80 V", "5 V", "1 A", "SOT223", pick(GAIN_10, ["-", "-10", "-16"])),
        bjt("NPN", "BCX56", mp, s56, "100 V", "80 V", "5 V", "1 A", "SOT89", pick(GAIN_10, ["-", "-10", "-16"])),
        bjt("NPN", "BC337", "NPN amplifier transistor, 800 mA", onsemi("BC337", "BC337, BC337-25, BC337-40 amplifier transistors"),
            "50 V", "45 V", "5 V", "800 mA", "SOT54",
            [("-", "100 - 630"), ("-25", "160 - 400"), ("-40", "250 - 630")], "625 mW", temp=JUNCTION_55, company="onsemi"),
        bjt("NPN", "2N4401", sw, onsemi("2N4401", "2N4401 general purpose transistor NPN"),
            "60 V", "40 V", "6 V", "600 mA", TO92_EBC, one("100 - 300 (IC 150 mA)"), "625 mW", temp=JUNCTION_55,
            company="onsemi"),
        bjt("NPN", "2N5551", "NPN amplifier transistor, 160 V", onsemi("2N5550", "2N5550, 2N5551 amplifier transistors"),
            "180 V", "160 V", "6 V", "600 mA", TO92_EBC, one("80 - 250 (IC 10 mA)"), "625 mW", temp=JUNCTION_55,
            company="onsemi"),
        bjt("NPN", "P2N2222A", "NPN amplifier transistor", onsemi("P2N2222A", "P2N2222A amplifier transistors"),
            "75 V", "40 V", "6 V", "600 mA", "SOT54", one("100 - 300 (IC 150 mA)"), "625 mW", temp=JUNCTION_55,
            company="onsemi"),
        bjt("NPN", "MMBT3904", "NPN general purpose transistor",
            onsemi("MMBT3904LT1", "MMBT3904L general purpose transistor NPN"),
            "60 V", "40 V", "6 V", "200 mA", "SOT23", one("100 - 300 (IC 10 mA)"), "225 mW", company="onsemi"),
        bjt("NPN", "MMBT2222A", "NPN general purpose transistor",
            onsemi("MMBT2222LT1", "MMBT2222L, MMBT2222AL general purpose transistors NPN"),
            "75 V", "40 V", "6 V", "600 mA", "SOT23", one("100 - 300 (IC 150 mA)"), "225 mW", company="onsemi"),
        bjt("NPN", "MMBT5551", "NPN high voltage transistor, 160 V",
            onsemi("MMBT5550LT1", "MMBT5550L, MMBT5551L high voltage transistors NPN, Rev. 10"),
            "180 V", "160 V", "6 V", "600 mA", "SOT23", one("80 - 250 (IC 10 mA)"), "225 mW", temp=JUNCTION_55,
            company="onsemi"),
        bjt("NPN", "MPSA42", hv, onsemi("MPSA42", "MPSA42 high voltage transistor NPN"),
            "300 V", "300 V", "6 V", "500 mA", TO92_EBC, one("min. 40 (IC 10 mA)"), "625 mW", company="onsemi"),
        bjt("NPN", "MMBTA42", hv, onsemi("MMBTA42LT1", "MMBTA42L, MMBTA43L high voltage transistors NPN"),
            "300 V", "300 V", "6 V", "500 mA", "SOT23", one("min. 40 (IC 10 mA)"), "225 mW", temp=JUNCTION_55,
            company="onsemi"),
        bjt("NPN", "PZT2222A", "NPN silicon planar epitaxial transistor, SOT-223",
            onsemi("PZT2222AT1", "PZT2222A NPN silicon planar epitaxial transistor"),
            "75 V", "40 V", "6 V", "600 mA", "SOT223", one("100 - 300 (IC 150 mA)"), "1.5 W", company="onsemi"),
        bjt("NPN", "TIP31A", pw, tip31, "60 V", "60 V", "5 V", "3 A", "SOT78", one("10 - 50 (IC 3 A)"),
            "40 W (Tcase 25 °C)", temp=JUNCTION_65, company="onsemi"),
        bjt("NPN", "TIP31C", pw, tip31, "100 V", "100 V", "5 V", "3 A", "SOT78", one("10 - 50 (IC 3 A)"),
            "40 W (Tcase 25 °C)", temp=JUNCTION_65, company="onsemi"),
        bjt("NPN", "TIP41A", pw, tip41, "60 V", "60 V", "5 V", "6 A", "SOT78", one("15 - 75 (IC 3 A)"),
            "65 W (Tcase 25 °C)", temp=JUNCTION_65, company="onsemi"),
        bjt("NPN", "TIP41C", pw, tip41, "100 V", "100 V", "5 V", "6 A", "SOT78", one("15 - 75 (IC 3 A)"),
            "65 W (Tcase 25 °C)", temp=JUNCTION_65, company="onsemi"),
        bjt("NPN", "TIP120", dar, tip120, "60 V", "60 V", "5 V", "5 A", "SOT78", one("min. 1000 (IC 0.5 A and 3 A)"),
            "65 W (Tcase 25 °C)", temp=JUNCTION_65, company="onsemi", symbol="darlington"),
        bjt("NPN", "TIP121", dar, tip120, "80 V", "80 V", "5 V", "5 A", "SOT78", one("min. 1000 (IC 0.5 A and 3 A)"),
            "65 W (Tcase 25 °C)", temp=JUNCTION_65, company="onsemi", symbol="darlington"),
        bjt("NPN", "TIP122", dar, tip120, "100 V", "100 V", "5 V", "5 A", "SOT78", one("min. 1000 (IC 0.5 A and 3 A)"),
            "65 W (Tcase 25 °C)", temp=JUNCTION_65, company="onsemi", symbol="darlington"),
        bjt("NPN", "MJE3055T", pw, MJE3055_SHEET,
            "70 V", "60 V", "5 V", "10 A", "SOT78", one("20 - 100 (IC 4 A)"), "75 W (Tcase 25 °C)", temp=JUNCTION_55,
            company="onsemi"),
        bjt("NPN", "D44H8", pw, D44H_SHEET,
            None, "60 V", "5 V", "10 A", "SOT78", one("min. 60 (IC 2 A)"), "70 W (Tcase 25 °C)", temp=JUNCTION_55,
            company="onsemi"),
        bjt("NPN", "D44H11", pw, D44H_SHEET,
            None, "80 V", "5 V", "10 A", "SOT78", one("min. 60 (IC 2 A)"), "70 W (Tcase 25 °C)", temp=JUNCTION_55,
            company="onsemi"),
        bjt("NPN", "MJE340", "NPN high-voltage power transistor, 300 V",
            onsemi("MJE340", "MJE340 plastic medium-power NPN silicon transistor"),
            None, "300 V", "3 V", "500 mA", "SOT32", one("30 - 240 (IC 50 mA)"), "20 W (Tcase 25 °C)", temp=JUNCTION_65,
            company="onsemi"),
        bjt("NPN", "BD135", "NPN low voltage power transistor", bd, "45 V", "45 V", "5 V", "1.5 A", "SOT32",
            [("-", "40 - 250 (IC 150 mA)"), ("-16", "100 - 250 (IC 150 mA)")], "12.5 W (Tcase 25 °C)", company="ST"),
        bjt("NPN", "BD139", "NPN low voltage power transistor", bd, "80 V", "80 V", "5 V", "1.5 A", "SOT32",
            [("-", "40 - 250 (IC 150 mA)"), ("-10", "63 - 160 (IC 150 mA)"), ("-16", "100 - 250 (IC 150 mA)")],
            "12.5 W (Tcase 25 °C)", company="ST"),
    ]


def pnp():
    gp = "PNP general-purpose transistor"
    sw = "PNP switching transistor"
    hv = "PNP high-voltage transistor"
    mp = "PNP medium power transistor, 1 A"
    pw = "PNP power transistor"
    dar = "PNP Darlington power transistor"
    s556 = ("Nexperia BC556; BC557; BC558 product data sheet", NEXPERIA % "BC556_BC557_BC558")
    s57 = nexperia("BC857_SER", "BC857 series, 45 V, 100 mA PNP general-purpose transistors")
    s51 = nexperia("BCP51_BCX51_BC51PA", "BCP51; BCX51; BC51PA, 45 V, 1 A PNP medium power transistors")
    s52 = nexperia("BCP52_BCX52", "BCP52; BCX52, 60 V, 1 A PNP medium power transistors, Rev. 08")
    s53 = nexperia("BCP53_BCX53_BC53PA", "BCP53; BCX53; BC53PA, 80 V, 1 A PNP medium power transistors, Rev. 9")
    tip32 = onsemi("TIP31A", "TIP32, TIP32A, TIP32B, TIP32C (PNP) complementary silicon plastic power transistors")
    tip42 = onsemi("TIP41A", "TIP42, TIP42A, TIP42B, TIP42C (PNP) complementary silicon plastic power transistors")
    tip125 = onsemi("TIP120", "TIP125, TIP126, TIP127 (PNP) plastic medium-power complementary silicon transistors")
    bd = st("BD139", "BD135 - BD136 - BD139 - BD140 complementary low voltage transistor")
    return [
        bjt("PNP", "BC556", gp, s556, "-80 V", "-65 V", "-5 V", "-100 mA", "SOT54", pick(GAIN_PNP, "AB"), "500 mW"),
        bjt("PNP", "BC557", gp, s556, "-50 V", "-45 V", "-5 V", "-100 mA", "SOT54", pick(GAIN_PNP, "ABC"), "500 mW"),
        bjt("PNP", "BC558", gp, s556, "-30 V", "-30 V", "-5 V", "-100 mA", "SOT54", pick(GAIN_PNP, "ABC"), "500 mW"),
        bjt("PNP", "BC856", gp, s57, "-80 V", "-65 V", "-5 V", "-100 mA", "SOT23", pick(GAIN_PNP, "AB"), "250 mW"),
        bjt("PNP", "BC857", gp, s57, "-50 V", "-45 V", "-5 V", "-100 mA", "SOT23", pick(GAIN_PNP, "ABC"), "250 mW"),
        bjt("PNP", "BC858", gp, s57, "-30 V", "-30 V", "-5 V", "-100 mA", "SOT23", pick(GAIN_PNP, "ABC"), "250 mW"),
        bjt("PNP", "BC807", "PNP general-purpose transistor, 500 mA",
            nexperia("BC807_SER", "BC807 series, 45 V, 500 mA PNP general-purpose transistors"),
            "-50 V", "-45 V", "-5 V", "-500 mA", "SOT23", pick(GAIN_16, ["-", "-16", "-25", "-40"]), "250 mW", "-200 mA"),
        bjt("PNP", "PMBT3906", sw, nexperia("PMBT3906", "PMBT3906 PNP switching transistor"),
            "-40 V", "-40 V", "-5 V", "-200 mA", "SOT23", one("100 - 300"), "250 mW"),
        bjt("PNP", "2N3906", sw, nexperia("2N3906", "2N3906 PNP switching transistor"),
            "-40 V", "-40 V", "-5 V", "-200 mA", TO92_EBC, one("100 - 300")),
        bjt("PNP", "PMBT2907A", sw, nexperia("PMBT2907_PMBT2907A", "PMBT2907; PMBT2907A PNP switching transistors"),
            "-60 V", "-60 V", "-5 V", "-600 mA", "SOT23", one("100 - 300"), "250 mW"),
        bjt("PNP", "PMBT4403", sw, nexperia("PMBT4403", "PMBT4403 PNP switching transistor, 2004 Jan 21"),
            "-40 V", "-40 V", "-5 V", "-600 mA", "SOT23", one("100 - 300 (IC -150 mA)"), "250 mW", "-200 mA", AMBIENT),
        bjt("PNP", "BCP51", mp, s51, "-45 V", "-45 V", "-5 V", "-1 A", "SOT223", pick(GAIN_10, ["-", "-10", "-16"])),
        bjt("PNP", "BCX51", mp, s51, "-45 V", "-45 V", "-5 V", "-1 A", "SOT89", pick(GAIN_10, ["-", "-10", "-16"])),
        bjt("PNP", "BCP52", mp, s52, "-60 V", "-60 V", "-5 V", "-1 A", "SOT223", pick(GAIN_10, ["-", "-10", "-16"])),
        bjt("PNP", "BCX52", mp, s52, "-60 V", "-60 V", "-5 V", "-1 A", "SOT89", pick(GAIN_10, ["-", "-10", "-16"])),
        bjt("PNP", "BCP53", mp, s53, "-100 V", "-80 V", "-5 V", "-1 A", "SOT223", pick(GAIN_10, ["-", "-10", "-16"])),
        bjt("PNP", "BCX53", mp, s53, "-100 V", "-80 V", "-5 V", "-1 A", "SOT89", pick(GAIN_10, ["-", "-10", "-16"])),
        bjt("PNP", "BC327", "PNP amplifier transistor, 800 mA",
            onsemi("BC327", "BC327, BC327-16, BC327-25, BC327-40 amplifier transistors"),
            "-50 V", "-45 V", "-5 V", "-800 mA", "SOT54",
            [("-", "100 - 630"), ("-16", "100 - 250"), ("-25", "160 - 400"), ("-40", "250 - 630")], "625 mW",
            temp=JUNCTION_55, company="onsemi"),
        bjt("PNP", "2N5401", "PNP amplifier transistor, 150 V", onsemi("2N5401", "2N5401 amplifier transistors PNP, Rev. 4"),
            "-160 V", "-150 V", "-5 V", "-600 mA", TO92_EBC, one("60 - 240 (IC -10 mA)"), "625 mW", temp=JUNCTION_55,
            company="onsemi"),
        bjt("PNP", "PN2907A", "PNP general purpose transistor", onsemi("PN2907A", "PN2907A general purpose transistor PNP"),
            "-60 V", "-60 V", "-5 V", "-600 mA", TO92_EBC, one("100 - 300 (IC -150 mA)"), "625 mW", temp=JUNCTION_55,
            company="onsemi"),
        bjt("PNP", "MMBT3906", "PNP general purpose transistor",
            onsemi("MMBT3906LT1", "MMBT3906L general purpose transistor PNP"),
            "-40 V", "-40 V", "-5 V", "-200 mA", "SOT23", one("100 - 300 (IC -10 mA)"), "225 mW", temp=JUNCTION_65,
            company="onsemi"),
        bjt("PNP", "MMBT2907A", "PNP general purpose transistor",
            onsemi("MMBT2907ALT1", "MMBT2907AL general purpose transistors PNP"),
            "-60 V", "-60 V", "-5 V", "-600 mA", "SOT23", one("100 - 300 (IC -150 mA)"), "225 mW", company="onsemi"),
        bjt("PNP", "MMBT4403", sw, onsemi("MMBT4403LT1", "MMBT4403L switching transistor PNP"),
            "-40 V", "-40 V", "-5 V", "-600 mA", "SOT23", one("100 - 300 (IC -150 mA)"), "225 mW", company="onsemi"),
        bjt("PNP", "MMBT5401", hv, onsemi("MMBT5401LT1", "MMBT5401L high voltage transistor PNP"),
            "-160 V", "-150 V", "-5 V", "-500 mA", "SOT23", one("60 - 240 (IC -10 mA)"), "225 mW", company="onsemi"),
        bjt("PNP", "MPSA92", hv, onsemi("MPSA92", "MPSA92 high voltage transistor PNP"),
            "-300 V", "-300 V", "-5 V", "-500 mA", TO92_EBC, one("min. 40 (IC -10 mA)"), "625 mW", company="onsemi"),
        bjt("PNP", "PZTA92", hv, onsemi("PZTA92T1", "PZTA92T1G high voltage transistor PNP, Rev. 9"),
            "-300 V", "-300 V", "-5 V", "-500 mA", "SOT223", one("min. 40 (IC -10 mA)"), "1.5 W", company="onsemi"),
        bjt("PNP", "PZT2907A", "PNP silicon planar epitaxial transistor, SOT-223",
            onsemi("PZT2907AT1", "PZT2907A PNP silicon planar epitaxial transistor"),
            "-60 V", "-60 V", "-5 V", "-600 mA", "SOT223", one("100 - 300 (IC -150 mA)"), "1.5 W", company="onsemi"),
        bjt("PNP", "TIP32A", pw, tip32, "-60 V", "-60 V", "-5 V", "-3 A", "SOT78", one("10 - 50 (IC -3 A)"),
            "40 W (Tcase 25 °C)", temp=JUNCTION_65, company="onsemi"),
        bjt("PNP", "TIP32C", pw, tip32, "-100 V", "-100 V", "-5 V", "-3 A", "SOT78", one("10 - 50 (IC -3 A)"),
            "40 W (Tcase 25 °C)", temp=JUNCTION_65, company="onsemi"),
        bjt("PNP", "TIP42A", pw, tip42, "-60 V", "-60 V", "-5 V", "-6 A", "SOT78", one("15 - 75 (IC -3 A)"),
            "65 W (Tcase 25 °C)", temp=JUNCTION_65, company="onsemi"),
        bjt("PNP", "TIP42C", pw, tip42, "-100 V", "-100 V", "-5 V", "-6 A", "SOT78", one("15 - 75 (IC -3 A)"),
            "65 W (Tcase 25 °C)", temp=JUNCTION_65, company="onsemi"),
        bjt("PNP", "TIP125", dar, tip125, "-60 V", "-60 V", "-5 V", "-5 A", "SOT78", one("min. 1000 (IC -0.5 A and -3 A)"),
            "65 W (Tcase 25 °C)", temp=JUNCTION_65, company="onsemi", symbol="darlington"),
        bjt("PNP", "TIP126", dar, tip125, "-80 V", "-80 V", "-5 V", "-5 A", "SOT78", one("min. 1000 (IC -0.5 A and -3 A)"),
            "65 W (Tcase 25 °C)", temp=JUNCTION_65, company="onsemi", symbol="darlington"),
        bjt("PNP", "TIP127", dar, tip125, "-100 V", "-100 V", "-5 V", "-5 A", "SOT78", one("min. 1000 (IC -0.5 A and -3 A)"),
            "65 W (Tcase 25 °C)", temp=JUNCTION_65, company="onsemi", symbol="darlington"),
        bjt("PNP", "MJE2955T", pw, MJE3055_SHEET,
            "-70 V", "-60 V", "-5 V", "-10 A", "SOT78", one("20 - 100 (IC -4 A)"), "75 W (Tcase 25 °C)", temp=JUNCTION_55,
            company="onsemi"),
        bjt("PNP", "D45H8", pw, D44H_SHEET,
            None, "-60 V", "-5 V", "-10 A", "SOT78", one("min. 60 (IC -2 A)"), "70 W (Tcase 25 °C)", temp=JUNCTION_55,
            company="onsemi"),
        bjt("PNP", "D45H11", pw, D44H_SHEET,
            None, "-80 V", "-5 V", "-10 A", "SOT78", one("min. 60 (IC -2 A)"), "70 W (Tcase 25 °C)", temp=JUNCTION_55,
            company="onsemi"),
        bjt("PNP", "MJE350", "PNP high-voltage power transistor, 300 V",
            onsemi("MJE350", "MJE350 plastic medium-power PNP silicon transistor"),
            None, "-300 V", "-3 V", "-500 mA", "SOT32", one("30 - 240 (IC -50 mA)"), "20 W (Tcase 25 °C)",
            temp=JUNCTION_65, company="onsemi"),
        bjt("PNP", "BD136", "PNP low voltage power transistor", bd, "-45 V", "-45 V", "-5 V", "-1.5 A", "SOT32",
            [("-", "40 - 250 (IC -150 mA)"), ("-16", "100 - 250 (IC -150 mA)")], "12.5 W (Tcase 25 °C)", company="ST"),
        bjt("PNP", "BD140", "PNP low voltage power transistor", bd, "-80 V", "-80 V", "-5 V", "-1.5 A", "SOT32",
            [("-", "40 - 250 (IC -150 mA)"), ("-10", "63 - 160 (IC -150 mA)"), ("-16", "100 - 250 (IC -150 mA)")],
            "12.5 W (Tcase 25 °C)", company="ST"),
    ]




# ---- MOSFETs -----------------------------------------------------------------
#
# Figures at 25 °C from the data sheet each record names: ID is the continuous drain current on the
# front page (case at 25 °C for the power packages, ambient for the small ones), RDSon the maximum at
# the gate voltage its key names (for P-channel parts the magnitude at -10 V, -4.5 V, ...). None of
# these data sheets claims automotive (AEC-Q101) qualification.


def infineon(part, title):
    return "Infineon %sPbF data sheet, %s" % (part, title), INFINEON % (part.lower() + "pbf.pdf")


def vishay(doc, pdf, title):
    return "Vishay document %s, %s" % (doc, title), VISHAY % ("%s/%s" % (doc, pdf))


def aos(part, title):
    return "Alpha and Omega Semiconductor %s data sheet, %s" % (part, title), AOS % part


def fet(name, ch, sheet, vds, i, pkg, code, pins, company, n="1", **k):
    source, link = sheet
    r = {"FullName": name, "ChannelType": ch, "VDS_max_V": vds, "ID_max_A": i, "PackageType": pkg,
         "PackageCode": code, "SymbolCode": ch.replace("/", "").lower(), "PinAssignment": pins,
         "NumberOfTransistors": n, "AutomotiveQualified": "No", "Company": company, "Weblink": link,
         "Source": source}
    r.update(k)
    return r


TO220 = "1 = gate (G), 2 = drain (D), 3 = source (S)"
SOT23 = "1 = gate (G), 2 = source (S), 3 = drain (D)"
TSOP6 = "1, 2, 5, 6 = drain (D), 3 = gate (G), 4 = source (S)"
# Infineon's complementary pairs in SO-8; transistor 1 is the N-channel one.
SO8_PAIR = "1 = S1, 2 = G1, 3 = S2, 4 = G2, 5, 6 = D2, 7, 8 = D1 (1: N-channel, 2: P-channel)"
# AOS numbers its SO-8 pairs the other way round.
SO8_PAIR_AOS = "1 = S2, 2 = G2, 3 = S1, 4 = G1, 5, 6 = D1, 7, 8 = D2 (1: N-channel, 2: P-channel)"


def ir220(name, ch, title, vds, i, rds, ptot, **k):
    return fet(name, ch, infineon(name, title), vds, i, "TO-220AB", "TO-220AB", TO220, "Infineon",
               RDSon_max_10V=rds, Ptot_max_W=ptot, **k)


def irlml(name, ch, title, vds, i, ptot, **k):
    return fet(name, ch, infineon(name, title), vds, i, "SOT-23 (Micro3)", "SOT23", SOT23, "Infineon",
               Ptot_max_W=ptot, **k)


def mosfets_n():
    return [
        fet("2N7000", "N", onsemi("2N7000", "N-channel enhancement mode field effect transistor"), "60", "0.2",
            "TO-92", "TO-92", "1 = source (S), 2 = gate (G), 3 = drain (D)", "onsemi",
            RDSon_max_10V="5000", VGSth_typ_V="2.1", Ptot_max_W="0.4"),
        fet("BS170", "N", onsemi("BS170", "N-channel enhancement mode field effect transistor"), "60", "0.5",
            "TO-92", "TO-92", "1 = drain (D), 2 = gate (G), 3 = source (S)", "onsemi",
            RDSon_max_10V="5000", VGSth_typ_V="2.1", Ptot_max_W="0.83"),
        fet("2N7002", "N", vishay("70226", "70226.pdf", "2N7000/2N7002/VQ1000J/VQ1000P/BS170"), "60", "0.115",
            "SOT-23", "SOT23", SOT23, "Vishay", RDSon_max_10V="7500", Ptot_max_W="0.2"),
        fet("BSS138", "N", onsemi("BSS138", "N-channel logic level enhancement mode field effect transistor"),
            "50", "0.22", "SOT-23", "SOT23", SOT23, "onsemi",
            RDSon_max_10V="3500", RDSon_max_4_5V="6000", VGSth_typ_V="1.3", Ptot_max_W="0.36"),
        # Fairchild's BSS100/BSS123 sheet (Rev. F1), now onsemi's: PD 0.36 W at
        # Tamb 25 °C (the 0.225 W is the other BSS123LT1 sheet's).
        fet("BSS123", "N", onsemi("BSS123", "BSS100 / BSS123 N-channel logic level enhancement mode field effect "
                                            "transistor (Fairchild Rev. F1)"),
            "100", "0.17", "SOT-23", "SOT23", SOT23, "onsemi", RDSon_max_10V="6000", RDSon_max_4_5V="10000",
            Ptot_max_W="0.36"),
        fet("AO3400A", "N", aos("AO3400A", "30V N-channel MOSFET"), "30", "5.7", "SOT-23", "SOT23", SOT23, "AOS",
            RDSon_max_10V="26.5", RDSon_max_4_5V="32", RDSon_max_2_5V="48", Ptot_max_W="1.4"),
        irlml("IRLML2502", "N", "HEXFET power MOSFET, 20 V", "20", "4.2", "1.25",
              RDSon_max_4_5V="45", RDSon_max_2_5V="80"),
        irlml("IRLML6344", "N", "HEXFET power MOSFET, 30 V", "30", "5.0", "1.3",
              RDSon_max_4_5V="29", RDSon_max_2_5V="37", VGSth_typ_V="0.8"),
        irlml("IRLML0030", "N", "HEXFET power MOSFET, 30 V", "30", "5.3", "1.3",
              RDSon_max_10V="27", RDSon_max_4_5V="40", VGSth_typ_V="1.7"),
        irlml("IRLML6244", "N", "HEXFET power MOSFET, 20 V (PD-97535A)", "20", "6.3", "1.3",
              RDSon_max_4_5V="21", RDSon_max_2_5V="27", VGSth_typ_V="0.9"),
        irlml("IRLML6246", "N", "HEXFET power MOSFET, 20 V (PD-97529A)", "20", "4.1", "1.3",
              RDSon_max_4_5V="46", RDSon_max_2_5V="66", VGSth_typ_V="0.8", QG_tot_typ_nC="3.5", QGD_typ_nC="1.7"),
        irlml("IRLML0100", "N", "HEXFET power MOSFET, 100 V (PD-97157)", "100", "1.6", "1.3",
              RDSon_max_10V="220", RDSon_max_4_5V="235", QG_tot_typ_nC="2.5"),
        irlml("IRLML2030", "N", "HEXFET power MOSFET, 30 V (PD-97432)", "30", "2.7", "1.3",
              RDSon_max_10V="100", RDSon_max_4_5V="154"),
        fet("IRFL024Z", "N", infineon("IRFL024Z", "HEXFET power MOSFET (PD-95312A)"), "55", "5.1", "SOT-223",
            "SOT-223", "1 = gate (G), 2 = drain (D), 3 = source (S), 4 (tab) = drain (D)", "Infineon",
            RDSon_max_10V="57.5", Ptot_max_W="2.8"),
        ir220("IRF540N", "N", "HEXFET power MOSFET, 100 V", "100", "33", "44", "130"),
        ir220("IRFZ44N", "N", "HEXFET power MOSFET, 55 V", "55", "49", "17.5", "94", Qr_typ_nC="170"),
        ir220("IRLZ44N", "N", "HEXFET power MOSFET, logic level, 55 V", "55", "47", "22", "110", RDSon_max_5V="25"),
        ir220("IRF3205", "N", "HEXFET power MOSFET, 55 V", "55", "110", "8", "200"),
        ir220("IRF520N", "N", "HEXFET power MOSFET, 100 V", "100", "9.7", "200", "48"),
        ir220("IRF640N", "N", "HEXFET power MOSFET, 200 V", "200", "18", "150", "150",
              Ciss_typ_pF="1160", Coss_typ_pF="185"),
        ir220("IRF3710", "N", "HEXFET power MOSFET, 100 V", "100", "57", "23", "200"),
        ir220("IRL540N", "N", "HEXFET power MOSFET, logic level, 100 V", "100", "36", "44", "140"),
        ir220("IRLB8721", "N", "HEXFET power MOSFET, 30 V", "30", "62", "8.7", "65",
              RDSon_max_4_5V="16", VGSth_typ_V="1.8", QG_tot_typ_nC="7.6"),
        ir220("IRFB4110", "N", "HEXFET power MOSFET, 100 V (ID silicon limited; 120 A package limited)",
              "100", "180", "4.5", "370"),
        ir220("IRF1405", "N", "HEXFET power MOSFET, 55 V (ID silicon limited)", "55", "169", "5.3", "330"),
        ir220("IRFZ24N", "N", "HEXFET power MOSFET, 55 V", "55", "17", "70", "45"),
        fet("IRF530", "N", vishay("91019", "irf530.pdf", "IRF530, SiHF530 power MOSFET"), "100", "14",
            "TO-220AB", "TO-220AB", TO220, "Vishay", RDSon_max_10V="160", Ciss_typ_pF="670", Coss_typ_pF="250",
            Qr_typ_nC="850"),
        fet("IRF740", "N", vishay("91054", "91054.pdf", "IRF740, SiHF740 power MOSFET"), "400", "10",
            "TO-220AB", "TO-220AB", TO220, "Vishay", RDSon_max_10V="550", Ptot_max_W="125"),
        fet("IRF840", "N", vishay("91070", "91070.pdf", "IRF840, SiHF840 power MOSFET"), "500", "8",
            "TO-220AB", "TO-220AB", TO220, "Vishay", RDSon_max_10V="850", Ptot_max_W="125"),
        # The sheet's continuous drain current at Tcase 25 °C is 30 A.
        fet("FQP30N06", "N", onsemi("FQP30N06", "FQP30N06 60V N-channel QFET MOSFET (Fairchild Rev. A2, March 2003)"),
            "60", "30", "TO-220AB", "TO-220AB", TO220, "onsemi", RDSon_max_10V="40", Ptot_max_W="79", QG_tot_typ_nC="19"),
    ]


def mosfets_p():
    return [
        ir220("IRF9540N", "P", "HEXFET power MOSFET, -100 V", "-100", "-23", "117", "140"),
        ir220("IRF4905", "P", "HEXFET power MOSFET, -55 V", "-55", "-74", "20", "200"),
        ir220("IRF5305", "P", "HEXFET power MOSFET, -55 V", "-55", "-31", "60", "110"),
        ir220("IRF9Z34N", "P", "HEXFET power MOSFET, -55 V", "-55", "-19", "100", "68"),
        ir220("IRF9Z24N", "P", "HEXFET power MOSFET, -55 V", "-55", "-12", "175", "45"),
        ir220("IRF9530N", "P", "HEXFET power MOSFET, -100 V", "-100", "-14", "200", "79"),
        ir220("IRF5210", "P", "HEXFET power MOSFET, -100 V", "-100", "-40", "60", "200"),
        fet("IRF9540", "P", ("Vishay document 91078, IRF9540, SiHF9540 power MOSFET",
                             "https://www.vishay.com/en/product/91078/"), "-100", "-19", "TO-220AB", "TO-220AB",
            TO220, "Vishay", RDSon_max_10V="200", Ptot_max_W="150"),
        fet("IRF9530", "P", vishay("91076", "sihf9530.pdf", "IRF9530, SiHF9530 power MOSFET"), "-100", "-12",
            "TO-220AB", "TO-220AB", TO220, "Vishay", RDSon_max_10V="300", Ptot_max_W="88"),
        fet("IRF9640", "P", vishay("91086", "irf9640.pdf", "IRF9640, SiHF9640 power MOSFET"), "-200", "-11",
            "TO-220AB", "TO-220AB", TO220, "Vishay", RDSon_max_10V="500", Ptot_max_W="125"),
        fet("FQP27P06", "P", onsemi("FQP27P06", "P-channel QFET MOSFET, -60 V"), "-60", "-27", "TO-220AB",
            "TO-220AB", TO220, "onsemi", RDSon_max_10V="70", Ptot_max_W="120", QG_tot_typ_nC="33"),
        irlml("IRLML6402", "P", "HEXFET power MOSFET, -20 V", "-20", "-3.7", "1.3",
              RDSon_max_4_5V="65", RDSon_max_2_5V="135"),
        irlml("IRLML6401", "P", "HEXFET power MOSFET, -12 V", "-12", "-4.3", "1.3",
              RDSon_max_4_5V="50", RDSon_max_2_5V="85", VGSth_typ_V="-0.55"),
        irlml("IRLML5203", "P", "HEXFET power MOSFET, -30 V", "-30", "-3", "1.25",
              RDSon_max_10V="98", RDSon_max_4_5V="165"),
        irlml("IRLML9301", "P", "HEXFET power MOSFET, -30 V (PD-96310C)", "-30", "-3.6", "1.3",
              RDSon_max_10V="64", RDSon_max_4_5V="103"),
        fet("BSS84", "P", onsemi("BSS84", "P-channel enhancement mode field effect transistor"), "-50", "-0.13",
            "SOT-23", "SOT23", SOT23, "onsemi", RDSon_max_5V="10000"),
        fet("AO3401A", "P", aos("AO3401A", "30V P-channel MOSFET"), "-30", "-4", "SOT-23", "SOT23", SOT23, "AOS",
            RDSon_max_10V="50", RDSon_max_4_5V="60", RDSon_max_2_5V="85", VGSth_typ_V="-0.9", Ptot_max_W="1.4",
            Ciss_typ_pF="645", Coss_typ_pF="80"),
        fet("IRF7416", "P", infineon("IRF7416", "HEXFET power MOSFET, -30 V"), "-30", "-10", "SO-8", "SOIC-8",
            "1, 2, 3 = source (S), 4 = gate (G), 5 to 8 = drain (D)", "Infineon",
            RDSon_max_10V="20", Ptot_max_W="2.5"),
        fet("IRF5805", "P", infineon("IRF5805", "HEXFET power MOSFET, -30 V (PD-95340A)"), "-30", "-3.8", "TSOP-6",
            "SOT-23-6", TSOP6, "Infineon", RDSon_max_10V="98", RDSon_max_4_5V="165", Ptot_max_W="2",
            Qr_typ_nC="16"),
        fet("IRF5800", "P", infineon("IRF5800", "HEXFET power MOSFET, -30 V (PD-93850A)"), "-30", "-4.0", "TSOP-6",
            "SOT-23-6", TSOP6, "Infineon", RDSon_max_10V="85", RDSon_max_4_5V="150", Ptot_max_W="2"),
        fet("IRF5806", "P", infineon("IRF5806", "HEXFET power MOSFET, -20 V"), "-20", "-4.0", "TSOP-6",
            "SOT-23-6", TSOP6, "Infineon", RDSon_max_4_5V="86", RDSon_max_2_5V="147", Ptot_max_W="2"),
    ]


def pair(name, sheet, vds, i, pins, company, pkg="SO-8", code="SOIC-8", **k):
    """An N-channel and a P-channel transistor in one package; each figure reads "N / P"."""
    return fet(name, "N/P", sheet, vds, i, pkg, code, pins, company, n="2", **k)


def mosfets_np():
    return [
        pair("IRF7319", infineon("IRF7319", "HEXFET power MOSFET, N and P channel"), "30 / -30", "6.5 / -4.9",
             SO8_PAIR, "Infineon", RDSon_max_10V="29 / 58", RDSon_max_4_5V="46 / 98", Ptot_max_W="2.0"),
        pair("IRF7343", infineon("IRF7343", "HEXFET power MOSFET, N and P channel"), "55 / -55", "4.7 / -3.4",
             SO8_PAIR, "Infineon", RDSon_max_10V="50 / 105", Ptot_max_W="2.0"),
        pair("IRF7389", infineon("IRF7389", "HEXFET power MOSFET, N and P channel"), "30 / -30", "7.3 / -5.3",
             SO8_PAIR, "Infineon", RDSon_max_10V="29 / 58", RDSon_max_4_5V="46 / 98", Ptot_max_W="2.5",
             QG_tot_typ_nC="22 / 23", Ciss_typ_pF="650 / 710", Coss_typ_pF="320 / 380"),
        pair("IRF9389", infineon("IRF9389", "HEXFET power MOSFET, N and P channel"), "30 / -30", "6.8 / -4.6",
             SO8_PAIR, "Infineon", RDSon_max_10V="27 / 64", RDSon_max_4_5V="40 / 103", Ptot_max_W="2.0",
             VGSth_typ_V="1.8 / -1.8", QG_tot_typ_nC="6.8 / 8.1"),
        # The AO4606 sheet's pin figure: transistor 1 (S1 pin 3, G1 pin 4, D1 pins 5
        # and 6) is the N-channel one.
        pair("AO4606", aos("AO4606", "30V complementary MOSFET, Rev 10, April 2012"), "30 / -30", "6 / -6.5", SO8_PAIR_AOS,
             "AOS", RDSon_max_10V="30 / 28", RDSon_max_4_5V="42 / 44", Ptot_max_W="2"),
        pair("AO4612", aos("AO4612", "60V complementary MOSFET"), "60 / -60", "4.5 / -3.2", SO8_PAIR_AOS, "AOS",
             RDSon_max_10V="56 / 105", RDSon_max_4_5V="77 / 135", Ptot_max_W="2"),
        pair("AO6601", aos("AO6601", "30V complementary MOSFET, rev. 6"), "30 / -30", "3.4 / -2.3",
             "1 = G1, 2 = S2, 3 = G2, 4 = D2, 5 = S1, 6 = D1 (1: N-channel, 2: P-channel)", "AOS",
             pkg="TSOP-6", code="SOT-23-6", RDSon_max_10V="60 / 115", RDSon_max_4_5V="70 / 150",
             RDSon_max_2_5V="90 / 200", Ptot_max_W="1.15"),
        pair("FDS8958A", onsemi("FDS8958A", "dual N and P-channel PowerTrench MOSFET"), "30 / -30", "7 / -5",
             SO8_PAIR, "onsemi", RDSon_max_10V="28 / 52", RDSon_max_4_5V="40 / 80", Ptot_max_W="2"),
        pair("FDS8960C", onsemi("FDS8960C", "dual N and P-channel PowerTrench MOSFET"), "35 / -35", "7 / -5",
             SO8_PAIR, "onsemi", RDSon_max_10V="24 / 53", RDSon_max_4_5V="32 / 87", Ptot_max_W="2"),
        pair("FDS8858CZ", onsemi("FDS8858CZ", "dual N and P-channel PowerTrench MOSFET"), "30 / -30",
             "8.6 / -7.3", SO8_PAIR, "onsemi", RDSon_max_10V="17 / 20.5", RDSon_max_4_5V="20 / 34.5",
             Ptot_max_W="2.0"),
    ]


def lists():
    return {"npn_transistors": npn(), "pnp_transistors": pnp(),
            "mosfets-n-channel": mosfets_n(), "mosfets-p-channel": mosfets_p(), "mosfets-np-channel": mosfets_np()}

# Schottky, Zener, switching and rectifier diodes.
#
# Every record names its datasheet (a comment at the records, the Weblink in the
# record). Values the datasheet does not give, or that we could not confirm, are
# left out of the record, so the screen drops their rows; series we could not
# confirm at all stay empty and are not offered.

NEXPERIA = "https://assets.nexperia.com/documents/data-sheet/%s.pdf"
# Nexperia's product page, for the sheets whose document name we do not know.
NEXPERIA_PRODUCT = "https://www.nexperia.com/product/%s"
ONSEMI = "https://www.onsemi.com/pdf/datasheet/%s-d.pdf"
VISHAY = "https://www.vishay.com/docs/%s.pdf"

PACKAGES = {  # picture name: the package as the datasheets name it
    "SOT23": "SOT23", "SOT323": "SOT323 (SC-70)", "SOT143B": "SOT143B", "sot89": "SOT89 (SC-62)",
    "sot223": "SOT223 (SC-73)", "SOD323": "SOD323 (SC-76)", "SOD323F": "SOD323F (SC-90)",
    "SOD523": "SOD523 (SC-79)", "SOD882": "SOD882 (DFN1006-2)", "SOD123F": "SOD123F",
    "SOD80C": "SOD80C (MiniMELF)", "SOD27": "SOD27 (DO-35)", "DO-41": "DO-41",
}
SCHOTTKY_SYMBOLS = {"single": "schottky", "dual series": "schottky_series", "dual common cathode": "schottky_cc",
                    "dual common anode": "schottky_ca", "dual isolated": "schottky_pair"}


# ---- small-signal Schottky series ------------------------------------------------

def schottky(name, conf, code, figures, link, source):
    r = {"FullName": name, "KeyName": name, "Configuration": conf, "Package": PACKAGES[code], "PackageCode": code,
         "SymbolCode": SCHOTTKY_SYMBOLS[conf], "Weblink": link, "Source": source}
    r.update(figures)
    return r


# Nexperia BAT54 series, Rev. 5 (5 October 2012), per diode; BAT54W series, Rev. 3
# (20 November 2012), the same die in SOT323; VF at 100 mA.
BAT54_DOC = "Nexperia BAT54 series, Schottky barrier diodes, product data sheet Rev. 5, 5 October 2012"
BAT54W_DOC = "Nexperia BAT54W series, Schottky barrier diodes, product data sheet Rev. 3, 20 November 2012"
BAT54_FIG = {"VR_max_V": "30", "IF_max_mA": "200", "IFSM_max_A": "0.6", "VF_max_mV": "800", "VF_IF_mA": "100",
             "Cd_max_pF": "10", "IR_max_uA": "2"}
BAT54W_FIG = {"VR_max_V": "30", "IF_max_mA": "200", "IFSM_max_A": "0.6", "VF_max_mV": "800", "VF_IF_mA": "100"}

# Nexperia BAS40 series; 1PSXXSB4X series, General-purpose Schottky diodes, Rev. 10
# (7 April 2021): one die in every package of the document; VF at 40 mA.
BAS40_SHEET = NEXPERIA % "BAS40_1PS7XSB4X_SER"
BAS40_DOC = ("Nexperia BAS40 series; 1PSXXSB4X series, General-purpose Schottky diodes, product data sheet Rev. 10, "
             "7 April 2021")
BAS40_FIG = {"VR_max_V": "40", "IF_max_mA": "120", "IFSM_max_A": "0.2", "VF_max_mV": "1000", "VF_IF_mA": "40",
             "Cd_max_pF": "5"}

# Nexperia 1PS70SB10 (17 December 2012), 1PS70SB15 (17 December 2012) and
# 1PS79SB10 (14 August 2012): VF at 10 mA.
ONEPS_FIG = {"VR_max_V": "30", "IF_max_mA": "200", "VF_max_mV": "400", "VF_IF_mA": "10"}
ONEPS_DOC = {"1PS70SB10": "Nexperia 1PS70SB10, Schottky barrier diode, product data sheet, 17 December 2012",
             "1PS70SB15": "Nexperia 1PS70SB15, Schottky barrier double diode, product data sheet, 17 December 2012",
             "1PS79SB10": "Nexperia 1PS79SB10, Schottky barrier diode, product data sheet, 14 August 2012"}


def bat54():
    s, w = NEXPERIA % "BAT54_SER", NEXPERIA % "BAT54W_SER"
    return [schottky("BAT54", "single", "SOT23", BAT54_FIG, s, BAT54_DOC),
            schottky("BAT54A", "dual common anode", "SOT23", BAT54_FIG, s, BAT54_DOC),
            schottky("BAT54C", "dual common cathode", "SOT23", BAT54_FIG, s, BAT54_DOC),
            schottky("BAT54S", "dual series", "SOT23", BAT54_FIG, s, BAT54_DOC),
            schottky("BAT54W", "single", "SOT323", BAT54W_FIG, w, BAT54W_DOC),
            schottky("BAT54AW", "dual common anode", "SOT323", BAT54W_FIG, w, BAT54W_DOC),
            schottky("BAT54CW", "dual common cathode", "SOT323", BAT54W_FIG, w, BAT54W_DOC),
            schottky("BAT54SW", "dual series", "SOT323", BAT54W_FIG, w, BAT54W_DOC)]


def bas40():
    parts = [("BAS40", "single", "SOT23"), ("BAS40-04", "dual series", "SOT23"),
             ("BAS40-05", "dual common cathode", "SOT23"), ("BAS40-06", "dual common anode", "SOT23"),
             ("BAS40-07", "dual isolated", "SOT143B"), ("BAS40W", "single", "SOT323"),
             ("BAS40-04W", "dual series", "SOT323"), ("BAS40-05W", "dual common cathode", "SOT323"),
             ("BAS40-06W", "dual common anode", "SOT323"), ("BAS40H", "single", "SOD123F"),
             ("BAS40L", "single", "SOD882")]
    return [schottky(n, c, p, BAS40_FIG, BAS40_SHEET, BAS40_DOC) for n, c, p in parts]


BAS70_DOC = ("Nexperia BAS70 series; 1PS7xSB70 series, General-purpose Schottky diodes, product data sheet Rev. 09, "
             "13 January 2010")


def bas70():
    # Nexperia BAS70 series; 1PS7xSB70 series, Rev. 09 (13 January 2010): VF at 15 mA.
    fig = {"VR_max_V": "70", "IF_max_mA": "70", "VF_max_mV": "1000", "VF_IF_mA": "15", "Cd_max_pF": "2"}
    parts = [("BAS70", "single"), ("BAS70-04", "dual series"), ("BAS70-05", "dual common cathode"),
             ("BAS70-06", "dual common anode")]
    return [schottky(n, c, "SOT23", fig, NEXPERIA % "BAS70_1PS7XSB70_SER", BAS70_DOC) for n, c in parts]


def one_ps():
    oneps = [("1PS70SB10", "single", "SOT323", dict(ONEPS_FIG, IFSM_max_A="0.6")),
             ("1PS70SB15", "dual common cathode", "SOT323", ONEPS_FIG),
             ("1PS79SB10", "single", "SOD523", ONEPS_FIG)]
    sb4x = [("1PS70SB40", "single", "SOT323"), ("1PS76SB40", "single", "SOD323"), ("1PS79SB40", "single", "SOD523"),
            ("1PS70SB44", "dual series", "SOT323"), ("1PS70SB45", "dual common cathode", "SOT323"),
            ("1PS70SB46", "dual common anode", "SOT323")]
    return ([schottky(n, c, p, f, NEXPERIA % n, ONEPS_DOC[n]) for n, c, p, f in oneps] +
            [schottky(n, c, p, BAS40_FIG, BAS40_SHEET, BAS40_DOC) for n, c, p in sb4x])


BAT74_DOC = "Nexperia BAT74, Schottky barrier double diode, product data sheet Rev. 03, 19 April 2010"


def bat74():
    # Nexperia BAT74, Schottky barrier double diode, Rev. 03 (19 April 2010): two
    # isolated diodes; VF at 100 mA.
    fig = {"VR_max_V": "30", "IF_max_mA": "200", "IFSM_max_A": "0.6", "VF_max_mV": "800", "VF_IF_mA": "100"}
    return [schottky("BAT74", "dual isolated", "SOT143B", fig, NEXPERIA % "BAT74", BAT74_DOC)]


def bat854():
    # Nexperia BAT854W series (SOT323).
    fig = {"VR_max_V": "40", "IF_max_mA": "200", "IFSM_max_A": "1", "VF_max_mV": "550"}
    parts = [("BAT854AW", "dual common anode"), ("BAT854CW", "dual common cathode"), ("BAT854SW", "dual series")]
    doc = "Nexperia BAT854W series, Schottky barrier double diodes, product data sheet"
    return [schottky(n, c, "SOT323", fig, NEXPERIA_PRODUCT % n, doc) for n, c in parts]


SCHOTTKY_HEADS = {  # series name: description of its top-list record
    "1PS": "Schottky barrier diodes in SOT323, SOD323 and SOD523",
    "BAS40": "40 V Schottky barrier diode series",
    "BAS70": "70 V Schottky barrier diode series",
    "BAT54": "30 V Schottky barrier diode series",
    "BAT74": "30 V Schottky barrier double diode",
    "BAT854": "40 V Schottky barrier diode series",
}


def power_schottky():
    # onsemi 1N5817-1N5819 and 1N5820-1N5822 Axial Lead Rectifiers: VF at the
    # rated current.
    docs = {"1n5817": "onsemi 1N5817/D, 1N5817, 1N5818, 1N5819 Axial Lead Rectifiers",
            "1n5820": "onsemi 1N5820/D, 1N5820, 1N5821, 1N5822 Axial Lead Rectifiers"}

    def one(name, vr, i, ifsm, vf, pkg, sheet):
        return {"FullName": name, "VR_max_V": vr, "IF_max_A": i, "IFSM_max_A": ifsm, "VF_max_mV": vf,
                "VF_IF_mA": str(int(i) * 1000), "Configuration": "single", "Package": pkg, "PackageCode": pkg, "SymbolCode": "schottky",
                "Company": "onsemi", "Weblink": ONSEMI % sheet, "Source": docs[sheet]}
    return [one("1N5817", "20", "1", "25", "450", "DO-41", "1n5817"),
            one("1N5818", "30", "1", "25", "550", "DO-41", "1n5817"),
            one("1N5819", "40", "1", "25", "600", "DO-41", "1n5817"),
            one("1N5820", "20", "3", "80", "475", "DO-201AD", "1n5820"),
            one("1N5821", "30", "3", "80", "500", "DO-201AD", "1n5820"),
            one("1N5822", "40", "3", "80", "525", "DO-201AD", "1n5820")]


# ---- Zener series ---------------------------------------------------------------

E24_5 = [  # code as printed, nominal, min, max at the test current: the approx. 5 % (C) grading
    ("2V4", "2.4", "2.2", "2.6"), ("2V7", "2.7", "2.5", "2.9"), ("3V0", "3.0", "2.8", "3.2"), ("3V3", "3.3", "3.1", "3.5"),
    ("3V6", "3.6", "3.4", "3.8"), ("3V9", "3.9", "3.7", "4.1"), ("4V3", "4.3", "4.0", "4.6"), ("4V7", "4.7", "4.4", "5.0"),
    ("5V1", "5.1", "4.8", "5.4"), ("5V6", "5.6", "5.2", "6.0"), ("6V2", "6.2", "5.8", "6.6"), ("6V8", "6.8", "6.4", "7.2"),
    ("7V5", "7.5", "7.0", "7.9"), ("8V2", "8.2", "7.7", "8.7"), ("9V1", "9.1", "8.5", "9.6"), ("10", "10", "9.4", "10.6"),
    ("11", "11", "10.4", "11.6"), ("12", "12", "11.4", "12.7"), ("13", "13", "12.4", "14.1"), ("15", "15", "13.8", "15.6"),
    ("16", "16", "15.3", "17.1"), ("18", "18", "16.8", "19.1"), ("20", "20", "18.8", "21.2"), ("22", "22", "20.8", "23.3"),
    ("24", "24", "22.8", "25.6"), ("27", "27", "25.1", "28.9"), ("30", "30", "28", "32"), ("33", "33", "31", "35"),
    ("36", "36", "34", "38"), ("39", "39", "37", "41"), ("43", "43", "40", "46"), ("47", "47", "44", "50"),
    ("51", "51", "48", "54"), ("56", "56", "52", "60"), ("62", "62", "58", "66"), ("68", "68", "64", "72"),
    ("75", "75", "70", "79"),
]


def e24_series(prefix, code, ptot, link, source, first="2V4", extra=None):
    # The C members of an E24 series from `first` to 75 V, limits at the test current.
    start = [c for c, _, _, _ in E24_5].index(first)
    out = []
    for c, nom, lo, hi in E24_5[start:]:
        r = {"FullName": prefix + "-C" + c, "KeyName": "C" + c, "VZ_nom_V": nom, "VZ_min_V": lo, "VZ_max_V": hi,
             "Tolerance": "5%", "Configuration": "single", "Ptot_mW": ptot, "Package": PACKAGES[code],
             "PackageCode": code, "SymbolCode": "zener", "Weblink": link, "Source": source}
        r.update(extra or {})
        out.append(r)
    return out


def nominal_series(types, code, ptot, tolerance, link, source, extra=None):
    # Series whose datasheets grade the voltages in bins of their own: the nominal
    # voltage as the type names it; the limits are left to the datasheet.
    out = []
    for name, key, vz in types:
        r = {"FullName": name, "KeyName": key, "VZ_nom_V": vz, "Configuration": "single", "Ptot_mW": ptot,
             "Package": PACKAGES[code], "PackageCode": code, "SymbolCode": "zener", "Weblink": link(name),
             "Source": source}
        if tolerance:
            r["Tolerance"] = tolerance
        r.update(extra or {})
        out.append(r)
    return out


E24_TO_36 = ["2.4", "2.7", "3.0", "3.3", "3.6", "3.9", "4.3", "4.7", "5.1", "5.6", "6.2", "6.8", "7.5", "8.2", "9.1",
             "10", "11", "12", "13", "15", "16", "18", "20", "22", "24", "27", "30", "33", "36"]


ZENER_DOCS = {  # series: the data sheet its members come from
    "BZX84": "Nexperia BZX84 series, Voltage regulator diodes, product data sheet Rev. 6, 6 March 2014",
    "BZX79": "NXP BZX79 series, Voltage regulator diodes, product data sheet, 2002 Feb 27",
    "BZV55": "Nexperia BZV55 series, Voltage regulator diodes, product data sheet Rev. 04, 19 July 2007",
    "BZX384": "Nexperia BZX384 series, product data sheet Rev. 4, 1 January 2023",
    "BZX585": "Nexperia BZX585 series, product data sheet Rev. 5, 11 October 2016",
    "BZX884": "Nexperia BZX884 series, product data sheet Rev. 4, 23 March 2018",
    "BZT52H": "Nexperia BZT52H series, Voltage regulator diodes, product data sheet Rev. 7, 1 January 2023",
    "BZX84J": "Nexperia BZX84J series, Single Zener diodes, product data sheet Rev. 2, 1 August 2011",
    "BZV49": "NXP BZV49 series, Voltage regulator diodes, product data sheet, 2005 Feb 03",
    "BZV90": "Philips BZV90 series, Voltage regulator diodes, data sheet, 1999 May 17",
    "BZV85": "Philips BZV85 series, Voltage regulator diodes, data sheet, 1999 May 11",
    "1N47": "onsemi 1N4728A/D, 1N4728A series, 1 W DO-41 hermetically sealed glass Zener voltage regulators",
    "PDZ": "Nexperia PDZ-B series, Single Zener diodes, product data sheet Rev. 4, 1 July 2022",
    "PZU": "NXP PZUxB series, Single Zener diodes in a SOD323F package, product data sheet Rev. 02, 15 November 2009",
    "PLVA": "NXP PLVA650A to PLVA668A, Low-voltage avalanche regulator diodes, product data sheet",
}


def zener_series():
    pz40 = {"PZSM_W": "40"}
    d = ZENER_DOCS
    return {
        # Nexperia BZX84 series, Rev. 6 (6 March 2014).
        "BZX84": e24_series("BZX84", "SOT23", "250", NEXPERIA % "BZX84_SER", d["BZX84"],
                            extra=dict(pz40, VF_max_mV="900", VF_IF_mA="10")),
        # NXP BZX79 series (2002 Feb 27): Ptot with the tie-point at 50 °C.
        "BZX79": e24_series("BZX79", "SOD27", "500", NEXPERIA % "BZX79_SER", d["BZX79"],
                            extra={"PZSM_W": "40", "IF_max_mA": "250", "VF_max_mV": "900", "VF_IF_mA": "10"}),
        # Nexperia BZV55 series, Rev. 04 (19 July 2007): Ptot at the tie-point.
        "BZV55": e24_series("BZV55", "SOD80C", "500", NEXPERIA % "BZV55_SER", d["BZV55"],
                            extra={"PZSM_W": "40", "IF_max_mA": "250"}),
        # Nexperia BZX384 series, Rev. 4 (1 January 2023).
        "BZX384": e24_series("BZX384", "SOD323", "300", NEXPERIA % "BZX384_SER", d["BZX384"], extra=pz40),
        # Nexperia BZX585 series, Rev. 5 (11 October 2016).
        "BZX585": e24_series("BZX585", "SOD523", "300", NEXPERIA % "BZX585_SER", d["BZX585"], extra=pz40),
        # Nexperia BZX884 series, Rev. 4 (23 March 2018).
        "BZX884": e24_series("BZX884", "SOD882", "250", NEXPERIA % "BZX884_SER", d["BZX884"]),
        # Nexperia BZT52H series, Rev. 7 (1 January 2023): Ptot on the standard
        # footprint (830 mW with 1 cm2 at the cathode), VF at 10 mA.
        "BZT52H": e24_series("BZT52H", "SOD123F", "375", NEXPERIA % "BZT52H_SER", d["BZT52H"],
                             extra={"VF_max_mV": "900", "VF_IF_mA": "10"}),
        # Nexperia BZX84J series, Single Zener diodes, Rev. 2 (1 August 2011).
        "BZX84J": e24_series("BZX84J", "SOD323F", "550", NEXPERIA % "BZX84J_SER", d["BZX84J"], extra=pz40),
        # NXP BZV49 series (2005 Feb 03).
        "BZV49": e24_series("BZV49", "sot89", "1000", NEXPERIA_PRODUCT % "BZV49-C5V1", d["BZV49"], extra=pz40),
        # Philips BZV90 series (1999 May 17).
        "BZV90": e24_series("BZV90", "sot223", "1500", NEXPERIA_PRODUCT % "BZV90-C5V1", d["BZV90"],
                            extra={"PZSM_W": "40", "IF_max_mA": "400"}),
        # Philips BZV85 series (1999 May 11): SOD66 is the DO-41 outline; Ptot with
        # the leads held at 55 °C 4 mm from the body.
        "BZV85": [dict(r, Package="SOD66 (DO-41)") for r in
                  e24_series("BZV85", "DO-41", "1300", NEXPERIA_PRODUCT % "BZV85-C5V1", d["BZV85"], first="3V6",
                             extra={"PZSM_W": "60", "IF_max_mA": "500"})],
        "1N47": n47(),
        # Nexperia PDZ-B series, Single Zener diodes, Rev. 4 (1 July 2022): Ptot on the
        # standard footprint, VF at 10 mA, for every type.
        "PDZ": nominal_series([("PDZ%sB" % v, v + "B", v) for v in E24_TO_36], "SOD323", "400", "2%",
                              lambda n: NEXPERIA % "PDZ-B_SER", d["PDZ"], extra={"VF_max_mV": "900", "VF_IF_mA": "10"}),
        # NXP PZUxB series, Single Zener diodes in a SOD323F package, Rev. 02
        # (15 November 2009): the B members, the approx. 5 % grading; Ptot on the
        # standard footprint (550 mW with 1 cm2 at the cathode), VF at 100 mA.
        "PZU": nominal_series([("PZU%sB" % v, v + "B", v) for v in E24_TO_36], "SOD323F", "310", "5%",
                              lambda n: NEXPERIA % "PZUXB_SER", d["PZU"],
                              extra={"VF_max_mV": "1100", "VF_IF_mA": "100"}),
        # NXP PLVA650A to PLVA668A, low-voltage avalanche regulator diodes.
        "PLVA": nominal_series([("PLVA%dA" % v, "PLVA%dA" % v, "%.1f" % ((v - 600) / 10)) for v in
                                (650, 653, 656, 659, 662, 665, 668)], "SOT23", "250", None,
                               lambda n: NEXPERIA_PRODUCT % n, d["PLVA"]),
    }


N47 = [("1N4728A", 3.3), ("1N4729A", 3.6), ("1N4730A", 3.9), ("1N4731A", 4.3), ("1N4732A", 4.7), ("1N4733A", 5.1),
       ("1N4734A", 5.6), ("1N4735A", 6.2), ("1N4736A", 6.8), ("1N4737A", 7.5), ("1N4738A", 8.2), ("1N4739A", 9.1),
       ("1N4740A", 10), ("1N4741A", 11), ("1N4742A", 12), ("1N4743A", 13), ("1N4744A", 15), ("1N4745A", 16),
       ("1N4746A", 18), ("1N4747A", 20), ("1N4748A", 22), ("1N4749A", 24), ("1N4750A", 27), ("1N4751A", 30),
       ("1N4752A", 33), ("1N4753A", 36), ("1N4754A", 39), ("1N4755A", 43), ("1N4756A", 47), ("1N4757A", 51),
       ("1N4758A", 56), ("1N4759A", 62), ("1N4760A", 68), ("1N4761A", 75), ("1N4762A", 82), ("1N4763A", 91),
       ("1N4764A", 100)]


def fmt(v):
    return ("%.3f" % v).rstrip("0").rstrip(".")


def n47():
    # onsemi 1N4728A series, 1 W DO-41 Zener diodes: 5 % parts, the limits are the
    # nominal voltage less and plus 5 %.
    out = []
    for name, vz in N47:
        out.append({"FullName": name, "KeyName": name, "VZ_nom_V": fmt(vz), "VZ_min_V": fmt(vz * 0.95),
                    "VZ_max_V": fmt(vz * 1.05), "Tolerance": "5%", "Configuration": "single", "Ptot_mW": "1000",
                    "Package": "DO-41", "PackageCode": "DO-41", "SymbolCode": "zener", "Company": "onsemi",
                    "Weblink": ONSEMI % "1n4728a", "Source": ZENER_DOCS["1N47"]})
    return out


ZENER_HEADS = {
    "1N47": "1 W Zener diode series, DO-41",
    "BZT52H": "375 mW Zener diode series, SOD123F",
    "BZV49": "1 W Zener diode series, SOT89",
    "BZV55": "500 mW Zener diode series, MiniMELF",
    "BZV85": "1.3 W Zener diode series, DO-41",
    "BZV90": "1.5 W Zener diode series, SOT223",
    "BZX79": "500 mW Zener diode series, DO-35",
    "BZX84": "250 mW Zener diode series, SOT23",
    "BZX84J": "550 mW Zener diode series, SOD323F",
    "BZX384": "300 mW Zener diode series, SOD323",
    "BZX585": "300 mW Zener diode series, SOD523",
    "BZX884": "250 mW Zener diode series, SOD882",
    "PDZ": "400 mW Zener diode series, 2 %, SOD323",
    "PLVA": "250 mW low-voltage avalanche regulator diodes, SOT23",
    "PZU": "310 mW Zener diode series, SOD323F",
}


# ---- switching and rectifier diodes ----------------------------------------------

SWITCHING_DOCS = {
    "1N4148_1N4448": "Nexperia 1N4148; 1N4448, High-speed diodes, product data sheet",
    "BAS16": "Nexperia BAS16, High-speed switching diode, product data sheet",
    "BAV99_SER": "Nexperia BAV99 series, High-speed switching diodes, product data sheet",
    "BAW56_SER": "Nexperia BAW56 series, High-speed switching diodes, product data sheet",
    "BAV70_SER": "Nexperia BAV70 series, High-speed switching diodes, product data sheet",
    "BAS16_SER": "Nexperia BAS16 series, High-speed switching diodes, product data sheet Rev. 6, 24 September 2014",
}


def switching():
    def sw(name, vr, i, ifrm, ifsm, vf, trr, pkg, code, sym, sheet, cd=None, ir=None, company=None, vf_at="150"):
        r = {"FullName": name, "VR_max_V": vr, "IF_max_mA": i, "IFRM_mA": ifrm, "IFSM_max_A": ifsm, "VF_max_mV": vf,
             "VF_IF_mA": vf_at,
             "trr_max_ns": trr, "Package": pkg, "PackageCode": code, "SymbolCode": sym, "Weblink": sheet,
             "Source": SWITCHING_DOCS[sheet.rsplit("/", 1)[1][:-4]]}
        r = {k: v for k, v in r.items() if v is not None}
        if cd:
            r["Cd_max_pF"] = cd
        if ir:
            r["IR_max_nA"] = ir
        if company:
            r["Company"] = company
        return r
    # Nexperia 1N4148; 1N4448 (VF 1 V at 10 mA and at 100 mA), BAS16, BAV99 series,
    # BAW56 series and BAV70 series (VF 1.25 V at 150 mA).
    return [
        sw("1N4148", "100", "200", "450", "4", "1000", "4", "SOD27 (DO-35)", "SOD27", "single",
           NEXPERIA % "1N4148_1N4448", "4", "25", vf_at="10"),
        sw("1N4448", "100", "200", "450", "4", "1000", "4", "SOD27 (DO-35)", "SOD27", "single",
           NEXPERIA % "1N4148_1N4448", "4", "25", vf_at="100"),
        sw("BAS16", "100", "215", "500", "4", "1250", "4", "SOT23", "SOT23", "single", NEXPERIA % "BAS16"),
        sw("BAV99", "100", "215", "500", "4", "1250", "4", "SOT23", "SOT23", "series", NEXPERIA % "BAV99_SER"),
        sw("BAW56", "100", "215", "500", "4", "1250", "4", "SOT23", "SOT23", "ca", NEXPERIA % "BAW56_SER"),
        sw("BAV70", "100", "215", "500", "4", "1250", "4", "SOT23", "SOT23", "cc", NEXPERIA % "BAV70_SER"),
    ] + [
        # The other packages of the Nexperia BAS16 series, Rev. 6 (24 September 2014):
        # VR, trr and IR at 80 V from the series; VF at 150 mA.
        sw(name, "100", None, None, None, "1250", "4", PACKAGES[code], code, "single", NEXPERIA % "BAS16_SER",
           ir="500")
        for name, code in [("BAS16W", "SOT323"), ("BAS16H", "SOD123F"), ("BAS16J", "SOD323F"), ("BAS16L", "SOD882"),
                           ("BAS316", "SOD323"), ("BAS516", "SOD523")]
    ]


def rectifier():
    out = []
    # onsemi 1N4001 - 1N4007 Axial Lead Standard Recovery Rectifiers.
    for name, vrrm, vrsm, vrms in [("1N4001", 50, 60, 35), ("1N4002", 100, 120, 70), ("1N4003", 200, 240, 140),
                                   ("1N4004", 400, 480, 280), ("1N4005", 600, 720, 420), ("1N4006", 800, 1000, 560),
                                   ("1N4007", 1000, 1200, 700)]:
        out.append({"FullName": name, "VR_max_V": str(vrrm), "VRSM_max_V": str(vrsm), "VR_RMS_max_V": str(vrms),
                    "IF_max_A": "1", "IFSM_max_A": "30", "Package": "DO-41", "PackageCode": "DO-41",
                    "SymbolCode": "single", "Company": "onsemi", "Weblink": ONSEMI % "1n4001",
                    "Source": "onsemi 1N4001/D, 1N4001 - 1N4007 Axial Lead Standard Recovery Rectifiers"})
    # Vishay 1N5400 thru 1N5408, document 88516.
    for name, vrrm, vrms in [("1N5400", 50, 35), ("1N5401", 100, 70), ("1N5402", 200, 140), ("1N5404", 400, 280),
                             ("1N5406", 600, 420), ("1N5407", 800, 560), ("1N5408", 1000, 700)]:
        out.append({"FullName": name, "VR_max_V": str(vrrm), "VR_RMS_max_V": str(vrms), "IF_max_A": "3",
                    "IFSM_max_A": "200", "Package": "DO-201AD", "PackageCode": "DO-201AD", "SymbolCode": "single",
                    "Company": "Vishay", "Weblink": VISHAY % "88516/1n5400",
                    "Source": "Vishay document 88516, 1N5400 thru 1N5408 General Purpose Plastic Rectifier"})
    # Vishay UF4001 thru UF4007 ultrafast rectifiers, document 88755.
    for name, vrrm, vrms in [("UF4001", 50, 35), ("UF4002", 100, 70), ("UF4003", 200, 140), ("UF4004", 400, 280),
                             ("UF4005", 600, 420), ("UF4006", 800, 560), ("UF4007", 1000, 700)]:
        out.append({"FullName": name, "VR_max_V": str(vrrm), "VR_RMS_max_V": str(vrms), "IF_max_A": "1",
                    "IFSM_max_A": "30", "Package": "DO-204AL (DO-41)", "PackageCode": "DO-41",
                    "SymbolCode": "single", "Company": "Vishay", "Weblink": VISHAY % "88755/uf4001",
                    "Source": "Vishay document 88755, UF4001 thru UF4007 Ultrafast Plastic Rectifier"})
    return out


# The series names the screen knows, in its order; a name without members is not
# offered in its category.
SCHOTTKY_SERIES = ["1PS", "BAS40", "BAS70", "BAT54", "BAT721", "BAT74", "BAT754", "BAT854"]
ZENER_SERIES = ["1N47", "BZT52H", "BZV49", "BZV55", "BZV85", "BZV90", "BZX79", "BZX84", "BZX84J", "BZX384", "BZX585",
                "BZX884", "NZX", "PDZ", "PLVA", "PZU"]


def lists():
    schottky_members = {"1PS": one_ps(), "BAS40": bas40(), "BAS70": bas70(), "BAT54": bat54(), "BAT74": bat74(),
                        "BAT854": bat854()}
    zener_members = zener_series()
    out = {
        # A series head names the document of its first member.
        "diodes_smaller_200ma_top": [{"FullName": s, "Description": SCHOTTKY_HEADS[s],
                                      "Source": schottky_members[s][0]["Source"]}
                                     for s in SCHOTTKY_SERIES if schottky_members.get(s)],
        "diodes_higher_200ma_top": power_schottky(),
        "diodes_zener_top": [{"FullName": s, "Description": ZENER_HEADS[s], "Source": zener_members[s][0]["Source"]}
                             for s in ZENER_SERIES if zener_members.get(s)],
        "diodes_switching_top": switching(),
        "diodes_rectifier": rectifier(),
    }
    for s in SCHOTTKY_SERIES:
        out["diodes_smaller_200ma_top_" + s.lower()] = schottky_members.get(s, [])
    for s in ZENER_SERIES:
        out["diodes_zener_" + s.lower()] = zener_members.get(s, [])
    return out

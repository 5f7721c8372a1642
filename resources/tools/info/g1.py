# Basics: the subtool texts. Each entry: what (en, de), formula lines f
# (one text for both languages, or a pair), symbols sym, assumptions lim,
# pictures img, sources link; ex names the screen whose example is shown
# when it is not the subtool's own (a variant page of a host).

TOL = ("Tolerances t1, t2 are fractions (5 % = 0.05); the minimum takes every part at its low end, the maximum at its high end.",
       "Die Toleranzen t1, t2 sind Anteile (5 % = 0,05); das Minimum nimmt jedes Bauteil an seiner unteren Grenze, das Maximum an seiner oberen.")
E_NEXT = ("The next lower and higher values come from the E series chosen in the list (E6, E12, E24, E48 or E96, IEC 60063); until one is chosen there, from the preferred E series of the settings.",
          "Der nächstkleinere und nächstgrößere Wert stammen aus der gewählten E-Reihe (E6, E12, E24, E48 oder E96, IEC 60063); solange dort keine gewählt ist, aus der bevorzugten E-Reihe der Einstellungen.")
# The examples of the screens whose list starts on the preferred series.
EX_PREFERRED = ("With the screen's example values and the preferred E series E12 of the settings",
                "Mit den Beispielwerten des Rechners und der bevorzugten E-Reihe E12 der Einstellungen")
IDEAL = ("Ideal parts: no lead resistance, no parasitic capacitance or inductance, values independent of frequency and temperature.",
         "Ideale Bauteile: kein Zuleitungswiderstand, keine parasitären Kapazitäten oder Induktivitäten, Werte unabhängig von Frequenz und Temperatur.")
IDEAL_LC = ("Ideal parts without coupling: inductors must not share magnetic flux (mutual inductance M = 0), capacitors are free of leakage and ESR. Coupled coils add M to the series value (L = L1 + L2 ± 2M).",
            "Ideale Bauteile ohne Kopplung: Spulen dürfen keinen gemeinsamen Fluss haben (Gegeninduktivität M = 0), Kondensatoren sind ohne Leckstrom und ESR. Gekoppelte Spulen ergeben in Serie L = L1 + L2 ± 2M.")
IEC = ("https://webstore.iec.ch/publication/1108", "IEC 60063, preferred number series for resistors and capacitors")


def network(letter, series, unit_en, unit_de, lc=False):
    if series:
        f = ["%s = %s1 + %s2" % ("%sSER" % letter, letter, letter),
             "%sSER,min = %s1·(1 − t1) + %s2·(1 − t2)" % (letter, letter, letter),
             "%sSER,max = %s1·(1 + t1) + %s2·(1 + t2)" % (letter, letter, letter)]
    else:
        f = ["%sPAR = 1 / (1/%s1 + 1/%s2)" % (letter, letter, letter),
             "%sPAR,min = 1 / (1/(%s1·(1 − t1)) + 1/(%s2·(1 − t2)))" % (letter, letter, letter),
             "%sPAR,max = 1 / (1/(%s1·(1 + t1)) + 1/(%s2·(1 + t2)))" % (letter, letter, letter)]
    return f, [("%s1, %s2: the two parts in %s; t1, t2: their tolerances" % (letter, letter, unit_en),
                "%s1, %s2: die beiden Bauteile in %s; t1, t2: ihre Toleranzen" % (letter, letter, unit_de)),
               TOL, E_NEXT], IDEAL_LC if lc else IDEAL


def net(what, letter, series, ue, ud, img, lc=False):
    f, sym, lim = network(letter, series, ue, ud, lc)
    return dict(what=what, f=f, sym=sym, lim=lim, img=[img], link=[IEC], exin=EX_PREFERRED)


TEXTS = {
 1: net(("The total resistance of two resistors in series, its range with their tolerances, and the nearest standard values.",
         "Der Gesamtwiderstand zweier Widerstände in Serie, sein Bereich mit ihren Toleranzen und die nächsten Normwerte."),
        "R", True, "Ω, kΩ, MΩ", "Ω, kΩ, MΩ", "Calc1_sub01_pic01"),
 2: net(("The total resistance of two resistors in parallel, its range with their tolerances, and the nearest standard values.",
         "Der Gesamtwiderstand zweier parallel geschalteter Widerstände, sein Bereich mit ihren Toleranzen und die nächsten Normwerte."),
        "R", False, "Ω, kΩ, MΩ", "Ω, kΩ, MΩ", "Calc1_sub02_pic01"),
 3: dict(
    what=("A voltage divider of two resistors in three forms: Default (output voltage and power), Extended (any one of Vout, Vin, R1 and R2 from the other three) and Loaded (with a load RL on the output).",
          "Ein Spannungsteiler aus zwei Widerständen in drei Formen: Standard (Ausgangsspannung und Leistung), Erweitert (eine von Vout, Vin, R1 und R2 aus den drei anderen) und Belastet (mit Last RL am Ausgang)."),
    f=["Vout = Vin·R2 / (R1 + R2)",
       "I = Vin / (R1 + R2),  P1 = R1·I²,  P2 = R2·I²",
       ("Gain = 20·log10(Vout / Vin) dB", "Verstärkung = 20·log10(Vout / Vin) dB"),
       "Vout,min = Vin·R2(1 − t2) / (R1(1 + t1) + R2(1 − t2))",
       ("Extended: Vin = Vout·(R1 + R2)/R2,  R2 = R1·Vout/(Vin − Vout),  R1 = R2·(Vin − Vout)/Vout",
        "Erweitert: Vin = Vout·(R1 + R2)/R2,  R2 = R1·Vout/(Vin − Vout),  R1 = R2·(Vin − Vout)/Vout"),
       ("Loaded: Rp = R2·RL/(R2 + RL),  Vout = Vin·Rp/(R1 + Rp)", "Belastet: Rp = R2·RL/(R2 + RL),  Vout = Vin·Rp/(R1 + Rp)"),
       ("0 dB reference: Vt = Vref·10^(dB/20),  R2 = Vt·R1/(Vin − Vt)  or  R1 = R2·(Vin − Vt)/Vt",
        "0-dB-Referenz: Vt = Vref·10^(dB/20),  R2 = Vt·R1/(Vin − Vt)  oder  R1 = R2·(Vin − Vt)/Vt")],
    sym=[("R1 upper, R2 lower resistor, RL load (Ω); Vin input, Vout output voltage (V); P power in W", "R1 oberer, R2 unterer Widerstand, RL Last (Ω); Vin Eingangs-, Vout Ausgangsspannung (V); P Leistung in W"), TOL],
    lim=("A stiff source and, outside the Loaded form, no load: a load resistance RL below about 10·R2 pulls Vout down noticeably (by 1/(1 + R1·R2/((R1 + R2)·RL))). A divider cannot give more than Vin, so the Extended form refuses Vout ≥ Vin.",
         "Eine ideale Quelle und, außer in der belasteten Form, keine Last: ein Lastwiderstand RL unter etwa 10·R2 zieht Vout merklich herab. Ein Teiler kann nicht mehr als Vin liefern; die erweiterte Form weist Vout ≥ Vin zurück."),
    img=["Calc1_sub03_pic01", "Calc1_sub03c_pic01"], ex="Calc1ViewSub3a_iphone"),
 4: dict(
    what=("The currents of two resistors in parallel on one voltage, their sum with its range from the tolerances, and the power in each branch.",
          "Die Ströme zweier parallel an einer Spannung liegender Widerstände, ihre Summe mit dem Bereich aus den Toleranzen und die Leistung jedes Zweigs."),
    f=["I1 = V / R1,  I2 = V / R2,  Itot = I1 + I2",
       "Itot,min = V/(R1(1 + t1)) + V/(R2(1 + t2)),  Itot,max = V/(R1(1 − t1)) + V/(R2(1 − t2))",
       "P1 = V²/R1,  P2 = V²/R2,  Ptot = P1 + P2",
       "I1 / Itot = R2 / (R1 + R2)"],
    sym=[("V: the voltage across both resistors (V); R1, R2 in Ω; currents in A, powers in W", "V: Spannung über beiden Widerständen (V); R1, R2 in Ω; Ströme in A, Leistungen in W"), TOL],
    lim=("An ideal voltage source: its internal resistance and the wiring are taken as 0 Ω. A branch of 0 Ω draws an unbounded current (shown as ∞).",
         "Eine ideale Spannungsquelle: Innenwiderstand und Leitungen gelten als 0 Ω. Ein Zweig mit 0 Ω zieht einen unbegrenzten Strom (als ∞ gezeigt)."),
    img=["Calc1_sub4_pic01"]),
 5: dict(
    what=("The delta (Π) network that behaves like a given star (T, Y) network between its three terminals A, B and C.",
          "Das Dreieck-Netzwerk (Π), das sich zwischen den drei Anschlüssen A, B und C wie ein gegebenes Stern-Netzwerk (T, Y) verhält."),
    f=["S = R1·R2 + R2·R3 + R3·R1",
       "RAC = S / R2,  RAB = S / R3,  RBC = S / R1",
       ("min/max: the conversion at all eight corners of the tolerance ranges", "Min./Max.: die Umrechnung an allen acht Ecken der Toleranzbereiche")],
    sym=[("R1, R2, R3: the star arms at A, B, C (Ω); RAB, RAC, RBC: the delta sides between those terminals (Ω)", "R1, R2, R3: die Sternarme an A, B, C (Ω); RAB, RAC, RBC: die Dreieckseiten zwischen diesen Anschlüssen (Ω)"), TOL],
    lim=("Exact for resistors (Kennelly's theorem) and for impedances at one frequency. A star arm of 0 Ω makes two delta sides infinite (∞).",
         "Exakt für Widerstände (Satz von Kennelly) und für Impedanzen bei einer Frequenz. Ein Sternarm von 0 Ω macht zwei Dreieckseiten unendlich (∞)."),
    img=["Calc1_sub5_pic01"]),
 6: dict(
    what=("The star (T, Y) network that behaves like a given delta (Π) network between its three terminals.",
          "Das Stern-Netzwerk (T, Y), das sich zwischen seinen drei Anschlüssen wie ein gegebenes Dreieck-Netzwerk (Π) verhält."),
    f=["S = R1 + R2 + R3",
       "RA = R1·R2 / S,  RB = R2·R3 / S,  RC = R1·R3 / S",
       ("min/max: the conversion at all eight corners of the tolerance ranges", "Min./Max.: die Umrechnung an allen acht Ecken der Toleranzbereiche")],
    sym=[("R1, R2, R3: the delta sides (Ω); RA, RB, RC: the star arms at the terminals A, B, C (Ω)", "R1, R2, R3: die Dreieckseiten (Ω); RA, RB, RC: die Sternarme an den Anschlüssen A, B, C (Ω)"), TOL],
    lim=("Exact for resistors and for impedances at one frequency. With all three sides 0 Ω the result is undefined.",
         "Exakt für Widerstände und für Impedanzen bei einer Frequenz. Sind alle drei Seiten 0 Ω, ist das Ergebnis unbestimmt."),
    img=["Calc1_sub6_pic01"]),
 7: dict(
    what=("T attenuator pads: T pad 1 designs a pad between two impedances, T pad 2 a pad for equal impedances, and T pad 3 finds the return loss and attenuation of a pad built from given resistors.",
          "T-Dämpfungsglieder: T pad 1 entwirft ein Glied zwischen zwei Impedanzen, T pad 2 eines für gleiche Impedanzen, und T pad 3 ermittelt Rückflussdämpfung und Dämpfung eines Glieds aus gegebenen Widerständen."),
    f=["K = 10^(A/20)",
       "R1 = ((K² + 1)·Zin − 2K·√(Zin·Zout)) / (K² − 1)",
       "R2 = 2K·√(Zin·Zout) / (K² − 1)",
       "R3 = ((K² + 1)·Zout − 2K·√(Zin·Zout)) / (K² − 1)",
       ("Least loss: Kmin = √(Zmax/Zmin) + √(Zmax/Zmin − 1)", "Kleinste Dämpfung: Kmin = √(Zmax/Zmin) + √(Zmax/Zmin − 1)"),
       ("Equal impedances: R1 = Z0·(K − 1)/(K + 1),  R2 = 2·Z0·K/(K² − 1)", "Gleiche Impedanzen: R1 = Z0·(K − 1)/(K + 1),  R2 = 2·Z0·K/(K² − 1)"),
       ("Pad 3: Zin = R1 + R2 ∥ (R1 + Z0),  RL = −20·log10|(Zin − Z0)/(Zin + Z0)| dB", "Pad 3: Zin = R1 + R2 ∥ (R1 + Z0),  RL = −20·log10|(Zin − Z0)/(Zin + Z0)| dB")],
    sym=[("A: attenuation in dB; Zin, Zout, Z0: source and load impedances (Ω); R1, R3 series arms, R2 shunt arm (Ω)", "A: Dämpfung in dB; Zin, Zout, Z0: Quell- und Lastimpedanzen (Ω); R1, R3 Längszweige, R2 Querzweig (Ω)")],
    lim=("Resistive, matched terminations and ideal resistors; at radio frequencies the parts' parasitics and the layout limit the pad (chip resistors are usable to a few GHz). Between unequal impedances the attenuation must exceed the least loss.",
         "Ohmsche, angepasste Abschlüsse und ideale Widerstände; bei Hochfrequenz begrenzen die parasitären Eigenschaften der Bauteile und das Layout das Glied. Zwischen ungleichen Impedanzen muss die Dämpfung über der kleinsten Dämpfung liegen."),
    img=["Calc1_sub7_pic01"], ex="Calc1ViewSub7a_iphone"),
 8: dict(
    what=("Π attenuator pads: Π pad 1 designs a pad between two impedances, Π pad 2 a pad for equal impedances, and Π pad 3 finds the return loss and attenuation of a pad built from given resistors.",
          "Π-Dämpfungsglieder: Π pad 1 entwirft ein Glied zwischen zwei Impedanzen, Π pad 2 eines für gleiche Impedanzen, und Π pad 3 ermittelt Rückflussdämpfung und Dämpfung eines Glieds aus gegebenen Widerständen."),
    f=["K = 10^(A/20)",
       "R1 = Zin·(K² − 1)·√Zout / ((K² + 1)·√Zout − 2K·√Zin)",
       "R2 = (K² − 1)·√(Zin·Zout) / (2K)",
       "R3 = Zout·(K² − 1)·√Zin / ((K² + 1)·√Zin − 2K·√Zout)",
       ("Equal impedances: R1 = Z0·(K + 1)/(K − 1),  R2 = Z0/2·(K² − 1)/K", "Gleiche Impedanzen: R1 = Z0·(K + 1)/(K − 1),  R2 = Z0/2·(K² − 1)/K"),
       ("Pad 3: Zin = R1 ∥ (R2 + R1 ∥ Z0),  RL = −20·log10|(Zin − Z0)/(Zin + Z0)| dB", "Pad 3: Zin = R1 ∥ (R2 + R1 ∥ Z0),  RL = −20·log10|(Zin − Z0)/(Zin + Z0)| dB")],
    sym=[("A: attenuation in dB; Zin, Zout, Z0: source and load impedances (Ω); R1, R3 shunt arms, R2 series arm (Ω)", "A: Dämpfung in dB; Zin, Zout, Z0: Quell- und Lastimpedanzen (Ω); R1, R3 Querzweige, R2 Längszweig (Ω)")],
    lim=("Resistive, matched terminations and ideal resistors; at radio frequencies the parts' parasitics limit the pad. Between unequal impedances the attenuation must exceed the least loss 20·log10(√(Zmax/Zmin) + √(Zmax/Zmin − 1)).",
         "Ohmsche, angepasste Abschlüsse und ideale Widerstände; bei Hochfrequenz begrenzen die parasitären Eigenschaften das Glied. Zwischen ungleichen Impedanzen muss die Dämpfung über 20·log10(√(Zmax/Zmin) + √(Zmax/Zmin − 1)) liegen."),
    img=["Calc1_sub8_pic01"], ex="Calc1ViewSub8a_iphone"),
 9: dict(
    what=("The standard values of the E6 to E96 series nearest below and above a resistance, and how far each lies from it.",
          "Die Normwerte der Reihen E6 bis E96, die einem Widerstand am nächsten liegen, darunter und darüber, und ihr Abstand zu ihm."),
    f=["Δlower = 100 − 100·Rlower / R  %", "Δhigher = 100·Rhigher / R − 100  %"],
    sym=[("R: the wanted resistance (mΩ to GΩ); Rlower, Rhigher: the nearest series values", "R: der gewünschte Widerstand (mΩ bis GΩ); Rlower, Rhigher: die nächsten Reihenwerte")],
    lim=("The series of IEC 60063: E6 (20 %), E12 (10 %), E24 (5 %), E48 (2 %), E96 (1 %). A value that is itself in a series is named as available.",
         "Die Reihen nach IEC 60063: E6 (20 %), E12 (10 %), E24 (5 %), E48 (2 %), E96 (1 %). Ein Wert, der selbst in einer Reihe liegt, wird als verfügbar genannt."),
    link=[IEC]),
 10: net(("The total capacitance of two capacitors in series, its range with their tolerances, and the nearest standard values.",
          "Die Gesamtkapazität zweier Kondensatoren in Serie, ihr Bereich mit den Toleranzen und die nächsten Normwerte."),
         "C", False, "pF, nF, µF", "pF, nF, µF", "Calc1_sub10_pic01", lc=True),
 11: net(("The total capacitance of two capacitors in parallel, its range with their tolerances, and the nearest standard values.",
          "Die Gesamtkapazität zweier parallel geschalteter Kondensatoren, ihr Bereich mit den Toleranzen und die nächsten Normwerte."),
         "C", True, "pF, nF, µF", "pF, nF, µF", "Calc1_sub11_pic01", lc=True),
 12: net(("The total inductance of two inductors in series, its range with their tolerances, and the nearest standard values.",
          "Die Gesamtinduktivität zweier Spulen in Serie, ihr Bereich mit den Toleranzen und die nächsten Normwerte."),
         "L", True, "nH, µH, mH", "nH, µH, mH", "Calc1_sub12_pic01", lc=True),
 13: net(("The total inductance of two inductors in parallel, its range with their tolerances, and the nearest standard values.",
          "Die Gesamtinduktivität zweier parallel geschalteter Spulen, ihr Bereich mit den Toleranzen und die nächsten Normwerte."),
         "L", False, "nH, µH, mH", "nH, µH, mH", "Calc1_sub13_pic01", lc=True),
}

for k, (letter, what_en, what_de, unit) in {
        14: ("R", "resistor", "Widerstand", "Ω"), 15: ("C", "capacitor", "Kondensator", "F"), 16: ("L", "inductor", "Spule", "H")}.items():
    cap = letter == "C"
    TEXTS[k] = dict(
        what=("The %s %sx that, in series or in parallel with a given %s1, makes a wanted total, with the nearest standard values and their deviation." % (what_en, letter, letter),
              "Der Wert %sx, der in Serie oder parallel zu einem gegebenen %s1 die gewünschte Summe ergibt, mit den nächsten Normwerten und ihrer Abweichung." % (letter, letter)),
        f=[("%s: %sx = %stot − %s1" % ("Parallel" if cap else "Series", letter, letter, letter),
            "%s: %sx = %stot − %s1" % ("Parallel" if cap else "Serie", letter, letter, letter)),
           ("%s: %sx = 1 / (1/%stot − 1/%s1)" % ("Series" if cap else "Parallel", letter, letter, letter),
            "%s: %sx = 1 / (1/%stot − 1/%s1)" % ("Serie" if cap else "Parallel", letter, letter, letter)),
           "Δ = 100 − 100·%slower/%sx %%,  100·%shigher/%sx − 100 %%" % (letter, letter, letter, letter)],
        sym=[("%s1: the part you have, %stot: the wanted total (%s and its prefixes)" % (letter, letter, unit),
              "%s1: das vorhandene Bauteil, %stot: die gewünschte Summe (%s mit Vorsätzen)" % (letter, letter, unit)), E_NEXT],
        lim=(("A %s total must be larger than %s1, a %s one smaller; otherwise that circuit cannot reach it and says so. Ideal parts without tolerance." %
              ("parallel" if cap else "series", letter, "series" if cap else "parallel")),
             ("Eine %s Summe muss größer als %s1 sein, eine %s kleiner; sonst kann diese Schaltung sie nicht erreichen, was angezeigt wird. Ideale Bauteile ohne Toleranz." %
              ("parallele" if cap else "serielle", letter, "serielle" if cap else "parallele"))),
        img=["Calc1_sub%d_pic01" % k], link=[IEC], exin=EX_PREFERRED)

for k, (what_en, what_de, letter) in {17: ("resistors", "Widerständen", "R"), 18: ("capacitors", "Kondensatoren", "C")}.items():
    TEXTS[k] = dict(
        what=("The pair of standard values, in series or in parallel, that comes nearest to a target, for each of the E6 to E96 series." ,
              "Das Paar aus Normwerten, in Serie oder parallel, das einem Zielwert am nächsten kommt, für jede der Reihen E6 bis E96."),
        f=["%sSER = %sa + %sb" % (letter, letter, letter) if letter == "R" else "CPAR = Ca + Cb",
           "%sPAR = %sa·%sb / (%sa + %sb)" % (letter, letter, letter, letter, letter) if letter == "R" else "CSER = Ca·Cb / (Ca + Cb)",
           ("Error = |100 − 100·value / target| %", "Fehler = |100 − 100·Wert / Ziel| %")],
        sym=[("Target: the wanted value; a, b: two values of the series within one decade of the target (or the decade below when the target's mantissa is 1)",
              "Ziel: der gewünschte Wert; a, b: zwei Werte der Reihe in der Dekade des Ziels (oder der darunter, wenn die Mantisse 1 ist)")],
        lim=(("Only pairs of %s are searched, ideal and without tolerance; \"show more\" lists further circuits with a different error. Build with parts of at least the series' tolerance." % what_en),
             ("Gesucht werden nur Paare aus %s, ideal und ohne Toleranz; \"zeige mehr\" listet weitere Schaltungen mit anderem Fehler. Baue mit Bauteilen mindestens der Toleranz der Reihe." % what_de)),
        link=[IEC])

TEXTS[19] = dict(
    what=("Kirchhoff's laws on a small network: the 1st law page shows the currents, the 2nd law page the voltages of every element.",
          "Die Kirchhoffschen Regeln an einem kleinen Netzwerk: die Seite 1. Gesetz zeigt die Ströme, die Seite 2. Gesetz die Spannungen jedes Elements."),
    f=[("1st law (junction): Σ I = 0, here IRIN = IR1 + IR2,  IR2 = IR3 + IRL", "1. Gesetz (Knoten): Σ I = 0, hier IRIN = IR1 + IR2,  IR2 = IR3 + IRL"),
       ("2nd law (loop): Σ U = 0, here UR1 = UR2 + UR3 + UR4", "2. Gesetz (Masche): Σ U = 0, hier UR1 = UR2 + UR3 + UR4"),
       "R3L = R3·RL / (R3 + RL),  Req = R1 ∥ (R2 + R3L + R4)",
       "UR1 = UIN·Req / (Req + RIN),  IR2 = UR1 / (R2 + R3L + R4)"],
    sym=[("UIN: source voltage (V); RIN = 10 Ω its internal resistance; RL = 10 kΩ the load across R3; R1 to R4 in Ω", "UIN: Quellspannung (V); RIN = 10 Ω ihr Innenwiderstand; RL = 10 kΩ die Last an R3; R1 bis R4 in Ω")],
    lim=("Direct current and ideal resistors; RIN and RL are fixed parts of the drawn network.",
         "Gleichstrom und ideale Widerstände; RIN und RL sind feste Teile des gezeichneten Netzwerks."),
    img=["Calc1_sub19_pic01", "Calc1_sub19_pic02"], ex="Calc1ViewSub19a_iphone")

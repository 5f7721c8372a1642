#!/usr/bin/env python3
"""Writes the information texts into resources/, in the rich-text mark-up:
the group texts Calc<g>_Info_<lang>.txt from the titles of the tool catalog
(catalog_titles.tsv, kept current by the test InfoTexts.CatalogTitlesTableIsCurrent)
and one short description per group; the subtool texts
Calc<g>_Sub<k>_Info_<lang>.txt from the descriptions in info/g<g>.py and the
worked examples the screens show (screen_examples.tsv, written by the
disabled test InfoTexts.DISABLED_DumpExamples); the quick guides
Manual_ipad_<lang>.txt from info/manual.py."""
import csv
import importlib
import os
import re
import sys

here = os.path.dirname(os.path.abspath(__file__))
root = os.path.dirname(os.path.dirname(here))


def load_titles():
    """{group: [(en, de) of the group title, then of each subtool]}."""
    out = {}
    with open(os.path.join(here, "catalog_titles.tsv"), encoding="utf-8") as f:
        for row in csv.reader(f, delimiter="\t", quoting=csv.QUOTE_NONE):
            if not row or row[0].startswith("#"):
                continue
            g, k, en, de = int(row[0]), int(row[1]), row[2], row[3]
            out.setdefault(g, []).append((en, de))
            if len(out[g]) != k + 1:
                sys.exit("catalog_titles.tsv: group %d, subtool %d out of order" % (g, k))
    for g in range(1, 41):
        if g not in out:
            sys.exit("catalog_titles.tsv names no group %d" % g)
    return out


catalog = load_titles()

D = {
 1: ("Series and parallel resistors, capacitors and inductors, voltage and current dividers, star-delta transforms, T and Pi attenuators, the closest E-series values, searches for the missing part of a network and Kirchhoff's laws.",
     "Reihen- und Parallelschaltungen von Widerständen, Kondensatoren und Spulen, Spannungs- und Stromteiler, Stern-Dreieck-Umrechnung, T- und Pi-Dämpfungsglieder, die nächsten E-Reihen-Werte, die Suche nach dem fehlenden Bauteil einer Schaltung und die Kirchhoffschen Regeln."),
 2: ("Impedance, phase angle and cut-off or resonance frequency of RC, RL and RLC circuits in series and in parallel, and the component values for a wanted cut-off frequency. For a series RC circuit the cut-off frequency is fc = 1 / (2π·R·C).",
     "Impedanz, Phasenwinkel und Grenz- oder Resonanzfrequenz von RC-, RL- und RLC-Schaltungen in Reihe und parallel, sowie die Bauteilwerte für eine gewünschte Grenzfrequenz. Für die RC-Reihenschaltung gilt fc = 1 / (2π·R·C)."),
 3: ("Gain and component values of the basic operational amplifier circuits. An ideal inverting amplifier has the gain −R2/R1, a non-inverting one 1 + R2/R1.",
     "Verstärkung und Bauteilwerte der grundlegenden Operationsverstärker-Schaltungen. Ein idealer invertierender Verstärker hat die Verstärkung −R2/R1, ein nichtinvertierender 1 + R2/R1."),
 4: ("Timing of the 555 timer IC in its operating modes and a few circuits built with it. In astable mode the frequency is f = 1.44 / ((R1 + 2·R2)·C).",
     "Zeiten des Timer-ICs 555 in seinen Betriebsarten und einige Schaltungen damit. Im astabilen Betrieb gilt f = 1,44 / ((R1 + 2·R2)·C)."),
 5: ("Impedance of printed-circuit transmission-line structures, the resistance, inductance and capacitance of a via, the capacitance of a plane pair and the impedance of a coaxial cable.",
     "Impedanz von Leitungsstrukturen auf Leiterplatten, Widerstand, Induktivität und Kapazität einer Durchkontaktierung, die Kapazität eines Lagenpaares und die Impedanz eines Koaxialkabels."),
 6: ("Cut-off frequency, wavelength, frequency tolerance in parts per million, period and frequency, centre frequency, crystal load capacitors, a function generator, a pitch detector, a stroboscope and the Fourier series of common waveforms.",
     "Grenzfrequenz, Wellenlänge, Frequenztoleranz in ppm, Periode und Frequenz, Mittenfrequenz, Lastkapazitäten für Quarze, ein Funktionsgenerator, ein Frequenzdetektor, ein Stroboskop und die Fourier-Reihe gängiger Kurvenformen."),
 7: ("The time a signal needs to travel along a conductor. It depends on the length and on the relative permittivity of the insulation: the signal travels at the speed of light divided by √εr.",
     "Die Zeit, die ein Signal entlang eines Leiters braucht. Sie hängt von der Länge und der relativen Permittivität der Isolierung ab: das Signal läuft mit Lichtgeschwindigkeit geteilt durch √εr."),
 8: ("Bipolar transistors and MOSFETs as amplifiers and switches, transistor biasing, and monostable, bistable and astable transistor circuits.",
     "Bipolartransistoren und MOSFETs als Verstärker und Schalter, die Arbeitspunkteinstellung sowie monostabile, bistabile und astabile Transistorschaltungen."),
 9: ("Resistors whose value changes with temperature (PTC, NTC) or with voltage (VDR), and temperature sensors built from them.",
     "Widerstände, deren Wert sich mit der Temperatur (PTC, NTC) oder der Spannung (VDR) ändert, und Temperatursensoren damit."),
 10: ("Series resistors for LEDs, LEDs driven by a constant current or by PWM, the visible spectrum and a set of LED application circuits. The series resistor is R = (U − Uf) / If.",
      "Vorwiderstände für LEDs, LEDs an einer Konstantstromquelle oder mit PWM, das sichtbare Spektrum und eine Reihe von LED-Anwendungsschaltungen. Der Vorwiderstand ist R = (U − Uf) / If."),
 11: ("An audio oscilloscope that shows the signal of the sound input of the computer over time.",
      "Ein Audio-Oszilloskop, das das Signal des Toneingangs des Computers über der Zeit zeigt."),
 12: ("Numbers converted between the binary, octal, decimal and hexadecimal systems, and the DIP switch setting of a DMX start address.",
      "Zahlen im Binär-, Oktal-, Dezimal- und Hexadezimalsystem umgerechnet, und die DIP-Schalter-Stellung einer DMX-Startadresse."),
 13: ("Voltage, current, resistance and power from any two of them: U = R·I and P = U·I.",
      "Spannung, Strom, Widerstand und Leistung aus zwei beliebigen davon: U = R·I und P = U·I."),
 14: ("Pin assignments of common connectors: D-Sub, USB, TRS, RJ45, power, VGA, DVI, HDMI, S-Video and SCART.",
      "Pinbelegungen gängiger Steckverbinder: D-Sub, USB, Klinke, RJ45, Stromversorgung, VGA, DVI, HDMI, S-Video und SCART."),
 15: ("A reference list of the 7400 logic family with the function and pinout of each part and a link to its datasheet.",
      "Eine Referenzliste der 7400 Logikfamilie mit Funktion und Pinbelegung jedes Bausteins und einem Link zum Datenblatt."),
 16: ("A reference list of common NPN and PNP transistors with their main ratings and datasheets.",
      "Eine Referenzliste gängiger NPN- und PNP-Transistoren mit ihren wichtigsten Grenzwerten und Datenblättern."),
 17: ("A reference list of common microcontrollers with their main features and datasheets.",
      "Eine Referenzliste gängiger Mikrocontroller mit ihren wichtigsten Eigenschaften und Datenblättern."),
 18: ("A reference list of linear voltage regulators and other power management ICs with their datasheets.",
      "Eine Referenzliste linearer Spannungsregler und anderer ICs der Stromversorgung mit ihren Datenblättern."),
 19: ("A reference list of common diodes with their main ratings and datasheets.",
      "Eine Referenzliste gängiger Dioden mit ihren wichtigsten Grenzwerten und Datenblättern."),
 20: ("A reference list of common MOSFETs with their main ratings and datasheets.",
      "Eine Referenzliste gängiger MOSFETs mit ihren wichtigsten Grenzwerten und Datenblättern."),
 21: ("A reference of surface-mount packages with their outlines and dimensions.",
      "Eine Übersicht der SMD-Gehäuseformen mit ihren Umrissen und Maßen."),
 22: ("Single-board computers and microcontroller boards of eleven makers, with their main data, pinouts and links to their documents.",
      "Einplatinencomputer und Mikrocontroller-Boards von elf Herstellern mit ihren wichtigsten Daten, Pinbelegungen und Links zu ihren Dokumenten."),
 23: ("Reference voltages with a Zener diode, positive and negative linear regulators, buck and boost converters and the TL431 shunt regulator.",
      "Referenzspannungen mit Z-Diode, positive und negative Linearregler, Abwärts- und Aufwärtswandler und der Shunt-Regler TL431."),
 24: ("Colour codes of resistors, capacitors and inductors, the number codes of R, C and L, the marking of ceramic capacitors and the EIA-96 code of precision SMD resistors.",
      "Farbcodes von Widerständen, Kondensatoren und Spulen, die Zahlencodes von R, C und L, die Kennzeichnung von Keramikkondensatoren und der EIA-96 Code von Präzisions-SMD-Widerständen."),
 25: ("The trace width needed for a current on outer and inner layers of a printed circuit board, after IPC-2221, and the resistance of a trace.",
      "Die für einen Strom nötige Leiterbahnbreite auf Außen- und Innenlagen einer Leiterplatte nach IPC-2221, und der Widerstand einer Leiterbahn."),
 26: ("The current a copper wire can carry for a given cross-section, length and allowed voltage drop.",
      "Der Strom, den ein Kupferdraht bei gegebenem Querschnitt, gegebener Länge und zulässigem Spannungsabfall tragen kann."),
 27: ("Conversion between American Wire Gauge numbers, diameter and cross-section of a wire.",
      "Umrechnung zwischen AWG-Nummer, Durchmesser und Querschnitt eines Drahtes."),
 28: ("Peak, peak-to-peak, average and RMS values of sine, square and triangle waveforms. For a sine wave the RMS value is the peak value divided by √2.",
      "Spitzen-, Spitze-Spitze-, Mittel- und Effektivwerte von Sinus-, Rechteck- und Dreieckspannungen. Beim Sinus ist der Effektivwert der Spitzenwert geteilt durch √2."),
 29: ("The colour of light for a wavelength in nanometres, and its frequency and photon energy.",
      "Die Farbe des Lichts zu einer Wellenlänge in Nanometern, dazu seine Frequenz und Photonenenergie."),
 30: ("The speed of sound in air as a function of temperature, and the wavelength of a tone.",
      "Die Schallgeschwindigkeit in Luft abhängig von der Temperatur, und die Wellenlänge eines Tons."),
 31: ("The thermal resistance a heat sink needs so that a component stays below its maximum junction temperature: Rth = (Tj − Ta) / P − RthJC − RthCS.",
      "Der Wärmewiderstand, den ein Kühlkörper braucht, damit ein Bauteil unter seiner höchsten Sperrschichttemperatur bleibt: Rth = (Tj − Ta) / P − RthJC − RthCS."),
 32: ("Conversion between decibel values and ratios of power and voltage, gain and loss of a chain, VSWR and the dynamic range of a number of bits.",
      "Umrechnung zwischen Dezibel und Leistungs- oder Spannungsverhältnissen, Gewinn und Verlust einer Kette, Stehwellenverhältnis und der Dynamikbereich einer Anzahl von Bits."),
 33: ("Flip-flops, frequency dividers, counters and shift registers, with their truth tables and timing.",
      "Flipflops, Frequenzteiler, Zähler und Schieberegister mit ihren Wahrheitstabellen und Zeitverläufen."),
 34: ("The logic levels of the common logic families and the basic gates with their truth tables.",
      "Die Logikpegel der gängigen Logikfamilien und die Grundgatter mit ihren Wahrheitstabellen."),
 35: ("Charging and discharging a capacitor, its stored energy E = ½·C·U², inrush current and how to limit it, and charging with a constant current.",
      "Laden und Entladen eines Kondensators, seine gespeicherte Energie E = ½·C·U², Einschaltstrom und seine Begrenzung, und Laden mit konstantem Strom."),
 36: ("How general-purpose inputs and outputs of microcontrollers work: tri-state and analog inputs, thresholds, open-drain and push-pull outputs, pull-up and pull-down resistors.",
      "Wie die allgemeinen Ein- und Ausgänge von Mikrocontrollern arbeiten: Tri-State- und Analogeingänge, Schaltschwellen, Open-Drain- und Gegentaktausgänge, Pull-up- und Pull-down-Widerstände."),
 37: ("Switch types and their symbols, multiway switching with two or three switches, latching switches and relays.",
      "Schaltertypen und ihre Symbole, Wechsel- und Kreuzschaltungen, Stromstoßschalter und Relais."),
 38: ("Component values and frequency response of active low-pass, high-pass and band-pass filters with an operational amplifier, inverting and non-inverting.",
      "Bauteilwerte und Frequenzgang aktiver Tief-, Hoch- und Bandpässe mit Operationsverstärker, invertierend und nichtinvertierend."),
 39: ("Output voltage and ripple of half-wave and full-wave rectifiers with and without a smoothing capacitor.",
      "Ausgangsspannung und Restwelligkeit von Einweg- und Zweiweggleichrichtern mit und ohne Glättungskondensator."),
 40: ("A reference list of the CMOS 4000 logic family with the function and pinout of each part and a link to its datasheet.",
      "Eine Referenzliste der CMOS 4000 Logikfamilie mit Funktion und Pinbelegung jedes Bausteins und einem Link zum Datenblatt."),
}

for g in range(1, 41):
    names = catalog[g][1:]
    for li, lang in enumerate(("en", "de")):
        out = ["<title>%s</title>" % catalog[g][0][li], D[g][li], ""]
        if len(names) > 1:
            out.append("<bold>%s</bold>" % ("Tools of this group:" if lang == "en" else "Werkzeuge dieser Gruppe:"))
            out += ["<_bullet>%s</_bullet>" % n[li] for n in names]
            out.append("")
        if g not in (11, 14, 15, 16, 17, 18, 19, 20, 21, 22, 33, 34, 36, 37, 40):
          out.append("<subtitle>%s</subtitle>" % (
            "Every value you enter is stored at once and the results are computed again after each change."
            if lang == "en" else
            "Jeder eingegebene Wert wird sofort gespeichert, und die Ergebnisse werden nach jeder Änderung neu berechnet."))
        with open(os.path.join(root, "resources", "Calc%d_Info_%s.txt" % (g, lang)), "w", encoding="utf-8") as f:
            f.write("\n".join(out) + "\n")


# Groups whose subtools share the group text; of them the phone shows a text
# per subtool for the boards and the GPIO pages.
WHOLE_GROUP = (7, 11, 13, 22, 26, 27, 28, 29, 30, 31, 36)
PHONE_SUBTOOL_TEXTS = (22, 36)
WORDS = {
    "formulas": ("Formulas", "Formeln"),
    "symbols": ("Symbols and units", "Symbole und Einheiten"),
    "limits": ("Assumptions and limits", "Annahmen und Grenzen"),
    "example": ("Example", "Beispiel"),
    "inputs": ("With the screen's example values", "Mit den Beispielwerten des Rechners"),
    "results": ("the screen shows", "zeigt der Rechner"),
    "shows": ("The screen shows", "Der Rechner zeigt"),
    "source": ("Source", "Quelle"),
}


def load_examples():
    """{(id, lang): [(kind, caption, value, unit)]} from the dump of the screens."""
    ex = {}
    path = os.path.join(here, "screen_examples.tsv")
    if not os.path.exists(path):
        return ex
    with open(path, encoding="utf-8") as f:
        for row in csv.reader(f, delimiter="\t", quoting=csv.QUOTE_NONE):
            ident, lang, kind = row[0], row[1], row[2]
            ex.setdefault((ident, lang), []).append((kind, *row[3:]))
    return ex


def plain(text):
    # Mark-up of the screens' labels (<sub>, <b>) is not the view's.
    return re.sub(r"<[^>]*>", "", text).replace("&nbsp;", " ").strip()


def german_numbers(line):
    return re.sub(r"(?<=\d)\.(?=\d)", ",", line)


def pick(v, li):
    return v[li] if isinstance(v, tuple) else v


def example_lines(ident, lang, examples, inputs=None):
    rows = examples.get((ident, lang), [])
    li = 0 if lang == "en" else 1
    ins = [r for r in rows if r[0].startswith("F") and r[2].strip()]
    outs = [r for r in rows if r[0].startswith("R") and r[2].strip()]
    if not outs:
        return []
    out = []
    if ins:
        out.append("%s:" % (inputs or WORDS["inputs"])[li])
        out += ["<_bullet>%s = %s %s</_bullet>" % (plain(c), v, plain(u)) for _, c, v, u in ins]
    out.append("%s:" % WORDS["results" if ins else "shows"][li])
    out += ["<_bullet>%s = %s %s</_bullet>" % (plain(c).rstrip(":"), v, plain(u)) for _, c, v, u in outs]
    return [l.replace(" </_bullet>", "</_bullet>") for l in out]


def subtool_text(g, k, d, lang, title, examples):
    li = 0 if lang == "en" else 1
    out = ["<title>%s</title>" % title, pick(d["what"], li), ""]
    if d["f"]:
        out.append("<subtitle>%s</subtitle>" % WORDS["formulas"][li])
    for line in d["f"]:
        line = pick(line, li)
        out.append("<colored>%s</colored>" % (german_numbers(line) if li else line))
    if d.get("sym"):
        out.append("<bold>%s</bold>" % WORDS["symbols"][li])
        out += ["<_bullet>%s</_bullet>" % pick(x, li) for x in d["sym"]]
    if d["f"] or d.get("sym"):
        out.append("")
    if d.get("lim"):
        out += ["<subtitle>%s</subtitle>" % WORDS["limits"][li], pick(d["lim"], li), ""]
    ex = example_lines(d.get("ex", "%d.%d" % (g, k)), lang, examples, d.get("exin"))
    if d.get("extext") or ex:
        out.append("<subtitle>%s</subtitle>" % WORDS["example"][li])
        if d.get("extext"):
            out.append(pick(d["extext"], li))
        out += ex
        out.append("")
    for img in d.get("img", []):
        out.append("<_image>%s</_image>" % img)
    for link in d.get("link", []):
        out.append("%s: <_link>%s|%s</_link>" % (WORDS["source"][li], link[0], pick(link[1], li)))
    return "\n".join(out).rstrip() + "\n"


sys.path.insert(0, here)
examples = load_examples()
for g in range(1, 41):
    if g in WHOLE_GROUP and g not in PHONE_SUBTOOL_TEXTS:
        continue
    names = catalog[g][1:]
    if len(names) < 2:
        continue
    try:
        texts_of_group = importlib.import_module("info.g%d" % g).TEXTS
    except ModuleNotFoundError:
        sys.exit("no subtool texts (info/g%d.py) for group %d of %d subtools" % (g, g, len(names)))
    for k, d in texts_of_group.items():
        for li, lang in enumerate(("en", "de")):
            with open(os.path.join(root, "resources", "Calc%d_Sub%d_Info_%s.txt" % (g, k, lang)), "w",
                      encoding="utf-8") as f:
                f.write(subtool_text(g, k, d, lang, names[k - 1][li], examples))

try:
    manual = importlib.import_module("info.manual").MANUAL
    for li, lang in enumerate(("en", "de")):
        with open(os.path.join(root, "resources", "Manual_ipad_%s.txt" % lang), "w", encoding="utf-8") as f:
            f.write(manual[li].strip() + "\n")
except ModuleNotFoundError:
    pass

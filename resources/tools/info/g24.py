# Colour and number codes of R, C and L.

IEC62 = ("https://webstore.iec.ch/publication/23", ("IEC 60062, Marking codes for resistors and capacitors", "IEC 60062, Kennzeichnung von Widerständen und Kondensatoren"))
COLOURS = ("Digits: black 0, brown 1, red 2, orange 3, yellow 4, green 5, blue 6, violet 7, grey 8, white 9; multiplier gold ×0.1, silver ×0.01",
           "Ziffern: schwarz 0, braun 1, rot 2, orange 3, gelb 4, grün 5, blau 6, violett 7, grau 8, weiß 9; Multiplikator gold ×0,1, silber ×0,01")
READ = ("Read from the end with the band nearest the lead; the tolerance band is usually set apart. Faded or heat-darkened bands (red, orange, brown) are easily mistaken: measure when in doubt.",
        "Von dem Ende mit dem Ring nahe am Anschluss lesen; der Toleranzring steht meist abgesetzt. Verblasste oder durch Hitze dunkle Ringe (rot, orange, braun) sind leicht zu verwechseln: im Zweifel messen.")


def bands(what, f, tol_en, tol_de, example):
    return dict(what=what, f=f, sym=[COLOURS, (tol_en, tol_de)], lim=READ, link=[IEC62], extext=example)


TEXTS = {
 1: bands(("The value and tolerance of a resistor from its four colour bands, and the bands for a value.",
           "Wert und Toleranz eines Widerstands aus seinen vier Farbringen, und die Ringe zu einem Wert."),
          ["R = (10·d1 + d2) · 10^m  Ω"], "Tolerance: brown ±1 %, red ±2 %, gold ±5 %, silver ±10 %, none ±20 %",
          "Toleranz: braun ±1 %, rot ±2 %, gold ±5 %, silber ±10 %, ohne ±20 %",
          ('The screen opens with 10 kΩ = 10 · 10³ Ω: brown (1), black (0), orange (×10³), then the tolerance band.', 'Der Rechner öffnet mit 10 kΩ = 10 · 10³ Ω: braun (1), schwarz (0), orange (×10³), dann der Toleranzring.')),
 2: bands(("The value, tolerance and temperature coefficient of a resistor from its five (or six) colour bands, and the bands for a value.",
           "Wert, Toleranz und Temperaturkoeffizient eines Widerstands aus seinen fünf (oder sechs) Farbringen, und die Ringe zu einem Wert."),
          ["R = (100·d1 + 10·d2 + d3) · 10^m  Ω"], "Tolerance: brown ±1 %, red ±2 %, green ±0.5 %, blue ±0.25 %, violet ±0.1 %, grey ±0.05 %; a sixth band gives the temperature coefficient (brown 100 ppm/K, red 50, yellow 25)",
          "Toleranz: braun ±1 %, rot ±2 %, grün ±0,5 %, blau ±0,25 %, violett ±0,1 %, grau ±0,05 %; ein sechster Ring gibt den Temperaturkoeffizienten an (braun 100 ppm/K, rot 50, gelb 25)",
          ('The screen opens with 10 kΩ = 100 · 10² Ω: brown (1), black (0), black (0), red (×10²), then the tolerance band.', 'Der Rechner öffnet mit 10 kΩ = 100 · 10² Ω: braun (1), schwarz (0), schwarz (0), rot (×10²), dann der Toleranzring.')),
 3: bands(("The value of a capacitor from its four colour bands, and the bands for a value.", "Der Wert eines Kondensators aus seinen vier Farbringen, und die Ringe zu einem Wert."),
          ["C = (10·d1 + d2) · 10^m  pF"], "The fourth band gives the tolerance (as for resistors) or the voltage rating, depending on the maker",
          "Der vierte Ring gibt je nach Hersteller die Toleranz (wie bei Widerständen) oder die Nennspannung an",
          ('The screen opens with 10 µF = 10 · 10⁶ pF: brown (1), black (0), blue (×10⁶).', 'Der Rechner öffnet mit 10 µF = 10 · 10⁶ pF: braun (1), schwarz (0), blau (×10⁶).')),
 4: bands(("The value of a capacitor from its five colour bands, and the bands for a value.", "Der Wert eines Kondensators aus seinen fünf Farbringen, und die Ringe zu einem Wert."),
          ["C = (10·d1 + d2) · 10^m  pF"], "Bands four and five: tolerance and voltage rating (or temperature coefficient on ceramic types)",
          "Ringe vier und fünf: Toleranz und Nennspannung (oder Temperaturkoeffizient bei Keramiktypen)",
          ('The screen opens with 10 µF = 10 · 10⁶ pF: brown (1), black (0), blue (×10⁶), then tolerance and voltage.', 'Der Rechner öffnet mit 10 µF = 10 · 10⁶ pF: braun (1), schwarz (0), blau (×10⁶), dann Toleranz und Spannung.')),
 5: bands(("The inductance of an inductor from its colour bands, and the bands for a value.", "Die Induktivität einer Spule aus ihren Farbringen, und die Ringe zu einem Wert."),
          ["L = (10·d1 + d2) · 10^m  µH", ("A gold band between the digits is a decimal point: red-gold-violet = 2.7 µH", "Ein goldener Ring zwischen den Ziffern ist ein Komma: rot-gold-violett = 2,7 µH")],
          "Tolerance: black ±20 %, silver ±10 %, gold ±5 %", "Toleranz: schwarz ±20 %, silber ±10 %, gold ±5 %",
          ('The screen opens with 10 µH = 10 · 10⁰ µH: brown (1), black (0), black (×1).', 'Der Rechner öffnet mit 10 µH = 10 · 10⁰ µH: braun (1), schwarz (0), schwarz (×1).')),
 6: dict(extext=("The screen's example code 102 is 10 · 10² Ω = 1 kΩ.", 'Der Beispielcode 102 ist 10 · 10² Ω = 1 kΩ.'), what=("The value of a resistor from its printed number code (three or four digits, or a letter R for the decimal point), and the code for a value.",
               "Der Wert eines Widerstands aus seinem aufgedruckten Zahlencode (drei oder vier Ziffern, oder R als Komma), und der Code zu einem Wert."),
         f=["R = d1d2 · 10^d3  Ω  (103 = 10 kΩ)", "R = d1d2d3 · 10^d4  Ω  (1002 = 10 kΩ)", ("R marks the decimal point: 4R7 = 4.7 Ω", "R markiert das Komma: 4R7 = 4,7 Ω")],
         lim=("Three digits are used for 2 % and 5 % parts, four for 1 % parts; small SMD parts of 1 % often carry the EIA-96 code instead.",
              "Drei Ziffern kennzeichnen 2-%- und 5-%-Teile, vier 1-%-Teile; kleine 1-%-SMD-Bauteile tragen oft stattdessen den EIA-96-Code."),
         link=[IEC62]),
 7: dict(extext=("The screen's example code 105M is 10 · 10⁵ pF = 1 µF with ±20 %.", 'Der Beispielcode 105M ist 10 · 10⁵ pF = 1 µF mit ±20 %.'), what=("The value of a capacitor from its printed number code, and the code for a value.", "Der Wert eines Kondensators aus seinem aufgedruckten Zahlencode, und der Code zu einem Wert."),
         f=["C = d1d2 · 10^d3  pF  (104 = 100 nF)", ("Letter after the digits: tolerance, e.g. J ±5 %, K ±10 %, M ±20 %", "Buchstabe nach den Ziffern: Toleranz, z. B. J ±5 %, K ±10 %, M ±20 %")],
         lim=("Values under 10 pF may use R or a letter for the decimal point (4R7 = 4.7 pF); electrolytic capacitors usually print their value in µF instead.",
              "Werte unter 10 pF können R oder einen Buchstaben als Komma verwenden (4R7 = 4,7 pF); Elektrolytkondensatoren drucken ihren Wert meist direkt in µF."),
         link=[IEC62]),
 8: dict(extext=('The screen opens with the code 100 = 10 · 10⁰ µH = 10 µH.', 'Der Rechner öffnet mit dem Code 100 = 10 · 10⁰ µH = 10 µH.'), what=("The value of an inductor from its printed number code, and the code for a value.", "Der Wert einer Spule aus ihrem aufgedruckten Zahlencode, und der Code zu einem Wert."),
         f=["L = d1d2 · 10^d3  µH  (101 = 100 µH)", ("R marks the decimal point: 2R2 = 2.2 µH", "R markiert das Komma: 2R2 = 2,2 µH")],
         lim=("Some makers print nanohenries with N as the decimal point (4N7 = 4.7 nH); check the datasheet.", "Manche Hersteller drucken Nanohenry mit N als Komma (4N7 = 4,7 nH); das Datenblatt prüfen."),
         link=[IEC62]),
 9: dict(extext=('The screen opens with X6B: X = −55 °C lower and 6 = +105 °C upper temperature, B = ±1.5 % capacitance change over that range.', 'Der Rechner öffnet mit X6B: X = −55 °C untere und 6 = +105 °C obere Temperatur, B = ±1,5 % Kapazitätsänderung über diesen Bereich.'), what=("The meaning of the markings of ceramic capacitors: the value code, the tolerance letter, and the temperature characteristic of class 1 and class 2 dielectrics (EIA and IEC).",
               "Die Bedeutung der Aufdrucke von Keramikkondensatoren: Wertcode, Toleranzbuchstabe und Temperaturverhalten der Dielektrika der Klassen 1 und 2 (EIA und IEC)."),
         f=["C = d1d2 · 10^d3  pF", ("Class 2, e.g. X7R: −55 … +125 °C, ΔC ≤ ±15 %", "Klasse 2, z. B. X7R: −55 … +125 °C, ΔC ≤ ±15 %"),
            ("Class 1, e.g. C0G (NP0): 0 ± 30 ppm/K", "Klasse 1, z. B. C0G (NP0): 0 ± 30 ppm/K")],
         lim=("Class 2 capacitors also lose capacitance with DC bias (an X7R or X5R at its rated voltage often 30-80 %) and age by a few percent per decade of hours; the code says nothing of either.",
              "Kondensatoren der Klasse 2 verlieren zudem Kapazität unter Gleichspannung (ein X7R oder X5R bei Nennspannung oft 30-80 %) und altern um einige Prozent pro Dekade Stunden; der Code sagt darüber nichts."),
         link=[("https://www.kemet.com/content/dam/kemet/lightning/documents/ec-content/KEM_C1002_X7R_SMD.pdf", ("KEMET X7R dielectric datasheet", "KEMET X7R Dielektrikum Datenblatt"))]),
 10: dict(extext=("The screen's example code 01Z is 100 · 0.001 Ω = 100.00 mΩ.", 'Der Beispielcode 01Z ist 100 · 0,001 Ω = 100,00 mΩ.'), what=("The resistance of a precision SMD resistor from its three-character EIA-96 code: two digits for the E96 value and a letter for the multiplier.",
                "Der Widerstand eines Präzisions-SMD-Widerstands aus seinem dreistelligen EIA-96-Code: zwei Ziffern für den E96-Wert und ein Buchstabe als Multiplikator."),
          f=["R = E96(n) · multiplier", ("n = 01 … 96 → 100, 102, 105 … 976", "n = 01 … 96 → 100, 102, 105 … 976"),
             ("Z ×0.001, Y/R ×0.01, X/S ×0.1, A ×1, B/H ×10, C ×100, D ×1000, E ×10⁴, F ×10⁵", "Z ×0,001, Y/R ×0,01, X/S ×0,1, A ×1, B/H ×10, C ×100, D ×1000, E ×10⁴, F ×10⁵"),
             ("Example: 01C = 100 · 100 = 10 kΩ", "Beispiel: 01C = 100 · 100 = 10 kΩ")],
          lim=("EIA-96 marks 1 % parts only; a three-digit code of digits alone (103) is the plain number code.", "EIA-96 kennzeichnet nur 1-%-Teile; ein Code nur aus drei Ziffern (103) ist der einfache Zahlencode."),
          link=[IEC62]),
}

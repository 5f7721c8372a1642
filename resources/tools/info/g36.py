# General-purpose inputs and outputs.

PINS = ("VDD: the supply of the pin's I/O bank; VIL, VIH: the input thresholds; VOL, VOH: the output levels; IOL, IOH: the output currents they hold for",
        "VDD: die Versorgung der I/O-Bank des Pins; VIL, VIH: die Eingangsschwellen; VOL, VOH: die Ausgangspegel; IOL, IOH: die Ausgangsströme, für die sie gelten")
SHEET = ("Every figure depends on the part: its data sheet gives the thresholds, the output currents and the pull resistors (section Electrical Characteristics). Most sheets allow a pin no more than VDD + 0.3 V and no less than −0.3 V unless they call it tolerant.",
         "Jeder Wert hängt vom Baustein ab: sein Datenblatt nennt Schwellen, Ausgangsströme und Pull-Widerstände (Abschnitt Electrical Characteristics). Die meisten Datenblätter erlauben an einem Pin höchstens VDD + 0,3 V und mindestens −0,3 V, außer sie nennen ihn tolerant.")
I2C = ("https://www.nxp.com/docs/en/user-guide/UM10204.pdf", ("NXP UM10204, I²C-bus user manual, Rev. 7.0", "NXP UM10204, I²C-bus user manual, Rev. 7.0"))


def gpio(k, what, f, lim=SHEET, link=None):
    d = dict(what=what, f=f, sym=[PINS], lim=lim, img=["Calc36Sub%d_pic01" % k])
    if link:
        d["link"] = [link]
    return d


TEXTS = {
 1: gpio(1, ("A GPIO pin as an input in high impedance (tri-state): it neither drives nor loads the line, and its level is undefined until something drives it or a pull resistor holds it.",
             "Ein GPIO-Pin als Eingang in hoher Impedanz (Tri-State): er treibt die Leitung nicht und belastet sie kaum; sein Pegel ist undefiniert, bis ihn etwas treibt oder ein Pull-Widerstand hält."),
         [("States of a tri-state pin: 0 (low), 1 (high), Z (high impedance)", "Zustände eines Tri-State-Pins: 0 (Low), 1 (High), Z (hochohmig)"),
          ("Z: the pin draws only its leakage current", "Z: der Pin zieht nur seinen Leckstrom")],
         ("A floating input picks up whatever couples into it and can toggle on its own, and a CMOS input between VIL and VIH draws cross current: give every unused input a defined level.",
          "Ein offener Eingang nimmt auf, was einkoppelt, und kann von selbst kippen, und ein CMOS-Eingang zwischen VIL und VIH zieht Querstrom: jeder unbenutzte Eingang braucht einen festen Pegel.")),
 2: gpio(2, ("The input thresholds VIL and VIH: up to VIL the pin reads low, from VIH on it reads high; in between the result is undefined unless the input has hysteresis (Schmitt trigger).",
             "Die Eingangsschwellen VIL und VIH: bis VIL liest der Pin Low, ab VIH High; dazwischen ist das Ergebnis undefiniert, außer der Eingang hat Hysterese (Schmitt-Trigger)."),
         [("Low: Vin ≤ VIL;  high: Vin ≥ VIH", "Low: Vin ≤ VIL;  High: Vin ≥ VIH"),
          ("Noise margins: NMH = VOH − VIH,  NML = VIL − VOL", "Störabstände: NMH = VOH − VIH,  NML = VIL − VOL"),
          ("74HC at VCC = 4.5 V: VIL = 1.35 V, VIH = 3.15 V", "74HC bei VCC = 4,5 V: VIL = 1,35 V, VIH = 3,15 V")],
         link=("https://assets.nexperia.com/documents/data-sheet/74HC_HCT00.pdf", ("Nexperia 74HC00; 74HCT00 data sheet (static characteristics)", "Nexperia 74HC00; 74HCT00 Datenblatt (statische Kennwerte)"))),
 3: gpio(3, ("A pin as an analog input: the A/D converter measures its voltage against a reference and gives it as a number of n bits.",
             "Ein Pin als Analogeingang: der A/D-Umsetzer misst seine Spannung gegen eine Referenz und gibt sie als Zahl mit n Bit aus."),
         [("N = Vin / Vref · 2ⁿ  (rounded down, at most 2ⁿ − 1)", "N = Vin / Vref · 2ⁿ  (abgerundet, höchstens 2ⁿ − 1)"),
          ("1 LSB = Vref / 2ⁿ;  10 bit at Vref = 5 V: 1 LSB = 4.88 mV", "1 LSB = Vref / 2ⁿ;  10 Bit bei Vref = 5 V: 1 LSB = 4,88 mV"),
          ("Quantisation error: ±½ LSB", "Quantisierungsfehler: ±½ LSB")],
         ("The input must stay between 0 V and Vref; a source of high resistance charges the converter's sample capacitor too slowly (data sheets name the largest source resistance, often about 10 kΩ), and offset, gain and linearity errors add to the quantisation.",
          "Der Eingang muss zwischen 0 V und Vref bleiben; eine hochohmige Quelle lädt den Abtastkondensator zu langsam (Datenblätter nennen den größten Quellwiderstand, oft etwa 10 kΩ), und Offset-, Verstärkungs- und Linearitätsfehler kommen zur Quantisierung hinzu.")),
 4: gpio(4, ("A pin as an open-drain (open-collector) output: it can only pull the line low; released, a pull-up resistor brings it up to its own supply, so several outputs can share a line (wired AND, as on the I²C bus).",
             "Ein Pin als Open-Drain-Ausgang (Open-Collector): er kann die Leitung nur auf Low ziehen; freigegeben hebt sie ein Pull-Up-Widerstand auf seine eigene Versorgung, so dass mehrere Ausgänge eine Leitung teilen können (verdrahtetes UND, wie beim I²C-Bus)."),
         [("Rp(min) = (VDD − VOL(max)) / IOL", "Rp(min) = (VDD − VOL(max)) / IOL"),
          ("Rp(max) = tr / (0.8473 · Cb)  (rise time from 30 % to 70 % of VDD)", "Rp(max) = tr / (0,8473 · Cb)  (Anstiegszeit von 30 % auf 70 % von VDD)"),
          ("VDD = 3.3 V, VOL = 0.4 V, IOL = 3 mA: Rp ≥ 967 Ω;  tr = 1 µs, Cb = 400 pF: Rp ≤ 2.95 kΩ", "VDD = 3,3 V, VOL = 0,4 V, IOL = 3 mA: Rp ≥ 967 Ω;  tr = 1 µs, Cb = 400 pF: Rp ≤ 2,95 kΩ")],
         link=I2C),
 5: gpio(5, ("A pin as a push-pull output: a PMOS transistor pulls it to VDD and an NMOS transistor to ground, never both at once, so the pin drives both levels actively.",
             "Ein Pin als Push-Pull-Ausgang: ein PMOS-Transistor zieht ihn auf VDD, ein NMOS-Transistor auf Masse, nie beide zugleich, so dass der Pin beide Pegel aktiv treibt."),
         [("High: VOH = VDD − IOH · RDS(on),P", "High: VOH = VDD − IOH · RDS(on),P"),
          ("Low: VOL = IOL · RDS(on),N", "Low: VOL = IOL · RDS(on),N")],
         ("Two push-pull outputs must never share a line: when one drives high and the other low, only their transistors limit the current. Keep within the sheet's current per pin and per supply pin; an LED needs its series resistor.",
          "Zwei Push-Pull-Ausgänge dürfen sich nie eine Leitung teilen: treibt einer High und der andere Low, begrenzen nur ihre Transistoren den Strom. Die Ströme je Pin und je Versorgungspin aus dem Datenblatt einhalten; eine LED braucht ihren Vorwiderstand.")),
 6: gpio(6, ("A pin with its internal pull-up resistor on: it reads high until something pulls it low, e.g. a push button to ground.",
             "Ein Pin mit eingeschaltetem internem Pull-Up-Widerstand: er liest High, bis ihn etwas auf Low zieht, etwa ein Taster nach Masse."),
         [("Button pressed: I = VDD / Rpu;  3.3 V / 33 kΩ = 100 µA", "Taster gedrückt: I = VDD / Rpu;  3,3 V / 33 kΩ = 100 µA"),
          ("Rise after release: τ = Rpu · C;  33 kΩ · 10 pF = 330 ns", "Anstieg nach dem Loslassen: τ = Rpu · C;  33 kΩ · 10 pF = 330 ns")],
         ("Internal pull-ups are weak (often 20-50 kΩ, wide tolerance): for long lines, a bus or a noisy place an external resistor of a known value is the better choice.",
          "Interne Pull-Ups sind schwach (oft 20-50 kΩ, große Toleranz): für lange Leitungen, einen Bus oder eine gestörte Umgebung ist ein externer Widerstand bekannten Werts die bessere Wahl.")),
 7: gpio(7, ("A pin with its internal pull-down resistor on: it reads low until something pulls it high, e.g. a push button to VDD.",
             "Ein Pin mit eingeschaltetem internem Pull-Down-Widerstand: er liest Low, bis ihn etwas auf High zieht, etwa ein Taster nach VDD."),
         [("Button pressed: I = VDD / Rpd;  3.3 V / 33 kΩ = 100 µA", "Taster gedrückt: I = VDD / Rpd;  3,3 V / 33 kΩ = 100 µA"),
          ("Fall after release: τ = Rpd · C;  33 kΩ · 10 pF = 330 ns", "Abfall nach dem Loslassen: τ = Rpd · C;  33 kΩ · 10 pF = 330 ns")],
         ("Internal pull-downs are weak (often 20-50 kΩ, wide tolerance): for long lines or a noisy place an external resistor of a known value is the better choice.",
          "Interne Pull-Downs sind schwach (oft 20-50 kΩ, große Toleranz): für lange Leitungen oder eine gestörte Umgebung ist ein externer Widerstand bekannten Werts die bessere Wahl.")),
}

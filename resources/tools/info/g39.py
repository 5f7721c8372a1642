# Rectifiers.

ONSEMI = ("https://www.onsemi.com/pub/collateral/hbd853-d.pdf", ("onsemi, Rectifier applications handbook", "onsemi, Rectifier Applications Handbook"))
TRAFO = ("An ideal transformer of zero winding resistance and a diode of fixed forward voltage VF: a real transformer's resistance and leakage inductance lower the peak under load, and its open-circuit voltage is often 10-20 % above the rated one.",
         "Ein idealer Transformator ohne Wicklungswiderstand und eine Diode mit fester Durchlassspannung VF: Widerstand und Streuinduktivität eines realen Transformators senken die Spitze unter Last, und seine Leerlaufspannung liegt oft 10-20 % über der Nennspannung.")
RIPPLE = ("The ripple formula takes the capacitor as supplying the full load current for the whole period: measured against circuit simulation it reads 8-24 % high, on the safe side. The diodes carry short charging pulses of several times the load current; rate them and the capacitor's ripple current accordingly.",
          "Die Brummformel nimmt an, dass der Kondensator den vollen Laststrom die ganze Periode liefert: gegen Schaltungssimulation liegt sie 8-24 % zu hoch, auf der sicheren Seite. Die Dioden führen kurze Ladeimpulse vom Mehrfachen des Laststroms; sie und den Brummstrom des Kondensators entsprechend auslegen.")
SYM = [("VIN: the transformer's peak voltage (V); VF: diode forward voltage (V); R load (Ω); C smoothing capacitor (F); f mains frequency (Hz)",
        "VIN: die Spitzenspannung des Transformators (V); VF: Durchlassspannung der Diode (V); R Last (Ω); C Glättungskondensator (F); f Netzfrequenz (Hz)")]


def smoothed(what, peak, recharges, pic):
    return dict(what=what, f=[peak, "I = Vout,peak / R", "Vpp = I / (%sf·C)" % ("" if recharges == 1 else "2·"), "VDC = Vout,peak − Vpp/2", "P = R·I²"],
                sym=SYM, lim=(TRAFO[0] + " " + RIPPLE[0], TRAFO[1] + " " + RIPPLE[1]), img=[pic], link=[ONSEMI])


TEXTS = {
 1: dict(what=("Output voltage, DC value, ripple and load current of a half-wave rectifier without a smoothing capacitor.", "Ausgangsspannung, Gleichanteil, Welligkeit und Laststrom eines Einweggleichrichters ohne Glättungskondensator."),
         f=["Vout,peak = VIN − VF", "VDC = Vout,peak / π", "Vripple = 1.21·VDC  (ripple factor 121 %)", "IDC = VDC / R,  P = R·IDC²"],
         sym=SYM,
         lim=(TRAFO[0] + " With a real diode the half-wave DC value comes out 3-8 % lower than shown, since the diode conducts for less than half a period and its drop grows with current.",
              TRAFO[1] + " Mit einer realen Diode liegt der Gleichanteil 3-8 % unter dem gezeigten Wert, da die Diode weniger als eine halbe Periode leitet und ihr Spannungsabfall mit dem Strom wächst."),
         img=["Calc39_sub1_pic01"], link=[ONSEMI]),
 2: smoothed(("Output peak, DC voltage, ripple and current of a half-wave rectifier with a smoothing capacitor.", "Ausgangsspitze, Gleichspannung, Welligkeit und Strom eines Einweggleichrichters mit Glättungskondensator."),
             "Vout,peak = VIN − VF", 1, "Calc39_sub2_pic01"),
 3: smoothed(("Output peak, DC voltage, ripple and current of a bridge (full-wave) rectifier with a smoothing capacitor.", "Ausgangsspitze, Gleichspannung, Welligkeit und Strom eines Brückengleichrichters (Vollweg) mit Glättungskondensator."),
             "Vout,peak = VIN − 2·VF", 2, "Calc39_sub3_pic01"),
 4: smoothed(("Output peak, DC voltage, ripple and current of a centre-tap full-wave rectifier with a smoothing capacitor.", "Ausgangsspitze, Gleichspannung, Welligkeit und Strom eines Mittelpunktgleichrichters mit Glättungskondensator."),
             "Vout,peak = VIN/2 − VF", 2, "Calc39_sub4_pic01"),
}

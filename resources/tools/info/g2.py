# RLC circuits.

IDEAL = ("Ideal parts and a sinusoidal signal of one frequency f: a real capacitor adds its ESR and ESL, a real inductor its winding resistance and self-capacitance, and above the parts' self-resonance the model no longer holds.",
         "Ideale Bauteile und ein sinusförmiges Signal einer Frequenz f: ein realer Kondensator bringt ESR und ESL mit, eine reale Spule Wicklungswiderstand und Eigenkapazität; oberhalb der Eigenresonanz gilt das Modell nicht mehr.")
UNITS_RC = ("R in Ω, C in F (pF to F), f in Hz; φ in degrees, τ in s", "R in Ω, C in F (pF bis F), f in Hz; φ in Grad, τ in s")
UNITS_RL = ("R in Ω, L in H (pH to H), f in Hz; φ in degrees, τ in s", "R in Ω, L in H (pH bis H), f in Hz; φ in Grad, τ in s")
UNITS_RLC = ("R in Ω, C in F (pF to F), L in H (pH to H), f in Hz; φ in degrees", "R in Ω, C in F (pF bis F), L in H (pH bis H), f in Hz; φ in Grad")
SRC = ("https://www.ti.com/lit/an/sloa049d/sloa049d.pdf", ("TI SLOA049, Active filter design techniques (RC and RLC basics)", "TI SLOA049, Active Filter Design Techniques (RC- und RLC-Grundlagen)"))


def two(what, f, pics, units):
    return dict(what=what, f=f, sym=[units], lim=IDEAL, img=pics)


TEXTS = {
 1: two(("Impedance, reactance, cut-off frequency, time constant and phase angle of a resistor and a capacitor in series.",
         "Impedanz, Reaktanz, Grenzfrequenz, Zeitkonstante und Phasenwinkel eines Widerstands und eines Kondensators in Serie."),
        ["XC = 1 / (2π·f·C)", "Z = √(R² + XC²)", "φ = arctan(−XC / R)", "fc = 1 / (2π·R·C),  τ = R·C"],
        ["Calc2_sub01_pic01", "Calc2_sub01_pic02"], UNITS_RC),
 2: two(("Impedance, reactance, cut-off frequency, time constant and phase angle of a resistor and a capacitor in parallel.",
         "Impedanz, Reaktanz, Grenzfrequenz, Zeitkonstante und Phasenwinkel eines Widerstands und eines Kondensators parallel."),
        ["XC = 1 / (2π·f·C)", "Z = 1 / √((1/R)² + (1/XC)²)", "φ = −arctan(R / XC)", "fc = 1 / (2π·R·C),  τ = R·C"],
        ["Calc2_sub02_pic01", "Calc2_sub02_pic02"], UNITS_RC),
 3: two(("Impedance, reactance, cut-off frequency, time constant and phase angle of a resistor and an inductor in series.",
         "Impedanz, Reaktanz, Grenzfrequenz, Zeitkonstante und Phasenwinkel eines Widerstands und einer Spule in Serie."),
        ["XL = 2π·f·L", "Z = √(R² + XL²)", "φ = arctan(XL / R)", "fc = R / (2π·L),  τ = L / R"],
        ["Calc2_sub03_pic01", "Calc2_sub03_pic02"], UNITS_RL),
 4: two(("Impedance, reactance, cut-off frequency, time constant and phase angle of a resistor and an inductor in parallel.",
         "Impedanz, Reaktanz, Grenzfrequenz, Zeitkonstante und Phasenwinkel eines Widerstands und einer Spule parallel."),
        ["XL = 2π·f·L", "Z = 1 / √((1/XL)² + (1/R)²)", "φ = arctan(R / XL)", "fc = R / (2π·L),  τ = L / R"],
        ["Calc2_sub04_pic01", "Calc2_sub04_pic02"], UNITS_RL),
 5: two(("Impedance, reactances, resonance frequency, bandwidth, band edges, phase and quality factor of a series RLC circuit.",
         "Impedanz, Reaktanzen, Resonanzfrequenz, Bandbreite, Bandgrenzen, Phase und Güte einer RLC-Reihenschaltung."),
        ["XC = 1/(2π·f·C),  XL = 2π·f·L", "Z = √(R² + (XL − XC)²),  φ = arctan((XL − XC) / R)",
         "fR = 1 / (2π·√(L·C)),  Q = (1/R)·√(L/C),  BW = fR / Q",
         "a = 1/(2Q),  k = a + √(1 + a²),  fL = fR / k,  fH = fR·k"],
        ["Calc2_sub05_pic01", "Calc2_sub05_pic02", "Calc2_sub05_pic03"], UNITS_RLC),
 6: two(("Impedance, reactances, resonance frequency, bandwidth, band edges, phase and quality factor of a parallel RLC circuit.",
         "Impedanz, Reaktanzen, Resonanzfrequenz, Bandbreite, Bandgrenzen, Phase und Güte einer RLC-Parallelschaltung."),
        ["XC = 1/(2π·f·C),  XL = 2π·f·L,  B = 1/XC − 1/XL", "Z = 1 / √((1/R)² + B²),  φ = −arctan(R·B)",
         "fR = 1 / (2π·√(L·C)),  Q = R·√(C/L),  BW = fR / Q",
         "a = 1/(2Q),  k = a + √(1 + a²),  fL = fR / k,  fH = fR·k"],
        ["Calc2_sub06_pic01", "Calc2_sub06_pic02", "Calc2_sub06_pic03"], UNITS_RLC),
 7: dict(extext=('With R = 33 Ω and fc = 1 MHz the screen gives C = 4.82 nF.', 'Mit R = 33 Ω und fc = 1 MHz ergibt der Rechner C = 4,82 nF.'), what=("The resistor or the capacitor of an RC low-pass or high-pass for a wanted cut-off frequency, with the nearest standard value.",
               "Der Widerstand oder der Kondensator eines RC-Tief- oder Hochpasses für eine gewünschte Grenzfrequenz, mit dem nächsten Normwert."),
         f=["fc = 1 / (2π·R·C)", "C = 1 / (2π·R·fc),  R = 1 / (2π·C·fc)"],
         sym=[("fc: the −3 dB frequency (Hz); R in Ω, C in F", "fc: die −3-dB-Frequenz (Hz); R in Ω, C in F")],
         lim=("A first-order filter driven from 0 Ω and unloaded: a source resistance adds to R, a load in parallel lowers it and shifts fc.",
              "Ein Filter erster Ordnung an einer Quelle mit 0 Ω und ohne Last: ein Quellwiderstand addiert sich zu R, eine parallele Last senkt ihn und verschiebt fc."),
         img=["Calc2_sub07_pic01", "Calc2_sub07_pic02"], link=[SRC]),
 8: dict(extext=('With R = 33 Ω and fc = 1 MHz the screen gives L = 5.25 µH.', 'Mit R = 33 Ω und fc = 1 MHz ergibt der Rechner L = 5,25 µH.'), what=("The resistor or the inductor of an RL low-pass or high-pass for a wanted cut-off frequency, with the nearest standard value.",
               "Der Widerstand oder die Spule eines RL-Tief- oder Hochpasses für eine gewünschte Grenzfrequenz, mit dem nächsten Normwert."),
         f=["fc = R / (2π·L)", "L = R / (2π·fc),  R = 2π·fc·L"],
         sym=[("fc: the −3 dB frequency (Hz); R in Ω, L in H", "fc: die −3-dB-Frequenz (Hz); R in Ω, L in H")],
         lim=("A first-order filter with an ideal inductor: its winding resistance adds to R in series with it.",
              "Ein Filter erster Ordnung mit idealer Spule: ihr Wicklungswiderstand addiert sich zum Widerstand in Serie."),
         img=["Calc2_sub08_pic01", "Calc2_sub08_pic02"]),
 9: dict(extext=('With C = 68 nF and f0 = 1 MHz the screen gives L = 372.50 nH.', 'Mit C = 68 nF und f0 = 1 MHz ergibt der Rechner L = 372,50 nH.'), what=("The capacitor or the inductor of an LC circuit for a wanted resonance frequency, with the nearest standard value.",
               "Der Kondensator oder die Spule eines LC-Kreises für eine gewünschte Resonanzfrequenz, mit dem nächsten Normwert."),
         f=["f0 = 1 / (2π·√(L·C))", "L = 1 / (C·(2π·f0)²),  C = 1 / (L·(2π·f0)²)"],
         sym=[("f0: the resonance frequency (Hz); C in F, L in H", "f0: die Resonanzfrequenz (Hz); C in F, L in H")],
         lim=("Ideal parts: stray capacitance of the coil and of the board (a few pF) lowers f0, noticeably so for C below about 100 pF.",
              "Ideale Bauteile: Streukapazitäten der Spule und der Leiterplatte (einige pF) senken f0, merklich bei C unter etwa 100 pF."),
         img=["Calc2_sub09_pic01", "Calc2_sub09_pic02"]),
}

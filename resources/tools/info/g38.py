# Active filters.

SLOA = ("https://www.ti.com/lit/an/sloa049d/sloa049d.pdf", ("TI SLOA049, Active filter design techniques", "TI SLOA049, Active Filter Design Techniques"))
FIRST = ("A first-order filter with an ideal op-amp: 20 dB per decade beyond fc, gain at fc = |A|/√2 (−3 dB). The op-amp's gain-bandwidth limits the usable range to well below GBW/|A|.",
         "Ein Filter erster Ordnung mit idealem OPV: 20 dB pro Dekade jenseits von fc, Verstärkung bei fc = |A|/√2 (−3 dB). Das Verstärkungs-Bandbreite-Produkt des OPV begrenzt den nutzbaren Bereich auf deutlich unter GBW/|A|.")
BP_LIM = ("The two corners are the RC corner frequencies of the high-pass and the low-pass section, not the −3 dB edges of the whole filter: the sections overlap, so with corners an octave apart the true −3 dB edges lie about 44 % below the lower and 78 % above the upper corner, and the peak gain is well below the stage gain. Keep the corners a decade or more apart for the edges to come close to them; a simulation shows the real response.",
          "Die beiden Eckfrequenzen sind die RC-Grenzfrequenzen des Hochpass- und des Tiefpassteils, nicht die −3-dB-Grenzen des ganzen Filters: die Teile überlappen, daher liegen bei einer Oktave Abstand die wahren −3-dB-Grenzen etwa 44 % unter der unteren und 78 % über der oberen Eckfrequenz, und die Spitzenverstärkung liegt deutlich unter der Stufenverstärkung. Die Ecken eine Dekade oder mehr auseinander legen, damit die Grenzen nahe an sie rücken; eine Simulation zeigt den wahren Frequenzgang.")

TEXTS = {
 1: dict(what=("Cut-off frequency and gain of the inverting first-order active low-pass (C across the feedback resistor).", "Grenzfrequenz und Verstärkung des invertierenden aktiven Tiefpasses erster Ordnung (C parallel zum Rückkopplungswiderstand)."),
         f=["fc = 1 / (2π·R2·C)", "A = −R2 / R1", "|A(fc)| = |A| / √2"],
         sym=[("R1 input, R2 feedback resistor (Ω); C in F", "R1 Eingangs-, R2 Rückkopplungswiderstand (Ω); C in F")], lim=FIRST, img=["Calc38_sub1_pic01"], link=[SLOA]),
 2: dict(what=("Cut-off frequency and gain of the inverting first-order active high-pass (C in series with the input resistor).", "Grenzfrequenz und Verstärkung des invertierenden aktiven Hochpasses erster Ordnung (C in Serie zum Eingangswiderstand)."),
         f=["fc = 1 / (2π·R1·C)", "A = −R2 / R1", "|A(fc)| = |A| / √2"],
         sym=[("R1 input, R2 feedback resistor (Ω); C in F", "R1 Eingangs-, R2 Rückkopplungswiderstand (Ω); C in F")], lim=FIRST, img=["Calc38_sub2_pic01"], link=[SLOA]),
 3: dict(what=("Corner frequencies and gains of the inverting active band-pass: a high-pass input (R1, C1) and a low-pass feedback (R2, C2).", "Eckfrequenzen und Verstärkungen des invertierenden aktiven Bandpasses: ein Hochpass am Eingang (R1, C1) und ein Tiefpass in der Rückkopplung (R2, C2)."),
         f=["fL = 1 / (2π·R1·C1),  fH = 1 / (2π·R2·C2)", "τL = R1·C1,  τH = R2·C2", "Apeak = −R2·C1 / (τL + τH)", "A(corners) = −R2·C1 / (√2·√(τL² + τH²))"],
         sym=[("R in Ω, C in F; the band needs fL < fH, otherwise the screen warns", "R in Ω, C in F; das Band braucht fL < fH, sonst warnt der Rechner")], lim=BP_LIM, img=["Calc38_sub3_pic01"], link=[SLOA]),
 4: dict(what=("Cut-off frequency and gain of the non-inverting first-order active low-pass (RC in front of a non-inverting amplifier).", "Grenzfrequenz und Verstärkung des nichtinvertierenden aktiven Tiefpasses erster Ordnung (RC vor einem nichtinvertierenden Verstärker)."),
         f=["fc = 1 / (2π·R1·C)", "A = 1 + R3 / R2", "|A(fc)| = A / √2"],
         sym=[("R1 filter resistor, R2 to ground, R3 feedback (Ω); C in F", "R1 Filterwiderstand, R2 nach Masse, R3 Rückkopplung (Ω); C in F")], lim=FIRST, img=["Calc38_sub4_pic01"], link=[SLOA]),
 5: dict(what=("Cut-off frequency and gain of the non-inverting first-order active high-pass (CR in front of a non-inverting amplifier).", "Grenzfrequenz und Verstärkung des nichtinvertierenden aktiven Hochpasses erster Ordnung (CR vor einem nichtinvertierenden Verstärker)."),
         f=["fc = 1 / (2π·R1·C)", "A = 1 + R3 / R2", "|A(fc)| = A / √2"],
         sym=[("R1 filter resistor, R2 to ground, R3 feedback (Ω); C in F", "R1 Filterwiderstand, R2 nach Masse, R3 Rückkopplung (Ω); C in F")], lim=FIRST, img=["Calc38_sub5_pic01"], link=[SLOA]),
 6: dict(what=("Corner frequencies and gains of the non-inverting active band-pass: a high-pass (R2, C2) and a low-pass (R1, C1) section before a non-inverting amplifier.", "Eckfrequenzen und Verstärkungen des nichtinvertierenden aktiven Bandpasses: ein Hochpass- (R2, C2) und ein Tiefpassteil (R1, C1) vor einem nichtinvertierenden Verstärker."),
         f=["fL = 1 / (2π·R2·C2),  fH = 1 / (2π·R1·C1)", "A = 1 + R4 / R3,  τL = R2·C2,  τH = R1·C1,  τC = R2·C1",
            "H(s) = A·sτL / ((1 + sτL)·(1 + sτH) + sτC)", "Apeak = A·τL / (τL + τH + τC)",
            "A(corners) = A·τL / √((τL − τH)² + (τL + τH + τC)²)"],
         sym=[("R in Ω, C in F; R3 to ground, R4 feedback", "R in Ω, C in F; R3 nach Masse, R4 Rückkopplung"),
              ("τC: the low-pass section (R1, C1) loads R2; only where C1 is much smaller than C2 and the corners lie far apart do the gains come close to A and A/√2",
               "τC: der Tiefpassteil (R1, C1) belastet R2; nur wenn C1 viel kleiner als C2 ist und die Ecken weit auseinander liegen, kommen die Verstärkungen nahe an A und A/√2")],
         lim=BP_LIM, img=["Calc38_sub6_pic01"], link=[SLOA]),
}

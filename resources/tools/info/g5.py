# PCB, via and cable tools.

IPC = ("https://www.ipc.org/TOC/IPC-2141A.pdf", ("IPC-2141A, Design guide for high-speed controlled impedance circuit boards", "IPC-2141A, Design Guide for High-Speed Controlled Impedance Circuit Boards"))
JOHNSON = ("https://www.sigcon.com/Pubs/edn/ViaInductance.htm", ("H. Johnson, High-Speed Digital Design: via inductance and capacitance", "H. Johnson, High-Speed Digital Design: Induktivität und Kapazität von Vias"))
GEOM = ("w trace width, t copper thickness, h dielectric thickness, s separation, in mm or µm (also mil); εr relative permittivity of the board (FR-4 about 4.2-4.6)",
        "w Leiterbreite, t Kupferdicke, h Dicke des Dielektrikums, s Abstand, in mm oder µm (auch mil); εr relative Permittivität der Platte (FR-4 etwa 4,2-4,6)")
SOLVER = ("For designs that must hold ±10 % or better, check with a 2-D field solver and ask the board maker for its stack-up.",
          "Für Entwürfe, die ±10 % oder besser halten müssen, mit einem 2-D-Feldlöser nachrechnen und den Lagenaufbau beim Leiterplattenhersteller erfragen.")
MS_LIM = ("The IPC-2141 closed form is stated within about ±5 % for 0.1 < w/h < 2.0 and 1 < εr < 15; the screen warns outside these ranges. Measured against field solvers it reads 4-15 % low on thin dielectrics (0.2 mm with 35 µm copper) even inside its stated range, and 7-13 % low for w/h 2.5-3. It ignores solder mask (which lowers Z0 by a few ohms), frequency dependence of εr and the roughness of the copper. ",
          "Die geschlossene Formel nach IPC-2141 gilt laut Norm auf etwa ±5 % für 0,1 < w/h < 2,0 und 1 < εr < 15; außerhalb warnt der Rechner. Gegen Feldlöser gemessen liegt sie bei dünnen Dielektrika (0,2 mm mit 35 µm Kupfer) auch innerhalb ihres Bereichs 4-15 % zu niedrig, und für w/h 2,5-3 um 7-13 % zu niedrig. Lötstopplack (senkt Z0 um einige Ohm), die Frequenzabhängigkeit von εr und die Rauheit des Kupfers bleiben unberücksichtigt. ")
SL_LIM = ("The stripline forms take both planes as ideal and the dielectric as uniform; the screen warns for w/(b − t) ≥ 0.35 and t/b ≥ 0.25. Against field solvers the symmetric stripline reads 5-43 % low for w/(b − t) ≥ 0.35, the error growing with the width. ",
          "Die Stripline-Formeln nehmen beide Ebenen als ideal und das Dielektrikum als gleichförmig an; der Rechner warnt für w/(b − t) ≥ 0,35 und t/b ≥ 0,25. Gegen Feldlöser liegt die symmetrische Stripline für w/(b − t) ≥ 0,35 um 5-43 % zu niedrig, mit der Breite zunehmend. ")


def lim(base):
    return (base[0] + SOLVER[0], base[1] + SOLVER[1])


def structure(k, what, f, extra_sym=None, limits=MS_LIM):
    sym = [GEOM]
    if extra_sym:
        sym.append(extra_sym)
    return dict(what=what, f=f, sym=sym, lim=lim(limits), img=["Calc5_sub%02d_pic01" % k], link=[IPC])


B = ("b = 2·h + t: the spacing of the two planes", "b = 2·h + t: der Abstand der beiden Ebenen")

TEXTS = {
 1: structure(1, ("The characteristic impedance of a single trace on an outer layer over a ground plane (surface microstrip).",
                  "Der Wellenwiderstand einer einzelnen Leiterbahn auf einer Außenlage über einer Massefläche (Microstrip)."),
              ["Z0 = 87 / √(εr + 1.41) · ln(5.98·h / (0.8·w + t))"]),
 2: structure(2, ("The differential impedance of two edge-coupled traces on an outer layer (edge-coupled microstrip).",
                  "Die differenzielle Impedanz zweier nebeneinander liegender Leiterbahnen auf einer Außenlage (gekoppelte Microstrip)."),
              ["Zdiff = 174 / √(εr + 1.41) · ln(5.98·h / (0.8·w + t)) · (1 − 0.48·e^(−0.96·s/h))"]),
 3: structure(3, ("The impedance of a trace buried under more dielectric above its plane (embedded microstrip).",
                  "Der Wellenwiderstand einer Leiterbahn, die unter weiterem Dielektrikum über ihrer Ebene liegt (eingebettete Microstrip)."),
              ["εeff = εr·(1 − e^(−1.55·h1/h))", "Z0 = 60 / √εeff · ln(5.98·h / (0.8·w + t))"],
              ("h1: height from the plane to the top of the covering dielectric; the screen warns for h1/h < 1.2", "h1: Höhe von der Ebene bis zur Oberseite des Deckdielektrikums; der Rechner warnt für h1/h < 1,2")),
 4: structure(4, ("The impedance of a trace centred between two planes (symmetric stripline).",
                  "Der Wellenwiderstand einer Leiterbahn mittig zwischen zwei Ebenen (symmetrische Stripline)."),
              ["b = 2·h + t", "Z0 = 60 / √εr · ln(1.9·b / (0.8·w + t))"], B, SL_LIM),
 5: structure(5, ("The impedance of a trace between two planes at unequal distances (asymmetric stripline).",
                  "Der Wellenwiderstand einer Leiterbahn zwischen zwei Ebenen mit ungleichen Abständen (asymmetrische Stripline)."),
              ["b = 2·h + t", "Z0 = 80 / √εr · ln(1.9·b / (0.8·w + t)) · (1 − h / (4·h1))"],
              ("h: the distance to the nearer plane, h1: to the farther one (h1/h ≥ 1)", "h: Abstand zur näheren Ebene, h1: zur ferneren (h1/h ≥ 1)"), SL_LIM),
 6: structure(6, ("The differential impedance of two edge-coupled traces between two planes (differential stripline).",
                  "Die differenzielle Impedanz zweier nebeneinander liegender Leiterbahnen zwischen zwei Ebenen (differenzielle Stripline)."),
              ["b = 2·h + t", "Zdiff = 120 / √εr · ln(1.9·b / (0.8·w + t)) · (1 − 0.347·e^(−2.9·s/b))"], B, SL_LIM),
 7: structure(7, ("The impedance of one of two traces stacked on adjacent layers between two planes (dual stripline).",
                  "Der Wellenwiderstand einer von zwei übereinander liegenden Leiterbahnen zwischen zwei Ebenen (Dual-Stripline)."),
              ["b = 2·h + t", "Z0 = 80 / √εr · ln(1.9·b / (0.8·w + t)) · (1 − h / (4·(h + s + t)))"],
              ("s: the dielectric between the two signal layers", "s: das Dielektrikum zwischen den beiden Signallagen"), SL_LIM),
 8: dict(what=("Plated area, resistance, inductance and capacitance of a plated through-hole via.",
               "Kupferquerschnitt, Widerstand, Induktivität und Kapazität einer durchkontaktierten Bohrung (Via)."),
         f=["A = π·(d + t)·t", "R = ρ·h / A,  ρ = 1.724·10⁻⁸ Ω·m", "L = 200 nH/m · h · (ln(4·h/d) + 1)", "C = 55.5 pF/m · εr·h·d1 / (d2 − d1)"],
         sym=[("d hole diameter, t plating thickness, h board thickness, d1 pad diameter, d2 antipad (clearance) diameter; εr of the board", "d Bohrdurchmesser, t Kupferdicke der Hülse, h Plattendicke, d1 Pad-Durchmesser, d2 Freistellungsdurchmesser; εr der Platte")],
         lim=("Approximations for a via through the full board: the inductance form ignores the return path, and the capacitance form is a first estimate; annealed copper at 20 °C. Use a 3-D field solver for vias in multi-gigabit channels.",
              "Näherungen für ein Via durch die ganze Platte: die Induktivitätsformel übergeht den Rückstromweg, die Kapazitätsformel ist eine erste Schätzung; weichgeglühtes Kupfer bei 20 °C. Für Vias in Multi-Gigabit-Kanälen einen 3-D-Feldlöser verwenden."),
         img=["Calc5_sub08_pic01"], link=[JOHNSON]),
 9: dict(what=("Capacitance and inductance of two parallel planes of a board, such as a power and a ground plane.",
               "Kapazität und Induktivität zweier paralleler Flächen einer Leiterplatte, etwa einer Versorgungs- und einer Massefläche."),
         f=["C = ε0·εr·w·l / h", "L = µ0·µr·h·l / w", "ε0 = 8.854·10⁻¹² F/m,  µ0 = 1.2566·10⁻⁶ H/m"],
         sym=[("w width, l length, h distance of the planes; εr, µr of the dielectric", "w Breite, l Länge, h Abstand der Flächen; εr, µr des Dielektrikums")],
         lim=("Parallel-plate model without fringing fields: good when w and l are much larger than h; the inductance is that of current flowing along l across the full width.",
              "Plattenkondensator ohne Randfelder: gut, wenn w und l viel größer als h sind; die Induktivität gilt für Strom entlang l über die volle Breite."),
         img=["Calc5_sub09_pic01"]),
 10: dict(what=("Characteristic impedance, capacitance and inductance per length of a coaxial cable.",
                "Wellenwiderstand, Kapazität und Induktivität je Länge eines Koaxialkabels."),
          f=["Z0 = 138 / √εr · log10(Do / Di)", "C' = 7.354·εr / log10(Do / Di)  pF/ft", "L' = 140.4 · log10(Do / Di)  nH/ft"],
          sym=[("Di: diameter of the inner conductor, Do: inner diameter of the shield; εr of the insulation (PE 2.25, PTFE 2.1, foam PE about 1.5)", "Di: Durchmesser des Innenleiters, Do: Innendurchmesser des Schirms; εr der Isolierung (PE 2,25, PTFE 2,1, Schaum-PE etwa 1,5)")],
          lim=("Exact for an ideal coaxial line (round, concentric, lossless conductors); braided shields and stranded inner conductors shift Z0 by a few percent.",
               "Exakt für eine ideale Koaxialleitung (runde, konzentrische, verlustfreie Leiter); Geflechtschirme und Litzen-Innenleiter verschieben Z0 um einige Prozent."),
          img=["Calc5_sub10_pic01"]),
}

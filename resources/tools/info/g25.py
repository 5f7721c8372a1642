# PCB trace width.

IPC = ("https://www.ipc.org/TOC/IPC-2221B.pdf", ("IPC-2221B, Generic standard on printed board design", "IPC-2221B, Generic Standard on Printed Board Design"))
RES = ["R = ρ·L / (W·t) · (1 + α·(T − 25 °C))", "α = 0.003862 /K (copper)"]
WIDTH_LIM = ("The IPC-2221 curves date from the 1950s and are conservative for outer layers and very conservative for inner ones; IPC-2152 (2009) gives newer charts that depend on the board and planes. Use them for currents above about 35 A or widths above 10 mm (400 mil), where the IPC-2221 fit is not defined.",
             "Die Kurven der IPC-2221 stammen aus den 1950er-Jahren und sind für Außenlagen vorsichtig, für Innenlagen sehr vorsichtig; IPC-2152 (2009) bietet neuere Diagramme, die von Platte und Flächen abhängen. Diese für Ströme über etwa 35 A oder Breiten über 10 mm (400 mil) verwenden, wo die Anpassung der IPC-2221 nicht definiert ist.")


def width(outer):
    k = "0.048" if outer else "0.024"
    return dict(
        what=(("The minimum width of a trace on an %s layer for a current and a temperature rise, after IPC-2221, with its resistance, voltage drop, power loss and minimum clearance." % ("outer" if outer else "inner")),
              ("Die Mindestbreite einer Leiterbahn auf einer %s für einen Strom und eine Temperaturerhöhung nach IPC-2221, mit Widerstand, Spannungsabfall, Verlustleistung und Mindestabstand." % ("Außenlage" if outer else "Innenlage"))),
        f=["A = (I / (k·ΔT^0.44))^(1/0.725)  mil²,  k = %s" % k, "W = A / t", "R = ρ·L / (W·t) · (1 + α·(Ta + ΔT − 25 °C)),  α = 0.003862 /K",
           "ΔV = I·R,  P = I·ΔV",
           ("Clearance: %s" % ("0.1 mm up to 30 V, 0.6 mm to 150 V, 1.25 mm to 300 V, 2.5 mm to 500 V, then + 0.005 mm/V (IPC-2221 B2)" if outer else
                               "0.05 mm up to 30 V, 0.1 mm to 100 V, 0.2 mm to 300 V, 0.25 mm to 500 V, then + 0.0025 mm/V (IPC-2221 B1)"),
            "Abstand: %s" % ("0,1 mm bis 30 V, 0,6 mm bis 150 V, 1,25 mm bis 300 V, 2,5 mm bis 500 V, darüber + 0,005 mm/V (IPC-2221 B2)" if outer else
                             "0,05 mm bis 30 V, 0,1 mm bis 100 V, 0,2 mm bis 300 V, 0,25 mm bis 500 V, darüber + 0,0025 mm/V (IPC-2221 B1)"))],
        sym=[("I current (A), ΔT allowed temperature rise, Ta ambient (°C, °F or K), t copper thickness (µm, oz), L trace length, ρ resistivity in Ω·mm²/m (copper 0.0172)",
              "I Strom (A), ΔT zulässige Erwärmung, Ta Umgebung (°C, °F oder K), t Kupferdicke (µm, oz), L Leiterlänge, ρ spezifischer Widerstand in Ω·mm²/m (Kupfer 0,0172)")],
        lim=WIDTH_LIM if outer else (WIDTH_LIM[0] + " An inner trace takes half the current of an outer one of the same width here (k halved).", WIDTH_LIM[1] + " Eine innere Leiterbahn trägt hier die Hälfte des Stroms einer äußeren gleicher Breite (k halbiert)."),
        link=[IPC])


TEXTS = {
 1: width(True),
 2: width(False),
 3: dict(what=("The resistance of a trace of a given width, thickness and length at a temperature.", "Der Widerstand einer Leiterbahn gegebener Breite, Dicke und Länge bei einer Temperatur."),
         f=RES, sym=[("ρ resistivity (Ω·mm²/m, copper 0.0172), L length, W width, t thickness; T the trace temperature", "ρ spezifischer Widerstand (Ω·m), L Länge, W Breite, t Dicke; T die Temperatur der Leiterbahn")],
         lim=("Direct current and a uniform rectangular cross-section; at high frequencies the skin effect (δ ≈ 66 µm / √(f/MHz) in copper) raises the resistance, and etched traces are trapezoidal and often 10-20 % narrower at the top.",
              "Gleichstrom und ein gleichförmiger rechteckiger Querschnitt; bei hohen Frequenzen erhöht der Skineffekt (δ ≈ 66 µm / √(f/MHz) in Kupfer) den Widerstand, und geätzte Leiterbahnen sind trapezförmig und oben oft 10-20 % schmaler."),
         link=[IPC]),
}

# Logic gates.

HC = ("https://www.ti.com/lit/an/scla007a/scla007a.pdf", ("TI SCLA007, Standard logic device functions and levels", "TI SCLA007, Funktionen und Pegel der Standardlogik"))
GATE_LIM = ("Ideal logic levels; real gates switch in a few ns (HC about 8-20 ns at 5 V), and unused CMOS inputs must be tied high or low, never left open.",
            "Ideale Logikpegel; reale Gatter schalten in einigen ns (HC etwa 8-20 ns bei 5 V), und unbenutzte CMOS-Eingänge müssen auf high oder low liegen, nie offen.")


def gate(k, what, f):
    return dict(what=what, f=f, lim=GATE_LIM, img=["Calc34_sub%02d_IEC" % k, "Calc34_sub%02d_pic04" % k], link=[HC])


TEXTS = {
 1: dict(what=("The input and output voltage levels of the common logic families, drawn as a chart.", "Die Ein- und Ausgangspegel der gängigen Logikfamilien, als Diagramm gezeichnet."),
         f=[("Noise margins: NMH = VOH − VIH,  NML = VIL − VOL", "Störabstände: NMH = VOH − VIH,  NML = VIL − VOL"),
            ("TTL (5 V): VOH 2.4 V, VIH 2.0 V, VIL 0.8 V, VOL 0.4 V", "TTL (5 V): VOH 2,4 V, VIH 2,0 V, VIL 0,8 V, VOL 0,4 V"),
            ("CMOS (5 V): VOH 4.9 V, VIH 3.5 V, VIL 1.5 V, VOL 0.1 V", "CMOS (5 V): VOH 4,9 V, VIH 3,5 V, VIL 1,5 V, VOL 0,1 V")],
         sym=[("VOH/VOL: the least high and the most low output; VIH/VIL: the least input taken as high and the most taken as low", "VOH/VOL: kleinster High- und größter Low-Ausgang; VIH/VIL: kleinster als high und größter als low erkannter Eingang")],
         lim=("Typical datasheet limits at the families' nominal supplies; output levels hold at small load currents and move towards the thresholds at the rated currents. A TTL output cannot drive a 5 V CMOS input reliably (2.4 V < 3.5 V): use HCT parts.",
              "Typische Datenblattgrenzen bei Nennversorgung der Familien; die Ausgangspegel gelten bei kleinen Lastströmen und rücken bei Nennstrom an die Schwellen. Ein TTL-Ausgang kann einen 5-V-CMOS-Eingang nicht sicher treiben (2,4 V < 3,5 V): HCT-Bausteine verwenden."),
         link=[HC]),
 2: gate(2, ("The buffer: its output follows its input, with the drive of a gate output.", "Der Treiber (Buffer): sein Ausgang folgt dem Eingang, mit der Treiberstärke eines Gatterausgangs."), ["Q = A"]),
 3: gate(3, ("The inverter (NOT gate): its output is the opposite of its input.", "Der Inverter (NOT): sein Ausgang ist das Gegenteil seines Eingangs."), ["Q = Ā"]),
 4: gate(4, ("The AND gate: its output is high only when all inputs are high.", "Das UND-Gatter: sein Ausgang ist nur dann high, wenn alle Eingänge high sind."), ["Q = A·B"]),
 5: gate(5, ("The OR gate: its output is high when at least one input is high.", "Das ODER-Gatter: sein Ausgang ist high, wenn mindestens ein Eingang high ist."), ["Q = A + B"]),
 6: gate(6, ("The NAND gate: its output is low only when all inputs are high.", "Das NAND-Gatter: sein Ausgang ist nur dann low, wenn alle Eingänge high sind."), ["Q = (A·B)‾ = Ā + B̄"]),
 7: gate(7, ("The NOR gate: its output is high only when all inputs are low.", "Das NOR-Gatter: sein Ausgang ist nur dann high, wenn alle Eingänge low sind."), ["Q = (A + B)‾ = Ā·B̄"]),
 8: gate(8, ("The XOR gate (exclusive or): its output is high when its inputs differ.", "Das XOR-Gatter (exklusives Oder): sein Ausgang ist high, wenn die Eingänge verschieden sind."), ["Q = A ⊕ B = A·B̄ + Ā·B"]),
 9: gate(9, ("The XNOR gate: its output is high when its inputs are equal.", "Das XNOR-Gatter: sein Ausgang ist high, wenn die Eingänge gleich sind."), ["Q = (A ⊕ B)‾ = A·B + Ā·B̄"]),
}

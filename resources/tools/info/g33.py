# Sequential logic.

CD4013 = ("https://www.ti.com/lit/ds/symlink/cd4013b.pdf", ("TI CD4013B dual D flip-flop datasheet", "TI CD4013B Dual-D-Flipflop Datenblatt"))
CLOCKED = ("Ideal edges and no propagation delay; a real flip-flop needs its inputs stable for the setup and hold times around the clock edge (some ns for HC logic), or its output may go metastable.",
           "Ideale Flanken und keine Laufzeit; ein reales Flipflop braucht stabile Eingänge während der Setup- und Hold-Zeit um die Taktflanke (einige ns bei HC-Logik), sonst kann sein Ausgang metastabil werden.")


def ff(k, what, f, lim=CLOCKED):
    return dict(what=what, f=f, lim=lim, img=["Calc33_sub%02d_pic01" % k], link=[CD4013])


TEXTS = {
 1: ff(1, ("The SR flip-flop (set-reset latch) from two NOR gates, driven by its S and R inputs.", "Das SR-Flipflop (Set-Reset-Latch) aus zwei NOR-Gattern, gesteuert über seine Eingänge S und R."),
       ["Q⁺ = S + R̄·Q", ("S = 1: Q = 1;  R = 1: Q = 0;  S = R = 0: Q holds;  S = R = 1: not allowed", "S = 1: Q = 1;  R = 1: Q = 0;  S = R = 0: Q hält;  S = R = 1: unzulässig")],
       ("With S and R both 1 both outputs go low, and releasing them together leaves the state to chance; an unclocked latch follows its inputs at once.",
        "Mit S und R beide 1 gehen beide Ausgänge auf low, und gleichzeitiges Loslassen überlässt den Zustand dem Zufall; ein ungetakteter Latch folgt seinen Eingängen sofort.")),
 2: ff(2, ("The JK flip-flop: on each clock edge it sets, resets, holds or toggles according to J and K.", "Das JK-Flipflop: bei jeder Taktflanke setzt, löscht, hält oder kippt es je nach J und K."),
       ["Q⁺ = J·Q̄ + K̄·Q", ("J = K = 1: Q toggles", "J = K = 1: Q kippt")]),
 3: ff(3, ("The D flip-flop: on each rising clock edge the output takes the value of D.", "Das D-Flipflop: bei jeder steigenden Taktflanke übernimmt der Ausgang den Wert von D."),
       ["Q⁺ = D"]),
 4: ff(4, ("The T (toggle) flip-flop: on each clock edge with T = 1 the output changes.", "Das T-Flipflop (Toggle): bei jeder Taktflanke mit T = 1 wechselt der Ausgang."),
       ["Q⁺ = T ⊕ Q"]),
 5: ff(5, ("A frequency divider by two: a D flip-flop with Q̄ fed back to D toggles on each clock edge.", "Ein Frequenzteiler durch zwei: ein D-Flipflop mit Q̄ auf D zurückgeführt kippt bei jeder Taktflanke."),
       ["fout = fin / 2", ("n stages: fout = fin / 2ⁿ", "n Stufen: fout = fin / 2ⁿ")]),
 6: ff(6, ("An asynchronous (ripple) up counter: each flip-flop clocks the next, and a BCD decoder shows the count 0-9.", "Ein asynchroner Aufwärtszähler: jedes Flipflop taktet das nächste, und ein BCD-Decoder zeigt den Stand 0-9."),
       ["N = 8·Q3 + 4·Q2 + 2·Q1 + Q0", ("Counts 0 … 2ⁿ − 1 with n flip-flops", "Zählt 0 … 2ⁿ − 1 mit n Flipflops")],
       ("The delays add up along the chain (n·tpd), so the outputs pass through wrong codes for a moment after each clock; use a synchronous counter where that matters.",
        "Die Laufzeiten summieren sich entlang der Kette (n·tpd), daher durchlaufen die Ausgänge nach jedem Takt kurz falsche Codes; wo das stört, einen synchronen Zähler verwenden.")),
 7: ff(7, ("An asynchronous (ripple) down counter: each flip-flop is clocked from the previous one's inverted output.", "Ein asynchroner Abwärtszähler: jedes Flipflop wird vom invertierten Ausgang des vorigen getaktet."),
       ["N = 8·Q3 + 4·Q2 + 2·Q1 + Q0", ("Counts 2ⁿ − 1 … 0, then wraps", "Zählt 2ⁿ − 1 … 0 und beginnt von vorn")],
       ("As with the up counter, the delays add along the chain (n·tpd).", "Wie beim Aufwärtszähler summieren sich die Laufzeiten entlang der Kette (n·tpd).")),
 8: ff(8, ("A shift register of D flip-flops: on each clock edge every bit moves one place on and the input enters the first stage.", "Ein Schieberegister aus D-Flipflops: bei jeder Taktflanke rückt jedes Bit eine Stelle weiter, und der Eingang tritt in die erste Stufe."),
       ["Q0⁺ = D,  Qi⁺ = Qi−1", ("A bit reaches output n after n clocks", "Ein Bit erreicht Ausgang n nach n Takten")]),
}

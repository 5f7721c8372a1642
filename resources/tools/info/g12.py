# Number converters.

TEXTS = {
 1: dict(extext=("The screen's example 25 reads 11001 in binary, 31 in octal and 0x19 in hexadecimal.", 'Das Beispiel des Rechners, 25, lautet binär 11001, oktal 31 und hexadezimal 0x19.'), what=("Converts an unsigned whole number between the binary, octal, decimal and hexadecimal systems and shows its 32 bits, each of which can be toggled.",
               "Wandelt eine vorzeichenlose ganze Zahl zwischen Binär-, Oktal-, Dezimal- und Hexadezimalsystem um und zeigt ihre 32 Bits, die sich einzeln umschalten lassen."),
         f=["N = Σ dᵢ·bⁱ  (b = 2, 8, 10, 16)", "255 = 0b11111111 = 0o377 = 0xFF"],
         sym=[("dᵢ: the digit at position i (from 0 at the right), b: the base; hexadecimal digits A-F are 10-15", "dᵢ: die Ziffer an Stelle i (von 0 rechts), b: die Basis; Hexadezimalziffern A-F sind 10-15")],
         lim=("Whole numbers from 0 to 2³² − 1 = 4 294 967 295; larger values are refused with a warning. No signs, no fractions, no two's complement.",
              "Ganze Zahlen von 0 bis 2³² − 1 = 4 294 967 295; größere Werte werden mit einer Warnung zurückgewiesen. Keine Vorzeichen, keine Brüche, kein Zweierkomplement."),
         img=["Calc12_sub01_pic01"]),
 2: dict(extext=("The screen's example address 170 = 128 + 32 + 8 + 2 sets switches 2, 4, 6 and 8 (binary 10101010).", 'Die Beispieladresse 170 = 128 + 32 + 8 + 2 setzt die Schalter 2, 4, 6 und 8 (binär 10101010).'), what=("The DIP switch setting of a DMX512 start address: switch i on adds 2^(i−1) to the address.",
               "Die DIP-Schalter-Stellung einer DMX512-Startadresse: Schalter i an addiert 2^(i−1) zur Adresse."),
         f=["Address = Σ sᵢ·2^(i−1),  i = 1 … 9", ("Switch 10: often the mode or termination, not part of the address", "Schalter 10: oft Modus oder Abschluss, nicht Teil der Adresse")],
         sym=[("sᵢ = 1 when switch i is on", "sᵢ = 1, wenn Schalter i an ist")],
         lim=("DMX512 (ANSI E1.11) addresses run from 1 to 512. Some fixtures count from 0 or mirror the switch order; check the fixture's manual.",
              "DMX512-Adressen (ANSI E1.11) laufen von 1 bis 512. Manche Geräte zählen ab 0 oder spiegeln die Schalterreihenfolge; die Anleitung des Geräts prüfen."),
         img=["Calc12_sub02_pic01"],
         link=[("https://tsp.esta.org/tsp/documents/published_docs.php", ("ESTA, ANSI E1.11 DMX512-A", "ESTA, ANSI E1.11 DMX512-A"))]),
}

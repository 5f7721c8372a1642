# Single-board computers and microcontroller boards. The pages hold each
# board's description, supply and connectors from its maker's documents.


def board(what, boards, lim, img):
    return dict(what=(what[0] % boards[0], what[1] % boards[1]), f=[], lim=lim, img=[img])


SHOWS = ("The boards listed: %s. For each board its description and main data, its power supply, its connectors and the pin tables of its headers where the maker publishes them, with links to the maker's documents.",
         "Die aufgeführten Boards: %s. Zu jedem Board Beschreibung und wichtigste Daten, Stromversorgung, Anschlüsse und die Pintabellen seiner Leisten, soweit der Hersteller sie veröffentlicht, mit Links zu den Dokumenten des Herstellers.")
LEVEL33 = ("The header signals are 3.3 V and not 5 V tolerant: a 5 V signal needs a level shifter or a divider.",
           "Die Signale der Leisten haben 3,3 V und vertragen keine 5 V: ein 5-V-Signal braucht einen Pegelwandler oder einen Teiler.")

TEXTS = {
 1: board(SHOWS, ("BeagleBone Black, BeaglePlay and BeagleY-AI of BeagleBoard.org", "BeagleBone Black, BeaglePlay und BeagleY-AI von BeagleBoard.org"),
          ("The expansion headers' signals are 3.3 V and not 5 V tolerant; the BeagleBone Black's analog inputs AIN0-AIN6 take 1.8 V at most, their reference is VDD_ADC (1.8 V).",
           "Die Signale der Erweiterungsleisten haben 3,3 V und vertragen keine 5 V; die Analogeingänge AIN0-AIN6 des BeagleBone Black vertragen höchstens 1,8 V, ihre Referenz ist VDD_ADC (1,8 V)."),
          "Calc22Item1"),
 2: board(SHOWS, ("Raspberry Pi 4 Model B and Raspberry Pi 5, with the 40-pin GPIO header", "Raspberry Pi 4 Model B und Raspberry Pi 5, mit der 40-poligen GPIO-Leiste"),
          LEVEL33, "Calc22Item2"),
 3: board(SHOWS, ("Arduino Uno R3 and Arduino Nano", "Arduino Uno R3 und Arduino Nano"),
          ("The ATmega328P's pins are 5 V logic; 40 mA per pin is its absolute maximum, 20 mA the current its data are given for. A 3.3 V part on a 5 V pin needs a level shifter.",
           "Die Pins des ATmega328P arbeiten mit 5-V-Logik; 40 mA je Pin ist sein absoluter Grenzwert, 20 mA der Strom, für den seine Daten gelten. Ein 3,3-V-Baustein an einem 5-V-Pin braucht einen Pegelwandler."),
          "Calc22Item3"),
 4: board(SHOWS, ("Orange Pi 5, Orange Pi 5 Plus and Orange Pi Zero 2W of Shenzhen Xunlong", "Orange Pi 5, Orange Pi 5 Plus und Orange Pi Zero 2W von Shenzhen Xunlong"),
          LEVEL33, "Calc22Item4"),
 5: board(SHOWS, ("BPI-M5, BPI-M7 and BPI-F3 of Sinovoip (Banana Pi)", "BPI-M5, BPI-M7 und BPI-F3 von Sinovoip (Banana Pi)"),
          LEVEL33, "Calc22Item5"),
 6: board(SHOWS, ("NanoPi R6S, R5S and M6 of FriendlyElec", "NanoPi R6S, R5S und M6 von FriendlyElec"),
          LEVEL33, "Calc22Item6"),
 7: board(SHOWS, ("Cubieboard2, Cubietruck (Cubieboard3) and Cubieboard4 of Cubietech", "Cubieboard2, Cubietruck (Cubieboard3) und Cubieboard4 von Cubietech"),
          LEVEL33, "Calc22Item7"),
 8: board(SHOWS, ("ODROID-C4, ODROID-N2+ and ODROID-M1 of Hardkernel", "ODROID-C4, ODROID-N2+ und ODROID-M1 von Hardkernel"),
          ("Digital signals are 3.3 V, the analog inputs take 1.8 V at most. The boards take 12 V DC at the barrel jack; the header's 5V and 3.3V pins supply add-ons.",
           "Digitale Signale haben 3,3 V, die Analogeingänge vertragen höchstens 1,8 V. Die Boards nehmen 12 V DC an der Hohlbuchse; die 5V- und 3.3V-Pins der Leiste versorgen Erweiterungen."),
          "Calc22Item8"),
 9: board(SHOWS, ("the BBC micro:bit V2", "der BBC micro:bit V2"),
          ("The edge connector's signals are 3.3 V logic; the board is powered with 5 V through its Micro-USB connector and regulates it to 3.3 V.",
           "Die Signale des Platinensteckers sind 3,3-V-Logik; das Board wird mit 5 V über seine Micro-USB-Buchse versorgt und regelt sie auf 3,3 V."),
          "Calc22Item9"),
 10: board(SHOWS, ("Teensy 4.0 and Teensy 4.1 of PJRC", "Teensy 4.0 und Teensy 4.1 von PJRC"),
           ("All pins work at 3.3 V and are not 5 V tolerant. VIN takes 3.6 to 5.5 V.",
            "Alle Pins arbeiten mit 3,3 V und vertragen keine 5 V. VIN nimmt 3,6 bis 5,5 V."),
           "Calc22Item10"),
 11: board(SHOWS, ("the Espressif modules ESP32-WROOM-32E and ESP32-S3-WROOM-1", "die Espressif-Module ESP32-WROOM-32E und ESP32-S3-WROOM-1"),
           ("The modules take 3.0 to 3.6 V; their I/O signals are 3.3 V and not 5 V tolerant. Some pins select the boot mode at reset (the strapping pins): a load on them can keep the module from starting.",
            "Die Module nehmen 3,0 bis 3,6 V; ihre I/O-Signale haben 3,3 V und vertragen keine 5 V. Einige Pins wählen beim Reset die Startart (die Strapping-Pins): eine Last an ihnen kann den Start verhindern."),
           "Calc22Item11"),
}

"""Teensy 4.0 and 4.1"""
from common import *  # noqa: F401,F403
from raspberry import *  # noqa: F401,F403
from arduino import *  # noqa: F401,F403

# ---- Teensy 4.0 and 4.1 -----------------------------------------------------------------
TOC["Teensy"] = (["Overview", "Description", "CPU", "Tutorial", "Schematics", "Pin Header", "Documentation", "Power Supply", "Sources"],
                 ["Übersicht", "Beschreibung", "CPU", "Anleitung", "Schaltplan", "Pinleiste", "Dokumentation", "Stromversorgung", "Quellen"])
TEENSY_PINS = [("0", "RX1, CS1, PWM"), ("1", "TX1, MISO1, PWM"), ("2", "PWM"), ("3", "PWM"), ("4", "PWM"), ("5", "PWM"),
               ("6", "PWM"), ("7", "RX2, PWM"), ("8", "TX2, PWM"), ("9", "PWM"), ("10", "CS, PWM"), ("11", "MOSI, PWM"),
               ("12", "MISO, PWM"), ("13", "SCK, on-board LED, PWM"), ("14", "A0, TX3, PWM"), ("15", "A1, RX3, PWM"),
               ("16", "A2, RX4, SCL1"), ("17", "A3, TX4, SDA1"), ("18", "A4, SDA, PWM"), ("19", "A5, SCL, PWM"),
               ("20", "A6, TX5"), ("21", "A7, RX5"), ("22", "A8, PWM"), ("23", "A9, PWM")]

def teensy_text(board, de, extra):
    rows = [(p, "", f.replace("on-board LED", "LED auf der Platine") if de else f, "3.3 V") for p, f in TEENSY_PINS]
    t = pin_table(f"{board}: Pins 0–23" if de else f"{board}: pins 0–23", rows, de)
    t += "\n" + (extra[1] if de else extra[0])
    t += "\n" + ("Alle Pins arbeiten mit 3,3 V und sind nicht 5-V-tolerant." if de else "All pins work at 3.3 V and are not 5 V tolerant.")
    return t

write("Teensy40_PinHeader", teensy_text("Teensy 4.0", False, ("Further pins 24–39 lie as pads on the bottom side.", "")))
write("Teensy40_PinHeader_de", teensy_text("Teensy 4.0", True, ("", "Weitere Pins 24–39 liegen als Lötflächen auf der Unterseite.")))
write("Teensy41_PinHeader", teensy_text("Teensy 4.1", False, ("The Teensy 4.1 continues with pins 24–41 on its longer edges (A10–A17 on 24–27 and 38–41), plus the Ethernet and USB host pads.", "")))
write("Teensy41_PinHeader_de", teensy_text("Teensy 4.1", True, ("", "Der Teensy 4.1 setzt mit den Pins 24–41 an seinen längeren Kanten fort (A10–A17 an 24–27 und 38–41), dazu die Lötflächen für Ethernet und USB-Host.")))
write("Teensy40_Description", """
<title>Teensy 4.0</title>
The Teensy 4.0 by PJRC is a very small (18 × 36 mm) but fast microcontroller board. Its NXP i.MX RT1062 has an ARM Cortex-M7 core at 600 MHz with a floating-point unit for single and double precision, 1 MB of RAM (512 KB of it tightly coupled) and 2 MB of flash memory on the board.
<_bullet>40 digital pins, 31 of them with PWM, 14 analog inputs</_bullet>
<_bullet>7 serial ports, 3 SPI, 3 I²C, 3 CAN buses (one CAN FD), 2 I²S digital audio ports</_bullet>
<_bullet>USB 480 Mbit/s device port and a second USB host port on pads</_bullet>
<_bullet>3.3 V signals, 2 analog-to-digital converters</_bullet>
It is programmed with the Arduino IDE and the Teensyduino add-on, and suits audio processing, synthesizers, USB MIDI devices, LED displays and fast control tasks where an 8-bit board is too slow.
""")
write("Teensy40_Description_de", """
<title>Teensy 4.0</title>
Der Teensy 4.0 von PJRC ist ein sehr kleines (18 × 36 mm), aber schnelles Mikrocontroller-Board. Sein NXP i.MX RT1062 hat einen ARM-Cortex-M7-Kern mit 600 MHz mit Gleitkommaeinheit für einfache und doppelte Genauigkeit, 1 MB RAM (512 KB davon eng gekoppelt) und 2 MB Flash-Speicher auf der Platine.
<_bullet>40 digitale Pins, 31 davon mit PWM, 14 Analogeingänge</_bullet>
<_bullet>7 serielle Schnittstellen, 3 SPI, 3 I²C, 3 CAN-Busse (einer CAN FD), 2 I²S-Digitalaudio-Schnittstellen</_bullet>
<_bullet>USB-Geräteanschluss mit 480 Mbit/s und ein zweiter USB-Host-Anschluss auf Lötflächen</_bullet>
<_bullet>3,3-V-Signale, 2 Analog-Digital-Wandler</_bullet>
Er wird mit der Arduino IDE und der Erweiterung Teensyduino programmiert und eignet sich für Audioverarbeitung, Synthesizer, USB-MIDI-Geräte, LED-Anzeigen und schnelle Steueraufgaben, für die ein 8-Bit-Board zu langsam ist.
""")
write("Teensy41_Description", """
<title>Teensy 4.1</title>
The Teensy 4.1 has the same NXP i.MX RT1062 (ARM Cortex-M7 at 600 MHz, 1 MB RAM) as the Teensy 4.0 on a longer board (18 × 61 mm) with more pins and more memory: 8 MB of flash, and pads for one or two extra QSPI memory chips (PSRAM or flash).
<_bullet>55 digital pins, 35 with PWM, 18 analog inputs</_bullet>
<_bullet>10/100 Mbit Ethernet with an on-board PHY (a separate magnetics kit gives the RJ45 jack)</_bullet>
<_bullet>a microSD card socket on a 4-bit SDIO bus</_bullet>
<_bullet>a USB host port on pins for keyboards, MIDI and other devices</_bullet>
<_bullet>8 serial ports, 3 SPI, 3 I²C, 3 CAN, 2 I²S</_bullet>
Like the 4.0 it is programmed with Teensyduino; the extra memory and Ethernet suit data logging, network audio and larger user interfaces.
""")
write("Teensy41_Description_de", """
<title>Teensy 4.1</title>
Der Teensy 4.1 hat denselben NXP i.MX RT1062 (ARM Cortex-M7 mit 600 MHz, 1 MB RAM) wie der Teensy 4.0 auf einer längeren Platine (18 × 61 mm) mit mehr Pins und mehr Speicher: 8 MB Flash und Lötflächen für ein oder zwei zusätzliche QSPI-Speicherchips (PSRAM oder Flash).
<_bullet>55 digitale Pins, 35 mit PWM, 18 Analogeingänge</_bullet>
<_bullet>10/100-Mbit-Ethernet mit PHY auf der Platine (ein eigener Magnetics-Bausatz liefert die RJ45-Buchse)</_bullet>
<_bullet>ein microSD-Kartenhalter an einem 4-Bit-SDIO-Bus</_bullet>
<_bullet>ein USB-Host-Anschluss an Pins für Tastaturen, MIDI und andere Geräte</_bullet>
<_bullet>8 serielle Schnittstellen, 3 SPI, 3 I²C, 3 CAN, 2 I²S</_bullet>
Wie der 4.0 wird er mit Teensyduino programmiert; der zusätzliche Speicher und Ethernet eignen sich für Datenlogger, Netzwerk-Audio und größere Bedienoberflächen.
""")
for n in ("Teensy40", "Teensy41"):
    write(n + "_PowerSupply", """
<title>Power supply</title>
<_bullet>USB: 5 V from the Micro-USB connector</_bullet>
<_bullet>VIN: 3.6 to 5.5 V; a pad pair can be cut to separate VIN from the USB's VUSB</_bullet>
<_bullet>3.3 V pin: output of the on-board regulator, up to 250 mA for external circuits</_bullet>
<_bullet>VBAT: a 3 V coin cell keeps the real-time clock running</_bullet>
""")
    write(n + "_PowerSupply_de", """
<title>Stromversorgung</title>
<_bullet>USB: 5 V von der Micro-USB-Buchse</_bullet>
<_bullet>VIN: 3,6 bis 5,5 V; eine Lötbrücke kann getrennt werden, um VIN von VUSB des USB zu trennen</_bullet>
<_bullet>3,3-V-Pin: Ausgang des Reglers auf der Platine, bis 250 mA für externe Schaltungen</_bullet>
<_bullet>VBAT: eine 3-V-Knopfzelle hält die Echtzeituhr in Gang</_bullet>
""")
T40 = [("https://www.pjrc.com/store/teensy40.html", "PJRC: Teensy 4.0"), ("https://www.pjrc.com/teensy/schematic.html", "PJRC: schematics"),
       ("https://www.pjrc.com/teensy/tutorial.html", "PJRC: tutorial"), ("https://www.nxp.com/products/i.MX-RT1060", "NXP i.MX RT1060")]
T41 = [("https://www.pjrc.com/store/teensy41.html", "PJRC: Teensy 4.1"), ("https://www.pjrc.com/teensy/schematic.html", "PJRC: schematics"),
       ("https://www.pjrc.com/teensy/tutorial.html", "PJRC: tutorial"), ("https://www.nxp.com/products/i.MX-RT1060", "NXP i.MX RT1060")]
for n, links in (("Teensy40", T40), ("Teensy41", T41)):
    write(n + "_Sources", sources(links, False))
    write(n + "_Sources_de", sources(links, True))
teensy = {
    "TOC": TOC["Teensy"][0], "TOC_de": TOC["Teensy"][1],
    "0": entry("Teensy 4.0", ["boards/board_teensy40", "", "boards/Boards_DrawingLicence"], DescriptionText="boards/Teensy40_Description",
               CpuLink="https://www.nxp.com/products/i.MX-RT1060", TutorialLink="https://www.pjrc.com/teensy/tutorial.html",
               SchematicsLink="https://www.pjrc.com/teensy/schematic.html", PinHeaderText="boards/Teensy40_PinHeader",
               DocumentationLink="https://www.pjrc.com/store/teensy40.html", PowerSupplyText="boards/Teensy40_PowerSupply",
               SourcesText="boards/Teensy40_Sources"),
    "1": entry("Teensy 4.1", ["boards/board_teensy41", "", "boards/Boards_DrawingLicence"], DescriptionText="boards/Teensy41_Description",
               CpuLink="https://www.nxp.com/products/i.MX-RT1060", TutorialLink="https://www.pjrc.com/teensy/tutorial.html",
               SchematicsLink="https://www.pjrc.com/teensy/schematic.html", PinHeaderText="boards/Teensy41_PinHeader",
               DocumentationLink="https://www.pjrc.com/store/teensy41.html", PowerSupplyText="boards/Teensy41_PowerSupply",
               SourcesText="boards/Teensy41_Sources"),
}

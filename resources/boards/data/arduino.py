"""Arduino: Uno R3 and Nano"""
from common import *  # noqa: F401,F403
from raspberry import *  # noqa: F401,F403

# ---- Arduino: Uno R3 and Nano -----------------------------------------------------------
UNO = [("D0", "PD0", "RX (UART)"), ("D1", "PD1", "TX (UART)"), ("D2", "PD2", "INT0"), ("D3", "PD3", "INT1, PWM"),
       ("D4", "PD4", ""), ("D5", "PD5", "PWM"), ("D6", "PD6", "PWM"), ("D7", "PD7", ""), ("D8", "PB0", ""),
       ("D9", "PB1", "PWM"), ("D10", "PB2", "PWM, SPI SS"), ("D11", "PB3", "PWM, SPI MOSI"), ("D12", "PB4", "SPI MISO"),
       ("D13", "PB5", "SPI SCK, on-board LED"), ("A0", "PC0", "analog in 0"), ("A1", "PC1", "analog in 1"),
       ("A2", "PC2", "analog in 2"), ("A3", "PC3", "analog in 3"), ("A4", "PC4", "analog in 4, I²C SDA"),
       ("A5", "PC5", "analog in 5, I²C SCL")]

def uno_text(de):
    rows = [(n, port, f.replace("analog in", "Analogeingang").replace("on-board LED", "LED auf der Platine") if de else f, "5 V")
            for n, port, f in UNO]
    t = pin_table("Arduino Uno R3: Pinleisten" if de else "Arduino Uno R3: headers", rows, de)
    power = [("IOREF", "5 V reference of the I/O level" if not de else "5-V-Referenz des I/O-Pegels"), ("RESET", "low resets" if not de else "Low setzt zurück"),
             ("3.3V", "3.3 V out, 50 mA" if not de else "3,3 V Ausgang, 50 mA"), ("5V", "5 V out (or in)" if not de else "5 V Ausgang (oder Eingang)"),
             ("GND", "ground" if not de else "Masse"), ("VIN", "supply in, 7–12 V" if not de else "Versorgungseingang 7–12 V"),
             ("AREF", "analog reference" if not de else "Analogreferenz"), ("SDA/SCL", "beside AREF, the same as A4/A5" if not de else "neben AREF, dieselben wie A4/A5")]
    t += "\n<subtitle>" + ("Versorgungsleiste und weitere Pins" if de else "Power header and further pins") + "</subtitle>\n"
    t += "\n".join(f"<_bullet>{a} – {b}</_bullet>" for a, b in power)
    t += "\n<subtitle>ICSP</subtitle>\n<_bullet>1 MISO – 2 +5V – 3 SCK – 4 MOSI – 5 RESET – 6 GND</_bullet>\n"
    t += ("Jeder I/O-Pin sollte höchstens 20 mA liefern oder aufnehmen (Grenzwert 40 mA)." if de
          else "Each I/O pin sources or sinks 20 mA recommended (40 mA absolute maximum).")
    return t

write("UnoR3_PinHeader", uno_text(False))
write("UnoR3_PinHeader_de", uno_text(True))

NANO_PINS = ["D1/TX", "D0/RX", "RESET", "GND", "D2", "D3 (PWM)", "D4", "D5 (PWM)", "D6 (PWM)", "D7", "D8", "D9 (PWM)",
             "D10 (PWM, SS)", "D11 (PWM, MOSI)", "D12 (MISO)", "D13 (SCK, LED)", "3V3", "AREF", "A0", "A1", "A2", "A3",
             "A4 (SDA)", "A5 (SCL)", "A6 (analog only)", "A7 (analog only)", "5V", "RESET", "GND", "VIN"]

def nano_text(de):
    rows = []
    for i, n in enumerate(NANO_PINS, 1):
        level = "" if n.split()[0] in ("3V3", "5V", "GND", "VIN", "RESET", "AREF") else "5 V"
        rows.append((str(i), n.replace("analog only", "nur analog") if de else n, "", level))
    t = pin_table("Arduino Nano: Pins 1–30" if de else "Arduino Nano: pins 1–30", rows, de)
    t += "\n" + ("Pins 1–15 bilden die eine Reihe, 16–30 die andere; A6 und A7 sind nur Analogeingänge." if de
                 else "Pins 1–15 form one row, 16–30 the other; A6 and A7 are analog inputs only.")
    return t

write("Nano_PinHeader", nano_text(False))
write("Nano_PinHeader_de", nano_text(True))

write("UnoR3_Description", """
<title>Arduino Uno R3</title>
The Arduino Uno R3 is the classic microcontroller board of the Arduino family and the reference for the shield header layout. It carries an ATmega328P 8-bit AVR microcontroller at 16 MHz with 32 KB of flash memory (0.5 KB of it taken by the bootloader), 2 KB of SRAM and 1 KB of EEPROM, and an ATmega16U2 that acts as its USB-to-serial converter.
<_bullet>14 digital inputs/outputs, six of them with PWM (3, 5, 6, 9, 10, 11)</_bullet>
<_bullet>6 analog inputs with a 10-bit converter</_bullet>
<_bullet>UART, I²C and SPI, and an ICSP header for programming without the bootloader</_bullet>
<_bullet>USB-B connector, a DC barrel jack and a reset button</_bullet>
<_bullet>Board size 68.6 × 53.4 mm</_bullet>
Programs ("sketches") are written in the Arduino IDE in C++ and uploaded over USB. The board runs at 5 V logic, which suits many sensors, displays and relay modules directly, and the large number of shields makes it a common start for electronics projects and teaching.
""")
write("UnoR3_Description_de", """
<title>Arduino Uno R3</title>
Der Arduino Uno R3 ist das klassische Mikrocontroller-Board der Arduino-Familie und die Referenz für die Anordnung der Shield-Leisten. Er trägt einen 8-Bit-AVR-Mikrocontroller ATmega328P mit 16 MHz, 32 KB Flash (0,5 KB davon belegt der Bootloader), 2 KB SRAM und 1 KB EEPROM sowie einen ATmega16U2 als USB-Seriell-Wandler.
<_bullet>14 digitale Ein-/Ausgänge, sechs davon mit PWM (3, 5, 6, 9, 10, 11)</_bullet>
<_bullet>6 Analogeingänge mit 10-Bit-Wandler</_bullet>
<_bullet>UART, I²C und SPI sowie eine ICSP-Leiste zum Programmieren ohne Bootloader</_bullet>
<_bullet>USB-B-Buchse, Hohlstecker-Buchse und Reset-Taster</_bullet>
<_bullet>Platinengröße 68,6 × 53,4 mm</_bullet>
Programme („Sketches“) werden in der Arduino IDE in C++ geschrieben und über USB geladen. Das Board arbeitet mit 5-V-Logik, die viele Sensoren, Displays und Relaismodule direkt ansteuert; die große Zahl an Shields macht es zu einem häufigen Einstieg in Elektronikprojekte und in den Unterricht.
""")
write("Nano_Description", """
<title>Arduino Nano</title>
The Arduino Nano puts the function of the Uno on a small breadboard-friendly board of 18 × 45 mm with two rows of 15 pins. It uses the same ATmega328 microcontroller at 16 MHz with 32 KB of flash (2 KB used by the bootloader), 2 KB of SRAM and 1 KB of EEPROM, and a Mini-B USB connector for power and programming.
<_bullet>14 digital inputs/outputs, six with PWM</_bullet>
<_bullet>8 analog inputs (A6 and A7 are analog only)</_bullet>
<_bullet>UART, I²C and SPI</_bullet>
<_bullet>5 V logic, 16 MHz crystal, reset button and ICSP header</_bullet>
Because it plugs straight into a breadboard, the Nano is a common choice for prototypes and small permanent builds where the Uno's size and shields are not needed; sketches for the Uno run on it unchanged in most cases.
""")
write("Nano_Description_de", """
<title>Arduino Nano</title>
Der Arduino Nano bringt die Funktion des Uno auf eine kleine, steckbretttaugliche Platine von 18 × 45 mm mit zwei Reihen zu 15 Pins. Er nutzt denselben Mikrocontroller ATmega328 mit 16 MHz, 32 KB Flash (2 KB belegt der Bootloader), 2 KB SRAM und 1 KB EEPROM und eine Mini-B-USB-Buchse für Versorgung und Programmierung.
<_bullet>14 digitale Ein-/Ausgänge, sechs mit PWM</_bullet>
<_bullet>8 Analogeingänge (A6 und A7 nur analog)</_bullet>
<_bullet>UART, I²C und SPI</_bullet>
<_bullet>5-V-Logik, 16-MHz-Quarz, Reset-Taster und ICSP-Leiste</_bullet>
Weil er direkt ins Steckbrett passt, ist der Nano eine häufige Wahl für Prototypen und kleine feste Aufbauten, die Größe und Shields des Uno nicht brauchen; Sketches für den Uno laufen meist unverändert.
""")
write("UnoR3_PowerSupply", """
<title>Power supply</title>
<_bullet>USB: 5 V from the USB-B connector, protected by a resettable 500 mA fuse</_bullet>
<_bullet>DC jack or VIN: 7–12 V recommended (6–20 V limits), through the on-board 5 V regulator</_bullet>
<_bullet>5V pin: regulated 5 V out; 3.3V pin: 3.3 V out, 50 mA at most</_bullet>
<_bullet>I/O pins: 20 mA recommended per pin, 40 mA absolute maximum</_bullet>
""")
write("UnoR3_PowerSupply_de", """
<title>Stromversorgung</title>
<_bullet>USB: 5 V von der USB-B-Buchse, geschützt durch eine rückstellbare 500-mA-Sicherung</_bullet>
<_bullet>Hohlstecker oder VIN: 7–12 V empfohlen (Grenzen 6–20 V), über den 5-V-Regler der Platine</_bullet>
<_bullet>5V-Pin: geregelte 5 V Ausgang; 3.3V-Pin: 3,3 V Ausgang, höchstens 50 mA</_bullet>
<_bullet>I/O-Pins: 20 mA je Pin empfohlen, absolut höchstens 40 mA</_bullet>
""")
write("Nano_PowerSupply", """
<title>Power supply</title>
<_bullet>USB: 5 V from the Mini-B connector</_bullet>
<_bullet>VIN (pin 30): 7–12 V recommended (6–20 V limits), through the on-board 5 V regulator</_bullet>
<_bullet>5V (pin 27): regulated 5 V, or a regulated 5 V input</_bullet>
<_bullet>I/O pins: 20 mA recommended per pin, 40 mA absolute maximum</_bullet>
""")
write("Nano_PowerSupply_de", """
<title>Stromversorgung</title>
<_bullet>USB: 5 V von der Mini-B-Buchse</_bullet>
<_bullet>VIN (Pin 30): 7–12 V empfohlen (Grenzen 6–20 V), über den 5-V-Regler der Platine</_bullet>
<_bullet>5V (Pin 27): geregelte 5 V, oder ein geregelter 5-V-Eingang</_bullet>
<_bullet>I/O-Pins: 20 mA je Pin empfohlen, absolut höchstens 40 mA</_bullet>
""")
UNO_LINKS = [("https://docs.arduino.cc/hardware/uno-rev3/", "Arduino Uno Rev3 documentation"),
             ("https://docs.arduino.cc/resources/datasheets/A000066-datasheet.pdf", "Arduino Uno Rev3 datasheet"),
             ("https://docs.arduino.cc/resources/schematics/A000066-schematics.pdf", "Arduino Uno Rev3 schematics"),
             ("https://www.microchip.com/en-us/product/ATmega328P", "Microchip ATmega328P")]
NANO_LINKS = [("https://docs.arduino.cc/hardware/nano/", "Arduino Nano documentation"),
              ("https://docs.arduino.cc/resources/datasheets/A000005-datasheet.pdf", "Arduino Nano datasheet"),
              ("https://docs.arduino.cc/resources/schematics/A000005-schematics.pdf", "Arduino Nano schematics"),
              ("https://www.microchip.com/en-us/product/ATmega328P", "Microchip ATmega328P")]
for n, links in (("UnoR3", UNO_LINKS), ("Nano", NANO_LINKS)):
    write(n + "_Sources", sources(links, False))
    write(n + "_Sources_de", sources(links, True))

arduino = {
    "TOC": TOC["Arduino"][0], "TOC_de": TOC["Arduino"][1],
    "0": entry("Arduino Uno R3", ["boards/board_uno_r3", "", "boards/Boards_DrawingLicence"],
               DescriptionText="boards/UnoR3_Description", CpuLink="https://www.microchip.com/en-us/product/ATmega328P",
               ManualLink="https://docs.arduino.cc/resources/datasheets/A000066-datasheet.pdf",
               SchematicsLink="https://docs.arduino.cc/resources/schematics/A000066-schematics.pdf",
               PinHeaderText="boards/UnoR3_PinHeader", DocumentationLink="https://docs.arduino.cc/hardware/uno-rev3/",
               PowerSupplyText="boards/UnoR3_PowerSupply", SourcesText="boards/UnoR3_Sources"),
    "1": entry("Arduino Nano", ["boards/board_nano", "", "boards/Boards_DrawingLicence"],
               DescriptionText="boards/Nano_Description", CpuLink="https://www.microchip.com/en-us/product/ATmega328P",
               ManualLink="https://docs.arduino.cc/resources/datasheets/A000005-datasheet.pdf",
               SchematicsLink="https://docs.arduino.cc/resources/schematics/A000005-schematics.pdf",
               PinHeaderText="boards/Nano_PinHeader", DocumentationLink="https://docs.arduino.cc/hardware/nano/",
               PowerSupplyText="boards/Nano_PowerSupply", SourcesText="boards/Nano_Sources"),
}

MAKERS.update(RaspberryPi=raspberry, Arduino=arduino)

"""BBC micro:bit V2"""
from common import *  # noqa: F401,F403
from raspberry import *  # noqa: F401,F403
from arduino import *  # noqa: F401,F403
from teensy import *  # noqa: F401,F403
from espressif import *  # noqa: F401,F403

# ---- BBC micro:bit V2 -------------------------------------------------------------------
TOC["microbit"] = (["Overview", "Description", "CPU", "Hardware", "Schematics", "User Guide", "Pin Header", "Power Supply", "Sources"],
                   ["Übersicht", "Beschreibung", "CPU", "Hardware", "Schaltplan", "Benutzerhandbuch", "Pinleiste", "Stromversorgung", "Quellen"])
MB = [("P0", "large pad 0, analog in, PWM"), ("P1", "large pad 1, analog in, PWM"), ("P2", "large pad 2, analog in, PWM"),
      ("P3", "analog in, LED column 3"), ("P4", "analog in, LED column 1"), ("P5", "button A"), ("P6", "LED column 4"),
      ("P7", "LED column 2"), ("P8", "GPIO"), ("P9", "GPIO"), ("P10", "analog in, LED column 5"), ("P11", "button B"),
      ("P12", "reserved (accessibility), GPIO"), ("P13", "SPI SCK"), ("P14", "SPI MISO"), ("P15", "SPI MOSI"), ("P16", "GPIO"),
      ("3V", "3 V supply (large pad)"), ("P19", "I²C SCL (external bus)"), ("P20", "I²C SDA (external bus)"), ("GND", "ground (large pad)")]

def mb_text(de):
    def tr(f):
        if not de:
            return f
        return (f.replace("large pad", "großer Ring").replace("analog in", "Analogeingang").replace("LED column", "LED-Spalte")
                 .replace("button", "Taster").replace("reserved (accessibility)", "reserviert (Barrierefreiheit)")
                 .replace("3 V supply", "3-V-Versorgung").replace("ground", "Masse").replace("external bus", "externer Bus"))
    rows = [(n, "", tr(f), "" if n in ("3V", "GND") else "3.3 V") for n, f in MB]
    t = pin_table("micro:bit V2: Randstecker" if de else "micro:bit V2: edge connector", rows, de)
    t += "\n" + ("Die Pins, die die LED-Matrix oder die Taster nutzen, stehen nur zur Verfügung, wenn diese abgeschaltet sind." if de
                 else "The pins used by the LED matrix or the buttons are free only while those are switched off in software.")
    return t

write("MicrobitV2_PinHeader", mb_text(False))
write("MicrobitV2_PinHeader_de", mb_text(True))
write("MicrobitV2_Description", """
<title>BBC micro:bit V2</title>
The BBC micro:bit is a small board designed for teaching programming and electronics in schools. Version 2 is built around the Nordic nRF52833: an ARM Cortex-M4 core with floating-point unit at 64 MHz, 512 KB of flash and 128 KB of RAM, with a 2.4 GHz radio for Bluetooth Low Energy and the micro:bit's own radio protocol.
<_bullet>A 5 × 5 red LED matrix that also senses light</_bullet>
<_bullet>Two buttons and a touch-sensitive logo</_bullet>
<_bullet>An accelerometer and magnetometer (compass)</_bullet>
<_bullet>A MEMS microphone with an activity LED and a built-in speaker</_bullet>
<_bullet>An edge connector with 25 contacts: five large rings (0, 1, 2, 3V, GND) for crocodile clips and 4 mm plugs, and smaller contacts for GPIO, SPI and I²C</_bullet>
<_bullet>A Micro-USB connector for power and programming, a battery connector and a reset/power button</_bullet>
Programs are written in the MakeCode block editor, in Python or in C++ and copied onto the board, which appears as a USB drive.
""")
write("MicrobitV2_Description_de", """
<title>BBC micro:bit V2</title>
Der BBC micro:bit ist ein kleines Board, das für den Unterricht in Programmierung und Elektronik an Schulen entworfen wurde. Version 2 basiert auf dem Nordic nRF52833: ein ARM-Cortex-M4-Kern mit Gleitkommaeinheit bei 64 MHz, 512 KB Flash und 128 KB RAM, mit einem 2,4-GHz-Funkteil für Bluetooth Low Energy und das eigene Funkprotokoll des micro:bit.
<_bullet>Eine 5 × 5 rote LED-Matrix, die auch Licht misst</_bullet>
<_bullet>Zwei Taster und ein berührungsempfindliches Logo</_bullet>
<_bullet>Ein Beschleunigungssensor und Magnetometer (Kompass)</_bullet>
<_bullet>Ein MEMS-Mikrofon mit Aktivitäts-LED und ein eingebauter Lautsprecher</_bullet>
<_bullet>Ein Randstecker mit 25 Kontakten: fünf große Ringe (0, 1, 2, 3V, GND) für Krokodilklemmen und 4-mm-Stecker sowie kleinere Kontakte für GPIO, SPI und I²C</_bullet>
<_bullet>Eine Micro-USB-Buchse für Versorgung und Programmierung, ein Batterieanschluss und ein Reset-/Ein-Taster</_bullet>
Programme werden im Block-Editor MakeCode, in Python oder in C++ geschrieben und auf das Board kopiert, das als USB-Laufwerk erscheint.
""")
write("MicrobitV2_PowerSupply", """
<title>Power supply</title>
<_bullet>USB: 5 V from the Micro-USB connector, regulated on the board to 3.3 V</_bullet>
<_bullet>Battery: 2 × AAA (3 V) on the JST PH battery connector</_bullet>
<_bullet>3V pad: up to 270 mA for external circuits on the V2 (90 mA on the V1)</_bullet>
<_bullet>The edge connector's signals are 3.3 V logic</_bullet>
""")
write("MicrobitV2_PowerSupply_de", """
<title>Stromversorgung</title>
<_bullet>USB: 5 V von der Micro-USB-Buchse, auf der Platine auf 3,3 V geregelt</_bullet>
<_bullet>Batterie: 2 × AAA (3 V) am JST-PH-Batterieanschluss</_bullet>
<_bullet>3V-Ring: bis 270 mA für externe Schaltungen beim V2 (90 mA beim V1)</_bullet>
<_bullet>Die Signale des Randsteckers haben 3,3-V-Logik</_bullet>
""")
MBL = [("https://tech.microbit.org/hardware/", "micro:bit hardware"), ("https://tech.microbit.org/hardware/edgeconnector/", "micro:bit edge connector"),
       ("https://www.nordicsemi.com/Products/nRF52833", "Nordic nRF52833"), ("https://github.com/microbit-foundation/microbit-v2-hardware", "micro:bit V2 hardware files")]
write("MicrobitV2_Sources", sources(MBL, False))
write("MicrobitV2_Sources_de", sources(MBL, True))
microbit = {
    "TOC": TOC["microbit"][0], "TOC_de": TOC["microbit"][1],
    "0": entry("micro:bit V2", ["boards/board_microbit_v2", "", "boards/Boards_DrawingLicence"], DescriptionText="boards/MicrobitV2_Description",
               CpuLink="https://www.nordicsemi.com/Products/nRF52833", HWDocsLink="https://tech.microbit.org/hardware/",
               SchematicsLink="https://github.com/microbit-foundation/microbit-v2-hardware",
               UserManualLink="https://microbit.org/get-started/user-guide/overview/", PinHeaderText="boards/MicrobitV2_PinHeader",
               PowerSupplyText="boards/MicrobitV2_PowerSupply", SourcesText="boards/MicrobitV2_Sources"),
}
MAKERS["microbit"] = microbit

"""third boards of Raspberry Pi, Arduino and Espressif"""
from common import *  # noqa: F401,F403
from raspberry import *  # noqa: F401,F403
from arduino import *  # noqa: F401,F403
from teensy import *  # noqa: F401,F403
from espressif import *  # noqa: F401,F403
from microbit import *  # noqa: F401,F403
from shared import *  # noqa: F401,F403
from beagleboard import *  # noqa: F401,F403
from orangepi import *  # noqa: F401,F403
from bananapi import *  # noqa: F401,F403
from odroid import *  # noqa: F401,F403
from nanopi import *  # noqa: F401,F403
from cubieboard import *  # noqa: F401,F403

# ---- third boards of Raspberry Pi, Arduino and Espressif -------------------------------------------
# Raspberry Pi Zero 2 W: Raspberry Pi Zero 2 W product brief; the 40-pin header is the Pi 4's.
write("RPiZero2W_PinHeader", rpi_header_text("Raspberry Pi Zero 2 W", False) +
      "\n\nThe header is unpopulated on the Zero 2 W (the Zero 2 WH has it soldered).")
write("RPiZero2W_PinHeader_de", rpi_header_text("Raspberry Pi Zero 2 W", True) +
      "\n\nBeim Zero 2 W ist die Leiste nicht bestückt (der Zero 2 WH hat sie aufgelötet).")
ZERO2_LINKS = [("https://datasheets.raspberrypi.com/rpizero2/raspberry-pi-zero-2-w-product-brief.pdf", "Raspberry Pi Zero 2 W product brief"),
               ("https://datasheets.raspberrypi.com/rpizero2/raspberry-pi-zero-2-w-reduced-schematics.pdf", "Raspberry Pi Zero 2 W reduced schematics"),
               ("https://datasheets.raspberrypi.com/rpizero2/raspberry-pi-zero-2-w-mechanical-drawing.pdf", "Raspberry Pi Zero 2 W mechanical drawing"),
               ("https://www.raspberrypi.com/documentation/computers/raspberry-pi.html", "Raspberry Pi hardware documentation")]
texts("RPiZero2W", ("""
<title>Raspberry Pi Zero 2 W</title>
The Raspberry Pi Zero 2 W keeps the 65 × 30 mm format of the Pi Zero. Its RP3A0 system-in-package holds a Broadcom BCM2710A1 with four 64-bit ARM Cortex-A53 cores at 1 GHz and 512 MB of LPDDR2 memory.
<_bullet>2.4 GHz 802.11 b/g/n wireless LAN, Bluetooth 4.2 and BLE</_bullet>
<_bullet>mini-HDMI output and a micro-USB OTG port</_bullet>
<_bullet>A CSI-2 camera connector and a microSD card slot</_bullet>
<_bullet>The 40-pin GPIO footprint, unpopulated</_bullet>
It is used where size and power matter: sensors, small displays, cameras and embedded controllers with Linux.
""", """
<title>Raspberry Pi Zero 2 W</title>
Der Raspberry Pi Zero 2 W behält das Format 65 × 30 mm des Pi Zero. Sein System-in-Package RP3A0 enthält einen Broadcom BCM2710A1 mit vier 64-Bit-Kernen ARM Cortex-A53 mit 1 GHz und 512 MB LPDDR2-Speicher.
<_bullet>2,4-GHz-WLAN nach 802.11 b/g/n, Bluetooth 4.2 und BLE</_bullet>
<_bullet>Mini-HDMI-Ausgang und ein Micro-USB-OTG-Anschluss</_bullet>
<_bullet>Ein CSI-2-Kameraanschluss und ein microSD-Kartenleser</_bullet>
<_bullet>Die Lötfläche der 40-poligen GPIO-Leiste, unbestückt</_bullet>
Er wird eingesetzt, wo Größe und Leistungsaufnahme zählen: Sensoren, kleine Anzeigen, Kameras und eingebettete Steuerungen mit Linux.
"""), (["Input: 5 V DC through the micro-USB power connector, 2.5 A recommended",
        "Alternatively 5 V through the GPIO header (pins 2 and 4)", "GPIO signals are 3.3 V and must not see 5 V"],
       ["Eingang: 5 V DC über die Micro-USB-Versorgungsbuchse, 2,5 A empfohlen",
        "Alternativ 5 V über die GPIO-Leiste (Pins 2 und 4)", "GPIO-Signale haben 3,3 V und vertragen keine 5 V"]),
      ZERO2_LINKS)
raspberry["2"] = entry("Raspberry Pi Zero 2 W", ["boards/board_rpizero2w", "boards/board_rpi4b_header", "boards/Boards_DrawingLicence"],
                       DescriptionText="boards/RPiZero2W_Description",
                       CpuLink="https://www.raspberrypi.com/documentation/computers/processors.html",
                       SchematicsLink=ZERO2_LINKS[1][0], DatasheetLink=ZERO2_LINKS[0][0], MechanicalLink=ZERO2_LINKS[2][0],
                       PinHeaderText="boards/RPiZero2W_PinHeader", DocumentationLink=ZERO2_LINKS[3][0],
                       PowerSupplyText="boards/RPiZero2W_PowerSupply", SourcesText="boards/RPiZero2W_Sources")

# Arduino Mega 2560 Rev3: Arduino datasheet A000067 and the ATmega2560 datasheet.
MEGA = [("D0, D1", "RX0, TX0 (Serial, also the USB port)"), ("D2, D3", "PWM, INT4, INT5"), ("D4–D13", "PWM; D13 the on-board LED"),
        ("D14, D15", "TX3, RX3 (Serial3)"), ("D16, D17", "TX2, RX2 (Serial2)"), ("D18, D19", "TX1, RX1 (Serial1); INT3, INT2"),
        ("D20, D21", "SDA, SCL (I²C); INT1, INT0"), ("D22–D43", "digital I/O"), ("D44–D46", "PWM"), ("D47–D49", "digital I/O"),
        ("D50", "MISO (SPI)"), ("D51", "MOSI (SPI)"), ("D52", "SCK (SPI)"), ("D53", "SS (SPI)"), ("A0–A15", "analog in, 10 bit")]
def mega_text(lang_de):
    tr = (lambda f: f.replace("also the USB port", "auch der USB-Anschluss").replace("the on-board LED", "die LED auf der Platine")
          .replace("digital I/O", "digitaler Ein-/Ausgang").replace("analog in", "Analogeingang")) if lang_de else (lambda f: f)
    rows = [(p, "", tr(f), "5 V") for p, f in MEGA]
    t = pin_table("Arduino Mega 2560 Rev3: Pinleisten" if lang_de else "Arduino Mega 2560 Rev3: headers", rows, lang_de)
    t += "\n<subtitle>" + ("Versorgungsleiste" if lang_de else "Power header") + "</subtitle>\n"
    t += ("<_bullet>IOREF – RESET – 3.3V (50 mA) – 5V – GND – GND – VIN</_bullet>\n" if not lang_de
          else "<_bullet>IOREF – RESET – 3.3V (50 mA) – 5V – GND – GND – VIN</_bullet>\n")
    t += ("Jeder I/O-Pin sollte höchstens 20 mA liefern oder aufnehmen (Grenzwert 40 mA)." if lang_de
          else "Each I/O pin sources or sinks 20 mA recommended (40 mA absolute maximum).")
    return t
write("Mega2560_PinHeader", mega_text(False))
write("Mega2560_PinHeader_de", mega_text(True))
MEGA_LINKS = [("https://docs.arduino.cc/hardware/mega-2560/", "Arduino Mega 2560 Rev3 documentation"),
              ("https://docs.arduino.cc/resources/datasheets/A000067-datasheet.pdf", "Arduino Mega 2560 Rev3 datasheet"),
              ("https://docs.arduino.cc/resources/schematics/A000067-schematics.pdf", "Arduino Mega 2560 Rev3 schematics"),
              ("https://www.microchip.com/en-us/product/ATmega2560", "Microchip ATmega2560")]
texts("Mega2560", ("""
<title>Arduino Mega 2560 Rev3</title>
The Arduino Mega 2560 Rev3 (101.5 × 53.3 mm) is the large board of the Uno family for projects that need many pins. Its ATmega2560 runs at 16 MHz with 256 KB of flash memory (8 KB of it taken by the bootloader), 8 KB of SRAM and 4 KB of EEPROM; an ATmega16U2 is its USB-to-serial converter.
<_bullet>54 digital inputs/outputs, 15 of them with PWM</_bullet>
<_bullet>16 analog inputs with a 10-bit converter</_bullet>
<_bullet>Four hardware UARTs, I²C and SPI</_bullet>
<_bullet>USB-B connector, a DC barrel jack, an ICSP header and a reset button</_bullet>
<_bullet>Shield compatible with the Uno R3 header layout</_bullet>
It is common in 3D printers, CNC controllers, robots and any build with many sensors and actuators.
""", """
<title>Arduino Mega 2560 Rev3</title>
Der Arduino Mega 2560 Rev3 (101,5 × 53,3 mm) ist das große Board der Uno-Familie für Projekte mit vielen Pins. Sein ATmega2560 läuft mit 16 MHz mit 256 KB Flash (8 KB davon belegt der Bootloader), 8 KB SRAM und 4 KB EEPROM; ein ATmega16U2 ist sein USB-Seriell-Wandler.
<_bullet>54 digitale Ein-/Ausgänge, 15 davon mit PWM</_bullet>
<_bullet>16 Analogeingänge mit 10-Bit-Wandler</_bullet>
<_bullet>Vier Hardware-UARTs, I²C und SPI</_bullet>
<_bullet>USB-B-Buchse, Hohlstecker-Buchse, ICSP-Leiste und Reset-Taster</_bullet>
<_bullet>Shield-kompatibel zur Leistenanordnung des Uno R3</_bullet>
Er ist verbreitet in 3D-Druckern, CNC-Steuerungen, Robotern und jedem Aufbau mit vielen Sensoren und Aktoren.
"""), (["USB: 5 V from the USB-B connector, protected by a resettable 500 mA fuse",
        "DC jack or VIN: 7–12 V recommended (6–20 V limits), through the on-board 5 V regulator",
        "5V pin: regulated 5 V out; 3.3V pin: 3.3 V out, 50 mA at most", "I/O pins: 20 mA recommended per pin, 40 mA absolute maximum"],
       ["USB: 5 V von der USB-B-Buchse, geschützt durch eine rückstellbare 500-mA-Sicherung",
        "Hohlstecker oder VIN: 7–12 V empfohlen (Grenzen 6–20 V), über den 5-V-Regler der Platine",
        "5V-Pin: geregelte 5 V Ausgang; 3.3V-Pin: 3,3 V Ausgang, höchstens 50 mA", "I/O-Pins: 20 mA je Pin empfohlen, absolut höchstens 40 mA"]),
      MEGA_LINKS)
arduino["2"] = entry("Arduino Mega 2560 Rev3", ["boards/board_mega2560", "", "boards/Boards_DrawingLicence"],
                     DescriptionText="boards/Mega2560_Description", CpuLink=MEGA_LINKS[3][0], ManualLink=MEGA_LINKS[1][0],
                     SchematicsLink=MEGA_LINKS[2][0], PinHeaderText="boards/Mega2560_PinHeader", DocumentationLink=MEGA_LINKS[0][0],
                     PowerSupplyText="boards/Mega2560_PowerSupply", SourcesText="boards/Mega2560_Sources")

# ESP32-C6-WROOM-1: ESP32-C6-WROOM-1 datasheet and the ESP32-C6 technical reference manual.
EC6 = [("https://www.espressif.com/sites/default/files/documentation/esp32-c6-wroom-1_wroom-1u_datasheet_en.pdf", "ESP32-C6-WROOM-1 datasheet"),
       ("https://www.espressif.com/sites/default/files/documentation/esp32-c6_technical_reference_manual_en.pdf", "ESP32-C6 technical reference manual"),
       ("https://docs.espressif.com/projects/esp-idf/en/latest/esp32c6/get-started/index.html", "ESP-IDF: getting started (ESP32-C6)")]
write("ESP32C6WROOM1_Description", """
<title>ESP32-C6-WROOM-1</title>
The ESP32-C6-WROOM-1 module carries the ESP32-C6, Espressif's chip for Wi-Fi 6 and the smart-home radios: a 32-bit RISC-V core at up to 160 MHz and a low-power RISC-V core at up to 20 MHz, 512 KB of SRAM, 2.4 GHz Wi-Fi 6 (802.11ax), Bluetooth 5 (LE) and an IEEE 802.15.4 radio for Thread and Zigbee. The module adds the SPI flash, the crystal and a PCB antenna.
<_bullet>Module size 18 × 25.5 mm</_bullet>
<_bullet>GPIOs with 12-bit ADC, PWM, UART, SPI, I²C, I²S and TWAI (CAN)</_bullet>
<_bullet>USB serial/JTAG for programming without a separate converter</_bullet>
<_bullet>Supply 3.0 to 3.6 V; the I/O signals are 3.3 V</_bullet>
It suits Matter devices over Wi-Fi or Thread and is programmed with the ESP-IDF or the Arduino core.
""")
write("ESP32C6WROOM1_Description_de", """
<title>ESP32-C6-WROOM-1</title>
Das Modul ESP32-C6-WROOM-1 trägt den ESP32-C6, Espressifs Chip für Wi-Fi 6 und die Smart-Home-Funkstandards: ein 32-Bit-RISC-V-Kern mit bis zu 160 MHz und ein stromsparender RISC-V-Kern mit bis zu 20 MHz, 512 KB SRAM, 2,4-GHz-Wi-Fi-6 (802.11ax), Bluetooth 5 (LE) und ein Funkteil nach IEEE 802.15.4 für Thread und Zigbee. Das Modul ergänzt SPI-Flash, Quarz und eine Leiterplattenantenne.
<_bullet>Modulgröße 18 × 25,5 mm</_bullet>
<_bullet>GPIOs mit 12-Bit-ADC, PWM, UART, SPI, I²C, I²S und TWAI (CAN)</_bullet>
<_bullet>USB-Seriell/JTAG zum Programmieren ohne eigenen Wandler</_bullet>
<_bullet>Versorgung 3,0 bis 3,6 V; die I/O-Signale haben 3,3 V</_bullet>
Es eignet sich für Matter-Geräte über WLAN oder Thread und wird mit ESP-IDF oder dem Arduino-Core programmiert.
""")
write("ESP32C6WROOM1_Sources", sources(EC6, False))
write("ESP32C6WROOM1_Sources_de", sources(EC6, True))
espressif["2"] = entry("ESP32-C6-WROOM-1", ["boards/board_esp32_wroom", "", "boards/Boards_DrawingLicence"],
                       DescriptionText="boards/ESP32C6WROOM1_Description", DatasheetLink=EC6[0][0], ManualLink=EC6[1][0],
                       HardwareDesignGuideLink="https://docs.espressif.com/projects/esp-hardware-design-guidelines/en/latest/esp32c6/",
                       GettingStartedLink=EC6[2][0], SourcesText="boards/ESP32C6WROOM1_Sources")

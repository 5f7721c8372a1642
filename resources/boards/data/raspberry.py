"""Raspberry Pi: the 40-pin header of the Pi 4 Model B and the Pi 5"""
from common import *  # noqa: F401,F403

# ---- Raspberry Pi: the 40-pin header of the Pi 4 Model B and the Pi 5 ----------------
RPI_HEADER = [
    ("1", "3V3", "power out", ""), ("2", "5V", "power", ""), ("3", "GPIO2", "SDA1 (I²C, 1.8 kΩ pull-up on board)", "3.3 V"),
    ("4", "5V", "power", ""), ("5", "GPIO3", "SCL1 (I²C, 1.8 kΩ pull-up on board)", "3.3 V"), ("6", "GND", "", ""),
    ("7", "GPIO4", "GPCLK0", "3.3 V"), ("8", "GPIO14", "TXD (UART)", "3.3 V"), ("9", "GND", "", ""),
    ("10", "GPIO15", "RXD (UART)", "3.3 V"), ("11", "GPIO17", "", "3.3 V"), ("12", "GPIO18", "PCM_CLK, PWM0", "3.3 V"),
    ("13", "GPIO27", "", "3.3 V"), ("14", "GND", "", ""), ("15", "GPIO22", "", "3.3 V"), ("16", "GPIO23", "", "3.3 V"),
    ("17", "3V3", "power out", ""), ("18", "GPIO24", "", "3.3 V"), ("19", "GPIO10", "SPI0 MOSI", "3.3 V"), ("20", "GND", "", ""),
    ("21", "GPIO9", "SPI0 MISO", "3.3 V"), ("22", "GPIO25", "", "3.3 V"), ("23", "GPIO11", "SPI0 SCLK", "3.3 V"),
    ("24", "GPIO8", "SPI0 CE0", "3.3 V"), ("25", "GND", "", ""), ("26", "GPIO7", "SPI0 CE1", "3.3 V"),
    ("27", "GPIO0", "ID_SD (HAT EEPROM I²C)", "3.3 V"), ("28", "GPIO1", "ID_SC (HAT EEPROM I²C)", "3.3 V"),
    ("29", "GPIO5", "", "3.3 V"), ("30", "GND", "", ""), ("31", "GPIO6", "", "3.3 V"), ("32", "GPIO12", "PWM0", "3.3 V"),
    ("33", "GPIO13", "PWM1", "3.3 V"), ("34", "GND", "", ""), ("35", "GPIO19", "PCM_FS, SPI1 MISO, PWM1", "3.3 V"),
    ("36", "GPIO16", "SPI1 CE2", "3.3 V"), ("37", "GPIO26", "", "3.3 V"), ("38", "GPIO20", "PCM_DIN, SPI1 MOSI", "3.3 V"),
    ("39", "GND", "", ""), ("40", "GPIO21", "PCM_DOUT, SPI1 SCLK", "3.3 V"),
]
RPI_HEADER_DE = [(p, n, f.replace("power out", "Versorgung (Ausgang)").replace("power", "Versorgung")
                  .replace("pull-up on board", "Pull-up auf der Platine"), l) for p, n, f, l in RPI_HEADER]

rpi_note_en = ("All GPIOs work at 3.3 V and are not 5 V tolerant. Odd pins form the inner row, even pins the row at the board "
               "edge; pin 1 (3V3) has the square pad. Alternate functions are chosen per pin in software; the table shows the "
               "usual ones.")
rpi_note_de = ("Alle GPIOs arbeiten mit 3,3 V und sind nicht 5-V-tolerant. Die ungeraden Pins bilden die innere Reihe, die geraden "
               "die Reihe am Platinenrand; Pin 1 (3V3) hat das eckige Lötauge. Die Alternativfunktionen werden je Pin per Software "
               "gewählt; die Tabelle zeigt die üblichen.")

def rpi_header_text(board, de):
    t = pin_table(f"{board}: 40-pin GPIO header" if not de else f"{board}: 40-polige GPIO-Leiste", RPI_HEADER_DE if de else RPI_HEADER, de)
    return t + "\n\n" + (rpi_note_de if de else rpi_note_en)

write("RPi4B_PinHeader", rpi_header_text("Raspberry Pi 4 Model B", False))
write("RPi4B_PinHeader_de", rpi_header_text("Raspberry Pi 4 Model B", True))
write("RPi5_PinHeader", rpi_header_text("Raspberry Pi 5", False) +
      "\n\nOn the Pi 5 the header is driven by the RP1 I/O controller; the pin functions are those of the Pi 4.")
write("RPi5_PinHeader_de", rpi_header_text("Raspberry Pi 5", True) +
      "\n\nBeim Pi 5 steuert der I/O-Controller RP1 die Leiste; die Pinfunktionen entsprechen denen des Pi 4.")

write("RPi4B_Description", """
<title>Raspberry Pi 4 Model B</title>
The Raspberry Pi 4 Model B is a credit-card sized single-board computer (85 × 56 mm) built around the Broadcom BCM2711, a quad-core 64-bit ARM Cortex-A72 system on chip clocked at 1.5 GHz (1.8 GHz on boards from revision 1.4 on), with a VideoCore VI graphics processor. It came with 1, 2, 4 or 8 GB of LPDDR4-3200 memory.
<_bullet>Two micro-HDMI ports: one display at 4K 60 Hz (on HDMI 0), or two at 4K 30 Hz each</_bullet>
<_bullet>Two USB 3.0 and two USB 2.0 ports</_bullet>
<_bullet>Gigabit Ethernet, with Power over Ethernet through a separate PoE HAT</_bullet>
<_bullet>Dual-band 2.4/5 GHz IEEE 802.11ac wireless, Bluetooth 5.0 and BLE</_bullet>
<_bullet>2-lane MIPI CSI camera and 2-lane MIPI DSI display connectors</_bullet>
<_bullet>4-pole stereo audio and composite video jack</_bullet>
<_bullet>microSD card slot for the operating system and data</_bullet>
<_bullet>the 40-pin GPIO header, compatible with earlier boards</_bullet>
The board boots Raspberry Pi OS and many other Linux distributions from the microSD card, and also from USB mass storage or the network. It is used as a small desktop computer, a media player, a home server and as the controller of projects that need Linux and GPIOs in one place.
""")
write("RPi4B_Description_de", """
<title>Raspberry Pi 4 Model B</title>
Der Raspberry Pi 4 Model B ist ein Einplatinencomputer im Scheckkartenformat (85 × 56 mm) mit dem Broadcom BCM2711, einem 64-Bit-System-on-Chip mit vier ARM-Cortex-A72-Kernen bei 1,5 GHz (1,8 GHz ab Platinenrevision 1.4) und dem Grafikprozessor VideoCore VI. Es gab ihn mit 1, 2, 4 oder 8 GB LPDDR4-3200-Speicher.
<_bullet>Zwei Micro-HDMI-Anschlüsse: ein Bildschirm mit 4K und 60 Hz (an HDMI 0) oder zwei mit je 4K und 30 Hz</_bullet>
<_bullet>Zwei USB-3.0- und zwei USB-2.0-Anschlüsse</_bullet>
<_bullet>Gigabit-Ethernet, mit Power over Ethernet über einen eigenen PoE-HAT</_bullet>
<_bullet>Dualband-WLAN 2,4/5 GHz nach IEEE 802.11ac, Bluetooth 5.0 und BLE</_bullet>
<_bullet>Zweispurige MIPI-CSI-Kamera- und MIPI-DSI-Display-Anschlüsse</_bullet>
<_bullet>4-polige Buchse für Stereo-Audio und Composite-Video</_bullet>
<_bullet>microSD-Kartenleser für Betriebssystem und Daten</_bullet>
<_bullet>die 40-polige GPIO-Leiste, kompatibel zu den früheren Modellen</_bullet>
Die Platine startet Raspberry Pi OS und viele andere Linux-Distributionen von der microSD-Karte, auch von USB-Massenspeichern oder über das Netzwerk. Sie dient als kleiner Desktop-Rechner, Mediaplayer, Heimserver und als Steuerung von Projekten, die Linux und GPIOs an einem Ort brauchen.
""")
write("RPi5_Description", """
<title>Raspberry Pi 5</title>
The Raspberry Pi 5 keeps the 85 × 56 mm format and the 40-pin header of its predecessors but is two to three times faster: its Broadcom BCM2712 has four 64-bit ARM Cortex-A76 cores at 2.4 GHz and a VideoCore VII graphics processor. Most of its input and output runs through RP1, an I/O controller designed by Raspberry Pi and joined to the processor by PCI Express. It comes with 2, 4 or 8 GB of LPDDR4X-4267 memory.
<_bullet>Two micro-HDMI ports, two displays at 4K 60 Hz at once</_bullet>
<_bullet>Two USB 3.0 ports that can each run at 5 Gbit/s at the same time, and two USB 2.0 ports</_bullet>
<_bullet>Gigabit Ethernet with PoE+ support (through a separate PoE+ HAT)</_bullet>
<_bullet>Dual-band 802.11ac Wi-Fi, Bluetooth 5.0 and BLE</_bullet>
<_bullet>Two 4-lane MIPI transceivers for cameras or displays</_bullet>
<_bullet>A PCIe 2.0 ×1 connector for fast peripherals such as NVMe drives</_bullet>
<_bullet>A real-time clock with a battery connector, a power button, a fan connector and a UART connector</_bullet>
It boots from microSD, USB or (with an adapter) NVMe storage and runs Raspberry Pi OS.
""")
write("RPi5_Description_de", """
<title>Raspberry Pi 5</title>
Der Raspberry Pi 5 behält das Format 85 × 56 mm und die 40-polige Leiste seiner Vorgänger, ist aber zwei- bis dreimal so schnell: sein Broadcom BCM2712 hat vier 64-Bit-Kerne ARM Cortex-A76 mit 2,4 GHz und den Grafikprozessor VideoCore VII. Die meisten Ein- und Ausgänge laufen über RP1, einen von Raspberry Pi entwickelten I/O-Controller, der über PCI Express mit dem Prozessor verbunden ist. Es gibt ihn mit 2, 4 oder 8 GB LPDDR4X-4267-Speicher.
<_bullet>Zwei Micro-HDMI-Anschlüsse, zwei Bildschirme mit 4K und 60 Hz gleichzeitig</_bullet>
<_bullet>Zwei USB-3.0-Anschlüsse, die gleichzeitig je 5 Gbit/s schaffen, und zwei USB-2.0-Anschlüsse</_bullet>
<_bullet>Gigabit-Ethernet mit PoE+ (über einen eigenen PoE+-HAT)</_bullet>
<_bullet>Dualband-WLAN 802.11ac, Bluetooth 5.0 und BLE</_bullet>
<_bullet>Zwei 4-spurige MIPI-Transceiver für Kameras oder Displays</_bullet>
<_bullet>Ein PCIe-2.0-×1-Anschluss für schnelle Peripherie wie NVMe-Laufwerke</_bullet>
<_bullet>Eine Echtzeituhr mit Batterieanschluss, ein Einschalter, ein Lüfter- und ein UART-Anschluss</_bullet>
Er startet von microSD, USB oder (mit Adapter) NVMe-Speicher und läuft mit Raspberry Pi OS.
""")
write("RPi4B_PowerSupply", """
<title>Power supply</title>
<_bullet>Input: 5 V DC through the USB-C connector, at least 3 A recommended (the official supply gives 5.1 V, 3 A)</_bullet>
<_bullet>Alternatively 5 V DC through the GPIO header (pins 2 and 4), or Power over Ethernet with the PoE HAT</_bullet>
<_bullet>The USB ports together supply up to 1.2 A to connected devices</_bullet>
<_bullet>The 3V3 pins (1 and 17) come from the board's regulator; GPIO signals are 3.3 V and must not see 5 V</_bullet>
""")
write("RPi4B_PowerSupply_de", """
<title>Stromversorgung</title>
<_bullet>Eingang: 5 V DC über die USB-C-Buchse, mindestens 3 A empfohlen (das offizielle Netzteil liefert 5,1 V, 3 A)</_bullet>
<_bullet>Alternativ 5 V DC über die GPIO-Leiste (Pins 2 und 4) oder Power over Ethernet mit dem PoE-HAT</_bullet>
<_bullet>Die USB-Anschlüsse liefern zusammen bis zu 1,2 A an angeschlossene Geräte</_bullet>
<_bullet>Die 3V3-Pins (1 und 17) kommen vom Regler der Platine; GPIO-Signale haben 3,3 V und vertragen keine 5 V</_bullet>
""")
write("RPi5_PowerSupply", """
<title>Power supply</title>
<_bullet>Input: 5 V DC through the USB-C connector; the official 27 W supply gives 5.1 V, 5 A with USB Power Delivery</_bullet>
<_bullet>With a 5 A supply the USB ports together supply up to 1.6 A; with a 3 A supply they are limited to 600 mA</_bullet>
<_bullet>Power over Ethernet with the PoE+ HAT</_bullet>
<_bullet>GPIO signals are 3.3 V and must not see 5 V</_bullet>
""")
write("RPi5_PowerSupply_de", """
<title>Stromversorgung</title>
<_bullet>Eingang: 5 V DC über die USB-C-Buchse; das offizielle 27-W-Netzteil liefert 5,1 V, 5 A mit USB Power Delivery</_bullet>
<_bullet>Mit einem 5-A-Netzteil liefern die USB-Anschlüsse zusammen bis zu 1,6 A, mit einem 3-A-Netzteil höchstens 600 mA</_bullet>
<_bullet>Power over Ethernet mit dem PoE+-HAT</_bullet>
<_bullet>GPIO-Signale haben 3,3 V und vertragen keine 5 V</_bullet>
""")

def sources(links, de):
    head = "<title>Quellen</title>" if de else "<title>Sources</title>"
    return head + "\n" + "\n".join(f"<_link>{u}|{t}</_link>" for u, t in links)

RPI4_LINKS = [("https://datasheets.raspberrypi.com/rpi4/raspberry-pi-4-datasheet.pdf", "Raspberry Pi 4 Model B datasheet"),
              ("https://datasheets.raspberrypi.com/rpi4/raspberry-pi-4-reduced-schematics.pdf", "Raspberry Pi 4 reduced schematics"),
              ("https://datasheets.raspberrypi.com/bcm2711/bcm2711-peripherals.pdf", "BCM2711 ARM peripherals"),
              ("https://www.raspberrypi.com/documentation/computers/raspberry-pi.html", "Raspberry Pi hardware documentation")]
RPI5_LINKS = [("https://datasheets.raspberrypi.com/rpi5/raspberry-pi-5-product-brief.pdf", "Raspberry Pi 5 product brief"),
              ("https://datasheets.raspberrypi.com/rp1/rp1-peripherals.pdf", "RP1 peripherals"),
              ("https://www.raspberrypi.com/documentation/computers/raspberry-pi.html", "Raspberry Pi hardware documentation")]
for n, links in (("RPi4B", RPI4_LINKS), ("RPi5", RPI5_LINKS)):
    write(n + "_Sources", sources(links, False))
    write(n + "_Sources_de", sources(links, True))

LICENCE_EN = "Drawing made for Ohmquill after the maker's published mechanical drawing; outline and connector positions simplified, not to scale for manufacturing."
LICENCE_DE = "Zeichnung für Ohmquill nach der veröffentlichten mechanischen Zeichnung des Herstellers; Umriss und Anschlusslagen vereinfacht, nicht maßstabsgetreu für die Fertigung."
write("Boards_DrawingLicence", LICENCE_EN)
write("Boards_DrawingLicence_de", LICENCE_DE)

def entry(name, pictures, **values):
    d = {"BoardName": name, "Pictures": pictures}
    d.update(values)
    return d

raspberry = {
    "TOC": TOC["RaspberryPi"][0], "TOC_de": TOC["RaspberryPi"][1],
    "0": entry("Raspberry Pi 4 Model B", ["boards/board_rpi4b", "boards/board_rpi4b_header", "boards/Boards_DrawingLicence"],
               DescriptionText="boards/RPi4B_Description",
               CpuLink="https://datasheets.raspberrypi.com/bcm2711/bcm2711-peripherals.pdf",
               SchematicsLink="https://datasheets.raspberrypi.com/rpi4/raspberry-pi-4-reduced-schematics.pdf",
               DatasheetLink="https://datasheets.raspberrypi.com/rpi4/raspberry-pi-4-datasheet.pdf",
               MechanicalLink="https://datasheets.raspberrypi.com/rpi4/raspberry-pi-4-mechanical-drawing.pdf",
               PinHeaderText="boards/RPi4B_PinHeader",
               DocumentationLink="https://www.raspberrypi.com/documentation/computers/raspberry-pi.html",
               PowerSupplyText="boards/RPi4B_PowerSupply", SourcesText="boards/RPi4B_Sources"),
    "1": entry("Raspberry Pi 5", ["boards/board_rpi5", "boards/board_rpi4b_header", "boards/Boards_DrawingLicence"],
               DescriptionText="boards/RPi5_Description",
               CpuLink="https://datasheets.raspberrypi.com/rp1/rp1-peripherals.pdf",
               DatasheetLink="https://datasheets.raspberrypi.com/rpi5/raspberry-pi-5-product-brief.pdf",
               PinHeaderText="boards/RPi5_PinHeader",
               DocumentationLink="https://www.raspberrypi.com/documentation/computers/raspberry-pi.html",
               PowerSupplyText="boards/RPi5_PowerSupply", SourcesText="boards/RPi5_Sources"),
}

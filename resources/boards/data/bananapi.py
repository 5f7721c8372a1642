"""Banana Pi (Sinovoip): BPI-M5, BPI-M7, BPI-F3"""
from common import *  # noqa: F401,F403
from raspberry import *  # noqa: F401,F403
from arduino import *  # noqa: F401,F403
from teensy import *  # noqa: F401,F403
from espressif import *  # noqa: F401,F403
from microbit import *  # noqa: F401,F403
from shared import *  # noqa: F401,F403
from beagleboard import *  # noqa: F401,F403
from orangepi import *  # noqa: F401,F403

# ---- Banana Pi (Sinovoip): BPI-M5, BPI-M7, BPI-F3 -------------------------------------------------
# Pin names from the Banana Pi documentation's 40/26-pin tables (docs.banana-pi.org), as the maker's
# BPI-WiringPi2 maps the physical pins; functions as the BPI-M5 table names them.
BPIM5 = {3: ("GPIOX_17", "I²C SDA"), 5: ("GPIOX_18", "I²C SCL"), 7: ("GPIOX_5", ""), 8: ("GPIOX_12", "UART TX"),
         10: ("GPIOX_13", "UART RX"), 11: ("GPIOX_3", ""), 12: ("GPIOAO_8", ""), 13: ("GPIOX_4", ""), 15: ("GPIOX_7", ""),
         16: ("GPIOX_0", ""), 18: ("GPIOX_1", ""), 19: ("GPIOX_8", "SPI MOSI"), 21: ("GPIOX_9", "SPI MISO"), 22: ("GPIOX_2", ""),
         23: ("GPIOX_11", "SPI SCLK"), 24: ("GPIOX_10", "SPI CS0"), 26: ("GPIOX_16", ""), 27: ("GPIOA_14", "I²C SDA"),
         28: ("GPIOA_15", "I²C SCL"), 29: ("GPIOX_14", ""), 31: ("GPIOX_15", ""), 32: ("GPIOX_19", ""), 33: ("GPIOX_6", ""),
         35: ("GPIOAO_7", ""), 36: ("GPIOH_5", ""), 37: ("GPIOAO_9", ""), 38: ("GPIOAO_10", ""), 40: ("GPIOAO_4", "")}
BPIM7 = {p: (rk(n), "") for p, n in {3: 139, 5: 138, 7: 115, 8: 13, 10: 14, 11: 113, 12: 109, 13: 111, 15: 112, 16: 100, 18: 148,
                                      19: 42, 21: 41, 23: 43, 24: 44, 26: 45, 27: 150, 28: 149, 29: 63, 31: 47, 32: 114, 33: 103,
                                      35: 110, 36: 105, 37: 0, 38: 106, 40: 107}.items()}
BPIF3 = {p: (f"GPIO_{n}", "") for p, n in {3: 52, 5: 51, 7: 70, 8: 47, 10: 48, 11: 71, 12: 74, 13: 72, 15: 73, 16: 91, 18: 92,
                                           19: 77, 21: 78, 22: 49, 23: 75, 24: 76, 26: 50}.items()}
BPI_NOTE = ("Every signal pin is a GPIO of the processor; the signals are 3.3 V and not 5 V tolerant. Power and ground pins are where "
            "the Raspberry Pi has them.",
            "Jeder Signalpin ist ein GPIO des Prozessors; die Signale haben 3,3 V und sind nicht 5-V-tolerant. Versorgungs- und Massepins "
            "liegen wie beim Raspberry Pi.")
BPI = "https://docs.banana-pi.org/en/"
BPIM5_LINKS = [(BPI + "BPI-M5/BananaPi_BPI-M5", "Banana Pi BPI-M5 documentation"), ("https://www.banana-pi.org/", "Banana Pi"),
               ("https://github.com/BPI-SINOVOIP/BPI-WiringPi2", "Banana Pi BPI-WiringPi2"), ("https://www.amlogic.com/", "Amlogic")]
BPIM7_LINKS = [(BPI + "BPI-M7/BananaPi_BPI-M7", "Banana Pi BPI-M7 documentation"), ("https://www.banana-pi.org/", "Banana Pi"),
               ("https://github.com/BPI-SINOVOIP/BPI-WiringPi2", "Banana Pi BPI-WiringPi2"), ("https://www.rock-chips.com/", "Rockchip")]
BPIF3_LINKS = [(BPI + "BPI-F3/BananaPi_BPI-F3", "Banana Pi BPI-F3 documentation"), ("https://www.banana-pi.org/", "Banana Pi"),
               ("https://github.com/BPI-SINOVOIP/BPI-WiringPi2", "Banana Pi BPI-WiringPi2"), ("https://www.spacemit.com/", "SpacemiT")]
texts("BPIM5", ("""
<title>Banana Pi BPI-M5</title>
The BPI-M5 (92 × 60 mm) uses the Amlogic S905X3 with four ARM Cortex-A55 cores and a Mali-G31 graphics processor. It has 4 GB of LPDDR4 memory and 16 GB of eMMC flash on the board.
<_bullet>Four USB 3.0 ports</_bullet>
<_bullet>Gigabit Ethernet</_bullet>
<_bullet>HDMI output and a 2.5 mm jack with stereo audio and composite video</_bullet>
<_bullet>An infrared receiver, microSD card slot and a 3-pin debug UART header</_bullet>
<_bullet>The 40-pin header in the Raspberry Pi layout</_bullet>
Its hardware video decoding makes it a common media player; it runs Android, Ubuntu, Debian and CoreELEC.
""", """
<title>Banana Pi BPI-M5</title>
Der BPI-M5 (92 × 60 mm) nutzt den Amlogic S905X3 mit vier ARM-Cortex-A55-Kernen und einem Grafikprozessor Mali-G31. Er hat 4 GB LPDDR4-Speicher und 16 GB eMMC-Flash auf der Platine.
<_bullet>Vier USB-3.0-Anschlüsse</_bullet>
<_bullet>Gigabit-Ethernet</_bullet>
<_bullet>HDMI-Ausgang und eine 2,5-mm-Buchse mit Stereo-Audio und Composite-Video</_bullet>
<_bullet>Ein Infrarotempfänger, ein microSD-Kartenleser und eine 3-polige Debug-UART-Leiste</_bullet>
<_bullet>Die 40-polige Leiste in der Belegung des Raspberry Pi</_bullet>
Durch seine Hardware-Videodekodierung ist er ein häufiger Mediaplayer; er läuft mit Android, Ubuntu, Debian und CoreELEC.
"""), (["Input: 5 V, 3 A through the USB-C connector", "5V pins 2 and 4 and 3.3V pins 1 and 17 supply add-ons", "GPIO signals are 3.3 V"],
       ["Eingang: 5 V, 3 A über die USB-C-Buchse", "Die 5V-Pins 2 und 4 und die 3.3V-Pins 1 und 17 versorgen Erweiterungen",
        "GPIO-Signale haben 3,3 V"]),
      BPIM5_LINKS, ("BPI-M5: 40-pin header", "BPI-M5: 40-polige Leiste", pi_layout(40, BPIM5), BPI_NOTE))
texts("BPIM7", (f"""
<title>Banana Pi BPI-M7</title>
The BPI-M7 carries the Rockchip RK3588 with {RK3588_EN}, with its memory and eMMC flash on the board.
<_bullet>Two 2.5 Gbit Ethernet ports</_bullet>
<_bullet>An M.2 socket for an NVMe SSD</_bullet>
<_bullet>HDMI output, USB 3 ports and a USB-C port</_bullet>
<_bullet>The 40-pin header in the Raspberry Pi layout</_bullet>
Its processor and network ports suit it as a small server, a network appliance or an AI edge computer.
""", f"""
<title>Banana Pi BPI-M7</title>
Der BPI-M7 trägt den Rockchip RK3588 mit {RK3588_DE}, mit Speicher und eMMC-Flash auf der Platine.
<_bullet>Zwei 2,5-Gbit-Ethernet-Anschlüsse</_bullet>
<_bullet>Ein M.2-Steckplatz für eine NVMe-SSD</_bullet>
<_bullet>HDMI-Ausgang, USB-3-Anschlüsse und ein USB-C-Anschluss</_bullet>
<_bullet>Die 40-polige Leiste in der Belegung des Raspberry Pi</_bullet>
Prozessor und Netzwerkanschlüsse eignen ihn als kleinen Server, Netzwerkgerät oder KI-Edge-Rechner.
"""), (["Input through the USB-C power connector; the documentation gives the supply to use", "GPIO signals are 3.3 V"],
       ["Eingang über die USB-C-Versorgungsbuchse; die Dokumentation nennt das passende Netzteil", "GPIO-Signale haben 3,3 V"]),
      BPIM7_LINKS, ("BPI-M7: 40-pin header", "BPI-M7: 40-polige Leiste", pi_layout(40, BPIM7),
                    ("Pin 22 is not a GPIO in the maker's pin map. " + BPI_NOTE[0], "Pin 22 ist in der Pinbelegung des Herstellers kein GPIO. " + BPI_NOTE[1])))
texts("BPIF3", ("""
<title>Banana Pi BPI-F3</title>
The BPI-F3 is a RISC-V board built around the SpacemiT K1: eight 64-bit RISC-V cores with the vector extension 1.0 and an AI accelerator of 2 TOPS.
<_bullet>Two Gigabit Ethernet ports</_bullet>
<_bullet>Four USB 3.0 ports</_bullet>
<_bullet>HDMI output, and MIPI DSI and CSI connectors</_bullet>
<_bullet>An M.2 socket and a mini-PCIe socket, eMMC and a microSD card slot</_bullet>
<_bullet>A 26-pin header</_bullet>
It runs Bianbu and other Linux distributions and is used to develop and test software for RISC-V.
""", """
<title>Banana Pi BPI-F3</title>
Der BPI-F3 ist ein RISC-V-Board mit dem SpacemiT K1: acht 64-Bit-RISC-V-Kerne mit der Vektorerweiterung 1.0 und ein KI-Beschleuniger mit 2 TOPS.
<_bullet>Zwei Gigabit-Ethernet-Anschlüsse</_bullet>
<_bullet>Vier USB-3.0-Anschlüsse</_bullet>
<_bullet>HDMI-Ausgang sowie MIPI-DSI- und CSI-Anschlüsse</_bullet>
<_bullet>Ein M.2- und ein Mini-PCIe-Steckplatz, eMMC und ein microSD-Kartenleser</_bullet>
<_bullet>Eine 26-polige Leiste</_bullet>
Er läuft mit Bianbu und anderen Linux-Distributionen und dient zum Entwickeln und Testen von Software für RISC-V.
"""), (["Input through the DC barrel jack; the documentation gives the supply to use", "GPIO signals are 3.3 V"],
       ["Eingang über die Hohlbuchse; die Dokumentation nennt das passende Netzteil", "GPIO-Signale haben 3,3 V"]),
      BPIF3_LINKS, ("BPI-F3: 26-pin header", "BPI-F3: 26-polige Leiste", pi_layout(26, BPIF3), BPI_NOTE))

TOC_BPI = (["Overview", "Description", "CPU", "CPU Manual", "Schematics", "Pin Header", "Documentation", "Power Supply", "Sources"],
           ["Übersicht", "Beschreibung", "CPU", "CPU-Handbuch", "Schaltplan", "Pinleiste", "Dokumentation", "Stromversorgung", "Quellen"])

def bpi_board(name, key, pics, links):
    return board(name, key, pics, dict(CpuLink=links[3][0], CPUManualLink=links[3][0], SchematicsLink=links[0][0],
                                       DocumentationLink=links[0][0]))

MAKERS["BananaPi"] = maker(*TOC_BPI,
    bpi_board("BPI-M5", "BPIM5", ("board_bpim5", "board_bpim5_header"), BPIM5_LINKS),
    bpi_board("BPI-M7", "BPIM7", ("board_bpim7", "board_bpim7_header"), BPIM7_LINKS),
    bpi_board("BPI-F3", "BPIF3", ("board_bpif3", "board_bpif3_header"), BPIF3_LINKS))

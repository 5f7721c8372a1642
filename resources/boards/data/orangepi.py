"""Orange Pi (Shenzhen Xunlong): Orange Pi 5, 5 Plus, Zero 2W"""
from common import *  # noqa: F401,F403
from raspberry import *  # noqa: F401,F403
from arduino import *  # noqa: F401,F403
from teensy import *  # noqa: F401,F403
from espressif import *  # noqa: F401,F403
from microbit import *  # noqa: F401,F403
from shared import *  # noqa: F401,F403
from beagleboard import *  # noqa: F401,F403

# ---- Orange Pi (Shenzhen Xunlong): Orange Pi 5, 5 Plus, Zero 2W --------------------------------
# Pin names from the boards' user manuals (pin description of the 26/40-pin interface, as the
# maker's wiringOP "gpio readall" prints them).
def named(names):
    """names: pin -> name (functions are part of the maker's names, e.g. SDA.5, SPI4_TXD)."""
    return {p: (n, "") for p, n in names.items()}

OPI5 = named({3: "SDA.5", 5: "SCL.5", 7: "PWM15", 8: "RXD.0", 10: "TXD.0", 11: "CAN1_RX", 12: "CAN2_TX", 13: "CAN1_TX",
              15: "CAN2_RX", 16: "SDA.1", 18: "SCL.1", 19: "SPI4_TXD", 21: "SPI4_RXD", 22: "GPIO2_D4", 23: "SPI4_CLK",
              24: "SPI4_CS1", 26: "PWM1"})
OPI5P = named({3: "SDA.2", 5: "SCL.2", 7: "PWM14", 8: "GPIO1_A1", 10: "GPIO1_A0", 11: "GPIO1_A4", 12: "GPIO3_A1", 13: "GPIO1_A7",
               15: "GPIO1_B0", 16: "GPIO3_B5", 18: "GPIO3_B6", 19: "SPI0_TXD", 21: "SPI0_RXD", 22: "GPIO1_A2", 23: "SPI0_CLK",
               24: "SPI0_CS0", 26: "SPI0_CS1", 27: "GPIO1_B7", 28: "GPIO1_B6", 29: "GPIO1_D7", 31: "GPIO3_A0", 32: "GPIO1_A3",
               33: "GPIO3_C2", 35: "GPIO3_A2", 36: "GPIO3_A5", 37: "GPIO3_C1", 38: "GPIO3_A4", 40: "GPIO3_A3"})
OPIZ2W = named({3: "SDA.1", 5: "SCL.1", 7: "PWM3", 8: "TXD.0", 10: "RXD.0", 11: "TXD.5", 12: "PI01", 13: "RXD.5", 15: "TXD.2",
                16: "PWM4", 18: "PH04", 19: "MOSI.1", 21: "MISO.1", 22: "RXD.2", 23: "SCLK.1", 24: "CE.0", 26: "CE.1", 27: "SDA.2",
                28: "SCL.2", 29: "PI00", 31: "PI15", 32: "PWM1", 33: "PI12", 35: "PI02", 36: "PC12", 37: "PI16", 38: "PI04", 40: "PI03"})
OPI_NOTE = ("The names give the pin's function in the maker's image (I²C, UART, SPI, PWM, CAN) or its GPIO; every signal pin can also "
            "be used as a GPIO. The signals are 3.3 V and not 5 V tolerant.",
            "Die Namen nennen die Funktion des Pins im Image des Herstellers (I²C, UART, SPI, PWM, CAN) oder seinen GPIO; jeder Signalpin "
            "ist auch als GPIO nutzbar. Die Signale haben 3,3 V und sind nicht 5-V-tolerant.")
OPI = "https://www.orangepi.org/html/hardWare/computerAndMicrocontrollers/"
OPI5_LINKS = [(OPI + "details/Orange-Pi-5.html", "Orange Pi 5"), (OPI + "service-and-support/Orange-pi-5.html", "Orange Pi 5: user manual, schematics"),
              ("https://github.com/orangepi-xunlong/wiringOP", "Orange Pi wiringOP"), ("https://www.rock-chips.com/", "Rockchip")]
OPI5P_LINKS = [(OPI + "details/Orange-Pi-5-plus.html", "Orange Pi 5 Plus"),
               (OPI + "service-and-support/Orange-Pi-5-plus.html", "Orange Pi 5 Plus: user manual, schematics"),
               ("https://github.com/orangepi-xunlong/wiringOP", "Orange Pi wiringOP"), ("https://www.rock-chips.com/", "Rockchip")]
OPIZ2W_LINKS = [(OPI + "details/Orange-Pi-Zero-2W.html", "Orange Pi Zero 2W"),
                (OPI + "service-and-support/Orange-Pi-Zero-2W.html", "Orange Pi Zero 2W: user manual, schematics"),
                ("https://github.com/orangepi-xunlong/wiringOP", "Orange Pi wiringOP"), ("https://www.allwinnertech.com/", "Allwinner")]
RK3588_EN = "four ARM Cortex-A76 cores at up to 2.4 GHz and four Cortex-A55 cores at 1.8 GHz, a Mali-G610 graphics processor and an NPU of 6 TOPS"
RK3588_DE = "vier ARM-Cortex-A76-Kerne mit bis zu 2,4 GHz und vier Cortex-A55-Kerne mit 1,8 GHz, ein Grafikprozessor Mali-G610 und eine NPU mit 6 TOPS"
texts("OrangePi5", (f"""
<title>Orange Pi 5</title>
The Orange Pi 5 (100 × 62 mm) is built around the Rockchip RK3588S: {RK3588_EN}. It comes with 4 to 32 GB of LPDDR4/4X memory.
<_bullet>An M.2 M-key socket for an NVMe SSD (PCIe 2.0 ×1)</_bullet>
<_bullet>Gigabit Ethernet</_bullet>
<_bullet>HDMI 2.1 up to 8K and a USB-C port with DisplayPort 1.4</_bullet>
<_bullet>One USB 3.1 and two USB 2.0 Type-A ports</_bullet>
<_bullet>A 26-pin header with I²C, UART, SPI, CAN and PWM</_bullet>
It runs Orange Pi OS, Debian, Ubuntu and Android from a microSD card or the SSD and is used as a fast small desktop, media player or AI edge computer.
""", f"""
<title>Orange Pi 5</title>
Der Orange Pi 5 (100 × 62 mm) basiert auf dem Rockchip RK3588S: {RK3588_DE}. Es gibt ihn mit 4 bis 32 GB LPDDR4/4X-Speicher.
<_bullet>Ein M.2-M-Key-Steckplatz für eine NVMe-SSD (PCIe 2.0 ×1)</_bullet>
<_bullet>Gigabit-Ethernet</_bullet>
<_bullet>HDMI 2.1 bis 8K und ein USB-C-Anschluss mit DisplayPort 1.4</_bullet>
<_bullet>Ein USB-3.1- und zwei USB-2.0-Typ-A-Anschlüsse</_bullet>
<_bullet>Eine 26-polige Leiste mit I²C, UART, SPI, CAN und PWM</_bullet>
Er startet Orange Pi OS, Debian, Ubuntu und Android von microSD-Karte oder SSD und dient als schneller kleiner Desktop-Rechner, Mediaplayer oder KI-Edge-Rechner.
"""), (["Input: 5 V, 4 A through the USB-C power connector", "5V pins 2 and 4 and 3.3V pins 1 and 17 supply add-ons",
        "GPIO signals are 3.3 V"],
       ["Eingang: 5 V, 4 A über die USB-C-Versorgungsbuchse", "Die 5V-Pins 2 und 4 und die 3.3V-Pins 1 und 17 versorgen Erweiterungen",
        "GPIO-Signale haben 3,3 V"]),
      OPI5_LINKS, ("Orange Pi 5: 26-pin header", "Orange Pi 5: 26-polige Leiste", pi_layout(26, OPI5), OPI_NOTE))
texts("OrangePi5Plus", (f"""
<title>Orange Pi 5 Plus</title>
The Orange Pi 5 Plus (100 × 75 mm) carries the full Rockchip RK3588 with {RK3588_EN}, and 4 to 32 GB of LPDDR4/4X memory.
<_bullet>Two 2.5 Gbit Ethernet ports</_bullet>
<_bullet>An M.2 M-key socket for an NVMe SSD (PCIe 3.0 ×4) and an M.2 E-key socket for a Wi-Fi card</_bullet>
<_bullet>Two HDMI outputs up to 8K and an HDMI input</_bullet>
<_bullet>Two USB 3.0 and two USB 2.0 ports, a USB-C port with DisplayPort</_bullet>
<_bullet>An eMMC socket, a microSD card slot and the 40-pin header</_bullet>
With its fast storage and two network ports it is used as a small server, a router or a desktop computer.
""", f"""
<title>Orange Pi 5 Plus</title>
Der Orange Pi 5 Plus (100 × 75 mm) trägt den vollen Rockchip RK3588 mit {RK3588_DE} und 4 bis 32 GB LPDDR4/4X-Speicher.
<_bullet>Zwei 2,5-Gbit-Ethernet-Anschlüsse</_bullet>
<_bullet>Ein M.2-M-Key-Steckplatz für eine NVMe-SSD (PCIe 3.0 ×4) und ein M.2-E-Key-Steckplatz für eine WLAN-Karte</_bullet>
<_bullet>Zwei HDMI-Ausgänge bis 8K und ein HDMI-Eingang</_bullet>
<_bullet>Zwei USB-3.0- und zwei USB-2.0-Anschlüsse, ein USB-C-Anschluss mit DisplayPort</_bullet>
<_bullet>Ein eMMC-Steckplatz, ein microSD-Kartenleser und die 40-polige Leiste</_bullet>
Mit seinem schnellen Speicher und zwei Netzwerkanschlüssen dient er als kleiner Server, Router oder Desktop-Rechner.
"""), (["Input: 5 V, 4 A through the USB-C power connector", "5V pins 2 and 4 and 3.3V pins 1 and 17 supply add-ons",
        "GPIO signals are 3.3 V"],
       ["Eingang: 5 V, 4 A über die USB-C-Versorgungsbuchse", "Die 5V-Pins 2 und 4 und die 3.3V-Pins 1 und 17 versorgen Erweiterungen",
        "GPIO-Signale haben 3,3 V"]),
      OPI5P_LINKS, ("Orange Pi 5 Plus: 40-pin header", "Orange Pi 5 Plus: 40-polige Leiste", pi_layout(40, OPI5P), OPI_NOTE))
texts("OrangePiZero2W", ("""
<title>Orange Pi Zero 2W</title>
The Orange Pi Zero 2W has the 65 × 30 mm format of the Raspberry Pi Zero. Its Allwinner H618 has four ARM Cortex-A53 cores at 1.5 GHz and a Mali-G31 MP2 graphics processor; it comes with 1, 1.5, 2 or 4 GB of LPDDR4 memory.
<_bullet>Wi-Fi 5 (dual band) and Bluetooth 5.0</_bullet>
<_bullet>mini-HDMI output</_bullet>
<_bullet>Two USB-C ports (one of them the power input)</_bullet>
<_bullet>The 40-pin header in the Raspberry Pi layout and a 24-pin flat-cable connector for an expansion board</_bullet>
<_bullet>microSD card slot</_bullet>
It is used where a Pi Zero sized board needs more memory and speed: small servers, displays and embedded controllers.
""", """
<title>Orange Pi Zero 2W</title>
Der Orange Pi Zero 2W hat das Format 65 × 30 mm des Raspberry Pi Zero. Sein Allwinner H618 hat vier ARM-Cortex-A53-Kerne mit 1,5 GHz und einen Grafikprozessor Mali-G31 MP2; es gibt ihn mit 1, 1,5, 2 oder 4 GB LPDDR4-Speicher.
<_bullet>Wi-Fi 5 (Dualband) und Bluetooth 5.0</_bullet>
<_bullet>Mini-HDMI-Ausgang</_bullet>
<_bullet>Zwei USB-C-Anschlüsse (einer davon der Versorgungseingang)</_bullet>
<_bullet>Die 40-polige Leiste in der Belegung des Raspberry Pi und ein 24-poliger Flachbandanschluss für eine Erweiterungsplatine</_bullet>
<_bullet>microSD-Kartenleser</_bullet>
Er wird eingesetzt, wo ein Board in der Größe des Pi Zero mehr Speicher und Tempo braucht: kleine Server, Anzeigen und eingebettete Steuerungen.
"""), (["Input: 5 V through the USB-C power connector", "5V pins 2 and 4 and 3.3V pins 1 and 17 supply add-ons", "GPIO signals are 3.3 V"],
       ["Eingang: 5 V über die USB-C-Versorgungsbuchse", "Die 5V-Pins 2 und 4 und die 3.3V-Pins 1 und 17 versorgen Erweiterungen",
        "GPIO-Signale haben 3,3 V"]),
      OPIZ2W_LINKS, ("Orange Pi Zero 2W: 40-pin header", "Orange Pi Zero 2W: 40-polige Leiste", pi_layout(40, OPIZ2W), OPI_NOTE))

def opi_board(name, key, pics, links, cpu):
    return board(name, key, pics, dict(CpuLink=cpu, ManualLink=links[1][0], SchematicsLink=links[1][0], DocumentationLink=links[0][0]))

MAKERS["OrangePi"] = maker(*TOC_PI,
    opi_board("Orange Pi 5", "OrangePi5", ("board_opi5", "board_opi5_header"), OPI5_LINKS, "https://www.rock-chips.com/"),
    opi_board("Orange Pi 5 Plus", "OrangePi5Plus", ("board_opi5plus", "board_opi5plus_header"), OPI5P_LINKS, "https://www.rock-chips.com/"),
    opi_board("Orange Pi Zero 2W", "OrangePiZero2W", ("board_opizero2w", "board_opizero2w_header"), OPIZ2W_LINKS,
              "https://www.allwinnertech.com/"))

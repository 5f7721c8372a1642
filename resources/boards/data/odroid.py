"""ODROID (Hardkernel): ODROID-C4, N2+, M1"""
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

# ---- ODROID (Hardkernel): ODROID-C4, N2+, M1 -----------------------------------------------------
# Pin names from the ODROID wiki's expansion connector pages (wiki.odroid.com, J2 40-pin header), as
# Hardkernel's wiringPi "gpio readall" prints them.
def odroid(names):
    out = {}
    for p, n in names.items():
        if n.startswith("AIN") or n.startswith("ADC"):
            out[p] = (n, "analog in", "max 1.8 V")
        elif n == "1V8":
            out[p] = (n, "power out", "")
        else:
            out[p] = (n, "")
    return out

C4 = odroid({3: "SDA.2", 5: "SCL.2", 7: "GPIO.481", 8: "TxD1", 10: "RxD1", 11: "GPIO.479", 12: "GPIO.492", 13: "GPIO.480",
             15: "GPIO.483", 16: "GPIO.476", 18: "GPIO.477", 19: "MOSI", 21: "MISO", 22: "GPIO.478", 23: "SCLK", 24: "SS",
             26: "GPIO.23", 27: "SDA.3", 28: "SCL.3", 29: "GPIO.490", 31: "GPIO.491", 32: "GPIO.24", 33: "GPIO.482",
             35: "GPIO.495", 36: "GPIO.22", 37: "AIN.2", 38: "1V8", 40: "AIN.0"})
N2 = odroid({3: "SDA.2", 5: "SCL.2", 7: "GPIO.473", 8: "TxD1", 10: "RxD1", 11: "GPIO.479", 12: "GPIO.492", 13: "GPIO.480",
             15: "GPIO.483", 16: "GPIO.476", 18: "GPIO.477", 19: "MOSI", 21: "MISO", 22: "GPIO.478", 23: "SCLK", 24: "CE0",
             26: "GPIO.464", 27: "SDA.3", 28: "SCL.3", 29: "GPIO.490", 31: "GPIO.491", 32: "GPIO.472", 33: "GPIO.481",
             35: "GPIO.482", 36: "GPIO.495", 37: "AIN.3", 38: "1V8", 40: "AIN.2"})
M1 = odroid({3: "I2C0_SDA", 5: "I2C0_SCL", 7: "GPIO0_B6", 8: "UART1_TX", 10: "UART1_RX", 11: "GPIO0_C0", 12: "GPIO3_D0",
             13: "GPIO0_C1", 15: "GPIO3_B2", 16: "GPIO3_C6", 18: "GPIO3_C7", 19: "SPI_MOSI", 21: "SPI_MISO", 22: "GPIO3_D1",
             23: "SPI_CLK", 24: "SPI_CS0", 26: "GPIO3_D2", 27: "I2C1_SDA", 28: "I2C1_SCL", 29: "GPIO4_C1", 31: "GPIO4_B6",
             32: "GPIO3_D3", 33: "GPIO0_B5", 35: "GPIO3_D5", 36: "GPIO3_D4", 37: "ADC.AIN1", 38: "1V8", 40: "ADC.AIN0"})
ODROID_NOTE = ("GPIO names give the Linux GPIO number (C4, N2+) or the port (M1). The digital signals are 3.3 V; the analog inputs take "
               "1.8 V at most; pin 38 gives 1.8 V.",
               "Die GPIO-Namen nennen die Linux-GPIO-Nummer (C4, N2+) oder den Port (M1). Die digitalen Signale haben 3,3 V; die "
               "Analogeingänge vertragen höchstens 1,8 V; Pin 38 liefert 1,8 V.")
OW = "https://wiki.odroid.com/"
C4_LINKS = [(OW + "odroid-c4/odroid-c4", "ODROID wiki: ODROID-C4"), (OW + "odroid-c4/hardware/expansion_connectors", "ODROID-C4 expansion connectors"),
            ("https://www.hardkernel.com/shop/odroid-c4/", "Hardkernel: ODROID-C4"), ("https://www.amlogic.com/", "Amlogic")]
N2_LINKS = [(OW + "odroid-n2/odroid-n2", "ODROID wiki: ODROID-N2/N2+"), (OW + "odroid-n2/hardware/expansion_connectors", "ODROID-N2 expansion connectors"),
            ("https://www.hardkernel.com/", "Hardkernel"), ("https://www.amlogic.com/", "Amlogic")]
M1_LINKS = [(OW + "odroid-m1/odroid-m1", "ODROID wiki: ODROID-M1"), (OW + "odroid-m1/hardware/expansion_connectors", "ODROID-M1 expansion connectors"),
            ("https://www.hardkernel.com/", "Hardkernel"), ("https://www.rock-chips.com/", "Rockchip")]
ODROID_POWER = (["Input: 12 V DC at the 5.5 mm barrel jack; Hardkernel's 12 V, 2 A adapter is the one to use",
                 "5V pins 2 and 4 and 3.3V pins 1 and 17 supply add-ons", "Digital signals are 3.3 V, the analog inputs take 1.8 V at most"],
                ["Eingang: 12 V DC an der 5,5-mm-Hohlbuchse; vorgesehen ist das 12-V-/2-A-Netzteil von Hardkernel",
                 "Die 5V-Pins 2 und 4 und die 3.3V-Pins 1 und 17 versorgen Erweiterungen",
                 "Digitale Signale haben 3,3 V, die Analogeingänge vertragen höchstens 1,8 V"])
texts("OdroidC4", ("""
<title>ODROID-C4</title>
The ODROID-C4 (85 × 56 mm) is Hardkernel's credit-card sized board with the Amlogic S905X3: four ARM Cortex-A55 cores and a Mali-G31 MP2 graphics processor, with 4 GB of DDR4 memory.
<_bullet>Four USB 3.0 ports and a micro-USB OTG port</_bullet>
<_bullet>Gigabit Ethernet</_bullet>
<_bullet>HDMI 2.0 output with 4K</_bullet>
<_bullet>An eMMC module socket and a microSD card slot, an infrared receiver</_bullet>
<_bullet>The 40-pin header with two analog inputs, and a 7-pin header with I²S and SPDIF</_bullet>
It runs Ubuntu, Android and CoreELEC and is used as a media player, a small server and a controller.
""", """
<title>ODROID-C4</title>
Der ODROID-C4 (85 × 56 mm) ist Hardkernels Board im Scheckkartenformat mit dem Amlogic S905X3: vier ARM-Cortex-A55-Kerne und ein Grafikprozessor Mali-G31 MP2, dazu 4 GB DDR4-Speicher.
<_bullet>Vier USB-3.0-Anschlüsse und ein Micro-USB-OTG-Anschluss</_bullet>
<_bullet>Gigabit-Ethernet</_bullet>
<_bullet>HDMI-2.0-Ausgang mit 4K</_bullet>
<_bullet>Ein Steckplatz für ein eMMC-Modul und ein microSD-Kartenleser, ein Infrarotempfänger</_bullet>
<_bullet>Die 40-polige Leiste mit zwei Analogeingängen und eine 7-polige Leiste mit I²S und SPDIF</_bullet>
Er läuft mit Ubuntu, Android und CoreELEC und dient als Mediaplayer, kleiner Server und Steuerung.
"""), ODROID_POWER, C4_LINKS, ("ODROID-C4: 40-pin header J2", "ODROID-C4: 40-polige Leiste J2", pi_layout(40, C4), ODROID_NOTE))
texts("OdroidN2Plus", ("""
<title>ODROID-N2+</title>
The ODROID-N2+ uses the Amlogic S922X with four ARM Cortex-A73 cores at 2.4 GHz and two Cortex-A53 cores at 2.0 GHz and a Mali-G52 MP6 graphics processor, with 2 or 4 GB of DDR4 memory. A large heat sink forms the underside of the board.
<_bullet>Four USB 3.0 ports and a micro-USB OTG port</_bullet>
<_bullet>Gigabit Ethernet</_bullet>
<_bullet>HDMI 2.0 output with 4K</_bullet>
<_bullet>An eMMC module socket, a microSD card slot and a real-time clock with a battery connector</_bullet>
<_bullet>The 40-pin header with two analog inputs</_bullet>
It is one of the fastest Arm boards of its generation for desktop use, retro gaming and media playback.
""", """
<title>ODROID-N2+</title>
Der ODROID-N2+ nutzt den Amlogic S922X mit vier ARM-Cortex-A73-Kernen mit 2,4 GHz und zwei Cortex-A53-Kernen mit 2,0 GHz und einem Grafikprozessor Mali-G52 MP6, dazu 2 oder 4 GB DDR4-Speicher. Ein großer Kühlkörper bildet die Unterseite der Platine.
<_bullet>Vier USB-3.0-Anschlüsse und ein Micro-USB-OTG-Anschluss</_bullet>
<_bullet>Gigabit-Ethernet</_bullet>
<_bullet>HDMI-2.0-Ausgang mit 4K</_bullet>
<_bullet>Ein Steckplatz für ein eMMC-Modul, ein microSD-Kartenleser und eine Echtzeituhr mit Batterieanschluss</_bullet>
<_bullet>Die 40-polige Leiste mit zwei Analogeingängen</_bullet>
Er gehört zu den schnellsten Arm-Boards seiner Generation für Desktop, Retro-Spiele und Medienwiedergabe.
"""), ODROID_POWER, N2_LINKS, ("ODROID-N2+: 40-pin header J2", "ODROID-N2+: 40-polige Leiste J2", pi_layout(40, N2), ODROID_NOTE))
texts("OdroidM1", ("""
<title>ODROID-M1</title>
The ODROID-M1 (90 × 122 mm) has the Rockchip RK3568B2 with four ARM Cortex-A55 cores at 2.0 GHz, a Mali-G52 graphics processor and an NPU of 0.8 TOPS, with 4 or 8 GB of LPDDR4 memory.
<_bullet>An M.2 socket for an NVMe SSD and a SATA port for a 2.5-inch drive</_bullet>
<_bullet>Gigabit Ethernet</_bullet>
<_bullet>HDMI 2.0 and MIPI DSI display outputs, a MIPI CSI camera input</_bullet>
<_bullet>Two USB 3.0 and two USB 2.0 ports, an eMMC module socket and a microSD card slot</_bullet>
<_bullet>The 40-pin header with two analog inputs</_bullet>
With NVMe and SATA on one board it is often used as a quiet network storage server.
""", """
<title>ODROID-M1</title>
Der ODROID-M1 (90 × 122 mm) hat den Rockchip RK3568B2 mit vier ARM-Cortex-A55-Kernen mit 2,0 GHz, einem Grafikprozessor Mali-G52 und einer NPU mit 0,8 TOPS, dazu 4 oder 8 GB LPDDR4-Speicher.
<_bullet>Ein M.2-Steckplatz für eine NVMe-SSD und ein SATA-Anschluss für ein 2,5-Zoll-Laufwerk</_bullet>
<_bullet>Gigabit-Ethernet</_bullet>
<_bullet>HDMI-2.0- und MIPI-DSI-Display-Ausgänge, ein MIPI-CSI-Kameraeingang</_bullet>
<_bullet>Zwei USB-3.0- und zwei USB-2.0-Anschlüsse, ein Steckplatz für ein eMMC-Modul und ein microSD-Kartenleser</_bullet>
<_bullet>Die 40-polige Leiste mit zwei Analogeingängen</_bullet>
Mit NVMe und SATA auf einer Platine dient er oft als leiser Netzwerkspeicher.
"""), ODROID_POWER, M1_LINKS, ("ODROID-M1: 40-pin header J2", "ODROID-M1: 40-polige Leiste J2", pi_layout(40, M1), ODROID_NOTE))

TOC_ODROID = (["Overview", "Description", "CPU", "Board Docs", "Schematics", "User Manual", "Documentation", "Pin Header", "Power Supply", "Sources"],
              ["Übersicht", "Beschreibung", "CPU", "Board-Dokumente", "Schaltplan", "Benutzerhandbuch", "Dokumentation", "Pinleiste",
               "Stromversorgung", "Quellen"])

def odroid_board(name, key, pics, links):
    return board(name, key, pics, dict(CpuLink=links[3][0], BoardDocsLink=links[0][0], SchematicsLink=links[0][0],
                                       UserManualLink=links[0][0], DocumentationLink=links[1][0]))

MAKERS["ODROID"] = maker(*TOC_ODROID,
    odroid_board("ODROID-C4", "OdroidC4", ("board_odroidc4", "board_odroidc4_header"), C4_LINKS),
    odroid_board("ODROID-N2+", "OdroidN2Plus", ("board_odroidn2plus", "board_odroidn2plus_header"), N2_LINKS),
    odroid_board("ODROID-M1", "OdroidM1", ("board_odroidm1", "board_odroidm1_header"), M1_LINKS))

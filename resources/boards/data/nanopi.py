"""NanoPi (FriendlyElec): NanoPi R6S, R5S, M6"""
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

# ---- NanoPi (FriendlyElec): NanoPi R6S, R5S, M6 -----------------------------------------------------
# From the boards' pages in the FriendlyElec wiki (wiki.friendlyelec.com); the pin header topic is the wiki's.
FE = "https://wiki.friendlyelec.com/wiki/index.php/"
RK3588S_EN = RK3588_EN
RK3588S_DE = RK3588_DE
NANO_POWER = (["Input through the USB-C power connector; the wiki gives the supply to use",
               "Signals of the headers are 3.3 V"],
              ["Eingang über die USB-C-Versorgungsbuchse; das Wiki nennt das passende Netzteil",
               "Die Signale der Leisten haben 3,3 V"])
def nano_links(page, cpu):
    return [(FE + page, "FriendlyElec wiki: " + page.replace("_", " ")), ("https://www.friendlyelec.com/", "FriendlyElec"), (cpu, "Rockchip")]
texts("NanoPiR6S", (f"""
<title>NanoPi R6S</title>
The NanoPi R6S is FriendlyElec's router and network board with the Rockchip RK3588S: {RK3588S_EN}. It has 8 GB of LPDDR4X memory and 32 GB of eMMC flash and comes in a metal case that cools the processor.
<_bullet>Two 2.5 Gbit Ethernet ports and one Gigabit Ethernet port</_bullet>
<_bullet>HDMI output</_bullet>
<_bullet>A USB 3.0 and a USB 2.0 Type-A port</_bullet>
<_bullet>microSD card slot, a USB-C power input and a debug UART</_bullet>
It runs FriendlyWrt (OpenWrt), Ubuntu and Debian and is used as a fast router, firewall or small server.
""", f"""
<title>NanoPi R6S</title>
Der NanoPi R6S ist FriendlyElecs Router- und Netzwerk-Board mit dem Rockchip RK3588S: {RK3588S_DE}. Er hat 8 GB LPDDR4X-Speicher und 32 GB eMMC-Flash und steckt in einem Metallgehäuse, das den Prozessor kühlt.
<_bullet>Zwei 2,5-Gbit-Ethernet-Anschlüsse und ein Gigabit-Ethernet-Anschluss</_bullet>
<_bullet>HDMI-Ausgang</_bullet>
<_bullet>Ein USB-3.0- und ein USB-2.0-Typ-A-Anschluss</_bullet>
<_bullet>microSD-Kartenleser, ein USB-C-Versorgungseingang und ein Debug-UART</_bullet>
Er läuft mit FriendlyWrt (OpenWrt), Ubuntu und Debian und dient als schneller Router, Firewall oder kleiner Server.
"""), NANO_POWER, nano_links("NanoPi_R6S", "https://www.rock-chips.com/"))
texts("NanoPiR5S", ("""
<title>NanoPi R5S</title>
The NanoPi R5S is a compact router board with the Rockchip RK3568B2: four ARM Cortex-A55 cores, a Mali-G52 graphics processor and a small NPU, with LPDDR4X memory and eMMC flash on the board.
<_bullet>Two 2.5 Gbit Ethernet ports and one Gigabit Ethernet port</_bullet>
<_bullet>An M.2 M-key socket for an NVMe SSD</_bullet>
<_bullet>HDMI output and two USB 3.0 ports</_bullet>
<_bullet>microSD card slot and a USB-C power input, in a metal case</_bullet>
It runs FriendlyWrt, Ubuntu and Debian and suits routers and small network storage.
""", """
<title>NanoPi R5S</title>
Der NanoPi R5S ist ein kompaktes Router-Board mit dem Rockchip RK3568B2: vier ARM-Cortex-A55-Kerne, ein Grafikprozessor Mali-G52 und eine kleine NPU, mit LPDDR4X-Speicher und eMMC-Flash auf der Platine.
<_bullet>Zwei 2,5-Gbit-Ethernet-Anschlüsse und ein Gigabit-Ethernet-Anschluss</_bullet>
<_bullet>Ein M.2-M-Key-Steckplatz für eine NVMe-SSD</_bullet>
<_bullet>HDMI-Ausgang und zwei USB-3.0-Anschlüsse</_bullet>
<_bullet>microSD-Kartenleser und ein USB-C-Versorgungseingang, im Metallgehäuse</_bullet>
Er läuft mit FriendlyWrt, Ubuntu und Debian und eignet sich für Router und kleine Netzwerkspeicher.
"""), NANO_POWER, nano_links("NanoPi_R5S", "https://www.rock-chips.com/"))
texts("NanoPiM6", (f"""
<title>NanoPi M6</title>
The NanoPi M6 is FriendlyElec's general-purpose board with the Rockchip RK3588S: {RK3588S_EN}, with LPDDR5 memory.
<_bullet>An M.2 M-key socket for an NVMe SSD and an M.2 E-key socket for a Wi-Fi card</_bullet>
<_bullet>Gigabit Ethernet</_bullet>
<_bullet>HDMI output, MIPI DSI display and MIPI CSI camera connectors</_bullet>
<_bullet>USB 3.0 ports and a USB-C port</_bullet>
<_bullet>A GPIO header and a microSD card slot</_bullet>
It is used as a small desktop, for AI vision with the NPU and as an embedded controller with Linux.
""", f"""
<title>NanoPi M6</title>
Der NanoPi M6 ist FriendlyElecs Allzweck-Board mit dem Rockchip RK3588S: {RK3588S_DE}, mit LPDDR5-Speicher.
<_bullet>Ein M.2-M-Key-Steckplatz für eine NVMe-SSD und ein M.2-E-Key-Steckplatz für eine WLAN-Karte</_bullet>
<_bullet>Gigabit-Ethernet</_bullet>
<_bullet>HDMI-Ausgang, MIPI-DSI-Display- und MIPI-CSI-Kameraanschlüsse</_bullet>
<_bullet>USB-3.0-Anschlüsse und ein USB-C-Anschluss</_bullet>
<_bullet>Eine GPIO-Leiste und ein microSD-Kartenleser</_bullet>
Er dient als kleiner Desktop-Rechner, für KI-Bildverarbeitung mit der NPU und als eingebettete Steuerung mit Linux.
"""), NANO_POWER, nano_links("NanoPi_M6", "https://www.rock-chips.com/"))

TOC_NANO = (["Overview", "Description", "CPU", "Quick Start", "Schematics", "Pin Header", "Developer Manual", "FriendlyElec",
             "Power Supply", "Sources"],
            ["Übersicht", "Beschreibung", "CPU", "Schnellstart", "Schaltplan", "Pinleiste", "Entwicklerhandbuch", "FriendlyElec",
             "Stromversorgung", "Quellen"])

def nano_board(name, key, pic, page):
    w = FE + page
    return board(name, key, (pic, ""), dict(CpuLink="https://www.rock-chips.com/", QuickStartLink=w + "#Get_Started",
                                            SchematicsLink=w + "#Schematic,_PCB_CAD_File", PinHeaderLink=w + "#Diagram,_Layout_and_Dimension",
                                            DevManualLink=w, FriendlyArmLink="https://www.friendlyelec.com/"),
                 text_keys=("DescriptionText", "PowerSupplyText", "SourcesText"))

MAKERS["NanoPi"] = maker(*TOC_NANO,
    nano_board("NanoPi R6S", "NanoPiR6S", "board_nanopir6s", "NanoPi_R6S"),
    nano_board("NanoPi R5S", "NanoPiR5S", "board_nanopir5s", "NanoPi_R5S"),
    nano_board("NanoPi M6", "NanoPiM6", "board_nanopim6", "NanoPi_M6"))

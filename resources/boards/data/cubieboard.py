"""Cubieboard (Cubietech): Cubieboard2, Cubietruck, Cubieboard4"""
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

# ---- Cubieboard (Cubietech): Cubieboard2, Cubietruck, Cubieboard4 -----------------------------------
# From the Cubieboard documentation (docs.cubieboard.org, product pages and their expansion-port tables).
CUBIE = "https://docs.cubieboard.org/products/"
def cubie_links(page, name):
    return [(CUBIE + page, "Cubieboard docs: " + name), ("https://cubieboard.org/", "Cubieboard"), ("https://www.allwinnertech.com/", "Allwinner")]
def cubie_texts(key, desc, power, links, connectors):
    texts(key, desc, power, links)
    write(key + "_BoardDescription", bullets("Connectors and expansion headers", connectors[0]))
    write(key + "_BoardDescription_de", bullets("Anschlüsse und Erweiterungsleisten", connectors[1]))
CUBIE_POWER = (["5 V DC at the barrel jack, or through the mini-USB OTG port", "A Li-Po battery connector is charged by the AXP209 power chip",
                "Expansion header signals are 3.3 V"],
               ["5 V DC an der Hohlbuchse oder über den Mini-USB-OTG-Anschluss", "Ein Li-Po-Akku-Anschluss wird vom Power-Chip AXP209 geladen",
                "Die Signale der Erweiterungsleisten haben 3,3 V"])
cubie_texts("Cubieboard2", ("""
<title>Cubieboard2</title>
The Cubieboard2 (100 × 60 mm) is Cubietech's board with the Allwinner A20: two ARM Cortex-A7 cores at 1 GHz and a Mali-400 MP2 graphics processor, with 1 GB of DDR3 memory and 4 GB of NAND flash.
<_bullet>10/100 Mbit Ethernet</_bullet>
<_bullet>A SATA port for a 2.5-inch drive</_bullet>
<_bullet>HDMI output, two USB host ports and a mini-USB OTG port</_bullet>
<_bullet>An infrared receiver, microSD card slot and audio in and out</_bullet>
<_bullet>Two 48-pin expansion headers</_bullet>
It runs Linux and Android and was one of the first boards with native SATA, which made it a favourite for small network storage.
""", """
<title>Cubieboard2</title>
Das Cubieboard2 (100 × 60 mm) ist Cubietechs Board mit dem Allwinner A20: zwei ARM-Cortex-A7-Kerne mit 1 GHz und ein Grafikprozessor Mali-400 MP2, dazu 1 GB DDR3-Speicher und 4 GB NAND-Flash.
<_bullet>10/100-Mbit-Ethernet</_bullet>
<_bullet>Ein SATA-Anschluss für ein 2,5-Zoll-Laufwerk</_bullet>
<_bullet>HDMI-Ausgang, zwei USB-Host-Anschlüsse und ein Mini-USB-OTG-Anschluss</_bullet>
<_bullet>Ein Infrarotempfänger, ein microSD-Kartenleser sowie Audio-Ein- und -Ausgang</_bullet>
<_bullet>Zwei 48-polige Erweiterungsleisten</_bullet>
Es läuft mit Linux und Android und war eines der ersten Boards mit eigenem SATA, was es zu einem beliebten kleinen Netzwerkspeicher machte.
"""), CUBIE_POWER, cubie_links("a20-cubieboard", "Cubieboard2"),
    (["Two 48-pin expansion headers along the long edges with I²C, SPI, UART, LCD/LVDS, camera (CSI), ADC and video signals of the A20",
      "SATA data connector beside a 2-pin SATA power header", "HDMI, Ethernet, two USB host ports and the mini-USB OTG port",
      "DC barrel jack, Li-Po battery connector, audio in and out, infrared receiver",
      "The pin tables of the expansion headers are on the Expansion Ports page"],
     ["Zwei 48-polige Erweiterungsleisten an den Längsseiten mit I²C, SPI, UART, LCD/LVDS, Kamera (CSI), ADC und Videosignalen des A20",
      "SATA-Datenanschluss neben einer 2-poligen SATA-Versorgungsleiste", "HDMI, Ethernet, zwei USB-Host-Anschlüsse und der Mini-USB-OTG-Anschluss",
      "Hohlbuchse, Li-Po-Akku-Anschluss, Audio-Ein- und -Ausgang, Infrarotempfänger",
      "Die Pintabellen der Erweiterungsleisten stehen auf der Seite Erweiterungsanschlüsse"]))
cubie_texts("Cubietruck", ("""
<title>Cubietruck (Cubieboard3)</title>
The Cubietruck (110 × 80 mm) has the Allwinner A20 of the Cubieboard2 with more memory and connectivity: 2 GB of DDR3 and 8 GB of NAND flash.
<_bullet>Gigabit Ethernet, Wi-Fi and Bluetooth</_bullet>
<_bullet>A SATA port for a 2.5-inch drive</_bullet>
<_bullet>HDMI and VGA outputs, SPDIF and audio</_bullet>
<_bullet>Two USB host ports, a mini-USB OTG port and a microSD card slot</_bullet>
<_bullet>Expansion headers with the A20's interfaces</_bullet>
With Gigabit Ethernet and SATA it was built for home servers and network storage.
""", """
<title>Cubietruck (Cubieboard3)</title>
Der Cubietruck (110 × 80 mm) hat den Allwinner A20 des Cubieboard2 mit mehr Speicher und Anschlüssen: 2 GB DDR3 und 8 GB NAND-Flash.
<_bullet>Gigabit-Ethernet, WLAN und Bluetooth</_bullet>
<_bullet>Ein SATA-Anschluss für ein 2,5-Zoll-Laufwerk</_bullet>
<_bullet>HDMI- und VGA-Ausgang, SPDIF und Audio</_bullet>
<_bullet>Zwei USB-Host-Anschlüsse, ein Mini-USB-OTG-Anschluss und ein microSD-Kartenleser</_bullet>
<_bullet>Erweiterungsleisten mit den Schnittstellen des A20</_bullet>
Mit Gigabit-Ethernet und SATA wurde er für Heimserver und Netzwerkspeicher gebaut.
"""), CUBIE_POWER, cubie_links("a20-cubietruck", "Cubietruck"),
    (["Expansion headers with I²C, SPI, UART, PWM, LRADC, camera (CSI) and audio signals of the A20",
      "SATA data connector and SATA power header", "HDMI, VGA, SPDIF, Gigabit Ethernet, two USB host ports and the mini-USB OTG port",
      "DC barrel jack, Li-Po battery connector, infrared receiver",
      "The pin tables of the expansion headers are on the Expansion Ports page"],
     ["Erweiterungsleisten mit I²C, SPI, UART, PWM, LRADC, Kamera (CSI) und Audiosignalen des A20",
      "SATA-Datenanschluss und SATA-Versorgungsleiste", "HDMI, VGA, SPDIF, Gigabit-Ethernet, zwei USB-Host-Anschlüsse und der Mini-USB-OTG-Anschluss",
      "Hohlbuchse, Li-Po-Akku-Anschluss, Infrarotempfänger",
      "Die Pintabellen der Erweiterungsleisten stehen auf der Seite Erweiterungsanschlüsse"]))
cubie_texts("Cubieboard4", ("""
<title>Cubieboard4 (CC-A80)</title>
The Cubieboard4 uses the Allwinner A80 with eight cores in two clusters (four ARM Cortex-A15 and four Cortex-A7) and a PowerVR G6230 graphics processor, with 2 GB of DDR3 memory and 8 GB of eMMC flash.
<_bullet>Gigabit Ethernet, Wi-Fi and Bluetooth</_bullet>
<_bullet>HDMI and VGA outputs</_bullet>
<_bullet>Four USB 2.0 host ports and a USB 3.0 OTG port</_bullet>
<_bullet>microSD card slot, infrared receiver, audio</_bullet>
<_bullet>Expansion headers with the A80's interfaces</_bullet>
It was made as a fast board for Android and Linux desktops and media.
""", """
<title>Cubieboard4 (CC-A80)</title>
Das Cubieboard4 nutzt den Allwinner A80 mit acht Kernen in zwei Gruppen (vier ARM Cortex-A15 und vier Cortex-A7) und einem Grafikprozessor PowerVR G6230, dazu 2 GB DDR3-Speicher und 8 GB eMMC-Flash.
<_bullet>Gigabit-Ethernet, WLAN und Bluetooth</_bullet>
<_bullet>HDMI- und VGA-Ausgang</_bullet>
<_bullet>Vier USB-2.0-Host-Anschlüsse und ein USB-3.0-OTG-Anschluss</_bullet>
<_bullet>microSD-Kartenleser, Infrarotempfänger, Audio</_bullet>
<_bullet>Erweiterungsleisten mit den Schnittstellen des A80</_bullet>
Es wurde als schnelles Board für Android- und Linux-Desktops und Medien gebaut.
"""), (["Input through the DC barrel jack; the documentation gives the supply to use", "Expansion header signals are 3.3 V"],
       ["Eingang über die Hohlbuchse; die Dokumentation nennt das passende Netzteil", "Die Signale der Erweiterungsleisten haben 3,3 V"]),
    cubie_links("a80-cubieboard4", "Cubieboard4"),
    (["Expansion headers with I²C, SPI, UART and further signals of the A80", "HDMI, VGA, Gigabit Ethernet, four USB 2.0 host ports and the USB 3.0 OTG port",
      "DC barrel jack, infrared receiver, audio", "The pin tables of the expansion headers are on the Expansion Ports page"],
     ["Erweiterungsleisten mit I²C, SPI, UART und weiteren Signalen des A80", "HDMI, VGA, Gigabit-Ethernet, vier USB-2.0-Host-Anschlüsse und der USB-3.0-OTG-Anschluss",
      "Hohlbuchse, Infrarotempfänger, Audio", "Die Pintabellen der Erweiterungsleisten stehen auf der Seite Erweiterungsanschlüsse"]))

TOC_CUBIE = (["Overview", "Description", "CPU", "Board Docs", "Schematics", "Board Description", "Documentation", "Expansion Ports",
              "Power Supply", "Sources"],
             ["Übersicht", "Beschreibung", "CPU", "Board-Dokumente", "Schaltplan", "Board-Beschreibung", "Dokumentation",
              "Erweiterungsanschlüsse", "Stromversorgung", "Quellen"])

def cubie_board(name, key, pic, page):
    w = CUBIE + page
    return board(name, key, (pic, ""), dict(CpuLink="https://www.allwinnertech.com/", BoardDocsLink=w, SchematicsLink=w,
                                            DocumentationLink="https://cubieboard.org/", ExpansionPortsLink=w),
                 text_keys=("DescriptionText", "BoardDescriptionText", "PowerSupplyText", "SourcesText"))

MAKERS["CubieBoard"] = maker(*TOC_CUBIE,
    cubie_board("Cubieboard2", "Cubieboard2", "board_cubieboard2", "a20-cubieboard"),
    cubie_board("Cubietruck", "Cubietruck", "board_cubietruck", "a20-cubietruck"),
    cubie_board("Cubieboard4", "Cubieboard4", "board_cubieboard4", "a80-cubieboard4"))

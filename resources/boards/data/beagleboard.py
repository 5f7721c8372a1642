"""BeagleBoard.org: BeagleBone Black, BeaglePlay, BeagleY-AI"""
from common import *  # noqa: F401,F403
from raspberry import *  # noqa: F401,F403
from arduino import *  # noqa: F401,F403
from teensy import *  # noqa: F401,F403
from espressif import *  # noqa: F401,F403
from microbit import *  # noqa: F401,F403
from shared import *  # noqa: F401,F403

# ---- BeagleBoard.org: BeagleBone Black, BeaglePlay, BeagleY-AI --------------------------------
# BeagleBone Black: BeagleBone Black System Reference Manual (rev C), expansion headers P8 and P9.
BBB_P9 = [("1", "GND", "ground"), ("2", "GND", "ground"), ("3", "DC_3.3V", "power out, max 250 mA"), ("4", "DC_3.3V", "power out, max 250 mA"),
          ("5", "VDD_5V", "power in or out, max 1 A, only with the DC jack"), ("6", "VDD_5V", "power in or out, max 1 A, only with the DC jack"),
          ("7", "SYS_5V", "power out, max 250 mA"), ("8", "SYS_5V", "power out, max 250 mA"),
          ("9", "PWR_BUT", "power button, 5 V level, pull-up in the TPS65217C"), ("10", "SYS_RESETn", "reset out"),
          ("11", "GPIO0_30", "UART4_RXD"), ("12", "GPIO1_28", ""), ("13", "GPIO0_31", "UART4_TXD"), ("14", "GPIO1_18", "EHRPWM1A"),
          ("15", "GPIO1_16", ""), ("16", "GPIO1_19", "EHRPWM1B"), ("17", "GPIO0_5", "I2C1_SCL, SPI0_CS0"), ("18", "GPIO0_4", "I2C1_SDA, SPI0_D1"),
          ("19", "GPIO0_13", "I2C2_SCL"), ("20", "GPIO0_12", "I2C2_SDA"), ("21", "GPIO0_3", "UART2_TXD, SPI0_D0"),
          ("22", "GPIO0_2", "UART2_RXD, SPI0_SCLK"), ("23", "GPIO1_17", ""), ("24", "GPIO0_15", "UART1_TXD"), ("25", "GPIO3_21", ""),
          ("26", "GPIO0_14", "UART1_RXD"), ("27", "GPIO3_19", ""), ("28", "GPIO3_17", "SPI1_CS0"), ("29", "GPIO3_15", "SPI1_D0"),
          ("30", "GPIO3_16", "SPI1_D1"), ("31", "GPIO3_14", "SPI1_SCLK"), ("32", "VDD_ADC", "1.8 V ADC reference"),
          ("33", "AIN4", "analog in"), ("34", "GNDA_ADC", "ADC ground"), ("35", "AIN6", "analog in"), ("36", "AIN5", "analog in"),
          ("37", "AIN2", "analog in"), ("38", "AIN3", "analog in"), ("39", "AIN0", "analog in"), ("40", "AIN1", "analog in"),
          ("41", "GPIO0_20", "shared with GPIO3_20"), ("42", "GPIO0_7", "ECAP0, shared with GPIO3_18"),
          ("43", "GND", "ground"), ("44", "GND", "ground"), ("45", "GND", "ground"), ("46", "GND", "ground")]
BBB_P8_NAMES = ["DGND", "DGND", "GPIO1_6", "GPIO1_7", "GPIO1_2", "GPIO1_3", "GPIO2_2", "GPIO2_3", "GPIO2_5", "GPIO2_4",
                "GPIO1_13", "GPIO1_12", "GPIO0_23", "GPIO0_26", "GPIO1_15", "GPIO1_14", "GPIO0_27", "GPIO2_1", "GPIO0_22",
                "GPIO1_31", "GPIO1_30", "GPIO1_5", "GPIO1_4", "GPIO1_1", "GPIO1_0", "GPIO1_29", "GPIO2_22", "GPIO2_24",
                "GPIO2_23", "GPIO2_25", "GPIO0_10", "GPIO0_11", "GPIO0_9", "GPIO2_17", "GPIO0_8", "GPIO2_16", "GPIO2_14",
                "GPIO2_15", "GPIO2_12", "GPIO2_13", "GPIO2_10", "GPIO2_11", "GPIO2_8", "GPIO2_9", "GPIO2_6", "GPIO2_7"]
BBB_P8_FN = {7: "TIMER4", 8: "TIMER7", 9: "TIMER5", 10: "TIMER6", 13: "EHRPWM2B", 19: "EHRPWM2A", 37: "UART5_TXD", 38: "UART5_RXD"}

def bbb_p8():
    rows = []
    for i, n in enumerate(BBB_P8_NAMES, 1):
        f = BBB_P8_FN.get(i, "")
        if i in (3, 4, 5, 6, 20, 21, 22, 23, 24, 25):
            f = "used on the board by the eMMC"
        elif i >= 27:
            f = ", ".join(x for x in (f, "used on the board by the HDMI framer") if x)
        rows.append(("P8." + str(i), n, "ground" if n == "DGND" else f, "" if n == "DGND" else "3.3 V"))
    return rows

def bbb_p9():
    out = []
    for p, n, f in BBB_P9:
        level = "max 1.8 V" if n.startswith("AIN") else ("" if not n.startswith("GPIO") else "3.3 V")
        out.append(("P9." + p, n, f, level))
    return out

BBB_NOTES = ("The GPIOs work at 3.3 V and are not 5 V tolerant; an output drives 4–6 mA. The analog inputs AIN0–AIN6 take 1.8 V at most. "
             "Pins used by the eMMC and the HDMI framer are free only when those are switched off in the device tree.",
             "Die GPIOs arbeiten mit 3,3 V und sind nicht 5-V-tolerant; ein Ausgang treibt 4–6 mA. Die Analogeingänge AIN0–AIN6 vertragen höchstens 1,8 V. "
             "Die vom eMMC und vom HDMI-Framer belegten Pins sind nur frei, wenn diese im Device Tree abgeschaltet sind.")
BBB_LINKS = [("https://docs.beagleboard.org/boards/beaglebone/black/index.html", "BeagleBone Black System Reference Manual"),
             ("https://www.beagleboard.org/boards/beaglebone-black", "BeagleBoard.org: BeagleBone Black"),
             ("https://git.beagleboard.org/beagleboard/beaglebone-black", "BeagleBone Black hardware files (schematics, layout)"),
             ("https://www.ti.com/product/AM3358", "Texas Instruments AM3358")]
texts("BeagleBoneBlack", ("""
<title>BeagleBone Black</title>
The BeagleBone Black is BeagleBoard.org's long-lived open-hardware board of 86.4 × 54.6 mm. Its Texas Instruments AM3358 has an ARM Cortex-A8 core at 1 GHz, a 3D graphics accelerator and two 200 MHz programmable real-time units (PRUs) that handle tight timing beside Linux. The board carries 512 MB of DDR3L memory and 4 GB of eMMC flash (from revision C) with Debian preinstalled.
<_bullet>Two 46-pin expansion headers, P8 and P9, for "capes": up to 65 GPIOs, 7 analog inputs, UART, I²C, SPI, PWM and CAN</_bullet>
<_bullet>10/100 Mbit Ethernet, a USB host port and a mini-USB client port</_bullet>
<_bullet>micro-HDMI output with audio</_bullet>
<_bullet>microSD card slot, boot, reset and power buttons, four user LEDs</_bullet>
It is used for control, automation and teaching where many I/O pins and hard real-time work by the PRUs matter more than computing speed.
""", """
<title>BeagleBone Black</title>
Das BeagleBone Black ist das langlebige Open-Hardware-Board von BeagleBoard.org mit 86,4 × 54,6 mm. Sein Texas Instruments AM3358 hat einen ARM-Cortex-A8-Kern mit 1 GHz, einen 3D-Grafikbeschleuniger und zwei programmierbare Echtzeiteinheiten (PRUs) mit 200 MHz, die enge Zeitvorgaben neben Linux erledigen. Die Platine trägt 512 MB DDR3L-Speicher und 4 GB eMMC-Flash (ab Revision C) mit vorinstalliertem Debian.
<_bullet>Zwei 46-polige Erweiterungsleisten P8 und P9 für „Capes“: bis zu 65 GPIOs, 7 Analogeingänge, UART, I²C, SPI, PWM und CAN</_bullet>
<_bullet>10/100-Mbit-Ethernet, ein USB-Host-Anschluss und ein Mini-USB-Client-Anschluss</_bullet>
<_bullet>Micro-HDMI-Ausgang mit Ton</_bullet>
<_bullet>microSD-Kartenleser, Boot-, Reset- und Einschalttaster, vier Benutzer-LEDs</_bullet>
Es wird für Steuerung, Automatisierung und Unterricht eingesetzt, wo viele I/O-Pins und harte Echtzeitarbeit der PRUs mehr zählen als Rechenleistung.
"""), (["5 V DC through the 5.5 mm barrel jack (centre positive) or through the mini-USB client port",
        "VDD_5V (P9.5, P9.6): up to 1 A, only when powered from the barrel jack",
        "SYS_5V (P9.7, P9.8) and DC_3.3V (P9.3, P9.4): up to 250 mA each",
        "GPIOs are 3.3 V; the analog inputs take 1.8 V at most"],
       ["5 V DC über die 5,5-mm-Hohlbuchse (Mitte positiv) oder über den Mini-USB-Client-Anschluss",
        "VDD_5V (P9.5, P9.6): bis 1 A, nur bei Versorgung über die Hohlbuchse",
        "SYS_5V (P9.7, P9.8) und DC_3.3V (P9.3, P9.4): je bis 250 mA",
        "GPIOs haben 3,3 V; die Analogeingänge vertragen höchstens 1,8 V"]),
      BBB_LINKS, ("BeagleBone Black: expansion headers P8 and P9", "BeagleBone Black: Erweiterungsleisten P8 und P9", None, BBB_NOTES,
                  [("P9", bbb_p9()), ("P8", bbb_p8())]))

# BeaglePlay: BeaglePlay documentation (docs.beagleboard.org), mikroBUS, Grove and Qwiic connectors.
MIKROBUS = [("1", "AN", "analog in"), ("2", "RST", "reset"), ("3", "CS", "SPI chip select"), ("4", "SCK", "SPI clock"),
            ("5", "MISO", "SPI data in"), ("6", "MOSI", "SPI data out"), ("7", "+3.3V", "power out"), ("8", "GND", "ground"),
            ("9", "GND", "ground"), ("10", "+5V", "power out"), ("11", "SDA", "I²C data"), ("12", "SCL", "I²C clock"),
            ("13", "TX", "UART out"), ("14", "RX", "UART in"), ("15", "INT", "interrupt"), ("16", "PWM", "PWM out")]
PLAY_DE = [("reset", "Reset"), ("SPI chip select", "SPI-Chip-Select"), ("SPI clock", "SPI-Takt"), ("SPI data in", "SPI-Daten ein"),
           ("SPI data out", "SPI-Daten aus"), ("I²C data", "I²C-Daten"), ("I²C clock", "I²C-Takt"), ("UART out", "UART aus"),
           ("UART in", "UART ein"), ("interrupt", "Interrupt"), ("PWM out", "PWM-Ausgang")]
DE_WORDS[:0] = PLAY_DE
PLAY_LINKS = [("https://docs.beagleboard.org/boards/beagleplay/index.html", "BeaglePlay documentation"),
              ("https://www.beagleboard.org/boards/beagleplay", "BeagleBoard.org: BeaglePlay"),
              ("https://git.beagleboard.org/beagleplay/beagleplay", "BeaglePlay hardware files (schematics, layout)"),
              ("https://www.ti.com/product/AM625", "Texas Instruments AM625")]
texts("BeaglePlay", ("""
<title>BeaglePlay</title>
BeaglePlay is built around the Texas Instruments AM6254: four ARM Cortex-A53 cores at 1.4 GHz, a Cortex-M4F microcontroller core and programmable real-time units, with 2 GB of DDR4 memory and 16 GB of eMMC flash. A second chip, the TI CC1352P7, adds Bluetooth Low Energy and sub-GHz radio for long-range sensor networks.
<_bullet>Gigabit Ethernet and single-pair Ethernet (10BASE-T1L) for long cable runs</_bullet>
<_bullet>Dual-band Wi-Fi</_bullet>
<_bullet>Full-size HDMI, a USB-A host port and a USB-C port for power and data</_bullet>
<_bullet>Add-on connectors without soldering: mikroBUS for click boards, Grove and Qwiic (I²C)</_bullet>
<_bullet>microSD card slot and an OLDI display and CSI camera connector</_bullet>
It runs Debian and suits connected sensors and actuators that are added by plugging modules in rather than wiring a header.
""", """
<title>BeaglePlay</title>
BeaglePlay basiert auf dem Texas Instruments AM6254: vier ARM-Cortex-A53-Kerne mit 1,4 GHz, ein Cortex-M4F-Mikrocontrollerkern und programmierbare Echtzeiteinheiten, dazu 2 GB DDR4-Speicher und 16 GB eMMC-Flash. Ein zweiter Chip, der TI CC1352P7, bringt Bluetooth Low Energy und Sub-GHz-Funk für weitreichende Sensornetze.
<_bullet>Gigabit-Ethernet und Single-Pair-Ethernet (10BASE-T1L) für lange Kabelwege</_bullet>
<_bullet>Dualband-WLAN</_bullet>
<_bullet>HDMI in voller Größe, ein USB-A-Host-Anschluss und ein USB-C-Anschluss für Versorgung und Daten</_bullet>
<_bullet>Steckplätze ohne Löten: mikroBUS für Click-Boards, Grove und Qwiic (I²C)</_bullet>
<_bullet>microSD-Kartenleser sowie Anschlüsse für OLDI-Display und CSI-Kamera</_bullet>
Es läuft mit Debian und eignet sich für vernetzte Sensoren und Aktoren, die man als Module einsteckt statt eine Leiste zu verdrahten.
"""), (["5 V DC through the USB-C connector", "mikroBUS: +3.3V (pin 7) and +5V (pin 10) for the click board",
        "Grove and Qwiic carry their module's supply with the I²C bus; the signals are 3.3 V"],
       ["5 V DC über die USB-C-Buchse", "mikroBUS: +3.3V (Pin 7) und +5V (Pin 10) für das Click-Board",
        "Grove und Qwiic führen die Versorgung ihres Moduls mit dem I²C-Bus; die Signale haben 3,3 V"]),
      PLAY_LINKS, ("BeaglePlay: mikroBUS socket", "BeaglePlay: mikroBUS-Steckplatz",
                   [(p, n, f, "" if n in ("+3.3V", "+5V", "GND") else "3.3 V") for p, n, f in MIKROBUS],
                   ("Pins 1–8 form the left row (AN at the top), pins 9–16 the right row from the bottom (GND) up to PWM. "
                    "Grove: 1 SCL, 2 SDA, 3 VCC, 4 GND. Qwiic: 1 GND, 2 3.3V, 3 SDA, 4 SCL.",
                    "Pins 1–8 bilden die linke Reihe (AN oben), Pins 9–16 die rechte Reihe von unten (GND) bis PWM. "
                    "Grove: 1 SCL, 2 SDA, 3 VCC, 4 GND. Qwiic: 1 GND, 2 3.3V, 3 SDA, 4 SCL.")))

# BeagleY-AI: BeagleY-AI documentation (docs.beagleboard.org), 40-pin HAT header in the Raspberry Pi layout.
BYAI = {3: ("GPIO2", "I²C SDA"), 5: ("GPIO3", "I²C SCL"), 7: ("GPIO4", ""), 8: ("GPIO14", "UART TX"), 10: ("GPIO15", "UART RX"),
        11: ("GPIO17", ""), 12: ("GPIO18", ""), 13: ("GPIO27", ""), 15: ("GPIO22", ""), 16: ("GPIO23", ""), 18: ("GPIO24", ""),
        19: ("GPIO10", "SPI MOSI"), 21: ("GPIO9", "SPI MISO"), 22: ("GPIO25", ""), 23: ("GPIO11", "SPI SCLK"), 24: ("GPIO8", "SPI CE0"),
        26: ("GPIO7", "SPI CE1"), 27: ("GPIO0", "HAT EEPROM I²C SDA"), 28: ("GPIO1", "HAT EEPROM I²C SCL"), 29: ("GPIO5", ""),
        31: ("GPIO6", ""), 32: ("GPIO12", ""), 33: ("GPIO13", ""), 35: ("GPIO19", ""), 36: ("GPIO16", ""), 37: ("GPIO26", ""),
        38: ("GPIO20", ""), 40: ("GPIO21", "")}
BYAI_LINKS = [("https://docs.beagleboard.org/boards/beagley/ai/index.html", "BeagleY-AI documentation"),
              ("https://www.beagleboard.org/boards/beagley-ai", "BeagleBoard.org: BeagleY-AI"),
              ("https://openbeagle.org/beagley-ai/beagley-ai", "BeagleY-AI hardware files (schematics, layout)"),
              ("https://www.ti.com/product/AM67A", "Texas Instruments AM67A")]
texts("BeagleYAI", ("""
<title>BeagleY-AI</title>
BeagleY-AI puts a Texas Instruments AM67A on a board of the Raspberry Pi's size and header layout. The processor has four ARM Cortex-A53 cores at 1.4 GHz, two C7x DSPs with matrix accelerators for 4 TOPS of AI inference, a Cortex-R5F real-time core and a 3D graphics unit; the board has 4 GB of LPDDR4 memory.
<_bullet>Gigabit Ethernet, Wi-Fi 6 and Bluetooth Low Energy</_bullet>
<_bullet>Four USB 3 Type-A ports and a USB-C port for power</_bullet>
<_bullet>micro-HDMI and OLDI display outputs and two MIPI CSI/DSI connectors for cameras or displays</_bullet>
<_bullet>A PCIe connector for NVMe drives and other fast peripherals</_bullet>
<_bullet>The 40-pin HAT header with the pin names of the Raspberry Pi</_bullet>
It runs Debian and suits vision and AI projects that want HAT add-ons together with on-board inference.
""", """
<title>BeagleY-AI</title>
BeagleY-AI bringt einen Texas Instruments AM67A auf eine Platine mit Größe und Leistenbelegung des Raspberry Pi. Der Prozessor hat vier ARM-Cortex-A53-Kerne mit 1,4 GHz, zwei C7x-DSPs mit Matrixbeschleunigern für 4 TOPS KI-Inferenz, einen Cortex-R5F-Echtzeitkern und eine 3D-Grafikeinheit; die Platine hat 4 GB LPDDR4-Speicher.
<_bullet>Gigabit-Ethernet, Wi-Fi 6 und Bluetooth Low Energy</_bullet>
<_bullet>Vier USB-3-Typ-A-Anschlüsse und eine USB-C-Buchse für die Versorgung</_bullet>
<_bullet>Micro-HDMI- und OLDI-Display-Ausgänge und zwei MIPI-CSI/DSI-Anschlüsse für Kameras oder Displays</_bullet>
<_bullet>Ein PCIe-Anschluss für NVMe-Laufwerke und andere schnelle Peripherie</_bullet>
<_bullet>Die 40-polige HAT-Leiste mit den Pinnamen des Raspberry Pi</_bullet>
Es läuft mit Debian und eignet sich für Bildverarbeitungs- und KI-Projekte, die HAT-Erweiterungen mit KI auf der Platine verbinden.
"""), (["5 V DC through the USB-C connector", "5V pins 2 and 4 and 3.3V pins 1 and 17 of the header supply HATs",
        "GPIO signals are 3.3 V and must not see 5 V"],
       ["5 V DC über die USB-C-Buchse", "Die 5V-Pins 2 und 4 und die 3.3V-Pins 1 und 17 der Leiste versorgen HATs",
        "GPIO-Signale haben 3,3 V und vertragen keine 5 V"]),
      BYAI_LINKS, ("BeagleY-AI: 40-pin HAT header", "BeagleY-AI: 40-polige HAT-Leiste", pi_layout(40, BYAI),
                   ("The pins carry the Raspberry Pi's GPIO names so that HAT software finds its pins; odd pins form one row, even pins the other.",
                    "Die Pins tragen die GPIO-Namen des Raspberry Pi, damit HAT-Software ihre Pins findet; ungerade Pins bilden die eine Reihe, gerade die andere.")))

TOC_BEAGLE = TOC_PI
MAKERS["BeagleBoard"] = maker(*TOC_BEAGLE,
    board("BeagleBone Black", "BeagleBoneBlack", ("board_bbb", "board_bbb_header"),
          dict(CpuLink="https://www.ti.com/product/AM3358", ManualLink=BBB_LINKS[0][0], SchematicsLink=BBB_LINKS[2][0],
               DocumentationLink=BBB_LINKS[1][0])),
    board("BeaglePlay", "BeaglePlay", ("board_beagleplay", ""),
          dict(CpuLink="https://www.ti.com/product/AM625", ManualLink=PLAY_LINKS[0][0], SchematicsLink=PLAY_LINKS[2][0],
               DocumentationLink=PLAY_LINKS[1][0])),
    board("BeagleY-AI", "BeagleYAI", ("board_beagleyai", "board_beagleyai_header"),
          dict(CpuLink="https://www.ti.com/product/AM67A", ManualLink=BYAI_LINKS[0][0], SchematicsLink=BYAI_LINKS[2][0],
               DocumentationLink=BYAI_LINKS[1][0])))

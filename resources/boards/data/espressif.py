"""Espressif: ESP32-WROOM-32E and ESP32-S3-WROOM-1"""
from common import *  # noqa: F401,F403
from raspberry import *  # noqa: F401,F403
from arduino import *  # noqa: F401,F403
from teensy import *  # noqa: F401,F403

# ---- Espressif: ESP32-WROOM-32E and ESP32-S3-WROOM-1 ---------------------------------------
TOC["Espressif"] = (["Overview", "Description", "Datasheet", "Technical Reference Manual", "Hardware Design Guidelines", "Getting Started", "Sources"],
                    ["Übersicht", "Beschreibung", "Datenblatt", "Technisches Referenzhandbuch", "Hardware-Design-Richtlinien", "Erste Schritte", "Quellen"])
write("ESP32WROOM32E_Description", """
<title>ESP32-WROOM-32E</title>
The ESP32-WROOM-32E is a Wi-Fi and Bluetooth module built around the ESP32-D0WD-V3 chip: two Xtensa LX6 cores at up to 240 MHz, 520 KB of SRAM, 2.4 GHz 802.11 b/g/n Wi-Fi and Bluetooth (Classic and Low Energy). The module adds 4, 8 or 16 MB of SPI flash, a 40 MHz crystal, the RF matching and a PCB antenna under a shield (the ESP32-WROOM-32UE has a connector for an external antenna instead).
<_bullet>Module size 18 × 25.5 mm, 38 castellated pads</_bullet>
<_bullet>GPIOs on the module pads with ADC (12-bit), DAC, touch sensing, PWM (LEDC), UART, SPI, I²C, I²S, SD/SDIO and TWAI (CAN)</_bullet>
<_bullet>Supply 3.0 to 3.6 V; the I/O signals are 3.3 V</_bullet>
<_bullet>Operating temperature −40 to 85 °C (105 °C versions exist)</_bullet>
The module is programmed over its UART with the ESP-IDF, the Arduino core for the ESP32 or MicroPython, and is the base of many development boards such as the ESP32-DevKitC.
""")
write("ESP32WROOM32E_Description_de", """
<title>ESP32-WROOM-32E</title>
Das ESP32-WROOM-32E ist ein WLAN- und Bluetooth-Modul mit dem Chip ESP32-D0WD-V3: zwei Xtensa-LX6-Kerne mit bis zu 240 MHz, 520 KB SRAM, 2,4-GHz-WLAN nach 802.11 b/g/n und Bluetooth (Classic und Low Energy). Das Modul ergänzt 4, 8 oder 16 MB SPI-Flash, einen 40-MHz-Quarz, die HF-Anpassung und eine Leiterplattenantenne unter einer Abschirmung (das ESP32-WROOM-32UE hat stattdessen einen Anschluss für eine externe Antenne).
<_bullet>Modulgröße 18 × 25,5 mm, 38 Randkontakte</_bullet>
<_bullet>GPIOs an den Modulkontakten mit ADC (12 Bit), DAC, Touch-Erkennung, PWM (LEDC), UART, SPI, I²C, I²S, SD/SDIO und TWAI (CAN)</_bullet>
<_bullet>Versorgung 3,0 bis 3,6 V; die I/O-Signale haben 3,3 V</_bullet>
<_bullet>Betriebstemperatur −40 bis 85 °C (es gibt 105-°C-Ausführungen)</_bullet>
Das Modul wird über seinen UART mit ESP-IDF, dem Arduino-Core für den ESP32 oder MicroPython programmiert und ist die Grundlage vieler Entwicklungsboards wie des ESP32-DevKitC.
""")
write("ESP32S3WROOM1_Description", """
<title>ESP32-S3-WROOM-1</title>
The ESP32-S3-WROOM-1 module carries the ESP32-S3: two Xtensa LX7 cores at up to 240 MHz with vector instructions for signal processing and machine learning, 512 KB of SRAM, 2.4 GHz Wi-Fi (802.11 b/g/n) and Bluetooth 5 (LE). Versions come with up to 16 MB of flash and up to 8 MB of PSRAM.
<_bullet>Module size 18 × 25.5 mm</_bullet>
<_bullet>Up to 36 GPIOs with 12-bit ADCs, touch sensing, PWM, UART, SPI, I²C, I²S, camera and LCD interfaces</_bullet>
<_bullet>Native USB 1.1 full-speed (USB serial/JTAG and USB OTG), so no separate USB-to-serial chip is needed</_bullet>
<_bullet>Supply 3.0 to 3.6 V; the I/O signals are 3.3 V</_bullet>
It is used where more memory, USB or local processing of audio and images is needed, and is programmed like the ESP32 with the ESP-IDF, Arduino or MicroPython.
""")
write("ESP32S3WROOM1_Description_de", """
<title>ESP32-S3-WROOM-1</title>
Das Modul ESP32-S3-WROOM-1 trägt den ESP32-S3: zwei Xtensa-LX7-Kerne mit bis zu 240 MHz mit Vektorbefehlen für Signalverarbeitung und maschinelles Lernen, 512 KB SRAM, 2,4-GHz-WLAN (802.11 b/g/n) und Bluetooth 5 (LE). Es gibt Ausführungen mit bis zu 16 MB Flash und bis zu 8 MB PSRAM.
<_bullet>Modulgröße 18 × 25,5 mm</_bullet>
<_bullet>Bis zu 36 GPIOs mit 12-Bit-ADCs, Touch-Erkennung, PWM, UART, SPI, I²C, I²S, Kamera- und LCD-Schnittstellen</_bullet>
<_bullet>Eigenes USB 1.1 Full-Speed (USB-Seriell/JTAG und USB OTG), sodass kein eigener USB-Seriell-Chip nötig ist</_bullet>
<_bullet>Versorgung 3,0 bis 3,6 V; die I/O-Signale haben 3,3 V</_bullet>
Es wird eingesetzt, wo mehr Speicher, USB oder eine lokale Verarbeitung von Audio und Bildern gebraucht wird, und wird wie der ESP32 mit ESP-IDF, Arduino oder MicroPython programmiert.
""")
E32 = [("https://www.espressif.com/sites/default/files/documentation/esp32-wroom-32e_esp32-wroom-32ue_datasheet_en.pdf", "ESP32-WROOM-32E datasheet"),
       ("https://www.espressif.com/sites/default/files/documentation/esp32_technical_reference_manual_en.pdf", "ESP32 technical reference manual"),
       ("https://docs.espressif.com/projects/esp-idf/en/latest/esp32/get-started/index.html", "ESP-IDF: getting started (ESP32)")]
ES3 = [("https://www.espressif.com/sites/default/files/documentation/esp32-s3-wroom-1_wroom-1u_datasheet_en.pdf", "ESP32-S3-WROOM-1 datasheet"),
       ("https://www.espressif.com/sites/default/files/documentation/esp32-s3_technical_reference_manual_en.pdf", "ESP32-S3 technical reference manual"),
       ("https://docs.espressif.com/projects/esp-idf/en/latest/esp32s3/get-started/index.html", "ESP-IDF: getting started (ESP32-S3)")]
for n, links in (("ESP32WROOM32E", E32), ("ESP32S3WROOM1", ES3)):
    write(n + "_Sources", sources(links, False))
    write(n + "_Sources_de", sources(links, True))
espressif = {
    "TOC": TOC["Espressif"][0], "TOC_de": TOC["Espressif"][1],
    "0": entry("ESP32-WROOM-32E", ["boards/board_esp32_wroom", "", "boards/Boards_DrawingLicence"], DescriptionText="boards/ESP32WROOM32E_Description",
               DatasheetLink=E32[0][0], ManualLink=E32[1][0],
               HardwareDesignGuideLink="https://www.espressif.com/sites/default/files/documentation/esp32_hardware_design_guidelines_en.pdf",
               GettingStartedLink=E32[2][0], SourcesText="boards/ESP32WROOM32E_Sources"),
    "1": entry("ESP32-S3-WROOM-1", ["boards/board_esp32_wroom", "", "boards/Boards_DrawingLicence"], DescriptionText="boards/ESP32S3WROOM1_Description",
               DatasheetLink=ES3[0][0], ManualLink=ES3[1][0],
               HardwareDesignGuideLink="https://docs.espressif.com/projects/esp-hardware-design-guidelines/en/latest/esp32s3/",
               GettingStartedLink=ES3[2][0], SourcesText="boards/ESP32S3WROOM1_Sources"),
}
MAKERS.update(Teensy=teensy, Espressif=espressif)

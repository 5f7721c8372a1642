# Connectors and pinouts.


def con(k, what, f, lim, link=None):
    d = dict(what=what, f=f, lim=lim, img=["Calc14Item%d" % k])
    if link:
        d["link"] = [link]
    return d


TEXTS = {
 1: con(1, ("The pinout of the 9-pin D-Sub connector (DE-9) of the RS-232 serial port, for the DTE (computer) side.",
            "Die Pinbelegung des 9-poligen D-Sub-Steckers (DE-9) der seriellen RS-232-Schnittstelle, für die DTE-Seite (Computer)."),
        [("Logic 1 (mark): −3 … −15 V;  logic 0 (space): +3 … +15 V", "Logisch 1 (Mark): −3 … −15 V;  logisch 0 (Space): +3 … +15 V"),
         ("Bit time = 1 / baud rate, e.g. 1/9600 = 104 µs", "Bitzeit = 1 / Baudrate, z. B. 1/9600 = 104 µs")],
        ("TIA-232 drivers are specified for up to 20 kbit/s over 15 m (2500 pF load); a DCE (modem) has TxD and RxD swapped, so two computers need a null-modem cable.",
         "TIA-232-Treiber sind bis 20 kbit/s über 15 m (2500 pF Last) spezifiziert; ein DCE (Modem) hat TxD und RxD vertauscht, zwei Computer brauchen daher ein Nullmodemkabel.")),
 2: con(2, ("The pinouts of USB plugs and receptacles: type A, type B, mini, micro and USB 3.0, with the cable colours.",
            "Die Pinbelegungen von USB-Steckern und -Buchsen: Typ A, Typ B, Mini, Micro und USB 3.0, mit den Kabelfarben."),
        ["P = VBUS·I = 5 V · 0.5 A = 2.5 W (USB 2.0),  5 V · 0.9 A = 4.5 W (USB 3.x)", ("D+/D−: differential pair, 90 Ω", "D+/D−: differenzielles Paar, 90 Ω")],
        ("The currents are those of a standard downstream port; USB Battery Charging 1.2 allows 1.5 A and USB Power Delivery up to 5 A at up to 48 V with a Type-C cable.",
         "Die Ströme gelten für einen Standard-Port; USB Battery Charging 1.2 erlaubt 1,5 A und USB Power Delivery bis 5 A bei bis zu 48 V mit Type-C-Kabel."),
        ("https://www.usb.org/documents", ("USB-IF, USB specifications", "USB-IF, USB-Spezifikationen"))),
 3: con(3, ("The pinout of TRS (tip, ring, sleeve) jack plugs of 2.5, 3.5 and 6.35 mm for mono, stereo and headsets.",
            "Die Pinbelegung von Klinkensteckern (Spitze, Ring, Schaft) mit 2,5, 3,5 und 6,35 mm für Mono, Stereo und Headsets."),
        [("Stereo: tip = left, ring = right, sleeve = ground", "Stereo: Spitze = links, Ring = rechts, Schaft = Masse"),
         ("Balanced mono: tip = + (hot), ring = − (cold), sleeve = shield", "Symmetrisch mono: Spitze = + (heiß), Ring = − (kalt), Schaft = Schirm")],
        ("Four-pole (TRRS) headset plugs come in two orders, CTIA (microphone on the sleeve) and the older OMTP (ground on the sleeve).",
         "Vierpolige Headset-Stecker (TRRS) gibt es in zwei Belegungen, CTIA (Mikrofon auf dem Schaft) und der älteren OMTP (Masse auf dem Schaft).")),
 4: con(4, ("The pinout of the RJ45 connector for Ethernet after T568A and T568B, for 10/100BASE-T and 1000BASE-T.",
            "Die Pinbelegung des RJ45-Steckers für Ethernet nach T568A und T568B, für 10/100BASE-T und 1000BASE-T."),
        [("Pairs: 1-2, 3-6, 4-5, 7-8; differential impedance Zdiff = 100 Ω", "Paare: 1-2, 3-6, 4-5, 7-8; differenzielle Impedanz Zdiff = 100 Ω"),
         ("10/100BASE-T uses pairs 1-2 and 3-6; 1000BASE-T all four", "10/100BASE-T nutzt die Paare 1-2 und 3-6; 1000BASE-T alle vier")],
        ("A straight cable has the same standard at both ends; a crossover one T568A at one end and T568B at the other, which auto-MDI-X ports no longer need. Up to 100 m per segment.",
         "Ein gerades Kabel hat an beiden Enden dieselbe Norm; ein gekreuztes an einem Ende T568A und am anderen T568B, was Ports mit Auto-MDI-X nicht mehr brauchen. Bis 100 m je Segment.")),
 5: con(5, ("The pinouts of DC barrel connectors and of the ATX power connectors of PC power supplies.",
            "Die Pinbelegungen von DC-Hohlsteckern und den ATX-Stromsteckern von PC-Netzteilen."),
        ["P = U·I", ("ATX rails: +3.3 V orange, +5 V red, +12 V yellow, −12 V blue, +5 V standby purple, PS_ON green, ground black", "ATX-Schienen: +3,3 V orange, +5 V rot, +12 V gelb, −12 V blau, +5 V Standby violett, PS_ON grün, Masse schwarz")],
        ("Barrel connectors have no standard polarity: check the symbol on the device (centre positive is the most common). PS_ON pulled to ground switches an ATX supply on.",
         "Hohlstecker haben keine genormte Polarität: das Symbol am Gerät prüfen (Mitte plus ist am häufigsten). PS_ON nach Masse gezogen schaltet ein ATX-Netzteil ein.")),
 6: con(6, ("The pinout of the 15-pin VGA connector (DE-15) for analogue RGB video.", "Die Pinbelegung des 15-poligen VGA-Steckers (DE-15) für analoges RGB-Video."),
        [("R, G, B: 0.7 Vpp into 75 Ω", "R, G, B: 0,7 Vss an 75 Ω"), ("Pixel clock = total pixels per line · total lines · frame rate, e.g. 800·525·60 Hz = 25.2 MHz for 640×480", "Pixeltakt = Pixel pro Zeile gesamt · Zeilen gesamt · Bildrate, z. B. 800·525·60 Hz = 25,2 MHz für 640×480")],
        ("Pins 12 and 15 carry the DDC (I²C) display data; HSYNC and VSYNC are TTL levels.", "Die Pins 12 und 15 führen die DDC-Daten (I²C) des Monitors; HSYNC und VSYNC haben TTL-Pegel.")),
 7: con(7, ("The pinouts of the DVI and HDMI connectors.", "Die Pinbelegungen der DVI- und HDMI-Stecker."),
        [("TMDS pairs: 100 Ω differential", "TMDS-Paare: 100 Ω differenziell"), ("Data rate per channel = 10 · pixel clock (8b/10b), e.g. 1.485 Gbit/s at 148.5 MHz (1080p60)", "Datenrate je Kanal = 10 · Pixeltakt (8b/10b), z. B. 1,485 Gbit/s bei 148,5 MHz (1080p60)")],
        ("DVI-D and HDMI carry the same TMDS video, so passive adapters work for video; audio and CEC are HDMI only.", "DVI-D und HDMI übertragen dasselbe TMDS-Video, daher funktionieren passive Adapter für das Bild; Ton und CEC gibt es nur bei HDMI.")),
 8: con(8, ("The pinouts of the Y/C (S-Video, mini-DIN 4) and SCART connectors.", "Die Pinbelegungen der Y/C- (S-Video, Mini-DIN 4) und SCART-Stecker."),
        [("Y: 1 Vpp with sync into Z = 75 Ω;  C: 0.286 Vpp burst (NTSC) into 75 Ω", "Y: 1 Vss mit Synchronisation an Z = 75 Ω;  C: 0,286 Vss Burst (NTSC) an 75 Ω"),
         ("SCART pin 16: 0-0.4 V composite, 1-3 V RGB", "SCART-Pin 16: 0-0,4 V Composite, 1-3 V RGB")],
        ("SCART (EN 50049) pin 8 selects the picture format: 0-2 V off, 5-8 V 16:9, 9.5-12 V 4:3.", "SCART (EN 50049) Pin 8 wählt das Bildformat: 0-2 V aus, 5-8 V 16:9, 9,5-12 V 4:3.")),
 9: con(9, ("The pinout of the 25-pin D-Sub connector (DB25) for RS-232, the parallel port and multi-channel audio (Tascam AES/EBU).",
            "Die Pinbelegung des 25-poligen D-Sub-Steckers (DB25) für RS-232, die parallele Schnittstelle und Mehrkanal-Audio (Tascam AES/EBU)."),
        [("AES/EBU: Z = 110 Ω balanced, 2-7 Vpp", "AES/EBU: Z = 110 Ω symmetrisch, 2-7 Vss")],
        ("The Tascam order is the common one for analogue and digital audio on DB25; the Yamaha order differs.", "Die Tascam-Belegung ist die übliche für analoges und digitales Audio auf DB25; die Yamaha-Belegung weicht ab.")),
}

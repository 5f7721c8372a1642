#include "tools/reference/ConnectorScreens.h"

#include <algorithm>

#include <QFontMetrics>
#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/services/ScreenFactory.h"
#include "platform/foundation/BuildSettings.h"
#include "tools/reference/DocumentPage.h"
#include "platform/foundation/AppState.h"
#include "platform/foundation/DeviceProfile.h"
#include "platform/ui/RichTextView.h"

namespace reference {

namespace {

QString tr2(const char* en, const char* de) { return ohm::AppState::isGerman() ? QString::fromUtf8(de) : QString::fromUtf8(en); }

const Text kHeadings[9] = {{"D-Sub DE-9 (RS232)", "D-Sub DE-9 (RS232)"},
                           {"USB Plugs and Receptacles", "USB Stecker und Buchsen"},
                           {"TRS Connector", "TRS Stecker"},
                           {"Ethernet (RJ45)", "Ethernet (RJ45)"},
                           {"DC and ATX Connector", "DC und ATX Stecker"},
                           {"VGA Connector", "VGA Stecker"},
                           {"DVI and HDMI Connector", "DVI und HDMI Stecker"},
                           {"Y/C and SCART Connector", "Y/C und SCART Stecker"},
                           {"DB25 AES/EBU", "DB25 AES/EBU"}};

Table t(std::initializer_list<const char*> header, std::initializer_list<std::initializer_list<const char*>> rows) {
    Table x;
    for (const char* h : header) x.header << QString::fromUtf8(h);
    for (const auto& r : rows) {
        QStringList cells;
        for (const char* c : r) cells << QString::fromUtf8(c);
        x.rows.push_back(cells);
    }
    return x;
}

// Inverted in the dark appearance.
const PictureOptions inv;

// Drawn anew for the dark appearance: <name>_dark.
PictureOptions darkPicture(const char* name) {
    PictureOptions o;
    o.darkName = QString::fromLatin1(name) + "_dark";
    return o;
}

}  // namespace

QStringList ConnectorPage::captions(int page) {
    const bool de = ohm::AppState::isGerman();
    auto L = [de](std::initializer_list<std::pair<const char*, const char*>> list) {
        QStringList out;
        for (const auto& [en, ger] : list) out << QString::fromUtf8(de ? ger : en);
        return out;
    };
    switch (page) {
    case 1: return L({{"Male Type", "Männchen"}, {"Female Type", "Weibchen"}, {"Connector Pinout", "Steckerbelegung"},
                      {"Application Example: UART to RS232 Adapter", "Applikationsbeispiel: UART auf RS232 Adapter"}});
    case 2: return L({{"Type A Plug", "Typ A Stecker"}, {"Type A Receptacle", "Typ A Buchse"}, {"Type B Plug", "Typ B Stecker"},
                      {"Type B Receptacle", "Typ B Buchse"}, {"Type Mini-B Plug", "Typ Mini-B Stecker"},
                      {"Type Mini-B Receptacle", "Typ Mini-B Buchse"}, {"Type Micro-A Plug", "Typ Micro-A Stecker"},
                      {"Type Micro-AB Receptacle", "Typ Micro-AB Buchse"}, {"Type Micro-B Plug", "Typ Micro-B Stecker"},
                      {"Type Micro-B Receptacle", "Typ Micro-B Buchse"}, {"Type-C Receptacle", "Typ-C Buchse"},
                      {"Type-C Plug", "Typ-C Stecker"}});
    case 4: return L({{"10/100 MBit/s", "10/100 MBit/s"}, {"1000 MBit/s (1 GBit/s)", "1000 MBit/s (1 GBit/s)"}, {"Top Side", "Oberseite"},
                      {"Patch Cable", "Patchkabel"}, {"Bottom Side", "Unterseite"}, {"Top Side", "Oberseite"},
                      {"Crossover Cable", "Crossoverkabel"}, {"Bottom Side", "Unterseite"}});
    case 6: return L({{"Male Type", "Männchen"}, {"Female Type", "Weibchen"}, {"Connector Pinout", "Steckerbelegung"}});
    case 7: return L({{"Male Type", "Männchen"}, {"Female Type", "Weibchen"}, {"Receptacle Connector Pinout", "Steckerbelegung der Buchse"},
                      {"Male Type", "Männchen"}, {"Female Type", "Weibchen"}, {"Receptacle Connector Pinout", "Steckerbelegung der Buchse"}});
    case 8: return L({{"Male Type", "Männchen"}, {"Female Type", "Weibchen"}, {"Connector Pinout", "Steckerbelegung"},
                      {"Male Type", "Männchen"}, {"Female Type", "Weibchen"}, {"Connector Pinout", "Steckerbelegung"}});
    case 9: return L({{"Male Type", "Männchen"}, {"Female Type", "Weibchen"}, {"Tascam AES/EBU pinout example", "Tascam AES/EBU Pinbelegung Beispiel"}});
    default: return {};
    }
}

QStringList ConnectorPage::usb3Captions() {
    return {tr2("USB 3.0 Standard-A plug", "USB 3.0 Standard-A Stecker"), tr2("USB 3.0 Standard-A receptacle", "USB 3.0 Standard-A Buchse"),
            tr2("USB 3.0 Standard-B receptacle", "USB 3.0 Standard-B Buchse"),
            tr2("USB 3.0 Standard-B receptacle powered", "USB 3.0 Standard-B Buchse Powered"),
            tr2("USB 3.0 Standard-B plug", "USB 3.0 Standard-B Stecker")};
}

ConnectorPage::ConnectorPage(int page, QWidget* parent) : RefPage(parent), page_(page) {
    setObjectName(QStringLiteral("Calc14ViewControllerSub%1IPAD").arg(page));
}

QLabel* ConnectorPage::caption(int tag) {
    const QStringList c = captions(page_);
    QLabel* l = addCaption({c.value(tag), c.value(tag)}, tag);
    captions_.push_back(l);
    return l;
}

void ConnectorPage::captionRow(const std::vector<int>& tags, bool usb3) {
    const QStringList c = usb3 ? usb3Captions() : captions(page_);
    std::vector<QWidget*> row;
    for (int tag : tags) {
        QLabel* l = makeText({c.value(tag), c.value(tag)}, "tLabel", 14, true);
        l->setAlignment(Qt::AlignHCenter | Qt::AlignBottom);
        l->setProperty("tag", tag);
        (usb3 ? usb3_ : captions_).push_back(l);
        row.push_back(l);
    }
    // Six captions over six faces share a 375-point phone's column: their type
    // gives a point or two till the longest word fits its share (12 points apart).
    if (!row.empty()) {
        const int n = int(row.size());
        const bool onPad = ohm::DeviceProfile::current().isPad();
        const int room = ohm::DeviceProfile::current().pageWidth() - (onPad ? 32 : 16) - 14;
        const int share = (room - 12 * (n - 1)) / n;
        QFont f = row.front()->font();
        auto longestWord = [&](const QFont& font) {
            const QFontMetrics m(font);
            int w = 0;
            for (QWidget* l : row)
                for (const QString& word : static_cast<QLabel*>(l)->text().split(' ', Qt::SkipEmptyParts))
                    w = std::max(w, m.horizontalAdvance(word));
            return w;
        };
        const int base = f.pixelSize();
        while (f.pixelSize() > base - 3 && longestWord(f) > share) f.setPixelSize(f.pixelSize() - 1);
        for (QWidget* l : row) l->setFont(f);
    }
    addRow(row);
}

TableWidget* ConnectorPage::pinout(const Table& x) {
    TableWidget* l = addTable(x);
    tables_.push_back(l);
    return l;
}

void ConnectorPage::facesAndCaption(int tag, const char* plug, const char* plugView, const char* socket,
                                    const char* socketView) {
    caption(tag);
    addPicture(plug, inv, plugView);
    caption(tag + 1);
    addPicture(socket, inv, socketView);
    caption(tag + 2);
}

void ConnectorPage::openAppNoteButtonPressed() {
    QObject* d = property("delegate").value<QObject*>();
    // A host that set no delegate (or cannot answer) gets nothing.
    if (d && d->metaObject()->indexOfMethod("openDatasheetButtonClicked(QObject*)") >= 0)
        QMetaObject::invokeMethod(d, "openDatasheetButtonClicked", Q_ARG(QObject*, this));
}

// D-Sub DE-9: both faces, the pinout and a UART adapter.
void ConnectorPage::buildDe9() {
    facesAndCaption(0, "con01_de9_male", "imgView01", "con01_de9_female", "imgView02");
    pinout(ohm::AppState::isGerman()
               ? t({"Pin", "Signal", "Funktion", "Richtung (DTE)"},
                   {{"1", "DCD", "Data Carrier Detect (Träger erkannt)", "Eingang"}, {"2", "RxD", "Received Data (Empfangsdaten)", "Eingang"},
                    {"3", "TxD", "Transmitted Data (Sendedaten)", "Ausgang"}, {"4", "DTR", "Data Terminal Ready (Terminal bereit)", "Ausgang"},
                    {"5", "GND", "Signalmasse", "—"}, {"6", "DSR", "Data Set Ready (Gegenstelle bereit)", "Eingang"},
                    {"7", "RTS", "Request To Send (Sendeanforderung)", "Ausgang"}, {"8", "CTS", "Clear To Send (Sendebereitschaft)", "Eingang"},
                    {"9", "RI", "Ring Indicator (Klingelzeichen)", "Eingang"}})
               : t({"Pin", "Signal", "Function", "Direction (DTE)"},
                   {{"1", "DCD", "Data Carrier Detect", "in"}, {"2", "RxD", "Received Data", "in"}, {"3", "TxD", "Transmitted Data", "out"},
                    {"4", "DTR", "Data Terminal Ready", "out"}, {"5", "GND", "Signal ground", "—"}, {"6", "DSR", "Data Set Ready", "in"},
                    {"7", "RTS", "Request To Send", "out"}, {"8", "CTS", "Clear To Send", "in"}, {"9", "RI", "Ring Indicator", "in"}}));
    addText({"RS-232 levels: a logic 1 (mark) is −3 to −15 V, a logic 0 (space) +3 to +15 V. A level shifter such as the MAX3232 "
             "turns a microcontroller's 3.3 V or 5 V UART into RS-232 levels; TxD of one side goes to RxD of the other.",
             "RS-232-Pegel: eine logische 1 (Mark) liegt bei −3 bis −15 V, eine logische 0 (Space) bei +3 bis +15 V. Ein "
             "Pegelwandler wie der MAX3232 setzt den 3,3-V- oder 5-V-UART eines Mikrocontrollers auf RS-232-Pegel um; TxD der "
             "einen Seite geht an RxD der anderen."},
            "noteText", 15);
    caption(3);
    PictureOptions us;
    us.usSymbol = true;
    addPicture("con01_UART_RS232_application_example", us, "schematicImage01");
}

// USB: every plug's and receptacle's face, the Type-C pinout, the SuperSpeed faces
// and the button to the introduction.
void ConnectorPage::buildUsb() {
    // The faces as the standards draw them, each under its caption; type A
    // and B share their four contacts and the cable's colours.
    captionRow({0, 1, 2, 3}, false);
    addPicture("con02_usb2_ab_faces", inv, "imgView02");
    addPicture("con02_usb_cable_pinout_ipad", darkPicture("con02_usb_cable_pinout_ipad"), "imgView03");
    captionRow({4, 5, 6, 7, 8, 9}, false);
    addPicture("con02_usb2_mini_micro_faces", inv, "imgView04");
    pinout(ohm::AppState::isGerman()
               ? t({"Pin", "Signal", "Funktion"}, {{"1", "VBUS", "+5 V"}, {"2", "D−", "Daten −"}, {"3", "D+", "Daten +"},
                                                   {"4", "ID", "A: an GND, B: offen"}, {"5", "GND", "Masse"}})
               : t({"Pin", "Signal", "Function"}, {{"1", "VBUS", "+5 V"}, {"2", "D−", "Data −"}, {"3", "D+", "Data +"},
                                                   {"4", "ID", "A: tied to GND, B: not connected"}, {"5", "GND", "Ground"}}));
    caption(10);
    addPicture("con02_usb_c", inv, "imgView01");
    pinout(t({"Pin", "Signal", "Pin", "Signal"},
             {{"A1", "GND", "B12", "GND"}, {"A2", "TX1+", "B11", "RX1+"}, {"A3", "TX1−", "B10", "RX1−"}, {"A4", "VBUS", "B9", "VBUS"},
              {"A5", "CC1", "B8", "SBU2"}, {"A6", "D+", "B7", "D−"}, {"A7", "D−", "B6", "D+"}, {"A8", "SBU1", "B5", "CC2"},
              {"A9", "VBUS", "B4", "VBUS"}, {"A10", "RX2−", "B3", "TX2−"}, {"A11", "RX2+", "B2", "TX2+"}, {"A12", "GND", "B1", "GND"}}));
    caption(11);
    addText({"The plug has one CC wire (A5); its B5 is VCONN, which powers the electronics in the plug. Only A6/A7 carry USB 2.0 "
             "data in the plug; the receptacle has both pairs so the plug fits either way round.",
             "Der Stecker hat eine CC-Leitung (A5); sein B5 ist VCONN, die Versorgung der Elektronik im Stecker. Nur A6/A7 führen im "
             "Stecker die USB-2.0-Daten; die Buchse hat beide Paare, damit der Stecker in beiden Lagen passt."},
            "noteText", 15);
    addText({"SuperSpeed Connectors", "SuperSpeed"}, "superSpeedLabel", 18, true)->setAlignment(Qt::AlignHCenter);
    captionRow({0, 1}, true);
    addPicture("con02_usb3_a_faces", inv, "imgView05");
    captionRow({2, 3, 4}, true);
    addPicture("con02_usb3_b_faces", inv, "imgView06");
    addPicture("con02_usb3_0_pinout_table_bw", inv, "imgView07");
    appNote_ = new QPushButton(tr2("Introduction to USB-C", "Einführung in USB-C"), column());
    appNote_->setObjectName("appNoteButton");
    appNote_->setFont(ohm::RichTextView::fontFor("HelveticaNeue-Bold", 16));
    appNote_->setStyleSheet(QStringLiteral("QPushButton { background: transparent; color: %1; border: 1px solid rgb(85,85,85); "
                                           "border-radius: 2px; padding: 6px 16px; }")
                                .arg(ohm::AppState::useDarkMode() ? "rgb(71,196,255)" : "black"));
    connect(appNote_, &QPushButton::clicked, this, [this] { openAppNoteButtonPressed(); });
    columnLayout()->addWidget(appNote_, 0, Qt::AlignHCenter);
}

// TRS: the plugs and what each contact carries.
void ConnectorPage::buildTrs() {
    addPicture("con03_trs_connector_01", darkPicture("con03_trs_connector_01"), "imgView01");
    addPicture("con03_trs_connector_02", darkPicture("con03_trs_connector_02"), "imgView02");
    addPicture("con03_trs_connector_03", darkPicture("con03_trs_connector_03"), "imgView03");
    pinout(ohm::AppState::isGerman()
               ? t({"Kontakt", "TS (mono)", "TRS (stereo)", "TRS (symmetrisch)", "TRRS (CTIA)", "TRRS (OMTP)"},
                   {{"Tip (Spitze)", "Signal", "links", "heiß (+)", "links", "links"},
                    {"Ring / Ring 1", "—", "rechts", "kalt (−)", "rechts", "rechts"},
                    {"Ring 2", "—", "—", "—", "Masse", "Mikrofon"},
                    {"Sleeve (Schaft)", "Masse", "Masse", "Schirm", "Mikrofon", "Masse"}})
               : t({"Contact", "TS (mono)", "TRS (stereo)", "TRS (balanced)", "TRRS (CTIA)", "TRRS (OMTP)"},
                   {{"Tip", "signal", "left", "hot (+)", "left", "left"},
                    {"Ring / Ring 1", "—", "right", "cold (−)", "right", "right"},
                    {"Ring 2", "—", "—", "—", "ground", "microphone"},
                    {"Sleeve", "ground", "ground", "shield", "microphone", "ground"}}));
}

// Ethernet: the jack, both speeds' pinouts and the two cables.
void ConnectorPage::buildEthernet() {
    addPicture("con04_rj45_ipad", darkPicture("con04_rj45_ipad"), "imgView01");
    caption(0);
    pinout(ohm::AppState::isGerman()
               ? t({"Pin", "T568B", "10BASE-T / 100BASE-TX"},
                   {{"1", "weiß/orange", "TX+"}, {"2", "orange", "TX−"}, {"3", "weiß/grün", "RX+"}, {"4", "blau", "—"},
                    {"5", "weiß/blau", "—"}, {"6", "grün", "RX−"}, {"7", "weiß/braun", "—"}, {"8", "braun", "—"}})
               : t({"Pin", "T568B", "10BASE-T / 100BASE-TX"},
                   {{"1", "white/orange", "TX+"}, {"2", "orange", "TX−"}, {"3", "white/green", "RX+"}, {"4", "blue", "—"},
                    {"5", "white/blue", "—"}, {"6", "green", "RX−"}, {"7", "white/brown", "—"}, {"8", "brown", "—"}}));
    caption(1);
    pinout(ohm::AppState::isGerman()
               ? t({"Pin", "T568B", "1000BASE-T"},
                   {{"1", "weiß/orange", "BI_DA+"}, {"2", "orange", "BI_DA−"}, {"3", "weiß/grün", "BI_DB+"}, {"4", "blau", "BI_DC+"},
                    {"5", "weiß/blau", "BI_DC−"}, {"6", "grün", "BI_DB−"}, {"7", "weiß/braun", "BI_DD+"}, {"8", "braun", "BI_DD−"}})
               : t({"Pin", "T568B", "1000BASE-T"},
                   {{"1", "white/orange", "BI_DA+"}, {"2", "orange", "BI_DA−"}, {"3", "white/green", "BI_DB+"}, {"4", "blue", "BI_DC+"},
                    {"5", "white/blue", "BI_DC−"}, {"6", "green", "BI_DB−"}, {"7", "white/brown", "BI_DD+"}, {"8", "brown", "BI_DD−"}}));
    caption(3);
    caption(2);
    addPicture("con04_ethernet_patch_cable_ipad", darkPicture("con04_ethernet_patch_cable_ipad"), "imgView04");
    caption(4);
    caption(6);
    caption(5);
    addPicture("con04_ethernet_crossover_cable_ipad", darkPicture("con04_ethernet_crossover_cable_ipad"), "imgView05");
    caption(7);
    addText({"A patch cable has the same order (T568B or T568A) at both ends. A crossover cable has T568A at one end and T568B at "
             "the other, which swaps the pairs on pins 1/2 and 3/6; most interfaces today swap them themselves (Auto-MDI-X).",
             "Ein Patchkabel hat an beiden Enden dieselbe Belegung (T568B oder T568A). Ein Crossoverkabel hat an einem Ende T568A, am "
             "anderen T568B und tauscht so die Paare an Pin 1/2 und 3/6; die meisten Schnittstellen tauschen sie heute selbst (Auto-MDI-X)."},
            "noteText", 15);
}

// DC barrel and ATX: the plugs and the ATX pinout.
void ConnectorPage::buildPower() {
    addPicture("con05_dc10a_ipad", darkPicture("con05_dc10a_ipad"), "imgView01");
    addText({"Barrel connectors are named by outer × inner diameter (e.g. 5.5 × 2.1 mm, 5.5 × 2.5 mm). Most devices take the centre "
             "positive; the polarity symbol printed beside the socket tells which.",
             "Hohlstecker werden nach Außen- × Innendurchmesser benannt (z. B. 5,5 × 2,1 mm, 5,5 × 2,5 mm). Die meisten Geräte haben "
             "den Plus-Pol innen; das Polaritätssymbol neben der Buchse zeigt es an."},
            "noteText", 15);
    addPicture("con05_atx_ipad", darkPicture("con05_atx_ipad"), "imgView02");
    pinout(ohm::AppState::isGerman()
               ? t({"Pin", "Signal", "Ader", "Pin", "Signal", "Ader"},
                   {{"1", "+3,3 V", "orange", "13", "+3,3 V (Sense)", "orange (braun)"}, {"2", "+3,3 V", "orange", "14", "−12 V", "blau"},
                    {"3", "COM", "schwarz", "15", "COM", "schwarz"}, {"4", "+5 V", "rot", "16", "PS_ON#", "grün"},
                    {"5", "COM", "schwarz", "17", "COM", "schwarz"}, {"6", "+5 V", "rot", "18", "COM", "schwarz"},
                    {"7", "COM", "schwarz", "19", "COM", "schwarz"}, {"8", "PWR_OK", "grau", "20", "NC (früher −5 V)", "—"},
                    {"9", "+5 VSB", "violett", "21", "+5 V", "rot"}, {"10", "+12 V", "gelb", "22", "+5 V", "rot"},
                    {"11", "+12 V", "gelb", "23", "+5 V", "rot"}, {"12", "+3,3 V", "orange", "24", "COM", "schwarz"}})
               : t({"Pin", "Signal", "Wire", "Pin", "Signal", "Wire"},
             {{"1", "+3.3 V", "orange", "13", "+3.3 V (sense)", "orange (brown)"}, {"2", "+3.3 V", "orange", "14", "−12 V", "blue"},
              {"3", "COM", "black", "15", "COM", "black"}, {"4", "+5 V", "red", "16", "PS_ON#", "green"},
              {"5", "COM", "black", "17", "COM", "black"}, {"6", "+5 V", "red", "18", "COM", "black"},
              {"7", "COM", "black", "19", "COM", "black"}, {"8", "PWR_OK", "grey", "20", "NC (formerly −5 V)", "—"},
              {"9", "+5 VSB", "purple", "21", "+5 V", "red"}, {"10", "+12 V", "yellow", "22", "+5 V", "red"},
                     {"11", "+12 V", "yellow", "23", "+5 V", "red"}, {"12", "+3.3 V", "orange", "24", "COM", "black"}}));
    addText({"PS_ON# to COM switches the supply on; PWR_OK goes high once the outputs are within their limits. +5 VSB stays on "
             "while the supply has mains power.",
             "PS_ON# an COM schaltet das Netzteil ein; PWR_OK geht auf High, sobald die Ausgänge in ihren Grenzen liegen. +5 VSB "
             "bleibt an, solange das Netzteil Netzspannung hat."},
            "noteText", 15);
}

// VGA: both faces and the pinout.
void ConnectorPage::buildVga() {
    facesAndCaption(0, "con06_vga_male", "imgView01", "con06_vga_female", "imgView02");
    pinout(ohm::AppState::isGerman()
               ? t({"Pin", "Signal", "Pin", "Signal"},
                   {{"1", "Rot (Video)", "9", "+5 V (DDC-Versorgung)"}, {"2", "Grün (Video)", "10", "GND (Sync-Masse)"},
                    {"3", "Blau (Video)", "11", "ID0 / reserviert"}, {"4", "ID2 / reserviert", "12", "SDA (DDC-Daten)"},
                    {"5", "GND", "13", "HSync"}, {"6", "Masse Rot", "14", "VSync"}, {"7", "Masse Grün", "15", "SCL (DDC-Takt)"},
                    {"8", "Masse Blau", "", ""}})
               : t({"Pin", "Signal", "Pin", "Signal"},
             {{"1", "Red video", "9", "+5 V (DDC power)"}, {"2", "Green video", "10", "GND (sync return)"},
              {"3", "Blue video", "11", "ID0 / reserved"}, {"4", "ID2 / reserved", "12", "SDA (DDC data)"},
              {"5", "GND", "13", "HSync"}, {"6", "Red return", "14", "VSync"}, {"7", "Green return", "15", "SCL (DDC clock)"},
              {"8", "Blue return", "", ""}}));
}

// DVI and HDMI: each one's faces and pinout.
void ConnectorPage::buildDviHdmi() {
    // Under each heading its face: the plug's is the socket's mirror image.
    facesAndCaption(0, "con07_dvi_i_male", nullptr, "con07_dvi_i", "imgView01");
    pinout(ohm::AppState::isGerman()
               ? t({"Pin", "Signal", "Pin", "Signal", "Pin", "Signal"},
                   {{"1", "TMDS-Daten 2−", "9", "TMDS-Daten 1−", "17", "TMDS-Daten 0−"},
                    {"2", "TMDS-Daten 2+", "10", "TMDS-Daten 1+", "18", "TMDS-Daten 0+"},
                    {"3", "Schirm Daten 2/4", "11", "Schirm Daten 1/3", "19", "Schirm Daten 0/5"},
                    {"4", "TMDS-Daten 4−", "12", "TMDS-Daten 3−", "20", "TMDS-Daten 5−"},
                    {"5", "TMDS-Daten 4+", "13", "TMDS-Daten 3+", "21", "TMDS-Daten 5+"},
                    {"6", "DDC-Takt", "14", "+5 V", "22", "Schirm Takt"},
                    {"7", "DDC-Daten", "15", "GND (+5 V, Sync)", "23", "TMDS-Takt+"},
                    {"8", "VSync (analog)", "16", "Hot-Plug-Erkennung", "24", "TMDS-Takt−"},
                    {"C1", "Rot (analog)", "C2", "Grün (analog)", "C3", "Blau (analog)"},
                    {"C4", "HSync (analog)", "C5", "Masse (analog)", "", ""}})
               : t({"Pin", "Signal", "Pin", "Signal", "Pin", "Signal"},
             {{"1", "TMDS Data2−", "9", "TMDS Data1−", "17", "TMDS Data0−"}, {"2", "TMDS Data2+", "10", "TMDS Data1+", "18", "TMDS Data0+"},
              {"3", "Data2/4 shield", "11", "Data1/3 shield", "19", "Data0/5 shield"}, {"4", "TMDS Data4−", "12", "TMDS Data3−", "20", "TMDS Data5−"},
              {"5", "TMDS Data4+", "13", "TMDS Data3+", "21", "TMDS Data5+"}, {"6", "DDC clock", "14", "+5 V", "22", "Clock shield"},
              {"7", "DDC data", "15", "GND (+5 V, syncs)", "23", "TMDS Clock+"}, {"8", "Analog VSync", "16", "Hot plug detect", "24", "TMDS Clock−"},
              {"C1", "Analog red", "C2", "Analog green", "C3", "Analog blue"}, {"C4", "Analog HSync", "C5", "Analog ground", "", ""}}));
    facesAndCaption(3, "con07_hdmi_male", nullptr, "con07_hdmi", "imgView02");
    pinout(ohm::AppState::isGerman()
               ? t({"Pin", "Signal", "Pin", "Signal"},
                   {{"1", "TMDS-Daten 2+", "11", "Schirm Takt"}, {"2", "Schirm Daten 2", "12", "TMDS-Takt−"},
                    {"3", "TMDS-Daten 2−", "13", "CEC"}, {"4", "TMDS-Daten 1+", "14", "reserviert / HEAC+"},
                    {"5", "Schirm Daten 1", "15", "SCL (DDC)"}, {"6", "TMDS-Daten 1−", "16", "SDA (DDC)"},
                    {"7", "TMDS-Daten 0+", "17", "Masse DDC/CEC"}, {"8", "Schirm Daten 0", "18", "+5 V"},
                    {"9", "TMDS-Daten 0−", "19", "Hot-Plug-Erkennung / HEAC−"}, {"10", "TMDS-Takt+", "", ""}})
               : t({"Pin", "Signal", "Pin", "Signal"},
             {{"1", "TMDS Data2+", "11", "Clock shield"}, {"2", "Data2 shield", "12", "TMDS Clock−"}, {"3", "TMDS Data2−", "13", "CEC"},
              {"4", "TMDS Data1+", "14", "Reserved / HEAC+"}, {"5", "Data1 shield", "15", "SCL (DDC)"}, {"6", "TMDS Data1−", "16", "SDA (DDC)"},
              {"7", "TMDS Data0+", "17", "DDC/CEC ground"}, {"8", "Data0 shield", "18", "+5 V"}, {"9", "TMDS Data0−", "19", "Hot plug detect / HEAC−"},
              {"10", "TMDS Clock+", "", ""}}));
}

// Y/C and SCART: each one's faces and pinout.
void ConnectorPage::buildYcScart() {
    facesAndCaption(0, "con08_minidin4_male", nullptr, "con08_minidin4", "imgView01");
    pinout(ohm::AppState::isGerman()
               ? t({"Pin", "Signal"}, {{"1", "GND (Y)"}, {"2", "GND (C)"}, {"3", "Y (Luminanz, Sync)"}, {"4", "C (Chrominanz)"}})
               : t({"Pin", "Signal"}, {{"1", "GND (Y)"}, {"2", "GND (C)"}, {"3", "Y (luminance, sync)"}, {"4", "C (chrominance)"}}));
    facesAndCaption(3, "con08_scart_male", nullptr, "con08_scart", "imgView02");
    pinout(ohm::AppState::isGerman()
               ? t({"Pin", "Signal", "Pin", "Signal"},
                   {{"1", "Audio-Ausgang rechts", "12", "Daten 1 (reserviert)"}, {"2", "Audio-Eingang rechts", "13", "Masse RGB-Rot"},
                    {"3", "Audio-Ausgang links / mono", "14", "Masse Daten"}, {"4", "Masse Audio", "15", "Eingang RGB-Rot / Chrominanz"},
                    {"5", "Masse RGB-Blau", "16", "Austastung (RGB-Umschaltung)"}, {"6", "Audio-Eingang links / mono", "17", "Masse FBAS-Video"},
                    {"7", "Eingang RGB-Blau", "18", "Masse Austastung"}, {"8", "Status / Seitenverhältnis", "19", "FBAS-Video-Ausgang"},
                    {"9", "Masse RGB-Grün", "20", "FBAS-Video-Eingang / Luminanz"}, {"10", "Daten 2 / Takt (reserviert)", "21", "Schirm"},
                    {"11", "Eingang RGB-Grün", "", ""}})
               : t({"Pin", "Signal", "Pin", "Signal"},
             {{"1", "Audio out right", "12", "Data 1 (reserved)"}, {"2", "Audio in right", "13", "RGB red ground"},
              {"3", "Audio out left / mono", "14", "Data ground"}, {"4", "Audio ground", "15", "RGB red in / chrominance"},
              {"5", "RGB blue ground", "16", "Blanking (RGB switching)"}, {"6", "Audio in left / mono", "17", "Composite video ground"},
              {"7", "RGB blue in", "18", "Blanking ground"}, {"8", "Status / aspect ratio", "19", "Composite video out"},
              {"9", "RGB green ground", "20", "Composite video in / luminance"}, {"10", "Data 2 / clock (reserved)", "21", "Shield"},
              {"11", "RGB green in", "", ""}}));
}

// DB25 AES/EBU: both faces and the Tascam pinout.
void ConnectorPage::buildAes() {
    facesAndCaption(0, "con09_db25_male", "imgView01", "con09_db25_female", "imgView02");
    pinout(ohm::AppState::isGerman()
               ? t({"Kanal", "+ (heiß)", "− (kalt)", "Masse"},
                   {{"AES-Eingang 1/2", "24", "12", "25"}, {"AES-Eingang 3/4", "10", "23", "11"}, {"AES-Eingang 5/6", "21", "9", "22"},
                    {"AES-Eingang 7/8", "7", "20", "8"}, {"AES-Ausgang 1/2", "18", "6", "19"}, {"AES-Ausgang 3/4", "4", "17", "5"},
                    {"AES-Ausgang 5/6", "15", "3", "16"}, {"AES-Ausgang 7/8", "1", "14", "2"}, {"—", "13: nicht belegt", "", ""}})
               : t({"Channel", "+ (hot)", "− (cold)", "Ground"},
             {{"AES in 1/2", "24", "12", "25"}, {"AES in 3/4", "10", "23", "11"}, {"AES in 5/6", "21", "9", "22"},
              {"AES in 7/8", "7", "20", "8"}, {"AES out 1/2", "18", "6", "19"}, {"AES out 3/4", "4", "17", "5"},
              {"AES out 5/6", "15", "3", "16"}, {"AES out 7/8", "1", "14", "2"}, {"—", "13: not connected", "", ""}}));
}

std::vector<RefPage::PagePicture> ConnectorPage::pagePictures() const {
    const auto dark = [](const char* name) { return PagePicture{name, darkPicture(name)}; };
    const auto inverted = [](const char* name) { return PagePicture{name, inv}; };
    switch (page_) {
    case 1: {
        PictureOptions us;
        us.usSymbol = true;
        return {inverted("con01_de9_male"), inverted("con01_de9_female"), {"con01_UART_RS232_application_example", us}};
    }
    case 2:
        return {inverted("con02_usb2_ab_faces"), dark("con02_usb_cable_pinout_ipad"), inverted("con02_usb2_mini_micro_faces"),
                inverted("con02_usb_c"), inverted("con02_usb3_a_faces"), inverted("con02_usb3_b_faces"),
                inverted("con02_usb3_0_pinout_table_bw")};
    case 3: return {dark("con03_trs_connector_01"), dark("con03_trs_connector_02"), dark("con03_trs_connector_03")};
    case 4:
        return {dark("con04_rj45_ipad"), dark("con04_ethernet_patch_cable_ipad"), dark("con04_ethernet_crossover_cable_ipad")};
    case 5: return {dark("con05_dc10a_ipad"), dark("con05_atx_ipad")};
    case 6: return {inverted("con06_vga_male"), inverted("con06_vga_female")};
    case 7: return {inverted("con07_dvi_i_male"), inverted("con07_dvi_i"), inverted("con07_hdmi_male"), inverted("con07_hdmi")};
    case 8:
        return {inverted("con08_minidin4_male"), inverted("con08_minidin4"), inverted("con08_scart_male"), inverted("con08_scart")};
    case 9: return {inverted("con09_db25_male"), inverted("con09_db25_female")};
    default: return {};
    }
}

void ConnectorPage::viewDidLoad() {
    buildFrame(page_ >= 1 && page_ <= 9 ? kHeadings[page_ - 1] : Text{});
    using Section = void (ConnectorPage::*)();
    static constexpr Section kSections[9] = {&ConnectorPage::buildDe9,     &ConnectorPage::buildUsb,
                                             &ConnectorPage::buildTrs,     &ConnectorPage::buildEthernet,
                                             &ConnectorPage::buildPower,   &ConnectorPage::buildVga,
                                             &ConnectorPage::buildDviHdmi, &ConnectorPage::buildYcScart,
                                             &ConnectorPage::buildAes};
    if (page_ >= 1 && page_ <= 9) (this->*kSections[page_ - 1])();
    columnLayout()->addStretch(1);
}

}  // namespace reference

OHM_SCREEN(Calc14ViewControllerSub1IPAD, 14, 1);
OHM_SCREEN(Calc14ViewControllerSub2IPAD, 14, 2);
OHM_SCREEN(Calc14ViewControllerSub3IPAD, 14, 3);
OHM_SCREEN(Calc14ViewControllerSub4IPAD, 14, 4);
OHM_SCREEN(Calc14ViewControllerSub5IPAD, 14, 5);
OHM_SCREEN(Calc14ViewControllerSub6IPAD, 14, 6);
OHM_SCREEN(Calc14ViewControllerSub7IPAD, 14, 7);
OHM_SCREEN(Calc14ViewControllerSub8IPAD, 14, 8);
OHM_SCREEN(Calc14ViewControllerSub9IPAD, 14, 9);

// The USB-C introduction, on the pad in the group's page area.
class Calc14PDFViewControllerIPAD : public reference::DocumentPage {
public:
    explicit Calc14PDFViewControllerIPAD(QWidget* parent = nullptr) : DocumentPage(parent) {
        setObjectName("Calc14PDFViewControllerIPAD");
        setWeblink(QStringLiteral("https://%1/datasheets/Microchip/Microchip_Introduction_To_USB-C.pdf")
                       .arg(QLatin1String(ohm::BuildSettings::webHost)));
    }
};

OHM_SCREEN_LAYOUT(Calc14PDFViewControllerIPAD, "Calc14PDFViewPortrait_ipad");
OHM_SCREEN_LAYOUT(Calc14PDFViewControllerIPAD, "Calc14PDFViewLandscape_ipad");

#include "tools/reference/GpioScreens.h"

#include <QLabel>
#include <QVBoxLayout>

#include "core/services/ScreenFactory.h"
#include "platform/ui/Animations.h"

namespace reference {

Text GpioPage::heading(int page) {
    switch (page) {
    case 1: return {"Input: Floating, High Impedance, Tri-Stated", "Eingang: Floating, High Impedance, Tri-Stated"};
    case 2: return {"Input: Thresholds", "Eingang: Grenzwerte"};
    case 3: return {"Input: Analog", "Eingang: Analog"};
    case 4: return {"Output: Open-Drain", "Ausgang: Open-Drain"};
    case 5: return {"Output: Push-Pull", "Ausgang: Push-Pull"};
    case 6: return {"Output: Pull-Up", "Ausgang: Pull-Up"};
    case 7: return {"Output: Pull-Down", "Ausgang: Pull-Down"};
    default: return {};
    }
}

Text GpioPage::text(int page) {
    switch (page) {
    case 1:
        return {"When a GPIO pin is configured as input and high impedance (high-Z), its state is undetermined. It is floating unless it "
                "is driven high or low externally. Or it can be pulled to GND or Vdd via the internal Pull-Down or Pull-Up resistor "
                "respectively.\n\nThe tri-state logic, however allows a GPIO pin to assume a high impedance state (in addition to the 0 "
                "and 1 logic level), which basically removes the GPIO from the circuit.",
                "Der Zustand eines GPIO-Pins ist undefiniert, wenn er als Eingang und als High-Impedance (High-Z) konfiguriert ist. Der "
                "Pin floated, solange er nicht von außen auf High oder Low gezogen wird. Er kann aber auch über den internen Pull-Up oder "
                "Pull-Down auf Vdd oder GND gezogen werden.\n\nDie Tri-State-Logik erlaubt in jedem Fall, dass der GPIO Pin zusätzlich zu "
                "dem 0 und 1 Logiklevel einen High-Impedance Zustand (einen hochohmigen Zustand) einnimmt und dadurch de facto von der "
                "restlichen Schaltung abgetrennt ist."};
    case 2:
        return {"Each GPIO input implements thresholds by defining two input voltage levels, the lower voltage level VIL and the higher "
                "voltage level VIH. VIL is the maximum input low level. Up to that level the pin is still detected as Low input. VIH is "
                "the minimum voltage required to detect a High level.\n\nThe respective VIL and VIH levels can be found in the “Electrical "
                "Characteristics” section of the component’s datasheet. Some GPIOs even implement hysteresis.",
                "Jeder GPIO-Eingang implementiert bestimmte Grenzwerte. Diese sind im Datenblatt des Bauteils als untere VIL-Spannung und "
                "obere VIH-Spannung definiert. VIL bezeichnet die maximale Eingangsspannung, bis zu der der Pin als Low detektiert bleibt. "
                "VIH ist die kleinste notwendige Spannung, ab der der Pin als High detektiert wird.\n\nDie jeweiligen VIL und VIH Pegel "
                "kann man dem Datenblatt des Bauteils entnehmen, üblicherweise im Bereich 'Electrical Characteristics'. Einige GPIOs "
                "unterstützen auch Hysterese an ihren Eingängen."};
    case 3:
        return {"Some microcontroller inputs can also be configured as analog inputs. These inputs enable the microcontroller to "
                "recognize, not only whether a pin is driven to logic zero or one, but to precisely measure its voltage and convert it "
                "into a numerical value, i.e. digital format.\n\nThe whole procedure takes place in the A/D converter module. Depending "
                "on the resolution (8-Bit, 10-Bit, etc.) the ADC generates the binary result using the method of successive "
                "approximation and stores it in a register.",
                "Manche Mikrocontroller-Eingänge können auch als analoge Eingänge konfiguriert werden. Diese Eingänge ermöglichen es dem "
                "Mikrocontroller nicht nur zwischen logisch 0 oder 1 zu unterscheiden, sondern auch die Eingangsspannung präzise zu "
                "vermessen und diese in einen numerischen Wert, im digitalen Format umzuwandeln.\n\nDiese Prozedur passiert im "
                "A/D-Konverter Modul. Je nach Auflösung (8-Bit, 10-Bit, usw.) generiert der ADC ein binäres Ergebnis auf Basis der "
                "sukzessiven Approximation und speichert es in einem Register."};
    case 4:
        return {"If the GPIO pin is configured as output and as open drain (or open collector), it can only sink current. Its two states "
                "are low or high-impedance. Most applications use external pull-up resistors, like for example the I2C bus, which raise "
                "the output voltage to a defined voltage level.\n\nEnabling/Driving the MOSFET forces the output to nearly 0V. When the "
                "MOSFET is not driven, the output is raised again back to the voltage level defined by the pull-up resistor.",
                "Wenn der GPIO-Pin als Ausgang und Open-Drain (oder Open-Collector) konfiguriert ist, funktioniert er als Stromsenke. "
                "Seine beiden Zustände sind entweder 0 oder High-Impedance (High-Z). Die meisten Anwendungen verwenden externe Pull-Up "
                "Widerstände, die die Ausgangsspannung auf einen definierten Pegel heben (wie zum Beispiel beim I2C Bus).\n\nIst der "
                "MOSFET durchgeschaltet, wird der Ausgang auf fast 0V gezogen. Wenn der MOSFET nicht angesteuert wird, dann wird die "
                "Ausgangsspannung zurück auf den Pegel gezogen, der durch den Pull-Up Widerstand definiert ist."};
    case 5:
        return {"A GPIO pin that is configured as push-pull can either source or sink current. The two MOSFETs illustrate a complementary "
                "topology with one PMOS and one NMOS device. Whenever the PMOS is on, the NMOS will be off and vice versa.\n\nWhen the "
                "output is set to zero (0V), it is actively pulled to ground. When it is set to high, it is pushed towards Vdd.",
                "Ein als Push-Pull konfigurierter GPIO-Pin ist entweder Stromquelle oder Stromsenke. Die durch die beiden komplementären "
                "MOSFETs entstehende Topologie mit einem PMOS und einem NMOS bewirkt, dass immer wenn im Betrieb der PMOS aktiv ist, der "
                "NMOS ausgeschaltet ist und umgekehrt.\n\nWenn der Ausgang auf 0 gesetzt ist, wird dieser aktiv auf 0 gezogen (pull). "
                "Wenn der Ausgang High gesetzt ist, wird er gegen Vdd gezogen (push)."};
    case 6:
        return {"If the internal pull-up of a GPIO is enabled, this GPIO will be high as long as it isn't pulled low from externally. The "
                "value of the internal pull-up depends on the actual type of component but very often it is in the range of 20k – 50kΩ.",
                "Wenn der interne Pull-Up eines GPIO-Pins aktiv ist, dann wird dieser GPIO Ausgang so lange High sein, bis dieser von "
                "außen auf 0 gezogen wird. Der Wert des internen Pull-Ups kann von Bauteil zu Bauteil variieren, liegt jedoch sehr oft im "
                "Bereich von 20k – 50kΩ."};
    case 7:
        return {"If the internal pull-down of a GPIO is enabled, this GPIO will be 0 as long as it isn't pulled high from externally. The "
                "value of the internal pull-down depends on the actual type of component but very often it is in the range of 20k – 50kΩ.",
                "Wenn der interne Pull-Down eines GPIO-Pins aktiv ist, dann wird dieser GPIO Ausgang so lange 0 sein, bis dieser von "
                "außen auf High gezogen wird. Der Wert des internen Pull-Downs kann von Bauteil zu Bauteil variieren, liegt jedoch sehr "
                "oft im Bereich von 20k – 50kΩ."};
    default: return {};
    }
}

GpioPage::GpioPage(int page, QWidget* parent) : RefPage(parent), page_(page) {
    setObjectName(QStringLiteral("Calc36ViewControllerSub%1IPAD").arg(page));
}

std::vector<RefPage::PagePicture> GpioPage::pagePictures() const {
    PictureOptions o;
    o.usSymbol = true;
    o.maxWidth = 460;
    return {{QStringLiteral("Calc36Sub%1_pic01").arg(page_), o}};
}

void GpioPage::viewDidLoad() {
    buildFrame(heading(page_), true);
    const PagePicture p = pagePictures().front();
    addPicture(p.name, p.options, "schematicImage01");
    text_ = addText(text(page_), "textView", 17);
    columnLayout()->addStretch(1);
    ohm::Animations::fade(text_, 0, 1, 0.5);
}

}  // namespace reference

OHM_SCREEN(Calc36ViewControllerSub1IPAD, 36, 1);
OHM_SCREEN(Calc36ViewControllerSub2IPAD, 36, 2);
OHM_SCREEN(Calc36ViewControllerSub3IPAD, 36, 3);
OHM_SCREEN(Calc36ViewControllerSub4IPAD, 36, 4);
OHM_SCREEN(Calc36ViewControllerSub5IPAD, 36, 5);
OHM_SCREEN(Calc36ViewControllerSub6IPAD, 36, 6);
OHM_SCREEN(Calc36ViewControllerSub7IPAD, 36, 7);

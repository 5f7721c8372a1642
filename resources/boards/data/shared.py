"""shared by the makers below"""
from common import *  # noqa: F401,F403
from raspberry import *  # noqa: F401,F403
from arduino import *  # noqa: F401,F403
from teensy import *  # noqa: F401,F403
from espressif import *  # noqa: F401,F403
from microbit import *  # noqa: F401,F403

# ---- shared by the makers below -------------------------------------------------------------
# Pin tables give the maker's own pin names; a function is named only where the maker's
# document names it. Power and ground pins of headers in the Raspberry Pi layout:
PI_POWER = {1: "3.3V", 2: "5V", 4: "5V", 6: "GND", 9: "GND", 14: "GND", 17: "3.3V", 20: "GND", 25: "GND",
            30: "GND", 34: "GND", 39: "GND"}
DE_WORDS = [("5 V level", "5-V-Pegel"), ("pull-up in the", "Pull-up im"), ("ADC ground", "ADC-Masse"),
            ("1.8 V ADC reference", "1,8-V-ADC-Referenz"), ("power out", "Versorgung (Ausgang)"), ("power in or out", "Versorgung (Ein- oder Ausgang)"),
            ("only with the DC jack", "nur bei Versorgung über die Hohlbuchse"), ("analog in", "Analogeingang"),
            ("ground", "Masse"), ("max", "höchstens"), ("reference", "Referenz"), ("used on the board by", "auf der Platine belegt durch"),
            ("shared with", "gemeinsam mit"), ("power button", "Einschalter"), ("reset out", "Reset-Ausgang"),
            ("pulled up", "hochgezogen"), ("level", "Pegel"), ("output", "Ausgang"), ("not a GPIO", "kein GPIO")]

def de(s):
    for a, b in DE_WORDS:
        s = s.replace(a, b)
    return s.replace("3.3 V", "3,3 V").replace("1.8 V", "1,8 V")

def pi_layout(count, signals, level="3.3 V"):
    """signals: pin -> (name, function) or (name, function, level); the Pi's power pins fill the rest."""
    rows = []
    for p in range(1, count + 1):
        if p in signals:
            s = signals[p]
            rows.append((str(p), s[0], s[1], s[2] if len(s) > 2 else level))
        elif p in PI_POWER:
            rows.append((str(p), PI_POWER[p], "", ""))
        else:
            rows.append((str(p), "–", "not a GPIO", ""))
    return rows

def rk(n):
    """A Rockchip GPIO number as the pin name the makers print (bank, letter, index)."""
    return f"GPIO{n // 32}_{'ABCD'[(n % 32) // 8]}{n % 8}"

def header_text(title, rows, notes, lang_de, groups=None):
    """groups: [(subtitle, rows)] for boards with several headers; notes: (en, de)."""
    conv = (lambda r: tuple(de(x) for x in r)) if lang_de else (lambda r: r)
    parts = []
    for i, (sub, rs) in enumerate(groups or [(None, rows)]):
        t = pin_table(title if i == 0 else "", [conv(r) for r in rs], lang_de)
        if i > 0:
            t = t.replace("<title></title>\n", "")
        if sub:
            t = t.replace("<subtitle>", f"<subtitle>{sub}: ", 1)
        parts.append(t)
    return "\n".join(parts) + "\n\n" + (notes[1] if lang_de else notes[0])

def bullets(title, lines):
    return f"<title>{title}</title>\n" + "\n".join(f"<_bullet>{l}</_bullet>" for l in lines)

def texts(key, desc, power, links, header=None, header_key="PinHeader"):
    """Writes a board's topic texts in both languages; desc (en, de); power ([en], [de]);
    header (title_en, title_de, rows, notes[, groups])."""
    write(key + "_Description", desc[0])
    write(key + "_Description_de", desc[1])
    write(key + "_PowerSupply", bullets("Power supply", power[0]))
    write(key + "_PowerSupply_de", bullets("Stromversorgung", power[1]))
    write(key + "_Sources", sources(links, False))
    write(key + "_Sources_de", sources(links, True))
    if header:
        groups = header[4] if len(header) > 4 else None
        write(f"{key}_{header_key}", header_text(header[0], header[2], header[3], False, groups))
        write(f"{key}_{header_key}_de", header_text(header[1], header[2], header[3], True, groups))

def maker(toc_en, toc_de, *boards):
    d = {"TOC": toc_en, "TOC_de": toc_de}
    for i, b in enumerate(boards):
        d[str(i)] = b
    return d

def board(name, key, pictures, links, text_keys=("DescriptionText", "PinHeaderText", "PowerSupplyText", "SourcesText")):
    names = {"DescriptionText": "Description", "PinHeaderText": "PinHeader", "PowerSupplyText": "PowerSupply",
             "SourcesText": "Sources", "BoardDescriptionText": "BoardDescription"}
    values = {k: f"boards/{key}_{names[k]}" for k in text_keys}
    values.update(links)
    pics = ["boards/" + pictures[0], "boards/" + pictures[1] if pictures[1] else "", "boards/Boards_DrawingLicence"]
    return entry(name, pics, **values)

TOC_PI = (["Overview", "Description", "CPU", "Manual", "Schematics", "Pin Header", "Documentation", "Power Supply", "Sources"],
          ["Übersicht", "Beschreibung", "CPU", "Handbuch", "Schaltplan", "Pinleiste", "Dokumentation", "Stromversorgung", "Quellen"])

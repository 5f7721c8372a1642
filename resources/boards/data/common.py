"""What every board module shares: the makers' tables of contents, the texts
and makers collected so far, and the pin-table form. Importing writes nothing;
make_board_lists.py writes what the modules collect."""

TOC = {
    "RaspberryPi": (["Overview", "Description", "CPU", "Schematics", "Datasheet", "Mechanical Drawing", "Pin Header",
                     "Documentation", "Power Supply", "Sources"],
                    ["Übersicht", "Beschreibung", "CPU", "Schaltplan", "Datenblatt", "Mechanische Zeichnung", "Pinleiste",
                     "Dokumentation", "Stromversorgung", "Quellen"]),
    "Arduino": (["Overview", "Description", "CPU", "Manual", "Schematics", "Pin Header", "Documentation", "Power Supply", "Sources"],
                ["Übersicht", "Beschreibung", "CPU", "Handbuch", "Schaltplan", "Pinleiste", "Dokumentation", "Stromversorgung", "Quellen"]),
}

def pin_table(title, rows, de=False):
    """rows: (pin, name, alternate, level)"""
    head = "Pin – Name – Funktionen – Pegel" if de else "Pin – name – functions – level"
    out = [f"<title>{title}</title>", f"<subtitle>{head}</subtitle>"]
    for r in rows:
        out.append("<_bullet>" + " – ".join(x for x in r if x) + "</_bullet>")
    return "\n".join(out)

# Topic texts by file name (without ".txt") and the makers' lists by name, in
# the order the modules add them.
TEXTS = {}
MAKERS = {}


def write(name, text):
    TEXTS[name] = text.strip() + "\n"

# The quick guide shown by the information button of the main screen.

MANUAL = ("""
<title>Quick Guide</title>
Ohmquill is a workbench of calculators, circuit demonstrations, reference pages and component lists, grouped by topic.

<subtitle>The main screen</subtitle>
The main screen shows a grid of group icons. Click an icon to open its group; the group's first tool (or the one you used last) opens. The menu in the top bar leads to the favorites, the formula search, the component search, all notes, the settings and the About page.

<subtitle>The side bar</subtitle>
In a group, the list on the left holds its tools: click one to open it. The buttons of the side bar act on the open tool:
<_bullet>the star marks the tool as a favorite (click again to unmark it);</_bullet>
<_bullet>the folder opens the saved calculations of the tool;</_bullet>
<_bullet>the note opens the notes of the tool;</_bullet>
<_bullet>the example button (Fx) fills in the tool's example values;</_bullet>
<_bullet>ⓘ shows the tool's own information text: what it computes, its formulas, their limits and a worked example;</_bullet>
<_bullet>the PDF button, where there is one, opens the datasheet.</_bullet>

<subtitle>Typing values with units</subtitle>
Click a field and type the number. The unit button beside the field sets its unit (for example Ω, kΩ or MΩ); the result's unit button chooses the unit the result is shown in. Fields of resistors, capacitors and inductors also offer the E series (the slider then steps through its standard values) and a tolerance. Every value is stored at once, and the results are computed again after each change; with the touch keyboards (option --touch) each field opens its own keyboard with pages for units, E series and tolerances.

<subtitle>Saved calculations</subtitle>
The folder button opens "Saved calculations": "Save" keeps the current values under a name, a click on a saved calculation loads it again, and "Edit" lets you rename or delete them.

<subtitle>Notes</subtitle>
The note button opens "Notes for this tool": write text, or a drawing, and give it a project name. "All saved notes" in the menu lists the notes of all tools and can filter them by project.

<subtitle>Favorites</subtitle>
Tools marked with the star appear under "Favorites" in the menu, in the order you marked them; click one to open it. "Delete All Favorites" clears the list.

<subtitle>Search</subtitle>
"Formula Search" finds a tool by a word of its name or its formula and opens it ("OPEN TOOL"). "Component Search" searches the component database of resistors, capacitors, inductors and ICs.
""", """
<title>Kurzanleitung</title>
Ohmquill ist eine Werkbank aus Rechnern, Schaltungsdemonstrationen, Referenzseiten und Bauteillisten, nach Themen gruppiert.

<subtitle>Der Hauptbildschirm</subtitle>
Der Hauptbildschirm zeigt ein Raster aus Gruppensymbolen. Ein Klick auf ein Symbol öffnet die Gruppe mit ihrem ersten (oder zuletzt benutzten) Werkzeug. Das Menü in der oberen Leiste führt zu den Favoriten, der Formelsuche, der Bauteilsuche, allen Notizen, den Einstellungen und der Seite „Über“.

<subtitle>Die Seitenleiste</subtitle>
In einer Gruppe enthält die Liste links ihre Werkzeuge: ein Klick öffnet eines. Die Knöpfe der Seitenleiste wirken auf das offene Werkzeug:
<_bullet>der Stern markiert das Werkzeug als Favorit (ein zweiter Klick hebt das auf);</_bullet>
<_bullet>der Ordner öffnet die gespeicherten Berechnungen des Werkzeugs;</_bullet>
<_bullet>die Notiz öffnet die Notizen des Werkzeugs;</_bullet>
<_bullet>der Beispielknopf (Fx) setzt die Beispielwerte des Werkzeugs ein;</_bullet>
<_bullet>ⓘ zeigt den Infotext des Werkzeugs: was es berechnet, seine Formeln, ihre Grenzen und ein durchgerechnetes Beispiel;</_bullet>
<_bullet>der PDF-Knopf, wo vorhanden, öffnet das Datenblatt.</_bullet>

<subtitle>Werte mit Einheiten eingeben</subtitle>
Ein Feld anklicken und die Zahl eintippen. Der Einheitenknopf neben dem Feld setzt seine Einheit (etwa Ω, kΩ oder MΩ); der Einheitenknopf eines Ergebnisses wählt die Einheit, in der es erscheint. Felder für Widerstände, Kondensatoren und Spulen bieten zudem die E-Reihe (der Schieberegler läuft dann durch ihre Normwerte) und eine Toleranz. Jeder Wert wird sofort gespeichert, und die Ergebnisse werden nach jeder Änderung neu berechnet; mit den Touch-Tastaturen (Option --touch) öffnet jedes Feld seine eigene Tastatur mit Seiten für Einheiten, E-Reihen und Toleranzen.

<subtitle>Gespeicherte Berechnungen</subtitle>
Der Ordnerknopf öffnet „Gespeicherte Berechnungen“: „Speichern“ behält die aktuellen Werte unter einem Namen, ein Klick auf eine gespeicherte Berechnung lädt sie wieder, und „Bearbeiten“ erlaubt Umbenennen und Löschen.

<subtitle>Notizen</subtitle>
Der Notizknopf öffnet „Notizen zu diesem Tool“: Text oder eine Zeichnung schreiben und einem Projekt zuordnen. „Alle gespeicherten Notizen“ im Menü listet die Notizen aller Werkzeuge und kann nach Projekt filtern.

<subtitle>Favoriten</subtitle>
Mit dem Stern markierte Werkzeuge erscheinen unter „Favoriten“ im Menü, in der Reihenfolge der Markierung; ein Klick öffnet eines. „Alle Favoriten Löschen“ leert die Liste.

<subtitle>Suche</subtitle>
„Formelsuche“ findet ein Werkzeug über ein Wort seines Namens oder seiner Formel und öffnet es („TOOL ÖFFNEN“). „Bauteil Suche“ durchsucht die Bauteildatenbank aus Widerständen, Kondensatoren, Spulen und ICs.
""")

# The quick guide shown by the information button of the main screen.

MANUAL = ("""
<title>Quick Guide</title>
The main screen shows the forty tool groups on two pages. Turn the pages with the dots at the bottom, the arrow keys or the mouse wheel.

<subtitle>The main screen</subtitle>
<_bullet>Click a group to open it; it opens with the tool you used last. The back button at the top left returns to the main screen.</_bullet>
<_bullet>The star at the top left of the main screen opens your favorites.</_bullet>
<_bullet>The menu button at the top right opens the side menu: documents, components, the formula search, settings, the tutorial, the about page and all notes.</_bullet>

<subtitle>The side bar</subtitle>
Inside a group the menu button opens the group's side bar with its tools; click one to open it. Its buttons act on the open tool:
<_bullet>the star marks the tool as a favorite (click again to unmark it);</_bullet>
<_bullet>the folder opens the saved calculations;</_bullet>
<_bullet>the note opens the notes of the tool;</_bullet>
<_bullet>Fx loads the tool's example values;</_bullet>
<_bullet>ⓘ shows the tool's own information: what it computes, its formulas and their limits, and a worked example;</_bullet>
<_bullet>the PDF button, where there is one, opens the datasheet.</_bullet>

<subtitle>Typing values with units</subtitle>
Click a field and type the number. The unit button beside the field sets its unit (for example Ω, kΩ or MΩ); the unit button of a result chooses the unit it is shown in. Fields of resistors, capacitors and inductors also offer an E series, whose standard values the slider steps through, and a tolerance. Every value you enter is stored at once and the results are computed again after each change; a tool opens again as you left it.

<subtitle>Saved calculations</subtitle>
The folder opens "Saved calculations": "Save" keeps the current values under a name, a click on a saved calculation loads it again, and "Edit" renames or deletes them.

<subtitle>Notes</subtitle>
The note button opens "Notes for this tool": a text or a drawing, filed under a project. "Notes" in the side menu lists the notes of all tools and filters them by project.

<subtitle>Favorites</subtitle>
Tools marked with the star appear under "Favorites" in the order you marked them; click one to open it. "Delete All Favorites" empties the list.

<subtitle>Search</subtitle>
"Formulas" in the side menu opens the formula search: type a word and open the tool it finds with "OPEN TOOL". "Components" opens the component database of your own resistors, capacitors, inductors and ICs.

<bold>Settings</bold>
Language, resistor symbol (US or EU), the letter for voltages (V or U), light or dark appearance, the preferred E-series and tolerance, and the number of fraction digits of the results apply to the whole app.

<subtitle>The tutorial on the web opens in your browser.</subtitle>
""", """
<title>Kurzanleitung</title>
Der Hauptbildschirm zeigt die vierzig Werkzeuggruppen auf zwei Seiten. Geblättert wird mit den Punkten am unteren Rand, den Pfeiltasten oder dem Mausrad.

<subtitle>Der Hauptbildschirm</subtitle>
<_bullet>Ein Klick auf eine Gruppe öffnet sie mit dem zuletzt benutzten Werkzeug. Der Zurück-Knopf oben links führt zum Hauptbildschirm zurück.</_bullet>
<_bullet>Der Stern oben links auf dem Hauptbildschirm öffnet deine Favoriten.</_bullet>
<_bullet>Der Menü-Knopf oben rechts öffnet das Seitenmenü: Dokumente, Bauteile, die Formelsuche, Einstellungen, das Tutorial, die Info-Seite und alle Notizen.</_bullet>

<subtitle>Die Seitenleiste</subtitle>
In einer Gruppe öffnet der Menü-Knopf die Seitenleiste der Gruppe mit ihren Werkzeugen; ein Klick öffnet eines. Ihre Knöpfe wirken auf das offene Werkzeug:
<_bullet>der Stern markiert das Werkzeug als Favorit (ein zweiter Klick hebt das auf);</_bullet>
<_bullet>der Ordner öffnet die gespeicherten Berechnungen;</_bullet>
<_bullet>die Notiz öffnet die Notizen zum Werkzeug;</_bullet>
<_bullet>Fx lädt die Beispielwerte des Werkzeugs;</_bullet>
<_bullet>ⓘ zeigt die Infos zum Werkzeug: was es berechnet, seine Formeln und ihre Grenzen und ein durchgerechnetes Beispiel;</_bullet>
<_bullet>der PDF-Knopf, wo vorhanden, öffnet das Datenblatt.</_bullet>

<subtitle>Werte mit Einheiten eingeben</subtitle>
Ein Feld anklicken und die Zahl eintippen. Der Einheitenknopf neben dem Feld setzt seine Einheit (etwa Ω, kΩ oder MΩ); der Einheitenknopf eines Ergebnisses wählt die Einheit, in der es erscheint. Felder für Widerstände, Kondensatoren und Spulen bieten zudem eine E-Reihe, durch deren Normwerte der Schieberegler läuft, und eine Toleranz. Jeder eingegebene Wert wird sofort gespeichert, und die Ergebnisse werden nach jeder Änderung neu berechnet; ein Werkzeug öffnet sich wieder so, wie du es verlassen hast.

<subtitle>Gespeicherte Berechnungen</subtitle>
Der Ordner öffnet „Gespeicherte Berechnungen“: „Speichern“ behält die aktuellen Werte unter einem Namen, ein Klick auf eine gespeicherte Berechnung lädt sie wieder, und „Bearbeiten“ benennt sie um oder löscht sie.

<subtitle>Notizen</subtitle>
Der Notizknopf öffnet „Notizen zu diesem Tool“: ein Text oder eine Zeichnung, einem Projekt zugeordnet. „Notizen“ im Seitenmenü listet die Notizen aller Werkzeuge und filtert sie nach Projekt.

<subtitle>Favoriten</subtitle>
Mit dem Stern markierte Werkzeuge erscheinen unter „Favoriten“ in der Reihenfolge der Markierung; ein Klick öffnet eines. „Alle Favoriten Löschen“ leert die Liste.

<subtitle>Suche</subtitle>
„Formeln“ im Seitenmenü öffnet die Formelsuche: ein Wort eintippen und das gefundene Werkzeug mit „TOOL ÖFFNEN“ öffnen. „Bauteile“ öffnet die Bauteildatenbank deiner eigenen Widerstände, Kondensatoren, Spulen und ICs.

<bold>Einstellungen</bold>
Sprache, Widerstandssymbol (US oder EU), das Formelzeichen für Spannungen (V oder U), helles oder dunkles Erscheinungsbild, die bevorzugte E-Reihe und Toleranz sowie die Anzahl der Nachkommastellen der Ergebnisse gelten für die ganze App.

<subtitle>Das Tutorial im Web öffnet sich in deinem Browser.</subtitle>
""")

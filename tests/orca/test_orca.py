#!/usr/bin/python3
"""What Orca says while the program is used by keys alone.

Runs the program and Orca in a desktop session of their own (see
orca_sitzung.py) and checks the words Orca spoke: a save, a drop-down's
value on focus and after Down, a refused export, the year's figures, and the
start page of a damaged file. Skipped (exit code 77) where Orca or the
session's tools are not installed; scripts/install-deps brings them.
"""

import argparse
import contextlib
import datetime
import os
import signal
import sqlite3
import sys
import unittest
import zoneinfo

# The source tree gets no byte-code folder from the test.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import orca_sitzung  # noqa: E402

PROGRAMM = None
SCHEMA = None
BERLIN = zoneinfo.ZoneInfo("Europe/Berlin")


def ms(jahr, monat, tag, stunde, minute=0):
    return int(datetime.datetime(jahr, monat, tag, stunde, minute, tzinfo=BERLIN).timestamp() * 1000)


def fuelle(dokumente):
    """One user, one employer, two pay rates (the first the default) and
    three services of 2025."""
    db = sqlite3.connect(os.path.join(dokumente, "tavikdienste.db"))
    with open(SCHEMA, encoding="utf-8") as f:
        db.executescript(f.read())
    db.execute("INSERT INTO Benutzer (benutzer_id, name, vorname, nachname, strasse, ort, pruefung, "
               "stundenSatz, benutzer_default) VALUES (1, 'Anna Berg', 'Anna', 'Berg', 'Lindenweg 3', "
               "'Tavik', 'C-Prüfung', 20.0, 1)")
    db.execute("INSERT INTO Gemeinde (gemeinde_id, name, km, bemerkung, gemeindedefault) "
               "VALUES (1, 'St. Marien', '12', '', 1)")
    db.executemany("INSERT INTO EntgeltTabelle (entgelt_id, gruppe, artDesDienstes, stundenFaktor, "
                   "entgeltDefault) VALUES (?, ?, ?, ?, ?)",
                   [(1, "A", "Hauptgottesdienst", 3.0, 1), (2, "D", "Trauung", 2.25, 0)])
    for tag in (2, 9, 16):
        von, bis = ms(2025, 3, tag, 10), ms(2025, 3, tag, 11)
        db.execute("INSERT INTO Dienste (benutzer_id, gemeinde_id, entgelt_id, datum_von, datum_bis, "
                   "stundenGenau, km, bemerkung) VALUES (1, 1, 1, ?, ?, ?, '12', '')",
                   (von, bis, bis - von))
    db.commit()
    db.close()


class OrcaHoert(unittest.TestCase):
    @contextlib.contextmanager
    def sitzung(self):
        try:
            with orca_sitzung.Sitzung(PROGRAMM) as s:
                yield s
        except orca_sitzung.AndererOrca as grund:
            self.skipTest(str(grund))

    def test_aufnehmen_exportieren_uebersicht(self):
        with self.sitzung() as s:
            fuelle(s.dokumente)
            s.starte_programm()
            # The home screen's first field is heard as the window opens.
            s.hoere("Dienstbeginn")

            # The chosen pay rate on focus, the next one after Down.
            s.bis_gehoert("shift+Tab", "Vergütungstabelle")
            s.hoere("A | Hauptgottesdienst")
            s.taste("Down")
            s.hoere("D | Trauung")

            s.bis_gehoert("Tab", "Dienstbeginn")
            s.tippe("01.04.2025 09:00")
            s.bis_gehoert("Tab", "Dienstende")
            s.tippe("10:00")
            s.marke()
            s.taste("ctrl+s")
            # Spoken the first time, not only from the second on.
            s.hoere("Diensteinsatz wurde gespeichert")
            # A field's text is read to its last character (the employer's 12 km).
            s.bis_gehoert("Tab", "Entfernungskilometer")
            s.hoere("12 ausgewählt")

            # An export with no employer ticked is refused aloud.
            s.taste("ctrl+e")
            s.hoere("Erstellen von Export")
            s.bis_gehoert("Tab", "Daten exportieren")
            s.taste("Return")
            s.hoere("Es wurde kein Dienstgeber ausgewählt.")
            # Back on the home screen, where the keyboard was.
            s.taste("Escape")
            s.hoere("Dienstbeginn")

            # The year's figures by title and value: four services now.
            s.taste("ctrl+j")
            s.hoere("Jahresübersicht")
            s.bis_gehoert("Tab", "Diensteinsätze: 4")
            s.bis_gehoert("Tab", "Stunden: 11,25")

    def test_startseite_einer_beschaedigten_datei(self):
        with self.sitzung() as s:
            with open(os.path.join(s.dokumente, "tavikdienste.db"), "wb") as f:
                f.write(b"x" * 8192)
            s.starte_programm()
            # Read as a dialog: its title and explanation, then its first button.
            s.hoere("Tavik-Dienste kann nicht starten Dialog")
            s.hoere("Datensicherungen … Druckknopf")


def main():
    global PROGRAMM, SCHEMA
    argumente = argparse.ArgumentParser()
    argumente.add_argument("--programm", required=True)
    argumente.add_argument("--schema", required=True)
    bekannt, rest = argumente.parse_known_args()
    PROGRAMM, SCHEMA = bekannt.programm, bekannt.schema
    fehlt = orca_sitzung.fehlende_werkzeuge()
    if fehlt:
        print("SKIPPED: what Orca says cannot be checked here, missing: " + ", ".join(fehlt)
              + " (scripts/install-deps installs orca, speech-dispatcher, xvfb, openbox, xdotool)")
        return 77
    # Stopped from outside, the session still ends its processes.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
    programm = unittest.main(argv=[sys.argv[0]] + rest, exit=False, verbosity=2)
    ergebnis = programm.result
    if ergebnis.wasSuccessful() and len(ergebnis.skipped) == ergebnis.testsRun:
        print("SKIPPED: " + ergebnis.skipped[0][1])
        return 77
    return 0 if ergebnis.wasSuccessful() else 1


if __name__ == "__main__":
    sys.exit(main())

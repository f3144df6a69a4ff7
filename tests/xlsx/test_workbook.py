"""The pay statement workbook as a spreadsheet program reads it.

Builds a database from the real schema script, runs `tavikdienste-export xlsx`
and reads the workbook back with openpyxl (formulas and their cached values).
"""

import argparse
import datetime
import os
import re
import sqlite3
import subprocess
import sys
import tempfile
import unittest
import zipfile

import openpyxl

EXPORT = None
SCHEMA = None
REFERENZ = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "referenz")

WAEHRUNG = "#,##0.00 [$€-407];[RED]-#,##0.00 [$€-407]"
GRAU = "FFC0C0C0"
LINIE = "_" * 41
LANGER_NAME = "Evangelische Kirchengemeinde St Nikolaus"  # 40 characters
NIKOLAI = "Evangelisch-Lutherische Kirchengemeinde Sankt Nikolai"
PETRI = "Evangelisch-Lutherische Kirchengemeinde Sankt Petri"


def ms(*teile):
    """Milliseconds of a local date-time, as the service forms store them."""
    return int(datetime.datetime(*teile).timestamp() * 1000)


def baue_datenbank(pfad):
    db = sqlite3.connect(pfad)
    with open(SCHEMA, encoding="utf-8") as f:
        db.executescript(f.read())
    db.executemany(
        "INSERT INTO Benutzer (benutzer_id, name, strasse, ort, pruefung, stundenSatz) VALUES (?,?,?,?,?,?)",
        [
            (1, "Anna Orgel", "Kirchweg 3", "12345 Tavik", "C-Prüfung", 20.0),
            (2, "Ohne Satz", "Weg 1", "Ort", None, None),
            (3, "Ohne Dienste", "", "", "", 10.0),
        ],
    )
    gemeinden = [
        (1, "St. Peter", "Fahrtkosten pauschal"),
        (2, "Maria-Hilf", None),
        (3, "Ökumene", ""),
        (4, "Maria Hilf", "zweiter Block"),
        (5, LANGER_NAME, ""),
        (6, "Tabelle1", ""),
        (7, "???", ""),
        (8, "MARIA HILF", ""),
        (9, "Nur 2023", ""),
        (10, "Ohne Dienste", ""),
        (11, NIKOLAI, ""),
        (12, PETRI, ""),
    ]
    db.executemany("INSERT INTO Gemeinde (gemeinde_id, name, vereinbarung) VALUES (?,?,?)", gemeinden)
    db.executemany(
        "INSERT INTO EntgeltTabelle (entgelt_id, gruppe, artDesDienstes, stundenFaktor, entgeltDefault) VALUES (?,?,?,?,0)",
        [(1, "A", "Hauptgottesdienst mit Abendmahl", 3.0), (2, "B", "Predigtgottesdienst", 2.0), (3, "C", "Andacht", 1.0)],
    )
    dienste = [
        # user, employer, rate, start, end, km
        (1, 1, 1, ms(2024, 3, 10, 10, 0), ms(2024, 3, 10, 11, 0), "12,5"),
        (1, 1, 2, ms(2024, 3, 3, 9, 30), ms(2024, 3, 3, 10, 30), ""),
        (1, 1, 2, ms(2024, 3, 31, 23, 0), ms(2024, 4, 1, 0, 30), "7"),  # ends after March
        (1, 1, 3, ms(2024, 2, 1, 18, 0), ms(2024, 2, 1, 19, 0), "etwa 5"),
        (1, 2, 2, ms(2024, 3, 5, 10, 0), ms(2024, 3, 5, 11, 0), "3"),
        (1, 2, 3, ms(2024, 3, 6, 10, 0), ms(2024, 3, 6, 11, 0), "3"),
        (1, 3, 3, ms(2024, 3, 7, 10, 0), ms(2024, 3, 7, 11, 0), ""),
        (1, 4, 1, ms(2024, 3, 8, 10, 0), ms(2024, 3, 8, 11, 0), "4,25"),
        (1, 5, 3, ms(2024, 3, 9, 10, 0), ms(2024, 3, 9, 11, 0), ""),
        (1, 6, 3, ms(2024, 3, 9, 12, 0), ms(2024, 3, 9, 13, 0), ""),
        (1, 7, 3, ms(2024, 3, 9, 14, 0), ms(2024, 3, 9, 15, 0), ""),
        (1, 8, 2, ms(2024, 3, 9, 16, 0), ms(2024, 3, 9, 17, 0), ""),
        (1, 9, 2, ms(2023, 6, 1, 10, 0), ms(2023, 6, 1, 11, 0), ""),
        (1, 9, 1, ms(2023, 12, 31, 23, 0), ms(2024, 1, 1, 0, 30), ""),  # New Year's Eve into 2024
        (1, 11, 1, ms(2024, 3, 9, 10, 0), ms(2024, 3, 9, 11, 0), ""),
        (1, 12, 2, ms(2024, 3, 9, 10, 0), ms(2024, 3, 9, 11, 0), ""),
        (1, 12, 3, ms(2024, 3, 16, 10, 0), ms(2024, 3, 16, 11, 0), ""),
        (2, 1, 1, ms(2024, 3, 10, 10, 0), ms(2024, 3, 10, 11, 0), ""),
    ]
    db.executemany(
        "INSERT INTO Dienste (benutzer_id, gemeinde_id, entgelt_id, datum_von, datum_bis, stundenGenau, km, bemerkung) "
        "VALUES (?,?,?,?,?,?,?, 'Bemerkung')",
        [(b, g, e, v, bis, bis - v, km) for (b, g, e, v, bis, km) in dienste],
    )
    db.commit()
    db.close()


class Export:
    """One run of the export command and the workbook it wrote."""

    def __init__(self, ordner, datenbank, *argumente, name="abrechnung.xlsx"):
        self.pfad = os.path.join(ordner, name)
        befehl = [EXPORT, "xlsx", "--db", datenbank, *argumente, "--out", self.pfad]
        self.lauf = subprocess.run(befehl, capture_output=True, text=True)

    def mappen(self):
        if self.lauf.returncode != 0:
            raise AssertionError(f"export failed: {self.lauf.stderr}")
        return openpyxl.load_workbook(self.pfad), openpyxl.load_workbook(self.pfad, data_only=True)


def angezeigte_breite(ws, spalte):
    """Column width as Excel shows it: the stored width less the cell padding, in whole pixels."""
    gespeichert = ws.column_dimensions[spalte].width
    return (round(gespeichert * 7) - 5) / 7


class WorkbookTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.db = os.path.join(cls.tmp.name, "tavikdienste.db")
        baue_datenbank(cls.db)

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def export(self, *argumente, name="abrechnung.xlsx"):
        return Export(self.tmp.name, self.db, *argumente, name=name)

    def gemeinde_reihenfolge(self, benutzer):
        """Ids of the user's employers in the order the export screen lists them: ascending."""
        db = sqlite3.connect(self.db)
        zeilen = db.execute(
            "SELECT DISTINCT g.gemeinde_id FROM Gemeinde AS g, Dienste AS d "
            "WHERE d.benutzer_id = ? AND d.gemeinde_id = g.gemeinde_id ORDER BY g.gemeinde_id",
            (benutzer,),
        ).fetchall()
        db.close()
        return [z[0] for z in zeilen]

    # -- one employer, every service ------------------------------------------------

    def test_sheet_layout_values_and_styles(self):
        formeln, werte = self.export("--benutzer", "1", "--gemeinde", "1").mappen()
        self.assertEqual(formeln.sheetnames, ["St. Peter"])
        ws, wv = formeln["St. Peter"], werte["St. Peter"]

        # Heading: the user's address merged on three lines, the grey labels.
        self.assertEqual(ws["A1"].value, "Anna Orgel\nKirchweg 3\n12345 Tavik")
        self.assertTrue(ws["A1"].alignment.wrap_text)
        self.assertEqual({str(r) for r in ws.merged_cells.ranges}, {"A1:C3", "E1:G1"})
        self.assertEqual(ws["E1"].value, "Organistenabrechnung für:")
        for zelle, text in [("F2", "Jahr:"), ("F3", "Monat:"), ("F4", "Tarifgruppe:"),
                            ("F5", "Stundensatz:"), ("F6", "Kilometersatz:")]:
            self.assertEqual(ws[zelle].value, text)
        for zelle in ["E1", "F2", "F3", "F4", "F5", "F6"]:
            self.assertEqual(ws[zelle].fill.fill_type, "solid", zelle)
            self.assertEqual(ws[zelle].fill.fgColor.rgb, GRAU, zelle)
        self.assertNotEqual(ws["G2"].fill.fill_type, "solid")
        self.assertEqual(ws["G2"].value, datetime.date.today().year)
        self.assertEqual(ws["G2"].number_format, "0")
        self.assertIsNone(ws["G3"].value)
        self.assertEqual(ws["G4"].value, "C-Prüfung")
        self.assertEqual(ws["G5"].value, 20.0)
        self.assertEqual(ws["G5"].number_format, WAEHRUNG)
        self.assertIsNone(ws["G6"].value)
        self.assertEqual(ws["A5"].value, "St. Peter")
        self.assertEqual(ws["A8"].value, "Besondere Vereinbarungen:")
        self.assertEqual(ws["A9"].value, "Fahrtkosten pauschal")
        self.assertEqual([c.value for c in ws[11]],
                         ["Datum", "Ort", "Art des Gottesdienstes", "Anmerkung", "Stunden", "Wert", "km", "Wert"])

        # Services by start, as a parish office reads them; hours are the
        # rate's factor, F its value, D the remark.
        erwartet = [
            (datetime.datetime(2024, 2, 1), "C | Andacht", 1.0, 20.0, "etwa 5"),
            (datetime.datetime(2024, 3, 3), "B | Predigtgottesdienst", 2.0, 40.0, 0.0),
            (datetime.datetime(2024, 3, 10), "A | Hauptgottesdienst mit Abendmahl", 3.0, 60.0, 12.5),
            (datetime.datetime(2024, 3, 31), "B | Predigtgottesdienst", 2.0, 40.0, 7.0),
        ]
        for k, (datum, art, stunden, wert, km) in enumerate(erwartet):
            r = 12 + k
            with self.subTest(zeile=r):
                self.assertEqual(ws[f"A{r}"].value, datum)
                self.assertEqual(ws[f"A{r}"].number_format, "mm-dd-yy")  # built-in format 14
                self.assertIsNone(ws[f"B{r}"].value)
                self.assertEqual(ws[f"C{r}"].value, art)
                self.assertEqual(ws[f"D{r}"].value, "Bemerkung")
                self.assertEqual(ws[f"E{r}"].value, stunden)
                self.assertEqual(ws[f"E{r}"].number_format, "0.00")
                self.assertEqual(ws[f"F{r}"].value, f"=E{r}*G5")
                self.assertEqual(wv[f"F{r}"].value, wert)
                self.assertEqual(ws[f"F{r}"].number_format, WAEHRUNG)
                self.assertEqual(ws[f"G{r}"].value, km)
                if isinstance(km, float):
                    self.assertEqual(ws[f"G{r}"].number_format, "0.00")
                # Without a km rate the km value stays empty.
                self.assertIsNone(ws[f"H{r}"].value)

        # Total of the hours, then the closing and signature rows.
        self.assertEqual(ws["D16"].value, "Summe:")
        self.assertEqual(ws["D16"].alignment.horizontal, "center")
        self.assertEqual(ws["D16"].fill.fgColor.rgb, GRAU)
        self.assertEqual(ws["E16"].value, "=SUM(E12:E15)")
        self.assertEqual(wv["E16"].value, 8.0)
        self.assertEqual(ws["E16"].number_format, "0.00")
        # Beside it the amount: the sum of the "Wert" column, in euro.
        self.assertEqual(ws["F16"].value, "=SUM(F12:F15)")
        self.assertEqual(wv["F16"].value, 160.0)
        self.assertEqual(ws["F16"].number_format, WAEHRUNG)
        self.assertIsNone(ws["H16"].value)
        self.assertEqual(ws["A18"].value, "Für die Richtigkeit:")
        self.assertEqual(ws["D18"].value, "Zur Zahlung angewiesen:")
        self.assertEqual((ws["A21"].value, ws["D21"].value), (LINIE, LINIE))
        self.assertEqual(ws["A22"].value, "Unterschrift Organist/Organistin")
        self.assertEqual(ws["D22"].value, "Unterschrift Pfarrer/Pfarrerin")
        self.assertEqual(ws.max_row, 22)

        # D holds the remarks.
        for spalte, breite in [("A", 11.5), ("B", 4.5), ("C", 21.5), ("D", 20.0), ("G", 10.0)]:
            self.assertAlmostEqual(angezeigte_breite(ws, spalte), breite, delta=0.15, msg=spalte)
        self.assertGreaterEqual(angezeigte_breite(ws, "F"), len("Kilometersatz:"))

    def test_period_keeps_services_by_their_start(self):
        formeln, werte = self.export("--benutzer", "1", "--gemeinde", "1",
                                     "--von", "2024-03-01T00:00", "--bis", "2024-03-31T23:59").mappen()
        ws = formeln["St. Peter"]
        # The service of 31 March ends on 1 April and still belongs to March;
        # the one of February starts too early. The period is one month: it
        # names the month.
        self.assertEqual([ws[f"A{r}"].value for r in (12, 13, 14)],
                         [datetime.datetime(2024, 3, 3), datetime.datetime(2024, 3, 10),
                          datetime.datetime(2024, 3, 31)])
        self.assertEqual(ws["G3"].value, "März 2024")
        self.assertEqual(ws["D15"].value, "Summe:")
        self.assertEqual(ws["E15"].value, "=SUM(E12:E14)")
        self.assertEqual(werte["St. Peter"]["E15"].value, 7.0)

    def test_service_across_new_year_belongs_to_the_year_it_starts_in(self):
        jahre = {}
        for jahr in (2023, 2024):
            formeln, _ = self.export("--benutzer", "1", "--gemeinde", "9",
                                     "--von", f"{jahr}-01-01T00:00", "--bis", f"{jahr}-12-31T23:59",
                                     name=f"jahr{jahr}.xlsx").mappen()
            ws = formeln["Nur 2023"]
            zeilen = []
            r = 12
            while ws[f"D{r}"].value != "Summe:":
                zeilen.append((ws[f"A{r}"].value, ws[f"C{r}"].value))
                r += 1
            jahre[jahr] = zeilen
        self.assertEqual(jahre[2023], [(datetime.datetime(2023, 6, 1), "B | Predigtgottesdienst"),
                                       (datetime.datetime(2023, 12, 31), "A | Hauptgottesdienst mit Abendmahl")])
        self.assertEqual(jahre[2024], [])

    def test_year_is_that_of_a_period_within_one_year(self):
        # Last year's statement made in January names last year; a period over
        # New Year, or one without an end, keeps the year of the export day.
        heute = datetime.date.today().year
        for argumente, jahr in [
            (("--von", "2023-01-01T00:00", "--bis", "2023-12-31T23:59"), 2023),
            (("--von", "2023-12-01T00:00", "--bis", "2024-01-31T23:59"), heute),
            (("--von", "2023-01-01T00:00"), heute),
            ((), heute),
        ]:
            with self.subTest(argumente=argumente):
                formeln, _ = self.export("--benutzer", "1", "--gemeinde", "9", *argumente,
                                         name="jahr.xlsx").mappen()
                self.assertEqual(formeln["Nur 2023"]["G2"].value, jahr)

    def test_sheet_without_services_in_period_totals_zero(self):
        formeln, werte = self.export("--benutzer", "1", "--gemeinde", "9", "--von", "2024-01-01T00:00").mappen()
        ws = formeln["Nur 2023"]
        self.assertEqual(ws["D12"].value, "Summe:")
        # A plain 0: the rule's range E12:E11 would take in the total's own cell.
        self.assertEqual(ws["E12"].value, 0)
        self.assertEqual(werte["Nur 2023"]["E12"].value, 0)
        self.assertEqual(ws["E12"].number_format, "0.00")
        self.assertEqual(ws["F12"].value, 0)
        self.assertEqual(ws["F12"].number_format, WAEHRUNG)
        self.assertEqual(ws["A18"].value, "Unterschrift Organist/Organistin")

    def test_user_without_rate_or_exam(self):
        formeln, werte = self.export("--benutzer", "2", "--gemeinde", "1").mappen()
        ws = formeln["St. Peter"]
        self.assertEqual(ws["G5"].value, 0.0)
        self.assertIsNone(ws["G4"].value)
        self.assertEqual(werte["St. Peter"]["F12"].value, 0.0)

    # -- several employers ----------------------------------------------------------

    def test_sheets_follow_the_employer_list_with_their_names(self):
        ids = [1, 2, 3, 5, 6, 7]
        # Given in reverse: the order is the list's, not the command line's.
        formeln, _ = self.export("--benutzer", "1", "--gemeinde", ",".join(map(str, reversed(ids)))).mappen()
        namen = {1: "St. Peter", 2: "Maria Hilf", 3: " kumene", 5: LANGER_NAME[:31],
                 6: "Tabelle1", 7: "Dienstgeber 7"}
        erwartet = [namen[i] for i in self.gemeinde_reihenfolge(1) if i in ids]
        self.assertEqual(formeln.sheetnames, erwartet)
        self.assertEqual(len(LANGER_NAME), 40)
        # The employer's name stands in the sheet as stored.
        self.assertEqual(formeln[" kumene"]["A5"].value, "Ökumene")
        self.assertEqual(formeln["Tabelle1"]["A5"].value, "Tabelle1")

    def test_equal_sheet_names_share_one_sheet_block_below_block(self):
        formeln, werte = self.export("--benutzer", "1", "--gemeinde", "2,4").mappen()
        self.assertEqual(formeln.sheetnames, ["Maria Hilf"])
        ws, wv = formeln.worksheets[0], werte.worksheets[0]
        reihenfolge = [i for i in self.gemeinde_reihenfolge(1) if i in (2, 4)]
        dienste = {2: 2, 4: 1}
        namen = {2: "Maria-Hilf", 4: "Maria Hilf"}

        start = 1
        merges = set()
        for gid in reihenfolge:
            n = dienste[gid]
            with self.subTest(gemeinde=gid, start=start):
                if start > 1:
                    # Two empty rows between the blocks.
                    for r in (start - 2, start - 1):
                        self.assertTrue(all(c.value is None for c in ws[r]), r)
                self.assertEqual(ws[f"E{start}"].value, "Organistenabrechnung für:")
                self.assertEqual(ws[f"E{start}"].fill.fgColor.rgb, GRAU)
                self.assertEqual(ws[f"A{start}"].value, "Anna Orgel\nKirchweg 3\n12345 Tavik")
                self.assertEqual(ws[f"A{start + 4}"].value, namen[gid])
                self.assertEqual(ws[f"G{start + 4}"].number_format, WAEHRUNG)
                erste, letzte = start + 11, start + 10 + n
                for r in range(erste, letzte + 1):
                    self.assertEqual(ws[f"F{r}"].value, f"=E{r}*G{start + 4}")
                    self.assertEqual(wv[f"F{r}"].value, ws[f"E{r}"].value * 20.0)
                self.assertEqual(ws[f"D{letzte + 1}"].value, "Summe:")
                self.assertEqual(ws[f"E{letzte + 1}"].value, f"=SUM(E{erste}:E{letzte})")
                self.assertEqual(ws[f"A{letzte + 7}"].value, "Unterschrift Organist/Organistin")
            merges |= {f"A{start}:C{start + 2}", f"E{start}:G{start}"}
            start += 18 + n + 2
        self.assertEqual({str(r) for r in ws.merged_cells.ranges}, merges)
        self.assertEqual(ws.max_row, start - 3)
        # The first block is the one the rules name: E12 and its formula against G5.
        self.assertEqual(ws["F12"].value, "=E12*G5")

    def test_names_equal_only_by_cut_or_case_get_their_own_sheets(self):
        ids = [2, 8, 11, 12]
        formeln, _ = self.export("--benutzer", "1", "--gemeinde", ",".join(map(str, ids))).mappen()
        reihenfolge = [i for i in self.gemeinde_reihenfolge(1) if i in ids]
        gestellt = {2: "Maria-Hilf", 8: "MARIA HILF", 11: NIKOLAI, 12: PETRI}
        self.assertEqual(len(formeln.sheetnames), 4)
        # Each sheet holds exactly one employer's block, in the list's order.
        self.assertEqual([ws["A5"].value for ws in formeln.worksheets], [gestellt[i] for i in reihenfolge])
        dienste = {2: 2, 8: 1, 11: 1, 12: 2}
        for ws, gid in zip(formeln.worksheets, reihenfolge):
            with self.subTest(blatt=ws.title):
                self.assertLessEqual(len(ws.title), 31)
                self.assertEqual(ws.max_row, 18 + dienste[gid])
        erste_maria = min(reihenfolge.index(2), reihenfolge.index(8))
        zweite_maria = max(reihenfolge.index(2), reihenfolge.index(8))
        self.assertEqual(formeln.worksheets[zweite_maria].title.lower(), "maria hilf (2)")
        self.assertEqual(formeln.worksheets[erste_maria].title.lower(), "maria hilf")
        erste, zweite = sorted([reihenfolge.index(11), reihenfolge.index(12)])
        self.assertEqual(formeln.worksheets[erste].title, "Evangelisch Lutherische Kirchen")
        self.assertEqual(formeln.worksheets[zweite].title, "Evangelisch Lutherische Kir (2)")

    # -- stored texts XML forbids, dates beyond Excel's range ---------------------------

    def test_forbidden_characters_and_far_dates_give_a_readable_workbook(self):
        pfad = os.path.join(self.tmp.name, "seltsam.db")
        db = sqlite3.connect(pfad)
        with open(SCHEMA, encoding="utf-8") as f:
            db.executescript(f.read())
        db.execute("INSERT INTO Benutzer (benutzer_id, name, strasse, ort, stundenSatz) VALUES "
                   "(1, ?, 'Weg', 'Ort', 10.0)", ("Anna\ufffe\uffff\x00Orgel\x01",))
        db.execute("INSERT INTO Gemeinde (gemeinde_id, name, vereinbarung) VALUES (1, ?, '')", ("Kirche\uffff",))
        db.execute("INSERT INTO EntgeltTabelle (entgelt_id, gruppe, artDesDienstes, stundenFaktor, entgeltDefault) "
                   "VALUES (1, 'A', 'Andacht', 1.0, 0)")
        # Noon UTC on 15 January of the year 10000, beyond what datetime can hold.
        tage = (datetime.date(9999, 12, 31) - datetime.date(1970, 1, 1)).days + 15
        von = tage * 86_400_000 + 12 * 3_600_000
        db.executemany(
            "INSERT INTO Dienste (benutzer_id, gemeinde_id, entgelt_id, datum_von, datum_bis, stundenGenau, km, bemerkung) "
            "VALUES (1, 1, 1, ?, ?, 3600000, '', ?)",
            [(von, von + 3_600_000, "mit\x00Null"), (ms(1899, 12, 30, 10, 0), ms(1899, 12, 30, 11, 0), "alt")],
        )
        db.commit()
        db.close()
        lauf = Export(self.tmp.name, pfad, "--benutzer", "1", "--gemeinde", "1", name="seltsam.xlsx")
        self.assertEqual(lauf.lauf.returncode, 0, lauf.lauf.stderr)
        _, werte = lauf.mappen()
        ws = werte.worksheets[0]
        self.assertTrue(ws.title.startswith("Kirche") and "\uffff" not in ws.title, ws.title)
        self.assertTrue(ws["A1"].value.startswith("Anna\ufffd\ufffd\ufffdOrgel\ufffd\n"), ws["A1"].value)
        texte = [c.value for zeile in ws.iter_rows() for c in zeile if isinstance(c.value, str)]
        self.assertIn("15.01.10000", texte)
        self.assertIn("30.12.1899", texte)
        self.assertFalse(any(z in t for t in texte for z in ("\ufffe", "\uffff", "\x00", "\x01")))

    # -- refusals: one line on stderr, exit code 2, nothing written ---------------------

    def test_refusals_write_nothing(self):
        fehlend = os.path.join(self.tmp.name, "gibt-es-nicht.db")
        faelle = {
            "no --out": ([EXPORT, "xlsx", "--db", self.db, "--benutzer", "1", "--gemeinde", "1"], None),
            "bad user id": ([EXPORT, "xlsx", "--db", self.db, "--benutzer", "x", "--gemeinde", "1", "--out", "{out}"], None),
            "unknown user": ([EXPORT, "xlsx", "--db", self.db, "--benutzer", "99", "--gemeinde", "1", "--out", "{out}"], None),
            "user without services": ([EXPORT, "xlsx", "--db", self.db, "--benutzer", "3", "--gemeinde", "1", "--out", "{out}"], None),
            "employer without services": ([EXPORT, "xlsx", "--db", self.db, "--benutzer", "1", "--gemeinde", "1,10", "--out", "{out}"], None),
            "missing database": ([EXPORT, "xlsx", "--db", fehlend, "--benutzer", "1", "--gemeinde", "1", "--out", "{out}"], fehlend),
            "end before start": ([EXPORT, "xlsx", "--db", self.db, "--benutzer", "1", "--gemeinde", "1",
                                  "--von", "2024-03-02T00:00", "--bis", "2024-03-01T00:00", "--out", "{out}"], None),
            "folder missing": ([EXPORT, "xlsx", "--db", self.db, "--benutzer", "1", "--gemeinde", "1",
                                "--out", os.path.join(self.tmp.name, "fehlt", "a.xlsx")], None),
            # Written there, it would be taken for a hot journal at the database's next open.
            "the database's journal": ([EXPORT, "xlsx", "--db", self.db, "--benutzer", "1", "--gemeinde", "1",
                                        "--out", self.db + "-journal"], self.db + "-journal"),
            "the database's WAL": ([EXPORT, "pdf", "--db", self.db, "--benutzer", "1", "--gemeinde", "1",
                                    "--out", self.db + "-wal"], self.db + "-wal"),
        }
        for fall, (befehl, nicht_anlegen) in faelle.items():
            with self.subTest(fall):
                out = os.path.join(self.tmp.name, f"abgelehnt-{fall.replace(' ', '-')}.xlsx")
                lauf = subprocess.run([a.replace("{out}", out) for a in befehl], capture_output=True, text=True)
                self.assertEqual(lauf.returncode, 2, lauf.stderr)
                self.assertEqual(len(lauf.stderr.strip().splitlines()), 1, lauf.stderr)
                self.assertFalse(os.path.exists(out))
                self.assertFalse(os.path.exists(os.path.join(self.tmp.name, "fehlt")))
                if nicht_anlegen:
                    self.assertFalse(os.path.exists(nicht_anlegen))

    def test_failed_export_leaves_an_existing_file_alone(self):
        vorher = self.export("--benutzer", "1", "--gemeinde", "1", name="bestehend.xlsx")
        self.assertEqual(vorher.lauf.returncode, 0)
        with open(vorher.pfad, "rb") as f:
            inhalt = f.read()
        danach = self.export("--benutzer", "1", "--gemeinde", "10", name="bestehend.xlsx")
        self.assertEqual(danach.lauf.returncode, 2)
        with open(vorher.pfad, "rb") as f:
            self.assertEqual(f.read(), inhalt)
        self.assertIn("Excel-Datei nach", vorher.lauf.stdout)


class BothDocumentsTest(unittest.TestCase):
    """A service's start as the pay statement and the report form show it: the same day in both.

    The form names a service's day only in its list of longer occasional
    services (group D above the group's smallest factor), so the service is one.
    A start another program stored as a huge or infinite real is no day: both
    leave the date empty, neither makes one up.
    """

    FAELLE = {
        "New Year's Day": (ms(2024, 1, 1, 10, 0), (1, 1, 2024)),
        "before the Gregorian calendar's start": (ms(1500, 3, 1, 12, 0), (1, 3, 1500)),
        "1e19": (1e19, None),
        "-1e19": (-1e19, None),
        "+Inf": (float("inf"), None),
    }

    @staticmethod
    def tag(text):
        """(day, month, year) of "1.3.1500" or "01.03.1500"; None without a date."""
        if not text or not text.strip():
            return None
        treffer = re.fullmatch(r"(\d{1,2})\.(\d{1,2})\.(-?\d+)", text.strip())
        return tuple(int(t) for t in treffer.groups()) if treffer else text

    def test_pdf_and_workbook_name_the_same_day(self):
        for fall, (beginn, erwartet) in self.FAELLE.items():
            with self.subTest(fall), tempfile.TemporaryDirectory() as tmp:
                db_pfad = os.path.join(tmp, "tavikdienste.db")
                db = sqlite3.connect(db_pfad)
                with open(SCHEMA, encoding="utf-8") as f:
                    db.executescript(f.read())
                db.execute("INSERT INTO Benutzer (benutzer_id, name, strasse, ort, stundenSatz) "
                           "VALUES (1, 'Anna', 'Weg', 'Ort', 10.0)")
                db.execute("INSERT INTO Gemeinde (gemeinde_id, name, vereinbarung) VALUES (1, 'Kirche', '')")
                db.execute("INSERT INTO EntgeltTabelle (entgelt_id, gruppe, artDesDienstes, stundenFaktor, "
                           "entgeltDefault) VALUES (1, 'D', 'Taufe', 1.0, 0), (2, 'D', 'Trauung', 1.5, 0)")
                db.execute("INSERT INTO Dienste (benutzer_id, gemeinde_id, entgelt_id, datum_von, datum_bis, "
                           "stundenGenau, km, bemerkung) VALUES (1, 1, 2, ?, ?, 3600000, '', '')", (beginn, beginn))
                db.commit()
                db.close()

                mappe = Export(tmp, db_pfad, "--benutzer", "1", "--gemeinde", "1")
                _, werte = mappe.mappen()
                zelle = werte.worksheets[0]["A12"].value
                self.assertEqual(werte.worksheets[0]["C12"].value, "D | Trauung")
                im_blatt = (zelle.day, zelle.month, zelle.year) if isinstance(zelle, datetime.datetime) \
                    else self.tag(zelle)

                pdf = os.path.join(tmp, "mitteilung.pdf")
                lauf = subprocess.run([EXPORT, "pdf", "--db", db_pfad, "--benutzer", "1", "--gemeinde", "1",
                                       "--out", pdf], capture_output=True, text=True)
                self.assertEqual(lauf.returncode, 0, lauf.stderr)
                text = subprocess.run(["pdftotext", "-layout", pdf, "-"], capture_output=True, text=True).stdout
                zeile = re.search(r"^(.*)\bTrauung\s+0,5\s*$", text, re.MULTILINE)
                self.assertIsNotNone(zeile, text)
                im_formular = self.tag(zeile.group(1))

                self.assertEqual(im_blatt, erwartet)
                self.assertEqual(im_formular, erwartet)


class MonatsabrechnungTest(unittest.TestCase):
    """One month's statement as the parish office gets it: the month named,
    the services by date with their remarks, and the travel costs at the
    employer's km rate (both ways, one way, or none)."""

    @classmethod
    def setUpClass(cls):
        cls.tmp = tempfile.TemporaryDirectory()
        cls.db = os.path.join(cls.tmp.name, "tavikdienste.db")
        db = sqlite3.connect(cls.db)
        with open(SCHEMA, encoding="utf-8") as f:
            db.executescript(f.read())
        db.execute("INSERT INTO Benutzer (benutzer_id, name, strasse, ort, stundenSatz) "
                   "VALUES (1, 'Anna', 'Weg', 'Ort', 20.0)")
        db.executemany("INSERT INTO Gemeinde (gemeinde_id, name, vereinbarung) VALUES (?, ?, '')",
                       [(1, "St. Marien"), (2, "St. Georg"), (3, "Ohne Satz")])
        db.executemany("INSERT INTO GemeindeFahrtkosten (gemeinde_id, kilometersatz, hinUndZurueck) "
                       "VALUES (?, ?, ?)", [(1, 0.30, 1), (2, 0.30, 0), (3, None, 1)])
        db.execute("INSERT INTO EntgeltTabelle (entgelt_id, gruppe, artDesDienstes, stundenFaktor, "
                   "entgeltDefault) VALUES (1, 'A', 'Hauptgottesdienst', 3.0, 0), (2, 'V', 'Chorprobe', 1.0, 0)")
        # Entered out of order, the A service after the rehearsal of the same day.
        dienste = [
            (1, 1, ms(2026, 12, 20, 10, 0), "12,5", "Weihnachtsprobe"),
            (1, 2, ms(2026, 12, 6, 10, 0), "", ""),
            (1, 1, ms(2026, 12, 13, 10, 0), "etwa 5", "mit Chor"),
            (1, 2, ms(2026, 11, 29, 10, 0), "9", "November"),
            (2, 1, ms(2026, 12, 13, 10, 0), "12,5", ""),
            (3, 1, ms(2026, 12, 13, 10, 0), "12,5", ""),
        ]
        db.executemany("INSERT INTO Dienste (benutzer_id, gemeinde_id, entgelt_id, datum_von, datum_bis, "
                       "stundenGenau, km, bemerkung) VALUES (1, ?, ?, ?, ?, 3600000, ?, ?)",
                       [(g, e, v, v + 3600000, km, b) for (g, e, v, km, b) in dienste])
        db.commit()
        db.close()
        lauf = Export(cls.tmp.name, cls.db, "--benutzer", "1", "--gemeinde", "1,2,3",
                      "--von", "2026-12-01T00:00", "--bis", "2026-12-31T23:59")
        cls.formeln, cls.werte = lauf.mappen()

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def test_month_dates_and_remarks(self):
        ws = self.formeln["St. Marien"]
        self.assertEqual(ws["G3"].value, "Dezember 2026")
        self.assertEqual([(ws[f"A{r}"].value, ws[f"C{r}"].value, ws[f"D{r}"].value) for r in (12, 13, 14)],
                         [(datetime.datetime(2026, 12, 6), "V | Chorprobe", None),
                          (datetime.datetime(2026, 12, 13), "A | Hauptgottesdienst", "mit Chor"),
                          (datetime.datetime(2026, 12, 20), "A | Hauptgottesdienst", "Weihnachtsprobe")])
        self.assertEqual(ws["D15"].value, "Summe:")

    def test_km_value_at_the_rate_both_ways(self):
        ws, wv = self.formeln["St. Marien"], self.werte["St. Marien"]
        self.assertEqual(ws["G6"].value, 0.3)
        self.assertEqual(ws["G6"].number_format, WAEHRUNG)
        # 12.5 km there and back at 0,30 €: 7,50 €; no km, no euro; a text is no number.
        self.assertEqual(ws["H14"].value, "=G14*G6*2")
        self.assertAlmostEqual(wv["H14"].value, 7.5)
        self.assertEqual(ws["H14"].number_format, WAEHRUNG)
        self.assertEqual(ws["H12"].value, "=G12*G6*2")
        self.assertEqual(wv["H12"].value, 0)
        self.assertEqual(ws["G13"].value, "etwa 5")
        self.assertIsNone(ws["H13"].value)
        self.assertEqual(ws["H15"].value, "=SUM(H12:H14)")
        self.assertAlmostEqual(wv["H15"].value, 7.5)
        self.assertEqual(ws["H15"].number_format, WAEHRUNG)

    def test_one_way_and_no_rate(self):
        georg, wv = self.formeln["St. Georg"], self.werte["St. Georg"]
        self.assertEqual(georg["H12"].value, "=G12*G6")
        self.assertAlmostEqual(wv["H12"].value, 3.75)
        ohne = self.formeln["Ohne Satz"]
        self.assertIsNone(ohne["G6"].value)
        self.assertEqual(ohne["G12"].value, 12.5)
        self.assertIsNone(ohne["H12"].value)
        self.assertEqual(ohne["D13"].value, "Summe:")
        self.assertIsNone(ohne["H13"].value)


class PinnedSheetsTest(unittest.TestCase):
    """The sheets and their texts for a small fixed database, byte for byte as they have always been written.

    The services lie on both clock changes of 2024 and around New Year, and some
    texts need repairing before they fit into a sheet. Only the year of the export
    day (G2) is taken out. TAVIK_REFERENZ_SCHREIBEN=1 writes the reference instead,
    from whichever export command --export names.
    """

    def test_sheet_xml_is_unchanged(self):
        with tempfile.TemporaryDirectory() as tmp:
            db_pfad = os.path.join(tmp, "tavikdienste.db")
            db = sqlite3.connect(db_pfad)
            with open(SCHEMA, encoding="utf-8") as f:
                db.executescript(f.read())
            with open(os.path.join(REFERENZ, "bericht.sql"), encoding="utf-8") as f:
                db.executescript(f.read())
            db.commit()
            db.close()
            export = Export(tmp, db_pfad, "--benutzer", "1", "--gemeinde", "1,2")
            self.assertEqual(export.lauf.returncode, 0, export.lauf.stderr)
            with zipfile.ZipFile(export.pfad) as mappe:
                namen = sorted(n for n in mappe.namelist() if re.fullmatch(r"xl/worksheets/sheet\d+\.xml", n))
                self.assertEqual(len(namen), 2)
                # The cells name their texts by number; the texts are in the shared table.
                blaetter = b"".join(mappe.read(n) for n in [*namen, "xl/sharedStrings.xml"])
        jahr = str(datetime.date.today().year).encode()
        blaetter = re.sub(rb'(<c r="G2" s="\d+"><v>)' + jahr + rb"(</v>)", rb"\1JAHR\2", blaetter)
        referenz = os.path.join(REFERENZ, "abrechnung_blaetter.xml")
        if os.environ.get("TAVIK_REFERENZ_SCHREIBEN") == "1":
            with open(referenz, "wb") as f:
                f.write(blaetter)
        with open(referenz, "rb") as f:
            self.assertEqual(blaetter, f.read())


if __name__ == "__main__":
    parser = argparse.ArgumentParser()
    parser.add_argument("--export", required=True)
    parser.add_argument("--schema", required=True)
    args, rest = parser.parse_known_args()
    EXPORT, SCHEMA = args.export, args.schema
    unittest.main(argv=[sys.argv[0], *rest], verbosity=2)

-- A small, fixed database whose reports are pinned: the workbook's sheets
-- (tests/xlsx) and the PDF's text (tests/pdf) must stay exactly as they are.
-- Services lie on both clock changes of 2024 and around New Year; some texts
-- need repairing before they can go into a sheet. Times are UTC milliseconds.
INSERT INTO Benutzer (benutzer_id, name, vorname, nachname, strasse, ort, chorleiter, organist, pruefung,
                      stundenSatz, pruefungsjahr, berufstart)
VALUES (1, 'mhuber', 'Maria', 'Huber', 'Kirchweg 3', '12345 Lindmoos', 0, 1, 'C-Prüfung', 21.35, 20150612,
        20100901);
INSERT INTO Gemeinde (gemeinde_id, name, km, taetigseit, vereinbarung)
VALUES (1, 'St. Martin', '12.5', 20120101, 'Fahrtkosten pauschal'),
       (2, 'Ökumene Süd-Ost', NULL, NULL, NULL);
INSERT INTO EntgeltTabelle (entgelt_id, gruppe, artDesDienstes, stundenFaktor, entgeltDefault)
VALUES (1, 'A', 'Hauptgottesdienst mit Abendmahl', 3.0, 0),
       (2, 'B', 'Hauptgottesdienst ohne Abendmahl', 2.5, 1),
       (3, 'C', 'Predigtgottesdienst', 1.0, 0),
       (4, 'D', 'Taufe bis 30 Min.', 1.5, 0),
       (5, 'D', 'Trauung über 60 Min.', 2.25, 0),
       (6, 'D', 'Beerdigung über 45 Min.', 2.0, 0),
       (7, 'V', 'Chorprobe', 1.75, 0),
       (8, 'D', 'Tauf' || char(1) || 'e mit ' || CAST(X'F09F928D' AS TEXT) || ' und ' || CAST(X'C328' AS TEXT), 1.75, 0);
INSERT INTO Dienste (benutzer_id, gemeinde_id, entgelt_id, datum_von, datum_bis, stundenGenau, km, bemerkung)
VALUES (1, 1, 1, 1711841400000, 1711845000000, 3600000, '12,5', ''),   -- 31.3.2024 00:30, before the change
       (1, 1, 5, 1711848600000, 1711852200000, 3600000, '', ''),       -- 31.3.2024 03:30 summer time
       (1, 1, 6, 1729989000000, 1729992600000, 3600000, 'etwa 5', ''), -- 27.10.2024 02:30 summer time
       (1, 1, 8, 1729992600000, 1729996200000, 3600000, NULL, ''),     -- 27.10.2024 02:30 winter time
       (1, 1, 2, 1704061800000, 1704065400000, 3600000, '3', ''),      -- 31.12.2023 23:30
       (1, 1, 4, 1704064500000, 1704068100000, 3600000, '7', ''),      -- 1.1.2024 00:15
       (1, 2, 5, 1735685940000, 1735689540000, 3600000, '4,25', ''),   -- 31.12.2024 23:59
       (1, 2, 6, 1735686000000, 1735689600000, 3600000, '', ''),       -- 1.1.2025 00:00
       (1, 2, 3, 1718359200000, 1718362800000, 3600000, '1.5', ''),
       (1, 2, 7, 1706806800000, 1706810400000, 3600000, '', '');

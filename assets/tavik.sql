-- Runs at every start: creates what is missing and leaves existing tables and rows alone.

CREATE TABLE IF NOT EXISTS Benutzer (
    benutzer_id INTEGER PRIMARY KEY,
    name TEXT,
    vorname TEXT,
    nachname TEXT,
    strasse TEXT,
    ort TEXT,
    chorleiter INTEGER,
    organist INTEGER,
    pruefung TEXT,
    stufe INTEGER,
    stundenSatz REAL,
    pruefungsjahr INTEGER,
    berufstart INTEGER,
    telefon TEXT,
    email TEXT,
    bemerkung TEXT,
    sonstiges TEXT,
    benutzer_default INTEGER DEFAULT 0
);

CREATE TABLE IF NOT EXISTS Gemeinde (
    gemeinde_id INTEGER PRIMARY KEY,
    name TEXT,
    strasse TEXT,
    ort TEXT,
    km TEXT,
    telefon TEXT,
    mobilfunk TEXT,
    email TEXT,
    taetigseit INTEGER,
    taetigals TEXT,
    vereinbarung TEXT,
    bemerkung TEXT,
    sonstiges TEXT,
    gemeindedefault INTEGER DEFAULT 0
);

CREATE TABLE IF NOT EXISTS EntgeltTabelle (
    entgelt_id INTEGER PRIMARY KEY,
    gruppe TEXT,
    artDesDienstes TEXT,
    stundenFaktor REAL,
    backgroundcolor INTEGER,
    textcolor INTEGER,
    entgeltDefault INTEGER
);

CREATE TABLE IF NOT EXISTS Dienste (
    dienste_id INTEGER PRIMARY KEY,
    benutzer_id INTEGER,
    gemeinde_id INTEGER,
    entgelt_id INTEGER,
    datum_von INTEGER,
    datum_bis INTEGER,
    stundenGenau INTEGER,
    km TEXT,
    bemerkung TEXT
);

-- The service list, the reports and the cascading deletes all look services up by these.
CREATE INDEX IF NOT EXISTS idx_dienste_benutzer ON Dienste(benutzer_id);
CREATE INDEX IF NOT EXISTS idx_dienste_gemeinde ON Dienste(gemeinde_id);
CREATE INDEX IF NOT EXISTS idx_dienste_entgelt ON Dienste(entgelt_id);
-- The question before a service is recorded twice looks it up by its start.
CREATE INDEX IF NOT EXISTS idx_dienste_beginn ON Dienste(benutzer_id, datum_von);

-- Added later ----------------------------------------------------------------
-- Older files and backups lack what follows. Start-up adds it to an older
-- file; a restore of a backup without it leaves it empty. Nothing here
-- changes what the tables above hold, so a file stays readable as before.

-- The reports read one employer's services, often of one month or one year:
-- the PDF's counts, choir rehearsals and long services from this index
-- alone, without a look into the table for each service.
CREATE INDEX IF NOT EXISTS idx_dienste_gemeinde_beginn
    ON Dienste(gemeinde_id, datum_von, benutzer_id, entgelt_id, datum_bis, stundenGenau);

-- What an employer pays for the way: euro per kilometre (NULL: nothing) and
-- whether the way there and back is paid (1) or one way only (0). One row
-- per employer, written with the employer form.
CREATE TABLE IF NOT EXISTS GemeindeFahrtkosten (
    gemeinde_id INTEGER PRIMARY KEY,
    kilometersatz REAL,
    hinUndZurueck INTEGER DEFAULT 1
);

-- Each document written (art "PDF" or "Excel", when, to which file) and the
-- services it contained.
CREATE TABLE IF NOT EXISTS Abrechnung (
    abrechnung_id INTEGER PRIMARY KEY,
    art TEXT,
    zeitpunkt INTEGER,
    datei TEXT
);
CREATE TABLE IF NOT EXISTS AbgerechneterDienst (
    abrechnung_id INTEGER,
    dienste_id INTEGER
);
CREATE INDEX IF NOT EXISTS idx_abgerechnet_dienst ON AbgerechneterDienst(dienste_id);

// Both reports on small databases made from the input: every column of every
// row is NULL, an integer, a real (huge ones, infinities and NaN among them),
// a text (broken UTF-8 included) or a long text, whatever its declared type.
// The reports run into memory; a failure they report (Fehler) is an answer,
// anything the sanitizers see is a finding.
//
// The input is read as a stream of choices; when it runs out every further
// value is NULL. One byte picks a value's kind (its value modulo 8):
//   0 NULL   1 small integer (1 byte)   2 integer (8 bytes)   3 real (8 bytes)
//   4 one of the edge reals (1 byte picks it)   5 text (1 byte length, then raw bytes)
//   6 a long word (1 byte: length in KiB, 1 byte: the character)   7 a time in 2024
// The first bytes say how many employers, pay rates and services there are.

#include "berichte/gemeinde_auswahl.h"
#include "daten/zeitraum_bedingung.h"
#include "datenbank/database.h"
#include "excel_export/excel_export_daten.h"
#include "excel_export/organistenabrechnung.h"
#include "fehler/fehler.h"
#include "fuzz_bytes.h"
#include "pdf_ostelbing_export/pdf_export_daten.h"
#include "pdf_ostelbing_export/pdf_service.h"
#include "plattform/assets.h"

#include <QFile>
#include <cmath>
#include <limits>
#include <sqlite3.h>
#include <string>

namespace {

void binde(sqlite3_stmt* stmt, int stelle, FuzzBytes& ein)
{
    if (ein.leer()) {
        sqlite3_bind_null(stmt, stelle);
        return;
    }
    static const double kanten[] = {1e19,
                                    -1e19,
                                    9223372036854775808.0,
                                    -9223372036854775808.0,
                                    std::numeric_limits<double>::infinity(),
                                    -std::numeric_limits<double>::infinity(),
                                    std::numeric_limits<double>::quiet_NaN(),
                                    std::numeric_limits<double>::max(),
                                    -std::numeric_limits<double>::max(),
                                    std::numeric_limits<double>::denorm_min(),
                                    1e15,
                                    -0.0};
    switch (ein.byte() % 8) {
    case 0:
        sqlite3_bind_null(stmt, stelle);
        break;
    case 1:
        sqlite3_bind_int64(stmt, stelle, int8_t(ein.byte()));
        break;
    case 2:
        sqlite3_bind_int64(stmt, stelle, ein.roh<sqlite3_int64>());
        break;
    case 3:
        sqlite3_bind_double(stmt, stelle, ein.roh<double>());
        break;
    case 4:
        sqlite3_bind_double(stmt, stelle, kanten[ein.byte() % (sizeof(kanten) / sizeof(kanten[0]))]);
        break;
    case 5: {
        const std::string text = ein.bytes(ein.byte());
        sqlite3_bind_text(stmt, stelle, text.data(), int(text.size()), SQLITE_TRANSIENT);
        break;
    }
    case 6: {
        const size_t laenge = size_t(ein.byte() % 80 + 1) * 1024;
        static const char* const zeichen[] = {"x", "\xC3\xA4", "\xF0\x9F\x8E\xB9", "\xE2\x80\xA6", "\xFF"};
        const char* z = zeichen[ein.byte() % 5];
        std::string text;
        while (text.size() < laenge)
            text += z;
        sqlite3_bind_text(stmt, stelle, text.data(), int(text.size()), SQLITE_TRANSIENT);
        break;
    }
    default:
        // 2024, so that the services land in the report's months.
        sqlite3_bind_int64(stmt, stelle, 1704067200000LL + sqlite3_int64(ein.roh<uint32_t>()) * 8000);
        break;
    }
}

void fuelle(sqlite3* db, const char* sql, int zeilen, FuzzBytes& ein)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK)
        __builtin_trap();
    for (int zeile = 0; zeile < zeilen; ++zeile) {
        sqlite3_reset(stmt);
        // The identifier first: 1 to the number of rows, so that the joins meet.
        sqlite3_bind_int64(stmt, 1, zeile + 1);
        for (int stelle = 2; stelle <= sqlite3_bind_parameter_count(stmt); ++stelle)
            binde(stmt, stelle, ein);
        sqlite3_step(stmt);
    }
    sqlite3_finalize(stmt);
}

// The joins of the reports need the three ids of a service to exist.
void fuelleDienste(sqlite3* db, int zeilen, int gemeinden, int entgelte, FuzzBytes& ein)
{
    sqlite3_stmt* stmt = nullptr;
    if (sqlite3_prepare_v2(
            db,
            "INSERT INTO Dienste (dienste_id, benutzer_id, gemeinde_id, entgelt_id, datum_von, "
            "datum_bis, stundenGenau, km, bemerkung) VALUES (?, 1, ?, ?, ?, ?, ?, ?, ?)",
            -1, &stmt, nullptr) != SQLITE_OK)
        __builtin_trap();
    for (int zeile = 0; zeile < zeilen; ++zeile) {
        sqlite3_reset(stmt);
        sqlite3_bind_int64(stmt, 1, zeile + 1);
        sqlite3_bind_int64(stmt, 2, ein.byte() % gemeinden + 1);
        sqlite3_bind_int64(stmt, 3, ein.byte() % entgelte + 1);
        for (int stelle = 4; stelle <= 8; ++stelle)
            binde(stmt, stelle, ein);
        sqlite3_step(stmt);
    }
    sqlite3_finalize(stmt);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString& datei = fuzzDatenbank();
    static const QString schema = Assets::loadText(QStringLiteral("assets/tavik.sql"));
    FuzzBytes ein(data, size);
    const int gemeinden = ein.byte() % 3 + 1;
    const int entgelte = ein.byte() % 3 + 1;
    const int dienste = ein.byte() % 8;

    QFile::remove(datei);
    {
        Database::open(datei).executeScript(schema);
        sqlite3* db = nullptr;
        if (sqlite3_open(QFile::encodeName(datei).constData(), &db) != SQLITE_OK)
            __builtin_trap();
        sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
        fuelle(
            db,
            "INSERT INTO Benutzer (benutzer_id, name, vorname, nachname, strasse, ort, chorleiter, organist, "
            "pruefung, stufe, stundenSatz, pruefungsjahr, berufstart, telefon, email, bemerkung, sonstiges, "
            "benutzer_default) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
            1, ein);
        fuelle(db,
               "INSERT INTO Gemeinde (gemeinde_id, name, strasse, ort, km, telefon, mobilfunk, email, "
               "taetigseit, taetigals, vereinbarung, bemerkung, sonstiges, gemeindedefault) "
               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
               gemeinden, ein);
        fuelle(
            db,
            "INSERT INTO EntgeltTabelle (entgelt_id, gruppe, artDesDienstes, stundenFaktor, backgroundcolor, "
            "textcolor, entgeltDefault) VALUES (?, ?, ?, ?, ?, ?, ?)",
            entgelte, ein);
        fuelleDienste(db, dienste, gemeinden, entgelte, ein);
        sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    }

    try {
        const PdfExportDaten daten(datei);
        const std::optional<Benutzer> benutzer = daten.getBenutzerData(1);
        const QList<BerichtGemeinde> gemeinden = daten.getGemeindeData(1);
        if (benutzer)
            PdfService(datei).erstelleDokument(*benutzer, gemeinden, QList<bool>(gemeinden.size(), true),
                                               std::nullopt, std::nullopt);
    } catch (const Fehler&) {
    }
    try {
        const ExcelExportDaten daten(datei, 1);
        const std::optional<Benutzer> benutzer = daten.getBenutzerData();
        const QList<BerichtGemeinde> gemeinden = daten.getGemeindeData();
        if (benutzer && daten.getData())
            Organistenabrechnung(datei, *benutzer, gemeinden, QList<bool>(gemeinden.size(), true),
                                 ZeitraumBedingung::ab(std::nullopt), ZeitraumBedingung::bis(std::nullopt))
                .erstellen();
    } catch (const Fehler&) {
    }
    return 0;
}

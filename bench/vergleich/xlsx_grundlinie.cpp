// The pay statement written the plain way, as the yardstick for the
// workbook export: the same statements through the SQLite C API and the
// same cells, formats, merges and widths through libxlsxwriter, so that its
// sheets come out byte for byte like the export's. Written in C style on
// purpose: no Qt, no App, nothing between the rows and the writer.
//
//   xlsx-grundlinie DATENBANK BENUTZER GEMEINDE[,GEMEINDE…] AUSGABE
//
// It knows only what the comparison databases hold: employer names that
// need no replacing in a sheet name, no period and no km rates (it reads
// the rates as the export does, and finds none).
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sqlite3.h>
#include <xlsxwriter.h>

namespace {

// Loads one user, steps through the employers that have services with that user, and fills one
// worksheet per chosen employer from top to bottom. The row counter in Blatt decides where text
// goes: main raises it first, then textZelle writes into that row. The formats in Formate belong
// to the workbook and are shared by its sheets. Column F's widest entry is tracked while the cells
// are written, so widths follow in a last pass, before workbook_close writes the file. A statement
// that fails to prepare ends the process through abbruch.
struct Formate {
    lxw_format* grau;
    lxw_format* grauMitte;
    lxw_format* zweiStellen;
    lxw_format* waehrung;
    lxw_format* umbruch;
    lxw_format* datum;
    lxw_format* dezimal;
    lxw_format* ganzzahl;
};

lxw_format* zahlenformat(lxw_workbook* mappe, uint8_t eingebaut)
{
    lxw_format* f = workbook_add_format(mappe);
    format_set_num_format_index(f, eingebaut);
    return f;
}

// Pass db only when SQLite holds the error; with null just the text in was is printed. Leaving
// here skips workbook_close, so no workbook is written.
[[noreturn]] void abbruch(const char* was, sqlite3* db)
{
    std::fprintf(stderr, "%s: %s\n", was, db ? sqlite3_errmsg(db) : "");
    std::exit(1);
}

// NULL becomes an empty string, so callers can hand the result to "%s" or strlen. The pointer
// belongs to the statement and dies with its next step or finalize.
const char* text(sqlite3_stmt* s, int spalte)
{
    const unsigned char* t = sqlite3_column_text(s, spalte);
    return t ? reinterpret_cast<const char*>(t) : "";
}

// The characters a euro amount takes in a German viewer: "1.234,50" plus " €".
int betragsBreite(double wert)
{
    char puffer[64];
    // The sign is taken off here so that it is not counted as a digit; it gets its own place in
    // the sum below.
    std::snprintf(puffer, sizeof puffer, "%.2f", std::fabs(wert));
    const int ganz = int(std::strchr(puffer, '.') - puffer);
    // Digits, thousands dots, ",50", a minus if negative, and " €": 1234.50 gives 4 + 1 + 3 + 0 +
    // 2 = 10, and -1234.50 gives 11. Three digits need no dot, as (3 - 1) / 3 is 0.
    return ganz + (ganz - 1) / 3 + 3 + (std::signbit(wert) && wert != 0.0 ? 1 : 0) + 2;
}

struct Blatt {
    lxw_worksheet* ws;
    int zeile = 0; // last used row, counted from 1
    int breiteF = 0;
};

// Rows count from 1 in Blatt but from 0 in libxlsxwriter, so zeile must have been raised at least
// once before the first call.
void textZelle(Blatt& b, int spalte, const char* t, lxw_format* f = nullptr)
{
    worksheet_write_string(b.ws, lxw_row_t(b.zeile - 1), lxw_col_t(spalte), t, f);
    // strlen counts bytes, which equals characters here because the labels written to column F are
    // plain ASCII.
    if (spalte == 5 && int(std::strlen(t)) > b.breiteF)
        b.breiteF = int(std::strlen(t));
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 5) {
        std::fprintf(stderr, "Aufruf: xlsx-grundlinie DATENBANK BENUTZER GEMEINDE[,GEMEINDE…] AUSGABE\n");
        return 2;
    }
    const long long benutzerId = std::atoll(argv[2]);
    long long gewaehlt[256];
    int anzahlGewaehlt = 0;
    // strtok cuts argv[3] in place and skips empty parts, so "3,,7" gives 3 and 7. Ids after the
    // 256th are ignored.
    for (char* teil = std::strtok(argv[3], ","); teil && anzahlGewaehlt < 256;
         teil = std::strtok(nullptr, ","))
        gewaehlt[anzahlGewaehlt++] = std::atoll(teil);

    sqlite3* db = nullptr;
    // Without SQLITE_OPEN_CREATE a missing file is an error instead of a new empty database.
    if (sqlite3_open_v2(argv[1], &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
        abbruch("Datenbank", db);

    char sql[2048];
    sqlite3_stmt* s = nullptr;
    std::snprintf(sql, sizeof sql,
                  "SELECT name, strasse, ort, pruefung, stundenSatz FROM Benutzer WHERE benutzer_id = %lld",
                  benutzerId);
    // An unknown user id prepares well but steps to no row, so it ends here too.
    if (sqlite3_prepare_v2(db, sql, -1, &s, nullptr) != SQLITE_OK || sqlite3_step(s) != SQLITE_ROW)
        abbruch("Benutzer", db);
    // Copied because the column pointers are no longer valid after sqlite3_finalize.
    char name[512], strasse[512], ort[512], pruefung[512];
    std::snprintf(name, sizeof name, "%s", text(s, 0));
    std::snprintf(strasse, sizeof strasse, "%s", text(s, 1));
    std::snprintf(ort, sizeof ort, "%s", text(s, 2));
    std::snprintf(pruefung, sizeof pruefung, "%s", text(s, 3));
    const double stundenSatz = sqlite3_column_double(s, 4);
    sqlite3_finalize(s);

    char kopfzelle[1600];
    // Always fits: three parts of at most 511 bytes, two line breaks and the terminator make 1536
    // of 1600 bytes.
    std::snprintf(kopfzelle, sizeof kopfzelle, "%s\n%s\n%s", name, strasse, ort);

    lxw_workbook* mappe = workbook_new(argv[4]);
    Formate f;
    f.grau = workbook_add_format(mappe);
    f.grauMitte = workbook_add_format(mappe);
    f.zweiStellen = zahlenformat(mappe, 2);
    f.waehrung = workbook_add_format(mappe);
    f.umbruch = workbook_add_format(mappe);
    f.datum = zahlenformat(mappe, 14);
    f.dezimal = zahlenformat(mappe, 2);
    f.ganzzahl = zahlenformat(mappe, 1);
    format_set_bg_color(f.grau, 0xC0C0C0);
    format_set_bg_color(f.grauMitte, 0xC0C0C0);
    format_set_align(f.grauMitte, LXW_ALIGN_CENTER);
    // The part after the semicolon is for negative amounts: red, with a leading minus.
    format_set_num_format(f.waehrung, "#,##0.00 [$€-407];[RED]-#,##0.00 [$€-407]");
    // Without wrapping, the line breaks in kopfzelle would not show as separate lines.
    format_set_text_wrap(f.umbruch);
    format_set_align(f.umbruch, LXW_ALIGN_VERTICAL_TOP);

    const time_t jetzt = time(nullptr);
    struct tm heute;
    localtime_r(&jetzt, &heute);

    // EXISTS yields an employer once however many services it has. The unary plus keeps SQLite
    // from using an index on benutzer_id for that term. The sheets follow gemeinde_id, not the
    // order on the command line.
    std::snprintf(sql, sizeof sql,
                  "          SELECT g.name, g.gemeindedefault, g.gemeinde_id, g.vereinbarung\n"
                  "          FROM Gemeinde AS g\n"
                  "          WHERE EXISTS (SELECT 1 FROM Dienste AS d, Benutzer AS b\n"
                  "                        WHERE b.benutzer_id = %lld\n"
                  "                          AND +d.benutzer_id = b.benutzer_id\n"
                  "                          AND d.gemeinde_id = g.gemeinde_id)\n"
                  "          ORDER BY g.gemeinde_id\n        ",
                  benutzerId);
    sqlite3_stmt* gemeinden = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &gemeinden, nullptr) != SQLITE_OK)
        abbruch("Dienstgeber", db);
    sqlite3_stmt* saetze = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT gemeinde_id, kilometersatz, hinUndZurueck FROM GemeindeFahrtkosten",
                           -1, &saetze, nullptr) != SQLITE_OK)
        abbruch("Kilometersätze", db);
    // One row is enough to stop, as the sheets below are laid out without rates. SQLite has no
    // error to report here, hence the null.
    while (sqlite3_step(saetze) == SQLITE_ROW)
        abbruch("Kilometersätze (die Vergleichsdatenbanken haben keine)", nullptr);
    sqlite3_finalize(saetze);

    static Blatt blaetter[256];
    int anzahlBlaetter = 0;
    while (sqlite3_step(gemeinden) == SQLITE_ROW) {
        const long long gemeindeId = sqlite3_column_int64(gemeinden, 2);
        bool ja = false;
        for (int i = 0; i < anzahlGewaehlt; ++i)
            ja = ja || gewaehlt[i] == gemeindeId;
        if (!ja)
            continue;
        char blattname[32];
        // Cuts the name to 31 bytes; Excel allows 31 characters in a sheet name.
        std::snprintf(blattname, sizeof blattname, "%s", text(gemeinden, 0));
        Blatt& b = blaetter[anzahlBlaetter++];
        b.ws = workbook_add_worksheet(mappe, blattname);
        worksheet_set_paper(b.ws, 9);
        // One page wide, with 0 leaving the number of pages downwards open.
        worksheet_fit_to_pages(b.ws, 1, 0);

        const int kopf = ++b.zeile;
        textZelle(b, 0, name);
        textZelle(b, 4, "Organistenabrechnung für:", f.grau);
        ++b.zeile;
        textZelle(b, 0, strasse);
        textZelle(b, 5, "Jahr:", f.grau);
        worksheet_write_number(b.ws, lxw_row_t(b.zeile - 1), 6, heute.tm_year + 1900, f.ganzzahl);
        ++b.zeile;
        textZelle(b, 0, ort);
        textZelle(b, 5, "Monat:", f.grau);
        ++b.zeile;
        textZelle(b, 5, "Tarifgruppe:", f.grau);
        textZelle(b, 6, pruefung);
        // Row 5 on each sheet; the amount formulas of the services refer to the rate in G5.
        const int satzZeile = ++b.zeile;
        textZelle(b, 0, text(gemeinden, 0));
        textZelle(b, 5, "Stundensatz:", f.grau);
        worksheet_write_number(b.ws, lxw_row_t(b.zeile - 1), 6, stundenSatz, f.waehrung);
        ++b.zeile;
        textZelle(b, 5, "Kilometersatz:", f.grau);
        ++b.zeile;
        ++b.zeile;
        textZelle(b, 0, "Besondere Vereinbarungen:");
        ++b.zeile;
        textZelle(b, 0, text(gemeinden, 3));
        ++b.zeile;
        ++b.zeile;
        const char* ueberschriften[] = {
            "Datum", "Ort", "Art des Gottesdienstes", "Anmerkung", "Stunden", "Wert", "km", "Wert"};
        for (int c = 0; c < 8; ++c)
            textZelle(b, c, ueberschriften[c]);
        // Merges E1 to G1 and writes the text again, so the grey covers all three cells.
        worksheet_merge_range(b.ws, lxw_row_t(kopf - 1), 4, lxw_row_t(kopf - 1), 6,
                              "Organistenabrechnung für:", f.grau);

        // The sql buffer can be reused while gemeinden is still being stepped, since a prepared
        // statement no longer needs its text.
        std::snprintf(sql, sizeof sql,
                      "            SELECT \n"
                      "            e.artDesDienstes AS Dienstart, e.gruppe, e.stundenFaktor,\n"
                      "            d.datum_von, d.datum_bis, d.bemerkung, d.km\n"
                      "            FROM Dienste d, Benutzer b, Gemeinde g, EntgeltTabelle e\n"
                      "            WHERE b.benutzer_id = %lld\n"
                      "              AND d.gemeinde_id = %lld\n"
                      "              AND +d.benutzer_id = b.benutzer_id\n"
                      "              AND d.entgelt_id = e.entgelt_id\n"
                      "              AND d.gemeinde_id = g.gemeinde_id  \n"
                      "            ORDER BY d.datum_von, e.gruppe;\n        ",
                      benutzerId, gemeindeId);
        sqlite3_stmt* dienste = nullptr;
        if (sqlite3_prepare_v2(db, sql, -1, &dienste, nullptr) != SQLITE_OK)
            abbruch("Dienste", db);
        // The headings stand in row 11, so the first service goes into row 12.
        const int erste = b.zeile + 1;
        double summe = 0.0;
        int rc;
        char art[1024];
        char formel[64];
        while ((rc = sqlite3_step(dienste)) == SQLITE_ROW) {
            const int r = ++b.zeile;
            const lxw_row_t zeile = lxw_row_t(r - 1);
            // datum_von is in milliseconds: 1704067200000 becomes 1704067200. The day is then
            // taken in local time.
            const time_t sekunden = time_t(sqlite3_column_int64(dienste, 3) / 1000);
            struct tm tag;
            localtime_r(&sekunden, &tag);
            lxw_datetime datum = {tag.tm_year + 1900, tag.tm_mon + 1, tag.tm_mday, 0, 0, 0.0};
            worksheet_write_datetime(b.ws, zeile, 0, &datum, f.datum);
            std::snprintf(art, sizeof art, "%s | %s", text(dienste, 1), text(dienste, 0));
            worksheet_write_string(b.ws, zeile, 2, art, nullptr);
            const double faktor = sqlite3_column_double(dienste, 2);
            worksheet_write_number(b.ws, zeile, 4, faktor, f.dezimal);
            std::snprintf(formel, sizeof formel, "=E%d*G%d", r, satzZeile);
            // The first service gets "=E12*G5". The computed result is stored with it, so viewers
            // that don't recalculate still show the amount.
            worksheet_write_formula_num(b.ws, zeile, 5, formel, f.waehrung, faktor * stundenSatz);
            if (betragsBreite(faktor * stundenSatz) > b.breiteF)
                b.breiteF = betragsBreite(faktor * stundenSatz);
            if (*text(dienste, 5))
                worksheet_write_string(b.ws, zeile, 3, text(dienste, 5), nullptr);
            char km[64];
            // Read as text so that a decimal comma can be turned into a point: "12,5" becomes
            // 12.5. NULL or empty text gives 0.
            std::snprintf(km, sizeof km, "%s", text(dienste, 6));
            for (char* c = km; *c; ++c)
                if (*c == ',')
                    *c = '.';
            worksheet_write_number(b.ws, zeile, 6, *km ? std::strtod(km, nullptr) : 0.0, f.dezimal);
            // Sums the factors, not the money; the total amount is this sum times stundenSatz.
            summe += faktor;
        }
        // The loop also ends on an error, so only SQLITE_DONE means that all services were read.
        if (rc != SQLITE_DONE)
            abbruch("Dienste", db);
        sqlite3_finalize(dienste);
        const int letzte = b.zeile;
        ++b.zeile;
        textZelle(b, 3, "Summe:", f.grauMitte);
        // An employer can have services whose entgelt_id matches no row of EntgeltTabelle, and the
        // join then returns nothing. With letzte 11 and erste 12, a sum formula would include its
        // own cell in row 12, so plain zeros are written.
        if (letzte < erste) {
            worksheet_write_number(b.ws, lxw_row_t(b.zeile - 1), 4, 0.0, f.zweiStellen);
            worksheet_write_number(b.ws, lxw_row_t(b.zeile - 1), 5, 0.0, f.waehrung);
        } else {
            // Three services fill rows 12 to 14: "=SUM(E12:E14)", placed in row 15.
            std::snprintf(formel, sizeof formel, "=SUM(E%d:E%d)", erste, letzte);
            worksheet_write_formula_num(b.ws, lxw_row_t(b.zeile - 1), 4, formel, f.zweiStellen, summe);
            std::snprintf(formel, sizeof formel, "=SUM(F%d:F%d)", erste, letzte);
            worksheet_write_formula_num(b.ws, lxw_row_t(b.zeile - 1), 5, formel, f.waehrung,
                                        summe * stundenSatz);
        }
        if (betragsBreite(summe * stundenSatz) > b.breiteF)
            b.breiteF = betragsBreite(summe * stundenSatz);
        ++b.zeile;
        ++b.zeile;
        textZelle(b, 0, "Für die Richtigkeit:");
        textZelle(b, 3, "Zur Zahlung angewiesen:");
        ++b.zeile;
        ++b.zeile;
        ++b.zeile;
        const char* linie = "_________________________________________";
        textZelle(b, 0, linie);
        textZelle(b, 3, linie);
        ++b.zeile;
        textZelle(b, 0, "Unterschrift Organist/Organistin");
        textZelle(b, 3, "Unterschrift Pfarrer/Pfarrerin");
        // Replaces the name, street and town written singly into A1 to A3 with one wrapped cell
        // over A1 to C3.
        worksheet_merge_range(b.ws, lxw_row_t(kopf - 1), 0, lxw_row_t(kopf + 1), 2, kopfzelle, f.umbruch);
    }
    sqlite3_finalize(gemeinden);
    sqlite3_close(db);

    // Runs after all sheets are filled, because breiteF is final only then. Column E is not set
    // and keeps the default width.
    for (int i = 0; i < anzahlBlaetter; ++i) {
        lxw_worksheet* ws = blaetter[i].ws;
        worksheet_set_column(ws, 0, 0, 11.5, nullptr);
        worksheet_set_column(ws, 1, 1, 4.5, nullptr);
        worksheet_set_column(ws, 2, 2, 21.5, nullptr);
        worksheet_set_column(ws, 3, 3, 20.0, nullptr);
        worksheet_set_column(ws, 6, 6, 10.0, nullptr);
        // One character of margin: the label "Kilometersatz:" alone gives 14 + 1 = 15, and a total
        // of 12345678.50 gives 15 + 1 = 16.
        const double breite = blaetter[i].breiteF + 1.0;
        worksheet_set_column(ws, 5, 5, breite > 8.43 ? breite : 8.43, nullptr);
    }
    // Writes the file and frees the workbook with its sheets and formats, so nothing may touch
    // them afterwards. A failed write shows in the exit code.
    return workbook_close(mappe) == LXW_NO_ERROR ? 0 : 1;
}

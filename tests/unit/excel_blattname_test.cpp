#include "excel_export/blattname.h"
#include "excel_export/blattnamen.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

struct Fall {
    const char* name;
    const char* blatt;
};

// Each case: the employer's name as stored, the sheet name it gets.
const Fall faelle[] = {
    {"St. Peter, Paul!", "St. Peter, Paul!"},
    {"Maria-Hilf", "Maria Hilf"},
    // Capital umlauts are not in the allowed set; small ones and ß are.
    {"Ökumene", " kumene"},
    {"Groß-Köln (Süd)", "Groß Köln  Süd "},
    // Characters Excel forbids in sheet names never get through.
    {"a/b[c]:d*e?f\\g'h", "a b c  d e f g h"},
    // An emoji is two UTF-16 units and becomes two spaces: the length stays.
    {"Kantorei 🎵", "Kantorei   "},
    // Excel's limit of 31 characters.
    {"Evangelische Kirchengemeinde St Nikolaus", "Evangelische Kirchengemeinde St"},
    {"Evangelische Kirchengemeinde St.", "Evangelische Kirchengemeinde St"},
    // Nothing usable left: the employer's number names the sheet.
    {"", "Dienstgeber 5"},
    {"???", "Dienstgeber 5"},
    {"(Ä)", "Dienstgeber 5"},
    {"                                  x", "Dienstgeber 5"},
};

TEST(BlattnameTest, FollowsTheSheetNameRule)
{
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        EXPECT_EQ(Blattname::fuerGemeinde(QString::fromUtf8(fall.name), 5), QString::fromUtf8(fall.blatt));
    }
}

// Employers in list order, each with the sheet it gets in one workbook.
struct Gemeinde {
    const char* name;
    qint64 id;
    const char* blatt;
};
struct Mappe {
    const char* name;
    QList<Gemeinde> gemeinden;
};

const Mappe mappen[] = {
    // Equal only through the cut: each parish office gets its own statement.
    {"cut",
     {{"Evangelisch-Lutherische Kirchengemeinde Sankt Nikolai", 1, "Evangelisch Lutherische Kirchen"},
      {"Evangelisch-Lutherische Kirchengemeinde Sankt Petri", 2, "Evangelisch Lutherische Kir (2)"},
      {"Evangelisch-Lutherische Kirchengemeinde Sankt Nikolai", 3, "Evangelisch Lutherische Kirchen"},
      {"Evangelisch-Lutherische Kirchengemeinde St. Marien", 4, "Evangelisch Lutherische Kir (3)"}}},
    // Equal after the replacement: one sheet, as the rule says.
    {"replacement", {{"Maria-Hilf", 1, "Maria Hilf"}, {"Maria Hilf", 2, "Maria Hilf"}}},
    // Equal only in case, which Excel ignores in sheet names.
    {"case",
     {{"Maria Hilf", 1, "Maria Hilf"},
      {"MARIA HILF", 2, "MARIA HILF (2)"},
      {"maria hilf", 3, "maria hilf (3)"}}},
    // The suffix stays inside 31 characters and leaves no blanks before itself.
    {"blank at the cut",
     {{"Kirchengemeinde Sankt Niko    x", 1, "Kirchengemeinde Sankt Niko    x"},
      {"KIRCHENGEMEINDE SANKT NIKO    X", 2, "KIRCHENGEMEINDE SANKT NIKO (2)"}}},
    // Names with nothing usable: one sheet per employer, named by its number;
    // a real employer of that name does not take the other's sheet.
    {"blank names",
     {{"???", 5, "Dienstgeber 5"}, {"???", 6, "Dienstgeber 6"}, {"Dienstgeber 5", 7, "Dienstgeber 5 (2)"}}},
    // Numbers of 19 digits and a sign: cut like any name, told apart by the suffix.
    {"huge numbers",
     {{"", std::numeric_limits<qint64>::min(), "Dienstgeber -922337203685477580"},
      {"", std::numeric_limits<qint64>::min() + 8, "Dienstgeber -92233720368547 (2)"}}},
};

TEST(BlattnamenTest, SharesASheetOnlyForNamesEqualAfterTheRule)
{
    for (const Mappe& mappe : mappen) {
        SCOPED_TRACE(mappe.name);
        Blattnamen blattnamen;
        for (const Gemeinde& gemeinde : mappe.gemeinden) {
            const QString blatt = blattnamen.fuerGemeinde(QString::fromUtf8(gemeinde.name), gemeinde.id);
            EXPECT_EQ(blatt, QString::fromUtf8(gemeinde.blatt)) << gemeinde.name;
            EXPECT_LE(blatt.size(), +Blattname::maximaleLaenge) << gemeinde.name;
        }
    }
}

} // namespace

#include "excel_export/blattname.h"

#include <gtest/gtest.h>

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

} // namespace

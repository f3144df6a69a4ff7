/*
 * Checks how a date field reacts to editing and how its text is turned into stored digits and
 * back. Most mask tests run an edit through a FieldEditor, which applies it with the formatter,
 * and compare text and cursor afterwards; a few call formatEditUpdate directly with selections an
 * editor would hardly produce. Table rows go through checkCases, which hands each one to play with
 * a new editor, so no row depends on the one before. The remaining tests cover the conversions
 * between stored value, field text, digit string and QDate, ending with a round trip through
 * several of them.
 */
#include "bausteine/datum_eingabe_formatierer.h"
#include "daten/spalten_leser.h"
#include "formatter_edits.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

// One row of an edit table: the field before the edit, the edit, and the field after it. The
// expected selection is a plain cursor, so a row can't describe an edit that leaves a range
// selected.
struct EditCase {
    const char* name;
    QString text;
    // Either a cursor from at(n) or a pair of ends. The pair may run backwards, as {10, 0} does.
    TextSelection selection;
    // What the user does: "type:x", "paste:x", "backspace" or "delete".
    QString edit;
    QString expectedText;
    int expectedCursor;
};

// Applies the row's single edit and returns the resulting field. An edit string that matches no
// branch changes nothing, so a misspelt one would pass unnoticed in a row that expects an
// unchanged field.
FieldValue play(TextInputFormatter& formatter, const EditCase& c)
{
    FieldEditor editor(formatter, {c.text, c.selection});
    if (c.edit.startsWith("type:"))
        editor.type(c.edit.mid(5));
    else if (c.edit.startsWith("paste:"))
        editor.paste(c.edit.mid(6));
    else if (c.edit == "backspace")
        editor.backspace();
    else if (c.edit == "delete")
        editor.deleteForward();
    return editor.value();
}

void checkCases(TextInputFormatter& formatter, const std::vector<EditCase>& cases)
{
    for (const EditCase& c : cases) {
        // All rows share one EXPECT line, so the trace is what tells which row failed. EXPECT
        // rather than ASSERT lets the remaining rows run after a failure.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(play(formatter, c), FieldValue::at(c.expectedText, c.expectedCursor));
    }
}

TextSelection at(int cursor)
{
    return TextSelection::collapsed(cursor);
}

// A point is held back until a digit follows it: after two digits the text is "15", and the third
// digit turns it into "15.0".
TEST(MaskFormatterTest, TypingDigitsBringsEachPointWithTheDigitBehindIt)
{
    const auto maske = datumMaske();
    FieldEditor editor(*maske);
    const QStringList expected = {"1",       "15",       "15.0",      "15.03",
                                  "15.03.2", "15.03.20", "15.03.202", "15.03.2024"};
    const QString digits = "15032024";
    for (int i = 0; i < digits.size(); ++i) {
        editor.type(digits.mid(i, 1));
        EXPECT_EQ(editor.value(), FieldValue::atEnd(expected[i]));
    }
}

// A character that doesn't fit leaves text and cursor alone, while a fitting digit reflows
// everything behind it. Typing 9 at 3 in "15.03.202" gives the digits 15903202, hence "15.90.3202"
// with the cursor behind the 9. Replacing "03" by 1 leaves 1512024, hence "15.12.024".
TEST(MaskFormatterTest, TypedCharacters)
{
    const auto maske = datumMaske();
    checkCases(*maske,
               {
                   {"ninth digit", "15.03.2024", at(10), "type:9", "15.03.2024", 10},
                   {"letter", "15", at(2), "type:a", "15", 2},
                   {"umlaut", "15", at(2), "type:ä", "15", 2},
                   {"comma", "15.0", at(4), "type:,", "15.0", 4},
                   {"letter in the middle", "15.03", at(1), "type:x", "15.03", 1},
                   {"point where the mask has one", "15", at(2), "type:.", "15.", 3},
                   {"slash where the mask has a point", "15", at(2), "type:/", "15", 2},
                   {"space where the mask has a point", "15", at(2), "type: ", "15", 2},
                   {"point where the mask has a digit", "1", at(1), "type:.", "1", 1},
                   {"point behind the full date", "15.03.2024", at(10), "type:.", "15.03.2024", 10},
                   {"point before a point steps over it", "15.03.2024", at(1), "type:.", "15.03.2024", 3},
                   {"point behind a point steps one on", "15.03.2024", at(3), "type:.", "15.03.2024", 4},
                   {"digit in the middle moves the rest on", "15.03.202", at(3), "type:9", "15.90.3202", 4},
                   {"digit replacing a selection", "15.03.2024", {3, 5}, "type:1", "15.12.024", 4},
               });
}

// Points are rebuilt from the remaining digits. Removing the 0 from "15.03.2024" leaves 1532024,
// shown as "15.32.024", with the cursor at 2, before the point. Backspace over a point restores
// the point but still moves the cursor to 2, so the next backspace reaches the 5 instead of
// getting stuck.
TEST(MaskFormatterTest, Deleting)
{
    const auto maske = datumMaske();
    checkCases(*maske, {
                           {"trailing point", "15.", at(3), "backspace", "15", 2},
                           {"point goes with the digit", "15.03.2", at(7), "backspace", "15.03", 5},
                           {"over a point puts it back", "15.03.2024", at(3), "backspace", "15.03.2024", 2},
                           {"digit behind a point", "15.03.2024", at(4), "backspace", "15.32.024", 2},
                           {"forward over a point", "15.03.2024", at(2), "delete", "15.03.2024", 2},
                           {"forward digit", "15.03.2024", at(0), "delete", "50.32.024", 0},
                           {"last character", "1", at(1), "backspace", "", 0},
                           {"all selected", "15.03.2024", {0, 10}, "backspace", "", 0},
                           {"all selected backwards", "15.03.2024", {10, 0}, "delete", "", 0},
                       });
}

// A paste is taken whole or not at all: one letter, or a ninth digit as in "15.03" plus "20245",
// leaves the field as it was. Slashes are accepted here as separators, although a single typed
// slash is refused.
TEST(MaskFormatterTest, Pasting)
{
    const auto maske = datumMaske();
    checkCases(*maske,
               {
                   {"digits only", "", at(0), "paste:15032024", "15.03.2024", 10},
                   {"with points", "", at(0), "paste:15.03.2024", "15.03.2024", 10},
                   {"with slashes", "", at(0), "paste:15/03/2024", "15.03.2024", 10},
                   {"with hyphens and a letter", "", at(0), "paste:15-03-2024x", "", 0},
                   {"too many digits", "15.03", at(5), "paste:20245", "15.03", 5},
                   {"over the whole text", "01.01.2000", {0, 10}, "paste:15032024", "15.03.2024", 10},
                   // A combining mark on a separator belongs to that separator and
                   // goes with it.
                   {"separator with a combining mark", "", at(0), "paste:15/\u030103/2024", "15.03.2024", 10},
               });
}

// A cursor of -1 stands for no cursor. The text is still formatted, and the result gets the valid
// position 0.
TEST(MaskFormatterTest, ReformatWithoutCursorPutsItAtTheStart)
{
    const auto maske = datumMaske();
    EXPECT_EQ(maske->formatEditUpdate(FieldValue::at("", 0), FieldValue::at("1503", -1)),
              FieldValue::at("15.03", 0));
}

// The refused edit has to return the old value with its range {1, 4}, not collapsed to a cursor.
TEST(MaskFormatterTest, RefusedEditKeepsSelection)
{
    const auto maske = datumMaske();
    const FieldValue old{"15.03", {1, 4}};
    EXPECT_EQ(maske->formatEditUpdate(old, FieldValue::at("1x3", 2)), old);
}

// Only the bounds are asserted, not the text, because the rows mix refused and accepted edits. The
// INT_MAX row matters because adding one to that cursor would overflow a signed int, which is
// undefined behaviour.
TEST(MaskFormatterTest, SelectionsOutsideTheTextGiveACursorInsideIt)
{
    const auto maske = datumMaske();
    const std::vector<std::pair<FieldValue, FieldValue>> edits = {
        {{"15.03", {-5, -1}}, {"15.0x", {-3, 99}}},        // refused: old value with a broken selection
        {{"15", {7, 7}}, {"15.", {3, 3}}},                 // decorator typed, old cursor beyond the text
        {{"15.03", {9, 9}}, {"15..03", {20, 20}}},         // typed-decorator rule inside the text
        {{"", {0, 0}}, {"15032024", {40, 2}}},             // reversed and far out
        {{"15.03", {2, 2}}, {"1.03", {-7, -7}}},           // one character fewer, negative cursor
        {{"15.03.2024", {4, 4}}, {"15.03.20245", {4, 4}}}, // too long: refused
        // typed-decorator rule with the old cursor at the largest int
        {{"15.03", {INT_MAX, INT_MAX}}, {"15..03", {3, 3}}},
    };
    for (const auto& [oldValue, newValue] : edits) {
        const FieldValue result = maske->formatEditUpdate(oldValue, newValue);
        SCOPED_TRACE(result.text.toStdString());
        EXPECT_GE(result.selection.start(), 0);
        EXPECT_LE(result.selection.end(), result.text.size());
    }
}

// Masks are tried by length, not in the order given. Seven digits fill "###-####"; an eighth no
// longer fits, so the same digits are laid out anew in the longer mask as "(555) 123-49".
TEST(MaskFormatterTest, OtherMasksTheShortestFittingFirst)
{
    MaskFormatter telefon({"(###) ###-####", "###-####"});
    EXPECT_EQ(telefon.masks(), QStringList({"###-####", "(###) ###-####"}));
    FieldEditor editor(telefon);
    editor.paste("5551234");
    EXPECT_EQ(editor.value(), FieldValue::atEnd("555-1234"));
    editor.type("9");
    EXPECT_EQ(editor.value(), FieldValue::atEnd("(555) 123-49"));

    // "@" takes a letter; a character that is neither decorator nor wildcard
    // has to be typed as it stands.
    MaskFormatter kennung({"@@X##"});
    // Each line uses its own temporary editor, so every paste starts from an empty field and a
    // refused one shows as empty text with the cursor at 0.
    EXPECT_EQ(FieldEditor(kennung).paste("abX12").value(), FieldValue::atEnd("abX12"));
    EXPECT_EQ(FieldEditor(kennung).paste("abY12").value(), FieldValue::at("", 0));
    EXPECT_EQ(FieldEditor(kennung).paste("a1").value(), FieldValue::at("", 0));
}

// The column may deliver the date as an integer, a string or a double, and all must give the same
// text. A null value, or one that isn't exactly eight digits, gives an empty string.
TEST(DatumTextTest, StoredDateToFieldText)
{
    EXPECT_EQ(convertRawDateZumDatumMitPunkt(SpaltenLeser::datumAus(SqlValue(20240315))), "15.03.2024");
    EXPECT_EQ(convertRawDateZumDatumMitPunkt(SpaltenLeser::datumAus(SqlValue(qint64(19991231)))),
              "31.12.1999");
    EXPECT_EQ(convertRawDateZumDatumMitPunkt(SpaltenLeser::datumAus(SqlValue("20240315"))), "15.03.2024");
    EXPECT_EQ(convertRawDateZumDatumMitPunkt(SpaltenLeser::datumAus(SqlValue(20240315.0))), "15.03.2024");
    EXPECT_EQ(convertRawDateZumDatumMitPunkt(SpaltenLeser::datumAus(SqlValue())), "");
    EXPECT_EQ(convertRawDateZumDatumMitPunkt(SpaltenLeser::datumAus(SqlValue(2024031))), "");
    EXPECT_EQ(convertRawDateZumDatumMitPunkt(SpaltenLeser::datumAus(SqlValue(202403150))), "");
    // Eight characters but no date: must not turn into "31.02.-202".
    EXPECT_EQ(convertRawDateZumDatumMitPunkt(SpaltenLeser::datumAus(SqlValue(-2024031))), "");
    EXPECT_EQ(convertRawDateZumDatumMitPunkt(SpaltenLeser::datumAus(SqlValue("2024-3-1"))), "");
}

// Reorders day, month and year into year, month and day. Text one character short or one too long
// gives an empty string, not a partial date.
TEST(DatumTextTest, FieldTextToDigits)
{
    EXPECT_EQ(convertDatumZuDate("15.03.2024"), "20240315");
    EXPECT_EQ(convertDatumZuDate(""), "");
    EXPECT_EQ(convertDatumZuDate("15.03.202"), "");
    EXPECT_EQ(convertDatumZuDate("15.03.20245"), "");
}

// Century years are leap years only when divisible by 400, so 2000 passes and 1900 fails. Year
// 0000 is accepted although QDate has no year 0, so a check built on QDate alone would fail these
// rows.
TEST(DatumTextTest, ValidDates)
{
    const std::vector<std::pair<QString, bool>> cases = {
        {"20240229", true},                       // leap year
        {"20230229", false}, {"19000229", false}, // no leap year: not divisible by 400
        {"20000229", true},  {"20241301", false}, {"20240431", false},
        {"20240430", true},  {"20240001", false}, {"20240100", false},
        {"20241231", true},  {"00000101", true},  {"00000229", true}, // year 0000 counts as a leap year
        {"2024031", false},  {"2024-3-1", false}, {"", false},
    };
    for (const auto& [digits, valid] : cases)
        EXPECT_EQ(isValidDate(digits), valid) << digits.toStdString();
}

// The year is padded to four places, so year 15 becomes "0015" and the result keeps eight digits.
// A null QDate gives an empty string.
TEST(DatumTextTest, DateToDigits)
{
    EXPECT_EQ(toOriginalFormatString(QDate(2024, 3, 5)), "20240305");
    EXPECT_EQ(toOriginalFormatString(QDate(15, 1, 2)), "00150102");
    EXPECT_EQ(toOriginalFormatString(QDate()), "");
}

// The digits pass through a number here, which drops leading zeros. That is why the samples start
// at year 1000: 01.01.0999 would become 9990101, seven digits, and a seven-digit value is expected
// to give empty text.
TEST(DatumTextTest, FieldTextSurvivesTheRoundTrip)
{
    // What a form stores and loads again must come back as it was typed.
    for (const QString text : {"29.02.2024", "01.01.1000", "31.12.9999"}) {
        const QString digits = convertDatumZuDate(text);
        EXPECT_TRUE(isValidDate(digits)) << text.toStdString();
        EXPECT_EQ(convertRawDateZumDatumMitPunkt(SpaltenLeser::datumAus(SqlValue(digits.toLongLong()))),
                  text);
    }
}

} // namespace

/*
 * Checks how typed, pasted and deleted text is laid into patterns such as "#,##", first through
 * the formatter, then through the detector, matcher and engine on their own. Most edit tests give
 * a FieldEditor a start value, apply one edit and compare both text and cursor; one test hands old
 * and new values straight to formatEditUpdate. The lower tests cover the single decisions: which
 * characters stand for digits, which pattern suits an input, and how places are filled. A cursor
 * is an offset into the formatted text, with separators and "#" placeholders counted.
 */
#include "formatter_edits.h"
#include "musterformat/formatter_engine.h"
#include "musterformat/pattern_detector.h"
#include "musterformat/pattern_input_formatter.h"
#include "musterformat/pattern_matcher.h"
#include "screens/entgelttabelle/faktor_formatierer.h"

#include <climits>
#include <gtest/gtest.h>

namespace {

// One digit before the comma and two behind it: three input places, so a fourth digit is surplus.
PatternInputFormatter stundenfaktor()
{
    return PatternInputFormatter({"#,##"});
}

TEST(PatternInputFormatterTest, TypingFillsThePatternFromTheLeft)
{
    auto formatter = stundenfaktor();
    FieldEditor editor(formatter);
    // Entry i is the state after i + 1 digits. After the "3" the cursor stands at 2, not 1: it has
    // passed the comma, ready for the first decimal.
    const std::vector<FieldValue> expected = {
        FieldValue::at("3,##", 2), FieldValue::at("3,0#", 3), FieldValue::at("3,05", 4),
        FieldValue::at("3,05", 4), // a further digit has no place
    };
    const QString digits = "3056";
    // The editor outlives the loop, so each digit is typed into the result of the one before.
    for (int i = 0; i < digits.size(); ++i) {
        editor.type(digits.mid(i, 1));
        EXPECT_EQ(editor.value(), expected[size_t(i)]) << "after " << i + 1 << " digits";
    }
}

TEST(PatternInputFormatterTest, Edits)
{
    auto formatter = stundenfaktor();
    struct Case {
        const char* name;
        FieldValue start;
        std::function<void(FieldEditor&)> edit;
        FieldValue expected;
    };
    // The digits are laid out again from the left after an edit. A 1 typed before "3,05" gives
    // 1305: the first three fill "1,30" and the 5 drops out. A letter refuses the whole edit only
    // if it would land in an input place: "2a" pasted into "1,##" brings the a to the third place,
    // while in "1,5#" the 2 takes the last place and the a is cut off as surplus. Without its 3,
    // "3,05" becomes "0,5#" because the 0 and the 5 move up.
    const std::vector<Case> cases = {
        {"letter refused", FieldValue::at("3,##", 2), [](FieldEditor& e) { e.type("a"); },
         FieldValue::at("3,##", 2)},
        {"letter into the empty field refused", FieldValue::at("", 0), [](FieldEditor& e) { e.type("x"); },
         FieldValue::at("", 0)},
        {"comma dropped", FieldValue::at("3,##", 2), [](FieldEditor& e) { e.type(","); },
         FieldValue::at("3,##", 2)},
        {"point dropped, cursor past the comma", FieldValue::at("3,##", 1),
         [](FieldEditor& e) { e.type("."); }, FieldValue::at("3,##", 2)},
        {"space dropped", FieldValue::at("3,0#", 3), [](FieldEditor& e) { e.type(" "); },
         FieldValue::at("3,0#", 3)},
        {"comma alone", FieldValue::at("", 0), [](FieldEditor& e) { e.type(","); }, FieldValue::at("", 0)},
        {"backspace over the comma takes the digit too", FieldValue::at("3,##", 2),
         [](FieldEditor& e) { e.backspace(); }, FieldValue::at("", 0)},
        {"backspace over the comma in a full text", FieldValue::at("3,05", 2),
         [](FieldEditor& e) { e.backspace(); }, FieldValue::at("0,5#", 2)},
        {"backspace at the end", FieldValue::at("3,05", 4), [](FieldEditor& e) { e.backspace(); },
         FieldValue::at("3,0#", 3)},
        {"backspace of the first digit", FieldValue::at("3,05", 1), [](FieldEditor& e) { e.backspace(); },
         FieldValue::at("0,5#", 4)},
        {"forward delete of the comma", FieldValue::at("3,05", 1), [](FieldEditor& e) { e.deleteForward(); },
         FieldValue::at("3,05", 2)},
        {"forward delete of a digit", FieldValue::at("3,05", 2), [](FieldEditor& e) { e.deleteForward(); },
         FieldValue::at("3,5#", 2)},
        {"digit typed in front", FieldValue::at("3,05", 0), [](FieldEditor& e) { e.type("1"); },
         FieldValue::at("1,30", 2)},
        {"paste 2,5", FieldValue::at("", 0), [](FieldEditor& e) { e.paste("2,5"); },
         FieldValue::at("2,5#", 3)},
        {"paste 12,5", FieldValue::at("", 0), [](FieldEditor& e) { e.paste("12,5"); },
         FieldValue::at("1,25", 4)},
        {"paste 1234", FieldValue::at("", 0), [](FieldEditor& e) { e.paste("1234"); },
         FieldValue::at("1,23", 4)},
        {"paste with a letter refused", FieldValue::at("1,##", 2), [](FieldEditor& e) { e.paste("2a"); },
         FieldValue::at("1,##", 2)},
        {"surplus behind the last place dropped", FieldValue::at("1,5#", 4),
         [](FieldEditor& e) { e.paste("2a"); }, FieldValue::at("1,52", 4)},
        {"select all and delete", FieldValue{"3,05", {0, 4}}, [](FieldEditor& e) { e.backspace(); },
         FieldValue::at("", 0)},
        {"select all and type", FieldValue{"3,05", {4, 0}}, [](FieldEditor& e) { e.type("7"); },
         FieldValue::at("7,##", 2)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own editor, so no edit starts from the text another one left.
        FieldEditor editor(formatter, c.start);
        c.edit(editor);
        EXPECT_EQ(editor.value(), c.expected);
    }
}

// The pay-rate form's factor: a leading separator reads as "0,"; every other
// edit goes the pattern's way (the backspace cases above among them).
TEST(FaktorFormatiererTest, LeadingSeparatorReadsAsZero)
{
    FaktorFormatierer formatter;
    struct Case {
        const char* name;
        FieldValue start;
        std::function<void(FieldEditor&)> edit;
        FieldValue expected;
    };
    // The last two cases guard the limit of the rule. Removing the 3 from "3,05" leaves ",05",
    // which also begins with a separator, but nobody typed it there: the result must be "0,5#" as
    // with the plain pattern, not "0,05".
    const std::vector<Case> cases = {
        {"comma into the empty field", FieldValue::at("", 0), [](FieldEditor& e) { e.type(","); },
         FieldValue::at("0,##", 2)},
        {",5 typed", FieldValue::at("", 0), [](FieldEditor& e) { e.type(",5"); }, FieldValue::at("0,5#", 3)},
        {".25 typed", FieldValue::at("", 0), [](FieldEditor& e) { e.type(".25"); },
         FieldValue::at("0,25", 4)},
        {",5 pasted over everything", FieldValue{"3,05", {0, 4}}, [](FieldEditor& e) { e.paste(",5"); },
         FieldValue::at("0,5#", 3)},
        {"comma in the middle dropped", FieldValue::at("3,##", 2), [](FieldEditor& e) { e.type(","); },
         FieldValue::at("3,##", 2)},
        {"backspace of the first digit as before", FieldValue::at("3,05", 1),
         [](FieldEditor& e) { e.backspace(); }, FieldValue::at("0,5#", 4)},
        {"forward delete at the start as before", FieldValue::at("3,05", 0),
         [](FieldEditor& e) { e.deleteForward(); }, FieldValue::at("0,5#", 4)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FieldEditor editor(formatter, c.start);
        c.edit(editor);
        EXPECT_EQ(editor.value(), c.expected);
    }
}

TEST(PatternInputFormatterTest, LettersAreWrittenInUpperCase)
{
    PatternInputFormatter kennzeichen({"AA-##"});
    EXPECT_EQ(FieldEditor(kennzeichen).paste("ab12").value(), FieldValue::at("AB-12", 5));
    // A free letter place shows "#" just like a free digit place, so the text alone does not tell
    // which kind is expected next.
    EXPECT_EQ(FieldEditor(kennzeichen).paste("a").value(), FieldValue::at("A#-##", 1));
    // The first place wants a letter, so the digit is refused and the field stays empty.
    EXPECT_EQ(FieldEditor(kennzeichen).paste("1").value(), FieldValue::at("", 0));
}

TEST(PatternInputFormatterTest, SelectionsOutsideTheTextGiveACursorInsideIt)
{
    auto formatter = stundenfaktor();
    // Old and new value go to the formatter directly, with selections outside their texts. Only
    // the bounds of the resulting selection are checked, not its text. At INT_MAX, adding 1 to the
    // cursor would overflow a signed int, which is undefined behaviour.
    const std::vector<std::pair<FieldValue, FieldValue>> edits = {
        {{"3,05", {-4, 9}}, {"3,0a", {2, 2}}}, // refused, old selection broken
        {{"3,05", {9, 9}}, {"3,0", {8, 8}}},   // "backspace" far behind the text
        {{"", {0, 0}}, {"125", {-3, -3}}},
        {{"3,##", {2, 2}}, {"3##", {1, 1}}},
        {{"3,05", {0, 0}}, {"3,0", {INT_MAX, INT_MAX}}}, // backspace check at the largest int
    };
    for (const auto& [oldValue, newValue] : edits) {
        const FieldValue result = formatter.formatEditUpdate(oldValue, newValue);
        SCOPED_TRACE(result.text.toStdString());
        EXPECT_GE(result.selection.start(), 0);
        EXPECT_LE(result.selection.end(), result.text.size());
    }
}

TEST(PatternDetectorTest, DateAndTimeLettersTakeDigitsOnlyInDateOrTimePatterns)
{
    EXPECT_TRUE(PatternDetector::isDateTimePattern("dd/MM/yyyy"));
    EXPECT_TRUE(PatternDetector::isDateTimePattern("HH:mm"));
    // A date or time pattern needs both a separator and a date or time letter: "yy-A" has both,
    // "AB-12" below has only the hyphen.
    EXPECT_TRUE(PatternDetector::isDateTimePattern("yy-A"));
    EXPECT_FALSE(PatternDetector::isDateTimePattern("dd.MM.yyyy")); // no "/", "-" or ":"
    EXPECT_FALSE(PatternDetector::isDateTimePattern("AB-12"));
    EXPECT_FALSE(PatternDetector::isDateTimePattern("#,##"));

    EXPECT_TRUE(PatternDetector::expectsDigit(u'#', "#,##"));
    EXPECT_TRUE(PatternDetector::expectsDigit(u'd', "dd/MM"));
    // Even inside a date pattern, a letter that is no date or time letter still takes a letter.
    EXPECT_FALSE(PatternDetector::expectsDigit(u'A', "dd/MM/A"));
    EXPECT_FALSE(PatternDetector::expectsDigit(u'd', "dd.MM"));
}

TEST(PatternMatcherTest, StructureNumbersTheInputPlaces)
{
    PatternMatcher matcher;
    matcher.buildAndCacheMaskStructure("#,##");
    // Each slot holds its character, whether it takes input, and its number among the input
    // places; a literal has -1. The comma is not counted, so text offset 2 is input place 1.
    const QList<MaskSlot> expected = {{"#", true, 0}, {",", false, -1}, {"#", true, 1}, {"#", true, 2}};
    EXPECT_EQ(matcher.getMaskStructure("#,##"), expected);
    EXPECT_EQ(matcher.inputPlaceCount("#,##"), 3);
}

TEST(PatternMatcherTest, FitAndScore)
{
    PatternMatcher matcher;
    EXPECT_TRUE(matcher.canInputMatchPattern("", "#,##"));
    EXPECT_TRUE(matcher.canInputMatchPattern("12345", "#,##")); // surplus is dropped later
    EXPECT_FALSE(matcher.canInputMatchPattern("1a", "#,##"));
    EXPECT_TRUE(matcher.canInputMatchPattern("ab1", "AA-##"));
    // Each character that finds its place brings 10 points, and surplus brings none: "12345" fills
    // three places and scores 30. The misplaced letter in "1a" costs 100, so 10 - 100 = -90.
    EXPECT_EQ(matcher._calculatePatternScore("12", "#,##"), 20);
    EXPECT_EQ(matcher._calculatePatternScore("12345", "#,##"), 30);
    EXPECT_EQ(matcher._calculatePatternScore("1a", "#,##"), -90);
}

TEST(PatternMatcherTest, BestMatchAmongSeveralPatterns)
{
    PatternMatcher matcher;
    const QStringList kinds = {"AA-##", "##-##"};
    EXPECT_EQ(matcher.findBestMatch(kinds, "12"), "##-##");
    EXPECT_EQ(matcher.findBestMatch(kinds, "AB"), "AA-##");
    // The 1 meets a letter place in the first pattern and the A a digit place in the second, so
    // nothing fits.
    EXPECT_EQ(matcher.findBestMatch(kinds, "A1B"), std::nullopt);
    EXPECT_EQ(matcher.findBestMatch({"#,##"}, "a"), std::nullopt);

    // Equal scores: more input places win; with one typed character a
    // pattern that begins with two letters goes last.
    const QStringList dates = {"##:##", "dd/MM/yyyy"};
    // Both patterns score 20 here, and eight input places beat four. With "1" both score 10, but
    // "dd/MM/yyyy" begins with two letters and falls behind.
    EXPECT_EQ(matcher.findBestMatch(dates, "12"), "dd/MM/yyyy");
    EXPECT_EQ(matcher.findBestMatch(dates, "1"), "##:##");
    EXPECT_EQ(matcher.findBestMatch({"##-##", "##/##"}, "1"), "##-##");   // list order on a full tie
    EXPECT_EQ(matcher.findBestMatch({"##-##", "##--##"}, "1"), "##--##"); // longer pattern first
}

TEST(FormatterEngineTest, CursorCountAndPlaceholders)
{
    // Counts the digits and letters before the cursor: "3" and "0" make 2, while the comma and the
    // "#" do not count. A cursor outside the text is clamped first, so 40 also gives 2 and -1
    // gives 0.
    EXPECT_EQ(FormatterEngine::calculateCursorInAlphanumeric(FieldValue::at("3,0#", 3)), 2);
    EXPECT_EQ(FormatterEngine::calculateCursorInAlphanumeric(FieldValue::at("3,0#", -1)), 0);
    EXPECT_EQ(FormatterEngine::calculateCursorInAlphanumeric(FieldValue::at("3,0#", 40)), 2);

    PatternMatcher matcher;
    const FormatterEngine engine;
    const QList<MaskSlot> structure = matcher.getMaskStructure("##:##");
    // The last argument is the number of typed characters before the cursor; the result holds the
    // matching text offset. After 1 it is 1; after 2 it is 3, since the cursor moves past the
    // colon.
    EXPECT_EQ(engine.buildFormattedString("1", structure, 1), (FormattedResult{"1#:##", 1}));
    EXPECT_EQ(engine.buildFormattedString("12", structure, 2), (FormattedResult{"12:##", 3}));
    // A count of 0 with text present puts the cursor at the end, here 5. The edit cases above
    // expect the same when the first digit of "3,05" is deleted.
    EXPECT_EQ(engine.buildFormattedString("123", structure, 0), (FormattedResult{"12:3#", 5}));
    // No input gives an empty text, not bare placeholders.
    EXPECT_EQ(engine.buildFormattedString("", structure, 0), (FormattedResult{"", 0}));
}

} // namespace

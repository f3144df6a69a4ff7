/*
 * Checks typed search text against one list entry at a time. Each case carries the text, the entry
 * and the expected answer, and a single parameterised test builds a new SuchText for it, so no
 * case depends on another.
 */
#include "bausteine/such_text.h"

#include <gtest/gtest.h>

namespace {

struct Fall {
    QString getippt;
    QString eintrag;
    bool passt;
};

// googletest finds this by argument-dependent lookup, so it must stay in the namespace of Fall.
// Failures then show both texts instead of raw bytes.
void PrintTo(const Fall& fall, std::ostream* os)
{
    *os << '"' << fall.getippt.toStdString() << "\" in \"" << fall.eintrag.toStdString() << '"';
}

class SuchTextTest : public ::testing::TestWithParam<Fall> {};

TEST_P(SuchTextTest, JedesWortIrgendwo)
{
    EXPECT_EQ(SuchText(GetParam().getippt).passt(GetParam().eintrag), GetParam().passt);
}

// The false cases draw the borders: "beerd 46" fails because one of its words is missing, "sued"
// does not find "Sud" because a written-out umlaut needs a real one in the entry, and "st.p" fails
// because the space in "St. Petri" is not skipped.
INSTANTIATE_TEST_SUITE_P(Eintraege, SuchTextTest,
                         ::testing::Values(
                             // Every word somewhere, in any order and any case.
                             Fall{"beerd 45", "D | Beerdigung mehr als 45 Min.", true},
                             Fall{"45 BEERD", "D | Beerdigung mehr als 45 Min.", true},
                             Fall{"beerd 46", "D | Beerdigung mehr als 45 Min.", false},
                             Fall{"taufe mehr 60", "D | Taufe mehr als 60 Min.", true},
                             Fall{"taufe mehr 60", "D | Trauung mehr als 60 Min.", false},
                             // Umlauts and ß either way round.
                             Fall{"ubezeit", "U | Übezeit", true}, Fall{"ÜBE", "U | Übezeit", true},
                             Fall{"übe", "U | Ubezeit", true}, Fall{"strasse", "Hauptstraße 5", true},
                             Fall{"straß", "Hauptstrasse 5", true}, Fall{"kloster", "Klöster", true},
                             // An umlaut written out, as on a keyboard without one.
                             Fall{"sued", "Ev. Kirchengemeinde Süd", true},
                             Fall{"UEBEZ", "U | Übezeit", true}, Fall{"koeln", "Köln-Mülheim", true},
                             Fall{"muelh koel", "Köln-Mülheim", true}, Fall{"sued", "Sud", false},
                             // A space is part of the text; spaces alone find everything.
                             Fall{"st. p", "St. Petri", true}, Fall{"st. p", "St. Marien", false},
                             Fall{"  ", "Anna", true}, Fall{"", "Anna", true},
                             Fall{"st.p", "St. Petri", false}));

} // namespace

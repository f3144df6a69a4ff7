/*
 * The tests feed one small catalogue of rates to DauerStufe and check two things: how a step is
 * read from the text of a kind, and which entry is offered for a duration in minutes. Each
 * parameter names a chosen entry by group and kind, the test looks up its id, and
 * DauerStufe::bessere gets the catalogue, that id and the minutes. An offer is expected only if
 * the chosen step does not fit the duration and another step of the same group and kind does.
 */
#include "bausteine/dauer_stufe.h"

#include <gtest/gtest.h>

namespace {

// The group D and the choir-leading rates of the standard catalogue, and
// one of another group with a kind of the same name.
QList<DropDownEntgelte> katalog()
{
    QList<DropDownEntgelte> liste;
    qint64 id = 0;
    // Ids count up from 1 in the order of the calls, so they are unique and the lookup by group
    // and kind leads to exactly one entry.
    const auto dazu = [&](const char* gruppe, const char* art) {
        liste.append({++id, QString::fromUtf8(gruppe), QString::fromUtf8(art)});
    };
    dazu("C", "Predigtgottesdienst");
    for (const char* art : {"Taufe", "Trauung"}) {
        for (const char* stufe :
             {" bis 30 Min.", " mehr als 30 Min.", " mehr als 45 Min.", " mehr als 60 Min."})
            dazu("D", (QByteArray(art) + stufe).constData());
    }
    dazu("X", "Trauung mehr als 45 Min.");
    dazu("I", "Instrumentalchorleitung mind. 90 Min.");
    dazu("I", "Instrumentalchorleitung mind. 60 Min.");
    dazu("I", "Instrumentalchorl. weniger als 60 Min.");
    dazu("V", "Vokalchorleitung mind. 90 Min.");
    dazu("V", "Vokalchorleitung mind. 60 Min.");
    dazu("V", "Vokalchorleitung weniger als 60 Min.");
    return liste;
}

struct Fall {
    const char* gewaehlt; // "gruppe|art"
    int minuten;
    const char* angebot; // "" for none
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of Fall; without it a failing case would be printed as raw bytes.
void PrintTo(const Fall& fall, std::ostream* os)
{
    *os << fall.gewaehlt << " for " << fall.minuten << " min";
}

class DauerStufeTest : public ::testing::TestWithParam<Fall> {};

TEST_P(DauerStufeTest, BietetDieStufeDerDauerAn)
{
    const QList<DropDownEntgelte> liste = katalog();
    const QStringList gewaehlt = QString::fromUtf8(GetParam().gewaehlt).split('|');
    const auto it = std::find_if(liste.begin(), liste.end(), [&](const DropDownEntgelte& e) {
        return e.gruppe == gewaehlt[0] && e.artDesDienstes == gewaehlt[1];
    });
    // Stops at a mistyped case, since the next statement dereferences the iterator.
    ASSERT_NE(it, liste.end());
    const std::optional<DropDownEntgelte> angebot =
        DauerStufe::bessere(liste, it->entgeltId, GetParam().minuten);
    // No offer becomes an empty string, which is how the cases write "none". With 50 minutes both
    // "mehr als 30" and "mehr als 45" hold, and the higher bound is expected.
    EXPECT_EQ(angebot ? (angebot->gruppe + '|' + angebot->artDesDienstes).toStdString() : std::string(),
              GetParam().angebot);
}

INSTANTIATE_TEST_SUITE_P(
    Katalog, DauerStufeTest,
    ::testing::Values(
        // The ladder of the occasional services, each bound exactly.
        Fall{"D|Trauung bis 30 Min.", 50, "D|Trauung mehr als 45 Min."},
        Fall{"D|Trauung bis 30 Min.", 30, ""},
        Fall{"D|Trauung bis 30 Min.", 31, "D|Trauung mehr als 30 Min."},
        Fall{"D|Trauung mehr als 30 Min.", 50, "D|Trauung mehr als 45 Min."},
        Fall{"D|Trauung mehr als 45 Min.", 60, ""},
        Fall{"D|Trauung mehr als 60 Min.", 20, "D|Trauung bis 30 Min."},
        Fall{"D|Taufe bis 30 Min.", 61, "D|Taufe mehr als 60 Min."},
        // "mind." and "weniger als", and a kind written short.
        Fall{"I|Instrumentalchorleitung mind. 90 Min.", 45, "I|Instrumentalchorl. weniger als 60 Min."},
        Fall{"I|Instrumentalchorl. weniger als 60 Min.", 95, "I|Instrumentalchorleitung mind. 90 Min."},
        Fall{"V|Vokalchorleitung weniger als 60 Min.", 60, "V|Vokalchorleitung mind. 60 Min."},
        Fall{"V|Vokalchorleitung mind. 60 Min.", 75, ""},
        // No duration named, or none typed: nothing to offer.
        Fall{"C|Predigtgottesdienst", 50, ""}, Fall{"D|Trauung bis 30 Min.", 0, ""},
        Fall{"D|Trauung bis 30 Min.", -20, ""}));

TEST(DauerStufe, LiestDieDauerAusDerArt)
{
    const std::optional<DauerStufe> stufe = DauerStufe::aus("Instrumentalchorl. weniger als 60 Min.");
    ASSERT_TRUE(stufe);
    EXPECT_EQ(stufe->art(), "Instrumentalchorl.");
    EXPECT_EQ(stufe->vergleich(), DauerStufe::Vergleich::WenigerAls);
    EXPECT_EQ(stufe->minuten(), 60);
    EXPECT_FALSE(DauerStufe::aus("MAV Arbeitszeit"));
    // A number of minutes alone does not make a step; this text has no word of comparison.
    EXPECT_FALSE(DauerStufe::aus("Vokalchorprobe 90Min."));
    // Capitals, a doubled blank and a missing full stop must not prevent the reading.
    EXPECT_TRUE(DauerStufe::aus("Trauung  MEHR ALS 45 min"));
}

} // namespace

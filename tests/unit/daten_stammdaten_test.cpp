// What the three master-data units share through StammdatenTabelle: the list,
// the default mark and the delete together with the services, with their
// failures.

#include "daten/benutzer_daten.h"
#include "daten/entgelt_daten.h"
#include "daten/gemeinde_daten.h"
#include "daten_umgebung.h"

#include <functional>
#include <memory>

namespace {

// A record as every table's list reads it: its id and whether it is the default.
using Kennung = std::pair<qint64, bool>;

// One parameter of the suite, holding what differs between the tables. Both functions take the
// path as an argument because each test gets its own temporary folder, which does not exist yet
// when the parameters are built.
struct Tabelle {
    const char* name;
    std::function<std::unique_ptr<StammdatenTabelle>(const QString&)> einheit;
    QString tabelle;       // master table
    QString diensteSpalte; // column of Dienste that refers to it (also its id column)
    QString defaultSpalte; // its default mark
    // Goes through alle() of the concrete class, whose record type differs per table, and reduces
    // each record to its id and mark.
    std::function<QList<Kennung>(const QString&)> liste;
};

// Satz is deduced from the member pointer, so a caller names only the unit:
// kennungen<BenutzerDaten>(p, &Benutzer::benutzerId). Each record type must have a field
// istDefault. The order of alle() is kept, which the list test relies on.
template <typename Daten, typename Satz> QList<Kennung> kennungen(const QString& pfad, qint64 Satz::*id)
{
    QList<Kennung> liste;
    for (const Satz& satz : Daten(pfad).alle())
        liste.append({satz.*id, satz.istDefault});
    return liste;
}

// GoogleTest finds this through argument-dependent lookup, so it has to stay in the namespace of
// Tabelle. Failure output then shows the name of the table.
void PrintTo(const Tabelle& t, std::ostream* os)
{
    *os << t.name;
}

class DatenStammdaten : public DatenTest, public ::testing::WithParamInterface<Tabelle> {
protected:
    // Builds a new unit on every call, so a later check sees what reached the file and not what an
    // earlier object remembered.
    std::unique_ptr<StammdatenTabelle> einheit() { return GetParam().einheit(pfad); }

    // Three records in every table. Record 1 of each table has services of
    // both users, record 3 has none.
    void fuellen()
    {
        // The tests address records by the ids 1 to 3, which follow from the order of these
        // inserts into empty tables.
        const qint64 b1 = benutzer("Maxi"), b2 = benutzer("Moritz");
        const qint64 g1 = gemeinde("St. Georg"), g2 = gemeinde("St. Marien");
        const qint64 e1 = entgelt("A", "Hauptgottesdienst"), e2 = entgelt("C", "Predigtgottesdienst");
        // With the two services of b2 below, g1 and e1 get 3 + 2 = 5 services, while b1 has 3. So
        // dienste(1) is 3 for Benutzer and 5 for the other two tables.
        for (int i = 0; i < 3; ++i)
            dienst(b1, g1, e1);
        dienst(b2, g1, e1);
        dienst(b2, g1, e1);
        // This service belongs to record 2 of every table, so at least one must survive when
        // record 1 is deleted.
        dienst(b2, g2, e2);
        benutzer("Ohne Dienste");
        gemeinde("Ohne Dienste");
        entgelt("U", "Ohne Dienste");
    }

    qint64 dienste(qint64 id)
    {
        // A column name cannot be bound as a value, so it is put into the text. The id is a number
        // and needs no quoting.
        return abfrage(QStringLiteral("SELECT * FROM Dienste WHERE %1 = %2")
                           .arg(GetParam().diensteSpalte)
                           .arg(id))
            .size();
    }
    // Returns every marked id instead of the first one, so that a second mark left behind makes
    // the comparison fail.
    QList<qint64> defaults()
    {
        QList<qint64> liste;
        for (const Kennung& k : GetParam().liste(pfad))
            if (k.second)
                liste << k.first;
        return liste;
    }
};

TEST_P(DatenStammdaten, ListeLiefertAlleZeilenInDerReihenfolgeDerDatenbank)
{
    // A table without rows gives an empty list, not an error.
    EXPECT_TRUE(GetParam().liste(pfad).isEmpty());
    fuellen();
    const QList<Kennung> zeilen = GetParam().liste(pfad);
    ASSERT_EQ(zeilen.size(), 3);
    for (int i = 0; i < zeilen.size(); ++i)
        EXPECT_EQ(zeilen[i].first, i + 1);
}

TEST_P(DatenStammdaten, DefaultMarkeStehtHoechstensAnEinerZeile)
{
    fuellen();
    einheit()->setzeDefault(1, true);
    EXPECT_EQ(defaults(), QList<qint64>({1}));
    einheit()->setzeDefault(3, true);
    EXPECT_EQ(defaults(), QList<qint64>({3})) << "the old mark goes";
    einheit()->setzeDefault(3, false);
    EXPECT_EQ(defaults(), QList<qint64>()) << "clearing leaves no default";
}

TEST_P(DatenStammdaten, ScheiterndeDefaultMarkeLaesstDieAlteStehen)
{
    fuellen();
    einheit()->setzeDefault(1, true);
    // The second step fails: without the transaction the first step would
    // already have removed the old mark.
    const QString spalte = GetParam().defaultSpalte;
    // Must come after the first setzeDefault, which it would otherwise abort. The condition NEW =
    // 1 lets the clearing of a mark pass and stops only the setting. A trigger is stored in the
    // file, so it also acts on the unit's own connection.
    db().executeScript(QStringLiteral("CREATE TRIGGER nein BEFORE UPDATE OF %1 ON %2 WHEN NEW.%1 = 1 "
                                      "BEGIN SELECT RAISE(ABORT, 'nein'); END;")
                           .arg(spalte, GetParam().tabelle));
    EXPECT_THROW(einheit()->setzeDefault(2, true), std::exception);
    EXPECT_EQ(defaults(), QList<qint64>({1}));
}

TEST_P(DatenStammdaten, LoeschenNimmtDieDiensteAllerBenutzerMit)
{
    fuellen();
    const qint64 alle = anzahl("Dienste");
    // Taken before the delete: for Benutzer 3 of 6 services go and 3 stay, for the other two
    // tables 5 go and 1 stays.
    const qint64 betroffen = dienste(1);
    // Without services at record 1 the checks below would hold even if loesche() never touched
    // Dienste.
    ASSERT_GT(betroffen, 0);
    einheit()->loesche(1);
    EXPECT_EQ(dienste(1), 0);
    EXPECT_EQ(anzahl("Dienste"), alle - betroffen) << "services of other records stay";
    EXPECT_EQ(anzahl(GetParam().tabelle), 2);
    EXPECT_EQ(GetParam().liste(pfad).first().first, 2);
}

TEST_P(DatenStammdaten, ScheiterndesLoeschenLaesstDieDiensteStehen)
{
    fuellen();
    // The trigger sits on the master table, so deleting from Dienste still works and only the
    // record's own delete fails.
    db().executeScript(QStringLiteral("CREATE TRIGGER nein BEFORE DELETE ON %1 "
                                      "BEGIN SELECT RAISE(ABORT, 'nein'); END;")
                           .arg(GetParam().tabelle));
    const qint64 vorher = dienste(1);
    EXPECT_THROW(einheit()->loesche(1), std::exception);
    EXPECT_EQ(dienste(1), vorher) << "the services went back with the failed record delete";
    EXPECT_EQ(anzahl(GetParam().tabelle), 3);
}

TEST_P(DatenStammdaten, NurLesbareDateiAendertNichts)
{
    fuellen();
    // The mark has to be set while the file still takes writes; it is the state that the failed
    // calls must leave alone.
    einheit()->setzeDefault(1, true);
    const qint64 vorher = dienste(1);
    nurLesbar();
    EXPECT_EQ(GetParam().liste(pfad).size(), 3) << "reading still works";
    EXPECT_THROW(einheit()->setzeDefault(2, true), std::exception);
    EXPECT_THROW(einheit()->loesche(1), std::exception);
    EXPECT_EQ(defaults(), QList<qint64>({1}));
    EXPECT_EQ(dienste(1), vorher);
}

TEST_P(DatenStammdaten, DateiOhneDatenbankScheitertBeiJederOperation)
{
    // The unit is built inside each checked expression, so the exception may come from its
    // constructor or from the operation.
    keineDatenbank();
    EXPECT_THROW(GetParam().liste(pfad), std::exception);
    EXPECT_THROW(einheit()->zaehlung(1), std::exception);
    EXPECT_THROW(einheit()->setzeDefault(1, true), std::exception);
    EXPECT_THROW(einheit()->loesche(1), std::exception);
}

// The last function supplies the end of each test's name, which GoogleTest allows to hold only
// letters, digits and underscores. For Entgelt that name differs from the table, EntgeltTabelle.
INSTANTIATE_TEST_SUITE_P(
    Tabellen, DatenStammdaten,
    ::testing::Values(
        Tabelle{"Benutzer", [](const QString& p) { return std::make_unique<BenutzerDaten>(p); }, "Benutzer",
                "benutzer_id", "benutzer_default",
                [](const QString& p) { return kennungen<BenutzerDaten>(p, &Benutzer::benutzerId); }},
        Tabelle{"Gemeinde", [](const QString& p) { return std::make_unique<GemeindeDaten>(p); }, "Gemeinde",
                "gemeinde_id", "gemeindedefault",
                [](const QString& p) { return kennungen<GemeindeDaten>(p, &Gemeinde::gemeindeId); }},
        Tabelle{"Entgelt", [](const QString& p) { return std::make_unique<EntgeltDaten>(p); },
                "EntgeltTabelle", "entgelt_id", "entgeltDefault",
                [](const QString& p) { return kennungen<EntgeltDaten>(p, &Entgelt::entgeltId); }}),
    [](const ::testing::TestParamInfo<Tabelle>& info) { return std::string(info.param.name); });

} // namespace

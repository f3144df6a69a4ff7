// Every write through a data unit is announced once, after it has committed,
// as the kind of data it changed; a write that fails or is rolled back
// announces nothing.

#include "daten/benutzer_daten.h"
#include "daten/daten_melder.h"
#include "daten/datensicherung.h"
#include "daten/dienste_daten.h"
#include "daten/entgelt_daten.h"
#include "daten/gemeinde_daten.h"
#include "daten_umgebung.h"
#include "fehler/fehler.h"

#include <functional>

namespace {

// One announcement as a value that can be compared. The user number is set only for services, and
// stays empty there too when the change is not tied to a single user.
struct Meldung {
    Datenart art;
    std::optional<qint64> benutzerNr;
    // Lets EXPECT_EQ compare whole lists of announcements, so number, kind and order are checked
    // together.
    bool operator==(const Meldung&) const = default;
};

// GoogleTest finds this through the argument's type, so it has to stay in the same namespace as
// Meldung. Without it a failed comparison would show raw bytes.
void PrintTo(const Meldung& m, std::ostream* os)
{
    *os << "{art " << int(m.art) << ", benutzer "
        << (m.benutzerNr ? QString::number(*m.benutzerNr) : "-").toStdString() << "}";
}

// Notes every announcement, and what a connection of its own reads of the
// file at that moment: a write announced before its commit would still show
// the old rows there.
class Mithoerer {
public:
    // The announcer is one object shared by the whole process, so the connections are tied to
    // m_kontext and end with this listener; otherwise a later test would call into a destroyed
    // one. Sender and listener live in the same thread, so the lambdas run during the announcement
    // and not afterwards.
    explicit Mithoerer(std::function<QString()> stand)
        : m_stand(std::move(stand))
    {
        DatenMelder& melder = DatenMelder::instanz();
        QObject::connect(&melder, &DatenMelder::benutzerGeaendert, &m_kontext, [this] {
            notiere({Datenart::Benutzer, std::nullopt});
        });
        QObject::connect(&melder, &DatenMelder::gemeindenGeaendert, &m_kontext, [this] {
            notiere({Datenart::Gemeinden, std::nullopt});
        });
        QObject::connect(&melder, &DatenMelder::entgelteGeaendert, &m_kontext, [this] {
            notiere({Datenart::Entgelte, std::nullopt});
        });
        QObject::connect(&melder, &DatenMelder::diensteGeaendert, &m_kontext,
                         [this](std::optional<qint64> nr) {
                             notiere({Datenart::Dienste, nr});
                         });
    }

    QList<Meldung> meldungen;
    QStringList staende;

private:
    // Both lists grow together: the entry at one index of staende is what the file held when the
    // announcement at that index came.
    void notiere(const Meldung& m)
    {
        meldungen << m;
        staende << m_stand();
    }

    QObject m_kontext;
    std::function<QString()> m_stand;
};

// Two users with one service each at the same employer and pay rate, so deleting the employer or
// the rate touches the services of more than one user.
class DatenMeldung : public DatenTest {
protected:
    void SetUp() override
    {
        DatenTest::SetUp();
        // The order of creation matters, as the cases below use fixed numbers: 1 for Anna, the
        // employer, the pay rate and Anna's service, and 2 for Bernd.
        anna = benutzer("Anna");
        bernd = benutzer("Bernd");
        marien = gemeinde("St. Marien", "12");
        rate = entgelt("A", "Hauptgottesdienst", 3.0);
        dienstAnna = dienst(anna, marien, rate);
        dienst(bernd, marien, rate);
    }

    // Every row of the four tables, as a connection of its own reads them.
    QString stand()
    {
        QString text;
        for (const char* tabelle : {"Benutzer", "Gemeinde", "EntgeltTabelle", "Dienste"})
            for (const ResultRow& zeile : abfrage(QStringLiteral("SELECT * FROM ") + tabelle)) {
                // The type number goes in front of the text, so a NULL and an empty text, or a
                // number and the same digits as text, give different results.
                for (const QString& spalte : zeile.columns())
                    text += QString::number(int(zeile[spalte].type())) + zeile[spalte].toText() + ';';
                text += '\n';
            }
        return text;
    }

    // Every table refuses every write.
    void allesVerweigern()
    {
        // Four tables times three kinds of write make twelve triggers. SQLite fires them for each
        // row, so a statement that matches no row would still pass.
        for (const char* tabelle : {"Benutzer", "Gemeinde", "EntgeltTabelle", "Dienste"})
            for (const char* art : {"INSERT", "UPDATE", "DELETE"})
                db().execute(QStringLiteral("CREATE TRIGGER nein_%1_%2 BEFORE %2 ON %1 BEGIN "
                                            "SELECT RAISE(ABORT, 'verweigert'); END")
                                 .arg(tabelle, art));
    }

    qint64 anna = 0;
    qint64 bernd = 0;
    qint64 marien = 0;
    qint64 rate = 0;
    qint64 dienstAnna = 0;
};

// One way of writing and the announcements it must cause, in order. Every entry runs through both
// parameterised tests, once with the write succeeding and once with it refused.
struct Fall {
    const char* name;
    std::function<void(const QString& pfad, qint64 id)>
        schreiben; // id: Anna, St. Marien, A or Anna's service
    QList<Meldung> erwartet;
};

Benutzer clara()
{
    Benutzer b;
    b.name = "Clara";
    return b;
}

Gemeinde petri()
{
    Gemeinde g;
    g.name = "St. Petri";
    return g;
}

Entgelt probe()
{
    Entgelt e;
    e.gruppe = "V";
    e.artDesDienstes = "Vokalchorprobe";
    e.stundenFaktor = 2.0;
    return e;
}

// Starts two hours after the epoch and lasts one: 10800000 - 7200000 = 3600000 milliseconds.
// Employer 1 and pay rate 1 are those the fixture creates.
Dienst einDienst()
{
    Dienst d;
    d.gemeindeNr = 1;
    d.entgeltNr = 1;
    d.datumVon = 7200000;
    d.datumBis = 10800000;
    return d;
}

// These four must stay above the case list, which copies them: objects at namespace scope in one
// file are initialised from top to bottom.
const Meldung benutzerM{Datenart::Benutzer, std::nullopt};
const Meldung gemeindenM{Datenart::Gemeinden, std::nullopt};
const Meldung entgelteM{Datenart::Entgelte, std::nullopt};
// Stands for services of no particular user, as when an employer is deleted whose services may
// belong to several.
const Meldung dienstIrgendwer{Datenart::Dienste, std::nullopt};

// Anna is user 1; her service is service 1.
const QList<Fall> faelle = {
    {"BenutzerNeu", [](const QString& p, qint64) { BenutzerDaten(p).fuegeHinzu(clara()); }, {benutzerM}},
    {"BenutzerGeaendert",
     [](const QString& p, qint64 id) { BenutzerDaten(p).aktualisiere(id, clara()); },
     {benutzerM}},
    {"BenutzerVorauswahl",
     [](const QString& p, qint64 id) { BenutzerDaten(p).setzeDefault(id, true); },
     {benutzerM}},
    // The user's services go with the user: the services of that user changed.
    {"BenutzerGeloescht",
     [](const QString& p, qint64 id) { BenutzerDaten(p).loesche(id); },
     {{Datenart::Dienste, 1}, benutzerM}},
    {"DienstgeberNeu", [](const QString& p, qint64) { GemeindeDaten(p).fuegeHinzu(petri()); }, {gemeindenM}},
    {"DienstgeberGeaendert",
     [](const QString& p, qint64 id) { GemeindeDaten(p).aktualisiere(id, petri()); },
     {gemeindenM}},
    {"DienstgeberVorauswahl",
     [](const QString& p, qint64 id) { GemeindeDaten(p).setzeDefault(id, true); },
     {gemeindenM}},
    {"DienstgeberGeloescht",
     [](const QString& p, qint64 id) { GemeindeDaten(p).loesche(id); },
     {dienstIrgendwer, gemeindenM}},
    {"EntgeltNeu", [](const QString& p, qint64) { EntgeltDaten(p).fuegeHinzu(probe()); }, {entgelteM}},
    {"EntgeltGeaendert",
     [](const QString& p, qint64 id) { EntgeltDaten(p).aktualisiere(id, probe()); },
     {entgelteM}},
    {"EntgeltVorauswahl",
     [](const QString& p, qint64 id) { EntgeltDaten(p).setzeDefault(id, true); },
     {entgelteM}},
    {"EntgeltGeloescht",
     [](const QString& p, qint64 id) { EntgeltDaten(p).loesche(id); },
     {dienstIrgendwer, entgelteM}},
    {"Katalog", [](const QString& p, qint64) { EntgeltDaten(p).addEntgelltList(); }, {entgelteM}},
    {"DienstNeu",
     [](const QString& p, qint64) { DiensteDaten(p).fuegeHinzu(2, einDienst()); },
     {{Datenart::Dienste, 2}}},
    {"DienstGeaendert",
     [](const QString& p, qint64 id) { DiensteDaten(p).aktualisiere(id, einDienst()); },
     {dienstIrgendwer}},
    {"DienstGeloescht", [](const QString& p, qint64 id) { DiensteDaten(p).loesche(id); }, {dienstIrgendwer}},
    {"DienstZurueck",
     [](const QString& p, qint64 id) {
         DiensteDaten daten(p);
         // Read first, because the restore needs the full service, including the user number that
         // the announcement must carry.
         const Dienst d = *daten.dienst(id);
         // Deleted past the data unit on purpose: DiensteDaten::loesche would announce the delete
         // as well, and only the restore is to be heard.
         Database::open(p).execute("DELETE FROM Dienste WHERE dienste_id = ?", {id});
         daten.stelleWiederHer(d);
     },
     {{Datenart::Dienste, 1}}},
};

// Prints the case's name for a parameter, since GoogleTest would otherwise dump the bytes of the
// struct.
void PrintTo(const Fall& fall, std::ostream* os)
{
    *os << fall.name;
}

// Adds the parameter to the existing fixture, so the tests here start from the same rows as the
// plain ones.
class DatenMeldungJeSchreiben : public DatenMeldung, public ::testing::WithParamInterface<Fall> {};

TEST_P(DatenMeldungJeSchreiben, EinmalNachDemCommit)
{
    // Created once the fixture's rows are in, so only the write under test can be noted.
    Mithoerer hoerer([this] { return stand(); });
    GetParam().schreiben(pfad, 1);
    EXPECT_EQ(hoerer.meldungen, GetParam().erwartet);
    // Where a delete announces two kinds, both moments must already show the final rows; the first
    // announcement may not come between the two deletes.
    for (const QString& damals : hoerer.staende)
        EXPECT_EQ(damals, stand()) << "announced before the write had committed";
}

TEST_P(DatenMeldungJeSchreiben, NichtsWennDasSchreibenScheitert)
{
    // The triggers go in before the state is taken and the listener starts, so neither contains
    // anything of this preparation.
    allesVerweigern();
    const QString vorher = stand();
    Mithoerer hoerer([this] { return stand(); });
    EXPECT_THROW(GetParam().schreiben(pfad, 1), Fehler);
    EXPECT_TRUE(hoerer.meldungen.isEmpty());
    EXPECT_EQ(stand(), vorher);
}

// The last argument names each test after its case, for example "BenutzerNeu". The names must
// therefore be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Daten, DatenMeldungJeSchreiben, ::testing::ValuesIn(faelle),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DatenMeldung, ZurueckgerolltesLoeschenMeldetNichts)
{
    // The services go first, then the record refuses: both stay.
    db().execute("CREATE TRIGGER nein BEFORE DELETE ON Gemeinde BEGIN SELECT RAISE(ABORT, 'nein'); END");
    Mithoerer hoerer([this] { return stand(); });
    EXPECT_THROW(GemeindeDaten(pfad).loesche(marien), Fehler);
    EXPECT_TRUE(hoerer.meldungen.isEmpty());
    // Both services belong to the employer whose delete was refused, so a count of 2 shows that
    // their removal was undone.
    EXPECT_EQ(anzahl("Dienste"), 2);
}

TEST_F(DatenMeldung, WasNichtsAendertMeldetNichts)
{
    Mithoerer hoerer([this] { return stand(); });
    // No row has the number 99. The updates report that with false, while the delete returns
    // normally; in neither case may anything be announced.
    EXPECT_FALSE(BenutzerDaten(pfad).aktualisiere(99, clara()));
    EXPECT_FALSE(DiensteDaten(pfad).aktualisiere(99, einDienst()));
    DiensteDaten(pfad).loesche(99);
    // Nobody's services: only the record goes.
    const qint64 ohne = benutzer("Ohne");
    BenutzerDaten(pfad).loesche(ohne);
    // Deleting Anna would announce her services first. This user has none, so the list holds the
    // user announcement alone.
    EXPECT_EQ(hoerer.meldungen, QList<Meldung>({benutzerM}));
}

TEST_F(DatenMeldung, WiederhergestellteSicherungAendertAlles)
{
    const QString schema = Assets::loadText(QStringLiteral("assets/tavik.sql"));
    Datensicherung sicherung(pfad, Datensicherung::ordnerFuer(pfad), schema);
    // A fixed day passed in from here keeps the test independent of the clock.
    const QDate heute(2027, 1, 4);
    const QString datei = sicherung.sichereWennGeaendert(heute);
    // An empty name means no backup was written, and everything below needs the file.
    ASSERT_FALSE(datei.isEmpty());
    // A restore may change any row, so all four kinds are expected, in this order and with the
    // services not tied to a user.
    const QList<Meldung> alles = {benutzerM, gemeindenM, entgelteM, dienstIrgendwer};

    Mithoerer hoerer([this] { return stand(); });
    sicherung.stelleWiederHer(datei, heute);
    EXPECT_EQ(hoerer.meldungen, alles);

    // A backup that cannot be read changes nothing and says nothing.
    hoerer.meldungen.clear();
    QFile kaputt(datei);
    ASSERT_TRUE(kaputt.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The file still exists but no longer begins with the header of an SQLite database, so the
    // restore has to throw before it changes or announces anything.
    kaputt.write(QByteArray(4096, 'x'));
    kaputt.close();
    EXPECT_THROW(sicherung.stelleWiederHer(datei, heute), Fehler);
    EXPECT_TRUE(hoerer.meldungen.isEmpty());
}

} // namespace

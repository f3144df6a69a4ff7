#include "bausteine/datum_zeit_feld.h"
#include "bausteine/dienst_eingabe.h"
#include "bausteine/formatted_line_edit.h"
#include "bausteine/formular_feld.h"

#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// The fields of a service form, bound to the rules as both screens bind them.
struct Formular {
    Formular()
    {
        auto* layout = new QVBoxLayout(&fenster);
        for (QWidget* w : {static_cast<QWidget*>(beginn), static_cast<QWidget*>(ende),
                           static_cast<QWidget*>(km), static_cast<QWidget*>(bemerkung)})
            layout->addWidget(w);
    }

    static FormularFeld* feld(const QString& name, FeldArt::Eingabe art)
    {
        FeldArt a;
        a.label = name;
        a.objektName = name;
        a.eingabe = art;
        return new FormularFeld(a);
    }

    // Typed as a user types: digits into the mask.
    static void tippe(DatumZeitFeld* feld, const QString& ziffern)
    {
        feld->eingabe()->setFocus();
        QTest::keyClicks(feld->eingabe(), ziffern);
    }

    QWidget fenster;
    DatumZeitFeld* beginn = new DatumZeitFeld;
    DatumZeitFeld* ende = new DatumZeitFeld;
    FormularFeld* km = feld(QStringLiteral("km"), FeldArt::Eingabe::Zeile);
    FormularFeld* bemerkung = feld(QStringLiteral("bemerkung"), FeldArt::Eingabe::Mehrzeilig);
    DienstEingabe eingabe{beginn, ende, km, bemerkung};
};

QDateTime am(int tag, int stunde, int minute)
{
    return QDateTime(QDate(2025, 3, tag), QTime(stunde, minute));
}

const QString ohneBeginn = QStringLiteral("Dienstbeginn festlegen!");
const QString ohneEnde = QStringLiteral("Irgendwann muss auch einmal Schluss sein😎");
const QString endeVorBeginn = QStringLiteral("Das Dienstende liegt vor dem Dienstbeginn.");

struct Fall {
    const char* name;
    // A value set as a screen sets a stored one, or digits typed into the field.
    std::optional<QDateTime> beginn;
    QString beginnGetippt;
    std::optional<QDateTime> ende;
    QString meldungBeginn; // the start of the message is enough
    QString meldungEnde;
    enum { Keins, Beginn, Ende } zuerstFalsch;
};

} // namespace

TEST(DienstEingabe, PruefungenVonBeginnUndEnde)
{
    const std::vector<Fall> faelle = {
        {"beides fehlt", {}, {}, {}, ohneBeginn, ohneEnde, Fall::Beginn},
        {"Beginn fehlt", {}, {}, am(15, 11, 30), ohneBeginn, {}, Fall::Beginn},
        {"Ende fehlt", am(15, 10, 0), {}, {}, {}, ohneEnde, Fall::Ende},
        {"Ende vor Beginn", am(15, 11, 30), {}, am(15, 10, 0), {}, endeVorBeginn, Fall::Ende},
        {"eine Minute davor", am(15, 10, 0), {}, am(15, 9, 59), {}, endeVorBeginn, Fall::Ende},
        {"Ende am Vortag", am(16, 1, 0), {}, am(15, 23, 0), {}, endeVorBeginn, Fall::Ende},
        {"gleich", am(15, 10, 0), {}, am(15, 10, 0), {}, {}, Fall::Keins},
        {"über Mitternacht", am(15, 22, 0), {}, am(16, 1, 0), {}, {}, Fall::Keins},
        // Tests run in Europe/Berlin: 2:00 became 3:00 on 31 March 2024. The
        // field's own reading says why there is no start; the end has nothing
        // to be compared with.
        {"Beginn in der Zeitumstellung",
         {},
         QStringLiteral("310320240230"),
         QDateTime(QDate(2024, 3, 31), QTime(1, 0)),
         QStringLiteral("Diese Uhrzeit gibt es am 31.03.2024 nicht"),
         {},
         Fall::Beginn},
        {"nach der Zeitumstellung",
         {},
         QStringLiteral("310320240300"),
         QDateTime(QDate(2024, 3, 31), QTime(4, 0)),
         {},
         {},
         Fall::Keins},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.name);
        Formular f;
        if (!fall.beginnGetippt.isEmpty())
            Formular::tippe(f.beginn, fall.beginnGetippt);
        else
            f.beginn->setWert(fall.beginn);
        f.ende->setWert(fall.ende);

        DatumZeitFeld* falsch = f.eingabe.pruefen();
        EXPECT_EQ(falsch, fall.zuerstFalsch == Fall::Beginn ? f.beginn
                          : fall.zuerstFalsch == Fall::Ende ? f.ende
                                                            : nullptr);
        EXPECT_TRUE(f.beginn->fehler().startsWith(fall.meldungBeginn)) << f.beginn->fehler().toStdString();
        EXPECT_EQ(f.beginn->fehler().isEmpty(), fall.meldungBeginn.isEmpty());
        EXPECT_EQ(f.ende->fehler(), fall.meldungEnde);

        f.eingabe.meldungenLoeschen();
        EXPECT_TRUE(f.beginn->fehler().isEmpty());
        EXPECT_TRUE(f.ende->fehler().isEmpty());
    }
}

TEST(DienstEingabe, WerteWieEingegeben)
{
    Formular f;
    f.beginn->setWert(am(15, 10, 0));
    f.ende->setWert(am(15, 11, 30));
    f.km->setText(QStringLiteral(" 12,5 hin und zurück "));
    f.bemerkung->setText(QStringLiteral("Orgel\nmit Chor"));
    ASSERT_EQ(f.eingabe.pruefen(), nullptr);

    const Dienst w = f.eingabe.werte(7, 9);
    EXPECT_EQ(w.gemeindeNr, 7);
    EXPECT_EQ(w.entgeltNr, 9);
    // 15 March 2025 10:00 in Berlin (UTC+1) is 9:00 UTC.
    EXPECT_EQ(w.datumVon, 1742029200000);
    EXPECT_EQ(w.datumBis, 1742034600000);
    EXPECT_EQ(w.dauer(), 5400000);
    EXPECT_EQ(w.km, QStringLiteral(" 12,5 hin und zurück ")) << "kept as typed, blanks and all";
    EXPECT_EQ(w.bemerkung, QStringLiteral("Orgel\nmit Chor"));

    f.beginn->setWert(am(15, 10, 0));
    f.ende->setWert(am(15, 10, 0));
    EXPECT_EQ(f.eingabe.werte(7, 9).dauer(), 0);
}

TEST(DienstEingabe, MillisekundenZurVergangenheitHin)
{
    // A stored value keeps its milliseconds, also before 1970, where cutting
    // towards zero would move it forward: 1 ms before the epoch is -1.
    const QDateTime kurzVor1970 = QDateTime::fromMSecsSinceEpoch(-1).toLocalTime();
    const QDateTime mitRest = QDateTime::fromMSecsSinceEpoch(1742029200999).toLocalTime();
    const Dienst w = DienstEingabe::werte(1, 2, kurzVor1970, mitRest, {}, {});
    EXPECT_EQ(w.datumVon, -1);
    EXPECT_EQ(w.datumBis, 1742029200999);
    EXPECT_EQ(w.dauer(), 1742029201000);
    const Dienst fruehesterTag =
        DienstEingabe::werte(1, 2, DatumZeitFeld::kleinsterWert(), DatumZeitFeld::kleinsterWert(), {}, {});
    // 1 January 1900 00:00 in Berlin, whose clocks then ran at UTC+1.
    EXPECT_EQ(fruehesterTag.datumVon, -2208992400000);
}

/*
 * Checks the about page through its widgets, the feedback mail it builds and the licence dialog.
 * The route table is installed once before the first test, because the page tests open the page by
 * pushing its route onto a Navigator. Contact details are put in place by a KontaktFuerTest object
 * before a page or a mail address is made. The address comes from static functions of
 * UeberMichSeite, so part of the mail text is tested without a window. Where a launch matters, a
 * FakePlatform records the opened URLs in a list that the test reads back.
 */
#include "fake_platform.h"
#include "kontakt_fuer_test.h"
#include "screens/routen_tabelle.h"
#include "screens/ueber_mich/lizenz_dialog.h"
#include "screens/ueber_mich/ueber_mich_seite.h"
#include "shell/navigator.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSysInfo>
#include <QTimer>
#include <QUrlQuery>
#include <QtTest>

class TestUeberMich : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { RoutenTabelle::installieren(); }
    void encodesLikeRfc3986_data();
    void encodesLikeRfc3986();
    void mailLinkOpensMessageToBothRecipients();
    void mailNenntDasLaufendeSystem();
    void showsNameVersionAndIconAtATenthOfTheWidth();
    void withoutContactSettingsShowsNoContact();
    void mailWithoutSupportOrNameGoesToTheDeveloperAlone();
    void licencePageListsWhatWeShip();
};

void TestUeberMich::encodesLikeRfc3986_data()
{
    // The names and types here have to match the QFETCH lines in encodesLikeRfc3986, and the
    // columns must be declared before the first row is added.
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("expected");
    QTest::newRow("Leerzeichen") << "subject"
                                 << "a b"
                                 << "subject=a%20b";
    QTest::newRow("Zeilenumbruch") << "body"
                                   << "x\ny"
                                   << "body=x%0Ay";
    // Escaping works on UTF-8 bytes, not on characters: ü is U+00FC, stored as the two bytes C3
    // and BC, so one letter becomes two escapes.
    QTest::newRow("Umlaut") << "k"
                            << "ü"
                            << "k=%C3%BC";
    QTest::newRow("deutsche Anführungszeichen") << "k"
                                                << "„x“"
                                                << "k=%E2%80%9Ex%E2%80%9C";
    // The letters, digits and - _ . ~ are unreserved in RFC 3986; the marks ! * ' ( ) are expected
    // to pass unescaped as well.
    QTest::newRow("ungeschützt") << "k"
                                 << "AZaz09-_.!~*'()"
                                 << "k=AZaz09-_.!~*'()";
    // The key is escaped like the value, so the only bare = left is the one that joins the two. A
    // + has to become %2B.
    QTest::newRow("Trenner") << "a&b"
                             << "=+?/#:@,;"
                             << "a%26b=%3D%2B%3F%2F%23%3A%40%2C%3B";
}

void TestUeberMich::encodesLikeRfc3986()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QString, expected);
    // Each row passes a list with a single pair. The & between two pairs is covered by the mail
    // link test, which looks for it in front of body.
    QCOMPARE(UeberMichSeite::encodeQueryParameters({{key, value}}), expected);
}

void TestUeberMich::mailLinkOpensMessageToBothRecipients()
{
    KontaktFuerTest kontakt(KontaktFuerTest::voll());
    FakePlatform platform;
    Navigator navigator;
    navigator.push("/");
    auto* seite = navigator.push("/goto_ueber_mich");
    navigator.show();
    auto* link = seite->findChild<QPushButton*>("mailLink");
    QVERIFY(link);
    // isVisible is true only once the window around the button is shown too, which is why the
    // navigator is shown first.
    QVERIFY(link->isVisible());
    QCOMPARE(link->text(), QStringLiteral("erika@example.org"));
    QCOMPARE(link->toolTip(), QStringLiteral("Mail über Standardmailprogramm verfassen."));
    QTest::mouseClick(link, Qt::LeftButton);

    // A failed QCOMPARE leaves the test here, so first() below is not reached with an empty list.
    QCOMPARE(platform.urlLauncher().launched.size(), 1);
    const QUrl url = platform.urlLauncher().launched.first();
    QCOMPARE(url.scheme(), QStringLiteral("mailto"));
    QCOMPARE(url.path(), QStringLiteral("erika@example.org,hilfe@example.org"));
    const QString encoded = QString::fromLatin1(url.toEncoded());
    // A mail program shows a + in a mailto address as a plus sign, so spaces must arrive as %20
    // and line breaks as %0A. This needs the encoded form, before QUrlQuery decodes it.
    QVERIFY2(!encoded.contains('+') && encoded.contains("%20") && encoded.contains("%0A"),
             qPrintable(encoded));
    // If &body= is missing, indexOf gives -1, and no position is smaller than that, so the check
    // fails then too.
    QVERIFY(encoded.indexOf("subject=") < encoded.indexOf("&body="));

    const QUrlQuery query(url);
    QCOMPARE(query.queryItemValue("subject", QUrl::FullyDecoded),
             QStringLiteral("App für „Kirchenmusikalische Dienste“ in der OSVAR"));
    // The system's name is filled in from betriebssystem(), so the text holds on each platform;
    // the name itself is checked in mailNenntDasLaufendeSystem.
    QCOMPARE(
        query.queryItemValue("body", QUrl::FullyDecoded),
        QStringLiteral(
            "Sehr geehrter Herr Beispiel,\nich benutze die App „tavikdienste“ Version: 1.1.0 Beta in %1.\n"
            "Dazu habe ich folgende\nFragen:\nVorschläge:\nFehlermeldungen:\n")
            .arg(UeberMichSeite::betriebssystem()));
}

void TestUeberMich::mailNenntDasLaufendeSystem()
{
#if defined(Q_OS_MACOS)
    const QString erwartet = QStringLiteral("macOS");
#elif defined(Q_OS_WIN)
    const QString erwartet = QStringLiteral("Windows");
#elif defined(Q_OS_LINUX)
    const QString erwartet = QStringLiteral("Linux");
#else
    const QString erwartet = QSysInfo::prettyProductName();
#endif
    QCOMPARE(UeberMichSeite::betriebssystem(), erwartet);
    KontaktFuerTest kontakt(KontaktFuerTest::voll());
    const QString body =
        QUrlQuery(UeberMichSeite::feedbackMailUrl()).queryItemValue("body", QUrl::FullyDecoded);
    // The full stop and line break directly after the name ensure that nothing else, such as a
    // release number, follows it.
    QVERIFY2(body.contains(QStringLiteral("Version: 1.1.0 Beta in ") + erwartet + QStringLiteral(".\n")),
             qPrintable(body));
}

void TestUeberMich::showsNameVersionAndIconAtATenthOfTheWidth()
{
    KontaktFuerTest kontakt(KontaktFuerTest::voll());
    FakePlatform platform;
    QWidget window;
    window.resize(1000, 700);
    auto* navigator = new Navigator(&window);
    navigator->resize(1000, 700);
    navigator->push("/");
    auto* seite = navigator->push("/goto_ueber_mich");
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(seite->findChild<QLabel*>("appName")->text(), QStringLiteral("Tavik-Dienste"));
    QCOMPARE(seite->findChild<QLabel*>("appVersion")->text(), QStringLiteral("Version: 1.1.0 Beta"));
    QCOMPARE(seite->findChild<QLabel*>("entwickler")->text(),
             QStringLiteral("Entwickelt von: \nErika Beispiel"));
    // The layout may settle after the window is exposed, hence the retrying comparison. A tenth of
    // the window's width of 1000 is 100.
    QTRY_COMPARE(seite->findChild<QLabel*>("appIcon")->width(), 100);

    QTest::mouseClick(seite->findChild<QPushButton*>("schliessenButton"), Qt::LeftButton);
    // Two pages were pushed; closing takes one off and leaves the start page.
    QCOMPARE(navigator->tiefe(), 1);
}

void TestUeberMich::withoutContactSettingsShowsNoContact()
{
    KontaktFuerTest kontakt(Kontakt{});
    FakePlatform platform;
    Navigator navigator;
    navigator.push("/");
    auto* seite = qobject_cast<UeberMichSeite*>(navigator.push("/goto_ueber_mich"));
    navigator.show();
    QVERIFY(QTest::qWaitForWindowExposed(&navigator));
    QVERIFY(seite->findChild<QLabel*>("appVersion")->isVisible());
    QVERIFY(seite->findChild<QLabel*>("legalNotice")->isVisible());
    // The label is dereferenced here, so the page must still create it without contact details and
    // only hide it. The version label, visible in the same window, shows that the page itself is
    // on screen.
    QVERIFY(!seite->findChild<QLabel*>("entwickler")->isVisible());
    QVERIFY(!seite->findChild<QPushButton*>("mailLink")->isVisible());
    QVERIFY(UeberMichSeite::feedbackMailUrl().isEmpty());
    // Called directly because the hidden button cannot be clicked. With an empty address nothing
    // may reach the launcher.
    seite->launchEmail();
    QVERIFY(platform.urlLauncher().launched.isEmpty());
    // The keyboard still reaches the buttons.
    QVERIFY(seite->findChild<QPushButton*>("lizenzenButton")->focusPolicy() & Qt::TabFocus);
}

void TestUeberMich::mailWithoutSupportOrNameGoesToTheDeveloperAlone()
{
    Kontakt nurAdresse;
    nurAdresse.email = QStringLiteral("erika@example.org");
    KontaktFuerTest kontakt(nurAdresse);
    const QUrl url = UeberMichSeite::feedbackMailUrl();
    QCOMPARE(url.path(), QStringLiteral("erika@example.org"));
    // With no name set, the mail opens with the general salutation instead of a personal one.
    QVERIFY(QUrlQuery(url)
                .queryItemValue("body", QUrl::FullyDecoded)
                .startsWith(QStringLiteral("Sehr geehrte Damen und Herren,\nich benutze")));
}

void TestUeberMich::licencePageListsWhatWeShip()
{
    LizenzDialog dialog;
    auto* liste = dialog.findChild<QListWidget*>("komponentenListe");
    QStringList names;
    for (int i = 0; i < liste->count(); ++i)
        names << liste->item(i)->text();
    // The separator keeps a name from matching across the end of one entry and the start of the
    // next.
    const QString all = names.join('|');
    for (const char* name : {"Qt", "SQLite", "ICU", "libHaru", "libxlsxwriter", "Source Sans Pro"})
        QVERIFY2(all.contains(QString::fromLatin1(name)), name);
    // Selecting a row must bring up its licence text. The last entry has to be one under the Open
    // Font License, so appending a component with another licence breaks this check.
    liste->setCurrentRow(int(names.size()) - 1);
    QVERIFY(dialog.findChild<QPlainTextEdit*>("lizenzText")->toPlainText().contains("Open Font License"));
}

QTEST_MAIN(TestUeberMich)
#include "test_ueber_mich.moc"

#include "shell/color_scheme_reader.h"

#include <QDBusConnection>
#include <QDBusVariant>
#include <QProcess>
#include <QSignalSpy>
#include <QThread>
#include <QtTest>

namespace {

const QString portalDienst = QStringLiteral("org.freedesktop.portal.Desktop");
const QString portalPfad = QStringLiteral("/org/freedesktop/portal/desktop");

// The desktop's settings portal as far as the program asks it: the colour
// scheme, wrapped in two variants as newer portals send it.
class FalschesPortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Settings")
public:
    std::atomic<uint> wert{1};

public slots:
    QDBusVariant Read(const QString& gruppe, const QString& schluessel)
    {
        Q_UNUSED(gruppe);
        Q_UNUSED(schluessel);
        return QDBusVariant(QVariant::fromValue(QDBusVariant(wert.load())));
    }

signals:
    void SettingChanged(const QString& gruppe, const QString& schluessel, const QDBusVariant& wert);
};

} // namespace

// The reader on a session bus of its own, started by the test.
class TestFarbschema : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void liestDasSchemaVorausUndFolgtSeinenWechseln();

private:
    QProcess m_bus;
    QThread m_portalThread;
    FalschesPortal* m_portal = nullptr;
};

void TestFarbschema::initTestCase()
{
    m_bus.start(QStringLiteral("dbus-daemon"),
                {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
    if (!m_bus.waitForStarted(5000))
        QSKIP("dbus-daemon fehlt");
    QVERIFY(m_bus.waitForReadyRead(5000));
    const QByteArray adresse = m_bus.readLine().trimmed();
    QVERIFY(!adresse.isEmpty());
    // Read when the reader first connects, which has not happened yet.
    qputenv("DBUS_SESSION_BUS_ADDRESS", adresse);

    // The portal answers in a thread of its own, so the reader's blocking
    // question cannot wait for the test's own thread.
    QDBusConnection portalBus =
        QDBusConnection::connectToBus(QString::fromUtf8(adresse), QStringLiteral("portal"));
    QVERIFY(portalBus.isConnected());
    m_portal = new FalschesPortal;
    QVERIFY(portalBus.registerObject(portalPfad, m_portal,
                                     QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals));
    m_portal->moveToThread(&m_portalThread);
    m_portalThread.start();
    QVERIFY(portalBus.registerService(portalDienst));
}

void TestFarbschema::cleanupTestCase()
{
    QDBusConnection::disconnectFromBus(QStringLiteral("portal"));
    // Deleted in its own thread as that thread ends.
    m_portal->deleteLater();
    m_portalThread.quit();
    m_portalThread.wait();
    m_bus.kill();
    m_bus.waitForFinished();
}

void TestFarbschema::liestDasSchemaVorausUndFolgtSeinenWechseln()
{
    ColorSchemeReader::vorausLesen();
    ColorSchemeReader vorausGelesen;
    QVERIFY(vorausGelesen.istDunkel());

    // A reader made without the early question asks itself.
    m_portal->wert = 2;
    ColorSchemeReader selbstGelesen;
    QVERIFY(!selbstGelesen.istDunkel());

    QSignalSpy wechsel(&vorausGelesen, &ColorSchemeReader::geaendert);
    QMetaObject::invokeMethod(m_portal, [this] {
        emit m_portal->SettingChanged(QStringLiteral("org.freedesktop.appearance"),
                                      QStringLiteral("color-scheme"), QDBusVariant(2u));
    });
    QVERIFY(wechsel.wait(5000));
    QCOMPARE(wechsel.first().first().toBool(), false);
    QVERIFY(!vorausGelesen.istDunkel());
}

QTEST_MAIN(TestFarbschema)
#include "test_farbschema.moc"

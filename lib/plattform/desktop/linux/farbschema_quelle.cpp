#include "plattform/desktop/farbschema_quelle.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVariant>

namespace {
const QString kService = QStringLiteral("org.freedesktop.portal.Desktop");
const QString kPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString kInterface = QStringLiteral("org.freedesktop.portal.Settings");
const QString kGroup = QStringLiteral("org.freedesktop.appearance");
const QString kKey = QStringLiteral("color-scheme");

// The portal wraps the value in one or two variants depending on its version.
uint auspacken(QVariant value)
{
    while (value.canConvert<QDBusVariant>() && value.userType() == qMetaTypeId<QDBusVariant>())
        value = value.value<QDBusVariant>().variant();
    return value.toUInt();
}

// The bus delivers its signals to a slot named by its signature.
class PortalBeobachter : public QObject {
    Q_OBJECT
public:
    PortalBeobachter(QObject* eltern, std::function<void(bool)> beiWechsel)
        : QObject(eltern)
        , m_beiWechsel(std::move(beiWechsel))
    {
    }

public slots:
    void settingChanged(const QString& group, const QString& key, const QDBusVariant& value)
    {
        if (group == kGroup && key == kKey)
            m_beiWechsel(FarbschemaQuelle::portalWertIstDunkel(auspacken(value.variant())));
    }

private:
    std::function<void(bool)> m_beiWechsel;
};

} // namespace

// Connecting to the session bus loads libdbus and may wait for the portal;
// QDBusConnection may be used from any thread.
FarbschemaQuelle::Antwort FarbschemaQuelle::fragen()
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return {};
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Read"));
    call << kGroup << kKey;
    // A missing portal answers at once with an error; never wait long at start-up.
    const QDBusMessage antwort = bus.call(call, QDBus::Block, 500);
    if (antwort.type() != QDBusMessage::ReplyMessage || antwort.arguments().isEmpty())
        return {true, false};
    return {true, portalWertIstDunkel(auspacken(antwort.arguments().constFirst()))};
}

void FarbschemaQuelle::beobachten(QObject* empfaenger, std::function<void(bool)> beiWechsel)
{
    auto* beobachter = new PortalBeobachter(empfaenger, std::move(beiWechsel));
    QDBusConnection::sessionBus().connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"),
                                          beobachter, SLOT(settingChanged(QString, QString, QDBusVariant)));
}

#include "farbschema_quelle.moc"

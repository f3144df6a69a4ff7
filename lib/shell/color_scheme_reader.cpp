#include "shell/color_scheme_reader.h"

#include "shell/vorausarbeit.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusReply>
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

struct Antwort {
    bool busDa = false;
    bool dunkel = false;
};

// Connecting to the session bus loads libdbus and may wait for the portal;
// QDBusConnection may be used from any thread.
Antwort fragePortal()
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
    return {true, ColorSchemeReader::bedeutetDunkel(auspacken(antwort.arguments().constFirst()))};
}

Vorausarbeit<Antwort>& portal()
{
    static Vorausarbeit<Antwort> arbeit(fragePortal);
    return arbeit;
}

} // namespace

void ColorSchemeReader::vorausLesen()
{
    portal().beginnen();
}

ColorSchemeReader::ColorSchemeReader(QObject* parent)
    : QObject(parent)
{
    const Antwort antwort = portal().nehmen();
    m_dunkel = antwort.dunkel;
    if (antwort.busDa)
        QDBusConnection::sessionBus().connect(kService, kPath, kInterface, QStringLiteral("SettingChanged"),
                                              this, SLOT(settingChanged(QString, QString, QDBusVariant)));
}

void ColorSchemeReader::settingChanged(const QString& group, const QString& key, const QDBusVariant& value)
{
    if (group != kGroup || key != kKey)
        return;
    const bool dunkel = bedeutetDunkel(auspacken(value.variant()));
    if (dunkel != m_dunkel) {
        m_dunkel = dunkel;
        emit geaendert(dunkel);
    }
}

#include "shell/app_host.h"

#include "fehler/fehler.h"
#include "plattform/assets.h"
#include "shell/my_app.h"
#include "shell/navigator.h"
#include "vars_und_consts.h"

#include <QLabel>
#include <QTimer>
#include <QVBoxLayout>

AppHost::AppHost(QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("appHost"));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Start once the event loop runs, so the host's plug-ins are registered by then.
    QTimer::singleShot(0, this, &AppHost::starten);
}

AppHost::~AppHost() = default;

void AppHost::starten()
{
    MyApp::einrichten();
    QString schema;
    QString pfad;
    try {
        schema = Assets::loadText(QStringLiteral("assets/tavik.sql"));
        pfad = datenbank();
        Database db = Database::open(pfad);
        db.executeScript(schema);
        // This connection is not used again but stays open while the program runs.
        m_schemaVerbindung.emplace(std::move(db));
    } catch (const Fehler& fehler) {
        // Before the path is known the failure speaks for itself (a missing
        // asset, no documents folder); after it, it concerns the database.
        QString text = fehler.meldung();
        if (!pfad.isEmpty())
            text = QStringLiteral("Die Datenbank „%1“ lässt sich nicht öffnen oder einrichten.\n\n%2")
                       .arg(pfad, fehler.meldung());
        if (!fehler.detail().isEmpty())
            text += QStringLiteral("\n\nTechnischer Hinweis: ") + fehler.detail();
        zeigeStartFehler(text);
        return;
    }
    m_navigator = MyApp::erzeugeNavigator(this);
    layout()->addWidget(m_navigator);
    emit gestartet();
}

void AppHost::zeigeStartFehler(const QString& text)
{
    m_startFehler = text;
    auto* label = new QLabel(QStringLiteral("<h2>Tavik-Dienste kann nicht starten</h2>"), this);
    label->setObjectName(QStringLiteral("startFehler"));
    auto* details = new QLabel(text, this);
    details->setWordWrap(true);
    details->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* box = static_cast<QVBoxLayout*>(layout());
    box->setContentsMargins(32, 32, 32, 32);
    box->addWidget(label);
    box->addWidget(details);
    box->addStretch();
}

/*
 * Builds the Info page once in the constructor; after that only the icon changes, in size and
 * picture, with the width of the page. The mail button runs launchEmail, which hands on what
 * feedbackMailUrl puts together from the contact data, the program version, betriebssystem and
 * encodeQueryParameters. An empty or malformed URL ends that path before the launcher is called.
 * The other two buttons open the licence dialog and close the page.
 */
#include "screens/ueber_mich/ueber_mich_seite.h"

#include "bausteine/link_button.h"
#include "bausteine/scharfes_bild.h"
#include "bausteine/styled_text.h"
#include "kontakt.h"
#include "plattform/assets.h"
#include "plattform/plattform.h"
#include "programm.h"
#include "screens/ueber_mich/lizenz_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QSysInfo>
#include <QVBoxLayout>

namespace {

// Works on the UTF-8 bytes, so one character can give several escapes: "ü" becomes %C3%BC. The
// result is plain ASCII.
QByteArray percentEncode(const QString& text)
{
    // RFC 3986 unreserved characters plus the sub-delimiters !*'() that
    // JavaScript's encodeURIComponent also leaves alone.
    return text.toUtf8().toPercentEncoding("!~*'()");
}

} // namespace

// The icon label has no picture yet when this returns; the first resizeEvent supplies it.
UeberMichSeite::UeberMichSeite(QWidget* parent)
    : Seite(parent)
    , m_icon(new QLabel(this))
{
    setObjectName(QStringLiteral("ueberMichSeite"));
    setTitel(QStringLiteral("Info"));

    m_icon->setObjectName(QStringLiteral("appIcon"));
    m_icon->setAccessibleName(QStringLiteral("Programmsymbol"));
    m_icon->setAlignment(Qt::AlignTop | Qt::AlignLeft);

    auto* name = new QLabel(Programm::name(), this);
    name->setObjectName(QStringLiteral("appName"));
    QFont nameFont = name->font();
    // Scaled from the label's own font, so the heading follows the application's font: 10 pt
    // becomes 18 pt.
    nameFont.setPointSizeF(nameFont.pointSizeF() * 1.8);
    nameFont.setBold(true);
    name->setFont(nameFont);

    auto* version = new QLabel(QStringLiteral("Version: ") + Programm::versionText(), this);
    version->setObjectName(QStringLiteral("appVersion"));
    auto* rechtlich = new QLabel(Programm::rechtlicherHinweis(), this);
    rechtlich->setObjectName(QStringLiteral("legalNotice"));
    rechtlich->setForegroundRole(QPalette::PlaceholderText);

    auto* kopfText = new QVBoxLayout;
    kopfText->setSpacing(4);
    kopfText->addWidget(name);
    kopfText->addWidget(version);
    kopfText->addWidget(rechtlich);
    auto* kopf = new QHBoxLayout;
    kopf->setSpacing(20);
    // Stretch 0 here and 1 for the text column: extra width goes to the texts, and the icon keeps
    // its square.
    kopf->addWidget(m_icon, 0, Qt::AlignTop);
    kopf->addLayout(kopfText, 1);

    auto* beschreibung =
        new QLabel(QStringLiteral("Kirchenmusikalische Dienste erfassen und verwalten nach den "
                                  "Vereinbarungen mit der OSVAR\n„Osvarbund“"),
                   this);
    beschreibung->setObjectName(QStringLiteral("beschreibung"));
    beschreibung->setWordWrap(true);
    beschreibung->setContentsMargins(0, 8, 0, 8);

    // Who made it and how to write to them, when the build names them.
    const Kontakt& kontakt = Kontakt::aktuell();
    auto* entwickler = new QLabel(QStringLiteral("Entwickelt von: \n") + kontakt.entwicklerName(), this);
    // The label is created in any case; hidden, it takes no room in the column, so a missing name
    // leaves no bare "Entwickelt von:".
    entwickler->setHidden(kontakt.entwicklerName().isEmpty());
    entwickler->setObjectName(QStringLiteral("entwickler"));
    QFont fett = entwickler->font();
    fett.setBold(true);
    fett.setPixelSize(15);
    entwickler->setFont(fett);

    auto* mail = new LinkButton(kontakt.email, this);
    mail->setObjectName(QStringLiteral("mailLink"));
    mail->setHidden(!kontakt.hatFeedback());
    // A screen reader hears the developer's name where there is one, otherwise the address itself.
    mail->setAccessibleName(QStringLiteral("E-Mail an ") +
                            (kontakt.entwicklerName().isEmpty() ? kontakt.email : kontakt.entwicklerName()));
    mail->setToolTip(QStringLiteral("Mail über Standardmailprogramm verfassen."));
    connect(mail, &QPushButton::clicked, this, &UeberMichSeite::launchEmail);

    auto* lizenzen = new QPushButton(QStringLiteral("Lizenzen anzeigen"), this);
    lizenzen->setObjectName(QStringLiteral("lizenzenButton"));
    connect(lizenzen, &QPushButton::clicked, this, &UeberMichSeite::zeigeLizenzen);
    auto* schliessenKnopf = new QPushButton(QStringLiteral("Schließen"), this);
    schliessenKnopf->setObjectName(QStringLiteral("schliessenButton"));
    connect(schliessenKnopf, &QPushButton::clicked, this, &Seite::schliessen);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch();
    knoepfe->addWidget(lizenzen);
    knoepfe->addWidget(schliessenKnopf);

    auto* inhalt = new QWidget;
    // Beyond this width the column stops growing and the layout around it centres it: a viewport
    // of 1000 leaves 120 on each side.
    inhalt->setMaximumWidth(760);
    auto* spalte = new QVBoxLayout(inhalt);
    spalte->setContentsMargins(32, 24, 32, 24);
    spalte->setSpacing(12);
    spalte->addLayout(kopf);
    spalte->addWidget(beschreibung);
    spalte->addWidget(entwickler);
    spalte->addWidget(mail, 0, Qt::AlignLeft);
    spalte->addStretch();
    spalte->addLayout(knoepfe);

    auto* scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    // Not a Tab stop of its own: it has no name and nothing to say.
    scroll->setFocusPolicy(Qt::NoFocus);
    // Lets the content follow the viewport's width, so the description wraps again when the window
    // changes.
    scroll->setWidgetResizable(true);
    auto* mitte = new QWidget;
    auto* zentriert = new QHBoxLayout(mitte);
    zentriert->setContentsMargins(0, 0, 0, 0);
    zentriert->addWidget(inhalt);
    scroll->setWidget(mitte);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll);

    // Comes after the widgets have moved into the scroll area, since moving them to a new parent
    // also changes the focus chain. The pairs go from front to back because each call places its
    // second widget behind its first.
    setTabOrder(mail, lizenzen);
    setTabOrder(lizenzen, schliessenKnopf);
}

// Below a page width of 480 the lower bound applies: 900 gives an icon of 90, 300 gives 48. The
// pixel ratio is read anew on each resize.
void UeberMichSeite::resizeEvent(QResizeEvent* event)
{
    Seite::resizeEvent(event);
    // The icon takes a tenth of the window's width, at least enough to be recognised.
    const int seite = qMax(48, UIHelpers::pageWidth(this) / 10);
    m_icon->setFixedSize(seite, seite);
    m_icon->setPixmap(scharfesBild(Assets::resourcePath(QStringLiteral("bilder/avatar.jpg")),
                                   QSize(seite, seite), devicePixelRatioF()));
}

// Keeps the order given and any repeated keys; an empty list gives an empty string. "=" and "&"
// inside a text become %3D and %26, so they can't be taken for separators.
QString UeberMichSeite::encodeQueryParameters(const QList<QPair<QString, QString>>& parameters)
{
    QStringList teile;
    for (const auto& [schluessel, wert] : parameters)
        teile << QString::fromLatin1(percentEncode(schluessel) + '=' + percentEncode(wert));
    return teile.join(QLatin1Char('&'));
}

QUrl UeberMichSeite::feedbackMailUrl()
{
    const Kontakt& kontakt = Kontakt::aktuell();
    if (!kontakt.hatFeedback())
        return {};
    // A surname of blanks only counts as none and gets the general salutation.
    const QString anrede = kontakt.nachname.trimmed().isEmpty()
                               ? QStringLiteral("Sehr geehrte Damen und Herren")
                               : QStringLiteral("Sehr geehrter Herr ") + kontakt.nachname.trimmed();
    const QList<QPair<QString, QString>> parameter = {
        {QStringLiteral("subject"), QStringLiteral("App für „Kirchenmusikalische Dienste“ in der OSVAR")},
        {QStringLiteral("body"),
         anrede + QStringLiteral(",\nich benutze die App „tavikdienste“ Version: ") +
             Programm::versionText() + QStringLiteral(" in ") + betriebssystem() +
             QStringLiteral(".\nDazu habe ich folgende\nFragen:\nVorschläge:\nFehlermeldungen:\n")},
    };
    // The developer comes first; with a support address the URL begins "mailto:a,b?", otherwise
    // "mailto:a?".
    QStringList empfaenger{kontakt.email};
    if (!kontakt.supportEmail.isEmpty())
        empfaenger << kontakt.supportEmail;
    const QString adresse = QStringLiteral("mailto:") + empfaenger.join(QLatin1Char(',')) + QLatin1Char('?') +
                            encodeQueryParameters(parameter);
    // The query is already encoded, so the string is parsed as it stands. Strict mode returns an
    // invalid URL for malformed input instead of repairing it.
    return QUrl::fromEncoded(adresse.toLatin1(), QUrl::StrictMode);
}

QString UeberMichSeite::betriebssystem()
{
    const QString typ = QSysInfo::productType();
    if (typ == QLatin1String("macos") || typ == QLatin1String("osx"))
        return QStringLiteral("macOS");
    if (typ == QLatin1String("windows"))
        return QStringLiteral("Windows");
    // On Linux productType() names the distribution, such as "ubuntu", so the kernel is asked
    // instead.
    if (QSysInfo::kernelType() == QLatin1String("linux"))
        return QStringLiteral("Linux");
    return QSysInfo::prettyProductName();
}

void UeberMichSeite::launchEmail()
{
    // Without a mail program nothing happens; the address stays visible on the screen.
    const QUrl url = feedbackMailUrl();
    // A default QUrl is invalid, so this also covers a build without a developer's address.
    if (url.isValid())
        Plattform::urlLauncher().launch(url);
}

void UeberMichSeite::zeigeLizenzen()
{
    // exec() returns only when the dialog is closed, and the dialog is destroyed on leaving the
    // method; each click builds a new one.
    LizenzDialog dialog(this);
    dialog.exec();
}

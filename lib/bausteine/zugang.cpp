/*
 * Decides which accessibility interface a widget gets and when a notification is announced again.
 * setRolle and setSchnittstelle leave a dynamic property on the widget; fabrik, which Qt calls
 * when an interface is first needed, reads it back and builds the matching object. Qt then keeps
 * that object, so both setters drop an earlier one while a reader listens. Notifications take a
 * second path: nachFokusWiederholen stores one widget, and fokusGemeldet queues its repetition
 * through melden.
 */
#include "bausteine/zugang.h"

#include "bausteine/auswahl_zugang.h"
#include "bausteine/zeilen_zugang.h"

#include <QAccessibleWidget>
#include <QComboBox>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace {

const char* const rollenEigenschaft = "zugangsRolle";

// A widget with a role of its own; a label keeps its text as its name.
class RollenZugang : public QAccessibleWidget {
public:
    RollenZugang(QWidget* widget, QAccessible::Role rolle)
        : QAccessibleWidget(widget, rolle)
    {
    }

    QString text(QAccessible::Text art) const override
    {
        QString text = QAccessibleWidget::text(art);
        if (art == QAccessible::Name && text.isEmpty())
            if (const auto* label = qobject_cast<const QLabel*>(widget()))
                text = label->text();
        return text;
    }
};

const char* const fabrikEigenschaft = "zugangsFabrik";

// The order of the tests settles overlaps: a drop-down that cannot be typed into or a line edit
// gets its interface whatever properties it carries, and a factory from setSchnittstelle wins over
// a role. With nullptr Qt goes on to its other factories.
QAccessibleInterface* fabrik(const QString& klasse, QObject* objekt)
{
    if (!objekt || !objekt->isWidgetType())
        return nullptr;
    // Asked for the most derived class first; answering then is enough.
    if (klasse != QLatin1String(objekt->metaObject()->className()))
        return nullptr;
    auto* widget = static_cast<QWidget*>(objekt);
    if (auto* box = qobject_cast<QComboBox*>(objekt); box && !box->isEditable())
        return AuswahlZugang::erzeuge(box);
    if (auto* zeile = qobject_cast<QLineEdit*>(objekt))
        return new ZeilenZugang(zeile);
    const QVariant eigene = objekt->property(fabrikEigenschaft);
    if (eigene.isValid())
        return reinterpret_cast<Zugang::Fabrik>(eigene.value<quintptr>())(widget);
    const QVariant rolle = objekt->property(rollenEigenschaft);
    if (rolle.isValid())
        return new RollenZugang(widget, QAccessible::Role(rolle.toInt()));
    return nullptr;
}

void fabrikEinrichten()
{
    static const bool eingerichtet = [] {
        QAccessible::installFactory(fabrik);
        return true;
    }();
    Q_UNUSED(eingerichtet);
}

// With a reader listening, an event while the widget was being built may
// already have made it an interface of a base class; the next question
// makes one of the widget's own.
void altesVergessen(QWidget* widget)
{
    if (!QAccessible::isActive())
        return;
    if (QAccessibleInterface* alt = QAccessible::queryAccessibleInterface(widget))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(alt));
}

QPointer<QWidget> g_wiederholen;
bool g_wiederholungGeplant = false;

void nachLayout(QLayout* layout)
{
    // raise() moves a widget to the end of its parent's children, so raising in layout order
    // leaves that order: children C, A, B laid out as A, B, C become C B A, then C A B, then A B
    // C. Spacers are neither widget nor layout and are passed over.
    for (int i = 0; i < layout->count(); ++i) {
        QLayoutItem* teil = layout->itemAt(i);
        if (QWidget* widget = teil->widget())
            widget->raise();
        else if (QLayout* innen = teil->layout())
            nachLayout(innen);
    }
}

} // namespace

namespace Zugang {

void einrichten()
{
    fabrikEinrichten();
}

void ordneNachLayout(QWidget* behaelter)
{
    if (behaelter->layout())
        nachLayout(behaelter->layout());
}

void setRolle(QWidget* widget, QAccessible::Role rolle)
{
    fabrikEinrichten();
    widget->setProperty(rollenEigenschaft, int(rolle));
    altesVergessen(widget);
}

void setSchnittstelle(QWidget* widget, Fabrik eigene)
{
    fabrikEinrichten();
    // The function pointer travels as an integer and fabrik casts it back to the same type. It
    // must not be null: a stored 0 is still a valid property and would be called.
    widget->setProperty(fabrikEigenschaft, QVariant::fromValue(reinterpret_cast<quintptr>(eigene)));
    altesVergessen(widget);
}

void nachFokusWiederholen(QWidget* meldung)
{
    g_wiederholen = meldung;
}

void fokusGemeldet()
{
    if (!g_wiederholen || g_wiederholungGeplant)
        return;
    g_wiederholungGeplant = true;
    // After the other reports of this turn of the event loop.
    QTimer::singleShot(0, g_wiederholen, [] {
        g_wiederholungGeplant = false;
        // The pointer is read again here, so a notification set since the timer started is the one
        // announced, and a hidden one stays silent.
        if (g_wiederholen && g_wiederholen->isVisible())
            melden(g_wiederholen);
    });
}

void melden(QWidget* widget)
{
    QAccessibleEvent ereignis(widget, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&ereignis);
}

void entfernenWennGehoert(QObject* objekt)
{
    // The object is the timer's context: if its parent deletes it during the wait, the pending
    // call is dropped.
    if (QAccessible::isActive())
        QTimer::singleShot(nachlaufFuerVorleserMs, objekt, &QObject::deleteLater);
    else
        objekt->deleteLater();
}

QString name(QObject* objekt)
{
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(objekt);
    return zugang ? zugang->text(QAccessible::Name) : QString();
}

} // namespace Zugang

#include "bausteine/zugang.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QLayout>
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

QAccessibleInterface* fabrik(const QString& klasse, QObject* objekt)
{
    if (!objekt || !objekt->isWidgetType())
        return nullptr;
    const QVariant rolle = objekt->property(rollenEigenschaft);
    // Asked for the most derived class first; answering then is enough.
    if (!rolle.isValid() || klasse != QLatin1String(objekt->metaObject()->className()))
        return nullptr;
    return new RollenZugang(static_cast<QWidget*>(objekt), QAccessible::Role(rolle.toInt()));
}

void nachLayout(QLayout* layout)
{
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

void ordneNachLayout(QWidget* behaelter)
{
    if (behaelter->layout())
        nachLayout(behaelter->layout());
}

void setRolle(QWidget* widget, QAccessible::Role rolle)
{
    static const bool eingerichtet = [] {
        QAccessible::installFactory(fabrik);
        return true;
    }();
    Q_UNUSED(eingerichtet);
    widget->setProperty(rollenEigenschaft, int(rolle));
    // With a reader listening, an event while the widget was being built may
    // already have made it an interface of its class; the next question
    // makes one with the role.
    if (QAccessible::isActive())
        if (QAccessibleInterface* alt = QAccessible::queryAccessibleInterface(widget))
            if (alt->role() != rolle)
                QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(alt));
}

void melden(QWidget* widget)
{
    QAccessibleEvent ereignis(widget, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&ereignis);
}

QString name(QObject* objekt)
{
    QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(objekt);
    return zugang ? zugang->text(QAccessible::Name) : QString();
}

} // namespace Zugang

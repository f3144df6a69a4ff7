#pragma once

#include "bausteine/formular_feld.h"
#include "bausteine/stammdaten_karte.h"
#include "screens/stammdaten/stammdaten_formular_seite.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>

// How the tests of the master-data screens reach into a list or a form, the
// way a user would: cards by record id, fields by column name, buttons by name.

inline StammdatenKarte* karte(QWidget* seite, qint64 id)
{
    return seite->findChild<StammdatenKarte*>(QStringLiteral("karte_%1").arg(id));
}

inline QList<StammdatenKarte*> karten(QWidget* seite)
{
    return seite->findChildren<StammdatenKarte*>();
}

// The default check boxes of all cards, top to bottom.
inline QList<bool> haekchen(QWidget* seite)
{
    QList<bool> ergebnis;
    for (StammdatenKarte* k : karten(seite))
        ergebnis << k->defaultBox()->isChecked();
    return ergebnis;
}

inline FormularFeld* feld(QWidget* seite, const QString& name)
{
    return seite->findChild<FormularFeld*>(name);
}

inline QString text(QWidget* seite, const QString& name)
{
    return feld(seite, name)->text();
}

// Replaces a line's text by typing, key by key.
inline void tippe(QWidget* seite, const QString& name, const QString& eingabe)
{
    QWidget* ziel = feld(seite, name)->eingabe();
    if (auto* zeile = qobject_cast<QLineEdit*>(ziel))
        zeile->clear();
    QTest::keyClicks(ziel, eingabe);
}

inline QPushButton* knopf(QWidget* seite, const QString& name)
{
    return seite->findChild<QPushButton*>(name);
}

// The messages under the fields of a form, in field order.
inline QStringList meldungen(StammdatenFormularSeite* seite)
{
    QStringList ergebnis;
    for (FormularFeld* f : seite->felder())
        if (!f->fehler().isEmpty())
            ergebnis << f->fehler();
    return ergebnis;
}

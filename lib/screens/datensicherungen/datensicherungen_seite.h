#pragma once

#include "app_global.h"
#include "daten/sicherungs_eintrag.h"
#include "shell/seite.h"

#include <QList>

class QLabel;
class QPushButton;
class QTreeWidget;

// The automatic backups of the database, newest first, with date, size and
// number of services; puts the chosen one back after a question, keeping the
// present state as a backup of its own. Reached from the start menu and from
// the start page shown for a damaged file, where it is the only screen.
class APP_EXPORT DatensicherungenSeite : public Seite {
    Q_OBJECT
public:
    explicit DatensicherungenSeite(QWidget* parent = nullptr);

    QTreeWidget* liste() const { return m_liste; }
    QPushButton* wiederherstellenButton() const { return m_wiederherstellen; }
    QLabel* leerText() const { return m_leer; }
    const QList<SicherungsEintrag>& eintraege() const { return m_eintraege; }

    // Reads the folder again; the newest readable backup is chosen.
    void _updateList();
    // Restores the chosen backup after the question.
    void wiederherstellen();

    static QString groesseText(qint64 bytes);
    static QString datumText(const SicherungsEintrag& eintrag);

private:
    const SicherungsEintrag* gewaehlt() const;
    void auswahlGeaendert();
    void ordnerOeffnen();

    QString m_datenbank;
    QString m_ordner;
    QList<SicherungsEintrag> m_eintraege;
    QLabel* m_ordnerText;
    QLabel* m_leer;
    QTreeWidget* m_liste;
    QPushButton* m_wiederherstellen;
    QPushButton* m_ordnerOeffnen;
};

#pragma once

#include "app_global.h"
#include "daten/sicherungs_eintrag.h"
#include "shell/seite.h"

#include <QList>
#include <functional>
#include <memory>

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
    ~DatensicherungenSeite() override;

    QTreeWidget* liste() const { return m_liste; }
    QPushButton* wiederherstellenButton() const { return m_wiederherstellen; }
    QPushButton* jetztSichernButton() const { return m_jetztSichern; }
    QLabel* leerText() const { return m_leer; }
    const QList<SicherungsEintrag>& eintraege() const { return m_eintraege; }

    // Reads the folder again, off the screen's thread (a backup is a file
    // from outside and may take long or never answer); the list shows it
    // when done and the newest readable backup is chosen.
    void _updateList();
    // Whether the folder is still being read.
    bool liestNoch() const { return m_liestNoch; }
    // Restores the chosen backup after the question, off the screen's
    // thread; the screen cannot be left until it has answered.
    void wiederherstellen();
    bool stelltHer() const { return m_stelltHer; }
    // "Jetzt sichern": backs the present state up as the start does, off the
    // screen's thread, and lists the backups again.
    void jetztSichern();
    bool sichertNoch() const { return m_sichert; }
    bool darfVerlassen() override;

    static QString groesseText(qint64 bytes);
    // The date column's texts of the entries, in their order.
    static QStringList datumTexte(const QList<SicherungsEintrag>& eintraege);

signals:
    void listeGelesen();

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Auftrag;
    // Runs arbeit on a thread of its own; what it returns runs on the
    // screen's thread afterwards, unless the screen has gone or started
    // something else meanwhile.
    void imHintergrund(std::function<std::function<void()>()> arbeit);
    void abbestellen();
    void zeigeListe(const QList<SicherungsEintrag>& eintraege, bool ordnerDa);
    void wiederhergestellt(const QString& datum, const QString& vorher);
    const SicherungsEintrag* gewaehlt() const;
    void auswahlGeaendert();
    void ordnerOeffnen();
    void knoepfeAnpassen();

    QString m_datenbank;
    QString m_ordner;
    QString m_schema;
    QList<SicherungsEintrag> m_eintraege;
    QStringList m_datumTexte;
    std::shared_ptr<Auftrag> m_auftrag;
    bool m_liestNoch = false;
    bool m_stelltHer = false;
    bool m_sichert = false;
    QLabel* m_ordnerText;
    QLabel* m_leer;
    QTreeWidget* m_liste;
    QPushButton* m_wiederherstellen;
    QPushButton* m_ordnerOeffnen;
    QPushButton* m_jetztSichern;
};

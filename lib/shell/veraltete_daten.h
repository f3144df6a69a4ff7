#pragma once

#include "app_global.h"
#include "daten/daten_melder.h"

#include <QObject>
#include <functional>

// What changed of the data a screen shows while another screen covered it:
// the kinds announced since the screen last asked. Services count only when
// they are those of the selected user (or of any user), as every screen
// that shows services shows that user's.
class APP_EXPORT VeralteteDaten : public QObject {
    Q_OBJECT
public:
    // verdeckt: whether the screen is covered now; a change announced while
    // it is shown is its own write, which it reloads itself.
    VeralteteDaten(Datenarten arten, std::function<bool()> verdeckt, QObject* parent);

    // The kinds changed since the last call; the screen is current again.
    Datenarten nimm();

private:
    void markiere(Datenart art);

    Datenarten m_arten;
    Datenarten m_veraltet;
    std::function<bool()> m_verdeckt;
};

#include "plattform/desktop/farbschema_quelle.h"

#include <QCoreApplication>
#include <QEvent>
#include <QSettings>

namespace {

// The value Qt's Windows platform plug-in reads for its own dark mode.
bool registryDunkel()
{
    const QSettings personalisierung(
        QStringLiteral(
            "HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize"),
        QSettings::NativeFormat);
    return personalisierung.value(QStringLiteral("AppsUseLightTheme"), 1).toInt() == 0;
}

// Qt turns the desktop's WM_SETTINGCHANGE into ThemeChange events for its
// windows; the registry tells whether the scheme was what changed.
class ThemenBeobachter : public QObject {
public:
    ThemenBeobachter(QObject* eltern, std::function<void(bool)> beiWechsel)
        : QObject(eltern)
        , m_beiWechsel(std::move(beiWechsel))
        , m_dunkel(registryDunkel())
    {
        QCoreApplication::instance()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::ThemeChange) {
            const bool dunkel = registryDunkel();
            if (dunkel != m_dunkel) {
                m_dunkel = dunkel;
                m_beiWechsel(dunkel);
            }
        }
        return false;
    }

private:
    std::function<void(bool)> m_beiWechsel;
    bool m_dunkel;
};

} // namespace

FarbschemaQuelle::Antwort FarbschemaQuelle::fragen()
{
    return {true, registryDunkel()};
}

void FarbschemaQuelle::beobachten(QObject* empfaenger, std::function<void(bool)> beiWechsel)
{
    if (QCoreApplication::instance())
        new ThemenBeobachter(empfaenger, std::move(beiWechsel));
}

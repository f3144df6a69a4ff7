#pragma once

#include "app_global.h"
#include "bausteine/field_value.h"

#include <QDate>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>
#include <optional>

// Lays typed characters onto a mask such as "##.##.####": decorators (" ",
// ".", "(", ")", "-", "+", "|", "/", ":") are written by the formatter itself,
// wildcard symbols take one character of their class, any other mask character
// must be typed as it stands. Input longer than every mask is refused.
// Immutable after construction, so one instance may serve any number of fields.
class APP_EXPORT MaskFormatter : public TextInputFormatter {
public:
    // The wildcard set used unless another is given: "#" a digit, "@" a letter.
    struct APP_EXPORT Defaults {
        static std::map<QChar, QRegularExpression> wildcards();
        static QStringList decorators();
    };

    // Masks are tried shortest first.
    explicit MaskFormatter(QStringList masks,
                           std::map<QChar, QRegularExpression> wildcards = Defaults::wildcards(),
                           QStringList decorators = Defaults::decorators());

    // The formatter of the date fields: "##.##.####".
    static std::shared_ptr<MaskFormatter> datumMaske();
    // The formatter of the date-time fields: "##.##.#### ##:##".
    static std::shared_ptr<MaskFormatter> datumZeitMaske();

    FieldValue formatEditUpdate(const FieldValue& oldValue, const FieldValue& newValue) override;

    const QStringList& masks() const { return _masks; }

private:
    FieldValue _default(const FieldValue& oldValue, const FieldValue& newValue) const;
    FieldValue _addedDecorator(const FieldValue& oldValue, const FieldValue& newValue) const;
    QString _getClean(const QString& text) const;
    std::optional<QString> _findMask(const QString& clean) const;
    std::optional<QString> _charByCharSearch(const QString& text) const;
    QString _buildMask(const QString& clean, const QString& mask) const;
    int _calculateNewCursor(const QString& text, int offset, const QString& built) const;
    int _moveToNextNonDecorator(const FieldValue& oldValue, int offset) const;

    bool isDecorator(QStringView character) const;
    bool isDecoratorSymbol(QChar maskCharacter) const;
    bool matchesWildcard(QChar maskCharacter, QChar input) const;
    int countDecorators(const QString& text) const;

    QStringList _masks;
    std::map<QChar, QRegularExpression> _wildcards;
    QStringList _decorators;
};

// The formatter of a date-time field that also takes a bare time of day: up
// to four digits are laid onto "##:##" ("1130" gives "11:30"); a fifth digit,
// a typed "." or a space lays the input onto the date-time mask instead.
class APP_EXPORT UhrzeitOderDatumZeitMaske : public TextInputFormatter {
public:
    FieldValue formatEditUpdate(const FieldValue& oldValue, const FieldValue& newValue) override;

private:
    MaskFormatter m_uhrzeit{QStringList{QStringLiteral("##:##")}};
    MaskFormatter m_datumZeit{QStringList{QStringLiteral("##.##.#### ##:##")}};
};

// The shared date formatter of the master-data forms.
APP_EXPORT std::shared_ptr<MaskFormatter> datumMaske();

// Moving a master-data date between the three forms it takes: the field text
// "dd.mm.yyyy", the stored integer yyyymmdd and a calendar date.

// The stored date yyyymmdd as field text; "" for none and for anything that
// is not eight digits. The data units read the stored value as such a date.
APP_EXPORT QString convertRawDateZumDatumMitPunkt(std::optional<qint64> value);

// Field text "dd.mm.yyyy" as the eight digits yyyymmdd; "" unless the text has
// exactly ten characters.
APP_EXPORT QString convertDatumZuDate(const QString& text);

// Whether the eight digits yyyymmdd name an existing day of the proleptic
// Gregorian calendar (year 0000 is a leap year). Anything but eight ASCII
// digits is not a date.
APP_EXPORT bool isValidDate(const QString& digits);

// The date as yyyymmdd, each part left-padded with "0"; "" for an invalid date.
APP_EXPORT QString toOriginalFormatString(const QDate& date);

#pragma once

#include "app_global.h"
#include "musterformat/types.h"

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// Knows the structure of each pattern and decides which pattern an input fits.
class APP_EXPORT PatternMatcher {
public:
    void buildAndCacheMaskStructure(const QString& pattern);
    // The cached structure; built on demand for a pattern not seen before.
    QList<MaskSlot> getMaskStructure(const QString& pattern) const;
    int inputPlaceCount(const QString& pattern) const;

    std::optional<QString> findBestMatch(const QStringList& patterns, const QString& input) const;
    bool canInputMatchPattern(const QString& input, const QString& pattern) const;
    int _calculatePatternScore(const QString& input, const QString& pattern) const;

private:
    static QList<MaskSlot> buildMaskStructure(const QString& pattern);
    bool fitsPlace(QChar input, const MaskSlot& slot, const QString& pattern) const;

    QHash<QString, QList<MaskSlot>> m_structures;
    QHash<QString, int> m_inputPlaceCounts;
};

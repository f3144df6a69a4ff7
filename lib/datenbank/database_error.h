#pragma once

#include "app_global.h"

#include <QString>
#include <stdexcept>

// A failed open, statement or file step of the data layer. The operation that
// ran it ends; the screen keeps its state and shows userMessage().
class APP_EXPORT DatabaseError : public std::runtime_error {
public:
    explicit DatabaseError(const QString& detail)
        : std::runtime_error(detail.toStdString())
        , m_detail(detail)
    {
    }
    QString detail() const { return m_detail; }

private:
    QString m_detail;
};

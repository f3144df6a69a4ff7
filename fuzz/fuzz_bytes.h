#pragma once

// What the report targets share: the input read as a stream of bytes (when
// it runs out, every further byte is 0), and the one database file each run
// makes anew.

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <cstdint>
#include <cstring>
#include <string>

class FuzzBytes {
public:
    FuzzBytes(const uint8_t* data, size_t size)
        : m_data(data)
        , m_size(size)
    {
    }
    bool leer() const { return m_pos >= m_size; }
    uint8_t byte() { return leer() ? 0 : m_data[m_pos++]; }
    // A value of T from its raw bytes, as many as it has.
    template <typename T> T roh()
    {
        T wert{};
        unsigned char bytes[sizeof(T)] = {};
        for (unsigned char& b : bytes)
            b = byte();
        std::memcpy(&wert, bytes, sizeof(T));
        return wert;
    }
    // Up to n bytes, fewer when the input ends.
    std::string bytes(size_t n)
    {
        std::string s;
        while (n-- > 0 && !leer())
            s.push_back(char(byte()));
        return s;
    }

private:
    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
};

// The database file of every run, in a folder of its own for the process.
inline const QString& fuzzDatenbank()
{
    static QTemporaryDir ordner;
    static const QString pfad = QDir(ordner.path()).filePath(QStringLiteral("fuzz.db"));
    return pfad;
}

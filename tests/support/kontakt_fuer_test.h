#pragma once

#include "kontakt.h"

// The contact settings for one test; the build's come back afterwards. A
// test build is made without them, so each test says which it shows.
class KontaktFuerTest {
public:
    explicit KontaktFuerTest(const Kontakt& kontakt) { Kontakt::setzeAktuell(kontakt); }
    ~KontaktFuerTest() { Kontakt::setzeAktuell(Kontakt::ausBuild()); }
    KontaktFuerTest(const KontaktFuerTest&) = delete;
    KontaktFuerTest& operator=(const KontaktFuerTest&) = delete;

    // Every setting given.
    static Kontakt voll()
    {
        return {QStringLiteral("Erika"),
                QStringLiteral("Beispiel"),
                QStringLiteral("erika@example.org"),
                QStringLiteral("hilfe@example.org"),
                QStringLiteral("kirchenmusik@example.org"),
                QStringLiteral("https://www.example.org/pruefungen")};
    }
};

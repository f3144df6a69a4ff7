#pragma once

#include "app_global.h"

#include <QString>

// Syntax check of an e-mail address as the forms accept it: fewer than 255
// characters; a local part of at most 64 characters, made of dot-separated atoms
// or one quoted string; "@"; then a domain name of at least two labels (the last
// at least two characters long) or an address literal in square brackets
// ([127.0.0.1], [IPv6:…]). Letters beyond ASCII count as letters, so
// internationalised addresses pass. Nothing is looked up: the address only has to
// be well formed.
class APP_EXPORT EmailCheck {
public:
    static bool istGueltig(const QString& adresse);
};

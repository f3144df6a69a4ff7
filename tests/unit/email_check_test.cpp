/*
 * Checks EmailCheck::istGueltig against a table of addresses, each paired with the verdict it must
 * get. The table at the end feeds the parameterised fixture, and each row runs as a test of its
 * own, so one wrong verdict does not hide the others. Length limits are tested from both sides,
 * with the longest accepted and the shortest refused text.
 */
#include "bausteine/email_check.h"

#include <gtest/gtest.h>

namespace {

struct Fall {
    QString adresse;
    bool gueltig;
};

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// Fall; without it a failed row would show raw bytes instead of the address.
void PrintTo(const Fall& fall, std::ostream* os)
{
    *os << '"' << fall.adresse.toStdString() << '"';
}

class EmailCheckTest : public ::testing::TestWithParam<Fall> {};

TEST_P(EmailCheckTest, SyntaxWieErwartet)
{
    EXPECT_EQ(EmailCheck::istGueltig(GetParam().adresse), GetParam().gueltig);
}

QString lokal(int laenge)
{
    return QString(laenge, QLatin1Char('a'));
}

// The longest accepted address has 2 + 3 × 64 + 57 + 3 = 254 characters; with 58 in the fourth
// label it has 255 and is refused.
INSTANTIATE_TEST_SUITE_P(
    Adressen, EmailCheckTest,
    ::testing::Values(
        // Local part: dot-separated atoms or one quoted string.
        Fall{"a.b@c.de", true}, Fall{"max.mustermann@example.org", true},
        Fall{"o'brien+kirche@pfarrei.example.de", true}, Fall{"\"a b\"@c.de", true},
        Fall{"\"a\\\"b\"@c.de", true}, Fall{"\"a b@c.de", false}, Fall{"a..b@c.de", false},
        Fall{".a@c.de", false}, Fall{"a.@c.de", false}, Fall{"a b@c.de", false}, Fall{"a(b)@c.de", false},
        Fall{"ä@köln.de", true},
        // Length limits: local part at most 64, whole address below 255.
        Fall{lokal(64) + "@c.de", true}, Fall{lokal(65) + "@c.de", false},
        Fall{"a@" + lokal(63) + "." + lokal(63) + "." + lokal(63) + "." + lokal(57) + ".de", true},
        Fall{"a@" + lokal(63) + "." + lokal(63) + "." + lokal(63) + "." + lokal(58) + ".de", false},
        Fall{"a@" + lokal(64) + ".de", false},
        // Domain: at least two labels, no hyphen at a label's edge, a last label of two or more.
        Fall{"x", false}, Fall{"", false}, Fall{"a@b", false}, Fall{"a@b.c", false}, Fall{"@c.de", false},
        Fall{"a@", false}, Fall{"a@c.de.", false}, Fall{"a@-c.de", false}, Fall{"a@c-.de", false},
        Fall{"a@c-d.de", true}, Fall{"a@c..de", false}, Fall{"a@@c.de", false}, Fall{"a@c.de ", false},
        // Address literals.
        Fall{"a@[127.0.0.1]", true}, Fall{"a@[256.0.0.1]", false}, Fall{"a@[127.0.0]", false},
        Fall{"a@[127.0.0.1", false}, Fall{"a@[IPv6:::1]", true}, Fall{"a@[IPv6:2001:db8::1]", true},
        Fall{"a@[IPv6:1:2:3:4:5:6:7:8]", true}, Fall{"a@[IPv6:1:2:3:4:5:6:7:8:9]", false},
        Fall{"a@[IPv6:1::2::3]", false}, Fall{"a@[IPv6:::ffff:192.168.0.1]", true},
        Fall{"a@[IPv6:12345::1]", false}));

} // namespace

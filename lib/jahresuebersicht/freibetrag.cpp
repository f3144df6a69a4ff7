#include "jahresuebersicht/freibetrag.h"

#include <array>

namespace {

struct Stufe {
    int abJahr;
    double euro;
};

// § 3 Nr. 26 EStG, the amount a year:
//   1 848 € from 2002 (the euro conversion of 3 600 DM),
//   2 100 € from 2007 (Gesetz zur weiteren Stärkung des bürgerschaftlichen Engagements),
//   2 400 € from 2013 (Ehrenamtsstärkungsgesetz),
//   3 000 € from 2021 (Jahressteuergesetz 2020),
//   3 300 € from 2026 (Steueränderungsgesetz 2025).
// Years before 2002 get the oldest euro amount: the program never saw them.
constexpr std::array<Stufe, 5> stufen{{
    {2002, 1848.0},
    {2007, 2100.0},
    {2013, 2400.0},
    {2021, 3000.0},
    {2026, 3300.0},
}};

} // namespace

double uebungsleiterFreibetrag(int jahr)
{
    double betrag = stufen.front().euro;
    for (const Stufe& s : stufen)
        if (jahr >= s.abJahr)
            betrag = s.euro;
    return betrag;
}

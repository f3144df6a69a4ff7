#pragma once

#include <optional>

// What an employer pays for the way to a service, as the employer form sets
// it: euro per km (none: nothing is paid), and whether the way there and
// back is paid or one way only.
struct Fahrtkosten {
    std::optional<double> kilometersatz;
    bool hinUndZurueck = true;

    // The euros for a service with these km (the one-way distance); 0 without a rate.
    double fuer(double km) const
    {
        return kilometersatz ? km * *kilometersatz * (hinUndZurueck ? 2.0 : 1.0) : 0.0;
    }
};

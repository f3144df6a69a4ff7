#pragma once

// While it lives, what libraries print to the standard error stream (the
// xlsx writer's own "[ERROR]" lines on a full disk) goes nowhere: the tool
// says what failed in one line of its own once the library has returned.
class StilleFehlerausgabe {
public:
    StilleFehlerausgabe();
    ~StilleFehlerausgabe();
    StilleFehlerausgabe(const StilleFehlerausgabe&) = delete;
    StilleFehlerausgabe& operator=(const StilleFehlerausgabe&) = delete;

private:
    int m_gesichert = -1;
};

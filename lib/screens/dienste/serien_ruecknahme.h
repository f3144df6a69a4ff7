#pragma once

#include <QString>
#include <optional>

class Seite;

// Takes back the series the home screen stored last, when it is the chosen
// user's ("Rückgängig" in its message, Ctrl+Z in the list): the message that
// says so. Nothing when there is none of theirs, or when deleting it failed;
// seite then shows why, and the series stays.
std::optional<QString> nimmSerieZurueck(Seite& seite);

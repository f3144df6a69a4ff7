#include "daten/stammdaten_tabelle.h"

// Defined here so that the interface's type information lives in the library once.
StammdatenTabelle::~StammdatenTabelle() = default;

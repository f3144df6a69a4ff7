#pragma once

#include "export_arguments.h"

// Each command returns the process's exit code: 0 written, 2 nothing written
// (the reason is one line on stderr).
int runPdfExport(const ExportArguments& argumente);
int runXlsxExport(const ExportArguments& argumente);
int runJahrExport(const ExportArguments& argumente);

#pragma once

// Where content sits across the width it is given.
enum class PdfAlignment { Left, Center, Right };

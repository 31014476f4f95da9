#pragma once
#include <string>

// Appends the shortest decimal text that reads back to exactly `value` as a
// 32-bit float, always with a decimal point or an exponent: 30 -> "30.0",
// 12.5 -> "12.5", 1e7 -> "1e+07", -0 -> "-0.0". Fixed notation is used from
// 1e-4 up to (but not including) 1e6, exponent notation outside.
//
// The save document has no way to say "not a number" or "infinite", and the
// reader refuses a real that is not finite, so such a value is written as
// the nearest thing the format can hold: NaN as 0.0, an infinity as the
// largest finite float of its sign. A save must never produce a document
// that the next launch throws away.
void AppendFloatText(std::string& out, float value);

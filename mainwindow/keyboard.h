// The keyboard: the characters that drive the calculator. Every key of the
// window passes them on while it has the focus, so typing works wherever Tab
// has taken the focus among the keys.
#pragma once

namespace kelvo {

class Calculator;

// Looks a typed character code up in the keyboard table and runs its key.
// Returns false for characters that have no key.
bool InText_KeyPress(int code, Calculator& calculator);

}  // namespace kelvo

#include "keyboard.h"

#include "calculator.h"

namespace kelvo {

bool InText_KeyPress(int code, Calculator& calculator) {
    switch (code) {
    case 13: calculator.EnterImg_Click(); return true;
    case '.': calculator.DPImg_Click(); return true;
    case '*': calculator.MultiplyImg_Click(); return true;
    case '+': calculator.PlusImg_Click(); return true;
    case '-': calculator.MinusImg_Click(); return true;
    case '/': calculator.DivideImg_Click(); return true;
    default:
        if (code >= '0' && code <= '9') {
            calculator.NumberImg_Click(code - '0');
            return true;
        }
        return false;
    }
}

}  // namespace kelvo

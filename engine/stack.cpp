// The four-level stack: lift, drop, roll, clear, and the refresh that shows it.
#include "calculator.h"

#include "number_text.h"

namespace kelvo {

void Calculator::StackLift() {
    if (LiftEnabled) {
        Stack[3] = Stack[2];
        Stack[2] = Stack[1];
        Stack[1] = Stack[0];
    } else {
        LiftEnabled = true;
    }
    ShowStack();
}

void Calculator::StackDrop() {
    Stack[0] = Stack[1];
    Stack[1] = Stack[2];
    Stack[2] = Stack[3];
    ShowStack();
}

void Calculator::ShowStack() {
    shell_.ShowStackLabels(GeneralText(Stack[0]), GeneralText(Stack[1]), GeneralText(Stack[2]),
                           GeneralText(Stack[3]), GeneralText(LastX));
}

void Calculator::RefreshDisplay() {
    OutPutDisplay();
    ShowStack();
}

void Calculator::RDImg_Click() {
    EndPendingRegister();
    const double oldX = Stack[0];
    Stack[0] = Stack[1];
    Stack[1] = Stack[2];
    Stack[2] = Stack[3];
    Stack[3] = oldX;
    RefreshDisplay();
    NewEntry = true;
}

void Calculator::CStkImg_Click() {
    EndPendingRegister();
    Stack = {};
    RefreshDisplay();
    NewEntry = true;
}

}  // namespace kelvo

#include "secondary_windows.h"

#include "stack_form.h"
#include "tape_form.h"

namespace kelvo {

StackForm& SecondaryWindows::Stack() {
    if (!stack_) stack_ = new StackForm(mainWindow_);
    return *stack_;
}

TapeForm& SecondaryWindows::Tape() {
    if (!tape_) tape_ = new TapeForm(mainWindow_);
    return *tape_;
}

void SecondaryWindows::CloseAll() {
    delete stack_;
    delete tape_;
}

}  // namespace kelvo

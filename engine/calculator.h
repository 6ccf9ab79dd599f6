// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator: its state as one value and one public method per key, the
// model that the main window shows. No Qt, no windows: what a key needs of
// the world in its middle goes through CalculatorShell, and what it leaves
// beyond its state comes back from Press as its KeyResult.
#pragma once

#include "engine/calculator_shell.h"
#include "engine/calculator_state.h"
#include "engine/key_result.h"
#include "engine/register_entry.h"
#include "engine/shown_texts.h"
#include "engine/tape_entry.h"
#include "engine/undo_history.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace kelvo {

// The report of a step whose result overflowed, and the title every math
// error box carries, whatever the error.
inline constexpr const char* OverflowText = "Overflow Error";
inline constexpr const char* MathErrorTitle = "Math Error: Overflow";

class Calculator {
public:
    explicit Calculator(CalculatorShell& shell);

    // --- what the window shows after a key
    const CalculatorState& State() const { return state_; }
    // What a box of the window shows now.
    std::string Text(Box box) const { return TextOf(state_, box); }
    // True while a Sto or Rcl waits for its register number.
    bool RegisterPending() const { return state_.pending != PendingRegister::None; }
    // The registers with their names, as the register list and the file have them.
    RegisterTable Registers() const;
    // A register's name as the file keeps it (20 bytes of its code page).
    const std::string& RegisterName(int number) const { return registerNames_[static_cast<std::size_t>(number)]; }

    // --- start-up (the engine's share of the main window's load)
    // Memory and the first display. The window applies its outline, the
    // decimal places, its position and the registers read from the register
    // file around this call.
    void Start();
    // Puts a text into the decimal-places box the way typing or the settings
    // do; the places take effect at once when the text actually changes.
    void SetDecimalPlacesText(const std::string& text);
    // The registers as the register file has them now: at the start, and
    // after another calculator's write.
    void TakeInRegisters(const RegisterTable& registers);
    // Puts a whole state in place as an undo does, without a tape line: for
    // tests and fuzzers that begin in the middle of a session.
    void Restore(const CalculatorState& state) { state_ = state; }

    // --- stack (stack.cpp)
    void StackLift();
    void StackDrop();
    void RollDown();
    void ClearStack();

    // --- number entry and display (entry.cpp)
    void Digit(int digit);  // 0 to 15: A to F are digits too
    void DecimalPoint();
    void ChangeSign();
    void ClearEntry();
    void Backspace();  // the last character keyed
    void Enter();
    // Text typed into one of the boxes: it becomes the box's text, and what
    // the box shows is what the engine reads (a mode, a store, the places).
    void TypeInto(Box box, const std::string& text);
    void SetDecimalPlaces(int places);  // the scroll bar's position

    // --- arithmetic (arithmetic.cpp)
    void Add();
    void Subtract();
    void Multiply();
    void Divide();
    void Percent();

    // --- scientific functions (functions.cpp)
    void SquareRoot();  // with Inv, the square
    void Reciprocal();  // 1/x; with Inv, exchange X and Y
    void Power();       // y to the power of x
    void CommonLog();   // with Inv, 10 to the x
    void NaturalLog();  // with Inv, e to the x
    void Pi();          // with Inv, e

    // --- Inv, trigonometry, angle mode (trigonometry.cpp)
    void ToggleInverse();
    void Trig(TrigFunction function);  // with Inv, the inverse function
    void ToggleAngleMode();            // degrees <> radians, converting X

    // --- registers and memory (registers.cpp)
    void Store();
    void Recall();
    void ClearRegisters();
    void MemoryAdd();
    void MemoryRecall();
    void MemoryClear();

    // --- the clipboard (clipboard.cpp)
    // Copies X as the stack window shows it, in full.
    void CopyX();
    // Enters the clipboard's number as a register recall does; a text that
    // is not exactly one number beeps and changes nothing.
    void PasteX();
    // The same for a text brought to the display box: pasted, middle-clicked
    // or dropped there. True when the text entered X.
    bool PasteX(const std::string& text);

    // --- unit conversions (conversions.cpp)
    void ConvertLength();       // inches <> centimetres, converting X
    void ConvertTemperature();  // Fahrenheit <> Celsius, converting X
    void ConvertDistance();     // miles > kilometres > nautical miles, converting X

    // --- statistics (statistics.cpp)
    void AddToStatistics();       // Σ+: X into the statistics
    void RemoveFromStatistics();  // Σ−: X out of the statistics

    // --- undo and redo (undo.cpp)
    // Runs one step of the user's (a key, a text typed into a box, the
    // decimal places moved) so that Undo can take it back; a step that
    // changes nothing leaves no undo step. Returns what the step did beyond
    // its state (and what keys called outside Press did before it).
    KeyResult Press(const std::function<void(Calculator&)>& step);
    // Put back the state before the last step, or the one the last undo
    // left; the tape keeps what it printed and gets a line saying so. Of the
    // registers, only the fields the step changed are put back, and only
    // where they still hold what it left: another calculator may have
    // changed one since (the window takes in its writes first).
    void Undo();
    void Redo();

    // --- the register list (register_names.cpp)
    // Gives a register a new name (UTF-8), kept in the file. Empty when the
    // name was taken; otherwise the word that says why it cannot be stored,
    // and the name stays as it was.
    std::string RenameRegister(int number, const std::string& name);
    // Recalls a register into X as Rcl and its two digits do, ending a
    // pending Sto or Rcl first.
    void RecallRegisterByNumber(int number);

private:
    double& X() { return state_.stack[0]; }
    // X as the display shows it, read back: the places round it, and an
    // entry without a number (a lone "." or "-") reads as 0.
    double XAsShown() const;

    // X in the display format, as a finished number shows it.
    void ShowX();
    void ApplyDecimalPlaces();
    void CompleteStore();
    void CompleteRecall();
    void StartPending(PendingRegister pending);

    // Ends a pending Sto or Rcl, completed or given up: the message box
    // emptied, X shown again right-aligned as a finished value.
    void CloseRegisterPrompt();
    // The keys that would edit or overwrite the register prompt end the
    // pending operation first and then act as usual.
    void EndPendingRegister();

    // The two ways a key reports a failure.
    void ShowErrorIndicator(const std::string& detail);
    void ShowMessageBox(const std::string& text, const std::string& title);
    void ShowMathError(const std::string& text, const std::string& title) { ShowMessageBox(text, title); }
    void ShowOverflowError() { ShowMathError(OverflowText, MathErrorTitle); }
    // False, with the overflow reported, for a conversion's result beyond the double range.
    bool Converted(double result);

    void StatisticsKey(double sign);
    void AddTapeEntry(const std::string& number, const std::string& label, bool underlined);
    void TwoOperandKey(StoreOperation storeOperation, const std::string& tapeOperator, char operation);
    // One register as a step found and left it.
    struct RegisterFieldChange {
        int number;
        RegisterEntry before;
        RegisterEntry after;
    };
    // A step of the history: the state before it (or the one an undo left)
    // and the register fields it changed, for the undo to put back alone.
    struct Step {
        CalculatorState state;
        std::vector<RegisterFieldChange> registers;
    };
    void PutBack(const Step& step, bool forward, const std::string& tapeLabel);

    CalculatorShell& shell_;
    CalculatorState state_;
    // The registers' names in the file's code page; values are in the state.
    std::array<std::string, RegisterCount> registerNames_;
    KeyResult result_;  // what the key running has done so far
    UndoHistory<Step> history_;
    bool historyMoved_ = false;  // the step running undid, redid or forgot steps
};

}  // namespace kelvo

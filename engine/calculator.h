// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The calculator's whole state and one public method per key: the model that
// the main window shows. No Qt, no windows; effects go out through CalculatorShell.
#pragma once

#include "engine/calculator_shell.h"
#include "engine/recent_texts.h"
#include "engine/register_entry.h"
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

// A text box of the main window whose text is part of the calculator's state.
// The boxes' fixed tool tips are the window's; ToolTipText is the one that
// changes, the message box's detail of an error.
struct TextBoxState {
    std::string Text;
    std::string ToolTipText;
    bool operator==(const TextBoxState&) const = default;
};

enum class TrigFunction { Sine, Cosine, Tangent };

class Calculator {
public:
    explicit Calculator(CalculatorShell& shell);

    // --- start-up and shutdown (the engine's share of the main window's load)
    // Flags, constants, memory and the first display. The window applies its
    // outline, the decimal places, its position and the registers read from
    // the register file around this call.
    void Start();

    // --- stack (stack.cpp)
    void StackLift();
    void StackDrop();
    void RollDown();  // roll the stack down
    void ClearStack();

    // --- number entry and display (entry.cpp)
    void Digit(int Index);
    void DecimalPoint();
    void ChangeSign();
    void ClearEntry();
    void Backspace();  // backspace: the last character keyed
    void Enter();
    // Puts a text into DPFix the way typing or the settings do; its change
    // handler runs at once when the text actually changes.
    void SetDecimalPlacesText(const std::string& text);
    void DPFix_Change();
    // Text typed into one of the boxes: it becomes the box's text, and a box
    // with a change handler (DPFix) runs it.
    void TypeInto(TextBoxState& box, const std::string& text);
    void SetDecimalPlaces(int position);
    void OutPutDisplay();

    // --- arithmetic (arithmetic.cpp)
    void Add();
    void Subtract();
    void Multiply();
    void Divide();
    void Percent();

    // --- scientific functions (functions.cpp)
    void SquareRoot();   // square root; with Inv, the square
    void Reciprocal();  // reciprocal 1/x; with Inv, exchange X and Y
    void Power();  // y to the power of x
    void CommonLog();   // common logarithm; with Inv, 10 to the x
    void NaturalLog();    // natural logarithm; with Inv, e to the x
    void Pi();    // pi; with Inv, e

    // --- Inv, trigonometry, angle mode (trigonometry.cpp)
    void ToggleInverse();
    void Trig(TrigFunction function);  // with Inv, the inverse function
    void ToggleAngleMode();           // degrees <> radians, converting X

    // --- registers and memory (registers.cpp)
    void Store();
    void Recall();
    void ClearRegisters();
    void MemoryAdd();
    void MemoryRecall();
    void MemoryClear();
    // What the keys did to the registers since the last call, oldest first,
    // for the register file; another calculator may share it, so a change
    // travels as what it did, not as the value it left.
    std::vector<RegisterChange> TakeRegisterChanges();
    // The registers as the register file has them now: at the start, and
    // after another calculator's write.
    void TakeInRegisters(const RegisterTable& registers) { Registers = registers; }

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
    void ConvertLength();  // inches <> centimetres, converting X
    void ConvertTemperature();    // Fahrenheit <> Celsius, converting X
    void ConvertDistance();    // miles > kilometres > nautical miles, converting X

    // --- statistics (statistics.cpp)
    void AddToStatistics();     // Σ+: X into the statistics
    void RemoveFromStatistics();  // Σ−: X out of the statistics

    // --- undo and redo (undo.cpp)
    // Runs one step of the user's (a key, a text typed into a box, the
    // decimal places moved) so that Undo can take it back; a step that
    // changes nothing leaves no undo step.
    void Press(const std::function<void(Calculator&)>& step);
    // Put back the state before the last step, or the one the last undo
    // left; the tape keeps what it printed and gets a line saying so.
    void Undo();
    void Redo();

    // --- the register list (register_names.cpp)
    // Sets a register's value as a change of this run, written to the file
    // as any change is.
    void SetRegisterValue(int number, double value);
    // Gives a register a new name (UTF-8), kept in the file. Empty when the
    // name was taken; otherwise the word that says why it cannot be stored,
    // and the name stays as it was.
    std::string RenameRegister(int number, const std::string& name);
    // Recalls a register into X as Rcl and its two digits do, ending a
    // pending Sto or Rcl first.
    void RecallRegisterByNumber(int number);

    // True while a Sto or Rcl waits for its register number.
    bool RegisterPending() const { return StoMode || RclMode; }

    // The modes the boxes under the display show; the box text is the mode.
    bool InDegrees() const { return AngMTxt.Text == "Degrees"; }
    bool ShowsInches() const { return InCmTxt.Text == "In"; }
    bool ShowsFahrenheit() const { return FCTxt.Text == "F"; }

    // --- state, in the order of the state table (the window keeps the outline
    // and which strips and windows are open)
    RegisterTable Registers{};
    int RegNumber = 0;
    // Counts the Sto and Rcl that reached a register (a store only when the
    // register took the value), so a listener can tell one that completed
    // from one taken back, even on the same register.
    unsigned RegisterOperationsDone = 0;
    double StoOperand = 0;
    bool StoMode = false;
    bool RclMode = false;
    std::array<double, 4> Stack{};
    std::array<double, 6> StatSums{};
    double PiValue = 0;
    double EValue = 0;
    double DegToRad = 0;
    double MemoryValue = 0;
    double ClrValue = 0;
    std::string ClrText;
    bool NewEntry = false;
    bool LiftEnabled = false;
    bool InvMode = false;
    double LastX = 0;
    bool ErrorShown = false;

    // --- control texts that are state
    TextBoxState DisplayWin{"Numbers", ""};
    bool DisplayLeftAligned = false;  // true while the register prompt shows
    TextBoxState MsgWin1{"Msgs", ""};
    TextBoxState DPFix{"4", ""};
    TextBoxState InvTxt;
    TextBoxState AngMTxt{"Degrees", ""};
    TextBoxState InCmTxt{"In", ""};
    TextBoxState FCTxt{"F", ""};
    TextBoxState MKTxt{"Mi", ""};
    TextBoxState RegNameTxt;

private:
    // What an undo puts back: everything a key can change. Register names
    // are no key's to change, and the constants and scratch fields carry
    // nothing from one key to the next.
    struct KeptState {
        std::array<double, RegisterCount> RegisterValues{};
        int RegNumber = 0;
        double StoOperand = 0;
        bool StoMode = false;
        bool RclMode = false;
        std::array<double, 4> Stack{};
        std::array<double, 6> StatSums{};
        double MemoryValue = 0;
        bool NewEntry = false;
        bool LiftEnabled = false;
        bool InvMode = false;
        double LastX = 0;
        bool ErrorShown = false;
        TextBoxState DisplayWin;
        bool DisplayLeftAligned = false;
        TextBoxState MsgWin1, DPFix, InvTxt, AngMTxt, InCmTxt, FCTxt, MKTxt, RegNameTxt;
        bool operator==(const KeptState&) const = default;
    };
    KeptState Kept() const;
    void PutBack(const KeptState& kept, const std::string& tapeLabel);

    void ShowStack();
    void RefreshDisplay();
    void ShowStatistics();
    void StoreRegister();
    void RecallRegister();
    void ShowPendingOperation(const std::string& name);

    // Ends a pending Sto or Rcl without completing it: flags cleared, the
    // message box emptied, X shown again right-aligned as a finished value.
    void CancelPendingRegister();
    // The keys that would edit or overwrite the register prompt end the
    // pending operation first and then act as usual.
    void EndPendingRegister();

    // The two ways a key reports a failure.
    void ShowErrorIndicator(const std::string& detail);
    void ShowMathError(const std::string& text, const std::string& title);
    void ShowOverflowError() { ShowMathError(OverflowText, MathErrorTitle); }

    void StatisticsKey(double sign);
    void TapePrint(const std::string& TP, const std::string& Sn, bool ul);
    void TwoOperandKey(const std::string& storeLabel, const std::string& tapeOperator, char operation);

    CalculatorShell& shell_;
    RecentTexts stackTexts_;
    std::vector<RegisterChange> registerChanges_;
    UndoHistory<KeptState> history_;
    bool historyMoved_ = false;  // the step running undid, redid or forgot steps
};

}  // namespace kelvo

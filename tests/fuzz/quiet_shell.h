// A CalculatorShell for the fuzzers: it records nothing and never blocks, so
// a message box or a tape line costs no more than a function call.
#pragma once

#include "calculator_shell.h"

namespace kelvo::fuzz {

class NullShell : public CalculatorShell {
public:
    void TapePrint(const std::string&, const std::string&, bool) override {}
    void ShowStackLabels(const std::string&, const std::string&, const std::string&, const std::string&,
                         const std::string&) override {}
    void ShowStatisticsLabels(const std::string&, const std::string&, const std::string&) override {}
    void MessageBox(const std::string&, const std::string&) override {}
    void Beep() override {}
    void DigitSoundRequest() override {}
    void SwapInvFaces() override {}
};

}  // namespace kelvo::fuzz

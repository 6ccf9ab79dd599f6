// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/secondary_windows.h"

#include "engine/calculator.h"

#include "windows/about_form.h"
#include "windows/register_list_form.h"
#include "windows/stack_form.h"
#include "windows/statistics_form.h"
#include "windows/tape_form.h"
#include "windows/tape_menu.h"
#include "widgets/window_placement.h"

namespace kelvo {
namespace {

// The first window of its kind in a run opens by the main window's corner,
// every later one at the fixed screen spot.
QPoint OpeningPosition(const QWidget& mainWindow, bool& openedBefore) {
    const QPoint position = openedBefore ? LaterOpeningPosition() : FirstOpeningPosition(mainWindow);
    openedBefore = true;
    return position;
}

}  // namespace

StackForm& SecondaryWindows::Stack() {
    if (!stack_) {
        stack_ = new StackForm(mainWindow_);
        ShowStack();
    }
    return *stack_;
}

TapeForm& SecondaryWindows::Tape() {
    if (!tape_) {
        tape_ = new TapeForm(mainWindow_);
        new TapeMenu(*tape_);
        connect(tape_, &TapeForm::closed, this, &SecondaryWindows::tapeClosed);
        connect(tape_, &TapeForm::hiddenByEscape, this, &SecondaryWindows::tapeHidden);
        connect(tape_, &TapeForm::spoken, this, &SecondaryWindows::spoken);
    }
    return *tape_;
}

StatisticsForm& SecondaryWindows::Statistics() {
    if (!statistics_) {
        statistics_ = new StatisticsForm(mainWindow_);
        connect(statistics_, &StatisticsForm::statisticsKeyPressed, this, &SecondaryWindows::statisticsKeyPressed);
        statistics_->move(OpeningPosition(*mainWindow_, statisticsOpenedBefore_));
        ShowStatistics();
    }
    return *statistics_;
}

AboutForm& SecondaryWindows::About() {
    if (!about_) {
        about_ = new AboutForm(mainWindow_);
        about_->move(OpeningPosition(*mainWindow_, aboutOpenedBefore_));
    }
    return *about_;
}

RegisterListForm& SecondaryWindows::RegisterList() {
    if (!registerList_) {
        registerList_ = new RegisterListForm(mainWindow_);
        registerList_->move(OpeningPosition(*mainWindow_, registerListOpenedBefore_));
    }
    return *registerList_;
}

void SecondaryWindows::ShowValues() {
    if (stack_) ShowStack();
    if (statistics_) ShowStatistics();
}

void SecondaryWindows::ShowStack() {
    const auto texts = StackTexts(calculator_.State());
    const auto text = [&](std::size_t i) { return QString::fromStdString(texts[i]); };
    stack_->ShowValues(text(0), text(1), text(2), text(3), text(4));
}

void SecondaryWindows::ShowStatistics() {
    const auto texts = StatisticsTexts(calculator_.State());
    const auto text = [&](std::size_t i) { return QString::fromStdString(texts[i]); };
    statistics_->ShowValues(text(0), text(1), text(2));
}

void SecondaryWindows::CloseAll() {
    delete stack_;
    delete tape_;
    delete statistics_;
    delete about_;
    delete registerList_;
}

}  // namespace kelvo

#include "moc_secondary_windows.cpp"

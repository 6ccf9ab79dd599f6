// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's life (load, unload, settings), its window-side buttons,
// and the copy of the engine's texts into the widgets after every key.
#include "mainwindow/calculator_window.h"

#include "engine/codepage.h"
#include "engine/number_text.h"
#include "windows/about_form.h"
#include "desktop/focus_announcer.h"
#include "widgets/accessible_roles.h"
#include "widgets/background_drag.h"
#include "widgets/design.h"
#include "widgets/key_button.h"
#include "widgets/notice.h"
#include "assets/key_faces.h"
#include "mainwindow/display_fit.h"
#include "mainwindow/surface_controls.h"
#include "desktop/settings.h"
#include "widgets/twips.h"
#include "widgets/window_placement.h"
#include "windows/register_list_form.h"
#include "windows/stack_form.h"
#include "windows/statistics_form.h"
#include "windows/tape_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScrollBar>
#include <QLineEdit>
#include <QScreen>

#include <utility>

namespace kelvo {
namespace {

// The design position, where the window stands when no stored edge is usable.
constexpr int DesignLeftTwips = 4830;
constexpr int DesignTopTwips = 3900;

}  // namespace

CalculatorWindow::CalculatorWindow(RegisterWriter& registers, QWidget* parent)
    : CalculatorWindow(nullptr, &registers, parent) {}

CalculatorWindow::CalculatorWindow(const RegisterFilePlace& registers, QWidget* parent)
    : CalculatorWindow(std::make_unique<RegisterWriter>(registers), nullptr, parent) {}

CalculatorWindow::CalculatorWindow(std::unique_ptr<RegisterWriter> own, RegisterWriter* shared, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint),
      windows_(this, calc_),
      shell_(*this, [this](const std::vector<TapeEntry>& entries) { HandOnTapeEntries(entries); }),
      calc_(shell_),
      ownWriter_(std::move(own)),
      writer_(shared ? *shared : *ownWriter_) {
    InstallAccessibleRoles();
    setObjectName("Calculator");
    setWindowTitle(ApplicationName);
    setWindowIcon(WindowIcon());
    // Only the bare background drags: a press that a control let through (a
    // label, a frame, a key pressed with another button) stays where it is.
    new BackgroundDrag(*this);
    // A secondary window the user closed no longer counts as open, so the
    // next press of its button brings it back at once.
    const auto tapeGone = [this] {
        tapeOpen_ = false;
        ShowWhatIsOpen();
    };
    connect(&windows_, &SecondaryWindows::tapeClosed, this, tapeGone);
    connect(&windows_, &SecondaryWindows::tapeHidden, this, tapeGone);
    connect(&windows_, &SecondaryWindows::spoken, this, &CalculatorWindow::Say);
    // F4 in the statistics window is its second press: window and strip close,
    // and the keyboard is back in the calculator.
    connect(&windows_, &SecondaryWindows::statisticsKeyPressed, this, [this] {
        PressKey(kelvo::RowOf(Key::Statistics));
        activateWindow();
    });
    // The writer's news comes from its own thread; the window takes it in
    // between keys.
    writer_.SetListener({[this] {
                             QMetaObject::invokeMethod(
                                 this,
                                 [this] {
                                     calc_.TakeInRegisters(writer_.View());
                                     RefreshRegisterList();
                                 },
                                 Qt::QueuedConnection);
                         },
                         [this](const std::string& text) {
                             QMetaObject::invokeMethod(
                                 this, [this, text = QString::fromStdString(text)] { ShowSaveNotice(text); },
                                 Qt::QueuedConnection);
                         }});
    // A logout through the session manager asks first: the registers are
    // written then, whatever the session does to the program afterwards.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this] { writer_.Flush(); });
    PlaceOutlineEdges();
    BuildSurface();
    LoadState();
}

CalculatorWindow::~CalculatorWindow() {
    writer_.SetListener({});
    CloseSecondaryWindows();
}

void CalculatorWindow::PlaceOutlineEdges() {
    edges_.left = 8;
    edges_.right = 483;
    outlineCorner_ = 25;
}

void CalculatorWindow::LoadState() {
    sideBarOpen_ = false;
    tapeOpen_ = false;
    ApplyOutline(OutlineWithoutSideBar());

    const CalculatorSettings settings;
    const std::optional<QString> places = settings.DecimalPlaces();
    const float left = settings.LeftTwips().value_or(DesignLeftTwips);
    const float top = settings.TopTwips().value_or(DesignTopTwips);
    move(RoundTwipsToPixels(left), RoundTwipsToPixels(top));
    MoveOntoAScreen();

    const RegisterTable registers = writer_.Load();
    Drive([&places, &registers](Calculator& calc) {
        if (places) calc.SetDecimalPlacesText(places->toStdString());
        calc.TakeInRegisters(registers);
        calc.Start();
    });
    LineUpIndicatorRow();
    // The keyboard drives the calculator from any key; Enter is the one
    // most used, and a screen reader names it as the window opens.
    firstFocus_->setFocus();
}

// A position saved on a screen that is gone since (a monitor unplugged, a
// smaller display) would open the window where nobody can see it or drag it
// back. Only the window moves: the stored position changes at the next Off.
void CalculatorWindow::MoveOntoAScreen() {
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary == nullptr) return;
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens()) screens.append(screen->availableGeometry());
    const QRect outline = mask().boundingRect();
    const QRect titleLine(outline.left(), TruncateTwipsToPixels(TitleStripTop), outline.width(),
                          TruncateTwipsToPixels(TitleStripHeight));
    move(ReachablePosition(pos(), outline, titleLine, screens, primary->availableGeometry()));
}

// The small boxes under the display move into one row just below it, the
// decimal places at its left end and the scroll bar under them.
void CalculatorWindow::LineUpIndicatorRow() {
    for (const SurfaceWidget& control : surface_)
        if (const std::optional<QPoint> loaded = control.row->loaded)
            control.widget->move(TruncateTwipsToPixels(loaded->x()), TruncateTwipsToPixels(loaded->y()));
}

void CalculatorWindow::Drive(const std::function<void(Calculator&)>& step) {
    const CalculatorState before = calc_.State();
    const KeyResult result = Run(step);
    QString reachedName;
    if (result.registerNumber >= 0)
        reachedName = EngineText(RegisterNameForDisplay(calc_.RegisterName(result.registerNumber))).trimmed();
    Say(ResultSpeech(ListenerView(before), ListenerView(calc_.State()), Outcome(result, reachedName)));
}

KeyResult CalculatorWindow::Run(const std::function<void(Calculator&)>& step) {
    const CalculatorState before = calc_.State();
    // Another calculator's writes come in before every key, so a recall
    // gives its latest value and an undo sees what it changed.
    TakeInOtherWrites();
    KeyResult result = calc_.Press(step);
    writer_.Add(result.registerChanges);
    HandOnTapeEntries(result.tape);
    ShowEngineState(before);
    return result;
}

void CalculatorWindow::Say(const QString& text) {
    emit said(text);
    AnnounceAtFocus(text);
}

void CalculatorWindow::HandOnTapeEntries(const std::vector<TapeEntry>& entries) {
    for (const TapeEntry& entry : entries) windows_.Tape().Append(entry);
}

void CalculatorWindow::TakeInOtherWrites() {
    if (const std::optional<RegisterTable> registers = writer_.TakeInOtherWrites()) calc_.TakeInRegisters(*registers);
}

void CalculatorWindow::SayX() { Say(SpokenX(ListenerView(calc_.State()), ErrorReason::Said)); }

void CalculatorWindow::PressTypedCharacter(int character) {
    if (const KeyRow* key = FindTypedKey(character)) Drive(key->handler);
}

void CalculatorWindow::ShowEngineState(const CalculatorState& before) {
    for (const SurfaceWidget& control : surface_) {
        const SurfaceControl& row = *control.row;
        if (row.kind == SurfaceKind::DecimalPlacesBar) ShowPlacesOnBar(*static_cast<QScrollBar*>(control.widget));
        if (!row.shows) continue;
        auto* box = static_cast<QLineEdit*>(control.widget);
        QString text = EngineText(calc_.Text(*row.shows));
        if (row.kind == SurfaceKind::Display) text = FitIntoDisplay(*box, text);
        if (box->text() != text) box->setText(text);
        if (row.kind == SurfaceKind::MessageBox) box->setToolTip(EngineText(calc_.State().error.value_or("")));
        // The register prompt stands at the left, where the digits come in.
        if (row.kind == SurfaceKind::Display)
            box->setAlignment((calc_.RegisterPending() ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
        // Named with their values, so a review of the window reads them all.
        QString name = QString::fromLatin1(row.accessibleName);
        if (const QString value = text.trimmed(); !value.isEmpty()) name += ' ' + value;
        if (box->accessibleName() != name) box->setAccessibleName(name);
    }
    // The keys are named here, the first time too; after that only the
    // names Inv changes are set: each setting is an event that every
    // assistive tool has to process.
    for (const KeyWidget& key : keys_) {
        const char* spoken = calc_.State().inverse && key.row->invSpoken ? key.row->invSpoken : key.row->spoken;
        const QString name = QString::fromLatin1(spoken);
        if (key.key->accessibleName() != name) key.key->setAccessibleName(name);
    }
    ShowInvFaces();
    // The statistics window is made, hidden, by the first key that changes
    // the statistics: it opens where the main window stood then.
    if (calc_.State().statistics != before.statistics) windows_.Statistics();
    windows_.ShowValues();
    RefreshRegisterList();
}

// A number wider than the display shows whole, in a smaller face or its short
// form; the face goes back as soon as the text fits again.
QString CalculatorWindow::FitIntoDisplay(QLineEdit& display, const QString& text) {
    const FittedText fitted = FitToWidth(text, DisplayFont(), TextWidthOf(display), !display.hasFocus());
    if (display.font() != fitted.font) display.setFont(fitted.font);
    return fitted.text;
}

// The bar follows the places however they changed (the settings, the box,
// an undo), so one step of it is one place from what the display shows.
void CalculatorWindow::ShowPlacesOnBar(QScrollBar& bar) {
    const int shown = PlacesShown(calc_.State().places);
    if (bar.value() == shown) return;
    const QSignalBlocker quiet(bar);
    bar.setValue(shown);
}

void CalculatorWindow::ShowInvFaces() {
    if (invFacesShown_ == calc_.State().inverse) return;
    invFacesShown_ = calc_.State().inverse;
    for (const InvFace& face : invFaces_) face.key->setFace(invFacesShown_ ? face.inverse : face.normal);
}

void CalculatorWindow::SwitchOff() {
    CalculatorSettings settings;
    settings.Save(EngineText(calc_.State().places), static_cast<float>(PixelsToTwips(x())),
                  static_cast<float>(PixelsToTwips(y())));
    close();
}

void CalculatorWindow::Minimise() { showMinimized(); }

void CalculatorWindow::ShowAbout() {
    AboutForm& about = windows_.About();
    about.show();
    about.raise();
    ComeToKeyboardUser(about);
}

void CalculatorWindow::ToggleTape() {
    TapeForm& tape = windows_.Tape();
    if (!tapeOpen_) {
        tape.show();
        ComeToKeyboardUser(tape);
        tapeOpen_ = true;
    } else {
        tape.hide();
        tapeOpen_ = false;
    }
    ShowWhatIsOpen();
}

// OK or Escape puts the results window away and leaves the strip open, so
// its keys stay within reach; the next press brings the window back.
void CalculatorWindow::ToggleStatistics() {
    const bool windowShown = windows_.HasStatistics() && windows_.Statistics().isVisible();
    statisticsOpen_ = !statisticsOpen_ || !windowShown;
    if (statisticsOpen_) {
        windows_.Statistics().show();
        ComeToKeyboardUser(windows_.Statistics());
    } else if (windows_.HasStatistics()) {
        windows_.Statistics().hide();
    }
    ReshapeForOpenStrips();
    ShowWhatIsOpen();
}

void CalculatorWindow::ToggleStack() {
    StackForm& stack = windows_.Stack();
    stack.show();
    stack.raise();
    ComeToKeyboardUser(stack);
    sideBarOpen_ = !sideBarOpen_;
    ReshapeForOpenStrips();
    ShowWhatIsOpen();
}

void CalculatorWindow::ShowWhatIsOpen() {
    for (const SurfaceWidget& control : surface_)
        if (control.row->open) ShowOnOrOff(control.widget, (this->*control.row->open)());
}

void CalculatorWindow::OpenRegisterList() {
    const bool made = !windows_.HasRegisterList();
    RegisterListForm& list = windows_.RegisterList();
    if (made) {
        connect(&list, &RegisterListForm::recallRequested, this,
                [this](int number) { Drive([number](Calculator& calc) { calc.RecallRegisterByNumber(number); }); });
        connect(&list, &RegisterListForm::renameRequested, this, [this, &list](int number, const QString& name) {
            std::string refusal;
            // The name's outcome is what a listener hears, not X.
            Run([&](Calculator& calc) { refusal = calc.RenameRegister(number, name.toStdString()); });
            if (refusal.empty())
                list.AcceptName(number);
            else
                list.RefuseName(QString::fromStdString(refusal));
        });
        connect(&list, &RegisterListForm::spoken, this, &CalculatorWindow::Say);
    }
    list.show();
    TakeInOtherWrites();
    RefreshRegisterList();
    list.raise();
    ComeToKeyboardUser(list);
}

void CalculatorWindow::RefreshRegisterList() {
    if (windows_.HasRegisterList() && windows_.RegisterList().isVisible())
        windows_.RegisterList().ShowRegisters(calc_.Registers(), calc_.State().places);
}

void CalculatorWindow::GiveKeyboardBack(QWidget& clickedKey) {
    const QWidget* focused = QApplication::focusWidget();
    if (qobject_cast<const QLineEdit*>(focused) && focused->window() == this) clickedKey.setFocus(Qt::OtherFocusReason);
}

void CalculatorWindow::ShowChangeSignPressed() {
    if (changeSignPressedShown_ || calc_.RegisterPending()) return;
    changeSignKey_->setFace(pressedLook_.pressed);
    changeSignPressedShown_ = true;
}

void CalculatorWindow::ShowChangeSignReleased() {
    if (!changeSignPressedShown_) return;
    changeSignPressedShown_ = false;
    changeSignKey_->setFace(pressedLook_.normal);
}

void CalculatorWindow::CloseSecondaryWindows() {
    if (secondaryWindowsClosed_) return;
    secondaryWindowsClosed_ = true;
    windows_.CloseAll();
}

// Trouble with the register file is told beside the window while it runs:
// a box would take the keyboard in the middle of typing, and the error
// indicator would change what Ce does. Once the run ends, the writer tells
// standard error instead.
void CalculatorWindow::ShowSaveNotice(const QString& text) {
    if (!notice_) notice_ = new Notice(this);
    notice_->ShowText(text);
    Say(text);
}

namespace {

// A menu or a dialog open runs an event loop of its own, on objects of the
// windows the unload deletes (or inside the unload itself, for the box of a
// failed save). Exiting every loop ends those first; the unload follows once
// the program's own loop has returned.
bool ExitedAnInnerLoop() {
    if (!QApplication::activePopupWidget() && !QApplication::activeModalWidget()) return false;
    QCoreApplication::exit(0);
    return true;
}

}  // namespace

void CalculatorWindow::EndForSession() {
    shell_.ReportOnStandardError();
    if (!ExitedAnInnerLoop()) close();
}

void CalculatorWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    if (ExitedAnInnerLoop()) return;
    CloseSecondaryWindows();
    QCoreApplication::quit();
}

bool CalculatorWindow::eventFilter(QObject* watched, QEvent* event) {
    if (FilterControlKeys(watched, event)) return true;
    if (watched == changeSignKey_) {
        // The second press of a double click counts as a press too.
        if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick)
            ShowChangeSignPressed();
        else if (event->type() == QEvent::MouseButtonRelease)
            ShowChangeSignReleased();
        return QWidget::eventFilter(watched, event);
    }
    // The title line and the switch boxes act on a click; the buttons on their own signal.
    const SurfaceControl* row = RowOf(watched);
    if (row && row->onClick && row->kind != SurfaceKind::TitleButton && click_.Completes(watched, event))
        row->onClick(*this);
    return QWidget::eventFilter(watched, event);
}

}  // namespace kelvo

#include "moc_calculator_window.cpp"

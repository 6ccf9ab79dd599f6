// The paper tape: a printable log to which the keys append one entry each.
#pragma once

#include <QWidget>

class QPrinter;
class QPushButton;
class QPlainTextEdit;

namespace kelvo {

class TapeForm : public QWidget {
    Q_OBJECT
public:
    explicit TapeForm(QWidget* owner);

    // Appends an entry at the end of the tape: a line break, the label Sn in
    // black, then TP right-aligned to 20 characters with the label, red when
    // it reads as negative, the whole entry underlined when ul is true.
    void TapePrint(const QString& TP, const QString& Sn, bool ul);

    // x preceded by as many spaces as make it 20 characters less the label's.
    static QString xTFormat(const QString& x, const QString& lSn);

    // The selected part of the tape, or all of it when nothing is selected,
    // with its fonts, underlines and colours.
    void PrintTape(QPrinter& printer) const;

    void TPrintCmd_Click();
    void TClearCmd_Click();

    QPlainTextEdit* TapeRTB = nullptr;

signals:
    // The user closed the window; its content is gone with it.
    void closed();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QPushButton* TPrintCmd = nullptr;
    QPushButton* TClearCmd = nullptr;
    // Just after the latest entry; Clear removes everything up to here.
    int TapeEndPos = 0;
};

}  // namespace kelvo

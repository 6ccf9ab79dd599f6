// The paper tape: a printable log to which the keys append one entry each.
#pragma once

#include <QWidget>

class QPushButton;
class QTextEdit;

namespace kelvo {

class TapeForm : public QWidget {
    Q_OBJECT
public:
    explicit TapeForm(QWidget* owner);

    // Appends an entry: a line break, the label Sn in black, then TP
    // right-aligned to 20 characters with the label, red when negative,
    // underlined as a whole when ul is true.
    void TapePrint(const QString& TP, const QString& Sn, bool ul);

    // x preceded by as many spaces as make it 20 characters less the label's.
    static QString xTFormat(const QString& x, const QString& lSn);

    QTextEdit* TapeRTB = nullptr;

private:
    QPushButton* TPrintCmd = nullptr;
    QPushButton* TClearCmd = nullptr;
    int TapeEndPos = 0;
};

}  // namespace kelvo

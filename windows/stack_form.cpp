#include "windows/stack_form.h"

#include "widgets/design.h"

#include <QLabel>

namespace kelvo {
namespace {

QLabel* AddLabel(QWidget* parent, const char* name, const QString& caption, int leftTwips, int topTwips,
                 int widthTwips) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    label->setGeometry(leftTwips / 15, topTwips / 15, widthTwips / 15, 225 / 15);
    return label;
}

}  // namespace

StackForm::StackForm(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName("StackForm");
    setWindowTitle("Stack");
    setAttribute(Qt::WA_DeleteOnClose);
    setFixedSize(3315 / 15, 2190 / 15);
    setFont(DesignFont());
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(255, 192, 128));
    palette.setColor(QPalette::WindowText, Qt::black);
    setPalette(palette);

    const char* names[] = {"Label1", "Label2", "Label3", "Label4"};
    const char* captions[] = {"X", "Y", "Z", "T"};
    for (int i = 0; i < 4; ++i) {
        const int top = 105 + 420 * i;
        AddLabel(this, names[i], captions[i], 315, top, 225);
        STLbl[static_cast<std::size_t>(i)] = AddLabel(this, qPrintable(QString("STLbl%1").arg(i)), "T(0)", 735, top, 2430);
    }
    AddLabel(this, "Label5", "Last X", 105, 1785, 540);
    LastXLbl = AddLabel(this, "LastXLbl", "Label1", 735, 1785, 2430);
}

void StackForm::SetLabels(const QString& x, const QString& y, const QString& z, const QString& t,
                          const QString& lastX) {
    const QString values[] = {x, y, z, t};
    for (std::size_t i = 0; i < 4; ++i) STLbl[i]->setText(values[i]);
    LastXLbl->setText(lastX);
}

QString StackForm::StackLabel(int index) const { return STLbl[static_cast<std::size_t>(index)]->text(); }
QString StackForm::LastXLabel() const { return LastXLbl->text(); }

}  // namespace kelvo

// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/register_list_form.h"

#include "engine/codepage.h"
#include "engine/number_text.h"
#include "widgets/design.h"
#include "widgets/shown_to_readers.h"
#include "widgets/window_keys.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace kelvo {
namespace {

enum Column { NumberColumn, NameColumn, ValueColumn };

QTableWidgetItem* ReadOnlyItem(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(item->flags() & ~Qt::ItemIsEditable);
    return item;
}

void SetText(QTableWidget& table, int row, int column, const QString& text) {
    QTableWidgetItem* item = table.item(row, column);
    if (item->text() != text) item->setText(text);
}

}  // namespace

RegisterListForm::RegisterListForm(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      table_(new QTableWidget(int(RegisterCount), 3, this)),
      refusal_(new QLabel(this)) {
    setObjectName("RegisterListForm");
    setWindowTitle("Registers");
    setAttribute(Qt::WA_DeleteOnClose);
    setFont(DesignFont());

    table_->setObjectName("RegisterTable");
    table_->setAccessibleName("Registers");
    table_->setAccessibleDescription("Enter recalls a register into X; type on a row to rename it");
    table_->setHorizontalHeaderLabels({"No.", "Name", "Value"});
    table_->verticalHeader()->hide();
    table_->setSelectionBehavior(QAbstractItemView::SelectRows);
    table_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Typing on a row renames it, as does a double click; F2 is left alone.
    table_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::AnyKeyPressed);
    filling_ = true;
    for (int row = 0; row < int(RegisterCount); ++row) {
        table_->setItem(row, NumberColumn, ReadOnlyItem(QString("%1").arg(row, 2, 10, QChar('0'))));
        table_->setItem(row, NameColumn, new QTableWidgetItem);
        auto* value = ReadOnlyItem({});
        value->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        table_->setItem(row, ValueColumn, value);
    }
    filling_ = false;
    table_->horizontalHeader()->setSectionResizeMode(NameColumn, QHeaderView::Stretch);
    table_->setColumnWidth(ValueColumn, 150);
    table_->resizeColumnToContents(NumberColumn);
    table_->setCurrentCell(0, NameColumn);
    table_->installEventFilter(this);
    connect(table_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
        if (filling_ || item->column() != NameColumn) return;
        rowToSay_ = false;  // the user is at work on a row, and hears its outcome
        refusal_->clear();
        emit renameRequested(item->row(), item->text());
    });

    refusal_->setObjectName("RefusalLabel");
    refusal_->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(table_);
    layout->addWidget(refusal_);
    resize(380, 420);
    new WindowKeys(*this, [this] { close(); });
}

void RegisterListForm::ShowRegisters(const std::array<RegisterEntry, RegisterCount>& registers,
                                     const std::string& decimalPlaces) {
    filling_ = true;
    for (int row = 0; row < int(RegisterCount); ++row) {
        const RegisterEntry& entry = registers[std::size_t(row)];
        SetText(*table_, row, NameColumn, QString::fromStdString(RegisterNameForDisplay(entry.name)));
        SetText(*table_, row, ValueColumn, QString::fromStdString(DisplayText(entry.value, decimalPlaces)));
    }
    filling_ = false;
}

void RegisterListForm::RefuseName(const QString& why) {
    refusal_->setText(why);
    refusal_->setAccessibleName(why);
    emit spoken(why);
}

void RegisterListForm::AcceptName(int number) {
    const QString name = table_->item(number, NameColumn)->text();
    const QString row = table_->item(number, NumberColumn)->text();
    emit spoken(name.isEmpty() ? row + " name cleared" : row + " named " + name);
}

QString RegisterListForm::RowSpoken(int row) const {
    QString spoken = table_->item(row, NumberColumn)->text();
    if (const QString name = table_->item(row, NameColumn)->text(); !name.isEmpty()) spoken += ' ' + name;
    return spoken + ", " + table_->item(row, ValueColumn)->text();
}

void RegisterListForm::showEvent(QShowEvent* event) {
    rowToSay_ = true;
    table_->setFocus();
    TellReadersShown(*this);
    QWidget::showEvent(event);
}

bool RegisterListForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched != table_) return QWidget::eventFilter(watched, event);
    // The row is said once the list has the focus: said earlier, a reader
    // would take it for the window the user came from.
    if (event->type() == QEvent::FocusIn && rowToSay_ && table_->currentRow() >= 0) {
        rowToSay_ = false;
        emit spoken(RowSpoken(table_->currentRow()));
    }
    if (event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
    rowToSay_ = false;
    const auto* key = static_cast<QKeyEvent*>(event);
    // Return that ends a name's edit reaches the list from the editor, which
    // has the focus and hands the name over; it is no recall.
    for (const QWidget* editor : table_->viewport()->findChildren<QWidget*>())
        if (editor->isVisible()) return QWidget::eventFilter(watched, event);
    if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && table_->currentRow() >= 0) {
        emit recallRequested(table_->currentRow());
        return true;
    }
    // Typing on the number or the value (reached by Home, End or a click)
    // edits that row's name, as typing on the name does.
    const bool typed = !key->text().isEmpty() && key->text().at(0).isPrint() &&
                       !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    if (typed && table_->currentRow() >= 0 && table_->currentColumn() != NameColumn)
        table_->setCurrentCell(table_->currentRow(), NameColumn);
    return QWidget::eventFilter(watched, event);
}

}  // namespace kelvo

#include "moc_register_list_form.cpp"

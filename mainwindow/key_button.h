// A picture key: a button that paints its face stretched to its size.
#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace kelvo {

class KeyButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit KeyButton(QWidget* parent);

    // The face is kept as given (a shared picture, as the swaps expect) and
    // shown scaled to the key.
    void setFace(const QPixmap& face);
    const QPixmap& face() const { return face_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap face_;
    QPixmap shown_;  // face_ at the key's size in device pixels
};

}  // namespace kelvo

// A picture key: a button that paints its face stretched to its size.
#pragma once

#include <QAbstractButton>
#include <QPixmap>

namespace kelvo {

class KeyButton : public QAbstractButton {
    Q_OBJECT
public:
    explicit KeyButton(QWidget* parent);

    void setFace(const QPixmap& face);
    const QPixmap& face() const { return face_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap face_;
};

}  // namespace kelvo

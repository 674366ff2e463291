#pragma once
// The tolerance dialog of the seamless pipe page: created hidden at start and shown modally
// by that page.

#include <QDialog>

class TForm1 : public QDialog {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    static constexpr int kClientWidth = 293;
    static constexpr int kClientHeight = 300;
};

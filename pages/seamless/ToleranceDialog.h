#pragma once
// The tolerance dialog of the seamless pipe page: the limit deviations of a pipe's outer
// diameter for two accuracy grades, by diameter class. Created hidden at start and shown
// modally by that page; it keeps what it shows between openings.

#include <QDialog>

#include "pages/common/ControlBuilder.h"

class TForm1 : public QDialog {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);

    static constexpr int kClientWidth = 293;
    static constexpr int kClientHeight = 300;

    // Finds a control of the dialog by its layout name; nullptr when it has none.
    template <class T = QWidget>
    T* control(const char* name) const
    {
        return tyz::findControl<T>(m_controls, name);
    }
    // Finds a control the dialog's own code needs; a name it lacks throws std::logic_error.
    template <class T = QWidget>
    T* requiredControl(const char* name) const
    {
        return tyz::requireControl<T>(m_controls, "Form1", name);
    }

    void ComboBox1Change();
    void Button1Click();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void centreOnScreen();

    tyz::ControlMap m_controls;
};

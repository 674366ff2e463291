#pragma once
// The product navigator's tab control: tabs on the side, one sheet for each bar of groups.

#include <QHash>
#include <QSize>
#include <QString>
#include <QTabBar>
#include <QTabWidget>

namespace tyz {

// The tab control of the navigator: tabs on the side, each only as long as its caption
// needs, so that the four captions fit the control's height in one column.
class NavigatorTabBar : public QTabBar {
    Q_OBJECT
public:
    explicit NavigatorTabBar(QWidget* parent = nullptr);

protected:
    QSize tabSizeHint(int index) const override;
    // The style would pad the captions beyond the room they have; they are drawn here.
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool event(QEvent* event) override;

private:
    mutable QHash<QString, QSize> m_sizes;  // by caption
};

class NavigatorTabs : public QTabWidget {
    Q_OBJECT
public:
    explicit NavigatorTabs(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace tyz

/*
 * StatusBar keeps its panels in a horizontal layout, followed by a stretch that holds them to the
 * left, and records them in m_panels in the order they were added. Every width passed in or
 * returned counts 2 pixels more than the panel's fixed width. StatusPanel is a sunken frame around
 * a plain-text label. StatusPanelByIndex looks up the bar by its object name in the window of any
 * widget it is given.
 */
#include "platform/StatusBar.h"

#include <QHBoxLayout>
#include <QLabel>

namespace tyz {

StatusBar::StatusBar(QWidget* parent) : QFrame(parent)
{
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 2, 0, 0);
    layout->setSpacing(2);
    // The stretch stays last: addPanel inserts before it, so any spare width gathers to the right
    // of the panels.
    layout->addStretch(1);
}

StatusPanel* StatusBar::addPanel(int width, Qt::Alignment alignment)
{
    auto* panel = new StatusPanel(this, alignment);
    // A bar named StatusBar1 gets panels named StatusBar1Panel0, StatusBar1Panel1 and so on, by
    // position.
    panel->setObjectName(objectName() + QStringLiteral("Panel") + QString::number(m_panels.size()));
    // addPanel(100, …) gives a 98-pixel panel, and panelWidth then returns 100.
    panel->setFixedWidth(width - 2);
    auto* box = static_cast<QHBoxLayout*>(layout());
    box->insertWidget(int(m_panels.size()), panel);
    m_panels.append(panel);
    return panel;
}

int StatusBar::panelWidth(int index) const
{
    const StatusPanel* p = panel(index);
    // An index out of range gets nullptr from QList::value, so the width is 0.
    return p ? p->minimumWidth() + 2 : 0;
}

void StatusBar::setPanelWidth(int index, int width)
{
    if (StatusPanel* p = panel(index))
        p->setFixedWidth(width - 2);
}

StatusPanel::StatusPanel(QWidget* parent, Qt::Alignment alignment) : QFrame(parent)
{
    setFrameShape(QFrame::Panel);
    setFrameShadow(QFrame::Sunken);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(2, 0, 2, 0);
    m_label = new QLabel(this);
    m_label->setTextFormat(Qt::PlainText);
    m_label->setAlignment(alignment | Qt::AlignVCenter);
    layout->addWidget(m_label);
}

QString StatusPanel::text() const { return m_label->text(); }

void StatusPanel::writeText(const QString& text)
{
    if (m_label->text() != text)
        m_label->setText(text);
}

int StatusPanel::widthToShow(const QString& text) const
{
    const QMargins margins = layout()->contentsMargins();
    // The sum is the text's advance, the label's margin on both sides, the layout's 2+2 margins,
    // the frame on both sides and the 2 that addPanel takes off. Text 50 pixels wide, label margin
    // 0 and frame width 1 give 50+0+4+2+2 = 58.
    return m_label->fontMetrics().horizontalAdvance(text) + m_label->margin() * 2 + margins.left() + margins.right() +
           frameWidth() * 2 + 2;
}

QFontMetrics StatusPanel::textMetrics() const { return m_label->fontMetrics(); }

StatusPanel* StatusPanelByIndex(const QWidget* anyWidgetOfWindow, int index)
{
    if (!anyWidgetOfWindow)
        return nullptr;
    const QWidget* window = anyWidgetOfWindow->window();
    // Only a bar whose object name is exactly StatusBar1 is found, at any depth under the window.
    auto* bar = window->findChild<StatusBar*>(QStringLiteral("StatusBar1"));
    return bar ? bar->panel(index) : nullptr;
}

void WriteStatusPanelText(StatusPanel* panel, const QString& text)
{
    if (panel)
        panel->writeText(text);
}

}  // namespace tyz

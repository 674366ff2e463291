/*
 * Implements the helpers that drive the program's controls the way a user does: mouse clicks,
 * picks made in the open drop-down, one key event per character, and clicks on radio indicators.
 * BoxRecorder installs a box hook for its lifetime and puts back the previous hook when it is
 * destroyed. PageDriver finds a page of the main window by object name, shows it with the slide-in
 * finished, and then looks up each control by name on the built page. It throws std::runtime_error
 * when a page, control or item is missing.
 */
#include "TestSupport.h"

#include "numbers/NumberText.h"
#include "platform/Controls.h"
#include "shell/TyzMainFrm.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <stdexcept>

namespace testing_support {

BoxRecorder::BoxRecorder()
{
    // The hook records each request and returns the current value of answer, so a test can change
    // answer between boxes. The hook that was installed before is kept.
    m_previous = tyz::setBoxHook([this](const tyz::BoxRequest& request) {
        boxes.append(request);
        return answer;
    });
}

// Puts back whichever hook was installed before this recorder.
BoxRecorder::~BoxRecorder() { tyz::setBoxHook(std::move(m_previous)); }

void clickWidget(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

void pickItem(tyz::ComboBox* list, int index)
{
    list->window()->activateWindow();
    list->showPopup();
    QAbstractItemView* view = list->view();
    // Waits up to a second for the popup to appear; a timeout throws rather than clicking into
    // nothing.
    if (!QTest::qWaitFor([view] { return view->isVisible(); }, 1000))
        throw std::runtime_error("the drop-down list did not open");
    // The item's index sits in the list's model column under the view's root. It is scrolled into
    // view first, so visualRect gives its on-screen rectangle.
    const QModelIndex item = view->model()->index(index, list->modelColumn(), view->rootIndex());
    view->scrollTo(item);
    const QRect rect = view->visualRect(item);
    // An item wider than the drop-down is clicked where it shows.
    const QPoint at(std::min(rect.center().x(), view->viewport()->width() / 2), rect.center().y());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, at);
    // The pick counts only once the popup has closed; a popup still open after a second throws.
    if (!QTest::qWaitFor([view] { return !view->isVisible(); }, 1000))
        throw std::runtime_error("the drop-down list did not close after the pick");
}

void typeText(QWidget* widget, const QString& text)
{
    widget->window()->activateWindow();
    widget->setFocus(Qt::OtherFocusReason);
    QWidget* target = widget;
    // An editable combo box takes its keys in its line edit, not in the box itself.
    if (auto* list = qobject_cast<QComboBox*>(widget))
        target = list->lineEdit();
    for (QChar c : text) {
        // Key code 0 with the character as the event text, so the target sees typed text rather
        // than a named key.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
    }
}

void setEditText(QWidget* edit, const QString& text)
{
    edit->window()->activateWindow();
    edit->setFocus(Qt::OtherFocusReason);
    QWidget* target = edit;
    if (auto* list = qobject_cast<QComboBox*>(edit))
        target = list->lineEdit();
    // Selecting everything first makes the typed text replace the old text instead of being
    // inserted into it.
    if (auto* line = qobject_cast<QLineEdit*>(target))
        line->selectAll();
    // Empty text: Delete removes the selected old text, because typing nothing would leave it in
    // place.
    if (text.isEmpty())
        QTest::keyClick(target, Qt::Key_Delete);
    else
        typeText(edit, text);
}

void chooseRadioItem(tyz::RadioGroup* group, int index)
{
    QRadioButton* item = group->item(index);
    // Click on the indicator: a radio button reacts to its indicator and caption only.
    QTest::mouseClick(item, Qt::LeftButton, Qt::NoModifier, QPoint(6, item->height() / 2));
}

std::unique_ptr<TForm5> makeMainWindow()
{
    // Shown and activated so that focus and input events reach its controls.
    auto form = std::make_unique<TForm5>();
    form->show();
    form->activateWindow();
    return form;
}

}  // namespace testing_support

#include "platform/ControlOps.h"
#include "platform/StatusBar.h"
#include "shell/AnimationFrame.h"
#include "shell/DeferredPage.h"

namespace testing_support {

PageDriver::PageDriver(TForm5* form, const char* pageName) : m_form(form)
{
    // The page is looked up by object name anywhere under the main window.
    m_page = form->findChild<QWidget*>(QString::fromUtf8(pageName));
    if (!m_page)
        throw std::runtime_error(std::string("no page ") + pageName);
    form->ShowPage(m_page);
    // The slide-in is not what these tests look at: end it at once.
    form->pageFrame()->finishSwitch();
    // Gives the page the full area of the page frame.
    m_page->setGeometry(m_form->pageFrame()->rect());
    // A catalogue page is built when it is first shown; its controls lie on the built page.
    if (QWidget* controls = tyz::DeferredPage::controlsOf(m_page))
        m_page = controls;
    else
        throw std::runtime_error(std::string("page not built on showing: ") + pageName);
}

QWidget* PageDriver::control(const char* name) const
{
    QWidget* w = m_page->findChild<QWidget*>(QString::fromUtf8(name));
    if (!w)
        throw std::runtime_error(std::string("no control ") + name);
    return w;
}

void PageDriver::pick(const char* list, int index)
{
    auto* combo = qobject_cast<tyz::ComboBox*>(control(list));
    pickItem(combo, index);
}

void PageDriver::pickText(const char* list, const char* itemText)
{
    auto* combo = qobject_cast<tyz::ComboBox*>(control(list));
    // Needs an exact match of the whole item text; when several items match, the first is picked.
    const int index = combo->items().indexOf(QString::fromUtf8(itemText));
    if (index < 0)
        throw std::runtime_error(std::string("no item ") + itemText + " in " + list);
    pickItem(combo, index);
}

void PageDriver::type(const char* field, const QString& text) { setEditText(control(field), text); }

void PageDriver::mode(const char* group, int index)
{
    chooseRadioItem(qobject_cast<tyz::RadioGroup*>(control(group)), index);
}

void PageDriver::press(const char* button)
{
    // Activates the main window first so the click is delivered into it.
    m_form->activateWindow();
    clickWidget(control(button));
}

void PageDriver::moveMouseOverPage()
{
    // Find a free spot of the page surface.
    for (int y = 2; y < m_page->height(); y += 7)
        for (int x = 2; x < m_page->width(); x += 7)
            if (!m_page->childAt(x, y)) {
                // Checks points 7 pixels apart, starting at (2,2). The first point with no child
                // widget gets both a QTest move and a sent MouseMove event, and the search ends
                // there. A page covered entirely by children gets no move.
                QTest::mouseMove(m_page, QPoint(x, y));
                QMouseEvent move(QEvent::MouseMove, QPointF(x, y), m_page->mapToGlobal(QPointF(x, y)), Qt::NoButton,
                                 Qt::NoButton, Qt::NoModifier);
                QApplication::sendEvent(m_page, &move);
                return;
            }
}

QString PageDriver::text(const char* name) const { return tyz::ReadControlText(control(name)); }

int PageDriver::selected(const char* list) const
{
    return qobject_cast<tyz::ComboBox*>(control(list))->selectedIndex();
}

QStringList PageDriver::items(const char* list) const
{
    return qobject_cast<tyz::ComboBox*>(control(list))->items();
}

QString PageDriver::status() const
{
    // Reads status panel 0, or returns an empty string when the form has no such panel.
    auto* panel = tyz::StatusPanelByIndex(m_form, 0);
    return panel ? panel->text() : QString();
}

}  // namespace testing_support

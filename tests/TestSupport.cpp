#include "TestSupport.h"

#include "pages/common/NumberText.h"
#include "platform/Controls.h"
#include "shell/TyzMainFrm.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTest>

namespace testing_support {

BoxRecorder::BoxRecorder()
{
    m_previous = tyz::setBoxHook([this](const tyz::BoxRequest& request) {
        boxes.append(request);
        return answer;
    });
}

BoxRecorder::~BoxRecorder() { tyz::setBoxHook(std::move(m_previous)); }

SeparatorScope::SeparatorScope(QChar separator) : m_previous(tyz::LocaleDecimalSeparator())
{
    tyz::setLocaleDecimalSeparator(separator);
}

SeparatorScope::~SeparatorScope() { tyz::setLocaleDecimalSeparator(m_previous); }

void clickWidget(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, widget->rect().center());
}

void pickItem(tyz::ComboBox* list, int index)
{
    list->window()->activateWindow();
    list->showPopup();
    QAbstractItemView* view = list->view();
    QTest::qWaitFor([view] { return view->isVisible(); }, 1000);
    const QModelIndex item = view->model()->index(index, list->modelColumn(), view->rootIndex());
    view->scrollTo(item);
    const QRect rect = view->visualRect(item);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    QTest::qWaitFor([view] { return !view->isVisible(); }, 1000);
}

void typeText(QWidget* widget, const QString& text)
{
    widget->window()->activateWindow();
    widget->setFocus(Qt::OtherFocusReason);
    QWidget* target = widget;
    if (auto* list = qobject_cast<QComboBox*>(widget))
        target = list->lineEdit();
    for (QChar c : text) {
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
    if (auto* line = qobject_cast<QLineEdit*>(target))
        line->selectAll();
    if (text.isEmpty())
        QTest::keyClick(target, Qt::Key_Delete);
    else
        typeText(edit, text);
}

void chooseRadioItem(tyz::RadioGroup* group, int index)
{
    clickWidget(group->item(index));
}

std::unique_ptr<TForm5> makeMainWindow()
{
    auto form = std::make_unique<TForm5>();
    form->show();
    form->activateWindow();
    return form;
}

}  // namespace testing_support

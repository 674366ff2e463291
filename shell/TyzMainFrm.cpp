/*
 * Builds the main window and handles its menu commands. The constructor reads the page
 * declarations on a second thread while it sets the style, font, title and icon. It then lays out
 * the frame (navigator, page frame, banner, a status bar with a hint panel and a clock panel, the
 * menu), adds the pages and finishes in FormCreate. Menu commands and the clock's tick run through
 * dispatch. The about box and the tolerance dialog are made on demand: after the first paint, or
 * sooner when aboutBox or toleranceDialog asks. The two stay-on-top commands keep opposite enabled
 * states.
 */
#include "shell/TyzMainFrm.h"

#include "pages/common/Boxes.h"
#include "pages/seamless/ToleranceDialog.h"
#include "numbers/NumberText.h"
#include "platform/ControlOps.h"
#include "platform/Controls.h"
#include "platform/Dispatcher.h"
#include "platform/Fonts.h"
#include "platform/Links.h"
#include "platform/MenuKeys.h"
#include "platform/ProgramStyle.h"
#include "platform/StatusBar.h"
#include "shell/AboutFrm.h"
#include "shell/AnimationFrame.h"
#include "shell/Banner.h"
#include "shell/ButtonList.h"
#include "shell/DeferredPage.h"
#include "shell/NavigatorLayout.h"
#include "shell/NavigatorTabs.h"
#include "shell/PageCatalogues.h"
#include "shell/PageNumbers.h"
#include "shell/Pictures.h"
#include "shell/Shortcuts.h"
#include "shell/StatusLine.h"

#include <QCloseEvent>
#include <future>
#include <map>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>

using namespace tyz;

TForm5::TForm5(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
{
    // A catalogue page's name is in its declaration, and reading the names builds every
    // declaration (a millisecond or two on a cold start): done beside the window's own
    // set-up. Declarations are plain data, safe to build on any thread.
    std::future<std::map<int, PageFactory>> pages = std::async(std::launch::async, &framePages);
    installProgramStyle();
    ensureLayoutFont();
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Тяжемер 3.0  "));
    setFont(layoutFont());
    setWindowIcon(QIcon(QPixmap::fromImage(programIcon())));

    setErrorReporter([](const QString& message) { ErrorBox(message); });
    setNoDataOwner(this);

    // buildFrame must come first. buildPages adds pages to abcAnimationFrame1, and FormCreate uses
    // N7 and RxGIFAnimator1, all of which buildFrame creates.
    buildFrame();
    // get() waits for framePages to finish. An exception thrown on the other thread is rethrown
    // here.
    buildPages(pages.get());
    FormCreate();
    // The about box and the tolerance dialog follow once the window is on the screen.
}

TForm5::~TForm5()
{
    setNoDataOwner(nullptr);
}

void TForm5::buildFrame()
{
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("Form5Client"));
    // Every child below is placed by absolute coordinates inside this fixed client area. For
    // example, the status bar's top 438 plus its height 19 gives kClientHeight 457, and its width
    // 592 equals kClientWidth.
    m_client->setFixedSize(kClientWidth, kClientHeight);
    setCentralWidget(m_client);

    PageControl1 = new NavigatorTabs(m_client);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setTabPosition(QTabWidget::West);
    PageControl1->setGeometry(8, 8, 201, 425);
    buildNavigator(PageControl1, [this](ButtonList* list, const ButtonListItem& item) {
        abcButtonList1ClickItem(list, item);
    });

    abcAnimationFrame1 = new AnimationFrame(m_client);
    abcAnimationFrame1->setObjectName(QStringLiteral("abcAnimationFrame1"));
    abcAnimationFrame1->setGeometry(216, 8, 369, 377);

    RxGIFAnimator1 = new AnimatedPicture(m_client);
    RxGIFAnimator1->setObjectName(QStringLiteral("RxGIFAnimator1"));
    RxGIFAnimator1->setGeometry(216, 392, 369, 41);
    setBannerFrames(RxGIFAnimator1);

    StatusBar1 = new StatusBar(m_client);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setGeometry(0, 438, 592, 19);
    // Panel 0 holds the hints and panel 1 the clock: 451 + 140 = 591 pixels. fitClockPanel can
    // move width from panel 0 to panel 1, so it must run after both panels exist.
    StatusBar1->addPanel(451, Qt::AlignLeft);
    StatusBar1->addPanel(140, Qt::AlignHCenter);
    fitClockPanel(StatusBar1);

    // This must exist before buildMenu, which registers both menus with it. Hints are written into
    // panel 0.
    m_hints = new StatusHints(this, StatusBar1->panel(0));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    // The clock ticks once a second and goes through dispatch, like every menu command.
    connect(Timer1, &QTimer::timeout, this, [this] { dispatch([this] { Timer1Timer(); }); });
    Timer1->start();

    buildMenu();

    // A fixed border: the client area keeps its size; the menu bar lies outside it.
    const int menuHeight = menuBar()->sizeHint().height();
    // The window's height is the client height plus the menu bar's. For example, a 22-pixel bar
    // gives 592 x 479.
    setFixedSize(kClientWidth, kClientHeight + menuHeight);
    // The window is centred on the primary screen's available area. With no primary screen it
    // keeps its default place.
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

// Each menu command is made here. name becomes the action's object name, caption is its text, and
// hint its status tip. A null hint leaves the tip empty, so hovering that item clears the hint
// panel. The action is returned so callers can keep N5 and N7 for enabling and disabling.
QAction* TForm5::addCommand(QMenu* menu, const char* name, const char* caption, const char* hint,
                            void (TForm5::*handler)())
{
    QAction* action = menu->addAction(QString::fromUtf8(caption));
    action->setObjectName(QString::fromLatin1(name));
    if (hint)
        action->setStatusTip(QString::fromUtf8(hint));
    connect(action, &QAction::triggered, this, [this, handler] { dispatch([this, handler] { (this->*handler)(); }); });
    return action;
}

void TForm5::buildMenu()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(QStringLiteral("MainMenu1"));

    QMenu* actions = bar->addMenu(QStringLiteral("Действия"));
    actions->setObjectName(QStringLiteral("N15"));
    actions->menuAction()->setObjectName(QStringLiteral("N15"));
    addCommand(actions, "N1", "Ярлык на рабочий стол", "Установка иконки программы на рабочий стол", &TForm5::N1Click);
    addCommand(actions, "N4", "Ярлык в стартовое меню", "Сделать ссылку в стартовом меню...", &TForm5::N4Click);
    // N5 and N7 are kept: each of their handlers disables itself and enables the other.
    N5 = addCommand(actions, "N5", "Установить приоритет", "Установить приоритет программы относительно других окон...",
                    &TForm5::N5Click);
    N7 = addCommand(actions, "N7", "Снять приоритет", "Снятие установки приоритета перед другими окнами...",
                    &TForm5::N7Click);
    actions->addSeparator()->setObjectName(QStringLiteral("N3"));
    addCommand(actions, "N16", "Выход", "Выход из программы...", &TForm5::N16Click);

    QMenu* help = bar->addMenu(QStringLiteral("?"));
    help->setObjectName(QStringLiteral("N2"));
    help->menuAction()->setObjectName(QStringLiteral("N2"));
    addCommand(help, "N6", "О программе", "О программе...", &TForm5::N2Click);
    addCommand(help, "N8", "Реклама в программе", nullptr, &TForm5::N8Click);
    addCommand(help, "N9", "Начальная страница программы", nullptr, &TForm5::N9Click);
    addCommand(help, "Norvane1", "Norvane", nullptr, &TForm5::Norvane1Click);

    // Drop-down menus are windows of their own and do not inherit the window's font.
    for (QMenu* menu : {actions, help})
        menu->setFont(font());

    // While a menu is open, the item under the mouse writes its status tip into the hint panel.
    m_hints->trackMenu(actions);
    m_hints->trackMenu(help);
    enableMenuBarKeys(bar);
}

// Flattens every catalogue in pageCatalogues' order. Entries are appended as they come, duplicates
// included.
QList<PageEntry> TForm5::cataloguePages()
{
    QList<PageEntry> entries;
    for (const auto& catalogue : pageCatalogues())
        for (const PageEntry& entry : catalogue)
            entries.append(entry);
    return entries;
}

// The map is ordered by number, so pages are added in ascending page number. Each is reachable
// later by the name abcPageN.
void TForm5::buildPages(const std::map<int, PageFactory>& pages)
{
    for (const auto& [number, create] : pages) {
        const QString name = QStringLiteral("abcPage%1").arg(number);
        // The start page is there at once; every other page builds its controls when it
        // is first shown.
        Page* page = number == kStartPage ? create(abcAnimationFrame1) : new DeferredPage(name, create, abcAnimationFrame1);
        abcAnimationFrame1->addPage(page);
    }
    // The layout starts on the start page; nothing slides.
    abcAnimationFrame1->setActivePageNow(abcAnimationFrame1->page(QStringLiteral("abcPage%1").arg(kStartPage)));
}

// Each dialog is created once, whichever caller comes first: the zero timer scheduled after the
// first paint, aboutBox or toleranceDialog.
void TForm5::createDialogs()
{
    if (!AboutBox)
        AboutBox = new TAboutBox(this);
    if (!Form1)
        Form1 = new TForm1(this);
}

TAboutBox* TForm5::aboutBox()
{
    createDialogs();
    return AboutBox;
}

TForm1* TForm5::toleranceDialog()
{
    createDialogs();
    return Form1;
}

// m_dialogsScheduled lets only the first paint schedule creation. The zero timer runs
// createDialogs after that paint has been handled, not inside it.
bool TForm5::event(QEvent* event)
{
    // The about box and the tolerance dialog exist, hidden, from before anything can be
    // clicked: made once the first frame of the window is on the screen.
    if (event->type() == QEvent::Paint && !m_dialogsScheduled) {
        m_dialogsScheduled = true;
        QTimer::singleShot(0, this, &TForm5::createDialogs);
    }
    return QMainWindow::event(event);
}

void TForm5::ShowPage(const QString& pageName) { ShowPage(abcAnimationFrame1->page(pageName)); }

void TForm5::ShowPage(QWidget* page) { abcAnimationFrame1->showPage(page); }

// N7 (remove priority) starts disabled, since the window starts without stay-on-top. The banner
// starts animating here and stops in FormClose.
void TForm5::FormCreate()
{
    // The maximise button is taken away; the system menu and the minimise button stay.
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    N7->setEnabled(false);
    RxGIFAnimator1->setAnimate(true);
}

void TForm5::Timer1Timer()
{
    // Writes the clock text for the default locale into panel 1 on every tick.
    WriteStatusPanelText(StatusBar1->panel(1), ClockText(QTime::currentTime()));
}

// An item whose link names no page switches nothing. The hint panel is cleared either way.
void TForm5::abcButtonList1ClickItem(ButtonList*, const ButtonListItem& item)
{
    if (QWidget* page = abcAnimationFrame1->page(item.link))
        ShowPage(page);
    WriteStatusPanelText(StatusPanelByIndex(this, 0), QString());
}

void TForm5::N1Click() { createProgramShortcut(ShortcutPlace::Desktop); }

void TForm5::N4Click() { createProgramShortcut(ShortcutPlace::ApplicationsMenu); }

void TForm5::setStayOnTop(bool stayOnTop)
{
    // Changing the flag recreates the native window: keep its place and show it again.
    const bool visible = isVisible();
    // The position is read before the flag changes because recreating the native window can move
    // it.
    const QPoint place = pos();
    setWindowFlag(Qt::WindowStaysOnTopHint, stayOnTop);
    move(place);
    if (visible)
        show();
}

void TForm5::N5Click()
{
    setStayOnTop(true);
    N5->setEnabled(false);
    N7->setEnabled(true);
}

void TForm5::N7Click()
{
    setStayOnTop(false);
    N5->setEnabled(true);
    N7->setEnabled(false);
}

void TForm5::N16Click() { CloseForm(this); }

void TForm5::N2Click() { ShowFormModal(aboutBox()); }

void TForm5::N8Click() { ShowPage(QStringLiteral("abcPage%1").arg(kAdvertisingPage)); }

void TForm5::N9Click() { ShowPage(QStringLiteral("abcPage%1").arg(kStartPage)); }

// Clicks the start page's BUHotLink1 link as if by the user. This does nothing when the start page
// or the link is absent. The start page is built at once, not deferred, so its children exist.
void TForm5::Norvane1Click()
{
    QWidget* start = abcAnimationFrame1->page(QStringLiteral("abcPage%1").arg(kStartPage));
    if (auto* link = start ? start->findChild<HotLink*>(QStringLiteral("BUHotLink1")) : nullptr)
        ClickControl(link);
}

void TForm5::FormClose() { RxGIFAnimator1->setAnimate(false); }

// The banner is stopped through dispatch, and the close is always accepted.
void TForm5::closeEvent(QCloseEvent* event)
{
    dispatch([this] { FormClose(); });
    event->accept();
}

void TForm5::changeEvent(QEvent* event)
{
    // A system locale change updates the decimal separator used by the number conversions.
    if (event->type() == QEvent::LocaleChange)
        refreshLocaleDecimalSeparator();
    QMainWindow::changeEvent(event);
}

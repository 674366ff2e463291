#include "shell/TyzMainFrm.h"

#include "pages/common/Boxes.h"
#include "pages/common/NumberText.h"
#include "pages/shapes/ShapesPages.h"
#include "platform/Controls.h"
#include "platform/Dispatcher.h"
#include "platform/StatusBar.h"
#include "shell/AnimationFrame.h"
#include "shell/PageNumbers.h"
#include "shell/StatusLine.h"

#include <QCloseEvent>
#include <QFile>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLabel>
#include <QMenuBar>
#include <QScreen>
#include <QTabWidget>
#include <QTimer>

using namespace tyz;

namespace {

// The layout is drawn for Tahoma at 8 points. Where the system lacks it, a metric-compatible
// face from the system's font packages stands in.
void ensureLayoutFont()
{
    static const bool done = [] {
        if (!QFontDatabase::families().contains(QStringLiteral("Tahoma"))) {
            for (const char* path : {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"})
                if (QFile::exists(QString::fromLatin1(path)))
                    QFontDatabase::addApplicationFont(QString::fromLatin1(path));
        }
        QFont::insertSubstitutions(QStringLiteral("Tahoma"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
        QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"), {QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans")});
        QFont::insertSubstitutions(QStringLiteral("Arial"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
        return true;
    }();
    (void)done;
}

QFont layoutFont()
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(11);
    return font;
}

}  // namespace

TForm5::TForm5(QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                              | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
{
    ensureLayoutFont();
    setObjectName(QStringLiteral("Form5"));
    setWindowTitle(QStringLiteral("Тяжемер 3.0  "));
    setFont(layoutFont());

    setErrorReporter([](const QString& message) { ErrorBox(message); });
    setNoDataOwner(this);

    buildFrame();
    buildPages();
    FormCreate();
}

TForm5::~TForm5()
{
    setNoDataOwner(nullptr);
}

void TForm5::buildFrame()
{
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("Form5Client"));
    m_client->setFixedSize(kClientWidth, kClientHeight);
    setCentralWidget(m_client);

    PageControl1 = new QTabWidget(m_client);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->setTabPosition(QTabWidget::West);
    PageControl1->setGeometry(8, 8, 201, 425);
    const char* tabs[] = {"Металлоизделия", "Металлопрокат", "Цветной металлопрокат", "Силовые кабели"};
    for (int i = 0; i < 4; ++i) {
        auto* sheet = new QWidget;
        sheet->setObjectName(QStringLiteral("TabSheet%1").arg(i + 1));
        PageControl1->addTab(sheet, QString::fromUtf8(tabs[i]));
    }

    abcAnimationFrame1 = new AnimationFrame(m_client);
    abcAnimationFrame1->setObjectName(QStringLiteral("abcAnimationFrame1"));
    abcAnimationFrame1->setGeometry(216, 8, 369, 377);

    RxGIFAnimator1 = new QLabel(m_client);
    RxGIFAnimator1->setObjectName(QStringLiteral("RxGIFAnimator1"));
    RxGIFAnimator1->setGeometry(216, 392, 369, 41);

    StatusBar1 = new StatusBar(m_client);
    StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
    StatusBar1->setGeometry(0, 438, 592, 19);
    StatusBar1->addPanel(451, Qt::AlignLeft);
    StatusBar1->addPanel(140, Qt::AlignHCenter);

    m_hints = new StatusHints(this, StatusBar1->panel(0));

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(1000);
    connect(Timer1, &QTimer::timeout, this, [this] { dispatch([this] { Timer1Timer(); }); });
    Timer1->start();

    menuBar()->setObjectName(QStringLiteral("MainMenu1"));

    // A fixed border: the client area keeps its size; the menu bar lies outside it.
    const int menuHeight = menuBar()->sizeHint().height();
    setFixedSize(kClientWidth, kClientHeight + menuHeight);
    if (QScreen* screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->availableGeometry();
        move(area.center() - QPoint(width() / 2, height() / 2));
    }
}

void TForm5::buildPages()
{
    QHash<QString, PageFactory> factories;
    for (const auto& catalog : {beamPages(), channelRebarBallPages(), angleRailPages(), sheetHardwarePages()})
        for (const PageEntry& entry : catalog)
            factories.insert(QString::fromLatin1(entry.name), entry.create);

    for (int number : kPageNumbers) {
        const QString name = QStringLiteral("abcPage%1").arg(number);
        QWidget* page = nullptr;
        if (PageFactory create = factories.value(name))
            page = create(abcAnimationFrame1);
        else {
            page = new Page(abcAnimationFrame1);
            page->setObjectName(name);
        }
        abcAnimationFrame1->addPage(page);
    }
    ShowPage(QStringLiteral("abcPage%1").arg(kStartPage));
}

void TForm5::ShowPage(const QString& pageName) { ShowPage(abcAnimationFrame1->page(pageName)); }

void TForm5::ShowPage(QWidget* page) { abcAnimationFrame1->showPage(page); }

void TForm5::FormCreate()
{
    // The maximise button is taken away; the system menu and the minimise button stay.
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
}

void TForm5::Timer1Timer()
{
    WriteStatusPanelText(StatusBar1->panel(1), QStringLiteral("Текущее время: ") + FormatClockTime(QTime::currentTime()));
}

void TForm5::FormClose() {}

void TForm5::closeEvent(QCloseEvent* event)
{
    dispatch([this] { FormClose(); });
    event->accept();
}

void TForm5::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LocaleChange)
        refreshLocaleDecimalSeparator();
    QMainWindow::changeEvent(event);
}

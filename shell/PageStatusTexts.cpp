#include "shell/PageStatusTexts.h"

#include "platform/Controls.h"
#include "platform/StatusBar.h"

#include <typeinfo>

namespace tyz {

namespace {
struct Entry {
    int page;
    const char* text;
};

// Pages whose status text does not depend on a choice made on the page. The cast-iron
// pipe page names the chosen pipe kind, so it waits for its own page.
const Entry kTexts[] = {
    {30, "Текущий расчет: Пруток квадратный"},
    {31, "Текущий расчет: Пруток круглый"},
    {39, "Текущий расчет: Лента стальная горячекатанная ГОСТ 6009-74"},
    {34, "Текущий расчет: Труба водогазопроводная"},
    {35, "Текущий расчет: Труба стальная бесшовная"},
    {36, "Текущий расчет: Труба электросварная со спиральным швом"},
    {37, "Текущий расчет: Труба элетросварная прямошовная"},
    {42, "Текущий расчет: Трубы стальные квадратные"},
    {40, "Текущий расчет: Проволока латунная"},
    {43, "Текущий расчет: Квадрат латунный тянутый"},
    {44, "Текущий расчет: Листы и полосы медные"},
    {45, "Текущий расчет: Круг медный"},
    {46, "Текущий расчет: Круг латунный"},
    {47, "Текущий расчет: Проволока константановая"},
    {48, "Текущий расчет: Проволока из сплавов (в ассортименте)"},
    {50, "Текущий расчет: Гайка из латуни с крупным шагом резьбы"},
    {52, "Текущий расчет: Проволока из оловянно - цинковой бронзы (БрОЦ4-3)"},
    {53, "Текущий расчет: Проволока из кремнемарганцевой бронзы (БрКМц3-1)"},
    {54, "Текущий расчет: Проволока из берилливой бронзы (БрБ2)"},
    {55, "Текущий расчет: Термоэлектродная проволока  "},
    {56, "Текущий расчет: Проволока нейзильберовая (МНЦ 15-20)"},
    {57, "Текущий расчет: Медный силовой кабель"},
    {58, "Текущий расчет: Алюминиевый силовой кабель"},
};
}  // namespace

QString pendingPageStatusText(const QString& pageName)
{
    for (const Entry& e : kTexts)
        if (pageName == QStringLiteral("abcPage%1").arg(e.page))
            return QString::fromUtf8(e.text);
    return {};
}

void applyPendingStatusText(Page* page)
{
    // Built pages (anything more than a plain page) and pages with a handler of their own
    // keep theirs.
    if (!page || typeid(*page) != typeid(Page) || page->onMouseMove)
        return;
    const QString text = pendingPageStatusText(page->objectName());
    if (text.isEmpty())
        return;
    page->onMouseMove = [page, text] { WriteStatusPanelText(StatusPanelByIndex(page, 0), text); };
}

}  // namespace tyz

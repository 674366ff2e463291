#include "pages/nonferrous/WireCatalogue.h"

#include "pages/nonferrous/WirePages.h"

namespace tyz {

std::span<const PageEntry> wirePages()
{
    static const PageEntry entries[] = {
        {"abcPage40", &formulaPage<brassWirePage>},
        {"abcPage47", &formulaPage<constantanWirePage>},
        {"abcPage48", &formulaPage<alloyWirePage>},
        {"abcPage52", &formulaPage<tinZincBronzeWirePage>},
        {"abcPage53", &formulaPage<siliconManganeseBronzeWirePage>},
        {"abcPage54", &formulaPage<berylliumBronzeWirePage>},
        {"abcPage55", &formulaPage<thermoelectrodeWirePage>},
        {"abcPage56", &formulaPage<nickelSilverWirePage>},
    };
    return entries;
}

}  // namespace tyz

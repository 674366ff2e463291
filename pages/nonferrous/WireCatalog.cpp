/*
 * Lists three wire pages by page name, each with its formulaPage handler.
 */
#include "pages/nonferrous/WireCatalog.h"

#include "pages/nonferrous/WirePages.h"

namespace tyz {

std::span<const PageEntry> wirePages()
{
    // Built once, on the first call.
    static const PageEntry entries[] = {
        {"abcPage40", &formulaPage<brassWirePage>},
        {"abcPage47", &formulaPage<constantanWirePage>},
        {"abcPage48", &formulaPage<alloyWirePage>},
    };
    // The span views the static array, so it stays valid after return.
    return entries;
}

}  // namespace tyz

/*
 * Lists all eight non-ferrous wire pages, with one compile-time pageEntry for each page
 * declaration.
 */
#include "pages/nonferrous/WireCatalogue.h"

#include "pages/nonferrous/WirePages.h"

namespace tyz {

std::span<const PageEntry> wirePages()
{
    // This array is constexpr and static, so the returned span stays valid after the function
    // returns.
    static constexpr PageEntry entries[] = {
        pageEntry<brassWirePage>(),
        pageEntry<constantanWirePage>(),
        pageEntry<alloyWirePage>(),
        pageEntry<tinZincBronzeWirePage>(),
        pageEntry<siliconManganeseBronzeWirePage>(),
        pageEntry<berylliumBronzeWirePage>(),
        pageEntry<thermoelectrodeWirePage>(),
        pageEntry<nickelSilverWirePage>(),
    };
    return entries;
}

}  // namespace tyz

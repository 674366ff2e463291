/*
 * Lists the seamless pages as a single compile-time entry that pairs the seamless pipe declaration
 * with its own page factory.
 */
#include "pages/seamless/SeamlessCatalogue.h"

#include "pages/seamless/SeamlessPipePage.h"

namespace tyz {

std::span<const PageEntry> seamlessPages()
{
    static constexpr PageEntry entries[] = {
        pageEntry<seamlessPipePage>(&createSeamlessPipePage),
    };
    return entries;
}

}  // namespace tyz

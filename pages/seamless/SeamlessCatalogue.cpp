#include "pages/seamless/SeamlessCatalogue.h"

#include "pages/seamless/SeamlessPipePage.h"

namespace tyz {

std::span<const PageEntry> seamlessPages()
{
    static const PageEntry entries[] = {
        {"abcPage35", &createSeamlessPipePage},
    };
    return entries;
}

}  // namespace tyz

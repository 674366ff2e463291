/*
 * Maps each page number to the factory that creates its page: the start and advertising pages come
 * first, then every entry of the six catalogues. Each entry is numbered by parsing the same
 * abcPageN name the navigator's items use. A malformed name or a repeated number throws
 * std::logic_error.
 */
#include "shell/PageCatalogues.h"

#include "pages/nonferrous/NonferrousCatalogue.h"
#include "pages/nonferrous/WireCatalogue.h"
#include "pages/pipes/PipeCatalogue.h"
#include "pages/rolled/RolledCatalogue.h"
#include "pages/seamless/SeamlessCatalogue.h"
#include "pages/shapes/ShapesCatalogue.h"
#include "shell/PageNumbers.h"
#include "shell/StartPages.h"

#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>

namespace tyz {

std::vector<std::span<const PageEntry>> pageCatalogues()
{
    return {shapesPages(), rolledPages(), pipePages(), seamlessPages(), wirePages(), nonferrousPages()};
}

int pageNumber(const char* name)
{
    constexpr std::string_view prefix = "abcPage";
    const std::string_view text(name ? name : "");
    if (text.starts_with(prefix)) {
        const char* end = text.data() + text.size();
        int number = 0;
        const auto [stop, error] = std::from_chars(text.data() + prefix.size(), end, number);
        // The digits must run to the end of the name and give a positive number: abcPage24 gives
        // 24, while abcPage0, abcPage24x and a null name all throw.
        if (error == std::errc() && stop == end && number > 0)
            return number;
    }
    throw std::logic_error("a page is named " + std::string(text) + ", not abcPageN");
}

std::map<int, PageFactory> framePages()
{
    std::map<int, PageFactory> pages = {{kStartPage, &createStartPage}, {kAdvertisingPage, &createAdvertisingPage}};
    for (const auto& catalogue : pageCatalogues())
        for (const PageEntry& entry : catalogue)
            if (!pages.emplace(pageNumber(entry.name()), entry.create).second)
                throw std::logic_error(std::string("two pages are numbered as ") + entry.name());
    return pages;
}

}  // namespace tyz

#include "shell/PageCatalogues.h"

#include "pages/nonferrous/NonferrousCatalog.h"
#include "pages/nonferrous/WireCatalog.h"
#include "pages/pipes/PipeCatalog.h"
#include "pages/rolled/RolledCatalog.h"
#include "pages/seamless/SeamlessCatalog.h"
#include "pages/shapes/ShapesPages.h"

namespace tyz {

std::vector<std::span<const PageEntry>> pageCatalogues()
{
    return {shapesPages(), rolledPages(), pipePages(), seamlessPages(), wirePages(), nonferrousPages()};
}

}  // namespace tyz

#include "shell/PageCatalogues.h"

#include "pages/nonferrous/NonferrousCatalogue.h"
#include "pages/nonferrous/WireCatalogue.h"
#include "pages/pipes/PipeCatalogue.h"
#include "pages/rolled/RolledCatalogue.h"
#include "pages/seamless/SeamlessCatalogue.h"
#include "pages/shapes/ShapesCatalogue.h"

namespace tyz {

std::vector<std::span<const PageEntry>> pageCatalogues()
{
    return {shapesPages(), rolledPages(), pipePages(), seamlessPages(), wirePages(), nonferrousPages()};
}

}  // namespace tyz

/*
 * Lists the channel, rebar and steel ball pages by page name, each paired with declaredPage built
 * on its declaration function, in a static table returned as a span.
 */
#include "pages/shapes/ChannelRebarBallPages.h"

namespace tyz {

std::span<const PageEntry> channelRebarBallPages()
{
    static const PageEntry entries[] = {
        {"abcPage13", &declaredPage<slopedFlangeChannelPage>},
        {"abcPage15", &declaredPage<parallelFlangeChannelPage>},
        {"abcPage16", &declaredPage<automotiveChannelPage>},
        {"abcPage17", &declaredPage<wagonChannelPage>},
        {"abcPage11", &declaredPage<rebarPage>},
        {"abcPage6", &declaredPage<steelBallPage>},
    };
    return entries;
}

}  // namespace tyz

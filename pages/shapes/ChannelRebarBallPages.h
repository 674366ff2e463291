#pragma once
// The channel, reinforcing bar and steel ball pages.

#include "pages/shapes/ShapesPages.h"

namespace tyz {

const PageDecl& slopedFlangeChannelPage();
const PageDecl& parallelFlangeChannelPage();
const PageDecl& automotiveChannelPage();
const PageDecl& wagonChannelPage();
const PageDecl& rebarPage();
const PageDecl& steelBallPage();

}  // namespace tyz

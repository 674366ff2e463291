/*
 * Writes UTF-8 text into a control found by name, and sets the wall list's handler, replacing any
 * earlier one.
 */
#include "pages/pipes/PipePage.h"

#include "platform/ControlOps.h"

namespace tyz {

void PipePage::writeText(const char* name, const char* text) { WriteControlText(requiredControl(name), QString::fromUtf8(text)); }

void PipePage::onWallChange(Handler handler) { wallList()->onChange = std::move(handler); }

}  // namespace tyz

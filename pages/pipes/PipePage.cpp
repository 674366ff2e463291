#include "pages/pipes/PipePage.h"

#include <QPalette>

#include "platform/ControlOps.h"

namespace tyz {

void PipePage::writeText(const char* name, const char* text) { WriteControlText(control(name), QString::fromUtf8(text)); }

void PipePage::paintRed(std::initializer_list<const char*> labels)
{
    for (const char* name : labels) {
        QWidget* label = control(name);
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::red);
        label->setPalette(palette);
    }
}

void PipePage::onWallChange(Handler handler) { wallList()->onChange = std::move(handler); }

}  // namespace tyz

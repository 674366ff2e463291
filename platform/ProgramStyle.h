#pragma once
// The program's look: the application's own style, with these differences.
// - The menu bar takes the Alt key pressed and released alone (some desktop styles leave that
//   off), so that the keyboard reaches the menus as desktop users expect; and while it has the
//   keyboard, its highlighted title is drawn as an open one (some styles draw it as any other),
//   so that the user sees where Enter goes.
// - The menu bar's overflow button, which this window never shows (its two menus always fit),
//   reads its arrow pictures when it is first drawn instead of when the menu bar is made:
//   reading them means looking through the image format plugins, a good part of the start.

#include <QProxyStyle>

namespace tyz {

class ProgramStyle : public QProxyStyle {
    Q_OBJECT
public:
    // Takes the style over as its base (and ownership of it).
    explicit ProgramStyle(QStyle* base);

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
    QIcon standardIcon(StandardPixmap pixmap, const QStyleOption* option, const QWidget* widget) const override;
};

// Makes the program's style the application's, built on the style the application has; once.
void installProgramStyle();

}  // namespace tyz

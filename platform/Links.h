#pragma once
// Link labels: a caption that opens a web address or starts an e-mail message when
// clicked. Every address goes out through openUrl(), a seam that tests replace to record
// the address instead of starting a browser.

#include <QColor>
#include <QPalette>
#include <QUrl>
#include <functional>

#include "platform/Controls.h"

namespace tyz {

using UrlOpenHook = std::function<void(const QUrl&)>;

// Installs a hook that receives every address instead of the desktop (an empty hook
// restores the desktop); returns the previous hook.
UrlOpenHook setUrlOpenHook(UrlOpenHook hook);

// Hands the address to the desktop's program for it. The result is not looked at: no
// browser or mail program is nothing to report.
void openUrl(const QUrl& url);

// The address of a new e-mail message to the given address with the given subject. Both
// parts are percent-encoded, so an address cannot smuggle in further header fields.
QUrl mailToUrl(const QString& address, const QString& subject);

// A label that opens its address when clicked. Its caption takes the hover colour while
// the mouse is over it, and the application's tool tips take the label's tool tip colour.
// A hidden label is under no mouse: it shows its normal colour when it is shown again.
class HotLink : public Label {
    Q_OBJECT
public:
    explicit HotLink(QWidget* parent = nullptr);

    QString url() const { return m_url; }
    void setUrl(const QString& url) { m_url = url; }
    void setColors(const QColor& normal, const QColor& hover);
    // The tool tip background while the mouse is over the label (invalid: unchanged).
    void setToolTipColor(const QColor& color) { m_toolTipColor = color; }

    // Runs the click at once, as if the user had clicked the label.
    void clickControl();

protected:
    // What a click opens.
    virtual QUrl target() const;
    bool event(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void applyColor(const QColor& color);
    void beginHover();
    void endHover();

    QString m_url;
    QColor m_normal = Qt::blue;
    QColor m_hover = Qt::red;
    QColor m_toolTipColor;
    QPalette m_savedToolTipPalette;
    bool m_hovered = false;
};

// A label that starts a new e-mail message to its address with its subject.
class MailLink : public HotLink {
    Q_OBJECT
public:
    explicit MailLink(QWidget* parent = nullptr);
    QString address() const { return m_address; }
    void setAddress(const QString& address) { m_address = address; }
    QString subject() const { return m_subject; }
    void setSubject(const QString& subject) { m_subject = subject; }

protected:
    QUrl target() const override;

private:
    QString m_address;
    QString m_subject;
};

void ClickControl(HotLink* link);

}  // namespace tyz

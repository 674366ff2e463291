/*
 * Checks a page declaration before a page is built from it, collecting every fault as a line of
 * text rather than stopping at the first. Checker indexes all named controls by kind up front. run
 * then walks the controls in order to check names, parents and duplicates, checks each role name
 * against the kinds it may have, and checks the clear, placeholder and list-change steps by
 * action. controlFaults runs only the role check, for controls a page type needs beyond the common
 * roles. throwFaults joins the lines into one std::logic_error and does nothing when the list is
 * empty.
 */
#include "pages/common/PageDeclCheck.h"

#include <QHash>
#include <initializer_list>
#include <stdexcept>

namespace tyz {

namespace {

// Words used in fault texts. "control" is returned only for a kind value outside the enum.
const char* kindName(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Label: return "label";
    case ControlKind::Edit: return "edit";
    case ControlKind::ComboBox: return "list";
    case ControlKind::Button: return "button";
    case ControlKind::RadioGroup: return "radio group";
    case ControlKind::GroupBox: return "group box";
    case ControlKind::CheckBox: return "check box";
    case ControlKind::SpeedButton: return "speed button";
    case ControlKind::Bevel: return "bevel";
    }
    return "control";
}

// Any kind at all: showing, hiding, enabling and disabling apply to every control.
constexpr std::initializer_list<ControlKind> kAnyKind = {
    ControlKind::Label,    ControlKind::Edit,     ControlKind::ComboBox,    ControlKind::Button, ControlKind::RadioGroup,
    ControlKind::GroupBox, ControlKind::CheckBox, ControlKind::SpeedButton, ControlKind::Bevel};

class Checker {
public:
    // m_declared is filled before any check runs, so a role may name a control declared anywhere
    // in the list. For a duplicate name it keeps the last kind.
    explicit Checker(const PageDecl& decl) : m_decl(decl), m_page(QString::fromUtf8(decl.name ? decl.name : "(no name)"))
    {
        for (const ControlDecl& control : m_decl.controls)
            if (control.name)
                m_declared.insert(QString::fromUtf8(control.name), control.kind);
    }

    // Faults are reported in a fixed order: page name, status text, controls, roles, caption
    // texts, list consistency, then steps.
    QStringList run()
    {
        if (!m_decl.name)
            fault(QStringLiteral("the page has no name"));
        if (!m_decl.statusText)
            fault(QStringLiteral("the page has no status text"));
        checkControls();

        role("modeSelector", m_decl.modeSelector, {ControlKind::RadioGroup});
        role("sizeList", m_decl.sizeList, {ControlKind::ComboBox});
        role("secondList", m_decl.secondList, {ControlKind::ComboBox});
        role("quantityInput", m_decl.quantityInput, {ControlKind::Edit});
        role("resultField", m_decl.resultField, {ControlKind::Edit});
        role("clearButton", m_decl.clearButton, {ControlKind::Button});
        role("calculateButton", m_decl.calculateButton, {ControlKind::Button});
        static const char* const kCaptionRoles[] = {"input caption", "input unit", "result caption", "result unit"};
        for (int r = 0; r < 4; ++r) {
            const char* label = m_decl.captionLabels[r];
            role(kCaptionRoles[r], label, {ControlKind::Label});
            // A caption label needs a text for both modes only when the page has a mode selector.
            // For example, a label at role 2 with captions[1][2] null gives a fault.
            if (label && m_decl.modeSelector && (!m_decl.captions[0][r] || !m_decl.captions[1][r]))
                fault(QStringLiteral("the %1 label %2 has no text for one of the modes")
                          .arg(QLatin1String(kCaptionRoles[r]), QString::fromUtf8(label)));
        }

        role("groupValueLabel", m_decl.groupValueLabel, {ControlKind::Label});

        // These two checks overlap: a second list without a first list can give both faults.
        if (!m_decl.groups.empty() && (!m_decl.sizeList || !m_decl.secondList))
            fault(QStringLiteral("a two-level table needs both lists"));
        if (m_decl.secondList && !m_decl.sizeList)
            fault(QStringLiteral("a second list needs a first list"));

        steps("clear", m_decl.clear);
        steps("first placeholder", m_decl.firstPlaceholderAnswer.steps);
        for (const ListChange& change : m_decl.listChanges) {
            role("changing list", change.list, {ControlKind::ComboBox});
            steps("list change", change.steps);
        }
        return m_faults;
    }

    // A null name is not a fault, because roles are optional. An unknown name gives one fault and
    // stops there. Otherwise the kind must be one of those listed, and the fault joins them with
    // "or", as in "expected edit or list or label".
    void role(const char* what, const char* name, std::initializer_list<ControlKind> kinds)
    {
        if (!name)
            return;
        const auto found = m_declared.constFind(QString::fromUtf8(name));
        if (found == m_declared.constEnd()) {
            fault(QStringLiteral("the %1 %2 is not a declared control").arg(QLatin1String(what), QString::fromUtf8(name)));
            return;
        }
        QStringList expected;
        for (ControlKind kind : kinds) {
            if (*found == kind)
                return;
            expected << QLatin1String(kindName(kind));
        }
        fault(QStringLiteral("the %1 %2: %3, expected %4")
                  .arg(QLatin1String(what), QString::fromUtf8(name), QLatin1String(kindName(*found)),
                       expected.join(QStringLiteral(" or "))));
    }

    const QStringList& faults() const { return m_faults; }

private:
    // Every fault is prefixed with the page name, or with "(no name)".
    void fault(const QString& text) { m_faults << m_page + QStringLiteral(": ") + text; }

    // Unlike m_declared, m_kinds grows as the walk goes, so a parent found in it was declared
    // earlier. This matches buildControls, which looks parents up in the map it is still filling.
    void checkControls()
    {
        for (const ControlDecl& control : m_decl.controls) {
            if (!control.name) {
                fault(QStringLiteral("a %1 has no name").arg(QLatin1String(kindName(control.kind))));
                continue;
            }
            const QString name = QString::fromUtf8(control.name);
            if (control.parent) {
                // A parent must be a group box declared before its children.
                const auto parent = m_kinds.constFind(QString::fromUtf8(control.parent));
                if (parent == m_kinds.constEnd())
                    fault(QStringLiteral("the parent %1 of %2 is not declared before it")
                              .arg(QString::fromUtf8(control.parent), name));
                else if (*parent != ControlKind::GroupBox)
                    fault(QStringLiteral("the parent %1 of %2: %3, expected group box")
                              .arg(QString::fromUtf8(control.parent), name, QLatin1String(kindName(*parent))));
            }
            // A repeated name is reported, and its kind replaces the earlier one for later parent
            // checks.
            if (m_kinds.contains(name))
                fault(QStringLiteral("%1 is declared twice").arg(name));
            m_kinds.insert(name, control.kind);
        }
    }

    void steps(const char* what, const std::vector<ClearStep>& list)
    {
        const QString step = QStringLiteral("%1 step's control").arg(QLatin1String(what));
        // role takes a const char*, so the label's bytes are kept alive here for the whole loop.
        const QByteArray label = step.toUtf8();
        for (const ClearStep& s : list) {
            if (!s.control) {
                fault(QStringLiteral("a %1 is missing").arg(step));
                continue;
            }
            switch (s.action) {
            case ClearAction::WriteText:
                role(label.constData(), s.control, {ControlKind::Edit, ControlKind::ComboBox, ControlKind::Label});
                // Only a null text is a fault. An empty text is allowed and clears the control.
                if (!s.text)
                    fault(QStringLiteral("the text for %1 is missing").arg(QString::fromUtf8(s.control)));
                break;
            case ClearAction::SelectFirstItem:
            case ClearAction::ClearItems: role(label.constData(), s.control, {ControlKind::ComboBox}); break;
            case ClearAction::PressButton: role(label.constData(), s.control, {ControlKind::Button}); break;
            case ClearAction::UncheckBox: role(label.constData(), s.control, {ControlKind::CheckBox}); break;
            case ClearAction::EnableControl:
            case ClearAction::DisableControl:
            case ClearAction::ShowControl:
            // Showing, hiding, enabling and disabling accept any kind, so only the name has to
            // exist.
            case ClearAction::HideControl: role(label.constData(), s.control, kAnyKind); break;
            }
        }
    }

    const PageDecl& m_decl;
    const QString m_page;
    QHash<QString, ControlKind> m_kinds;     // as the walk through the controls meets them
    QHash<QString, ControlKind> m_declared;  // all of them
    QStringList m_faults;
};

}  // namespace

QStringList declarationFaults(const PageDecl& decl) { return Checker(decl).run(); }

// Only the given controls are checked against the declared names. The rest of the declaration is
// not checked here, so the result holds faults of these controls alone.
QStringList controlFaults(const PageDecl& decl, const std::vector<NamedControl>& controls)
{
    Checker checker(decl);
    for (const NamedControl& c : controls)
        checker.role(c.what, c.name, {c.kind});
    return checker.faults();
}

// An empty list throws nothing. Otherwise all faults go into one message, one per line, under a
// heading.
void throwFaults(const QStringList& faults)
{
    if (!faults.isEmpty())
        throw std::logic_error(("The page declaration is faulty:\n" + faults.join(QLatin1Char('\n'))).toStdString());
}

// Runs the full check and throws if it finds any fault.
void checkDeclaration(const PageDecl& decl) { throwFaults(declarationFaults(decl)); }

}  // namespace tyz

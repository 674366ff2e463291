#pragma once
// The generic catalogue page: mode selector, size list (or two lists), quantity, result,
// captions swapped by the mode, clear and calculate buttons, status text. Its behaviour is
// driven by the page's declaration; a page with behaviour of its own overrides a role.

#include "pages/common/ControlBuilder.h"
#include "pages/common/PageDecl.h"
#include "platform/Controls.h"

namespace tyz {

class CalculationPage : public Page {
    Q_OBJECT
public:
    // The declaration must outlive the page (page declarations are static).
    CalculationPage(const PageDecl& decl, QWidget* parent);

    const PageDecl& decl() const { return m_decl; }

    // The handler roles, bound to the declared controls' events.
    virtual void SwitchMode();
    virtual void ClearPage();
    virtual void CalculatePage();
    virtual void ShowStatusText();
    virtual void FillSecondList();

    // Finds a control of the page by its layout name; nullptr when the page has none of that
    // name and kind (for controls a page may lack, or roles it may leave empty).
    template <class T = QWidget>
    T* control(const char* name) const
    {
        return findControl<T>(m_controls, name);
    }

    // Finds a control the page's own code cannot do without. A name the page does not have,
    // or one of a control of another kind, is a fault in the page: it throws
    // std::logic_error naming the page and the control.
    template <class T = QWidget>
    T* requiredControl(const char* name) const
    {
        return requireControl<T>(m_controls, m_decl.name, name);
    }

protected:
    int modeIndex() const;
    void writeCaptions();
    void writeResult(const QString& text);
    void writeNoSelection(const char* text);
    Extended quantity() const;
    QString format(Extended value) const;

    // The rows of the single list as it stands now (pages with several series override).
    virtual SizeTable currentTable() const { return m_decl.table; }
    // The groups of the two-level lists as they stand now (pages whose first list depends on
    // another choice override).
    virtual TwoLevelTable currentGroups() const { return m_decl.groups; }
    // The result for a quantity, a size row and a mode.
    virtual Extended compute(Extended quantity, const SizeRow& row, int mode) const;

    // Runs declared steps (a clear's or a list change's) in their order.
    void runSteps(const std::vector<ClearStep>& steps);
    void runSingleListBlock(int mode);
    void runTwoLevelBlock(int mode);
    void fillItems(ComboBox* list, const char* placeholder, SizeTable rows);

private:
    void bindHandlers();
    void answerFirstPlaceholder();

    const PageDecl& m_decl;
    ControlMap m_controls;
};

}  // namespace tyz

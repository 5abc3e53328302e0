// The base of every window built from a dialog template.
#pragma once

#include "platform/ControlSet.h"
#include "platform/DataExchange.h"
#include "platform/DialogTemplate.h"

#include <QDialog>
#include <functional>

namespace tw {

enum class DialogResult { Ok, Cancel };

class TemplateDialog : public QDialog {
    Q_OBJECT
public:
    // Builds the template's controls at once; OnInitDialog runs when the
    // dialog is opened (DoModal) or created as a child (CreateChild).
    explicit TemplateDialog(const DialogTemplate& dialogTemplate, QWidget* parent = nullptr);
    ~TemplateDialog() override;

    // Shows the dialog modally, runs OnInitDialog first, and returns how it closed.
    DialogResult DoModal();
    // Sets the dialog up as a child window of `parent` (pages inside a tab
    // control): runs OnInitDialog; the child stays hidden until shown.
    void CreateChild(QWidget* parent);

    // Runs DoDataExchange: true copies controls into members, false members
    // into controls. Returns false when the exchange reported a failure.
    bool UpdateData(bool saveAndValidate = true);

    // The widget of control `id`, or null.
    QWidget* GetDlgItem(int id) const { return m_controls.Find(id); }
    template <class T> T* GetDlgItemAs(int id) const { return m_controls.FindAs<T>(id); }
    ControlSet& Controls() { return m_controls; }
    const DialogTemplate& Template() const { return m_dialogTemplate; }

    // Runs `handler` when the button `id` is clicked (ids 1 and 2 already run
    // OnOK and OnCancel).
    void OnClicked(int id, std::function<void()> handler);

protected:
    virtual void DoDataExchange(DataExchange& exchange);
    // First exchange into the controls (UpdateData(false)); true puts the
    // focus on the first tab stop.
    virtual bool OnInitDialog();
    // Exchange from the controls, then close with OK when it succeeded.
    virtual void OnOK();
    // Close with Cancel at once, without an exchange.
    virtual void OnCancel();
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    // QDialog's own paths (Escape, close box, accept/reject) go through OnOK/OnCancel.
    void reject() override;

private:
    void Finish(int result);
    // Whether `button` is one of this dialog's owner-drawn (picture) buttons.
    bool IsPicture(const QWidget* button) const;
    QWidget* EnabledDefaultButton() const;

    const DialogTemplate& m_dialogTemplate;
    ControlSet m_controls;
    bool m_finishing = false;
};

} // namespace tw

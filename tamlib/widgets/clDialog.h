#pragma once
// Modal dialogs run through an object of the caller's. A dialog's controls are laid out by its
// template (registered once under the dialog's resource number); the object behind it gets, in
// this order of operations: every event first (MessageHook), the commands of its buttons and
// edit fields (Command), Initialize when the dialog opens (after it is centred over its owner),
// and OK or Cancel when the button with id 1 or 2 is pressed, or the dialog is closed from the
// keyboard or its frame. OK or Cancel answering false keeps the dialog open. The base handles
// nothing and lets OK and Cancel close.

#include <QDialog>

#include <functional>

class QEvent;

class clDialog;

// The dialog window behind a clDialog: closing it goes through the object's OK and Cancel.
class clDialogWindow : public QDialog {
public:
    clDialogWindow(QWidget *owner, clDialog &object);
    void accept() override;
    void reject() override;

protected:
    bool event(QEvent *event) override;

private:
    clDialog &m_object;
};

class clDialog {
public:
    static constexpr int kOk = 1;
    static constexpr int kCancel = 2;
    // Notification codes Command receives.
    static constexpr int kClicked = 0;
    static constexpr int kEditChange = 0x300;

    // Lays out the controls of a dialog; every control carries its id (clWindow::SetId).
    using Template = std::function<void(clDialogWindow &dialog)>;

    clDialog() = default;
    virtual ~clDialog();
    clDialog(const clDialog &) = delete;
    clDialog &operator=(const clDialog &) = delete;

    // Sees every event first; true when it handled it.
    virtual bool MessageHook(QWidget *dialog, QEvent *event);
    // A button pressed or an edit field changed; true when handled.
    virtual bool Command(QWidget *dialog, int notification, int id, QWidget *control);
    virtual void Initialize(QWidget *dialog);
    virtual bool OK(QWidget *dialog);
    virtual bool Cancel(QWidget *dialog);

    // Runs the dialog of the resource number over owner; true exactly when it ended with OK.
    // False at once when no template is registered under the number.
    bool Run(int resource, QWidget *owner);
    // The open dialog, while Run runs.
    clDialogWindow *Window() const { return m_window; }

    static void RegisterTemplate(int resource, Template layout);
    static bool HasTemplate(int resource);

private:
    friend class clDialogWindow;
    void ConnectControls(clDialogWindow &dialog);

    clDialogWindow *m_window = nullptr;
};

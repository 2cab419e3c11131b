/*
 * Runs modal dialogs for a clDialog object. Layouts are kept in a map of templates keyed by
 * resource number. Run builds a clDialogWindow from the registered template. It then wires every
 * button and edit field to the object's Command and hands the window's events, accept and reject
 * to MessageHook, OK and Cancel. A control's id is read back from its object name.
 */
#include "clDialog.h"

#include "clWindow.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLineEdit>

#include <map>

namespace {

std::map<int, clDialog::Template> &Templates()
{
    // Function-local static, so the map is built on first use and works from any registration
    // time.
    static std::map<int, clDialog::Template> templates;
    return templates;
}

int IdOf(const QObject *control)
{
    bool ok = false;
    // An object name that is not a whole number, such as an empty one, gives id 0.
    const int id = control->objectName().toInt(&ok);
    return ok ? id : 0;
}

} // namespace

clDialogWindow::clDialogWindow(QWidget *owner, clDialog &object) : QDialog(owner), m_object(object) {}

void clDialogWindow::accept()
{
    // Closes only when the object's OK agrees; otherwise the dialog stays open.
    if (m_object.OK(this))
        QDialog::accept();
}

void clDialogWindow::reject()
{
    // Escape and the frame's close button also end up here, so Cancel can veto them too.
    if (m_object.Cancel(this))
        QDialog::reject();
}

bool clDialogWindow::event(QEvent *event)
{
    // A true answer swallows the event before QDialog sees it.
    if (m_object.MessageHook(this, event))
        return true;
    return QDialog::event(event);
}

clDialog::~clDialog() = default;

bool clDialog::MessageHook(QWidget *, QEvent *) { return false; }

bool clDialog::Command(QWidget *, int, int, QWidget *) { return false; }

void clDialog::Initialize(QWidget *) {}

bool clDialog::OK(QWidget *) { return true; }

bool clDialog::Cancel(QWidget *) { return true; }

void clDialog::RegisterTemplate(int resource, Template layout) { Templates()[resource] = std::move(layout); }

bool clDialog::HasTemplate(int resource) { return Templates().count(resource) != 0; }

bool clDialog::Run(int resource, QWidget *owner)
{
    const auto found = Templates().find(resource);
    if (found == Templates().end())
        return false;
    // The window lives on this stack frame, so m_window must not outlive Run.
    clDialogWindow dialog(owner, *this);
    clWindow::SetId(&dialog, resource);
    found->second(dialog);
    // Runs after the template so the template's controls exist to be found.
    ConnectControls(dialog);
    m_window = &dialog;
    // Sizing comes before centring, which needs the final size.
    dialog.adjustSize();
    clWindow::CenterOver(&dialog, owner);
    Initialize(&dialog);
    const int result = dialog.exec();
    m_window = nullptr;
    return result == QDialog::Accepted;
}

void clDialog::ConnectControls(clDialogWindow &dialog)
{
    for (QAbstractButton *button : dialog.findChildren<QAbstractButton *>()) {
        const int id = IdOf(button);
        // Command gets the first chance. Only when it declines do ids 1 and 2 close through accept
        // or reject, and so through OK or Cancel.
        QObject::connect(button, &QAbstractButton::clicked, &dialog, [this, &dialog, button, id] {
            if (Command(&dialog, kClicked, id, button))
                return;
            if (id == kOk)
                dialog.accept();
            else if (id == kCancel)
                dialog.reject();
        });
    }
    for (QLineEdit *edit : dialog.findChildren<QLineEdit *>()) {
        const int id = IdOf(edit);
        // textEdited fires for the user's typing, not for setText, so filling fields in Initialize
        // sends no Command.
        QObject::connect(edit, &QLineEdit::textEdited, &dialog,
                         [this, &dialog, edit, id] { Command(&dialog, kEditChange, id, edit); });
    }
}

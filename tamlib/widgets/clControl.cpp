/*
 * Wraps the dialog control found by id, throwing when none exists.
 */
#include "clControl.h"

#include "clError.h"

clControl::clControl(QWidget *dialog, int id) : clWindow(FindItem(dialog, id))
{
    if (m_widget == nullptr)
        throw clError("clControl::clControl");
}

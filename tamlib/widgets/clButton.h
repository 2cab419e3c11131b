#pragma once
// A push button: a dialog's button found by id, or one created as a child that sends a command
// number when pressed.

#include "clWindow.h"

#include <functional>

class QAbstractButton;
class QPixmap;

class clButton : public clWindow {
public:
    clButton() = default;
    // Throws clError("clButton::Initialize") when the dialog has no button of that id.
    void Initialize(QWidget *dialog, int id);
    // A visible child button of parent at rect carrying the command's id; pressed calls onCommand
    // with the command. Throws clError("clButton::Create") without a parent.
    void Create(QWidget *parent, int command, const char *text, const QRect &rect,
                std::function<void(int)> onCommand = {});
    void SetText(const char *text);
    void SetImage(const QPixmap &picture);
    QAbstractButton *Button() const;
};

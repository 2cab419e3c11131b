#pragma once
// The second half of a crash report. A fault handler cannot show a window, so after writing
// the report it starts the program again with "--show-fault-report <file>"; that process shows
// the player the message of the report's last block and exits.

#include <QString>

#include <memory>

class QMessageBox;

namespace kreFaultReport {

constexpr const char *kCaption = "Exception";

// The message of the report file's last block; the unidentified-error text when the file
// cannot be read.
QString MessageOf(const QString &reportPath);
// The box: no owner, caption "Exception", error icon, above every other window, modal.
std::unique_ptr<QMessageBox> MakeBox(const QString &message);
// Shows the box until the player closes it; the process's exit code.
int Show(const QString &reportPath);

} // namespace kreFaultReport

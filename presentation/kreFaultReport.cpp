#include "kreFaultReport.h"

#include "clFaultHandler.h"
#include "kreResourceIds.h"

#include <QFile>
#include <QMessageBox>

namespace kreFaultReport {

QString MessageOf(const QString &reportPath)
{
    QFile file(reportPath);
    const QByteArray report = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    return QString::fromLocal8Bit(
        clFaultHandler::MessageFromReport(std::string(report.constData(), static_cast<std::size_t>(report.size())),
                                          kProductName));
}

std::unique_ptr<QMessageBox> MakeBox(const QString &message)
{
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical, QString::fromLatin1(kCaption), message,
                                             QMessageBox::Ok);
    // Changing the modality sets the window flags anew, so the flag comes after it.
    box->setWindowModality(Qt::ApplicationModal);
    box->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    return box;
}

int Show(const QString &reportPath)
{
    MakeBox(MessageOf(reportPath))->exec();
    return 0;
}

} // namespace kreFaultReport

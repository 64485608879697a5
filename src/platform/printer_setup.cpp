// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "printer_setup.h"

#include "surface.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QTabWidget>
#include <algorithm>

namespace tp {

namespace {

// Qt 6's dialog has no option that hides its number of copies, and with CUPS it shows a page
// range whatever its options say: both are on its "Copies" tab, which goes. The copy count
// then stays the printer's own, one.
void removeCopiesTab(QPrintDialog &dialog)
{
    auto *tabs = dialog.findChild<QTabWidget *>(QStringLiteral("tabs"));
    QWidget *copies = dialog.findChild<QWidget *>(QStringLiteral("copiesTab"));
    if (tabs && copies)
        tabs->removeTab(tabs->indexOf(copies));
}

// A PDF document ends with this marker, within its last bytes; a file cut short does not.
bool holdsWholeDocument(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0)
        return false;
    constexpr qint64 kTail = 32;
    return file.seek(std::max<qint64>(0, file.size() - kTail)) && file.read(kTail).contains("%%EOF");
}

void sayPrintFailure(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, QStringLiteral("Impression"), text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace

bool showPrinterSetup(QPrinter &printer, QWidget *parent)
{
    QPrintDialog dialog(&printer, parent);
    // The printouts are single pages: only the printer, the file and the page settings matter.
    dialog.setOption(QAbstractPrintDialog::PrintToFile, true);
    dialog.setOption(QAbstractPrintDialog::PrintShowPageSize, true);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
    dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
    dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, false);
    removeCopiesTab(dialog);
    dialog.setWindowTitle(QStringLiteral("Configuration de l'impression"));
    return dialog.exec() == QDialog::Accepted;
}

int pageCopiesToDraw(const QPrinter &printer)
{
    return printer.supportsMultipleCopies() ? 1 : std::max(1, printer.copyCount());
}

bool printDocument(QPrinter &printer, QWidget *parent, const std::function<void(Surface &page, int copies)> &draw)
{
    const QString file = printer.outputFileName();
    const QString where = file.isEmpty() ? printer.printerName() : QDir::toNativeSeparators(file);
    {
        Surface page(&printer);
        if (!page.isPrinting()) {
            // Nothing was opened, so nothing is removed: a file of that name is not ours.
            sayPrintFailure(parent, file.isEmpty()
                                        ? QStringLiteral("L'impression n'a pas pu commencer : l'imprimante « %1 » "
                                                         "n'est pas disponible.")
                                              .arg(where)
                                        : QStringLiteral("L'impression n'a pas pu commencer : le fichier « %1 » "
                                                         "ne peut pas être créé.")
                                              .arg(where));
            return false;
        }
        draw(page, pageCopiesToDraw(printer));
        page.endDocument();
    }
    const bool printerFailed = printer.printerState() == QPrinter::Error || printer.printerState() == QPrinter::Aborted;
    const bool fileCut = !file.isEmpty() && !holdsWholeDocument(file);
    if (!printerFailed && !fileCut)
        return true;
    if (!file.isEmpty())
        QFile::remove(file);
    sayPrintFailure(parent, fileCut ? QStringLiteral("L'impression n'a pas pu se terminer : le fichier « %1 » n'a pas "
                                                     "pu être écrit en entier (le disque est peut-être plein). "
                                                     "Il a été supprimé.")
                                          .arg(where)
                                    : QStringLiteral("L'impression n'a pas pu se terminer : l'imprimante « %1 » "
                                                     "a signalé une erreur.")
                                          .arg(where));
    return false;
}

} // namespace tp

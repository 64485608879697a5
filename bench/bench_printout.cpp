// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The printout of the classification, from the main window's current drawing to a PDF file on
// disk, in the physical-state mode of the start-up.

#include "budget.h"
#include "classification_printout.h"
#include "surface.h"
#include "table_window.h"

#include <QApplication>
#include <QPrinter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

using namespace tp;

namespace {

void BM_PrintClassificationToPdf(benchmark::State &state)
{
    QTemporaryDir dir;
    TableWindow window;
    const QString file = dir.filePath(QStringLiteral("classification.pdf"));
    for (auto _ : state) {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        printer.setPageOrientation(QPageLayout::Landscape);
        Surface page(&printer);
        printClassification(page, window.classificationPage());
    }
}
BENCHMARK(BM_PrintClassificationToPdf)->MeasureProcessCPUTime()->Unit(benchmark::kMillisecond);
const budget::RunFigure printoutFigure("printout of the classification to a PDF file", "BM_PrintClassificationToPdf",
                                       100);

} // namespace

// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A printout that could not be made is said in a message, never passed off as done, and leaves no
// file behind: a file that cannot be created, a disk that fills up while the document is written.

#include "modal_answer.h"
#include "printer_setup.h"
#include "surface.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPrinter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <sys/mount.h>
#include <unistd.h>

using namespace tp;

namespace {

// A picture that no compression makes small: the document outgrows a small disk.
QImage noise(int side)
{
    QImage image(side, side, QImage::Format_RGB32);
    QRandomGenerator random(7);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            image.setPixel(x, y, random.generate() | 0xFF000000u);
    return image;
}

// A small file system mounted for the time of the test (root only); `ok` tells whether it is.
class SmallDisk {
public:
    SmallDisk(const QString &path, const char *size)
        : path_(QFile::encodeName(path))
    {
        mounted_ = QDir().mkpath(path)
                   && ::mount("tmpfs", path_.constData(), "tmpfs", 0, QByteArray("size=").append(size).constData())
                          == 0;
    }
    ~SmallDisk()
    {
        if (mounted_)
            ::umount(path_.constData());
    }
    bool ok() const { return mounted_; }

private:
    QByteArray path_;
    bool mounted_ = false;
};

} // namespace

class PrintingTest : public QObject {
    Q_OBJECT
private slots:
    void failureSaid_data();
    void failureSaid();
};

void PrintingTest::failureSaid_data()
{
    QTest::addColumn<QString>("place");
    QTest::addColumn<QString>("message"); // empty: printed, and nothing said
    QTest::newRow("writable folder") << QStringLiteral("out.pdf") << QString();
    QTest::newRow("missing folder") << QStringLiteral("missing/out.pdf") << QStringLiteral("ne peut pas être créé");
    QTest::newRow("folder in the file's place") << QStringLiteral("folder") << QStringLiteral("ne peut pas être créé");
    QTest::newRow("full disk") << QStringLiteral("small/out.pdf") << QStringLiteral("n'a pas pu être écrit en entier");
}

void PrintingTest::failureSaid()
{
    QFETCH(QString, place);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    std::optional<SmallDisk> disk;
    if (place.startsWith(QLatin1String("small/"))) {
        if (::getuid() != 0)
            QSKIP("only root can mount a small disk");
        disk.emplace(dir.filePath(QStringLiteral("small")), "64k");
        if (!disk->ok())
            QSKIP("a small disk cannot be mounted here");
    }
    const QString path = dir.filePath(place);

    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    QString said;
    ModalAnswer<QMessageBox> answer([&said](QMessageBox &box) {
        said = box.text();
        box.accept();
    });
    int drawn = 0;
    const QImage picture = noise(300);
    const bool printed = printDocument(printer, nullptr, [&](Surface &page, int copies) {
        drawn = copies;
        page.drawPicture(picture, 0, 0);
        page.endDocument();
    });

    QCOMPARE(printed, message.isEmpty());
    QCOMPARE(answer.answered(), !message.isEmpty());
    if (message.isEmpty()) {
        QCOMPARE(drawn, 1);
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.readAll().trimmed().endsWith("%%EOF"));
    } else {
        QVERIFY2(said.contains(message) && said.contains(QDir::toNativeSeparators(path)), qPrintable(said));
        // Nothing left of the document; what stood there before is untouched.
        QCOMPARE(QFileInfo(path).isDir(), place == QLatin1String("folder"));
        QVERIFY(QFileInfo(path).isDir() || !QFileInfo::exists(path));
    }
}

QTEST_MAIN(PrintingTest)
#include "tst_printing.moc"

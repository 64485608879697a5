// SPDX-FileCopyrightText: 2026 The tableau-periodique authors
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's dialogs that the program opens speak French under a French locale: the printer set-up,
// its printer properties, the choice of the PDF file and the question before overwriting one.
//
// A translator installed before every other one is asked last, so it hears exactly the texts that
// no translation answered: a text a dialog shows that is one of those is English left in it.

#include "printer_setup.h"
#include "translations.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QPrinter>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

using namespace tp;

namespace {

class UnansweredTexts : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *, const char *sourceText, const char *, int) const override
    {
        texts.insert(QString::fromUtf8(sourceText));
        return {};
    }
    mutable QSet<QString> texts;
};

// Every text `dialog` holds, shown or on a page not shown yet.
QStringList textsOf(const QWidget &dialog)
{
    QStringList texts{dialog.windowTitle()};
    for (const QWidget *widget : dialog.findChildren<QWidget *>()) {
        texts << widget->toolTip();
        if (const auto *label = qobject_cast<const QLabel *>(widget))
            texts << label->text();
        else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
            texts << button->text();
        else if (const auto *group = qobject_cast<const QGroupBox *>(widget))
            texts << group->title();
        else if (const auto *combo = qobject_cast<const QComboBox *>(widget))
            for (int i = 0; i < combo->count(); ++i)
                texts << combo->itemText(i);
        else if (const auto *tabs = qobject_cast<const QTabWidget *>(widget))
            for (int i = 0; i < tabs->count(); ++i)
                texts << tabs->tabText(i);
    }
    texts.removeAll(QString());
    return texts;
}

QWidget *modalOtherThan(const QWidget *current)
{
    QWidget *modal = nullptr;
    const auto up = [&] {
        modal = QApplication::activeModalWidget();
        return modal && modal != current;
    };
    return QTest::qWaitFor(up, 5000) ? modal : nullptr;
}

// The button of the printer set-up that opens the dialog under test; "print" is the dialog's own.
QAbstractButton *opener(QWidget &setup, const QString &name)
{
    if (name == QLatin1String("print"))
        return setup.findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
    return setup.findChild<QAbstractButton *>(name);
}

} // namespace

class DialogTextsTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init() { unanswered_.texts.clear(); }
    void qtAloneLeavesEnglish();
    void dialogsSpeakFrench_data();
    void dialogsSpeakFrench();

private:
    // The texts of the dialog that `openerName` opens from the printer set-up (the set-up's own
    // without one); the printer prints into `pdfFile` when one is given.
    QStringList textsOfDialog(const QString &openerName, const QString &pdfFile = {});
    QStringList englishIn(const QStringList &texts) const;

    UnansweredTexts unanswered_;
};

void DialogTextsTest::initTestCase()
{
    QCOMPARE(QLocale().language(), QLocale::French);
    QCoreApplication::installTranslator(&unanswered_);
}

QStringList DialogTextsTest::textsOfDialog(const QString &openerName, const QString &pdfFile)
{
    QPrinter printer;
    if (!pdfFile.isEmpty())
        printer.setOutputFileName(pdfFile);
    QStringList texts;
    bool answered = false;
    QTimer::singleShot(0, [&] {
        QWidget *setup = modalOtherThan(nullptr);
        if (!setup)
            return;
        if (openerName.isEmpty()) {
            texts = textsOf(*setup);
        } else {
            QTimer::singleShot(0, [&] {
                if (QWidget *dialog = modalOtherThan(setup)) {
                    texts = textsOf(*dialog);
                    qobject_cast<QDialog *>(dialog)->reject();
                }
            });
            opener(*setup, openerName)->click();
        }
        qobject_cast<QDialog *>(setup)->reject();
        answered = true;
    });
    showPrinterSetup(printer, nullptr);
    [&] { QVERIFY2(answered, "the printer set-up did not come up"); }();
    return texts;
}

QStringList DialogTextsTest::englishIn(const QStringList &texts) const
{
    QStringList english;
    for (const QString &text : texts)
        if (unanswered_.texts.contains(text))
            english << text;
    return english;
}

// Without the program's own translation Qt's leaves the double-sided printing in English: the
// check below would see it.
void DialogTextsTest::qtAloneLeavesEnglish()
{
    QTranslator qtTexts;
    QVERIFY(qtTexts.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    QCoreApplication::installTranslator(&qtTexts);
    const QStringList english = englishIn(textsOfDialog({}));
    QCoreApplication::removeTranslator(&qtTexts);
    QVERIFY(english.contains(QStringLiteral("Double Sided Printing")));
    QVERIFY(english.contains(QStringLiteral("Long side binding")));
}

void DialogTextsTest::dialogsSpeakFrench_data()
{
    QTest::addColumn<QString>("openerName");
    QTest::addColumn<bool>("intoExistingFile");
    QTest::newRow("printer set-up") << QString() << false;
    QTest::newRow("printer properties") << QStringLiteral("properties") << false;
    QTest::newRow("choice of the PDF file") << QStringLiteral("fileBrowser") << false;
    QTest::newRow("question before overwriting a PDF file") << QStringLiteral("print") << true;
}

void DialogTextsTest::dialogsSpeakFrench()
{
    QFETCH(QString, openerName);
    QFETCH(bool, intoExistingFile);
    static const bool installed = (installTranslations(), true);
    Q_UNUSED(installed);

    QTemporaryDir folder;
    QString pdfFile;
    if (intoExistingFile) {
        pdfFile = folder.filePath(QStringLiteral("classification.pdf"));
        QFile file(pdfFile);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    const QStringList texts = textsOfDialog(openerName, pdfFile);
    QVERIFY2(texts.size() > 2, qPrintable(texts.join(QLatin1String(" | "))));
    const QStringList english = englishIn(texts);
    QVERIFY2(english.isEmpty(), qPrintable(english.join(QLatin1String(" | "))));
}

QTEST_MAIN(DialogTextsTest)
#include "tst_dialog_texts.moc"

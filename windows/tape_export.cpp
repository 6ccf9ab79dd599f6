// SPDX-FileCopyrightText: 2026 The Kelvo's Calculator developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A tape file is written beside its final name and renamed over it only once
// complete, so a failed save never leaves half a tape behind.
#include "windows/tape_export.h"

#include "windows/tape_document.h"
#include "windows/tape_log.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

#include <memory>

namespace kelvo {
namespace {

// The tape as printed (its fonts, colours and underlines), on pages without
// the page numbers a printout gets, so the PDF's text is the tape's text.
QByteArray TapePdf(const TapeLog& log, const QFont& font) {
    QBuffer bytes;
    bytes.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&bytes);
        pdf.setTitle("Calculator - Tape");
        pdf.setCreator("Kelvo's Calculator");
        pdf.setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
        const std::unique_ptr<QTextDocument> pages = TapeDocument(log, font);
        pages->documentLayout()->setPaintDevice(&pdf);
        pages->setPageSize(QSizeF(pdf.width(), pdf.height()));
        pages->print(&pdf);
    }
    return bytes.data();
}

QByteArray TapeTextFile(const TapeLog& log) {
    QString text;
    for (const QString& line : TapeLines(log.Text())) text += line + '\n';
    return text.toUtf8();
}

}  // namespace

QStringList TapeLines(const QString& shownText) { return shownText.split('\n', Qt::SkipEmptyParts); }

QString SaveTape(const TapeLog& log, const QFont& font, const QString& fileName) {
    const QByteArray bytes =
        fileName.endsWith(".pdf", Qt::CaseInsensitive) ? TapePdf(log, font) : TapeTextFile(log);
    // Unbuffered, so that every short write is seen here: a buffered file
    // flushed by commit() can lose the end of the text (a full disk, a size
    // limit) and still be renamed over the old file.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return file.errorString();
    for (qint64 written = 0; written < bytes.size();) {
        const qint64 n = file.write(bytes.constData() + written, bytes.size() - written);
        if (n <= 0) return file.errorString();  // the temporary file goes with `file`
        written += n;
    }
    if (!file.commit()) return file.errorString();
    return {};
}

}  // namespace kelvo

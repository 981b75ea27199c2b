// SPDX-License-Identifier: GPL-3.0-or-later
#include "text/TextContent.h"

#include <QPlainTextEdit>
#include <QTextDocument>

// Paragraph breaks come out of toRawText as U+2029 and are turned into line feeds; soft breaks
// (U+2028) stay as they are.
QString ContentOf(const QPlainTextEdit &box) {
    QString content = box.document()->toRawText();
    content.replace(QChar::ParagraphSeparator, u'\n');
    return content;
}

// Cheap for any size of text.
bool IsContentEmpty(const QPlainTextEdit &box) {
    return box.document()->isEmpty();
}

/*
 * Copies a parsed rich-text document into a QTextDocument: one block per paragraph, carrying its
 * alignment, and one formatted insert per run. Every run starts from the base font and then
 * applies its own weight, style, size and colour.
 */
#include "viewers/ui/rich_text_view.h"

#include <QColor>
#include <QFont>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

namespace tvx {

namespace {

Qt::Alignment AlignmentOf(RichTextAlign align)
{
    switch (align) {
    case RichTextAlign::Center: return Qt::AlignHCenter;
    case RichTextAlign::Right: return Qt::AlignRight;
    case RichTextAlign::Justify: return Qt::AlignJustify;
    case RichTextAlign::Left: break;
    }
    return Qt::AlignLeft;
}

QTextCharFormat CharFormatOf(const RichTextFormat& f, const QFont& base)
{
    QTextCharFormat format;
    format.setFont(base);
    format.setFontWeight(f.bold ? QFont::Bold : QFont::Normal);
    format.setFontItalic(f.italic);
    format.setFontUnderline(f.underline);
    format.setFontStrikeOut(f.strike);
    // The size is given in half points, so 24 becomes 12 pt. Zero or less keeps the base font's
    // size.
    if (f.halfPoints > 0) format.setFontPointSize(f.halfPoints / 2.0);
    if (f.hasColor) format.setForeground(QColor::fromRgb(f.color));
    return format;
}

} // namespace

void FillTextDocument(QTextDocument& target, const RichTextDocument& source, const QFont& base)
{
    target.clear();
    target.setDefaultFont(base);
    QTextCursor cursor(&target);
    // A single edit block makes the whole fill one undo step.
    cursor.beginEditBlock();
    bool first = true;
    for (const RichTextParagraph& paragraph : source.paragraphs) {
        QTextBlockFormat block;
        block.setAlignment(AlignmentOf(paragraph.align));
        // The first paragraph reuses the block that the cleared document already has, so the text
        // does not begin with an empty line.
        if (first) cursor.setBlockFormat(block);
        else cursor.insertBlock(block);
        first = false;
        for (const RichTextRun& run : paragraph.runs)
            cursor.insertText(QString::fromStdU16String(run.text), CharFormatOf(run.format, base));
    }
    cursor.endEditBlock();
}

} // namespace tvx

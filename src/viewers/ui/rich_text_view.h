#pragma once
// Turns a read Rich Text document into the formatted text of a QTextDocument.

#include "viewers/rich_text.h"

class QFont;
class QTextDocument;

namespace tvx {

// Replaces the document's content; `base` is the font of text without a size of its own.
void FillTextDocument(QTextDocument& target, const RichTextDocument& source, const QFont& base);

} // namespace tvx

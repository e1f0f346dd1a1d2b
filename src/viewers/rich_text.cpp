#include "viewers/rich_text.h"

#include "platform/code_pages.h"

#include <algorithm>
#include <array>
#include <map>
#include <optional>

namespace tvx {

namespace {

enum class Destination { Text, Skip, FontTable, ColorTable };

// OpenGroup copies the top state, so a group starts with its parent's settings and drops its own
// changes when it closes.
struct GroupState {
    Destination destination = Destination::Text;
    RichTextFormat format; // colour as given by \cf; resolved when text is added
    int colorIndex = 0;
    int font = -1;
    int unicodeSkip = 1;
    RichTextAlign align = RichTextAlign::Left;
};

struct ControlWord {
    std::string_view name; // letters only; a control symbol has one non-letter
    bool hasParam = false;
    int32_t param = 0;
};

// Code pages of the font character sets Windows writes into font tables.
std::optional<uint32_t> CodePageOfCharset(int charset)
{
    static constexpr std::array<std::pair<int, uint32_t>, 17> kTable{{
        {0, 1252}, {2, 1252}, {77, 10000}, {128, 932}, {129, 949}, {130, 1361},
        {134, 936}, {136, 950}, {161, 1253}, {162, 1254}, {163, 1258}, {177, 1255},
        {178, 1256}, {186, 1257}, {204, 1251}, {222, 874}, {238, 1250},
    }};
    for (const auto& [set, page] : kTable)
        if (set == charset) return page;
    return std::nullopt;
}

// Destinations whose text is not part of the document.
bool IsSkippedDestination(std::string_view word)
{
    static constexpr std::string_view kWords[] = {
        "stylesheet", "info", "pict", "object", "header", "headerl", "headerr", "headerf",
        "footer", "footerl", "footerr", "footerf", "footnote", "fldinst", "listtable",
        "listoverridetable", "revtbl", "rsidtbl", "generator", "xmlnstbl", "themedata",
        "colorschememapping", "latentstyles", "datastore", "pgdsctbl", "filetbl", "private",
        "annotation", "atnid", "atnauthor", "nonshppict", "template", "userprops",
        "ftnsep", "ftnsepc", "aftnsep", "aftnsepc", "pn", "pntext", "listtext", "bkmkstart",
        "bkmkend", "objdata", "comment", "author", "title", "subject", "keywords",
        "operator", "company", "doccomm",
    };
    return std::find(std::begin(kWords), std::end(kWords), word) != std::end(kWords);
}

bool IsUnderlineOn(std::string_view word)
{
    static constexpr std::string_view kWords[] = {
        "ul", "uld", "uldash", "uldashd", "uldashdd", "uldb", "ulhwave", "ulldash", "ulth",
        "ulthd", "ulthdash", "ulthdashd", "ulthdashdd", "ulthldash", "ululdbwave", "ulw", "ulwave",
    };
    return std::find(std::begin(kWords), std::end(kWords), word) != std::end(kWords);
}

char16_t SpecialCharacter(std::string_view word)
{
    static constexpr std::pair<std::string_view, char16_t> kChars[] = {
        {"tab", u'\t'},       {"cell", u'\t'},       {"nestcell", u'\t'},    {"line", u'\u2028'},
        {"emdash", u'\u2014'}, {"endash", u'\u2013'}, {"bullet", u'\u2022'},  {"lquote", u'\u2018'},
        {"rquote", u'\u2019'}, {"ldblquote", u'\u201C'}, {"rdblquote", u'\u201D'},
        {"emspace", u'\u2003'}, {"enspace", u'\u2002'}, {"qmspace", u'\u2005'},
        {"zwj", u'\u200D'},    {"zwnj", u'\u200C'},
    };
    for (const auto& [name, ch] : kChars)
        if (name == word) return ch;
    // Returning 0 means no special character, which lets DocumentWord use the result directly as
    // its test.
    return 0;
}

int HexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

class Reader {
public:
    explicit Reader(std::string_view bytes) : in_(bytes) {}

    RichTextDocument Read()
    {
        // The bottom state applies outside any group, and CloseGroup never pops it.
        stack_.push_back(GroupState{});
        while (pos_ < in_.size()) {
            const char c = in_[pos_++];
            if (c == '{') OpenGroup();
            else if (c == '}') {
                if (CloseGroup()) break; // the document's own group ended
            } else if (c == '\\') ControlWordOrSymbol();
            else if (c == '\r' || c == '\n') continue;
            else if (SkipFallback()) continue;
            else Text(static_cast<uint8_t>(c));
        }
        // This keeps a last paragraph that has no mark. It also runs when the input ends with
        // groups still open.
        EndParagraph(false);
        return std::move(doc_);
    }

private:
    GroupState& State() { return stack_.back(); }

    void OpenGroup()
    {
        FlushBytes();
        pendingSkip_ = 0;
        ++depth_;
        // Past the cap, the group reuses the top state. Its changes then outlive it, because
        // closing it only decrements sharedDepth_.
        if (stack_.size() < kRichTextMaxDepth) stack_.push_back(stack_.back());
        else ++sharedDepth_;
    }

    // True when the outermost group closed.
    bool CloseGroup()
    {
        FlushBytes();
        pendingSkip_ = 0;
        if (depth_ == 0) return false; // a stray brace
        --depth_;
        if (sharedDepth_ > 0) --sharedDepth_;
        else if (stack_.size() > 1) {
            // The last colour entry may end at the brace without a ';'.
            if (State().destination == Destination::ColorTable) EndColorEntry(false);
            stack_.pop_back();
        }
        // Returning true stops Read, so bytes after the document's closing brace are ignored.
        return depth_ == 0;
    }

    ControlWord ReadControlWord()
    {
        ControlWord word;
        const size_t start = pos_;
        while (pos_ < in_.size() && IsLetter(in_[pos_]))
            ++pos_;
        word.name = in_.substr(start, pos_ - start);
        bool negative = false;
        // A '-' is a sign only when a digit follows; otherwise it is left to be read as text.
        if (pos_ + 1 < in_.size() && in_[pos_] == '-' && IsDigit(in_[pos_ + 1])) {
            negative = true;
            ++pos_;
        }
        int64_t value = 0;
        while (pos_ < in_.size() && IsDigit(in_[pos_])) {
            word.hasParam = true;
            // The value is capped while reading, so a long digit string cannot overflow. For
            // example, \fs99999999999 gives 2147483647, which the \fs clamp then cuts to 3276.
            value = std::min<int64_t>(value * 10 + (in_[pos_] - '0'), INT32_MAX);
            ++pos_;
        }
        word.param = static_cast<int32_t>(negative ? -value : value);
        // One space after a control word is its delimiter, not text.
        if (pos_ < in_.size() && in_[pos_] == ' ') ++pos_;
        return word;
    }

    void ControlWordOrSymbol()
    {
        if (pos_ >= in_.size()) return;
        if (!IsLetter(in_[pos_])) {
            ControlSymbol(in_[pos_++]);
            return;
        }
        const ControlWord word = ReadControlWord();
        // \bin's data is skipped in every destination, also as a fallback character.
        if (word.name == "bin") {
            // A negative count skips nothing, and the skip never moves pos_ past the end.
            pos_ += std::min<size_t>(static_cast<size_t>(std::max(word.param, 0)), in_.size() - pos_);
            return;
        }
        if (SkipFallback()) return;
        Word(word);
    }

    void ControlSymbol(char c)
    {
        if (c == '\'') {
            // With a non-hex second character, the single digit is the value. For example, \'4z
            // gives byte 0x04, which Text drops, and 'z' is then read as text.
            int high = pos_ < in_.size() ? HexValue(in_[pos_]) : -1;
            if (high < 0) return;
            ++pos_;
            int low = pos_ < in_.size() ? HexValue(in_[pos_]) : -1;
            int value = high;
            if (low >= 0) {
                ++pos_;
                value = high * 16 + low;
            }
            if (SkipFallback()) return;
            Text(static_cast<uint8_t>(value));
            return;
        }
        if (SkipFallback()) return;
        switch (c) {
        // Escaped delimiters go through Text as bytes, so they join the pending bytes.
        case '\\': case '{': case '}': Text(static_cast<uint8_t>(c)); break;
        case '~': Character(u'\u00A0'); break;
        case '_': Character(u'\u2011'); break;
        // After \*, Word, Text and Character ignore everything in this group until it closes.
        case '*': State().destination = Destination::Skip; break;
        case '\r': case '\n': EndParagraph(true); break;
        default: break; // optional hyphen, index entries
        }
    }

    void Word(const ControlWord& w)
    {
        GroupState& s = State();
        const std::string_view n = w.name;
        // Inside a skipped destination, even fonttbl and colortbl are ignored.
        if (s.destination == Destination::Skip) return;
        if (n == "fonttbl") s.destination = Destination::FontTable;
        else if (n == "colortbl") {
            s.destination = Destination::ColorTable;
            colorStarted_ = false;
        } else if (IsSkippedDestination(n)) s.destination = Destination::Skip;
        else if (s.destination == Destination::FontTable) FontTableWord(w);
        else if (s.destination == Destination::ColorTable) ColorWord(w);
        else DocumentWord(w);
    }

    void FontTableWord(const ControlWord& w)
    {
        // \fN names the font that the following \fcharset and \cpg describe. Whichever of those
        // two comes later wins.
        if (w.name == "f") tableFont_ = w.param;
        else if (w.name == "fcharset") {
            if (auto page = CodePageOfCharset(w.param)) fontPages_[tableFont_] = *page;
        } else if (w.name == "cpg" && w.param > 0) fontPages_[tableFont_] = static_cast<uint32_t>(w.param);
    }

    void ColorWord(const ControlWord& w)
    {
        // Components are clamped to 0 to 255 and packed as 0xRRGGBB. For example, \red255\green128
        // gives 0xFF8000.
        const int value = std::clamp(w.param, 0, 255);
        if (w.name == "red") colorBeingRead_ = (colorBeingRead_ & 0x00FFFF) | (value << 16);
        else if (w.name == "green") colorBeingRead_ = (colorBeingRead_ & 0xFF00FF) | (value << 8);
        else if (w.name == "blue") colorBeingRead_ = (colorBeingRead_ & 0xFFFF00) | value;
        else return;
        colorStarted_ = true;
    }

    // A ';' ends an entry; an entry without colour words is the automatic colour.
    void EndColorEntry(bool semicolon)
    {
        // A ';' with no colour words stores an automatic (nullopt) entry. A group end with no
        // colour words stores nothing.
        if (semicolon || colorStarted_)
            colors_.push_back(colorStarted_ ? std::optional<uint32_t>(colorBeingRead_) : std::nullopt);
        colorStarted_ = false;
        colorBeingRead_ = 0;
    }

    void DocumentWord(const ControlWord& w)
    {
        GroupState& s = State();
        const std::string_view n = w.name;
        // A toggle without a parameter turns on; \b0 turns it off, and any other number turns it
        // on.
        const bool on = !w.hasParam || w.param != 0;
        if (n == "par" || n == "sect" || n == "page" || n == "row") EndParagraph(true);
        else if (char16_t ch = SpecialCharacter(n)) Character(ch);
        else if (n == "u") {
            Character(static_cast<char16_t>(static_cast<uint16_t>(w.param)));
            // The next unicodeSkip bytes, \'hh escapes or control words are fallback and are
            // skipped.
            pendingSkip_ = s.unicodeSkip;
        } else if (n == "uc") s.unicodeSkip = std::clamp(w.param, 0, 0xFFFF);
        else if (n == "b" || n == "i" || n == "strike" || n == "striked" || n == "ul" || n == "ulnone" ||
                 IsUnderlineOn(n) || n == "fs" || n == "cf" || n == "plain") {
            // Bytes are flushed before the change, so text already gathered keeps the old format.
            FlushBytes();
            if (n == "b") s.format.bold = on;
            else if (n == "i") s.format.italic = on;
            else if (n == "strike" || n == "striked") s.format.strike = on;
            else if (n == "ulnone") s.format.underline = false;
            else if (IsUnderlineOn(n)) s.format.underline = on;
            else if (n == "fs") s.format.halfPoints = w.hasParam ? std::clamp(w.param, 2, 3276) : 0;
            else if (n == "cf") s.colorIndex = std::max(w.param, 0);
            else if (n == "plain") {
                // \plain resets format, colour and font to \deff, but keeps alignment and
                // unicodeSkip.
                s.format = RichTextFormat{};
                s.colorIndex = 0;
                s.font = defaultFont_;
            }
        } else if (n == "f") {
            // The code page may change with the font, so earlier bytes are decoded under the old
            // font first.
            FlushBytes();
            s.font = w.param;
        } else if (n == "deff") {
            defaultFont_ = w.param;
            s.font = w.param;
        } else if (n == "pard") s.align = RichTextAlign::Left;
        else if (n == "ql") s.align = RichTextAlign::Left;
        else if (n == "qc") s.align = RichTextAlign::Center;
        else if (n == "qr") s.align = RichTextAlign::Right;
        else if (n == "qj") s.align = RichTextAlign::Justify;
        else if (n == "ansi") documentPage_ = 1252;
        else if (n == "mac") documentPage_ = 10000;
        else if (n == "pc") documentPage_ = 437;
        else if (n == "pca") documentPage_ = 850;
        else if (n == "ansicpg" && w.param > 0) documentPage_ = static_cast<uint32_t>(w.param);
    }

    // The characters after \uN that stand in for it in older readers.
    bool SkipFallback()
    {
        if (pendingSkip_ == 0) return false;
        --pendingSkip_;
        return true;
    }

    void Text(uint8_t byte)
    {
        GroupState& s = State();
        if (s.destination == Destination::ColorTable) {
            // In the colour table, the only text that counts is ';', which ends an entry.
            if (byte == ';') EndColorEntry(true);
            return;
        }
        if (s.destination != Destination::Text) return;
        if (byte == '\t') {
            Character(u'\t');
            return;
        }
        if (byte < 0x20) return;
        // Bytes stay undecoded until a flush, so a double-byte character written as two \'hh
        // escapes decodes as one character.
        bytes_.push_back(static_cast<char>(byte));
    }

    void Character(char16_t ch)
    {
        if (State().destination != Destination::Text) return;
        FlushBytes();
        Append(std::u16string_view(&ch, 1));
    }

    uint32_t CurrentCodePage() const
    {
        // A font's own code page wins. A font missing from the table, or -1 before any \f, uses
        // documentPage_.
        auto found = fontPages_.find(stack_.back().font);
        return found != fontPages_.end() ? found->second : documentPage_;
    }

    void FlushBytes()
    {
        if (bytes_.empty()) return;
        // All-ASCII bytes skip the conversion and are widened one by one.
        const bool ascii = std::all_of(bytes_.begin(), bytes_.end(),
                                       [](char c) { return static_cast<uint8_t>(c) < 0x80; });
        if (ascii) {
            Append(std::u16string(bytes_.begin(), bytes_.end()));
        } else {
            auto text = platform::DecodeCodePage(bytes_, CurrentCodePage());
            // If the chosen code page fails, 1252 is tried; if that also fails, the bytes are
            // dropped.
            if (!text) text = platform::DecodeCodePage(bytes_, 1252);
            if (text) Append(*text);
        }
        bytes_.clear();
    }

    RichTextFormat ResolvedFormat() const
    {
        const GroupState& s = stack_.back();
        RichTextFormat format = s.format;
        const size_t index = static_cast<size_t>(s.colorIndex);
        // A \cf past the table's end, or one naming an automatic entry, leaves hasColor false.
        if (index < colors_.size() && colors_[index]) {
            format.hasColor = true;
            format.color = *colors_[index];
        }
        return format;
    }

    void Append(std::u16string_view text)
    {
        if (text.empty()) return;
        const RichTextFormat format = ResolvedFormat();
        // Alignment is set on every append, so an unmarked paragraph ends with the alignment of
        // its last text.
        paragraph_.align = State().align;
        auto& runs = paragraph_.runs;
        // Adjacent text with an equal resolved format merges into one run.
        if (runs.empty() || !(runs.back().format == format)) runs.push_back(RichTextRun{{}, format});
        runs.back().text += text;
    }

    // `mark`: a paragraph mark. At the end (no mark) an empty last paragraph is dropped,
    // and a text cut off inside a left-out destination keeps what came before.
    void EndParagraph(bool mark)
    {
        FlushBytes();
        // A mark inside a left-out destination does not end the document's paragraph.
        if (mark && State().destination != Destination::Text) return;
        // Only the final, unmarked paragraph is dropped when empty, so \par\par still yields an
        // empty paragraph.
        if (!mark && paragraph_.runs.empty()) return;
        // A paragraph takes the alignment in force at its mark (or at its last text).
        if (mark) paragraph_.align = State().align;
        doc_.paragraphs.push_back(std::move(paragraph_));
        paragraph_ = RichTextParagraph{};
    }

    std::string_view in_;
    size_t pos_ = 0;
    std::vector<GroupState> stack_;
    size_t depth_ = 0;
    size_t sharedDepth_ = 0; // groups beyond kRichTextMaxDepth
    int pendingSkip_ = 0;
    std::string bytes_;      // text bytes not yet decoded
    // This starts at 1252 and is changed by \ansi, \mac, \pc, \pca and \ansicpgN.
    uint32_t documentPage_ = 1252;
    int defaultFont_ = -1;
    int tableFont_ = -1;
    // Maps a font number to its code page, from \fcharset or \cpg.
    std::map<int, uint32_t> fontPages_;
    // Colour table entries in order, with nullopt for an automatic entry; \cfN indexes this.
    std::vector<std::optional<uint32_t>> colors_;
    uint32_t colorBeingRead_ = 0;
    bool colorStarted_ = false;
    RichTextParagraph paragraph_;
    RichTextDocument doc_;
};

} // namespace

std::u16string RichTextDocument::PlainText() const
{
    std::u16string text;
    for (size_t i = 0; i < paragraphs.size(); ++i) {
        // '\n' goes only between paragraphs, never after the last one.
        if (i > 0) text += u'\n';
        for (const RichTextRun& run : paragraphs[i].runs)
            text += run.text;
    }
    return text;
}

RichTextDocument ReadRichText(std::string_view bytes)
{
    return Reader(bytes).Read();
}

} // namespace tvx

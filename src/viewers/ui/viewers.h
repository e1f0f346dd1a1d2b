#pragma once
// What the main window shows of the selected candidate: a one-line summary in the
// status bar, and the text peek or the picture in the image area.

#include "rename/rename_texts.h"

#include <QObject>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>

class QFrame;
class QGridLayout;
class QLabel;
class QWidget;

namespace tvx {

class TImageView;
class TNrvFileListViewW;
class TTextPeek;

struct ViewerWiring {
    QWidget* window = nullptr;
    TNrvFileListViewW* candidates = nullptr;
    QWidget* area = nullptr; // the image area
    QGridLayout* areaLayout = nullptr;
    QLabel* img = nullptr;
    QFrame* marker = nullptr;
    // Flag byte 1 holds "Enable Image View" (bit 4) and "Enable Text Peek" (bit 5).
    uint8_t* optionFlags = nullptr;
    std::function<void(int panel, const QString&)> setStatus;
    std::function<void()> updateLabel;
    std::function<bool()> fitInScreen;
    std::function<bool()> stayOnTop;
    std::function<void(const QString& text, const QString& caption)> showMessage;
    TextLookup lookup;
};

class TViewers : public QObject {
    Q_OBJECT
public:
    static constexpr uint8_t kImageViewBit = 0x10;
    static constexpr uint8_t kTextPeekBit = 0x20;

    explicit TViewers(ViewerWiring wiring, QObject* parent = nullptr);
    ~TViewers() override;

    // The candidate list's selection handler: -1 when nothing is selected.
    void ShowSelection(int index);
    // Hides and forgets what the peek and the image view show, and empties the status.
    void Reset();

    // Options; switching one on or off shows the selected entry again at once.
    bool TextPeekEnabled() const;
    void SetTextPeekEnabled(bool on);
    bool ImageViewEnabled() const;
    void SetImageViewEnabled(bool on);
    QString PeekExtensions() const { return peekExtensions_; }
    // ";"-separated; kDefaultPeekExtensions until set.
    void SetPeekExtensions(const QString& extensions);
    int DefaultEncoding() const;
    void SetDefaultEncoding(int codePage);
    void SetTextLookup(TextLookup lookup);

    TTextPeek& Peek() const { return *peek_; }
    TImageView& Image() const { return *image_; }

private:
    void SetOption(uint8_t bit, bool on);
    QString SummaryText(int index) const;
    void UpdateLabel();

    ViewerWiring w_;
    TTextPeek* peek_;
    TImageView* image_;
    QString peekExtensions_;
};

} // namespace tvx

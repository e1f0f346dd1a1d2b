#pragma once
// The text peek: the beginning of a selected text file, decoded in a detected (or
// chosen) encoding, in a read-only view over the image area; the marker beside the
// folder bar tells whether the whole file is shown and loads the rest on a click.

#include "rename/rename_texts.h"
#include "viewers/encoding.h"

#include <QColor>
#include <QObject>
#include <QString>

#include <functional>

class QFrame;
class QGridLayout;
class QMenu;
class QTextEdit;
class QWidget;

namespace tvx {

class TTextPeek : public QObject {
    Q_OBJECT
public:
    // Marker colours: cut at the first look (with the hand pointer), whole, cut at the
    // maximum, nothing shown.
    static const QColor kMarkerCut, kMarkerWhole, kMarkerMaximum, kMarkerNone;

    struct Wiring {
        QWidget* area = nullptr;        // the image area the view lies over
        QGridLayout* areaLayout = nullptr;
        QFrame* marker = nullptr;       // shpTrunc
        std::function<void(const QString&)> setStatus; // the panel beside the summary
        TextLookup lookup;
    };

    explicit TTextPeek(Wiring wiring, QObject* parent = nullptr);

    // The selected file the marker and "Reload As" read again; size as the list knows it.
    void SetSelected(const QString& path, uint64_t size);
    int DefaultEncoding() const { return defaultEncoding_; }
    void SetDefaultEncoding(int codePage) { defaultEncoding_ = codePage; }
    void SetTextLookup(TextLookup lookup);

    // Reads min(limit, 256 KB) bytes, decodes them (0 or -1: detect), shows them and
    // writes the status. False, with the peek cleared, when the file cannot be read.
    bool PeekText(const QString& path, int encoding, int64_t limit);
    // Reads the selected file again, whole up to 256 KB (0: detect).
    bool ReloadPeek(int encoding);
    // Shows the first look of the selected file; false when there is nothing to show.
    bool ShowFirstLook();
    // Hides and empties the view, the status and the marker.
    void Clear();
    // Only the view's text, before a new selection is shown.
    void ClearText();

    int CurrentEncoding() const { return currentEncoding_; }
    bool IsShowing() const;
    QTextEdit* View() const { return view_; }
    QColor MarkerColor() const { return markerColor_; }
    // The context menu, prepared for the text shown (built on first use).
    QMenu* PreparedMenu();
    // The marker's click: the rest of a file cut at the first look.
    void MarkerClicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void EnsureView();
    void BuildMenu();
    void ApplyMenuTexts();
    void PaintMarker(const QColor& color, bool hand);
    QString Text(int id, const char16_t* innate) const;

    Wiring w_;
    QTextEdit* view_ = nullptr;
    QMenu* menu_ = nullptr;
    QString path_;
    uint64_t size_ = 0;
    int currentEncoding_ = encoding::kNone;
    int defaultEncoding_ = 0;
    QColor markerColor_;
};

} // namespace tvx

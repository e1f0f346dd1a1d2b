#pragma once
// The right-hand page control with the three rename pages and the Preview page.

class QAbstractButton;
class QAction;
class QBoxLayout;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QToolButton;
class QVBoxLayout;
class QWidget;

namespace tvx {

class ActionRegistry;

enum PageIndex : int { kPageCommon = 0, kPageSequential = 1, kPageCond1 = 2, kPagePreview = 3 };

struct RenamePageControls {
    QTabWidget* pc = nullptr;
    QWidget* tsCommon = nullptr;
    QWidget* tsSequential = nullptr;
    QWidget* tsCond1 = nullptr;
    QWidget* tsPreview = nullptr;

    // Shared by "Common" and "Sequential"; lives on the page shown.
    QWidget* pnlControls = nullptr;
    QGridLayout* controlsGrid = nullptr;
    QLabel* lblFrom = nullptr;
    QLabel* lblTo = nullptr;
    QComboBox* cbxFrom = nullptr;
    QComboBox* cbxTo = nullptr;
    QToolButton* btnExchange = nullptr;

    // The image area; the image view and the text peek go into imageLayout.
    QWidget* pnlImage = nullptr;
    QGridLayout* imageLayout = nullptr;
    QLabel* img = nullptr;
    QLabel* lblResize = nullptr;

    QWidget* pnlCmnCtrls = nullptr;
    QLabel* lblFiles2 = nullptr;
    QLabel* lblFiles = nullptr;
    QPushButton* btnClearText = nullptr;
    QGroupBox* gbForAFile = nullptr;
    QLabel* lblScope = nullptr;
    QComboBox* cbxScope = nullptr;
    QLabel* lblRange = nullptr;
    QComboBox* cbxRange = nullptr;
    QCheckBox* chkCase = nullptr;
    QGroupBox* lblModeFrame = nullptr;
    QLabel* lblMode = nullptr;
    QPushButton* btnPreview = nullptr;
    QPushButton* btnRename = nullptr;
    QBoxLayout* renameHome = nullptr; // btnRename's own place on pnlCmnCtrls

    QWidget* pnlSeq = nullptr;
    QSpinBox* edtSN = nullptr; // edit and up-down in one control
    QSpinBox* edtBy = nullptr;
    QComboBox* cbxPreSuf = nullptr;
    QCheckBox* chkLeadingZeros = nullptr;

    QWidget* pnlCond1 = nullptr;
    QVBoxLayout* cond1Layout = nullptr;
    QLabel* lblCond1Replace = nullptr;
    QComboBox* cbxCond1 = nullptr;
    QSpinBox* edtCond1_ix = nullptr;
    QSpinBox* edtCond1_count = nullptr;
    QLabel* lblCond1Chars = nullptr;

    QLabel* lblPreview = nullptr;
    QWidget* previewHost = nullptr; // the preview list goes here
    QWidget* pnlPreview = nullptr;
    QBoxLayout* previewButtons = nullptr;
    QPushButton* btnPreviewReturn = nullptr;
    QCheckBox* chkAllOrNone = nullptr;
};

RenamePageControls BuildRenamePages(QWidget* parent, ActionRegistry& actions);

// A push button that runs an action and follows its text, enabled and visible states.
void BindButton(QAbstractButton* button, QAction* action);

} // namespace tvx

namespace tvx {
// "Leading" and "Trailing" need no index; "From Index" shows the index edit.
void Cond1PositionChanged(const RenamePageControls& controls);
} // namespace tvx

// The 3D view window: the view, a "Fit" button, "Save picture..." and
// Help. It stands beside the main window, never blocks it, and is closed and
// opened again as often as one likes.
#pragma once

#include "ui/view/ViewSettings.h"
#include "ui/view/ViewWidget.h"

#include <QString>
#include <QWidget>
#include <functional>

class QPushButton;

class CViewWindow : public QWidget {
    Q_OBJECT

public:
    explicit CViewWindow(QWidget* owner);

    CViewWidget* View() const { return m_view; }

    // Shows `operands` as they read now.
    void ShowOperands(const ViewOperands& operands);
    const ViewOperands& Operands() const { return m_operands; }

    // Takes the kept place, size and view; a place with too little of the
    // window on a screen is not taken (the window opens beside `owner`), a
    // size larger than the screen is cut to it.
    void ApplySettings(const ViewSettings& settings);
    ViewSettings CurrentSettings() const;

    // Writes the picture as the view shows it now: SVG when the name ends in
    // ".svg", else PNG. Returns why it failed, or an empty text.
    QString SavePictureTo(const QString& path) const;

    // Test seam: where "Save picture..." asks for the file name. An empty
    // answer saves nothing.
    using AskFileName = std::function<QString()>;
    void SetFileNameSource(AskFileName source);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void PlaceBeside(const QWidget& owner);
    void OnSavePicture();
    QString AskFileNameByDialog();

    CViewWidget* m_view = nullptr;
    QPushButton* m_fit = nullptr;
    QPushButton* m_save = nullptr;
    QPushButton* m_help = nullptr;
    ViewOperands m_operands;
    AskFileName m_fileNameSource;
};

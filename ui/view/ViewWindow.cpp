#include "ui/view/ViewWindow.h"

#include "platform/Help.h"
#include "platform/MessageBox.h"
#include "platform/WindowPlace.h"
#include "res/help/HelpTopics.h"
#include "ui/view/PictureFile.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

constexpr const char* kTitle = "3D view";
constexpr const char* kPngFilter = "PNG picture (*.png)";
constexpr const char* kSvgFilter = "SVG picture (*.svg)";
constexpr int kPercent = 100;
constexpr int kBesideGap = 16;

} // namespace

CViewWindow::CViewWindow(QWidget* owner) : QWidget(owner, Qt::Window) {
    setWindowTitle(QString::fromUtf8(kTitle));
    m_view = new CViewWidget(this);
    m_fit = new QPushButton(QStringLiteral("&Fit"), this);
    m_fit->setToolTip(QStringLiteral("Frame everything shown"));
    m_save = new QPushButton(QStringLiteral("&Save picture..."), this);
    m_save->setToolTip(QStringLiteral("Save the view as a PNG or SVG picture"));
    m_help = new QPushButton(QStringLiteral("&Help"), this);
    for (QPushButton* button : {m_fit, m_save, m_help}) {
        button->setAutoDefault(false);
    }

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_fit);
    buttons->addStretch(1);
    buttons->addWidget(m_save);
    buttons->addWidget(m_help);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_view, 1);
    layout->addLayout(buttons);

    connect(m_fit, &QPushButton::clicked, m_view, &CViewWidget::Fit);
    connect(m_save, &QPushButton::clicked, this, &CViewWindow::OnSavePicture);
    connect(m_help, &QPushButton::clicked, this, [] { tw::ShowHelp(res::kViewHelpContext); });
    m_fileNameSource = [this] { return AskFileNameByDialog(); };

    if (owner != nullptr) {
        PlaceBeside(*owner);
    }
    setFocusProxy(m_view);
}

void CViewWindow::PlaceBeside(const QWidget& owner) {
    // First shown to the right of the main window, else to its left, and
    // moved onto the main window's screen where neither fits. The frame is
    // not drawn yet: it is taken to be as thick as the main window's.
    adjustSize();
    const QRect ownerPlace = owner.frameGeometry();
    const QSize frame = size() + (ownerPlace.size() - owner.size());
    const QScreen* screen = owner.screen();
    if (screen == nullptr) {
        return;
    }
    const QRect area = screen->availableGeometry();
    QPoint wanted(ownerPlace.right() + kBesideGap, ownerPlace.top());
    if (wanted.x() + frame.width() > area.left() + area.width()) {
        const int left = ownerPlace.left() - kBesideGap - frame.width();
        if (left >= area.left()) {
            wanted.setX(left);
        }
    }
    move(tw::WithinArea(wanted, frame, area));
}

void CViewWindow::ShowOperands(const ViewOperands& operands) {
    m_operands = operands;
    m_view->SetScene(BuildScene(operands));
}

void CViewWindow::ApplySettings(const ViewSettings& settings) {
    ViewCamera camera;
    camera.SetAngles(static_cast<float>(settings.yaw), static_cast<float>(settings.pitch));
    camera.SetZoom(static_cast<float>(settings.zoom) / kPercent);
    m_view->SetCamera(camera);
    tw::TakeKeptPlace(*this, {settings.left, settings.top, settings.width, settings.height});
}

ViewSettings CViewWindow::CurrentSettings() const {
    ViewSettings settings;
    const tw::KeptPlace place = tw::PlaceOf(*this);
    settings.left = place.left;
    settings.top = place.top;
    settings.width = place.width;
    settings.height = place.height;
    const ViewCamera& camera = m_view->Camera();
    settings.yaw = qRound(camera.Yaw());
    settings.pitch = qRound(camera.Pitch());
    settings.zoom = qRound(camera.Zoom() * kPercent);
    return settings;
}

QString CViewWindow::SavePictureTo(const QString& path) const {
    SceneStyle style;
    style.font = m_view->font();
    return SavePicture(path, m_view->Scene(), m_view->Camera(), style, m_view->size(),
                       m_view->devicePixelRatioF());
}

void CViewWindow::SetFileNameSource(AskFileName source) {
    m_fileNameSource = std::move(source);
}

QString CViewWindow::AskFileNameByDialog() {
    // The suffix of the chosen type is added by the dialog before it asks
    // whether to replace a file of that name, so "pic" asks about an
    // existing "pic.png". Qt's own dialog is used: a platform's may ask
    // about the name as typed and have the suffix added after.
    const QString png = QString::fromUtf8(kPngFilter);
    const QString svg = QString::fromUtf8(kSvgFilter);
    QFileDialog dialog(this, QStringLiteral("Save picture"));
    dialog.setObjectName(QStringLiteral("savePictureDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({png, svg});
    dialog.setDefaultSuffix(QStringLiteral("png"));
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, svg](const QString& filter) {
        dialog.setDefaultSuffix(filter == svg ? QStringLiteral("svg") : QStringLiteral("png"));
    });
    dialog.selectFile(QStringLiteral("view.png"));
    if (dialog.exec() != QDialog::Accepted) {
        return {};
    }
    const QStringList chosen = dialog.selectedFiles();
    return chosen.isEmpty() ? QString() : chosen.constFirst();
}

void CViewWindow::OnSavePicture() {
    const QString path = m_fileNameSource ? m_fileNameSource() : QString();
    if (path.isEmpty()) {
        return;
    }
    const QString failure = SavePictureTo(path);
    if (!failure.isEmpty()) {
        tw::ShowMessageBox(QStringLiteral("Could not save the picture to ") + path +
                               QStringLiteral(": ") + failure,
                           0, this);
    }
}

void CViewWindow::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_Escape) {
        close();
        event->accept();
        return;
    }
    if (event->modifiers() == Qt::NoModifier && event->key() == Qt::Key_F1) {
        tw::ShowHelp(res::kViewHelpContext);
        event->accept();
        return;
    }
    QWidget::keyPressEvent(event);
}

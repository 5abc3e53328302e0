#include "ui/view/ViewWindow.h"

#include "platform/Help.h"
#include "platform/MessageBox.h"
#include "res/help/HelpTopics.h"
#include "ui/view/PictureFile.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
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

bool OnSomeScreen(const QRect& place) {
    const QList<QScreen*> screens = QGuiApplication::screens();
    return std::any_of(screens.begin(), screens.end(), [&](const QScreen* screen) {
        return screen->availableGeometry().intersects(place);
    });
}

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
        // First shown to the right of the main window.
        const QRect ownerPlace = owner->frameGeometry();
        move(ownerPlace.right() + kBesideGap, ownerPlace.top());
    }
    setFocusProxy(m_view);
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
    const QRect place(settings.left, settings.top, settings.width, settings.height);
    if (settings.width > 0 && settings.height > 0 && OnSomeScreen(place)) {
        resize(place.size().expandedTo(minimumSizeHint()));
        move(place.topLeft());
    }
}

ViewSettings CViewWindow::CurrentSettings() const {
    ViewSettings settings;
    const QPoint place = pos();
    settings.left = place.x();
    settings.top = place.y();
    settings.width = width();
    settings.height = height();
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
    QString filter;
    QString path = QFileDialog::getSaveFileName(
        this, QStringLiteral("Save picture"), QStringLiteral("view.png"),
        QString::fromUtf8(kPngFilter) + QStringLiteral(";;") + QString::fromUtf8(kSvgFilter),
        &filter);
    if (!path.isEmpty() && QFileInfo(path).suffix().isEmpty()) {
        path += filter == QString::fromUtf8(kSvgFilter) ? QStringLiteral(".svg")
                                                        : QStringLiteral(".png");
    }
    return path;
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

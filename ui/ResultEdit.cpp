#include "ui/ResultEdit.h"

#include "engine/EngineCode.h"
#include "engine/ResultForms.h"
#include "ui/KeptSelection.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QMenu>

namespace {

struct CopyAsItem {
    ResultForm form;
    const char* caption;
};

// The "Copy as" items in menu order; each caption is also the item's
// accessible name.
// clang-format off
constexpr CopyAsItem kCopyAsItems[] = {
    {ResultForm::Plain, "&Plain text"},
    {ResultForm::Csv,   "C&omma-separated"},
    {ResultForm::Json,  "Python or &JSON list"},
    {ResultForm::C,     "&C/C++ initialiser"},
    {ResultForm::Glsl,  "&GLSL (vec3/vec4/mat3, column-major)"},
    {ResultForm::Unity,   "&Unity C#"},
    {ResultForm::Unreal,  "U&nreal C++"},
    {ResultForm::Blender, "&Blender Python"},
    {ResultForm::ThreeJs, "&three.js"},
    {ResultForm::Eigen,   "&Eigen"},
    {ResultForm::Glm,     "G&LM"},
    {ResultForm::Numpy,   "nump&y"},
};

// The tools' items write syntax and argument order only.
constexpr const char* kEngineCodeTip =
    "The constructor of the Result's kind in this tool's argument order. The numbers stay in the "
    "frame they are in: Convert... on the Forms page changes frames.";
// clang-format on

} // namespace

CResultEdit::CResultEdit(QWidget* parent) : QLineEdit(parent) {
    setReadOnly(true);
}

QMenu* CResultEdit::CreateContextMenu() {
    QMenu* menu = createStandardContextMenu();
    menu->addSeparator();
    QMenu* copyAs = menu->addMenu(tr("Copy &as"));
    // A disabled item's tooltip is the only place that says why it is off.
    copyAs->setToolTipsVisible(true);
    const std::string result = text().toStdString();
    const ResultShape shape = ShapeOfText();
    for (const CopyAsItem& item : kCopyAsItems) {
        QAction* action = copyAs->addAction(tr(item.caption));
        const ResultCode code = FormatResultAs(result, item.form, shape);
        if (result.empty()) {
            action->setEnabled(false);
        } else if (!code.Ok()) {
            action->setEnabled(false);
            action->setToolTip(QString::fromStdString(code.refusal));
        } else {
            if (IsEngineCodeForm(item.form)) {
                action->setToolTip(tr(kEngineCodeTip));
            }
            // Written again from the box when chosen, so the clipboard gets
            // what the box holds then.
            connect(action, &QAction::triggered, this, [this, form = item.form] {
                const ResultCode chosen = FormatResultAs(text().toStdString(), form, ShapeOfText());
                if (chosen.Ok()) {
                    QGuiApplication::clipboard()->setText(QString::fromStdString(chosen.text));
                }
            });
        }
    }
    copyAs->menuAction()->setEnabled(!result.empty());
    return menu;
}

void CResultEdit::SetShape(const ResultShape& shape) {
    m_shape = shape;
    m_shapeText = text();
}

ResultShape CResultEdit::ShapeOfText() const {
    return text() == m_shapeText ? m_shape : ResultShape{};
}

void CResultEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu* menu = CreateContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void CResultEdit::focusOutEvent(QFocusEvent* event) {
    KeepSelectionThrough(*this, [this, event] { QLineEdit::focusOutEvent(event); });
}

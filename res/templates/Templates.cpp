#include "res/templates/Templates.h"

#include "res/templates/AboutTemplate.h"
#include "res/templates/ConvertTemplate.h"
#include "res/templates/CreditsTemplate.h"
#include "res/templates/FormsPageTemplate.h"
#include "res/templates/GeometryPageTemplate.h"
#include "res/templates/IdentifyTemplate.h"
#include "res/templates/MainWindowTemplate.h"
#include "res/templates/ReflectTemplate.h"
#include "res/templates/RotationPageTemplate.h"
#include "res/templates/ScalarPageTemplate.h"
#include "res/templates/VectorPageTemplate.h"

namespace res {
namespace {

constexpr const tw::DialogTemplate* kAll[] = {
    &about::kTemplate,      &mainwindow::kTemplate, &vectorpage::kTemplate,
    &scalarpage::kTemplate, &reflect::kTemplate,    &rotationpage::kTemplate,
    &credits::kTemplate,    &formspage::kTemplate,  &geometrypage::kTemplate,
    &convert::kTemplate,    &identify::kTemplate,
};

} // namespace

std::span<const tw::DialogTemplate* const> AllTemplates() {
    return kAll;
}

const tw::DialogTemplate* FindTemplate(int id) {
    for (const tw::DialogTemplate* dialogTemplate : kAll) {
        if (dialogTemplate->id == id) {
            return dialogTemplate;
        }
    }
    return nullptr;
}

} // namespace res

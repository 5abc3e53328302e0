// Makes the Qt widgets of a dialog template on a host widget.
#pragma once

#include "platform/ControlSet.h"
#include "platform/DialogTemplate.h"
#include "platform/DialogUnits.h"

class QFont;
class QWidget;

namespace tw {

// The font a template asks for (family and point size).
QFont TemplateFont(const DialogTemplate& dialogTemplate);

// Creates every row of `dialogTemplate` as a child of `host`, converting
// dialog units with `units`, sizes `host` to the template, sets its caption
// and chains the tab order in template order. Every control and the host get
// their accessible names (ControlRow::accessibleName, else the caption).
// Radio buttons are grouped from each kGroupStart row up to the next one (or
// the next non-radio row).
ControlSet BuildControls(const DialogTemplate& dialogTemplate, QWidget* host,
                         const DialogUnits& units);

// As above with the units of the template's font, which is set on `host`.
ControlSet BuildControls(const DialogTemplate& dialogTemplate, QWidget* host);

} // namespace tw

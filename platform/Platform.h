// Turnwise's thin layer over Qt 6 Widgets. It knows nothing of calculation.
//
// Overview (namespace tw):
// - DialogTemplate / ControlRow (DialogTemplate.h): a window as data. Each
//   row is one control: id, ControlKind, caption, x, y, width, height in
//   dialog units and ControlStyle flags. The tables live in res/templates/.
// - BuildControls (TemplateBuilder.h) makes the widgets of a template on a
//   host widget, converting dialog units with the font's base units
//   (DialogUnits: x * averageCharWidth / 4, y * height / 8), chaining the tab
//   order in template order. The result, a ControlSet, finds widgets by id
//   (Find, FindAs<T>) and can swap a row's widget for a specialised one
//   (Replace), keeping its place and tab position.
// - TemplateDialog (TemplateDialog.h) is the base of every window. Derive,
//   pass the template to the constructor, list the bindings in
//   DoDataExchange(DataExchange&) with Text, Radio, Check and Control, and
//   call UpdateData(true) to read the controls into the members or
//   UpdateData(false) to show the members. OnInitDialog runs the first
//   UpdateData(false); DoModal runs it and returns DialogResult::Ok or
//   ::Cancel. Button 1 runs OnOK (exchange, then close with Ok); Escape, the
//   close box and button 2 run OnCancel (close at once, no exchange). Enter
//   clicks the focused push button (not a picture button), else the
//   template's default button when it is enabled, else does nothing.
//   OnClicked(id, handler) wires a button; GetDlgItem(id) /
//   GetDlgItemAs<T>(id) find a control. CreateChild sets a dialog up as a
//   page inside another window.
// - ControlTips (ControlTips.h): one table {id, text, text when toggled}
//   gives a window's controls their tooltips and accessible descriptions,
//   both following the window's toggle. ControlSet::IdOf finds a control's
//   id and ControlSet::FocusFirstTabStop the first control Tab stops at.
// - SetMainWindow / MainWindow (MainWindow.h) name the window that boxes
//   opened without an owner, and the help window, belong to.
// - ShowMessageBox(text, helpId) (MessageBox.h): caption = application name,
//   warning icon, OK, and Help (and F1) opening topic 0x30000 + helpId when
//   helpId is nonzero. SetMessageBoxHook is the test seam.
// - ShowHelp(context) (Help.h) opens the help window at a topic of the table
//   installed with SetHelpTopics; the window belongs to the main window and
//   stays open when a box that opened it closes. SetHelpHook is the test seam.
// - ProfileStore / IniProfileStore (ProfileStore.h): GetProfileInt and
//   WriteProfileInt over an INI file read once and saved once, atomically,
//   by Commit; a failed save returns false and says why (FailureReason).
// - UpDownControl (UpDownControl.h): spin arrows attached to an edit box.
#pragma once

#include "platform/ControlSet.h"
#include "platform/ControlTips.h"
#include "platform/DataExchange.h"
#include "platform/DialogTemplate.h"
#include "platform/DialogUnits.h"
#include "platform/Help.h"
#include "platform/MainWindow.h"
#include "platform/MessageBox.h"
#include "platform/ProfileStore.h"
#include "platform/TemplateBuilder.h"
#include "platform/TemplateDialog.h"
#include "platform/UpDownControl.h"

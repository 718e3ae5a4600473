#pragma once
// What a screen reader is told of a dialog made from a template, for every such dialog alike.
// Internal to platform/ui.
//
// - The dialog reads as a dialog named by its caption, in the modal state. A notice (a dialog
//   whose only controls are texts, icons and push buttons) reads as an alert instead, whose
//   texts, its children in template order, a reader speaks as the alert's text when it opens
//   (with no description, which Orca would say after them again). Another dialog's
//   description is its heading (dialog_heading.h).
// - Each group box holds, in the accessible tree, the controls that lie inside its rectangle:
//   they become its widget children. Placement in the dialog's client coordinates is kept.
// - A control without a text of its own (an edit field, a drop-down list, a picture) is named
//   by the static text before it in template order (with no control that takes the focus
//   between them), else by the group box around it; either is its label in a label relation.
//   Buttons, check boxes and radio buttons keep their own texts as their names, and the group
//   box around them labels them.
// - Auto radio buttons read as radio buttons (Qt reports a checkable button that is not
//   auto-exclusive as a check box) and drop-down lists are named by their label (Qt's own names
//   a list by its entry on this platform). A list's entry is its read-only text (where Orca
//   finds a combo box's value) and its value; a new entry is told as the new text inserted and
//   the old removed. The dropped list is its child only while it is dropped.
//
//   ArrangeDialogForReaders(dialog);                 // once its controls exist
//   ExposeDialogToReaders(dialog, *dialogTemplate);  // once its frame exists
//   // Now: role Dialog, name "Meridex", state modal; the name field is named
//   // "Custom Location Name", labelled by that group box, and is its child.

#include "platform/ui/dialog/dialog_template.h"
#include "platform/ui/window/window_types.h"

void ArrangeDialogForReaders(HWND dialog);

void ExposeDialogToReaders(HWND dialog, const DialogTemplate& dialogTemplate);

// Whether the template is a notice: only static texts, icons and push buttons, one text at least.
bool IsNoticeTemplate(const DialogTemplate& dialogTemplate);

// Tells assistive technology that the notice is shown, so it speaks its texts.
void AnnounceDialogShown(HWND dialog);

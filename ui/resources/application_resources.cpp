/*
 * Joins the dialogs, strings, icon and help text, each defined in its own header or source, into
 * one constant table.
 */
#include "ui/resources/application_resources.h"

#include <span>

#include "ui/resources/about_box_template.h"
#include "ui/resources/help_text.h"
#include "ui/resources/main_dialog_template.h"
#include "ui/resources/main_icon.h"
#include "ui/resources/picture_chooser_template.h"
#include "ui/resources/repeat_progress_template.h"
#include "ui/resources/resource_ids.h"
#include "ui/resources/string_table.h"

namespace {

constexpr DialogResource DIALOGS[] = {
    {IDD_ABOUTBOX, &ABOUT_BOX_TEMPLATE},
    {IDD_MAIN_DIALOG, &MAIN_DIALOG_TEMPLATE},
    {IDD_REPEAT_PROGRESS, &REPEAT_PROGRESS_TEMPLATE},
    {IDD_PICTURE_CHOOSER, &PICTURE_CHOOSER_TEMPLATE},
};

}  // namespace

// The span views the single MAIN_ICON as an array of one; it needs only the address, not an
// initialized icon.
const ApplicationResources QUORVEL_RESOURCES = {DIALOGS, STRING_TABLE,
                                                   std::span<const IconResource>(&MAIN_ICON, 1), QUORVEL_HELP_TEXT};

/*
 * Answers whether the page may call a service command. The names are sorted at compile time into
 * one fixed table; ResolvedGrant::allows unpacks a request and passes it to command_allowed, which
 * checks where the request came from and then searches the table. Nothing here changes at run
 * time, so calls need no lock. Path and URL arguments are not looked at: being listed here says
 * nothing about which files or addresses a command may reach.
 */
#include "grant.h"

#include <algorithm>
#include <array>

namespace corvantis {
namespace {

// Nothing is denied by name: a command that is not here is refused.
constexpr std::array<std::string_view, 108> kCommands = [] {
  // The size must move with the list, here and in the declaration of kCommands. Too many names
  // fail to compile, but too few leave empty views at the end; two or more of those trip the
  // duplicate check below, while a single one would compile and stand in the table as an empty
  // name.
  std::array<std::string_view, 108> list = {
      // app (8)
      "plugin:app|bundle_type",
      "plugin:app|framework_version",
      "plugin:app|identifier",
      "plugin:app|name",
      "plugin:app|register_listener",
      "plugin:app|remove_listener",
      "plugin:app|supports_multiple_windows",
      "plugin:app|version",
      // dialog (3): no confirm, no ask
      "plugin:dialog|message",
      "plugin:dialog|open",
      "plugin:dialog|save",
      // event (4)
      "plugin:event|emit",
      "plugin:event|emit_to",
      "plugin:event|listen",
      "plugin:event|unlisten",
      // fs (10): nothing that writes text, removes, renames or copies
      "plugin:fs|exists",
      "plugin:fs|mkdir",
      "plugin:fs|open",
      "plugin:fs|read_dir",
      "plugin:fs|read_file",
      "plugin:fs|read_text_file",
      "plugin:fs|read_text_file_lines",
      "plugin:fs|read_text_file_lines_next",
      "plugin:fs|write",
      "plugin:fs|write_file",
      // image (5)
      "plugin:image|from_bytes",
      "plugin:image|from_path",
      "plugin:image|new",
      "plugin:image|rgba",
      "plugin:image|size",
      // menu (22)
      "plugin:menu|append",
      "plugin:menu|create_default",
      "plugin:menu|get",
      "plugin:menu|insert",
      "plugin:menu|is_checked",
      "plugin:menu|is_enabled",
      "plugin:menu|items",
      "plugin:menu|new",
      "plugin:menu|popup",
      "plugin:menu|prepend",
      "plugin:menu|remove",
      "plugin:menu|remove_at",
      "plugin:menu|set_accelerator",
      "plugin:menu|set_as_app_menu",
      "plugin:menu|set_as_help_menu_for_nsapp",
      "plugin:menu|set_as_window_menu",
      "plugin:menu|set_as_windows_menu_for_nsapp",
      "plugin:menu|set_checked",
      "plugin:menu|set_enabled",
      "plugin:menu|set_icon",
      "plugin:menu|set_text",
      "plugin:menu|text",
      // opener (2): no open_path
      "plugin:opener|open_url",
      "plugin:opener|reveal_item_in_dir",
      // path (8)
      "plugin:path|basename",
      "plugin:path|dirname",
      "plugin:path|extname",
      "plugin:path|is_absolute",
      "plugin:path|join",
      "plugin:path|normalize",
      "plugin:path|resolve",
      "plugin:path|resolve_directory",
      // resources (1)
      "plugin:resources|close",
      // shell (1): opening only, never running programs
      "plugin:shell|open",
      // tray (12)
      "plugin:tray|get_by_id",
      "plugin:tray|new",
      "plugin:tray|remove_by_id",
      "plugin:tray|set_icon",
      "plugin:tray|set_icon_as_template",
      "plugin:tray|set_icon_with_as_template",
      "plugin:tray|set_menu",
      "plugin:tray|set_show_menu_on_left_click",
      "plugin:tray|set_temp_dir_path",
      "plugin:tray|set_title",
      "plugin:tray|set_tooltip",
      "plugin:tray|set_visible",
      // webview (4)
      "plugin:webview|get_all_webviews",
      "plugin:webview|internal_toggle_devtools",
      "plugin:webview|webview_position",
      "plugin:webview|webview_size",
      // window (28): queries only, apart from the maximise toggle
      "plugin:window|activity_name",
      "plugin:window|available_monitors",
      "plugin:window|current_monitor",
      "plugin:window|cursor_position",
      "plugin:window|get_all_windows",
      "plugin:window|inner_position",
      "plugin:window|inner_size",
      "plugin:window|internal_toggle_maximize",
      "plugin:window|is_always_on_top",
      "plugin:window|is_closable",
      "plugin:window|is_decorated",
      "plugin:window|is_enabled",
      "plugin:window|is_focused",
      "plugin:window|is_fullscreen",
      "plugin:window|is_maximizable",
      "plugin:window|is_maximized",
      "plugin:window|is_minimizable",
      "plugin:window|is_minimized",
      "plugin:window|is_resizable",
      "plugin:window|is_visible",
      "plugin:window|monitor_from_point",
      "plugin:window|outer_position",
      "plugin:window|outer_size",
      "plugin:window|primary_monitor",
      "plugin:window|scale_factor",
      "plugin:window|scene_identifier",
      "plugin:window|theme",
      "plugin:window|title",
  };
  // Binary search needs this order, and it also brings equal names together for the duplicate
  // check. New names can therefore go into any group above without regard to sorting.
  std::sort(list.begin(), list.end());
  return list;
}();

// Compares neighbours only, so it relies on the sort. A name listed twice stops the build.
static_assert(std::adjacent_find(kCommands.begin(), kCommands.end()) == kCommands.end(), "a command is listed twice");

}  // namespace

// The span refers to static storage, so it stays valid for the whole run.
std::span<const std::string_view> granted_commands() { return kCommands; }

bool command_allowed(std::string_view command, const CommandOrigin& origin) {
  // Both must hold before the name counts: even a listed command is refused from another window or
  // from a page the app did not serve.
  if (origin.window_label != kMainWindowLabel || !origin.local_page) return false;
  // The match is on the full name, case included: "plugin:dialog|open" is found,
  // "plugin:dialog|ask" is not.
  return std::binary_search(kCommands.begin(), kCommands.end(), command);
}

bool ResolvedGrant::allows(const IpcRequest& request) const {
  // The origin is a temporary used only during this call, so viewing the request's label is
  // enough.
  return command_allowed(request.command, {request.window_label, request.local});
}

// Each call gives the caller its own object, but ResolvedGrant has no state, so all of them answer
// from the same table.
std::unique_ptr<PermissionGrant> make_permission_grant(const AppPaths&) {
  // Paths matter to the scopes, which the services check per argument.
  return std::make_unique<ResolvedGrant>();
}

}  // namespace corvantis

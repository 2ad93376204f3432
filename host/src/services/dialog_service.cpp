#include "dialog_service.h"

#include "page_scripts.h"

namespace corvantis {

DialogService::DialogService(std::shared_ptr<NativeContext> context) : context_(std::move(context)) {}

std::string DialogService::page_script() const { return std::string(kDialogPageScript); }

void DialogService::webview_ready(_WebKitWebView* view) { connect_print_dialog(view, context_); }

void DialogService::handle(const std::string& command, IpcRequest request, Reply reply) {
  ArgError error;
  DesktopBackend& desktop = *context_->desktop;
  if (command == "message") {
    auto message = parse_message_request(request.args, &error);
    if (!message) return reply.reject(error.text);
    desktop.message(context_->parent(), *message,
                    [reply, buttons = message->buttons](MessageResponse response) {
                      reply.resolve(buttons.answer(response));
                    });
    return;
  }
  if (command == "open") {
    auto open = parse_open_request(request.args, &error);
    if (!open) return reply.reject(error.text);
    desktop.open(context_->parent(), *open,
                 [reply, scope = context_->scope, directory = open->directory,
                  multiple = open->multiple](std::optional<std::vector<std::string>> paths) {
                   if (!paths || paths->empty()) return reply.resolve(nullptr);
                   // A picked folder may be used by the file commands for the rest of the run.
                   if (directory) {
                     for (const std::string& path : *paths) scope->allow_directory(path);
                   }
                   if (multiple) return reply.resolve(Json(*paths));
                   reply.resolve(paths->front());
                 });
    return;
  }
  if (command == "save") {
    auto save = parse_save_request(request.args, &error);
    if (!save) return reply.reject(error.text);
    desktop.save(context_->parent(), *save, [reply, scope = context_->scope](std::optional<std::string> path) {
      if (!path) return reply.resolve(nullptr);
      // The chosen file may be written, wherever it lies.
      scope->allow_file(*path);
      reply.resolve(*path);
    });
    return;
  }
  reply.reject(not_found_text("plugin:dialog|" + command));
}

}  // namespace corvantis

#include "dialog_service.h"

#include "download_folder.h"
#include "page_scripts.h"

namespace corvantis {

DialogService::DialogService(DesktopBackend& desktop, std::shared_ptr<FsScope> scope, const DownloadFolders* downloads)
    : Service("dialog",
              {
                  {"message", [this](IpcRequest r, Reply a) { message(std::move(r), std::move(a)); }},
                  {"open", [this](IpcRequest r, Reply a) { open(std::move(r), std::move(a)); }},
                  {"save", [this](IpcRequest r, Reply a) { save(std::move(r), std::move(a)); }},
              },
              kDialogPageScript),
      desktop_(desktop),
      scope_(std::move(scope)),
      downloads_(downloads) {}

void DialogService::message(IpcRequest request, Reply reply) {
  ArgError error;
  auto message = parse_message_request(request.args, &error);
  if (!message) return reply.reject(error.text);
  desktop_.message(*message, [reply, buttons = message->buttons](MessageResponse response) {
    reply.resolve(buttons.answer(response));
  });
}

void DialogService::open(IpcRequest request, Reply reply) {
  ArgError error;
  auto open = parse_open_request(request.args, &error);
  if (!open) return reply.reject(error.text);
  desktop_.open(*open, [reply, scope = scope_, directory = open->directory,
                        multiple = open->multiple](std::optional<std::vector<std::string>> paths) {
    if (!paths || paths->empty()) return reply.resolve(nullptr);
    // A picked folder may be used by the file commands for the rest of the run.
    if (directory) {
      for (const std::string& path : *paths) scope->allow_directory(path);
    }
    if (multiple) return reply.resolve(Json(*paths));
    reply.resolve(paths->front());
  });
}

void DialogService::save(IpcRequest request, Reply reply) {
  ArgError error;
  auto save = parse_save_request(request.args, &error);
  if (!save) return reply.reject(error.text);
  // A document is saved, like a download, where the user keeps downloads unless they pick another place.
  if (downloads_) save->start_folder = downloads_->save_dialog_folder();
  desktop_.save(*save, [reply, scope = scope_](std::optional<std::string> path) {
    if (!path) return reply.resolve(nullptr);
    // The chosen file may be written, wherever it lies.
    scope->allow_file(*path);
    reply.resolve(*path);
  });
}

}  // namespace corvantis

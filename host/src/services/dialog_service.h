// The `dialog` service: message boxes and the open and save dialogs. Dialogs never block
// the window's event loop; each answers its command once.
#pragma once

#include <memory>

#include "desktop_backend.h"
#include "ipc.h"
#include "scopes.h"

namespace corvantis {

class DialogService : public Service {
 public:
  // A folder picked in the open dialog and a file chosen in the save dialog join `scope`.
  // The save dialog opens in the downloads' folder when `downloads` is given.
  DialogService(DesktopBackend& desktop, std::shared_ptr<FsScope> scope, const DownloadFolders* downloads = nullptr);

 private:
  void message(IpcRequest request, Reply reply);
  void open(IpcRequest request, Reply reply);
  void save(IpcRequest request, Reply reply);

  DesktopBackend& desktop_;
  std::shared_ptr<FsScope> scope_;
  const DownloadFolders* downloads_;
};

}  // namespace corvantis

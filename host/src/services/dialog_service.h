// The `dialog` service: message boxes, the open and save dialogs, and the page's print
// dialog. Dialogs never block the window's event loop; each answers its command once.
#pragma once

#include <memory>

#include "native_context.h"

namespace corvantis {

class DialogService : public Service {
 public:
  explicit DialogService(std::shared_ptr<NativeContext> context);

  std::string_view name() const override { return "dialog"; }
  std::string page_script() const override;
  void handle(const std::string& command, IpcRequest request, Reply reply) override;
  void webview_ready(_WebKitWebView* view) override;

  const std::shared_ptr<NativeContext>& context() const { return context_; }

 private:
  std::shared_ptr<NativeContext> context_;
};

// Connects window.print() of `view` to the backend's print dialog.
void connect_print_dialog(_WebKitWebView* view, std::shared_ptr<NativeContext> context);

}  // namespace corvantis

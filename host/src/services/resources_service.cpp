/*
 * Closes a page's handle by id: the argument is checked at once, the close runs on a worker, and
 * the reply is settled there. If the task cannot be posted, the handler rejects instead.
 */
#include "resources_service.h"

#include "ipc_args.h"
#include "service_args.h"
#include "worker_pool.h"

namespace corvantis {

ResourcesService::ResourcesService(std::shared_ptr<OpenFiles> files, HostRuntime& runtime)
    : Service("resources", {{"close", [this](IpcRequest r, Reply a) { close(std::move(r), std::move(a)); }}}),
      files_(std::move(files)),
      runtime_(runtime) {}

void ResourcesService::close(IpcRequest request, Reply reply) {
  constexpr std::string_view command = "close";
  ArgError error;
  const Json& args = request.args;
  if (!check_known_keys(args, {"rid"}, command, {}, &error)) return reply.reject(error.text);
  auto it = args.find("rid");
  // A missing key gets its own cause; a present value that is no valid id, such as 0 or -1, gets
  // the type error below.
  if (it == args.end()) return reply.reject(invalid_args_text("rid", command, missing_key_cause(command, "rid")));
  auto rid = resource_id(*it);
  if (!rid) return reply.reject(invalid_args_text("rid", command, type_error_cause(*it, "a resource id")));
  // A line reader may be busy reading under the table's lock: wait for it off the window's thread.
  const bool posted = runtime_.workers && runtime_.workers->post([files = files_, rid = *rid, reply] {
    // Lookup and removal happen under one lock, so a second close of the same id is rejected.
    if (!files->close(rid)) return reply.reject(invalid_resource_text(rid));
    reply.resolve(nullptr);
  });
  if (!posted) reply.reject("resources close failed: the host is shutting down");
}

}  // namespace corvantis

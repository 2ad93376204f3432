#include "fs_service.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "fs_args.h"
#include "ipc_args.h"
#include "worker_pool.h"

namespace corvantis {
namespace fs = std::filesystem;

namespace {

std::string errno_text(std::string_view what, const fs::path& path, int err) {
  return std::string(what) + " " + path.string() + ": " + std::strerror(err);
}

bool write_all(int fd, const std::uint8_t* data, std::size_t size, int* err) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      *err = errno;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// The `path` argument of a JSON command, checked against the scope.
std::optional<fs::path> scoped_path(const FsScope& scope, const Json& args, std::string_view command,
                                    const Reply& reply) {
  std::string raw;
  ArgError error;
  if (!read_required_text(args, "path", command, &raw, &error)) {
    reply.reject(error.text);
    return std::nullopt;
  }
  PathCheck check = scope.check(raw);
  if (!check.allowed) {
    reply.reject(check.error);
    return std::nullopt;
  }
  return check.resolved;
}

const Json& options_arg(const Json& args) {
  static const Json kNull;
  auto it = args.find("options");
  return it == args.end() ? kNull : *it;
}

// Opens `path` for a file command without ever waiting on it: a FIFO or device would block
// a worker for ever. Only a regular file is kept; the type is checked on what was opened, so
// nothing can be swapped in between. -1 with `error` set otherwise.
int open_regular(const fs::path& path, int flags, unsigned mode, std::string* error) {
  const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, mode);
  if (fd < 0) {
    *error = errno_text("failed to open", path, errno);
    return -1;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    *error = "failed to open " + path.string() + ": not a regular file";
    ::close(fd);
    return -1;
  }
  // Reads and writes of a regular file may block as usual from here.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  return fd;
}

// Reads a whole regular file into `Bytes` (a string or a byte vector), refusing one larger
// than `limit`. The buffer is sized once from the file's size.
template <typename Bytes>
std::optional<Bytes> read_whole(const fs::path& path, std::uint64_t limit, std::string* error) {
  const int fd = open_regular(path, O_RDONLY, 0, error);
  if (fd < 0) return std::nullopt;
  auto too_large = [&] {
    *error = "failed to read " + path.string() + ": the file is larger than " + std::to_string(limit) + " bytes";
    ::close(fd);
    return std::nullopt;
  };
  struct stat st {};
  if (::fstat(fd, &st) != 0 || static_cast<std::uint64_t>(st.st_size) > limit) return too_large();
  // One byte more than the size shows a file that grew meanwhile.
  Bytes data(static_cast<std::size_t>(st.st_size) + 1, 0);
  std::size_t got = 0;
  for (;;) {
    if (got == data.size()) {
      if (data.size() > limit) return too_large();
      data.resize(std::min<std::uint64_t>(limit + 1, data.size() * 2));
    }
    const ssize_t n = ::read(fd, data.data() + got, data.size() - got);
    if (n < 0) {
      if (errno == EINTR) continue;
      *error = errno_text("failed to read", path, errno);
      ::close(fd);
      return std::nullopt;
    }
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  ::close(fd);
  if (got > limit) return too_large();
  data.resize(got);
  return data;
}

}  // namespace

FsService::FsService(std::shared_ptr<FsScope> scope, HostRuntime& runtime, std::shared_ptr<OpenFiles> files)
    : Service("fs",
              {
                  {"exists", on_worker("exists", &FsService::exists)},
                  {"mkdir", on_worker("mkdir", &FsService::mkdir)},
                  {"open", on_worker("open", &FsService::open_handle)},
                  {"read_dir", on_worker("read_dir", &FsService::read_dir)},
                  {"read_file", on_worker("read_file", &FsService::read_file)},
                  {"read_text_file", on_worker("read_text_file", &FsService::read_text_file)},
                  {"read_text_file_lines", on_worker("read_text_file_lines", &FsService::read_lines)},
                  {"read_text_file_lines_next", on_worker("read_text_file_lines_next", &FsService::next_line)},
                  {"write", on_worker("write", &FsService::write_to_handle)},
                  {"write_file", on_worker("write_file", &FsService::write_file)},
              }),
      scope_(std::move(scope)),
      runtime_(runtime),
      files_(std::move(files)) {}

Service::Handler FsService::on_worker(std::string_view command, Step step) {
  // Even the scope check touches the disk, so everything happens on a worker.
  return [this, command, step](IpcRequest request, Reply reply) {
    auto shared = std::make_shared<IpcRequest>(std::move(request));
    const bool posted = runtime_.workers && runtime_.workers->post([this, command, step, shared, reply] {
      try {
        (this->*step)(*shared, reply);
      } catch (const std::exception& e) {
        reply.reject("fs " + std::string(command) + " failed: " + e.what());
      }
    });
    if (!posted) reply.reject("fs " + std::string(command) + " failed: the host is shutting down");
  };
}

std::optional<fs::path> FsService::path_of(const IpcRequest& request, std::string_view command,
                                           const Reply& reply) const {
  ArgError error;
  if (!check_known_keys(request.args, {"path", "options"}, command, {}, &error) ||
      !parse_no_options(options_arg(request.args), command, &error)) {
    reply.reject(error.text);
    return std::nullopt;
  }
  return scoped_path(*scope_, request.args, command, reply);
}

void FsService::exists(const IpcRequest& request, const Reply& reply) {
  auto path = path_of(request, "exists", reply);
  if (!path) return;
  struct stat st {};
  reply.resolve(::stat(path->c_str(), &st) == 0);
}

void FsService::mkdir(const IpcRequest& request, const Reply& reply) {
  ArgError error;
  if (!check_known_keys(request.args, {"path", "options"}, "mkdir", {}, &error)) return reply.reject(error.text);
  auto options = parse_mkdir_options(options_arg(request.args), "mkdir", &error);
  if (!options) return reply.reject(error.text);
  auto path = scoped_path(*scope_, request.args, "mkdir", reply);
  if (!path) return;
  if (options->recursive) {
    fs::path partial;
    for (const fs::path& part : *path) {
      partial /= part;
      if (::mkdir(partial.c_str(), options->mode) != 0 && errno != EEXIST) {
        return reply.reject(errno_text("failed to create directory", partial, errno));
      }
    }
    struct stat st {};
    if (::stat(path->c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
      return reply.reject("failed to create directory " + path->string() + ": not a directory");
    }
  } else if (::mkdir(path->c_str(), options->mode) != 0) {
    return reply.reject(errno_text("failed to create directory", *path, errno));
  }
  reply.resolve(nullptr);
}

void FsService::read_dir(const IpcRequest& request, const Reply& reply) {
  auto path = path_of(request, "read_dir", reply);
  if (!path) return;
  DIR* dir = ::opendir(path->c_str());
  if (!dir) return reply.reject(errno_text("failed to read directory", *path, errno));
  Json entries = Json::array();
  while (dirent* entry = ::readdir(dir)) {
    const std::string name = entry->d_name;
    if (name == "." || name == "..") continue;
    struct stat st {};
    const bool linked = ::fstatat(dirfd(dir), entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(st.st_mode);
    if (linked) ::fstatat(dirfd(dir), entry->d_name, &st, 0);
    entries.push_back(
        {{"name", name}, {"isDirectory", S_ISDIR(st.st_mode)}, {"isFile", S_ISREG(st.st_mode)}, {"isSymlink", linked}});
  }
  ::closedir(dir);
  reply.resolve(std::move(entries));
}

void FsService::read_file(const IpcRequest& request, const Reply& reply) {
  auto path = path_of(request, "read_file", reply);
  if (!path) return;
  std::string failure;
  auto data = read_whole<std::vector<std::uint8_t>>(*path, kMaxReadBytes, &failure);
  if (!data) return reply.reject(failure);
  // The bytes travel as they are (Base64 in the page's answer), never as a list of numbers.
  reply.resolve(Json::binary(std::move(*data)));
}

void FsService::read_text_file(const IpcRequest& request, const Reply& reply) {
  auto path = path_of(request, "read_text_file", reply);
  if (!path) return;
  std::string failure;
  auto data = read_whole<std::string>(*path, kMaxReadBytes, &failure);
  if (!data) return reply.reject(failure);
  reply.resolve(std::move(*data));
}

void FsService::read_lines(const IpcRequest& request, const Reply& reply) {
  auto path = path_of(request, "read_text_file_lines", reply);
  if (!path) return;
  std::string failure;
  const int fd = open_regular(*path, O_RDONLY, 0, &failure);
  if (fd < 0) return reply.reject(failure);
  std::FILE* file = ::fdopen(fd, "r");
  if (!file) {
    const int err = errno;
    ::close(fd);
    return reply.reject(errno_text("failed to open", *path, err));
  }
  auto rid = files_->add({-1, file}, &failure);
  if (!rid) return reply.reject(failure);
  reply.resolve(*rid);
}

void FsService::write_file(const IpcRequest& request, const Reply& reply) {
  constexpr std::string_view cmd = "write_file";
  if (!request.has_body) {
    return reply.reject(invalid_args_text("data", cmd, "the file's bytes must be sent as the request body"));
  }
  auto header = request.headers.find("path");
  if (header == request.headers.end()) {
    return reply.reject(invalid_args_text("path", cmd, "missing header `path`"));
  }
  auto raw = decode_uri_component(header->second);
  if (!raw || raw->empty()) {
    return reply.reject(invalid_args_text("path", cmd, "header `path` is not a URI-encoded path"));
  }
  Json options_json;
  if (auto it = request.headers.find("options"); it != request.headers.end() && !it->second.empty()) {
    options_json = Json::parse(it->second, nullptr, false);
    if (options_json.is_discarded()) {
      return reply.reject(invalid_args_text("options", cmd, "header `options` is not JSON"));
    }
  }
  ArgError error;
  auto options = parse_write_options(options_json, cmd, &error);
  if (!options) return reply.reject(error.text);

  PathCheck check = scope_->check(*raw);
  if (!check.allowed) return reply.reject(check.error);
  const fs::path& path = check.resolved;

  // The resolved path has no links left; O_NOFOLLOW keeps one from being swapped in.
  int flags = O_WRONLY | O_NOFOLLOW;
  if (options->create) flags |= O_CREAT;
  if (options->create_new) flags |= O_CREAT | O_EXCL;
  flags |= options->append ? O_APPEND : O_TRUNC;
  std::string failure;
  const int fd = open_regular(path, flags, options->mode, &failure);
  if (fd < 0) return reply.reject(failure);
  int err = 0;
  const bool written = write_all(fd, request.body.data(), request.body.size(), &err);
  if (::close(fd) != 0 && written) err = errno;
  if (!written || err != 0) return reply.reject(errno_text("failed to write", path, err));
  reply.resolve(nullptr);
}

void FsService::open_handle(const IpcRequest& request, const Reply& reply) {
  ArgError error;
  if (!check_known_keys(request.args, {"path", "options"}, "open", {}, &error)) return reply.reject(error.text);
  auto options = parse_open_options(options_arg(request.args), "open", &error);
  if (!options) return reply.reject(error.text);
  auto path = scoped_path(*scope_, request.args, "open", reply);
  if (!path) return;
  int flags = O_NOFOLLOW;
  const bool writes = options->write || options->append;
  flags |= options->read && writes ? O_RDWR : writes ? O_WRONLY : O_RDONLY;
  if (options->append) flags |= O_APPEND;
  if (options->truncate) flags |= O_TRUNC;
  if (options->create) flags |= O_CREAT;
  if (options->create_new) flags |= O_CREAT | O_EXCL;
  std::string failure;
  const int fd = open_regular(*path, flags, options->mode, &failure);
  if (fd < 0) return reply.reject(failure);
  auto rid = files_->add({fd, nullptr}, &failure);
  if (!rid) return reply.reject(failure);
  reply.resolve(*rid);
}

void FsService::write_to_handle(const IpcRequest& request, const Reply& reply) {
  constexpr std::string_view cmd = "write";
  if (!request.has_body)
    return reply.reject(invalid_args_text("data", cmd, "the bytes must be sent as the request body"));
  auto header = request.headers.find("rid");
  std::optional<std::uint32_t> rid;
  if (header != request.headers.end()) rid = resource_id(Json::parse(header->second, nullptr, false));
  if (!rid) return reply.reject(invalid_args_text("rid", cmd, "missing or invalid header `rid`"));
  const int fd = files_->dup_fd(*rid);
  if (fd < 0) return reply.reject(invalid_resource_text(*rid));
  int err = 0;
  const bool written = write_all(fd, request.body.data(), request.body.size(), &err);
  ::close(fd);
  if (!written) return reply.reject(std::string("failed to write: ") + std::strerror(err));
  reply.resolve(request.body.size());
}

void FsService::next_line(const IpcRequest& request, const Reply& reply) {
  const Json& args = request.args;
  ArgError error;
  if (!check_known_keys(args, {"rid"}, "read_text_file_lines_next", {}, &error)) return reply.reject(error.text);
  auto it = args.find("rid");
  if (it == args.end()) {
    return reply.reject(
        invalid_args_text("rid", "read_text_file_lines_next", missing_key_cause("read_text_file_lines_next", "rid")));
  }
  auto rid = resource_id(*it);
  if (!rid) {
    return reply.reject(invalid_args_text("rid", "read_text_file_lines_next", type_error_cause(*it, "a resource id")));
  }
  std::string line;
  bool any = false;
  const bool found = files_->read_lines(*rid, [&](std::FILE* file) {
    int c;
    while ((c = std::fgetc(file)) != EOF) {
      any = true;
      if (c == '\n') break;
      line.push_back(static_cast<char>(c));
    }
    return any;  // nothing left: the reader is done
  });
  if (!found) return reply.reject(invalid_resource_text(*rid));
  if (!any) return reply.resolve(nullptr);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  reply.resolve(std::move(line));
}

}  // namespace corvantis

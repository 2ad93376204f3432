// Signal handlers whose state belongs to the connection: the callable is freed when the
// signal is disconnected or its object goes, so no handler outlives what it points to.
#pragma once

#include <functional>
#include <utility>

#include <glib-object.h>

namespace corvantis {

// Connects `fn` to `signal` of `instance`. R and Args are the signal's return and argument
// types, without the trailing user-data pointer.
template <typename R, typename... Args, typename Fn>
gulong connect_owned(gpointer instance, const char* signal, Fn fn) {
  auto* held = new Fn(std::move(fn));
  return g_signal_connect_data(
      instance, signal,
      G_CALLBACK(+[](Args... args, gpointer data) -> R { return (*static_cast<Fn*>(data))(args...); }), held,
      +[](gpointer data, GClosure*) { delete static_cast<Fn*>(data); }, GConnectFlags(0));
}

// Runs `task` once on the main loop's thread; callable from any thread.
inline void post_to_main_loop(std::function<void()> task) {
  g_idle_add_full(
      G_PRIORITY_DEFAULT,
      +[](gpointer p) -> gboolean {
        (*static_cast<std::function<void()>*>(p))();
        return G_SOURCE_REMOVE;
      },
      new std::function<void()>(std::move(task)), +[](gpointer p) { delete static_cast<std::function<void()>*>(p); });
}

}  // namespace corvantis

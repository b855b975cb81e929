#pragma once
// The monitor's main loop: other threads hand it work and wait for the end
// (a synchronised call), so the service list is only touched in one thread.
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace relaymon {

class TFilaUI {
 public:
  TFilaUI() : dono_(std::this_thread::get_id()) {}
  // Makes the calling thread the one that runs the work.
  void AssumirThread() { dono_ = std::this_thread::get_id(); }
  bool NaThreadUI() const { return std::this_thread::get_id() == dono_; }

  // Runs `f` in the main loop and waits; an error of `f` is raised here.
  // In the main loop's own thread it runs at once. False when the queue was
  // closed before `f` ran.
  bool Sincronizar(const std::function<void()>& f);
  // Runs the waiting work; with `esperaMs` > 0 waits that long for some.
  int Processar(int esperaMs = 0);
  // Refuses new work and releases every waiting caller.
  void Fechar();

 private:
  struct Item {
    std::function<void()> f;
    bool feito = false;
    bool cancelado = false;
    std::exception_ptr erro;
  };
  std::thread::id dono_;
  std::mutex m_;
  std::condition_variable cv_;
  std::deque<std::shared_ptr<Item>> fila_;
  bool fechada_ = false;
};

}  // namespace relaymon

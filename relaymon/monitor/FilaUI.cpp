#include "relaymon/monitor/FilaUI.h"

#include <chrono>

namespace relaymon {

bool TFilaUI::Sincronizar(const std::function<void()>& f) {
  if (NaThreadUI()) {
    f();
    return true;
  }
  auto item = std::make_shared<Item>();
  item->f = f;
  std::unique_lock<std::mutex> l(m_);
  if (fechada_) return false;
  fila_.push_back(item);
  cv_.notify_all();
  cv_.wait(l, [&] { return item->feito || item->cancelado; });
  if (item->cancelado) return false;
  if (item->erro) std::rethrow_exception(item->erro);
  return true;
}

int TFilaUI::Processar(int esperaMs) {
  int n = 0;
  std::unique_lock<std::mutex> l(m_);
  if (esperaMs > 0 && fila_.empty())
    cv_.wait_for(l, std::chrono::milliseconds(esperaMs), [&] { return !fila_.empty() || fechada_; });
  while (!fila_.empty()) {
    auto item = fila_.front();
    fila_.pop_front();
    l.unlock();
    try {
      item->f();
    } catch (...) {
      item->erro = std::current_exception();
    }
    l.lock();
    item->feito = true;
    ++n;
    cv_.notify_all();
  }
  return n;
}

void TFilaUI::Fechar() {
  std::lock_guard<std::mutex> l(m_);
  fechada_ = true;
  for (auto& item : fila_) item->cancelado = true;
  fila_.clear();
  cv_.notify_all();
}

}  // namespace relaymon

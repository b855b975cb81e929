#pragma once
// Look-up windows without a window. A screen opens a look-up module (a
// screen whose main dataset holds the rows to choose from) from the button
// of a grid cell and shows it; the clerk's choice, a code of those rows,
// comes from the run (the host's --consulta), one choice per window.
#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace pl {

class TnDMDovodOroza;

// Results of a window shown modally.
inline constexpr int mrOk = 1;
inline constexpr int mrCancel = 2;

class TnEscolhasConsulta {
 public:
  static TnEscolhasConsulta& Instancia();
  // The code chosen in the next window; "" closes it without a choice.
  void Adicionar(std::string codigo) { fila_.push_back(std::move(codigo)); }
  bool Pendente() const noexcept { return !fila_.empty(); }
  std::optional<std::string> Retirar();
  void Limpar() { fila_.clear(); }

 private:
  std::deque<std::string> fila_;
};

// Shows the look-up: its main dataset is put on the row whose column `campo`
// holds the next choice, and mrOk is returned; mrCancel for an empty choice.
// Raises when no choice waits; EnParam when no row of the look-up has that
// code.
int MostrarConsulta(TnDMDovodOroza& consulta, std::string_view campo);

}  // namespace pl

#pragma once
// Units of work of one run (a payroll's employees), each under a save point
// of its own, whose waiting rows (TAdiamentoGravacao) go to the server many
// units at a time instead of once per unit, without changing which unit a
// failure undoes.
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace pl {

class TnDMConexao;

// On PostgreSQL the rows a unit leaves waiting stay past its end and go
// with those of the units after it, every `unidadesPorEnvio` units or before
// any other statement. A waiting row that fails there undoes its own unit
// alone (rolled back to the unit's save point, on the server) while the
// rows of the others go on; Falhas reports it with the error it raised.
// A unit whose save point reached the server already (a statement ran in
// it) sends its rows at its end, as without the group, and raises there.
// Firebird runs the rows at once: the group changes nothing.
class TGrupoGravacao {
 public:
  explicit TGrupoGravacao(TnDMConexao* con, std::size_t unidadesPorEnvio = 100);
  ~TGrupoGravacao();
  TGrupoGravacao(const TGrupoGravacao&) = delete;
  TGrupoGravacao& operator=(const TGrupoGravacao&) = delete;

  // The unit `id` starts: its save point is the connection's newest, just opened.
  void IniciarUnidade(std::int64_t id);
  // The unit's part ended well, its save point still open: its rows may
  // wait; raises as the rows' own failure when they cannot.
  void ConcluirPassagem();
  // The unit in progress runs another part under the same save point: a
  // failure of its waiting rows is reported first (Falhas), then it is open
  // again.
  void RetomarUnidade();
  // Sends what waits.
  void Enviar();

  struct TFalha {
    std::int64_t id;
    std::string mensagem;
  };
  // Units undone for a failing waiting row since the last call, in order.
  std::vector<TFalha> Falhas();

 private:
  TnDMConexao* con_;
  std::size_t porEnvio_;
  std::size_t fechadas_ = 0;  // closed units since the last send
  std::string atual_;         // save point of the unit in progress
  std::unordered_map<std::string, std::int64_t> ids_;  // of the units that may still fail
  std::vector<TFalha> pendentes_;                      // failures taken from the connection
  // The connection's failures into pendentes_.
  void Recolher();
};

// The label put before the error of a failing row kept waiting inside this
// scope, when it raises after the scope's end or fails a closed unit: the
// text the scope's own handler adds to the errors it catches. `rotulo` is a
// literal (it lives as long as the program).
class TRotuloGravacao {
 public:
  TRotuloGravacao(TnDMConexao* con, const char* rotulo);
  ~TRotuloGravacao();
  TRotuloGravacao(const TRotuloGravacao&) = delete;
  TRotuloGravacao& operator=(const TRotuloGravacao&) = delete;

 private:
  TnDMConexao* con_;
};

}  // namespace pl

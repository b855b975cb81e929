#pragma once
// Screens whose run the host may split by company: several companies named
// in the selection (--selecao CodigoEmpresa=1,2), each calculated by a child
// process of its own, on its own connection and transaction, up to N at once
// (folha run --paralelo N). A plug-in registers such a screen while loaded.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace pl {

using TnSelecaoValores = std::vector<std::pair<std::string, std::string>>;

struct TnExecucaoPorEmpresa {
  // On the open connection, before any company starts: checks that every
  // company exists and that the other selection values mean the same for
  // each one (the period code names the same month); raises EnParam naming
  // the value otherwise; `valores` are the screen's items given on the
  // command line (one that would widen each run beyond its company is
  // refused). Null: nothing to check.
  std::function<void(const std::vector<int>& empresas, const TnSelecaoValores& selecao,
                     const TnSelecaoValores& valores)>
      Conferir;
  // The work every company's run would do first on data shared by all
  // companies, done once before the companies start, so that no two runs
  // write it at the same time; it commits its own work, as the screen's run
  // does. Null: none.
  std::function<void()> Preparar;
};

void RegistrarExecucaoPorEmpresa(std::string_view classe, TnExecucaoPorEmpresa execucao);
void RemoverExecucaoPorEmpresa(std::string_view classe);
// Empty when the class is not registered (case ignored).
std::optional<TnExecucaoPorEmpresa> ExecucaoPorEmpresa(std::string_view classe);

// Keeps a screen registered while the object lives (a static object of a
// plug-in).
class TnRegistroExecucaoPorEmpresa {
 public:
  TnRegistroExecucaoPorEmpresa(const char* classe, TnExecucaoPorEmpresa execucao) : classe_(classe) {
    RegistrarExecucaoPorEmpresa(classe, std::move(execucao));
  }
  ~TnRegistroExecucaoPorEmpresa() { RemoverExecucaoPorEmpresa(classe_); }
  TnRegistroExecucaoPorEmpresa(const TnRegistroExecucaoPorEmpresa&) = delete;
  TnRegistroExecucaoPorEmpresa& operator=(const TnRegistroExecucaoPorEmpresa&) = delete;

 private:
  const char* classe_;
};

}  // namespace pl

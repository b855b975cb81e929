#pragma once
// Per-company calculation lock: CFGEMPRESAMOX.CODIGOUSUARIOCALCULANDO holds
// the user whose calculation runs for the company (null when none), beside
// who holds the mark (system login, machine, process, start) and the run's
// calculation id, or a screen's work (TnTrabalhoMarca) as its code negated.
// On PostgreSQL the run's session also holds an advisory
// lock per marked company, which the server frees when the session ends.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Variant.h"

namespace pl {
class TnDMConexao;
}

// A screen's work that holds the calculation mark instead of a calculation.
enum class TnTrabalhoMarca {
  Nenhum = 0,  // a calculation, or a work that does not say which
  GeracaoPeriodicoseSocial = 1,
  ExclusaoContrato = 2,
  TrocaCodigoContrato = 3,
  TransferenciaContrato = 4,
  ExclusaoPeriodoCalculo = 5,
  LancamentoEventos = 6,
  ApuracaoImpostos = 7,
  ContabilizacaoFolha = 8,
  CalculoPatronal = 9,  // the employer step run from its own screen
};

// "a geração dos eventos periódicos do eSocial", ... ("um cálculo" for Nenhum).
std::string NomeTrabalhoMarca(TnTrabalhoMarca trabalho);

// A company found marked, with the user of the mark and, for marks recorded
// with it, who holds it.
struct TnEmpresaCalulo {
  int CodigoEmpresa = 0;
  int CodigoUsuario = 0;
  std::string NomeUsuario;
  std::string LoginUsuario;  // the system user running the calculation
  std::string Maquina;
  int Processo = 0;
  pl::TDateTime Inicio = 0;
  int IdCalculo = 0;  // keys the run's CLCFOLHA rows; a work's code negated
  TnTrabalhoMarca Trabalho() const {
    return IdCalculo < 0 ? static_cast<TnTrabalhoMarca>(-IdCalculo) : TnTrabalhoMarca::Nenhum;
  }
  // "Usuário: 7-Ana" and, when known, the login, machine, process and start.
  std::string Titular() const;
};

class TnControleCalculo {
 public:
  // Reads the marks of the selection at once.
  explicit TnControleCalculo(const std::string& empresas);
  ~TnControleCalculo();
  TnControleCalculo(const TnControleCalculo&) = delete;
  TnControleCalculo& operator=(const TnControleCalculo&) = delete;

  const std::string& Empresas() const { return FEmpresas; }
  // Stores the selection and reads its marks again.
  void SetEmpresas(const std::string& empresas);
  // Reads the marks of the selection. A mark whose run is gone is cleared
  // first, with its CLCFOLHA rows (see MarcasAbandonadas): on this machine
  // its process no longer runs; on PostgreSQL, also from another machine, no
  // session holds its advisory lock. A mark that does not say who holds it,
  // or held on another machine (Firebird), stays.
  void VerificarEmpresas();

  const std::vector<TnEmpresaCalulo>& EmpresasBloqueadas() const { return FEmpresasBloqueadas; }
  bool TemEmpresasBloqueadas() const { return !FEmpresasBloqueadas.empty(); }
  // Marked companies grouped by holder: "Usuário: 7-Ana\r\nEmpresas: [1, 2]".
  std::string EmpresasBloqueadasStr() const;
  // The refusal's first sentence: "Há outro usuário efetuando cálculo na
  // empresa neste momento." when calculations hold the marks; otherwise it
  // names the works that hold them (no one is calculating).
  std::string CabecalhoBloqueio() const;
  // The notices of the marks cleared at the last reading, one per company.
  const std::vector<std::pair<int, std::string>>& MarcasAbandonadas() const { return FMarcasAbandonadas; }

  // Marks every unmarked company of the selection for the current user and
  // this process (run `idCalculo`), one conditional update per company in
  // one transaction; a negative `idCalculo` records a screen's work
  // (TnTrabalhoMarca negated). Returns the companies whose update changed no row
  // although the last reading found them free: another run took them
  // between that reading and the mark.
  std::vector<int> GravarEmpresas(int idCalculo = 0);
  // Clears the current user's marks on the selection, except on the companies
  // another run took before this one could mark them.
  void LiberarEmpresas();
  // Companies taken by another run at the last GravarEmpresas.
  const std::vector<int>& EmpresasTomadas() const { return FEmpresasTomadas; }

  std::string ToJson() const;

 private:
  void LerMarcas();
  bool MarcaAbandonada(const TnEmpresaCalulo& e) const;
  void LimparMarcaAbandonada(const TnEmpresaCalulo& e);
  void SoltarTravas() noexcept;

  std::string FEmpresas;
  std::vector<TnEmpresaCalulo> FEmpresasBloqueadas;
  std::vector<int> FEmpresasTomadas;
  std::vector<std::pair<int, std::string>> FMarcasAbandonadas;
  // PostgreSQL: the companies whose advisory lock this object holds, and the
  // session holding them.
  std::vector<int> FTravas;
  pl::TnDMConexao* FConexaoTravas = nullptr;
};

// The calculation mark held by a screen's own work on contracts, periods or
// their results (code change, deletion, transfer, period deletion, postings
// into previous periods): refused while a calculation of one of the
// companies runs, naming its holder as a second calculation's refusal does;
// otherwise marked for the work's duration, so that no calculation starts
// under it, and released at the end. A calculation the work runs itself in
// this process (the transfer's recalculation) takes those companies as its
// own: it neither refuses them nor releases them.
// Another run holds the calculation mark of one of `empresas`.
bool EmpresasEmCalculo(const std::vector<int>& empresas);

class TnMarcaCalculoTrabalho {
 public:
  explicit TnMarcaCalculoTrabalho(const std::vector<int>& empresas,
                                  TnTrabalhoMarca trabalho = TnTrabalhoMarca::Nenhum);
  ~TnMarcaCalculoTrabalho();
  TnMarcaCalculoTrabalho(const TnMarcaCalculoTrabalho&) = delete;
  TnMarcaCalculoTrabalho& operator=(const TnMarcaCalculoTrabalho&) = delete;
  // Releases the marks now (also done on destruction); raises on failure.
  void Liberar();
  // Companies marked by a work of this process.
  static bool MarcadaPeloTrabalho(int empresa);

 private:
  std::vector<int> FMarcadas;  // marked by this object
  std::unique_ptr<TnControleCalculo> FControle;
};

// A reader of the companies' payroll results that must not read them under
// a running calculation (the bank export, the payslips): raises the refusal
// a screen's work gets (naming who holds the mark, then `desfecho`) while
// one of them is marked by another run; a mark whose run is gone is cleared.
void RecusarSeEmCalculo(const std::vector<int>& empresas,
                        const std::string& desfecho = "Operação abortada: nada foi alterado.");
// The companies' payroll rows (FUNCPERCALCULO) as the engine versions them:
// another text once a calculation recorded results of theirs, so a reader
// tells that one committed while it read.
std::string EstadoDosResultados(const std::vector<int>& empresas);

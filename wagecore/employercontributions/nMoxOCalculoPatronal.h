#pragma once
// The employer-contribution calculation by the eSocial rules: the run of one
// request (TCalculoPatronal) and its base builder (TBaseCalculo), which
// records the contribution bases of employees, terminations and payments to
// third parties from the calculated payroll.
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "platform/core/Variant.h"

namespace pl {
class TnClientDataSet;
class TnFraProgresso;
class TnAviso;
struct TComandoSQL;
}  // namespace pl

class TBaseCalculo {
 public:
  TBaseCalculo();
  ~TBaseCalculo();
  TBaseCalculo(const TBaseCalculo&) = delete;
  TBaseCalculo& operator=(const TBaseCalculo&) = delete;

  std::string Empresas;  // codes and ranges of the request
  pl::TDateTime Compet = 0;
  std::string Estabs, Organogramas, Sindicatos, Funcs, TiposContrs;
  bool CalcularFuncionarios = true;
  bool CalcularTerceiros = true;
  pl::TnFraProgresso* FProgresso = nullptr;  // borrowed; may be absent
  // Base rows recorded by the run (employees', terminations' FGTS, third
  // parties').
  long long Gravadas = 0;

  // Base rows of all processed companies; absent when none was built. The
  // run takes them over.
  std::unique_ptr<pl::TnClientDataSet> CDSBaseCalcNormal;
  std::unique_ptr<pl::TnClientDataSet> CDSBaseCalcTerceiro;
  const pl::TnClientDataSet* CDSBaseCalcRescisao() const { return FCDSBaseCalcRescisao.get(); }

  // Removes the earlier bases and charges of the selection and records the
  // new bases, all in one transaction (joined to the caller's when open).
  void ExecutarCalculo();

  // The FGTS termination bases of complement `complementar` (above 0) of
  // the contracts `Funcs` of company `Empresas`, of `Compet`, the competence
  // of their dismissal: its own rows, as that competence's run writes them,
  // the others untouched (a complement paid in another competence leaves the
  // same rows whether its run comes before that competence's or after). In
  // one transaction (joined to the caller's when open).
  void GravarBasesDoComplemento(int complementar);

  // The condition that alias + "CODIGOEMPRESA" is in the list of companies
  // (checked codes and ranges); an empty list selects no company.
  static std::string ListaEmpresas(std::string_view alias, std::string_view empresas);

  void CarregarCursores();
  void CarregarIncidenciaNormal();
  void CarregarIncidenciaTerceiro();
  void CarregarBasesCalcNormal();
  void CarregarBasesCalcTerceiro();
  void CarregarBaseCalcRescisao();
  bool EmpresaRecolhePis(int empresa);
  void GerarBasesCalculo();
  void CarregarSequenciaCalcNormal();
  int PegarSequenciaBaseCalc(const std::string& chave);
  void InserirBaseCalcNormal();
  void InserirBaseCalcTerceiro();
  void InserirBaseCalcRescisao();
  void DestruirCursores();

 private:
  pl::TDateTime DataCompet() const;
  pl::TDateTime FimCompet() const;
  void Parcial(long long total, std::string_view texto);
  void IncParcial(std::string_view texto = {});

  std::unique_ptr<pl::TnClientDataSet> FCDSIncidenciaNormal;
  std::unique_ptr<pl::TnClientDataSet> FCDSIncidenciaTerceiro;
  std::unique_ptr<pl::TnClientDataSet> FCDSBaseCalcRescisao;
  std::unordered_map<std::string, int> FSequenciaBaseCalc;
};

class TCalculoPatronal {
 public:
  TCalculoPatronal();
  virtual ~TCalculoPatronal();
  TCalculoPatronal(const TCalculoPatronal&) = delete;
  TCalculoPatronal& operator=(const TCalculoPatronal&) = delete;

  pl::TDateTime Compet = 0;
  std::string Empresas;
  int CodigoGrupoProc = 0;
  int CodigoPerCalculo = 0;
  std::string Estabs, Organogramas, Sindicatos, Funcs, TiposContrs;
  std::string Imposto, Variacao, Regra;
  pl::TnAviso* Aviso = nullptr;  // borrowed
  bool CalcularTerceiros = true;
  bool CalcularFuncionarios = true;
  // The clerk asked for this calculation itself (its screen, not the
  // payroll run that ends with it): a run that records nothing fails.
  bool ExigirGravacao = false;

  // The whole request: title, competence of a separate collective-agreement
  // period, company check, calculation pass, multiple-bond pass, final
  // message.
  void ExecutarCalculo();

  void PeriodoDissidioAvulso();
  bool ValidarEmpresa();
  // Why each of `empresas` (a selection) has no employer calculation in the
  // competence: "a empresa 1 optou pelo cálculo patronal eSocial a partir
  // de 06/2025 (...)".
  std::string SemConfiguracao(const std::string& empresas) const;
  // Names, as errors, the events of the competence's bases with a value
  // and without the nature of the rubric or an eSocial incidence the bases
  // take (the calculation would declare less than was paid); true when one
  // was found and nothing may be recorded.
  bool EventosSemIncidencia();
  bool EmpresasUsamPatronal();
  // One pass over the current selection, in one transaction: removals,
  // bases, charges, rounding and totals are kept together or not at all.
  void ExecutarCalculoPatronal();
  void ExecutarCalculoPatronalParaFuncMultiplosVinculos();
  void GerarBasesCalculo();
  // The steps after the bases (virtual: tests put their own in).
  virtual void GerarCalculoEncargos();
  virtual void ArredondarValoresImpostos();
  virtual void AtualizarImpostoCalculo();
  virtual void AtualizarTerceiroPGTOServico();
  void DestruirCursores();

  // The base lists of the pass (for the charge step); absent outside one.
  pl::TnClientDataSet* CDSBaseCalculoNormal() const { return FCDSBaseCalculoNormal.get(); }
  pl::TnClientDataSet* CDSBaseCalculoTerceiro() const { return FCDSBaseCalculoTerceiro.get(); }
  pl::TnFraProgresso* Progresso() const { return FProgresso.get(); }

 protected:
  // The totals steps proper, called when their kind is calculated.
  virtual void ExecutarAtualizacaoImpostoCalculo();
  virtual void ExecutarAtualizacaoTerceiroPGTOServico();

  // What the request recorded: base and charge rows.
  long long FBasesGravadas = 0;
  long long FEncargosGravados = 0;

 private:
  std::unique_ptr<pl::TnClientDataSet> FCDSBaseCalculoNormal;
  std::unique_ptr<pl::TnClientDataSet> FCDSBaseCalculoTerceiro;
  std::unique_ptr<pl::TnFraProgresso> FProgresso;
  // Periods of the pass whose charge rows the rounding rewrote.
  std::set<std::pair<int, int>> FPeriodosArredondados;
};

// After results of a company's competence were taken away outside a
// calculation (a period deleted, calculated events excluded): its bases and
// charges recorded again from what is left, as the calculation's own step
// records them (for `funcs`, a selection of contracts, "" every one). Nothing
// for a company that does not use the eSocial employer calculation in the
// competence. The step's notices go to `aviso` when given.
void RefazerCalculoPatronal(int empresa, pl::TDateTime compet, const std::string& funcs, pl::TnAviso* aviso);

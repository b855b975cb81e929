#pragma once
// Which companies of a calculation request may be calculated now: a company
// whose eSocial apuration period is closed is refused, one whose payroll can
// no longer change without a recalculation stays only after the user
// confirms. One process-wide object.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Exceptions.h"
#include "platform/core/Variant.h"

// The refusal of a calculation none of whose companies may be calculated
// because their eSocial apuração (annual for the 13th) is closed: the
// companies, the competence checked and the apuração, for the caller to
// name the road (reopen, then calculate).
struct TApuracaoeSocialFechada {
  std::vector<int> Empresas;
  pl::TDateTime Compet = 0;  // the first day of the month checked
  int IndApuracao = 1;
};
class EnApuracaoeSocialFechada : public pl::Exception {
 public:
  EnApuracaoeSocialFechada(const std::string& msg, TApuracaoeSocialFechada a)
      : pl::Exception(msg), Apuracao(std::move(a)) {}
  TApuracaoeSocialFechada Apuracao;
};

// Answer of PodeInserirAlterarExcluirEsteReg.
struct ResulPodeInserirAlterarExcluir {
  bool Mensal = false;   // the payroll rules allow the change
  bool eSocial = false;  // the eSocial apuration period is open
  bool Ambas = false;    // both
};

class TnmoxUtilCalculo {
 public:
  TnmoxUtilCalculo();
  ~TnmoxUtilCalculo();
  TnmoxUtilCalculo(const TnmoxUtilCalculo&) = delete;
  TnmoxUtilCalculo& operator=(const TnmoxUtilCalculo&) = delete;

  // The process's object, created on first use.
  static TnmoxUtilCalculo* GetInstance();
  // Frees it; the next GetInstance creates a new one.
  static void ReleaseInstance();

  // True when the company has a payroll configuration row.
  bool EhEmpresaCadastrada(int codigoEmpresa) const;
  // Confirmation (asked twice) before deleting a registration that changes
  // the payroll of the competence and later ones; true at once in test mode.
  bool PodeExcluirRegistro(pl::TDateTime dataCompet) const;
  ResulPodeInserirAlterarExcluir PodeInserirAlterarExcluirEsteReg(int codigoEmpresa, int codigoPerCalculo,
                                                                  int tipoCalc, pl::TDateTime compet,
                                                                  pl::TDateTime dataPgto, int tipoCalc2,
                                                                  int tipoDctoCompl, long long opcao) const;
  // The companies of `empresas` (a selection text: codes and ranges) that may
  // be calculated, as an inclusion text; "" only for an empty text. Raises
  // "Período de apuração fechado..." (EnApuracaoeSocialFechada) when none was accepted because their
  // periods are closed, and EnParam of the item Empresas when a typed text
  // holds no code or no payroll company; "Não" to the recalculation question
  // abandons the request (EAbort).
  std::string BuscarValidarEmpresaParaCalculo(std::string_view empresas, int codigoPerCalculo, pl::TDateTime compet,
                                              pl::TDateTime dataPgto, pl::TDateTime dataHomolog, int tipoCalc,
                                              int tipoDctoCompl, int simulado, bool silencioso,
                                              int tipoRescisao) const;
  // The warnings of the last BuscarValidarEmpresaParaCalculo, (company,
  // text): an accepted company whose closing (S-1299) of the period is
  // recorded and not processed yet.
  const std::vector<std::pair<int, std::string>>& AvisosFechamento() const { return avisosFechamento_; }
  // The companies of the last BuscarValidarEmpresaParaCalculo left out
  // because their eSocial apuração is closed.
  const TApuracaoeSocialFechada& Fechadas() const { return fechadas_; }
  // The parts of the last selection (codes, ranges) that held no company
  // to calculate, as written ("987654", "9..1").
  const std::vector<std::string>& Descartadas() const { return descartadas_; }

 private:
  mutable std::vector<std::pair<int, std::string>> avisosFechamento_;
  mutable TApuracaoeSocialFechada fechadas_;
  mutable std::vector<std::string> descartadas_;
};

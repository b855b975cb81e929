#pragma once
// User control: the logged-in user's flags and the check of whether the user
// may act on a company's payroll in a period. This installation has no user
// rights of its own: everything is allowed unless the host (or a test)
// configures a refusal.
#include <functional>
#include <string>

#include "platform/core/Variant.h"

namespace pl {

class TnDMControleUsuario {
 public:
  // Returns "" to allow, or the text that explains the refusal.
  using Regra = std::function<std::string(int codigoEmpresa, int tipo, TDateTime inicio, TDateTime fim)>;

  bool EhAdministrador() const;
  void SetAdministrador(bool v);
  // The user may recalculate event references.
  bool PodeRecalcularReferencias() const;
  void SetPodeRecalcularReferencias(bool v);

  // Raises pl::Exception with the refusal text when the user may not act on
  // the company's payroll (of that kind) between the two dates.
  void ValidarAcaoUsuarioMox(int codigoEmpresa, int tipo, TDateTime inicio, TDateTime fim) const;
  // "" when the user may post accounting entries of the company in the
  // period, else the refusal text.
  std::string VerificarLimiteUsuarioCtb(int codigoEmpresa, int tipo, TDateTime inicio, TDateTime fim,
                                        bool = false) const;
  // Raises pl::Exception with the refusal text when the user may not post
  // in the tax-control records (debits) of the company and establishment in
  // the period (the rule is asked with kind kTipoLctoCtr).
  void ChecarLimiteUsuarioLctoCtr(int codigoEmpresa, int codigoEstab, TDateTime inicio, TDateTime fim,
                                  bool = false) const;
  static constexpr int kTipoLctoCtr = 3;

  // A rule deciding every action; an empty rule allows everything.
  void SetRegraAcao(Regra regra);
  // Refuses every action with the standard text (or `motivo`).
  void RecusarAcoes(std::string motivo = {});
  // Drops the users' date limits read from the companies' configuration so
  // the next check reads them again (this control keeps none between
  // checks); the calls are counted.
  void LimparDatas();
  int QuantidadeLimparDatas() const;
  // Back to the defaults: administrator, allowed to recalculate, every action allowed.
  void Restaurar();
  // Reads [Usuario] Administrador, PodeRecalcularReferencias and RecusarAcoes
  // of the product's settings file.
  void CarregarDoINIProduto();

 private:
  std::string Motivo(int codigoEmpresa, int tipo, TDateTime inicio, TDateTime fim) const;
};

// The process-wide user-control module.
TnDMControleUsuario* ControleUsuario();

}  // namespace pl

/*
 * Configures the shared additional calculation of TmoxOProcedBaseAdicional through a filled
 * TMembroAdicional and supplies the percentage it works with.
 */
#include "wagecore/procedures/nmoxOProced006.h"

#include "wagecore/calculation-input/CalculoContainer.h"

namespace {
constexpr int kAdicInsalub = 3;

TMembroAdicional Membro006() {
  // Fields not assigned here keep the struct's defaults; the flags switch on the variations this
  // procedure needs.
  TMembroAdicional m;
  m.Proced = 6;
  m.Sufixo = "11.01";
  m.FormulaReferencia = "Campo Adicionais (% Insalubridade)";
  m.AnualLicencaPeloValorNovo = true;
  m.Base0520PelasBases = true;
  m.ZerarTipoAulaNaoInsalubre = true;
  m.BaseEmHoras = true;
  return m;
}
}  // namespace

TmoxOProced006::TmoxOProced006() : TmoxOProcedBaseAdicional(Membro006()) {}

double TmoxOProced006::Percentual(std::string& ATexto) {
  return PercentualAdicionalFuncionario(kAdicInsalub, ATexto);
}

PL_REGISTER_CLASS(TmoxOProced006);

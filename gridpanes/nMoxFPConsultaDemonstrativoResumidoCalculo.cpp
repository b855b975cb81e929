/*
 * Builds a two-level grid, with calculation summary rows above and their employees below. The
 * employee level is created while the manager is configured, and the later configuration step
 * expands the rows.
 */
#include "gridpanes/nMoxFPConsultaDemonstrativoResumidoCalculo.h"

namespace gridpanes {

void TnMoxFPConsultaDemonstrativoResumidoCalculo::AfterConstruction() {
  TnFrmDovodOrozacxGridCloseTab::AfterConstruction();
  OpcaoGrade = true;
}

// Employees are tied to their summary row by calculation period, company and establishment; the
// contract code completes the key within that row. Automatic column width is turned off for the
// employee level, which gets scroll bars instead.
void TnMoxFPConsultaDemonstrativoResumidoCalculo::ConfigurarGerente() {
  TnFrmDovodOrozacxGridCloseTab::ConfigurarGerente();
  TnGerenteGrade& g = Gerente();
  AplicarReceita(g, true);
  g.AutoAjustarCelula = true;
  FGerenteFuncionarios = &g.CriarDetalheBanded("Funcionarios", DataSetOpener("DsFuncionarios"),
                                               "CodigoPerCalculo;CodigoEmpresa;CodigoEstab;CodigoFuncContr",
                                               "CodigoPerCalculo;CodigoEmpresa;CodigoEstab",
                                               "CodigoPerCalculo;CodigoEmpresa;CodigoEstab");
  AplicarReceita(*FGerenteFuncionarios, false);
  FGerenteFuncionarios->ColumnAutoWidth = false;
  FGerenteFuncionarios->BarrasRolagem = true;
}

void TnMoxFPConsultaDemonstrativoResumidoCalculo::Configurar() {
  TnFrmDovodOrozacxGridCloseTab::Configurar();
  Gerente().ExpandirTodos();
}

}  // namespace gridpanes

using gridpanes::TnMoxFPConsultaDemonstrativoResumidoCalculo;
PL_REGISTER_CLASS(TnMoxFPConsultaDemonstrativoResumidoCalculo);

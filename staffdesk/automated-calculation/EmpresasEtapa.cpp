/*
 * Selects the companies that may enter a step of the automated run and records how each one came
 * out of it. Both functions share the platform's step control object: the first asks it whether a
 * company may go on, and the second writes the status that later questions can depend on. Every
 * outcome is also shown in the screen's message tree.
 */
#include "staffdesk/automated-calculation/EmpresasEtapa.h"

#include "platform/brand/CalcAutoEtapaEmp.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SqlFiltros.h"
#include "platform/screens/DM.h"

namespace staffdesk {

std::vector<int> EmpresasDaEtapa(int grupo, const std::string& selecao, pl::TnEtapaCalcAuto etapa) {
  const std::string filtro =
      pl::FilterInterval("CODIGOEMPRESA", pl::EmpresasGrupoCalculo(grupo, selecao, true), pl::tiNumeric, 0, false);
  // An empty filter becomes "1 = 1", so every company is then considered and the step control
  // alone narrows the list.
  auto ds = pl::ExecutarSQL("SELECT CODIGOEMPRESA FROM EMPRESA WHERE " + (filtro.empty() ? std::string("1 = 1") : filtro) +
                            " ORDER BY CODIGOEMPRESA");
  std::vector<int> r;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const int e = ds->Fields(0)->AsInteger();
    if (pl::ControleCalcAutoEtapaEmp().PodeIrProximaEtapaCalcAuto(e, etapa)) r.push_back(e);
  }
  return r;
}

void RegistrarDesfechoEtapa(pl::TnDMDovodOroza& tela, pl::TnEtapaCalcAuto etapa, int empresa, const std::string& erro,
                            int debitos, const std::string& aviso, const std::string& texto,
                            TConclusaoEtapa conclusao) {
  pl::TnMoxCalcAutoEtapaEmp& c = pl::ControleCalcAutoEtapaEmp();
  const std::string nome = "Empresa " + std::to_string(empresa) + ": ";
  // An error takes priority over the debit count, so a company that failed after recording debits
  // is still stored as an error.
  if (!erro.empty()) {
    c.AtualizarStatusEtapaConfig(empresa, etapa, pl::tsecaErro, erro);
    tela.MsgTree(pl::ntMsgErro, nome + erro);
  } else if (debitos == 0) {
    c.AtualizarStatusEtapaConfig(empresa, etapa, pl::tsecaConcluidoAdvertencia, aviso);
    tela.MsgTree(pl::ntMsgAviso, nome + aviso);
  } else {
    // The stored status is read only for SemRebaixar. When it is already a warning or an error it
    // is kept, yet the confirmation notice below is still shown.
    const bool rebaixaria = conclusao == TConclusaoEtapa::SemRebaixar && [&] {
      const pl::TnStatusEtapaCalcAuto s = c.PegarStatusEtapa(empresa, etapa);
      return s == pl::tsecaConcluidoAdvertencia || s == pl::tsecaErro;
    }();
    if (!rebaixaria)
      c.AtualizarStatusEtapaConfig(empresa, etapa, pl::tsecaConcluido,
                                   conclusao == TConclusaoEtapa::ComTexto ? texto : "");
    tela.MsgTree(pl::ntMsgConfirmacao, nome + texto);
  }
}

}  // namespace staffdesk

/*
 * Collects filters during a run, then reports them as one information line each and empties the
 * list.
 */
#include "platform/screens/ControleBaixas.h"

#include <utility>

#include "platform/core/Enums.h"
#include "platform/core/Format.h"
#include "platform/ui/MessageTree.h"

namespace pl {

void TControleBaixasAutomaticas::AddFiltroBaixa(TFiltroBaixaAutomatica filtro) {
  // Filters are kept in order of arrival, and equal ones are not merged.
  filtros_.push_back(std::move(filtro));
}

void TControleBaixasAutomaticas::ExecutarBaixas(ITreeMessager* arvore) {
  // Without a message tree the lines are skipped, but the filters are still cleared, so none
  // carries over to the next run.
  if (arvore)
    for (const TFiltroBaixaAutomatica& f : filtros_)
      arvore->MsgTree(ntMsgInformacao, "Baixa automática: empresa " + std::to_string(f.Empresa) + ", filial " +
                                           std::to_string(f.Estab) + ", imposto " + std::to_string(f.CodigoImposto) +
                                           "/" + std::to_string(f.VariacaoImposto) + ", " +
                                           FormatDateTime("dd/mm/yyyy", f.DataInicial) + " a " +
                                           FormatDateTime("dd/mm/yyyy", f.DataFinal));
  filtros_.clear();
}

}  // namespace pl

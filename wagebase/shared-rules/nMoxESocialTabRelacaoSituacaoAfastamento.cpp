/*
 * Fills a fixed map from situation code to leave motive once, at construction, and answers lookups
 * from it.
 */
#include "wagebase/shared-rules/nMoxESocialTabRelacaoSituacaoAfastamento.h"

#include "platform/core/Utilitarios.h"

TMoxESocialTabRelacaoSituacaoAfastamento::TMoxESocialTabRelacaoSituacaoAfastamento() {
  FTabela = {{1, 0},  {2, 15}, {3, 3},   {4, 1},   {5, 29},  {6, 17},  {7, 0},   {8, 21},
             {9, 16}, {10, 3}, {11, 24}, {12, 0},  {13, 0},  {14, 17}, {26, 18}, {27, 30},
             {30, 7}, {37, 19}, {40, 26}, {43, 28}, {99, 0}};
  // Situations 15 to 25 have no motive; none of them appears in the list above, so nothing is
  // overwritten.
  for (std::int32_t s = 15; s <= 25; ++s) FTabela[s] = 0;
  pl::RegistrarUtilitarios(this);
}

TMoxESocialTabRelacaoSituacaoAfastamento::~TMoxESocialTabRelacaoSituacaoAfastamento() {
  pl::DesRegistrarUtilitarios(this);
}

std::int32_t TMoxESocialTabRelacaoSituacaoAfastamento::RetornarAfastamentoSituacao(
    std::int32_t ACodigoSituacao) const {
  auto it = FTabela.find(ACodigoSituacao);
  // A caller cannot tell a situation mapped to 0 from an unknown one.
  return it == FTabela.end() ? 0 : it->second;
}

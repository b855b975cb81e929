// The company rule that drops the RAT and the FAP of the employer INSS.
#include <gtest/gtest.h>

#include "platform/core/DateUtils.h"
#include "wagecore/run-and-flow/nMoxOCalculoINSSReceita.h"

namespace {

// Each row feeds a company's classification, size, concurrent-activity option and Simples activity
// to ZerarPercFAPSAT and compares the answer. The rows expect true for classification 4, and for
// sizes 2, 4, 6 and 7 when the activity is 1 and the option is "0".
TEST(RegrasINSSEmpresa, RatEFapZeradosSoNoSimplesForaDoAnexoIVENoMEI) {
  struct Caso {
    const char* nome;
    int tipoEnquad;
    const char* ativComitante;
    int porte;
    int atividadeSimples;
    bool zerar;
  } casos[] = {
      {"empresa comum", 0, "0", 1, 0, false},
      {"empresa comum com atividade do Simples marcada", 0, "0", 1, 1, false},
      {"Simples, atividade tributada no Simples", 0, "0", 2, 1, true},
      {"Simples porte 4", 0, "0", 4, 1, true},
      {"Simples porte 6", 0, "0", 6, 1, true},
      {"Simples porte 7", 0, "0", 7, 1, true},
      {"Simples, atividade do Anexo IV", 0, "0", 2, 2, false},
      {"Simples, atividade concomitante", 0, "0", 2, 3, false},
      {"Simples com opção concomitante", 0, "1", 2, 1, false},
      {"Simples sem atividade informada", 0, "0", 2, 0, false},
      {"MEI", 4, "0", 1, 0, true},
      {"não optante do porte 10", 0, "0", 10, 1, false},
  };
  // One object serves all the rows, so an answer that depended on an earlier call would show up
  // here. The code "515", the 1 and the date stay fixed, so differences come from the table's
  // columns alone.
  TnRegrasINSSEmpresa regras;
  for (const Caso& c : casos)
    EXPECT_EQ(regras.ZerarPercFAPSAT(c.tipoEnquad, "515", c.ativComitante, c.porte, c.atividadeSimples, 1,
                                     pl::EncodeDate(2024, 1, 31)),
              c.zerar)
        << c.nome;
}

}  // namespace

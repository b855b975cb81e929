// Choice of the salary exporter by bank code and layout identifier.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Config.h"
#include "platform/core/Exceptions.h"
#include "platform/core/ModeFlags.h"
#include "wagebase/banklayouts/RegistroLeiautes.h"
#include "wagebase/banklayouts/nMoxoExportSicoob240.h"
#include "wagebase/banklayouts/nmoxOExportBB.h"
#include "wagebase/banklayouts/nmoxOExportBB200.h"
#include "wagebase/banklayouts/nmoxOExportCEF240.h"
#include "wagebase/banklayouts/nmoxOExportSicredi240.h"
#include "wagebase/banklayouts/nmoxOExportViacred.h"
#include "wagebase/salarypayment/nMoxOExportBradesco100.h"
#include "wagebase/salarypayment/nMoxOExportBradesco250.h"
#include "wagebase/salarypayment/nMoxOExportSantander400.h"
#include "wagebase/salarypayment/nMoxOExportSicoob100.h"
#include "wagebase/salarypayment/nMoxOExportSantanderBanespa200.h"

namespace {

// Returns the refusal text, or an empty string when an exporter was created, so a test that
// expects a refusal fails clearly. The created exporter is discarded.
std::string Erro(int codigoBanco, int banco) {
  try {
    CriarExportadorSalario(codigoBanco, banco);
  } catch (const pl::Exception& e) {
    return e.what();
  }
  return "";
}

// Checks the choice by class name alone, without creating an exporter, so it can also cover
// layouts that the creation test leaves out.
TEST(RegistroLeiautes, ClassePorBancoELeiaute) {
  struct Caso {
    int codigoBanco, banco;
    // Many identifiers are a multiple of 10000 plus the bank code: 20756 is 2 x 10000 + 756 and
    // 1020999 is 102 x 10000 + 999. The pair 38 and 12345 does not fit that pattern and still gets
    // its bank's class.
    const char* classe;
  } casos[] = {
      {1, 1, "TmoxOExportBB"},
      {1, 10001, "TmoxOExportBB200"},
      {1, 30001, "TmoxOExportBB"},
      {1, 20001, "TmoxOExportBrasilPlanilha"},
      {756, 20756, "TnMoxoExportSicoob240"},
      {756, 40756, "TmoxOExportSicoob100"},
      {756, 756, "TMoxoExportBancoob200"},
      {756, 10756, "TMoxoExportBancoob200"},
      {748, 10748, "TmoxOExportSicredi240"},
      {748, 748, "TmoxOExportSicrediErechim"},
      {748, 20748, "TmoxOExportSicredi240SemLinha"},
      {104, 10104, "TmoxOExportCEF240"},
      {104, 104, "TmoxOExportCEF"},
      {237, 40237, "TmoxOExportBradesco100"},
      {237, 237, "TmoxOExportBradesco"},
      {341, 341, "TmoxOExportItau"},
      {38, 12345, "TmoxOExportBanestado"},
      {999, 1020999, "TmoxOExportViacred2"},
      {33, 20033, "TmoxOExportSantander400"},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(NomeClasseExportadorSalario(c.codigoBanco, c.banco), c.classe)
        << c.codigoBanco << "/" << c.banco;
}

// Creates real exporters and checks their dynamic type. The cast also succeeds for a derived
// class, so the names checked above are the stricter test. Each temporary pointer lives until its
// expectation has been evaluated.
TEST(RegistroLeiautes, CriaOsLeiautesConstruidosENuncaOutroNoLugar) {
  EXPECT_TRUE(dynamic_cast<TmoxOExportSicredi240*>(CriarExportadorSalario(748, 10748).get()));
  EXPECT_TRUE(dynamic_cast<TnMoxoExportSicoob240*>(CriarExportadorSalario(756, 20756).get()));
  EXPECT_TRUE(dynamic_cast<TmoxOExportCEF240*>(CriarExportadorSalario(104, 10104).get()));
  EXPECT_TRUE(dynamic_cast<TmoxOExportBB*>(CriarExportadorSalario(1, 1).get()));
  EXPECT_TRUE(dynamic_cast<TmoxOExportBB*>(CriarExportadorSalario(1, 30001).get()));
  EXPECT_TRUE(dynamic_cast<TmoxOExportBB200*>(CriarExportadorSalario(1, 10001).get()));
  // Three bank codes lead to the same layout. The first element spells out std::pair because the
  // loop cannot deduce an element type from bare braces.
  for (const auto& [codigo, banco] : {std::pair{8, 10008}, {33, 20033}, {353, 10353}})
    EXPECT_TRUE(dynamic_cast<TmoxOExportSantander400*>(CriarExportadorSalario(codigo, banco).get()))
        << codigo;
  EXPECT_TRUE(dynamic_cast<TmoxOExportBradesco250*>(CriarExportadorSalario(237, 50237).get()));
  EXPECT_TRUE(dynamic_cast<TmoxOExportBradesco100*>(CriarExportadorSalario(237, 40237).get()));
  EXPECT_TRUE(dynamic_cast<TmoxOExportSicoob100*>(CriarExportadorSalario(756, 40756).get()));
  EXPECT_TRUE(dynamic_cast<TmoxOExportSantanderBanespa200*>(CriarExportadorSalario(33, 10033).get()));
  EXPECT_TRUE(dynamic_cast<TmoxOExportViacred*>(CriarExportadorSalario(999, 20999).get()));
  EXPECT_TRUE(dynamic_cast<TmoxOExportViacred2*>(CriarExportadorSalario(999, 1020999).get()));
  // An identifier without a layout of its own falls back to the bank's general class, whereas an
  // unknown bank, as in the next check, is refused.
  EXPECT_EQ(NomeClasseExportadorSalario(756, 1), "TMoxoExportBancoob200");
  EXPECT_EQ(Erro(2, 2), "Banco 2 não disponível para Exportação de Salários!");
}

// Layout 0 passes through three states here, and their order matters: refused without the setting,
// chosen with it, and refused again in web mode although the setting is still on.
TEST(RegistroLeiautes, LeiauteZeroSoComFebrabanPix) {
  EXPECT_EQ(Erro(756, 0), "Banco 756 não disponível para Exportação de Salários!");
  pl::nConfig().SetValor("ExportarArquivoFebrabanPix", "1");
  EXPECT_EQ(NomeClasseExportadorSalario(756, 0), "TMoxOExportFebrabanPix240");
  {
    // The inner block limits the web mode to this one check.
    pl::TnModoSaver web(pl::TnModo::EhHttpExe, true);
    EXPECT_EQ(
        Erro(756, 0),
        "Banco 756 não disponível para Exportação de Salários! O arquivo FEBRABAN PIX (Banco = 0) não é "
        "gerado pela interface web: gere-o pela linha de comando (folha run TnmoxDPExportSal).");
  }
  // The configuration is shared by the whole process, so the setting must not leak into other
  // tests. EXPECT does not stop the test on a failure, so this line is still reached after one.
  pl::nConfig().LimparValores();
}

}  // namespace

/*
 * Runs the tax-debit export against a seeded database and checks the file it leaves in a scratch
 * folder byte for byte. Fixture supplies the SQL rows, the fixture class hands them to its base
 * and wraps one run in Rodar, and the tests read the result back through Arquivo. A run has two
 * results to check: the messages, returned as lines of text, and the file itself. The expected
 * amounts are sums of the seeded rows, so a changed row means working the expected lines out
 * again.
 */
#pragma once
// The tax-debit file of a competence: company 1 (its second establishment's
// registration typed with points and a slash) with an IRRF debit, two GPS debits (one of value
// 0), the two union contribution parts, two FGTS rows and a PIS debit;
// company 2 with an IRRF debit of 12/2005.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/core/DateUtils.h"
#include "platform/core/StrUtils.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/files/FileUtils.h"
#include "platform/screens/DM.h"
#include "platform/ui/MessageTree.h"
#include "staffdesk/exports-imports/utilities/nMoxDPExportImposto.h"
#include "staffdesk/tests/support/TelaComPastaFixture.h"

namespace teste_export_imposto {

// The GPS debit of establishment 2 gives 100 + 200 + 50 - 10 = 340.00, while that of establishment
// 1 gives 10 - 10 = 0 and so yields no line. The two IRRF rows of company 1 share establishment,
// code and due date and merge into one line: 12.5 + 10 = 22.50 and 100 + 20.25 = 120.25. The union
// row of TIPODEBITO 1 takes its base from BASECONTRIB, that of type 2 from TOTALREM.
inline std::vector<std::string> Fixture() {
  return {
      "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Um')",
      "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'Dois')",
      "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, INSCRFEDERAL) VALUES (1, 1, '11111111000191')",
      "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, INSCRFEDERAL) VALUES (1, 2, '111.111.110/00')",
      "INSERT INTO ESTAB (CODIGOEMPRESA, CODIGOESTAB, INSCRFEDERAL) VALUES (2, 1, '22222222000191')",
      "INSERT INTO IMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, DESCRIMPOSTO, CODIGOGRUPOIMPOSTO) VALUES (561, 1, 'IRRF', '1.02')",
      "INSERT INTO IMPOSTO (CODIGOIMPOSTO, VARIACAOIMPOSTO, DESCRIMPOSTO, CODIGOGRUPOIMPOSTO) VALUES (8301, 1, 'PIS', '1.06')",
      "INSERT INTO DEBITOFEDERAL (CODIGOEMPRESA, CHAVEDEBITOFED, CODIGOESTAB, CODIGOIMPOSTO, VARIACAOIMPOSTO, DATALCTOCTR, "
      "BASECALCULO, VALORDEBITO, DATAVENCIMENTO) VALUES (1, 1, 1, 561, 1, DATE '2025-03-01', 12.5, 100, DATE '2025-04-17')",
      "INSERT INTO DEBITOFEDERAL (CODIGOEMPRESA, CHAVEDEBITOFED, CODIGOESTAB, CODIGOIMPOSTO, VARIACAOIMPOSTO, DATALCTOCTR, "
      "BASECALCULO, VALORDEBITO, DATAVENCIMENTO) VALUES (1, 2, 1, 561, 1, DATE '2025-03-01', 10, 20.25, DATE '2025-04-17')",
      "INSERT INTO DEBITOFEDERAL (CODIGOEMPRESA, CHAVEDEBITOFED, CODIGOESTAB, CODIGOIMPOSTO, VARIACAOIMPOSTO, DATALCTOCTR, "
      "BASECALCULO, VALORDEBITO, DATAVENCIMENTO, FORMADEBITO) VALUES (1, 3, 1, 8301, 1, DATE '2025-03-01', 5000, 50, "
      "DATE '2025-04-25', 0)",
      "INSERT INTO DEBITOFEDERAL (CODIGOEMPRESA, CHAVEDEBITOFED, CODIGOESTAB, CODIGOIMPOSTO, VARIACAOIMPOSTO, DATALCTOCTR, "
      "BASECALCULO, VALORDEBITO, DATAVENCIMENTO) VALUES (2, 1, 1, 561, 1, DATE '2005-12-01', 1000, 15, DATE '2006-01-11')",
      "INSERT INTO DEBITOGPS (CHAVEDEBITOGPS, CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, CODIGOIMPOSTO, VALORSEGURADO, "
      "VALOREMPRESA, VALORTERCEIRO, VALORDEDUCAO, DATAVENCIMENTO, FORMADEBITO) VALUES (1, 1, 2, DATE '2025-03-01', 2100, "
      "100, 200, 50, 10, DATE '2025-04-20', 0)",
      "INSERT INTO DEBITOGPS (CHAVEDEBITOGPS, CODIGOEMPRESA, CODIGOESTAB, DATALCTOCTR, CODIGOIMPOSTO, VALORSEGURADO, "
      "VALORDEDUCAO, DATAVENCIMENTO, FORMADEBITO) VALUES (2, 1, 1, DATE '2025-03-01', 2100, 10, 10, DATE '2025-04-20', 0)",
      "INSERT INTO DEBITOSINDICAL (CHAVEDEBITOSIND, CODIGOEMPRESA, CODIGOESTAB, CODIGOIMPOSTO, DATALCTOCTR, DATAVENCIMENTO, "
      "VALORDEBITO, TIPODEBITO, BASECONTRIB, TOTALREM) VALUES (1, 1, 1, 1234, DATE '2025-03-01', DATE '2025-04-30', 30, 1, "
      "3000, 0)",
      "INSERT INTO DEBITOSINDICAL (CHAVEDEBITOSIND, CODIGOEMPRESA, CODIGOESTAB, CODIGOIMPOSTO, DATALCTOCTR, DATAVENCIMENTO, "
      "VALORDEBITO, TIPODEBITO, BASECONTRIB, TOTALREM) VALUES (2, 1, 1, 1235, DATE '2025-03-01', DATE '2025-04-30', 40, 2, "
      "0, 4000)",
      "INSERT INTO DEBITOFGTSFUNC (CODIGOEMPRESA, CODIGOFUNCCONTR, DATALCTOCTR, TIPOFGTS, SEQ, CODIGOESTAB, BASECALCULO, "
      "VALORDEVIDO, VALORADICDEVIDO) VALUES (1, 1, DATE '2025-03-01', 1, 1, 1, 1000, 80, 0)",
      "INSERT INTO DEBITOFGTSFUNC (CODIGOEMPRESA, CODIGOFUNCCONTR, DATALCTOCTR, TIPOFGTS, SEQ, CODIGOESTAB, BASECALCULO, "
      "VALORDEVIDO, VALORADICDEVIDO) VALUES (1, 2, DATE '2025-03-01', 1, 1, 2, 500, 40, 5)",
  };
}

// The base knows nothing of the test parameter, so Tipo() passes the connection type on to it.
class ExportImpostoFixture : public teste_tela_pasta::TelaComPastaFixture,
                             public ::testing::WithParamInterface<pl::TTipoCon> {
 protected:
  ExportImpostoFixture() : TelaComPastaFixture("expimposto", &Fixture) {}
  pl::TTipoCon Tipo() const override { return GetParam(); }
  // Runs the export once on a new data module and returns the top-level messages, each as type,
  // space and text. Entries in extra win over the defaults below: with Compet 12/2005 the run
  // writes IMP0512.MOX.
  std::vector<std::string> Rodar(const TValores& extra) {
    pl::TnComponent* dm = pl::CriarDMNovo("TnMoxDPExportImposto");
    // static_cast checks nothing at run time: the name given above must belong to a class derived
    // from this one.
    auto* t = static_cast<pl::TnDMDovodOroza*>(dm);
    for (const auto& [a, v] : Com({{"Compet", "03/2025"}, {"DataVctoFGTS", "07/04/2025"}, {"Empresas", "1"},
                                   {"PastaArq", pasta_.string()}},
                                  extra))
      t->SetControlValues(a, v);
    std::vector<std::string> r;
    // An exception becomes a line of the result, so the module is still destroyed and the test
    // fails showing the text.
    try {
      t->Executar();
    } catch (const std::exception& e) {
      r.push_back(std::string("erro ") + e.what());
    }
    // This refers to a tree inside the module, so the texts are copied into r before the module is
    // destroyed.
    const pl::TnListaMensagem& arv = t->MsgTreeProprio();
    for (pl::TnNoMsg f : arv.Filhos(0)) r.push_back(std::to_string(arv.No(f)->Tipo) + " " + arv.No(f)->Texto);
    pl::DestruirDMDefinitivo(dm);
    return r;
  }
  std::string Arquivo(const char* nome = "IMP2503.MOX") const { return (pasta_ / nome).string(); }
};

TEST_P(ExportImpostoFixture, ExportImpostoTodosOsTipos) {
  const auto r = Rodar({});
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0], "5 Processo concluído com sucesso! " + pl::IncluirBarraFinal(pasta_.string()) + "IMP2503.MOX");
  EXPECT_EQ(pl::LerArquivo(Arquivo()),
            // ordered by the registration as stored, then the line type
            "00011111111000, 2100, 01032025, 31032025, 20042025,           0.00,         340.00\r\n"
            "11111111000191, 0561, 01032025, 31032025, 17042025,          22.50,         120.25\r\n"
            "11111111000191, 1234, 01032025, 31032025, 30042025,        3000.00,          30.00\r\n"
            "11111111000191, 1235, 01032025, 31032025, 30042025,        4000.00,          40.00\r\n"
            "11111111000191, 9999, 01032025, 31032025, 07042025,        1500.00,         125.00\r\n"
            "11111111000191, 8301, 01032025, 31032025, 25042025,        5000.00,          50.00\r\n");
}

TEST_P(ExportImpostoFixture, ExportImpostoIrrfAntigoESoFgts) {
  // For this debit, due on 11/01/2006, the expected period is the week 01/01 to 07/01/2006, not
  // the month of the competence.
  Rodar({{"Compet", "12/2005"}, {"Empresas", "2"}, {"pTipoImposto", "1"}});
  EXPECT_EQ(pl::LerArquivo(Arquivo("IMP0512.MOX")),
            "22222222000191, 0561, 01012006, 07012006, 11012006,        1000.00,          15.00\r\n");
  {
    pl::TnComponent* dm = pl::CriarDMNovo("TnMoxDPExportImposto");
    const std::string sql =
        static_cast<staffdesk::TnMoxDPExportImposto*>(dm)->MontarSQL("4", "1", pl::EncodeDate(2025, 3, 1));
    pl::DestruirDMDefinitivo(dm);
    EXPECT_EQ(pl::UpperCase(sql).find("ORDER BY"), std::string::npos);
  }
  // Back on the default competence, type 4 leaves just the FGTS total of the six lines.
  Rodar({{"pTipoImposto", "4"}});
  EXPECT_EQ(pl::LerArquivo(Arquivo()),
            "11111111000191, 9999, 01032025, 31032025, 07042025,        1500.00,         125.00\r\n");
}

// A registration without digits stops the file: the earlier one stays and
// the error names the company and the debit.
TEST_P(ExportImpostoFixture, ExportImpostoFalhaMantemArquivoAnterior) {
  pl::GravarConteudoEmArquivo(Arquivo(), "anterior\r\n");
  pl::ExecutarSQLDireto("UPDATE ESTAB SET INSCRFEDERAL = '--' WHERE CODIGOEMPRESA = 1 AND CODIGOESTAB = 2");
  const auto r = Rodar({});
  ASSERT_EQ(r.size(), 1u);
  // Type 0 shows that the failure came through the message tree; an exception would have started
  // with "erro ".
  EXPECT_EQ(r[0], "0 Processo concluído com falha: Empresa 1, débito GPS 2100: inscrição federal sem dígitos.");
  EXPECT_EQ(pl::LerArquivo(Arquivo()), "anterior\r\n");
  int arquivos = 0;
  // Adds 1 per regular file, so a total of 1 also rules out a partial or temporary file left
  // beside the earlier one.
  for (const auto& e : std::filesystem::directory_iterator(pasta_)) arquivos += e.is_regular_file();
  EXPECT_EQ(arquivos, 1);
}

}  // namespace teste_export_imposto

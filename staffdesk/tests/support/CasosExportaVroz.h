/*
 * Runs two export screens through pl::ExecutarTela and checks the rows they leave in the database.
 * Fixture supplies the start rows, Rodar packs a screen name and its values into a request, and
 * Texto turns a query result into one comparable string. Both tests repeat an export: the event
 * copy has to refuse the second time, while the register copy has to succeed again without adding
 * rows.
 */
#pragma once
// The company-specific records of the Vroz service, run as the host runs them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Execucao.h"
#include "staffdesk/tests/support/TelaComPastaFixture.h"

namespace teste_exporta_vroz {

// Company 1 alone owns event rows, so the first copy into 2 and 3 meets no existing key. Its
// second row has a null CODIGOESTAB, which the copies have to carry over as null.
inline std::vector<std::string> Fixture() {
  return {
      "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Um')",
      "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'Dois')",
      "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (3, 'Tres')",
      "INSERT INTO EVENTOVROZ (CODIGOEMPRESA, CODIGOEVENTO, SEQ, CODIGOESTAB) VALUES (1, 100, 1, 4)",
      "INSERT INTO EVENTOVROZ (CODIGOEMPRESA, CODIGOEVENTO, SEQ, CODIGOESTAB) VALUES (1, 200, 2, NULL)",
      "INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA) VALUES (2, 1, DATE '2024-01-01', 7)",
      "INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA) VALUES (2, 2, DATE '2024-02-01', 7)",
      "INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA) VALUES (3, 1, DATE '2024-01-01', 8)",
      "INSERT INTO FUNCCARGO (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOCARGO, STATUS) "
      "VALUES (2, 1, DATE '2024-01-01', 5, 1)",
  };
}

class ExportaVrozFixture : public teste_tela_pasta::TelaComPastaFixture,
                           public ::testing::WithParamInterface<pl::TTipoCon> {
 protected:
  ExportaVrozFixture() : TelaComPastaFixture("vroz", &Fixture) {}
  pl::TTipoCon Tipo() const override { return GetParam(); }
  // The values are taken by value and moved into the request. A refusal by the screen comes back
  // in Codigo and Mensagem of the result, so callers have to check Codigo before they trust the
  // rows.
  pl::TnResultadoExecucao Rodar(const char* tela, std::vector<std::pair<std::string, std::string>> valores) {
    pl::TnPedidoExecucao p;
    p.Tela = tela;
    p.Valores = std::move(valores);
    p.ConferirSelecao = false;
    return pl::ExecutarTela(p);
  }
  // Columns are separated by a colon and each row ends with a semicolon, so the row 1, 200, 2,
  // null reads 1:200:2:-; and a query without rows gives an empty string.
  static std::string Texto(const char* sql) {
    std::string r;
    auto ds = pl::ExecutarSQL(sql);
    for (ds->First(); !ds->Eof(); ds->Next()) {
      // Null is written as a dash, which keeps it apart from an empty text.
      for (int i = 0; i < ds->FieldCount(); ++i)
        r += (i ? ":" : "") + (ds->Fields(i)->IsNull() ? std::string("-") : ds->Fields(i)->AsString());
      r += ";";
    }
    return r;
  }
};

TEST_P(ExportaVrozFixture, VrozEventosParaOutrasEmpresas) {
  const auto r = Rodar("actTnMoxDPExportaEventoVroz", {{"pCodigoEmpresa", "1"}, {"pCodigoEmpresaDest", "2..3"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  // SQL promises no row order by itself, so this comparison depends on the ORDER BY.
  EXPECT_EQ(Texto("SELECT CODIGOEMPRESA, CODIGOEVENTO, SEQ, CODIGOESTAB FROM EVENTOVROZ ORDER BY 1, 2"),
            "1:100:1:4;1:200:2:-;2:100:1:4;2:200:2:-;3:100:1:4;3:200:2:-;");
  // Again: the destinations hold the rows, the key refuses, nothing is copied.
  const auto s = Rodar("actTnMoxDPExportaEventoVroz", {{"pCodigoEmpresa", "1"}, {"pCodigoEmpresaDest", "2..3"}});
  EXPECT_NE(s.Codigo, pl::csConcluido);
  EXPECT_EQ(s.Mensagem.rfind("Não foi possível exportar.", 0), 0u) << s.Mensagem;
  // Two source rows plus two copies for each of two companies make six; a partly repeated copy
  // would raise the count.
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM EVENTOVROZ"), "6;");
}

// "Escala" copies company and code; "Cargo" also the start date and status;
// a second run inserts nothing and still succeeds.
TEST_P(ExportaVrozFixture, VrozCadastrosDasEmpresas) {
  // Both passes make the same checks, so the repeat must report success and leave identical rows.
  for (int vez = 0; vez < 2; ++vez) {
    const auto r = Rodar("actTnMoxDPExportaDadosVroz", {{"pCodigoEmpresaDest", "2..3"}, {"pTabelaDuplicar", "10"}});
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
    EXPECT_NE(r.Arvore.ParaTexto().find("Inclusão de dados realizado com sucesso."), std::string::npos)
        << r.Arvore.ParaTexto();
    // Two employees of company 2 are on schedule 7, yet the company gets the single row 2:7.
    EXPECT_EQ(Texto("SELECT CODIGOEMPRESA, CODIGOESCALA FROM ESCALAEMPRESA ORDER BY 1, 2"), "2:7;3:8;");
  }
  const auto c = Rodar("actTnMoxDPExportaDadosVroz", {{"pCodigoEmpresaDest", "2"}, {"pTabelaDuplicar", "05"}});
  ASSERT_EQ(c.Codigo, pl::csConcluido) << c.Mensagem;
  // Taking the year avoids comparing a formatted date, whose text can differ between databases.
  // Just company 2 is exported here and it has one job row, so the query needs no order.
  EXPECT_EQ(Texto("SELECT CODIGOEMPRESA, CODIGOCARGO, EXTRACT(YEAR FROM DATAINICIAL), STATUS FROM CARGOEMPRESA"),
            "2:5:2024:1;");
}

}  // namespace teste_exporta_vroz

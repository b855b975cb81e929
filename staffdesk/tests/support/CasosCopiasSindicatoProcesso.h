/*
 * Runs two copy screens through pl::ExecutarTela and checks the rows they leave in the tables.
 * Fixture gives rows whose values tell an own row from a copied one, Rodar builds the request and
 * returns its result code and message, and Texto turns a query into one string that can be
 * compared whole. The union copy fills gaps and can be repeated; the process copy is refused when
 * the destination already has its header.
 */
#pragma once
// The copies of a union's termination-payment deadlines and of a process's
// event list, run as the host runs them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Config.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/Execucao.h"
#include "staffdesk/tests/support/TelaComPastaFixture.h"

namespace teste_copias_sind_proc {

// Union 1 has two validity dates with two notice kinds each; union 2 has
// nothing; union 3 has its own header and one of union 1's dates with one
// detail. Process 10 of company 1 (incidence 1) has two events.
inline std::vector<std::string> Fixture() {
  // Union 3's 99 days differ from the 10 copied from union 1, so an overwritten row would show. It
  // shares 2023-01-01 and kind 1 with union 1 but lacks kind 2 and the whole of 2020.
  std::vector<std::string> r = {
      "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Um')",
      "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (2, 'Dois')",
      "INSERT INTO SINDICATO (CODIGOSIND, NOMESIND) VALUES (1, 'Um')",
      "INSERT INTO SINDICATO (CODIGOSIND, NOMESIND) VALUES (2, 'Dois')",
      "INSERT INTO SINDICATO (CODIGOSIND, NOMESIND) VALUES (3, 'Tres')",
      "INSERT INTO DATAPGTORESCISORIO (CODIGOSIND) VALUES (1)",
      "INSERT INTO DATAPGTORESCISORIO (CODIGOSIND) VALUES (3)",
      "INSERT INTO DATAPGTORESCISORIOHIST (CODIGOSIND, DATAINICIAL) VALUES (1, DATE '2020-01-01')",
      "INSERT INTO DATAPGTORESCISORIOHIST (CODIGOSIND, DATAINICIAL) VALUES (1, DATE '2023-01-01')",
      "INSERT INTO DATAPGTORESCISORIOHIST (CODIGOSIND, DATAINICIAL) VALUES (3, DATE '2023-01-01')",
      "INSERT INTO DATAPGTORESCISORIODET (CODIGOSIND, DATAINICIAL, AVISOPREVIO, NUMERODIAS) "
      "VALUES (3, DATE '2023-01-01', 1, 99)",
      "INSERT INTO EVENTOPROCESSO (CODIGOEMPRESA, CODIGOPROCESSOJUDADM, TIPOINCIDENCIA, DATAINICIAL) "
      "VALUES (1, 10, 1, DATE '2022-01-01')",
  };
  for (const char* d : {"2020-01-01", "2023-01-01"})
    for (int a : {1, 2})
      r.push_back(std::string("INSERT INTO DATAPGTORESCISORIODET (CODIGOSIND, DATAINICIAL, AVISOPREVIO, NUMERODIAS, "
                              "PGTORESCISORIO, INICIOCONTAGEM) VALUES (1, DATE '") +
                  d + "', " + std::to_string(a) + ", 10, 1, 2)");
  for (int e : {100, 200})
    r.push_back("INSERT INTO EVENTOPROCESSODET (CODIGOEMPRESA, CODIGOPROCESSOJUDADM, TIPOINCIDENCIA, DATAINICIAL, "
                "CODIGOEVENTO, INCIDMENSAL, INCIDESOCIAL) VALUES (1, 10, 1, DATE '2022-01-01', " +
                std::to_string(e) + ", 1, 11)");
  return r;
}

class CopiasSindProcFixture : public teste_tela_pasta::TelaComPastaFixture,
                              public ::testing::WithParamInterface<pl::TTipoCon> {
 protected:
  CopiasSindProcFixture() : TelaComPastaFixture("copiasind", &Fixture) {}
  pl::TTipoCon Tipo() const override { return GetParam(); }
  pl::TnResultadoExecucao Rodar(const char* tela, std::vector<std::pair<std::string, std::string>> valores) {
    pl::TnPedidoExecucao p;
    p.Tela = tela;
    p.Valores = std::move(valores);
    p.ConferirSelecao = false;
    return pl::ExecutarTela(p);
  }
  // Joins fields with a colon and ends each row with a semicolon: two rows of two fields read
  // 1:2;2:2; and no rows give an empty string. Queries that return several rows need ORDER BY, or
  // the text depends on the order the database picks.
  static std::string Texto(const char* sql) {
    std::string r;
    auto ds = pl::ExecutarSQL(sql);
    for (ds->First(); !ds->Eof(); ds->Next()) {
      for (int i = 0; i < ds->FieldCount(); ++i) r += (i ? ":" : "") + ds->Fields(i)->AsString();
      r += ";";
    }
    return r;
  }
};

// Union 2 gets the header, both dates and their details; union 3 keeps its
// own detail and gets the missing date and kinds; a second run adds nothing.
TEST_P(CopiasSindProcFixture, CopiaSindicatoDatasPgtoRescisorio) {
  // The second pass expects exactly what the first did, as the copy adds only missing rows. The
  // empty destination reaches both other unions, 2 and 3.
  for (int vez = 0; vez < 2; ++vez) {
    const auto r = Rodar("actTnMoxDPExportaDataPgtoRescisorio", {{"pCodigoSind", "1"}, {"pCodigoSindDest", ""}});
    ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
    EXPECT_EQ(Texto("SELECT CODIGOSIND FROM DATAPGTORESCISORIO ORDER BY 1"), "1;2;3;");
    EXPECT_EQ(Texto("SELECT CODIGOSIND, COUNT(*) FROM DATAPGTORESCISORIOHIST GROUP BY CODIGOSIND ORDER BY 1"),
              "1:2;2:2;3:2;");
    // Of the four rows wanted, 2023 with kind 1 exists with 99 and stays; the other three come
    // from union 1 with 10 days. Rows are therefore matched by date and kind, not by date alone.
    EXPECT_EQ(Texto("SELECT CODIGOSIND, EXTRACT(YEAR FROM DATAINICIAL), AVISOPREVIO, NUMERODIAS FROM "
                    "DATAPGTORESCISORIODET WHERE CODIGOSIND = 3 ORDER BY 2, 3"),
              "3:2020:1:10;3:2020:2:10;3:2023:1:99;3:2023:2:10;");
    EXPECT_EQ(Texto("SELECT COUNT(*) FROM DATAPGTORESCISORIODET WHERE CODIGOSIND = 2"), "4;");
  }
}

// With destination 2 named, union 3 keeps its single detail row, while union 2 gets all four.
TEST_P(CopiasSindProcFixture, CopiaSindicatoSoOsDestinos) {
  const auto r = Rodar("actTnMoxDPExportaDataPgtoRescisorio", {{"pCodigoSind", "1"}, {"pCodigoSindDest", "2"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(Texto("SELECT CODIGOSIND, COUNT(*) FROM DATAPGTORESCISORIODET GROUP BY CODIGOSIND ORDER BY 1"),
            "1:4;2:4;3:1;");
}

// The event list copied to company 2, process 20; a second copy fails on the
// destination header and leaves nothing more.
TEST_P(CopiasSindProcFixture, CopiaEventosProcesso) {
  const std::vector<std::pair<std::string, std::string>> v = {
      {"pCodigoEmpresa", "1"},     {"pTipoIncidencia", "1"},           {"pCODIGOPROCESSOJUDADM", "10"},
      {"pCodigoEmpresaDest", "2"}, {"pCODIGOPROCESSOJUDADMDest", "20"}};
  auto r = Rodar("actTnMoxDPDuplicarEventoProcesso", v);
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem;
  EXPECT_EQ(Texto("SELECT CODIGOEMPRESA, CODIGOPROCESSOJUDADM, TIPOINCIDENCIA, CODIGOEVENTO, INCIDMENSAL, INCIDESOCIAL "
                  "FROM EVENTOPROCESSODET WHERE CODIGOEMPRESA = 2 ORDER BY 4"),
            "2:20:1:100:1:11;2:20:1:200:1:11;");
  r = Rodar("actTnMoxDPDuplicarEventoProcesso", v);
  // The header for company 2, process 20 exists since the first copy, so the repeat ends with
  // another code; the count of 2 below shows that no event was added on the way.
  EXPECT_NE(r.Codigo, pl::csConcluido);
  EXPECT_EQ(Texto("SELECT COUNT(*) FROM EVENTOPROCESSODET WHERE CODIGOEMPRESA = 2"), "2;");
  // The checks, in order.
  r = Rodar("actTnMoxDPDuplicarEventoProcesso", {{"pCodigoEmpresa", "1"}});
  // The incidence is missing here too, yet the message is about the destination company: it is
  // checked first.
  EXPECT_EQ(r.Mensagem, "Empresa de destino inválida.");
  // With the destination given, the missing incidence is reported, although source company and
  // process are absent as well.
  r = Rodar("actTnMoxDPDuplicarEventoProcesso", {{"pCodigoEmpresaDest", "2"}, {"pCODIGOPROCESSOJUDADMDest", "20"}});
  EXPECT_EQ(r.Mensagem, "Tipo Incidência inválido.");
}

}  // namespace teste_copias_sind_proc

/*
 * Checks that the tax information of a labour-court process is copied from one payment month to
 * another across four tables, or not at all. The inserts are handed to the base fixture as text,
 * and each test runs once per database kind given as parameter. Rodar drives the screen and
 * reduces its outcome, exception or messages, to lines of text, while Contagem reduces the tables
 * to a string of four counts, so the tests mostly compare strings.
 */
#pragma once
// The copy of a labour-court process's tax information: process
// "0001234-56.2023.5.02.0001" of company 1 paid in March 2024 with two
// workers, their competences and revenue-code amounts; another process
// paid in March with a master row alone; company 2 with the same number.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/core/ExternalVars.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/DM.h"
#include "platform/ui/MessageTree.h"
#include "staffdesk/tests/support/TelaComPastaFixture.h"

namespace teste_duplicar_trab_trib {

inline const char* const kProc = "0001234-56.2023.5.02.0001";

// Rows go from master to detail. Company 1's process gets one master, two workers and one
// competence and one amount per worker, hence the "1;2;2;2;" expected of its copy. SO-MESTRE adds
// a second master with no detail, so company 1 as a whole counts "2;2;2;2;".
inline std::vector<std::string> Fixture() {
  const std::string p = kProc;
  std::vector<std::string> r = {
      "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Um')",
      "INSERT INTO FUNCPROCESSOTRABTRIB (CODIGOEMPRESA, NRPROCTRAB, DATAPGTO, OBS) VALUES (1, '" + p +
          "', DATE '2024-03-01', 'Acordo')",
      "INSERT INTO FUNCPROCESSOTRABTRIB (CODIGOEMPRESA, NRPROCTRAB, DATAPGTO, OBS) VALUES (1, 'SO-MESTRE', "
      "DATE '2024-03-01', NULL)",
      "INSERT INTO FUNCPROCESSOTRABTRIB (CODIGOEMPRESA, NRPROCTRAB, DATAPGTO, OBS) VALUES (2, '" + p +
          "', DATE '2024-03-01', 'Outra empresa')",
  };
  for (const char* cpf : {"11111111111", "22222222222"}) {
    const std::string c = cpf;
    r.push_back("INSERT INTO FUNCPROCESSOTRABTRIBCPF (CODIGOEMPRESA, NRPROCTRAB, DATAPGTO, CPFTRAB) VALUES (1, '" + p +
                "', DATE '2024-03-01', '" + c + "')");
    r.push_back("INSERT INTO FUNCPROCESSOTRABTRIBCOMPET (CODIGOEMPRESA, NRPROCTRAB, DATAPGTO, CPFTRAB, COMPETENCIA, "
                "VRBCCPMENSAL, VRBCCP13, VRRENDIRRF, VRRENDIRRF13) VALUES (1, '" + p + "', DATE '2024-03-01', '" + c +
                "', '2023-11', 1000, 100, 900, 90)");
    r.push_back("INSERT INTO FUNCPROCESSOTRABTRIBCR (CODIGOEMPRESA, NRPROCTRAB, DATAPGTO, CPFTRAB, COMPETENCIA, "
                "CODIGORECEITA, VALORCR) VALUES (1, '" + p + "', DATE '2024-03-01', '" + c +
                "', '2023-11', '113851', 75.5)");
  }
  return r;
}

class DuplicarTrabTribFixture : public teste_tela_pasta::TelaComPastaFixture,
                                public ::testing::WithParamInterface<pl::TTipoCon> {
 protected:
  // The function itself is passed, not its result, so the list is built when the base class calls
  // it.
  DuplicarTrabTribFixture() : TelaComPastaFixture("duptrabtrib", &Fixture) {}
  pl::TTipoCon Tipo() const override { return GetParam(); }

  // When the run throws, the "erro " line comes first and the message lines follow, so the tests
  // may rely on r[0] and r[1]. A message line is its type, a space and its text, as in "5
  // Replicado com sucesso!".
  std::vector<std::string> Rodar(const std::string& proc, const std::string& origem, const std::string& destino) {
    // The company is not among the screen's parameters set below; it comes from this variable, set
    // before the screen is created. Company 2 has a process with the same number, and its April
    // counts must stay at zero.
    pl::SetarValorExternalVar("gCodigoEmpresa", "1");
    pl::TnComponent* dm = pl::CriarDMNovo("TnmoxDPDuplicarTrabTrib");
    auto* t = static_cast<pl::TnDMDovodOroza*>(dm);
    t->SetControlValues("pNrProcTrab", proc);
    t->SetControlValues("pDataPgto", origem);
    t->SetControlValues("pCompetDest", destino);
    std::vector<std::string> r;
    // Turning the exception into text lets the messages still be read and the screen still be
    // destroyed after a failed run.
    try {
      t->Executar();
    } catch (const std::exception& e) {
      r.push_back(std::string("erro ") + e.what());
    }
    const pl::TnListaMensagem& arv = t->MsgTreeProprio();
    // Takes only the direct children of node 0; deeper messages are not returned. The texts are
    // copied into r because the tree belongs to the screen destroyed next.
    for (pl::TnNoMsg f : arv.Filhos(0)) r.push_back(std::to_string(arv.No(f)->Tipo) + " " + arv.No(f)->Texto);
    pl::DestruirDMDefinitivo(dm);
    return r;
  }

  // Rows of each table per company, process and month "yyyy-mm".
  static std::string Contagem(const std::string& onde) {
    // One condition serves all four tables, so it may use only columns they share, such as
    // CODIGOEMPRESA, NRPROCTRAB and DATAPGTO.
    std::string r;
    for (const char* t : {"FUNCPROCESSOTRABTRIB", "FUNCPROCESSOTRABTRIBCPF", "FUNCPROCESSOTRABTRIBCOMPET",
                          "FUNCPROCESSOTRABTRIBCR"})
      r += pl::ExecutarSQL(std::string("SELECT COUNT(*) FROM ") + t + " WHERE " + onde)->Fields(0)->AsString() + ";";
    return r;
  }
};

TEST_P(DuplicarTrabTribFixture, DuplicarTrabTribCopiaAsQuatroTabelas) {
  EXPECT_EQ(Rodar(kProc, "03/2024", "04/2024"), std::vector<std::string>{"5 Replicado com sucesso!"});
  EXPECT_EQ(Contagem("CODIGOEMPRESA = 1 AND DATAPGTO = DATE '2024-04-01'"), "1;2;2;2;");
  EXPECT_EQ(Contagem("CODIGOEMPRESA = 2 AND DATAPGTO = DATE '2024-04-01'"), "0;0;0;0;");
  auto cr = pl::ExecutarSQL("SELECT CPFTRAB, COMPETENCIA, CODIGORECEITA, VALORCR FROM FUNCPROCESSOTRABTRIBCR WHERE "
                            "DATAPGTO = DATE '2024-04-01' ORDER BY 1");
  EXPECT_EQ(cr->Fields(1)->AsString(), "2023-11");
  EXPECT_NEAR(cr->Fields(3)->AsFloat(), 75.5, 1e-9);
  // A master row alone is copied alone.
  EXPECT_EQ(Rodar("SO-MESTRE", "03/2024", "05/2024"), std::vector<std::string>{"5 Replicado com sucesso!"});
  EXPECT_EQ(Contagem("NRPROCTRAB = 'SO-MESTRE' AND DATAPGTO = DATE '2024-05-01'"), "1;0;0;0;");
}

TEST_P(DuplicarTrabTribFixture, DuplicarTrabTribRecusas) {
  const struct {
    const char* proc;
    const char* origem;
    const char* destino;
    const char* erro;
  } casos[] = {{"", "03/2024", "04/2024", "obrigatório"},  // the panel's required item comes first
               {"9999", "03/2024", "04/2024", "Número de processo não cadastrado"},
               {kProc, "02/2024", "04/2024", "Competência Origem não existe."},
               {kProc, "03/2024", "03/2024", "Competência Destino já está cadastrada."}};
  for (const auto& k : casos) {
    const auto r = Rodar(k.proc, k.origem, k.destino);
    ASSERT_FALSE(r.empty()) << k.erro;
    EXPECT_NE(r[0].find(k.erro), std::string::npos) << r[0];
  }
  // Checked after all four refusals, so a row written by any one of them would raise a count above
  // the starting data.
  EXPECT_EQ(Contagem("CODIGOEMPRESA = 1"), "2;2;2;2;");
}

// A failure in the third copy leaves none of the first two behind.
TEST_P(DuplicarTrabTribFixture, DuplicarTrabTribFalhaNaoDeixaNada) {
  // This April competence for the first worker clashes with the copy after master and worker rows
  // have been written. The final "0;0;1;0;" is this row alone.
  pl::ExecutarSQLDireto(std::string("INSERT INTO FUNCPROCESSOTRABTRIBCOMPET (CODIGOEMPRESA, NRPROCTRAB, DATAPGTO, "
                                    "CPFTRAB, COMPETENCIA) VALUES (1, '") + kProc +
                        "', DATE '2024-04-01', '11111111111', '2023-11')");
  const auto r = Rodar(kProc, "03/2024", "04/2024");
  // Stops the test here if there are fewer than two lines, since both are indexed below.
  ASSERT_GE(r.size(), 2u);
  EXPECT_EQ(r[0].rfind("erro ", 0), 0u);
  EXPECT_EQ(r[1].rfind("0 Ocorreram problemas ao Replicar os dados: ", 0), 0u) << r[1];
  EXPECT_EQ(Contagem("CODIGOEMPRESA = 1 AND DATAPGTO = DATE '2024-04-01'"), "0;0;1;0;");
}

}  // namespace teste_duplicar_trab_trib

#pragma once
// The part-time correction of schedule histories, company 1, schedule 7
// "Comercial", all rows with part-time 0 and journey type 2:
//   1 Ana, eSocial category 104, one row;
//   2 Beto, category 101, two rows (January and June 2024);
//   3 Caio, category 101, dismissed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/ClassRegistry.h"
#include "platform/core/Config.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/screens/DM.h"
#include "platform/ui/MessageTree.h"
#include "staffdesk/tests/support/TelaComPastaFixture.h"

namespace teste_tempo_parcial {

inline std::vector<std::string> Fixture() {
  std::vector<std::string> r = {
      "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (1, 'Um')",
      // A company without contracts: a run over it has nothing to do.
      "INSERT INTO EMPRESA (CODIGOEMPRESA, NOMEEMPRESA) VALUES (9, 'Nove')",
      "INSERT INTO ESCALA (CODIGOESCALA, DESCRESCALA) VALUES (7, 'Comercial')",
  };
  const struct {
    int c;
    const char* nome;
    int categ;
    const char* dem;
  } cs[] = {{1, "Ana", 104, "NULL"}, {2, "Beto", 101, "NULL"}, {3, "Caio", 101, "DATE '2024-05-01'"}};
  for (const auto& k : cs) {
    const std::string c = std::to_string(k.c);
    r.push_back("INSERT INTO FUNCPESSOA (CODIGOFUNCPESSOA, NOMEFUNC) VALUES (" + c + ", '" + k.nome + "')");
    r.push_back("INSERT INTO FUNCCONTRATO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOFUNCPESSOA, CODIGOTIPOCONTR, DATAADM, "
                "DATADEM, CATEGESOCIAL) VALUES (1, " + c + ", " + c + ", 1, DATE '2020-01-01', " + k.dem + ", " +
                std::to_string(k.categ) + ")");
    r.push_back("INSERT INTO FUNCLOCAL (CODIGOEMPRESA, CODIGOFUNCCONTR, DATATRANSF, CODIGOESTAB) VALUES (1, " + c +
                ", DATE '2020-01-01', 1)");
    r.push_back("INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA, TEMPOPARCIAL, "
                "TIPOJORNADA) VALUES (1, " + c + ", DATE '2024-01-01', 7, 0, 2)");
  }
  r.push_back("INSERT INTO FUNCESCALA (CODIGOEMPRESA, CODIGOFUNCCONTR, DATAINICIAL, CODIGOESCALA, TEMPOPARCIAL, "
              "TIPOJORNADA) VALUES (1, 2, DATE '2024-06-01', 7, 0, 2)");
  return r;
}

class TempoParcialFixture : public teste_tela_pasta::TelaComPastaFixture,
                            public ::testing::WithParamInterface<pl::TTipoCon> {
 protected:
  TempoParcialFixture() : TelaComPastaFixture("tempoparcial", &Fixture) {}
  pl::TTipoCon Tipo() const override { return GetParam(); }

  // The tree's lines, children indented by two blanks.
  std::vector<std::string> Rodar(const TValores& valores) {
    pl::TnComponent* dm = pl::CriarDMNovo("TnMoxDPCorrecaoTempoParcial");
    auto* t = static_cast<pl::TnDMDovodOroza*>(dm);
    for (const auto& [a, v] : valores) t->SetControlValues(a, v);
    std::vector<std::string> r;
    try {
      t->Executar();
    } catch (const std::exception& e) {
      r.push_back(std::string("erro ") + e.what());
    }
    const pl::TnListaMensagem& arv = t->MsgTreeProprio();
    for (pl::TnNoMsg f : arv.Filhos(0)) {
      r.push_back(std::to_string(arv.No(f)->Tipo) + " " + arv.No(f)->Texto);
      for (pl::TnNoMsg g : arv.Filhos(f)) r.push_back("  " + std::to_string(arv.No(g)->Tipo) + " " + arv.No(g)->Texto);
    }
    pl::DestruirDMDefinitivo(dm);
    return r;
  }

  static std::vector<std::string> Escalas() {
    std::vector<std::string> r;
    auto ds = pl::ExecutarSQL("SELECT CODIGOFUNCCONTR, EXTRACT(MONTH FROM DATAINICIAL), TEMPOPARCIAL, TIPOJORNADA, "
                              "DESCRTIPOJORNADA, EXECUTOUUTILITARIOJORNADA FROM FUNCESCALA ORDER BY 1, 2");
    for (ds->First(); !ds->Eof(); ds->Next()) {
      std::string l;
      for (int i = 0; i < ds->FieldCount(); ++i)
        l += (i ? "|" : "") + (i == 4 || ds->Fields(i)->IsNull() ? std::string("-")
                                                                 : std::to_string(ds->Fields(i)->AsInteger()));
      if (!ds->Fields(4)->IsNull()) l += "|" + ds->Fields(4)->AsString();
      r.push_back(l);
    }
    return r;
  }
};

const char* const kMsg104 =
    " Valor do Campo \"Tempo Parcial\" inválido, para a categoria do eSocial 104 deverá selecionar o \"Tempo "
    "Parcial\" 1 - Limitado a 25 horas semanais";
const char* const kMsgOpcoes =
    " Valor do Campo \"Tempo Parcial\" inválido, para a categoria do eSocial deverá selecionar as Opções: 0 - Não é "
    "contrato em tempo parcial 2 - Limitado a 30 horas semanais 3 - Limitado a 26 horas semanais";

// Part-time 1: only the category-104 contract takes it; the two rows of
// category 101 are each refused under their contract; the dismissed contract
// is never read.
TEST_P(TempoParcialFixture, TempoParcialUmSoParaCategoria104) {
  const auto r = Rodar({{"pCodigoEmpresa", "1"}, {"pTempoParcialAnt", "0"}, {"pTempoParcial", "1"}, {"pTipoJornada", "2"}});
  EXPECT_EQ(r, (std::vector<std::string>{"4 Processo de Correção do Tempo Parcial", "5 1 - Ana", "5 2 - Beto",
                                         std::string("  0 ") + kMsgOpcoes, "5 2 - Beto",
                                         std::string("  0 ") + kMsgOpcoes}));
  const auto e = Escalas();
  ASSERT_EQ(e.size(), 4u);
  EXPECT_EQ(e[0].substr(0, 12), "1|1|1|2|-|1|") << e[0];
  EXPECT_NE(e[0].find("Comercial"), std::string::npos) << e[0];
  EXPECT_EQ(e[1], "2|1|0|2|-|-");
  EXPECT_EQ(e[3], "3|1|0|2|-|-");
}

TEST_P(TempoParcialFixture, TempoParcialDoisParaCategoria101) {
  const auto r = Rodar({{"pCodigoFuncContr", "1..2"}, {"pCodigoEmpresa", "1"}, {"pTempoParcialAnt", "0"},
                        {"pTempoParcial", "2"}, {"pTipoJornada", "3"}, {"pCodigoEscala", "7"},
                        {"pDescJornada", "Turno fixo"}});
  EXPECT_EQ(r, (std::vector<std::string>{"4 Processo de Correção do Tempo Parcial", "5 1 - Ana",
                                         std::string("  0 ") + kMsg104, "5 2 - Beto", "5 2 - Beto"}));
  const auto e = Escalas();
  EXPECT_EQ(e[0], "1|1|0|2|-|-");
  EXPECT_EQ(e[1], "2|1|2|3|-|1|Turno fixo");
  EXPECT_EQ(e[2], "2|6|2|3|-|1|Turno fixo");
  // 4 is refused for category 101.
  Rodar({{"pCodigoFuncContr", "2"}, {"pCodigoEmpresa", "1"}, {"pTempoParcialAnt", "2"}, {"pTempoParcial", "4"},
         {"pTipoJornada", "3"}});
  EXPECT_EQ(Escalas()[1], "2|1|2|3|-|1|Turno fixo");
}

// Without an old part-time filter: no part-time written, no check; the
// journey type and its description are.
TEST_P(TempoParcialFixture, TempoParcialSemFiltroNemChecagem) {
  const auto r = Rodar({{"pCodigoEscala", "7"}, {"pTipoJornada", "2"}});
  EXPECT_EQ(r, std::vector<std::string>{"4 Processo de Correção do Tempo Parcial"});
  EXPECT_EQ(Escalas()[1].substr(0, 12), "2|1|0|2|-|1|");
  EXPECT_EQ(Escalas()[3], "3|1|0|2|-|-") << "dismissed: never changed";
  // No filter at all is refused before anything is read.
  const auto s = Rodar({{"pTipoJornada", "2"}});
  ASSERT_FALSE(s.empty());
  EXPECT_NE(s[0].find("Informe ao menos um dos filtros: Empresa, Escala, Tempo Parcial ou Tipo de Jornada "
                      "anteriores."),
            std::string::npos)
      << s[0];
  EXPECT_NE(Rodar({{"pCodigoEmpresa", "1"}, {"pTipoJornada", "1"}})[0].find("Tipo de Jornada 01"), std::string::npos);
  EXPECT_EQ(Rodar({{"pCodigoEmpresa", "9"}, {"pTipoJornada", "2"}}),
            (std::vector<std::string>{"4 Processo de Correção do Tempo Parcial",
                                      "1 Sem dados para fazer Correção do Tempo Parcial"}));
}

// The new description is offered for journey type 9 or one schedule alone,
// filled from the schedule's journey text; otherwise it is cleared.
TEST_P(TempoParcialFixture, TempoParcialDescricaoDoPainel) {
  pl::TnComponent* dm = pl::CriarDMNovo("TnMoxDPCorrecaoTempoParcial");
  auto* t = static_cast<pl::TnDMDovodOroza*>(dm);
  const struct {
    const char* escala;
    const char* tipo;
    bool habilitado;
    int preenchido;  // 1 the schedule's text, 0 empty, -1 not looked at
  } casos[] = {
      {"7", "2", true, 1}, {"7;8", "2", false, 0}, {"7,8", "2", false, 0},
      {"", "2", false, 0}, {"7;8", "9", true, -1}, {"", "9", true, -1}, {"7", "2", true, 1}, {"", "", false, 0},
  };
  for (const auto& c : casos) {
    t->SetControlValues("pCodigoEscala", c.escala);
    t->SetControlValues("pTipoJornada", c.tipo);
    const pl::TnpqParamItem& d = t->Item("pDescJornada");
    EXPECT_EQ(d.Enabled, c.habilitado) << c.escala << " / " << c.tipo;
    const std::string v = t->Param("pDescJornada");
    if (c.preenchido == 1) {
      EXPECT_NE(v.find("Comercial"), std::string::npos) << c.escala << " / " << c.tipo << ": " << v;
    } else if (c.preenchido == 0) {
      EXPECT_EQ(v, "") << c.escala << " / " << c.tipo;
    }
  }
  // A typed description stays while the item is offered; it goes when the
  // schedule filter takes several schedules.
  t->SetControlValues("pCodigoEscala", "7");
  t->SetControlValues("pTipoJornada", "2");
  t->SetControlValues("pDescJornada", "Turno fixo");
  t->SetControlValues("pTipoJornada", "3");
  EXPECT_EQ(t->Param("pDescJornada"), "Turno fixo");
  t->SetControlValues("pCodigoEscala", "7;8");
  EXPECT_EQ(t->Param("pDescJornada"), "");
  pl::DestruirDMDefinitivo(dm);
}

}  // namespace teste_tempo_parcial

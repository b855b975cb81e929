#pragma once
// The absence grid of the postings into previous periods: what is loaded
// and reported, the refusals of a row, and the recording by the absence's
// key.
#include "staffdesk/events/nMoxDPLctoAfast.h"
#include "staffdesk/tests/support/BaseLctoPeriodosAnteriores.h"
#include "wagebase/payroll-records/ResultadosDesatualizados.h"

namespace teste {

class LctoAfast : public BaseLctoPeriodosAnteriores {
 protected:
  void TearDown() override {
    if (dm_) pl::DestruirDMDefinitivo(dm_);
    BaseLctoPeriodosAnteriores::TearDown();
  }
  staffdesk::TnMoxDPLctoAfast& Abrir(const char* ini = "01/2025", const char* fim = "03/2025") {
    dm_ = pl::CriarDMNovo("TnMoxDPLctoAfast");
    auto* t = static_cast<staffdesk::TnMoxDPLctoAfast*>(dm_);
    t->Item("pCompetIni").SetValue(ini);
    t->Item("pCompetFim").SetValue(fim);
    t->Item("pCodigoEmpresa").SetValue("1");
    t->Executar();
    return *t;
  }
  pl::TnGradeTela& Grade(staffdesk::TnMoxDPLctoAfast& t) { return *t.GetForm().Grade("TnMoxDPLctoAfast"); }
  static bool Achar(pl::TnGradeTela& g, int contr, pl::TDateTime inicio, int seq) {
    return g.Localizar({pl::Variant(1), pl::Variant(contr), pl::Variant::FromDate(inicio), pl::Variant(seq)});
  }
  static std::string Recusa(pl::TnGradeTela& g, const std::function<void()>& passos) {
    std::string r;
    try {
      passos();
      g.Gravar();
    } catch (const std::exception& e) {
      r = e.what();
    }
    g.Cancelar();
    return r;
  }
  static void Novo(pl::TnGradeTela& g, int contr, pl::TDateTime inicio, int sit, pl::TDateTime fim) {
    g.Incluir();
    g.DefinirValor("CodigoFuncContr", pl::Variant(contr));
    g.DefinirValor("DataAfast", pl::Variant::FromDate(inicio));
    g.DefinirValor("CodigoSit", pl::Variant(sit));
    if (fim) g.DefinirValor("DataTermino", pl::Variant::FromDate(fim));
  }
  static std::string K(int contr, const char* inicio, int seq) {
    return "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " + std::to_string(contr) + " AND DATAAFAST = DATE '" + inicio +
           "' AND SEQ = " + std::to_string(seq);
  }

  pl::TnComponent* dm_ = nullptr;
};

// The absences touching the range, one that started before it included;
// situations 2 and 7 never; one without end reported and left out. A stored
// absence keeps its start and sequence.
TEST_P(LctoAfast, CargaETravasDoAfastamentoGravado) {
  auto& t = Abrir();
  pl::TnGradeTela& g = Grade(t);
  EXPECT_EQ(t.Linhas().RecordCount(), 3);
  EXPECT_TRUE(Achar(g, 1, D(2024, 12, 20), 1));
  EXPECT_TRUE(Achar(g, 1, D(2025, 3, 3), 2));
  EXPECT_FALSE(Achar(g, 1, D(2025, 2, 3), 1));
  EXPECT_FALSE(Achar(g, 3, D(2025, 2, 5), 1));
  bool avisou = false;
  const pl::TnListaMensagem& arvore = t.MsgTreeProprio();
  for (std::size_t i = 1; i <= arvore.Quantidade(); ++i)
    if (auto* no = arvore.No(static_cast<pl::TnNoMsg>(i)))
      avisou = avisou || no->Texto == "O Funcionário 3 - Carla, possui afastamento em 05/02/2025, onde a data de término "
                                      "não foi informada. Corrija o problema no cadastro de Afastamentos.";
  EXPECT_TRUE(avisou);
  ASSERT_TRUE(Achar(g, 1, D(2024, 12, 20), 1));
  EXPECT_EQ(Recusa(g, [&] { g.Editar(); g.DefinirValor("DataAfast", pl::Variant::FromDate(D(2024, 12, 21))); }),
            "Não é possível alterar a Data de Afastamento.");
  EXPECT_EQ(Recusa(g, [&] { g.Editar(); g.DefinirValor("Seq", pl::Variant(5)); }), "Não é permitido alterar a Sequência.");
  g.Editar();
  g.DefinirValor("DataTermino", pl::Variant::FromDate(D(2025, 1, 15)));
  g.Gravar();
  EXPECT_EQ(t.Linhas().FieldByName("Status")->AsInteger(), 2);
  t.actGravarExecute();
  EXPECT_EQ(pl::DateOf(Campo("AFASTAMENTO", "DATATERMINO", K(1, "2024-12-20", 1)).AsDateTime()), D(2025, 1, 15));
  EXPECT_FALSE(Campo("AFASTAMENTO", "DATAHORALCTO", K(1, "2024-12-20", 1)).IsNull());
}

// A sick leave typed late on this screen, into a month already calculated:
// the stale results name that month of that contract, for its leaves, and
// neither its March nor another contract's January.
TEST_P(LctoAfast, UmAfastamentoLancadoTardeNomeiaOMesCalculadoQueEleToca) {
  Sql("UPDATE SITUACAO SET TIPOSIT = '10' WHERE CODIGOSIT = 9");
  auto periodo = [](int contrato, int codigo) {
    TnResultado r;
    r.Empresa = 1;
    r.Contrato = contrato;
    r.Periodo = codigo;
    return r;
  };
  {
    pl::TTransacao tr;
    TnEstadoResultados estado;
    GravarLeituras(estado, {{periodo(1, 1), {}}, {periodo(1, 2), {}}, {periodo(2, 1), {}}});
    tr.Commit();
  }
  EXPECT_TRUE(ResultadosDesatualizados(1).empty());
  auto& t = Abrir("01/2025", "01/2025");
  pl::TnGradeTela& g = Grade(t);
  Novo(g, 1, D(2025, 1, 20), 9, D(2025, 1, 22));
  g.Gravar();
  t.actGravarExecute();
  const std::vector<TnResultadoDesatualizado> d = ResultadosDesatualizados(1);
  ASSERT_EQ(d.size(), 1u);
  EXPECT_EQ(d[0].Resultado.Contrato, 1);
  EXPECT_EQ(d[0].Resultado.Periodo, 1);
  EXPECT_EQ(d[0].Motivos, std::vector<std::string>{"os afastamentos do contrato mudaram"});
}

// A typed row is refused for situations 2 and 7, outside the range and
// without end date.
TEST_P(LctoAfast, LinhaRecusada) {
  auto& t = Abrir("01/2025", "02/2025");
  pl::TnGradeTela& g = Grade(t);
  struct Caso {
    int sit;
    pl::TDateTime inicio, fim;
    const char* msg;
  } casos[] = {{2, D(2025, 1, 5), D(2025, 1, 6), "Não é permitido lançamento com esta situação."},
               {7, D(2025, 1, 5), D(2025, 1, 6), "Não é permitido lançamento com esta situação."},
               {9, D(2025, 3, 1), D(2025, 3, 2), "Período do afastamento fora da competência selecionada."},
               {9, D(2024, 12, 1), D(2024, 12, 31), "Período do afastamento fora da competência selecionada."},
               {9, D(2025, 1, 5), 0, "Período do afastamento fora da competência selecionada."}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.msg);
    EXPECT_EQ(Recusa(g, [&] { Novo(g, 1, c.inicio, c.sit, c.fim); }), c.msg);
  }
  // The last day of the final month is still inside.
  Novo(g, 1, D(2025, 2, 28), 9, D(2025, 3, 2));
  g.Gravar();
  t.actGravarExecute();
  auto a = Campo("AFASTAMENTO", "CODIGOSIT, ORIGEMDADO, STATUSENVIOESOCIAL, ENVIARDATATERMINOESOCIAL, PERDEVALETRANSP, "
                                "EXAMERETORNO", K(1, "2025-02-28", 1));
  ASSERT_TRUE(a.IsArray());
  EXPECT_EQ(a[0].AsInteger(), 9);
  EXPECT_EQ(a[1].AsInteger(), 3);
  EXPECT_EQ(a[2].AsInteger(), 0);
  EXPECT_EQ(a[3].AsInteger(), 1);
  EXPECT_EQ(pl::VarToStr(a[4]), "0");
  EXPECT_EQ(pl::VarToStr(a[5]), "0");
}

// Two absences of one day are told apart by the sequence: removing one
// deletes exactly it; an added row with a stored key updates that absence.
TEST_P(LctoAfast, ChaveComSequencia) {
  auto& t = Abrir();
  pl::TnGradeTela& g = Grade(t);
  ASSERT_TRUE(Achar(g, 1, D(2025, 3, 3), 2));
  g.Excluir();
  EXPECT_EQ(t.Linhas().FieldByName("Status")->AsInteger(), 0);
  Novo(g, 3, D(2025, 2, 5), 1, D(2025, 2, 7));
  g.Gravar();
  t.actGravarExecute();
  EXPECT_EQ(Contar("AFASTAMENTO", K(1, "2025-03-03", 1)), 1);
  EXPECT_EQ(Contar("AFASTAMENTO", K(1, "2025-03-03", 2)), 0);
  EXPECT_EQ(Contar("AFASTAMENTO", "CODIGOFUNCCONTR = 3"), 1);
  auto a = Campo("AFASTAMENTO", "CODIGOSIT, DATATERMINO", K(3, "2025-02-05", 1));
  EXPECT_EQ(a[0].AsInteger(), 1);
  EXPECT_EQ(pl::DateOf(a[1].AsDateTime()), D(2025, 2, 7));
  EXPECT_EQ(t.Linhas().RecordCount(), 0);
}

// A database failure undoes every absence of the recording.
TEST_P(LctoAfast, FalhaNoBancoDesfazTudo) {
  auto& t = Abrir();
  pl::TnGradeTela& g = Grade(t);
  ASSERT_TRUE(Achar(g, 1, D(2025, 3, 3), 2));
  g.Excluir();
  // The database refuses situation 8.
  Sql("ALTER TABLE AFASTAMENTO ADD CONSTRAINT CK_TESTE_SIT8 CHECK (CODIGOSIT <> 8)");
  Novo(g, 3, D(2025, 3, 10), 8, D(2025, 3, 11));
  g.DefinirValor("PerdeDSR", pl::Variant("1"));
  g.Gravar();
  try {
    t.actGravarExecute();
    FAIL() << "gravou";
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()).rfind("Houve problemas ao gravar os Afastamentos. \n", 0), 0u) << e.what();
  }
  EXPECT_EQ(Contar("AFASTAMENTO", K(1, "2025-03-03", 2)), 1);
  EXPECT_EQ(Contar("AFASTAMENTO", "CODIGOFUNCCONTR = 3"), 1);
  Sql("ALTER TABLE AFASTAMENTO DROP CONSTRAINT CK_TESTE_SIT8");
}

}  // namespace teste

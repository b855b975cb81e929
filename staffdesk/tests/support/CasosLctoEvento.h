#pragma once
// The event grid of the postings into previous periods: loading, the row
// statuses, recording into the calculation tables (periods created on the
// way, teachers' class rows and totals, variable entries), its refusals and
// the undoing of a failed recording.
#include "platform/core/Exceptions.h"
#include "staffdesk/events/nMoxDPLctoEvento.h"
#include "staffdesk/tests/support/BaseLctoPeriodosAnteriores.h"

namespace teste {

// The event relationship store as recordsdesk registers it (its plug-in is
// not loaded beside staffdesk in this process): the rows of EVENTORELAC.
class TnMoxDMEventoRelac : public pl::TnDMDovodOroza {
 public:
  void DataModuleCreate() override { Refresh(); }
  void Refresh() override {
    if (dados_)
      pl::RefreshSQL(*dados_);
    else
      dados_ = pl::ExecutarSQL("EventoRelac01");
    nDatasource = dados_.get();
  }

 private:
  std::unique_ptr<pl::TnClientDataSet> dados_;
};
PL_REGISTER_CLASS(TnMoxDMEventoRelac);

class LctoEvento : public BaseLctoPeriodosAnteriores {
 protected:
  void TearDown() override {
    if (dm_) pl::DestruirDMDefinitivo(dm_);
    BaseLctoPeriodosAnteriores::TearDown();
  }
  staffdesk::TnMoxDPLctoEvento& Abrir(const char* ini = "01/2025", const char* fim = "03/2025",
                                      std::vector<std::pair<std::string, std::string>> mais = {}) {
    dm_ = pl::CriarDMNovo("TnMoxDPLctoEvento");
    auto* t = static_cast<staffdesk::TnMoxDPLctoEvento*>(dm_);
    t->Item("pCodigoTipoCalc").SetValue("1");
    t->Item("pCompetIni").SetValue(ini);
    t->Item("pCompetFim").SetValue(fim);
    t->Item("pCodigoEmpresa").SetValue("1");
    for (auto& [a, v] : mais) t->Item(a).SetValue(v);
    t->Executar();
    return *t;
  }
  pl::TnGradeTela& Grade(staffdesk::TnMoxDPLctoEvento& t) { return *t.GetForm().Grade("TnMoxDPLctoEvento"); }
  static bool Achar(pl::TnGradeTela& g, int contr, pl::TDateTime compet, int ev, int classe = 0) {
    return g.Localizar({pl::Variant(contr), pl::Variant::FromDate(compet), pl::Variant(ev), pl::Variant(classe)});
  }
  static int Status(pl::TnGradeTela& g) { return g.DataSet()->FieldByName("Status")->AsInteger(); }
  static void Incluir(pl::TnGradeTela& g, int contr, pl::TDateTime compet, int ev, double valor) {
    g.Incluir();
    g.DefinirValor("CodigoFuncContr", pl::Variant(contr));
    g.DefinirValor("Compet", pl::Variant::FromDate(compet));
    g.DefinirValor("CodigoEvento", pl::Variant(ev));
    g.DefinirValor("ValorEvento", pl::Variant(valor));
    g.Gravar();
  }
  static void Alterar(pl::TnGradeTela& g, const char* campo, const pl::Variant& v) {
    g.Editar();
    g.DefinirValor(campo, v);
    g.Gravar();
  }
  std::string K(int contr, int per, int ev) const {
    return "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = " + std::to_string(contr) + " AND CODIGOPERCALCULO = " +
           std::to_string(per) + " AND CODIGOEVENTO = " + std::to_string(ev);
  }

  pl::TnComponent* dm_ = nullptr;
};

// The stored results of the range below 5000, one row per teacher's class
// type; the closing event and other companies stay out.
TEST_P(LctoEvento, CarregaResultadosUmaLinhaPorTipoDeAula) {
  auto& t = Abrir();
  pl::TnGradeTela& g = Grade(t);
  EXPECT_EQ(t.Linhas().RecordCount(), 4);
  ASSERT_TRUE(Achar(g, 1, D(2025, 1, 1), 100));
  EXPECT_EQ(t.Linhas().FieldByName("Variavel")->AsString(), "1");
  EXPECT_EQ(Status(g), 1);
  EXPECT_FALSE(Achar(g, 1, D(2025, 1, 1), 5001));
  ASSERT_TRUE(Achar(g, 2, D(2025, 1, 1), 100, 1));
  EXPECT_DOUBLE_EQ(t.Linhas().FieldByName("ValorEvento")->AsFloat(), 600);
  ASSERT_TRUE(Achar(g, 2, D(2025, 1, 1), 100, 2));
  EXPECT_DOUBLE_EQ(t.Linhas().FieldByName("ValorEvento")->AsFloat(), 400);
  EXPECT_EQ(t.Linhas().FieldByName("Variavel")->AsString(), "0");
}

// A competence without a period: the row keeps an empty period; recording
// creates February with the next code and enrols the contract.
TEST_P(LctoEvento, CompetenciaSemPeriodoCriadoAoGravar) {
  auto& t = Abrir();
  pl::TnGradeTela& g = Grade(t);
  Incluir(g, 1, D(2025, 2, 1), 100, 250);
  ASSERT_TRUE(Achar(g, 1, D(2025, 2, 1), 100));
  EXPECT_EQ(Status(g), 3);
  EXPECT_TRUE(t.Linhas().FieldByName("CodigoPerCalculo")->IsNull());
  EXPECT_EQ(Contar("PERIODOCALCULO", "CODIGOEMPRESA = 1 AND COMPET = DATE '2025-02-01'"), 0);
  t.actGravarExecute();
  auto p = Campo("PERIODOCALCULO", "CODIGOPERCALCULO, DATAPGTO", "CODIGOEMPRESA = 1 AND COMPET = DATE '2025-02-01'");
  ASSERT_TRUE(p.IsArray());
  EXPECT_EQ(p[0].AsInteger(), 3);
  EXPECT_EQ(pl::DateOf(p[1].AsDateTime()), D(2025, 2, 28));
  EXPECT_DOUBLE_EQ(Valor("CALCULOEVENTO", K(1, 3, 100) + " AND ORIGEMDADO = 3"), 250);
  EXPECT_EQ(Contar("FUNCPERCALCULO", "CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 3 AND CODIGOFUNCCONTR = 1"), 1);
  EXPECT_EQ(t.Linhas().RecordCount(), 0);
  // Unchanged rows were not written again.
  EXPECT_EQ(Contar("CALCULOEVENTO", "ORIGEMDADO = 3"), 1);
}

// Delete marks a loaded row red, delete again makes it blue; an added row
// goes at once; "Não" keeps the row; recording deletes the marked results.
TEST_P(LctoEvento, ExclusaoMarcaERecordaApaga) {
  auto& t = Abrir();
  pl::TnGradeTela& g = Grade(t);
  ASSERT_TRUE(Achar(g, 1, D(2025, 3, 1), 100));
  g.Excluir();
  EXPECT_EQ(Status(g), 0);
  g.Excluir();
  EXPECT_EQ(Status(g), 2);
  Sim(false);
  g.Excluir();
  EXPECT_EQ(Status(g), 2);
  Sim();
  g.Excluir();
  EXPECT_EQ(Status(g), 0);
  ASSERT_TRUE(Achar(g, 1, D(2025, 1, 1), 100));
  g.Excluir();
  Incluir(g, 3, D(2025, 1, 1), 200, 10);
  ASSERT_TRUE(Achar(g, 3, D(2025, 1, 1), 200));
  g.Excluir();
  EXPECT_FALSE(Achar(g, 3, D(2025, 1, 1), 200));
  EXPECT_EQ(t.Linhas().RecordCount(), 4);
  t.actGravarExecute();
  EXPECT_EQ(Contar("CALCULOEVENTO", K(1, 2, 100)), 0);
  EXPECT_EQ(Contar("CALCULOEVENTO", K(1, 1, 100)), 0);
  EXPECT_EQ(Contar("EVENTOVARIAVEL", K(1, 1, 100)), 0);
  EXPECT_EQ(Contar("CALCULOEVENTO", K(1, 1, 5001)), 1);
  EXPECT_EQ(Contar("CALCULOEVENTO", K(3, 1, 200)), 0);
}

// A teacher's class row changed: the class row is updated and the event's
// result is the total of both classes; a class row removed leaves the total
// of the class that remains.
TEST_P(LctoEvento, ProfessorTotalDasAulasNoResultado) {
  auto& t = Abrir();
  pl::TnGradeTela& g = Grade(t);
  ASSERT_TRUE(Achar(g, 2, D(2025, 1, 1), 100, 1));
  Alterar(g, "ValorEvento", pl::Variant(700.0));
  EXPECT_EQ(Status(g), 2);
  t.actGravarExecute();
  EXPECT_DOUBLE_EQ(Valor("CALCULOPROF", K(2, 1, 100) + " AND CODIGOPROFTIPOAULA = 1"), 700);
  EXPECT_DOUBLE_EQ(Valor("CALCULOPROF", K(2, 1, 100) + " AND CODIGOPROFTIPOAULA = 2"), 400);
  EXPECT_DOUBLE_EQ(Valor("CALCULOEVENTO", K(2, 1, 100)), 1100);
  EXPECT_DOUBLE_EQ(Campo("CALCULOEVENTO", "REFEREVENTO", K(2, 1, 100)).AsFloat(), 20);
  EXPECT_EQ(Contar("EVENTOVARIAVEL", K(2, 1, 100)), 0);

  auto& t2 = *static_cast<staffdesk::TnMoxDPLctoEvento*>(dm_);
  t2.Executar();
  ASSERT_TRUE(Achar(g, 2, D(2025, 1, 1), 100, 2));
  g.Excluir();
  t2.actGravarExecute();
  EXPECT_EQ(Contar("CALCULOPROF", K(2, 1, 100)), 1);
  EXPECT_DOUBLE_EQ(Valor("CALCULOEVENTO", K(2, 1, 100)), 700);
}

// The class type is only for teachers; a teacher's new class row is stored
// with its own variable entry of that class.
TEST_P(LctoEvento, TipoDeAulaSoParaProfessor) {
  auto& t = Abrir();
  pl::TnGradeTela& g = Grade(t);
  g.Incluir();
  g.DefinirValor("CodigoFuncContr", pl::Variant(1));
  EXPECT_THROW(
      {
        try {
          g.DefinirValor("CodigoProfTipoAula", pl::Variant(1));
        } catch (const pl::Exception& e) {
          EXPECT_STREQ(e.what(), "Campo habilitado somente para professores");
          throw;
        }
      },
      pl::Exception);
  g.Cancelar();
  g.Incluir();
  g.DefinirValor("CodigoFuncContr", pl::Variant(2));
  g.DefinirValor("Compet", pl::Variant::FromDate(D(2025, 3, 1)));
  g.DefinirValor("CodigoEvento", pl::Variant(100));
  g.DefinirValor("CodigoProfTipoAula", pl::Variant(2));
  g.DefinirValor("ValorEvento", pl::Variant(300.0));
  g.DefinirValor("ReferEvento", pl::Variant(6.0));
  g.DefinirValor("Variavel", pl::Variant("1"));
  g.Gravar();
  t.actGravarExecute();
  EXPECT_DOUBLE_EQ(Valor("CALCULOPROF", K(2, 2, 100) + " AND CODIGOPROFTIPOAULA = 2"), 300);
  EXPECT_DOUBLE_EQ(Valor("CALCULOEVENTO", K(2, 2, 100)), 300);
  EXPECT_DOUBLE_EQ(Valor("EVENTOVARIAVEL", K(2, 2, 100) + " AND CODIGOPROFTIPOAULA = 2"), 300);
  EXPECT_EQ(Contar("FUNCPERCALCULO", "CODIGOEMPRESA = 1 AND CODIGOPERCALCULO = 2 AND CODIGOFUNCCONTR = 2"), 1);
}

// Variable '1' -> '0' removes the variable entry; '0' -> '1' writes one with
// the row's reference and value.
TEST_P(LctoEvento, VariavelLigaEDesliga) {
  auto& t = Abrir();
  pl::TnGradeTela& g = Grade(t);
  ASSERT_TRUE(Achar(g, 1, D(2025, 1, 1), 100));
  Alterar(g, "Variavel", pl::Variant("0"));
  ASSERT_TRUE(Achar(g, 1, D(2025, 3, 1), 100));
  g.Editar();
  g.DefinirValor("Variavel", pl::Variant("1"));
  g.DefinirValor("ValorEvento", pl::Variant(1234.5));
  g.Gravar();
  t.actGravarExecute();
  EXPECT_EQ(Contar("EVENTOVARIAVEL", K(1, 1, 100)), 0);
  EXPECT_DOUBLE_EQ(Valor("EVENTOVARIAVEL", K(1, 2, 100) + " AND ORIGEMDADO = 3"), 1234.5);
  EXPECT_DOUBLE_EQ(Valor("CALCULOEVENTO", K(1, 2, 100)), 1234.5);
}

// Refusals of a row: a competence outside the range, a bad variable flag.
TEST_P(LctoEvento, LinhaRecusada) {
  auto& t = Abrir("01/2025", "02/2025");
  pl::TnGradeTela& g = Grade(t);
  struct Caso {
    pl::TDateTime compet;
    const char* variavel;
    const char* msg;
  } casos[] = {{D(2025, 3, 1), "0", "Competência está fora do período selecionado."},
               {D(2024, 12, 1), "0", "Competência está fora do período selecionado."},
               {D(2025, 2, 1), "S", "Variável: informe 1 (Sim) ou 0 (Não)."}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.msg);
    g.Incluir();
    try {
      g.DefinirValor("CodigoFuncContr", pl::Variant(1));
      g.DefinirValor("Compet", pl::Variant::FromDate(c.compet));
      g.DefinirValor("CodigoEvento", pl::Variant(100));
      g.DefinirValor("Variavel", pl::Variant(c.variavel));
      g.Gravar();
      ADD_FAILURE() << "aceita";
    } catch (const std::exception& e) {
      EXPECT_STREQ(e.what(), c.msg);
    }
    g.Cancelar();
  }
  EXPECT_EQ(t.Linhas().RecordCount(), 3);
}

// A database failure undoes the whole recording, periods created included,
// and says so with the database's message.
TEST_P(LctoEvento, FalhaNoBancoDesfazTudo) {
  auto& t = Abrir();
  pl::TnGradeTela& g = Grade(t);
  Incluir(g, 1, D(2025, 2, 1), 100, 10);
  // Contract 3 already has the identifier row the enrolment writes.
  Sql("INSERT INTO ESOCIALIDEDMDEVS1210 (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO) VALUES (1, 3, 3)");
  Incluir(g, 3, D(2025, 2, 1), 100, 20);
  try {
    t.actGravarExecute();
    FAIL() << "gravou";
  } catch (const std::exception& e) {
    const std::string m = e.what();
    EXPECT_EQ(m.rfind("Houve problemas ao gravar os Eventos", 0), 0u) << m;
    // The failing row is named where it fails alone (Firebird runs each row at
    // once); PostgreSQL sends the rows together and its report names the key.
    if (GetParam() == pl::TTipoCon::FireBird)
      EXPECT_NE(m.find("(contrato 3, competência 02/2025, evento "), std::string::npos) << m;
    else
      EXPECT_NE(m.find("(1, 3, 3)"), std::string::npos) << m;
  }
  EXPECT_EQ(Contar("PERIODOCALCULO", "COMPET = DATE '2025-02-01'"), 0);
  EXPECT_EQ(Contar("CALCULOEVENTO", "ORIGEMDADO = 3"), 0);
  EXPECT_EQ(Contar("FUNCPERCALCULO", "CODIGOPERCALCULO = 3"), 0);
}

// Import mode: the caller fills the grid and owns the transaction; only the
// rows marked to record are written, and the caller's undo removes them.
TEST_P(LctoEvento, ModoImportacaoSoAsMarcadasNaTransacaoDoChamador) {
  auto& t = Abrir("01/2025", "03/2025", {{"pImportacaoESocial", "1"}, {"pIdeDmDev", "IDE-1"}});
  pl::TnGradeTela& g = Grade(t);
  for (int contr : {1, 3}) {
    g.Incluir();
    g.DefinirValor("CodigoFuncContr", pl::Variant(contr));
    g.DefinirValor("Compet", pl::Variant::FromDate(D(2025, 2, 1)));
    g.DefinirValor("CodigoEvento", pl::Variant(300));
    g.DefinirValor("ValorEvento", pl::Variant(77.0));
    g.DefinirValor("ImportacaoGravar", pl::Variant(contr == 3 ? 1 : 0));
    g.Gravar();
  }
  pl::ComecarTransacao();
  t.actGravarExecute();
  EXPECT_EQ(Contar("CALCULOEVENTO", "CODIGOEVENTO = 300"), 1);
  EXPECT_EQ(Contar("CALCULOEVENTO", K(3, 3, 300)), 1);
  EXPECT_EQ(pl::VarToStr(Campo("ESOCIALIDEDMDEVS1210", "IDEDMDEVMENSAL", "CODIGOFUNCCONTR = 3")), "IDE-1");
  pl::DesfazerTransacao();
  EXPECT_EQ(Contar("CALCULOEVENTO", "CODIGOEVENTO = 300"), 0);
}

// The grid file of the host: a line changes a row, a new key adds one,
// _EXCLUIR marks one; a refused line names the file and the line.
TEST_P(LctoEvento, ArquivoDaGradePeloHost) {
  const std::string ok = Arquivo("eventos_ok.csv",
                                 "CODIGOFUNCCONTR;COMPET;CODIGOEVENTO;CODIGOPROFTIPOAULA;VALOREVENTO;_EXCLUIR\n"
                                 "1;01/03/2025;100;0;555,5;\n"
                                 "3;01/02/2025;150;0;42;\n"
                                 "1;01/01/2025;100;0;;1\n");
  auto r = pl::ExecutarTela({"TnMoxDPLctoEvento",
                             {{"pCodigoTipoCalc", "1"}, {"pCompetIni", "01/2025"}, {"pCompetFim", "03/2025"},
                              {"pCodigoEmpresa", "1"}},
                             false, {}, {{"", ok}}, {"actGravar"}});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem << Arvore(r);
  EXPECT_EQ(r.Transacao, "nenhuma");
  EXPECT_DOUBLE_EQ(Valor("CALCULOEVENTO", K(1, 2, 100)), 555.5);
  EXPECT_DOUBLE_EQ(Valor("CALCULOEVENTO", K(3, 3, 150)), 42);
  EXPECT_EQ(Contar("CALCULOEVENTO", K(1, 1, 100)), 0);

  const std::string ruim = Arquivo("eventos_ruim.csv",
                                   "CODIGOFUNCCONTR;COMPET;CODIGOEVENTO;CODIGOPROFTIPOAULA;VALOREVENTO\n"
                                   "3;01/01/2025;160;0;1\n"
                                   "3;01/05/2025;160;0;1\n");
  r = pl::ExecutarTela({"TnMoxDPLctoEvento",
                        {{"pCodigoTipoCalc", "1"}, {"pCompetIni", "01/2025"}, {"pCompetFim", "03/2025"},
                         {"pCodigoEmpresa", "1"}},
                        false, {}, {{"", ruim}}, {"actGravar"}});
  EXPECT_EQ(r.Codigo, pl::csParametro);
  EXPECT_TRUE(Tem(r, "Competência está fora do período selecionado.")) << r.Mensagem;
  EXPECT_TRUE(Tem(r, "eventos_ruim.csv")) << r.Mensagem;
  EXPECT_EQ(Contar("CALCULOEVENTO", "CODIGOEVENTO = 160"), 0);
}

// A calculation kind that is not registered is refused naming the item
// before anything is written: no period of that kind is created, no row
// stored.
TEST_P(LctoEvento, UmTipoDeCalculoNaoCadastradoERecusadoSemGravarNada) {
  Sql("INSERT INTO TIPOCALCULO (CODIGOTIPOCALC, DESCRTIPOCALC) VALUES (1, 'Folha Mensal')");
  const std::string linha = Arquivo("eventos_tipo.csv",
                                    "CODIGOFUNCCONTR;COMPET;CODIGOEVENTO;CODIGOPROFTIPOAULA;VALOREVENTO\n"
                                    "1;01/04/2025;100;0;55\n");
  const int periodos = Contar("PERIODOCALCULO", "1 = 1");
  auto r = pl::ExecutarTela({"TnMoxDPLctoEvento",
                             {{"pCodigoTipoCalc", "99"}, {"pCompetIni", "04/2025"}, {"pCompetFim", "04/2025"},
                              {"pCodigoEmpresa", "1"}},
                             false, {}, {{"", linha}}, {"actGravar"}});
  EXPECT_EQ(r.Codigo, pl::csParametro) << r.Mensagem;
  EXPECT_TRUE(Tem(r, "Tipo de Cálculo: nenhum tipo de cálculo cadastrado em 99")) << r.Mensagem;
  EXPECT_EQ(Contar("PERIODOCALCULO", "1 = 1"), periodos);
  EXPECT_EQ(Contar("CALCULOEVENTO", "CODIGOEVENTO = 100 AND VALOREVENTO = 55"), 0);
}

// Outside event codes typed with the relationship on: a related code gives
// its event; a missing one is offered for relating and, left incomplete,
// refused; "Não" drops the typed code.
TEST_P(LctoEvento, RelacionamentoDeEvento) {
  Sql("INSERT INTO EVENTORELAC (CODIGOEVENTOOUTRO, CODIGOEVENTO) VALUES (9001, 150)");
  {
    auto& t = Abrir("01/2025", "03/2025", {{"pUsarRelac", "1"}});
    pl::TnGradeTela& g = Grade(t);
    g.Incluir();
    g.DefinirValor("CodigoFuncContr", pl::Variant(1));
    g.DefinirValor("CodigoEventoRelac", pl::Variant(9001));
    EXPECT_EQ(t.Linhas().FieldByName("CodigoEvento")->AsInteger(), 150);
    g.DefinirValor("CodigoEvento", pl::Variant(160));
    EXPECT_TRUE(t.Linhas().FieldByName("CodigoEventoRelac")->IsNull());
    pl::TnRespostasDialogo::Instancia().Adicionar("*não está relacionado*", "Sim");
    try {
      g.DefinirValor("CodigoEventoRelac", pl::Variant(9002));
      ADD_FAILURE() << "aceito";
    } catch (const std::exception& e) {
      EXPECT_STREQ(e.what(), "Evento não foi relacionado.");
    }
    pl::TnRespostasDialogo::Instancia().Limpar();
    pl::TnRespostasDialogo::Instancia().Adicionar("*não está relacionado*", "Não");
    g.DefinirValor("CodigoEventoRelac", pl::Variant(9003));
    EXPECT_TRUE(t.Linhas().FieldByName("CodigoEventoRelac")->IsNull());
    EXPECT_EQ(t.Linhas().FieldByName("CodigoEvento")->AsInteger(), 160);
    g.Cancelar();
  }
}

}  // namespace teste

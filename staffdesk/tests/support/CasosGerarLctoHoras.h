#pragma once
// The previous-period postings wizard: its parameter rules, the employee
// list and its order, one page per employee with that employee's rows, the
// absence grid only for companies that calculate absences, and the
// recording of the events and then of the absences.
#include "staffdesk/events/nMoxDPGerarLctoHoras.h"
#include "staffdesk/events/nMoxDPLctoAfast.h"
#include "staffdesk/events/nMoxDPLctoEvento.h"
#include "staffdesk/tests/support/BaseLctoPeriodosAnteriores.h"
#include "wagebase/shared-rules/nFrmWizard.h"

namespace teste {

class GerarLctoHoras : public BaseLctoPeriodosAnteriores {
 protected:
  void TearDown() override {
    if (dm_) pl::DestruirDMDefinitivo(dm_);
    BaseLctoPeriodosAnteriores::TearDown();
  }
  staffdesk::TnMoxDPGerarLctoHoras& Abrir(std::vector<std::pair<std::string, std::string>> valores) {
    dm_ = pl::CriarDMNovo("TnMoxDPGerarLctoHoras");
    auto* t = static_cast<staffdesk::TnMoxDPGerarLctoHoras*>(dm_);
    for (auto& [a, v] : valores) t->Item(a).SetValue(v);
    t->Executar();
    return *t;
  }
  static std::vector<std::pair<std::string, std::string>> Padrao(const char* empresa = "1") {
    return {{"pCodigoTipoCalc", "1"}, {"pCompetIni", "01/2025"}, {"pCompetFim", "03/2025"}, {"pCodigoEmpresa", empresa}};
  }
  static pl::TnResultadoExecucao Rodar(std::vector<std::pair<std::string, std::string>> valores,
                                       std::vector<std::pair<std::string, std::string>> grades = {},
                                       std::vector<std::string> botoes = {}) {
    return pl::ExecutarTela({"TnMoxDPGerarLctoHoras", std::move(valores), false, {}, std::move(grades), std::move(botoes)});
  }
  static std::vector<std::string> Titulos(staffdesk::TnMoxDPGerarLctoHoras& t) {
    std::vector<std::string> r;
    pl::TnJvWizard& w = t.Wizard()->nJvWizard;
    for (int i = 0; i < w.PageCount(); ++i) r.push_back(w.Pagina(i).Header.Title.Text);
    return r;
  }

  pl::TnComponent* dm_ = nullptr;
};

// The parameters' rules: the range in order, someone to post for, and a
// type other than monthly taking one competence and a payment date.
TEST_P(GerarLctoHoras, RegrasDosParametros) {
  auto v = Padrao();
  v[1].second = "04/2025";
  auto r = Rodar(v);
  EXPECT_EQ(r.Codigo, pl::csParametro);
  EXPECT_EQ(r.Mensagem, "Competência Inicial é maior que Final");

  v = Padrao();
  v.push_back({"pCodigoFuncContr", "50..60"});
  r = Rodar(v);
  EXPECT_EQ(r.Codigo, pl::csParametro);
  EXPECT_EQ(r.Mensagem, "Nenhum Empregado selecionado.");

  r = Rodar({{"pCodigoTipoCalc", "11"}, {"pCompetIni", "01/2025"}, {"pCodigoEmpresa", "1"}});
  EXPECT_EQ(r.Codigo, pl::csParametro);
  EXPECT_EQ(r.Alias, "pDataPgto") << r.Mensagem;

  auto& t = Abrir({{"pCodigoTipoCalc", "11"}, {"pCompetIni", "02/2025"}, {"pCompetFim", "03/2025"},
                   {"pDataPgto", "10/03/2025"}, {"pCodigoEmpresa", "1"}});
  EXPECT_EQ(t.Param("pCompetFim"), "02/2025");
  EXPECT_FALSE(t.EdEnabledField("pCompetFim"));
  EXPECT_TRUE(t.EdEnabledField("pCodigoEstab"));
  EXPECT_EQ(t.TelaEventos().Param("pCompetFim"), "02/2025");
  EXPECT_EQ(t.TelaEventos().Param("pDataPgto"), "10/03/2025");
}

// The employee order of the pages; the establishment selection only counts
// for one competence.
TEST_P(GerarLctoHoras, OrdemEFilial) {
  Sql("UPDATE FUNCPESSOA SET NOMEFUNC = 'Zeca' WHERE CODIGOFUNCPESSOA = 1");
  struct Caso {
    const char* ordem;
    std::vector<std::string> meio;
  } casos[] = {{"1", {"1 - Zeca", "2 - Bruno", "3 - Carla"}},
               {"2", {"2 - Bruno", "3 - Carla", "1 - Zeca"}},
               {"3", {"1 - Zeca", "2 - Bruno", "3 - Carla"}},
               {"4", {"2 - Bruno", "1 - Zeca", "3 - Carla"}}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.ordem);
    auto v = Padrao();
    v.push_back({"pOrdenar", c.ordem});
    auto& t = Abrir(v);
    auto titulos = Titulos(t);
    ASSERT_EQ(titulos.size(), 6u);
    EXPECT_EQ(titulos.front(), "Bem vindo ao processo de Lançamento de Períodos Anteriores");
    EXPECT_EQ(std::vector<std::string>(titulos.begin() + 1, titulos.begin() + 4), c.meio);
    EXPECT_EQ(titulos[4], "Gravar Lançamentos");
    EXPECT_EQ(titulos[5], "Final do Processo");
    pl::DestruirDMDefinitivo(dm_);
  }
  auto& um = Abrir({{"pCodigoTipoCalc", "1"}, {"pCompetIni", "01/2025"}, {"pCompetFim", "01/2025"},
                    {"pCodigoEmpresa", "1"}, {"pCodigoEstab", "2"}});
  EXPECT_EQ(Titulos(um).size(), 4u);
  EXPECT_EQ(um.TelaEventos().Linhas().RecordCount(), 0);
  pl::DestruirDMDefinitivo(dm_);
  auto& varios = Abrir({{"pCodigoTipoCalc", "1"}, {"pCompetIni", "01/2025"}, {"pCompetFim", "03/2025"},
                        {"pCodigoEmpresa", "1"}, {"pCodigoEstab", "2"}});
  EXPECT_EQ(Titulos(varios).size(), 6u);
}

// Each employee page shows that employee's rows; the record page records
// and the final page tells it; back from there returns to the parameters.
TEST_P(GerarLctoHoras, PaginasPorFuncionarioEGravacao) {
  auto& t = Abrir(Padrao());
  ASSERT_NE(t.TelaAfastamentos(), nullptr);
  pl::TnClientDataSet& ev = t.TelaEventos().Linhas();
  EXPECT_FALSE(t.GradesVisiveis());
  EXPECT_EQ(t.Wizard()->nJvWizard.Botao(pl::TJvWizardButtonKind::bkNext).Caption, "Avançar");
  t.Avancar();
  EXPECT_TRUE(t.GradesVisiveis());
  EXPECT_EQ(t.CodigoFuncContrPagina(), 1);
  EXPECT_EQ(ev.RecordCount(), 2);
  EXPECT_EQ(t.TelaAfastamentos()->Linhas().RecordCount(), 3);
  t.Avancar();
  EXPECT_EQ(t.CodigoFuncContrPagina(), 2);
  EXPECT_EQ(ev.RecordCount(), 2);
  EXPECT_EQ(t.TelaAfastamentos()->Linhas().RecordCount(), 0);
  // A row added on Carla's page is hers.
  t.Avancar();
  pl::TnGradeTela& g = *t.GetForm().Grade("TnMoxDPLctoEvento");
  g.Incluir();
  g.DefinirValor("Compet", pl::Variant::FromDate(D(2025, 3, 1)));
  g.DefinirValor("CodigoEvento", pl::Variant(150));
  g.DefinirValor("ValorEvento", pl::Variant(80.0));
  g.Gravar();
  EXPECT_EQ(ev.FieldByName("CodigoFuncContr")->AsInteger(), 3);
  t.Voltar();
  EXPECT_EQ(t.CodigoFuncContrPagina(), 2);
  t.Avancar();
  t.Avancar();
  EXPECT_EQ(t.MensagemPainel(), "Dados preparados e prontos para serem gravados.");
  EXPECT_FALSE(t.GradesVisiveis());
  // Back from the record page shows the last employee again.
  t.Voltar();
  EXPECT_EQ(t.CodigoFuncContrPagina(), 3);
  EXPECT_EQ(ev.RecordCount(), 1);
  t.Avancar();
  t.Avancar();
  EXPECT_TRUE(t.GravouDados());
  EXPECT_EQ(t.Wizard()->nJvWizard.ActivePageIndex(), 5);
  EXPECT_EQ(t.MensagemPainel(), "Os dados foram gravados com sucesso.");
  EXPECT_EQ(Contar("CALCULOEVENTO", "CODIGOEMPRESA = 1 AND CODIGOFUNCCONTR = 3 AND CODIGOPERCALCULO = 2 AND "
                                    "CODIGOEVENTO = 150"),
            1);
  t.Finalizar();
  EXPECT_TRUE(t.FormFechado());
  t.Voltar();
  EXPECT_EQ(t.AbaAtiva(), 0);
}

// A company that does not calculate absences gets no absence grid.
TEST_P(GerarLctoHoras, SemCalculoDeFaltasSemGradeDeAfastamentos) {
  auto& t = Abrir(Padrao("2"));
  EXPECT_EQ(t.TelaAfastamentos(), nullptr);
  EXPECT_EQ(t.GetForm().Grade("TnMoxDPLctoAfast"), nullptr);
  EXPECT_EQ(Titulos(t).size(), 4u);
}

// The host's run: the grid files, then the save action. Absences refused by
// the database leave the events recorded and the final page says the
// process was aborted.
TEST_P(GerarLctoHoras, PeloHostEventosFicamQuandoAfastamentosFalham) {
  const std::string eventos = Arquivo("lcto_eventos.csv",
                                      "CODIGOFUNCCONTR;COMPET;CODIGOEVENTO;CODIGOPROFTIPOAULA;VALOREVENTO\n"
                                      "1;01/02/2025;150;0;33\n");
  const std::string afast = Arquivo("lcto_afast.csv",
                                    "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAAFAST;SEQ;CODIGOSIT;DATATERMINO\n"
                                    "1;2;10/02/2025;1;9;12/02/2025\n");
  auto v = Padrao();
  v.push_back({"pCodigoFuncContr", "1-5"});
  auto r = Rodar(v, {{"TnMoxDPLctoEvento", eventos}, {"TnMoxDPLctoAfast", afast}}, {"actGravar"});
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem << Arvore(r);
  EXPECT_TRUE(Tem(r, "Dados gravados com sucesso: 1 lançamento(s) de evento gravado(s), 0 excluído(s); "
                    "1 afastamento(s) gravado(s), 0 excluído(s)."))
      << Arvore(r);
  EXPECT_EQ(Contar("CALCULOEVENTO", "CODIGOEVENTO = 150 AND VALOREVENTO = 33"), 1);
  EXPECT_EQ(Contar("AFASTAMENTO", "CODIGOFUNCCONTR = 2 AND DATAAFAST = DATE '2025-02-10'"), 1);
  // Saved with no row changed: said so, no success claimed.
  auto nada = Rodar(v, {}, {"actGravar"});
  ASSERT_EQ(nada.Codigo, pl::csConcluido) << nada.Mensagem << Arvore(nada);
  EXPECT_TRUE(Tem(nada, "Nenhum lançamento incluído, alterado ou excluído: nada foi gravado.")) << Arvore(nada);
  EXPECT_FALSE(Tem(nada, "sucesso")) << Arvore(nada);

  Sql("ALTER TABLE AFASTAMENTO ADD CONSTRAINT CK_TESTE_SIT8 CHECK (CODIGOSIT <> 8)");
  auto& t = Abrir(Padrao());
  pl::TnGradeTela& ge = *t.GetForm().Grade("TnMoxDPLctoEvento");
  ge.Incluir();
  ge.DefinirValor("CodigoFuncContr", pl::Variant(3));
  ge.DefinirValor("Compet", pl::Variant::FromDate(D(2025, 2, 1)));
  ge.DefinirValor("CodigoEvento", pl::Variant(160));
  ge.DefinirValor("ValorEvento", pl::Variant(44.0));
  ge.Gravar();
  pl::TnGradeTela& ga = *t.GetForm().Grade("TnMoxDPLctoAfast");
  ga.Incluir();
  ga.DefinirValor("CodigoFuncContr", pl::Variant(2));
  ga.DefinirValor("DataAfast", pl::Variant::FromDate(D(2025, 2, 20)));
  ga.DefinirValor("CodigoSit", pl::Variant(8));
  ga.DefinirValor("DataTermino", pl::Variant::FromDate(D(2025, 2, 21)));
  ga.Gravar();
  t.actGravarExecute();
  EXPECT_FALSE(t.GravouDados());
  EXPECT_EQ(t.MensagemPainel(), "Houve problemas na gravação dos dados e o processo foi abortado.");
  EXPECT_EQ(Contar("CALCULOEVENTO", "CODIGOEVENTO = 160 AND VALOREVENTO = 44"), 1);
  EXPECT_EQ(Contar("AFASTAMENTO", "CODIGOSIT = 8"), 0);
  bool erro = false;
  const pl::TnListaMensagem& arvore = t.MsgTreeProprio();
  for (std::size_t i = 1; i <= arvore.Quantidade(); ++i)
    if (auto* no = arvore.No(static_cast<pl::TnNoMsg>(i)))
      erro = erro || no->Texto.rfind("Houve problemas ao gravar os Afastamentos. ", 0) == 0;
  EXPECT_TRUE(erro);
  pl::DestruirDMDefinitivo(dm_);
  Sql("ALTER TABLE AFASTAMENTO DROP CONSTRAINT CK_TESTE_SIT8");
}

// A grid line naming a contract the company lacks, an event the catalogue
// lacks or a contract outside the selection is refused naming the file and
// its line; nothing is recorded.
TEST_P(GerarLctoHoras, PeloHostLinhaComCodigoInexistenteOuForaDaSelecaoRecusada) {
  struct Caso {
    const char* linha;
    const char* mensagem;
  };
  const Caso casos[] = {
      {"99;01/02/2025;150;0;33", "linha 2: Contrato 99 não cadastrado na empresa 1."},
      {"1;01/02/2025;999;0;33", "linha 2: Evento 999 não cadastrado."},
      {"3;01/02/2025;150;0;33", "linha 2: Contrato 3 fora dos Funcionários selecionados (1-2)."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.linha);
    const std::string eventos = Arquivo("lcto_eventos_recusa.csv",
                                        std::string("CODIGOFUNCCONTR;COMPET;CODIGOEVENTO;CODIGOPROFTIPOAULA;VALOREVENTO\n") +
                                            c.linha + "\n");
    auto v = Padrao("2");
    v.back() = {"pCodigoEmpresa", "1"};
    v.push_back({"pCodigoFuncContr", "1-2"});
    auto r = Rodar(v, {{"TnMoxDPLctoEvento", eventos}}, {"actGravar"});
    EXPECT_EQ(r.Codigo, pl::csParametro) << r.Mensagem;
    EXPECT_NE(r.Mensagem.find("lcto_eventos_recusa.csv, "), std::string::npos) << r.Mensagem;
    EXPECT_NE(r.Mensagem.find(c.mensagem), std::string::npos) << r.Mensagem;
    EXPECT_EQ(Contar("CALCULOEVENTO", "VALOREVENTO = 33"), 0);
  }
}

// The amounts of a grid line are what the calculation can hold: one past
// its bound (the value column took it on Firebird, PostgreSQL failed with
// the engine's overflow) or a negative one is refused naming the file's
// line and the column; nothing is recorded. One at the bound is recorded.
TEST_P(GerarLctoHoras, PeloHostValorQueOCalculoNaoGuardaRecusado) {
  struct Caso {
    const char* coluna;
    const char* valor;
    const char* mensagem;  // "" recorded
  };
  const Caso casos[] = {
      {"VALOREVENTO", "1.000.000.000.000,00",
       "linha 2: Valor inválido para a coluna ValorEvento: \"1.000.000.000.000,00\" é grande demais (o maior "
       "aceito é 99.999.999,99)."},
      {"BASEEVENTO", "100.000.000,00",
       "linha 2: Valor inválido para a coluna BaseEvento: \"100.000.000,00\" é grande"},
      {"VALOREVENTO", "-1.500,00",
       "linha 2: Valor inválido para a coluna ValorEvento: \"-1.500,00\" é negativo: o cálculo zera um "
       "evento de "
       "valor negativo"},
      {"VALOREVENTO", "99.999.999,99", ""},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(std::string(c.coluna) + " " + c.valor);
    const std::string eventos = Arquivo(
        "lcto_eventos_valor.csv", std::string("CODIGOFUNCCONTR;COMPET;CODIGOEVENTO;CODIGOPROFTIPOAULA;") +
                                      c.coluna + "\n1;01/02/2025;150;0;" + c.valor + "\n");
    auto v = Padrao();
    v.push_back({"pCodigoFuncContr", "1-2"});
    auto r = Rodar(v, {{"TnMoxDPLctoEvento", eventos}}, {"actGravar"});
    if (*c.mensagem) {
      EXPECT_EQ(r.Codigo, pl::csParametro) << r.Mensagem;
      EXPECT_NE(r.Mensagem.find(c.mensagem), std::string::npos) << r.Mensagem;
      EXPECT_EQ(Contar("CALCULOEVENTO", "CODIGOFUNCCONTR = 1 AND CODIGOEVENTO = 150"), 0);
    } else {
      ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem << Arvore(r);
      EXPECT_EQ(
          Contar("CALCULOEVENTO", "CODIGOFUNCCONTR = 1 AND CODIGOEVENTO = 150 AND VALOREVENTO = 99999999.99"),
          1);
    }
  }
}

// Two grid lines of one key would record one over the other: the second is
// refused naming both lines, and nothing is recorded.
TEST_P(GerarLctoHoras, PeloHostDuasLinhasDaMesmaChaveRecusadas) {
  const std::string eventos =
      Arquivo("lcto_eventos_repetidos.csv",
              "CODIGOFUNCCONTR;COMPET;CODIGOEVENTO;CODIGOPROFTIPOAULA;VALOREVENTO\n"
              "1;01/02/2025;150;0;33\n2;01/02/2025;150;0;34\n1;01/02/2025;150;0;35\n");
  auto v = Padrao("2");
  v.back() = {"pCodigoEmpresa", "1"};
  auto r = Rodar(v, {{"TnMoxDPLctoEvento", eventos}}, {"actGravar"});
  EXPECT_EQ(r.Codigo, pl::csParametro) << r.Mensagem;
  EXPECT_NE(r.Mensagem.find("lcto_eventos_repetidos.csv, linha 4: linha repetida: "), std::string::npos) << r.Mensagem;
  EXPECT_NE(r.Mensagem.find(" já vem na linha 2 do arquivo."), std::string::npos) << r.Mensagem;
  EXPECT_EQ(Contar("CALCULOEVENTO", "VALOREVENTO IN (33, 34, 35)"), 0);
}

}  // namespace teste

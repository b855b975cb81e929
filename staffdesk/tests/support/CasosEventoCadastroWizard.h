#pragma once
// Event duplication wizard over a database, run unchanged on Firebird and on
// PostgreSQL. Fixture: events 1, 2 and 3 outside any group; group 3 holds
// events 10, 20, 30 and 40: 10 and 40 use 20 in their bases (10 a higher
// code, 40 a lower one), 30 uses the outside event 3, 20 has 30 as
// substitute, and every detail table has rows; the outside event 2 uses 30
// in its base. Group 1 holds event 1 alone. New codes are 4, 5, 6 and 7.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Config.h"
#include "platform/core/Cp1252.h"
#include "platform/core/ExternalVars.h"
#include "platform/core/PluginLoader.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/BancoTeste.h"
#include "platform/db/Conexao.h"
#include "platform/db/ExecutarSQL.h"
#include "platform/db/SQLDataSet.h"
#include "platform/files/FileUtils.h"
#include "platform/screens/Execucao.h"
#include "platform/ui/Dialogos.h"
#include "staffdesk/events/nMoxDMEvento.h"
#include "staffdesk/events/nMoxDPEventoCadastroWizard.h"

namespace teste {

class CasosEventoCadastroWizard : public ::testing::TestWithParam<pl::TTipoCon> {
 protected:
  using Wizard = staffdesk::TnMoxDPEventoCadastroWizard;

  void SetUp() override {
    banco_ = pl::TBancoTeste::Novo(GetParam());
    if (!banco_) GTEST_SKIP() << "FOLHA_PG não definido";
    banco_->Abrir();
    modulo_ = pl::CarregarPlugin(pl::JuntoAoPrograma(STAFFDESK_PLUGIN));
    pl::LimparExternalVars();
    pasta_ = std::filesystem::temp_directory_path() /
             ("wizard-" + std::to_string(::getpid()) + "-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    std::filesystem::create_directories(pasta_);
    Sql("INSERT INTO OPCAOSISTEMA (ORDEMEVENTO) VALUES (1)");
    struct E {
      int codigo;
      const char* descr;
      const char* valor;
      int ordem;
    } eventos[] = {{1, "Salário", "1", 1},    {2, "Adicional", "1", 2}, {3, "Horas", "1", 3},
                   {10, "Base A", "1.5", 7}, {20, "Base B", "2.5", 4}, {30, "Base C", "3.5", 5},
                   {40, "Base D", "4.5", 6}};
    for (const E& e : eventos)
      Sql("INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO, VALORCALCULO, VALORMIN, VALORMAX, ORDEMCALCULO, "
          "CODIGOPROCED) VALUES (" + std::to_string(e.codigo) + ", '" + e.descr + "', " + e.valor + ", 1, 100, " +
          std::to_string(e.ordem) + ", 1)");
    Sql("INSERT INTO EVENTOBASE (CODIGOEVENTO, OPERADOR, CODIGOEVENTOBASE, CODIGOTIPO, SEQ) VALUES (10, 1, 20, 1, 5)");
    Sql("INSERT INTO EVENTOBASE (CODIGOEVENTO, OPERADOR, CODIGOEVENTOBASE, CODIGOTIPO, SEQ) VALUES (40, -1, 20, 2, 1)");
    Sql("INSERT INTO EVENTOBASE (CODIGOEVENTO, OPERADOR, CODIGOEVENTOBASE, CODIGOTIPO) VALUES (30, 1, 3, 1)");
    Sql("INSERT INTO EVENTOBASE (CODIGOEVENTO, OPERADOR, CODIGOEVENTOBASE, CODIGOTIPO) VALUES (2, 1, 30, 1)");
    Sql("INSERT INTO EVENTOSUBST (CODIGOEVENTO, CODIGOEVENTOSUBST) VALUES (20, 30)");
    Sql("INSERT INTO EVENTOTPCONTR (CODIGOEVENTO, CODIGOTIPOCONTR) VALUES (10, 1)");
    Sql("INSERT INTO EVENTOTIPOCALC (CODIGOEVENTO, CODIGOTIPOCALC) VALUES (10, 1)");
    Sql("INSERT INTO EVENTOTIPOCALC (CODIGOEVENTO, CODIGOTIPOCALC) VALUES (20, 1)");
    Sql("INSERT INTO EVENTOSITUACAO (CODIGOEVENTO, CODIGOSIT) VALUES (30, 2)");
    Sql("INSERT INTO EVENTOSELECAO (CODIGOEVENTO, CODIGOSELECAO) VALUES (40, 7)");
    Sql("INSERT INTO EVENTOFORMULA (CODIGOEVENTO, CODIGOTIPO, FORMULA) VALUES (10, 1, 'EventoValor(20)*2')");
    Sql("INSERT INTO EVENTOGRUPODUPLICAR (CODIGOEVENTOGRUPO, DESCRGRUPODUP) VALUES (1, 'Um evento')");
    Sql("INSERT INTO EVENTOGRUPODUPLICAR (CODIGOEVENTOGRUPO, DESCRGRUPODUP) VALUES (3, 'Convenção')");
    Sql("INSERT INTO EVENTOGRUPODUPLICARDET (CODIGOEVENTOGRUPO, CODIGOEVENTO) VALUES (1, 1)");
    for (int e : {10, 20, 30, 40})
      Sql("INSERT INTO EVENTOGRUPODUPLICARDET (CODIGOEVENTOGRUPO, CODIGOEVENTO) VALUES (3, " + std::to_string(e) + ")");
  }
  void TearDown() override {
    if (tela_) pl::DestruirDMDefinitivo(tela_);
    pl::LimparExternalVars();
    if (modulo_) pl::DescarregarPlugin(modulo_);
    std::error_code ec;
    if (!pasta_.empty()) std::filesystem::remove_all(pasta_, ec);
  }

  static void Sql(const std::string& s) { pl::ExecutarSQLDireto(s); }
  static int Contar(const std::string& tabela, const std::string& cond = "1=1") {
    return pl::ExecutarSQL("SELECT COUNT(*) FROM " + tabela + " WHERE " + cond)->Fields(0)->AsInteger();
  }
  static pl::Variant Campo(const std::string& tabela, const std::string& campos, const std::string& cond) {
    return pl::TnDMSQLDataSet().PegarValorCampo(tabela, campos, cond);
  }
  static std::string Arvore(const pl::TnResultadoExecucao& r) {
    std::string t;
    for (std::size_t i = 1; i <= r.Arvore.Quantidade(); ++i)
      if (auto* no = r.Arvore.No(static_cast<pl::TnNoMsg>(i))) t += no->Texto + "\n";
    return t;
  }

  static pl::TnPedidoExecucao Pedido(std::vector<std::pair<std::string, std::string>> valores,
                                     std::vector<std::pair<std::string, std::string>> grades = {},
                                     std::vector<std::string> botoes = {}) {
    pl::TnPedidoExecucao p;
    p.Tela = "TnMoxDPEventoCadastroWizard";
    p.Valores = std::move(valores);
    p.Grades = std::move(grades);
    p.Botoes = std::move(botoes);
    return p;
  }

  // The screen created and run with the values; it lives until the test ends.
  Wizard& Abrir(std::vector<std::pair<std::string, std::string>> valores) {
    tela_ = pl::CriarDMNovo("TnMoxDPEventoCadastroWizard");
    auto* w = static_cast<Wizard*>(tela_);
    for (const auto& [alias, valor] : valores) w->Item(alias).SetValue(valor);
    w->Executar();
    return *w;
  }
  Wizard& Duplicar(const std::string& grupo = "3") {
    return Abrir({{"pTipo", "0"}, {"pGrupo", grupo}, {"pNovoGrupo", "Dissídio 2025"}});
  }
  // Next until the page is active.
  static void AvancarAte(Wizard& w, int pagina) {
    while (w.PaginaAtiva() < pagina) {
      const int antes = w.PaginaAtiva();
      w.Avancar();
      ASSERT_NE(w.PaginaAtiva(), antes);
    }
  }
  static std::string Resumo(const Wizard& w) {
    std::string t;
    for (const auto& l : w.Resumo()) t += l.Texto + "\n";
    return t;
  }
  static bool Tem(const std::string& texto, const std::string& parte) { return texto.find(parte) != std::string::npos; }
  // The destination's detail dataset whose form name contains `parte`.
  static pl::TnClientDataSet& DetalheDestino(Wizard& w, const char* parte) {
    for (int k = 0; k < w.DMDes()->DetalhesCount(); ++k)
      if (w.DMDes()->Detalhe(k).NomeForm().find(parte) != std::string::npos) return w.DMDes()->Detalhe(k).DataSet();
    throw std::runtime_error(parte);
  }
  // Rows of the destination's base detail, whatever range it stands in.
  static void ComTodasAsLinhas(pl::TnClientDataSet& ds, const std::function<void()>& f) {
    ds.CancelRange();
    f();
  }

  std::unique_ptr<pl::TBancoTeste> banco_;
  pl::TnModulo modulo_ = nullptr;
  pl::TnComponent* tela_ = nullptr;
  std::filesystem::path pasta_;
};

// The host's road: parameters, the event grid, Finish and the summary file.
TEST_P(CasosEventoCadastroWizard, DuplicaPeloHostComGradeEResumo) {
  const std::string csv = (pasta_ / "eventos.csv").string();
  pl::GravarConteudoEmArquivo(csv, "CODIGOEVENTO;DESCREVENTO\n40;Cópia da Base D\n");
  const std::string arquivo = (pasta_ / "resumo.txt").string();
  pl::TnPedidoExecucao pedido = Pedido({{"pTipo", "0"}, {"pGrupo", "3"}, {"pNovoGrupo", "Dissídio 2025"},
                                        {"pValorCalculo", "0"}, {"pValorMax", "50"}, {"pArquivoResumo", arquivo}});
  const std::string relacoes = (pasta_ / "relacoes.csv").string();
  pl::GravarConteudoEmArquivo(relacoes, "CODIGOEVENTOREF;CODIGOEVENTO;MARCADO\n2;30;1\n");
  pedido.Grades = {{"TnMoxDMEvento", csv}, {"RelacaoEventosBase", relacoes}};
  pedido.Botoes = {"Finalizar", "Salvar Resumo"};
  auto r = pl::ExecutarTela(pedido);
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem << "\n" << Arvore(r);
  // New codes: the lowest free ones from 1, one per event in code order.
  EXPECT_EQ(Contar("EVENTO", "CODIGOEVENTO BETWEEN 4 AND 7"), 4);
  EXPECT_EQ(pl::VarToStr(Campo("EVENTO", "DESCREVENTO", "CODIGOEVENTO = 5")), "Base B");
  EXPECT_EQ(pl::VarToStr(Campo("EVENTO", "DESCREVENTO", "CODIGOEVENTO = 7")), "Cópia da Base D");
  EXPECT_EQ(pl::VarToStr(Campo("EVENTO", "DESCREVENTO", "CODIGOEVENTO = 40")), "Base D");
  // pValorCalculo 0 applied, pValorMax 50 applied, empty pValorMin keeps the copied value.
  EXPECT_EQ(Contar("EVENTO", "CODIGOEVENTO BETWEEN 4 AND 7 AND VALORCALCULO = 0"), 4);
  EXPECT_EQ(Contar("EVENTO", "CODIGOEVENTO BETWEEN 4 AND 7 AND VALORMAX = 50 AND VALORMIN = 1"), 4);
  // References: a higher group event (10 -> 20), a lower one (40 -> 20), an
  // outside event (30 -> 3), and the substitute (20 -> 30); SEQ not copied.
  EXPECT_EQ(Contar("EVENTOBASE", "CODIGOEVENTO = 4 AND CODIGOEVENTOBASE = 5 AND CODIGOTIPO = 1 AND SEQ = 1"), 1);
  EXPECT_EQ(Contar("EVENTOBASE", "CODIGOEVENTO = 7 AND CODIGOEVENTOBASE = 5 AND OPERADOR = -1 AND CODIGOTIPO = 2"), 1);
  EXPECT_EQ(Contar("EVENTOBASE", "CODIGOEVENTO = 6 AND CODIGOEVENTOBASE = 3"), 1);
  EXPECT_EQ(Contar("EVENTOBASE", "CODIGOEVENTO BETWEEN 4 AND 7 AND CODIGOEVENTOBASE IN (10, 20, 30, 40)"), 0);
  EXPECT_EQ(Contar("EVENTOSUBST", "CODIGOEVENTO = 5 AND CODIGOEVENTOSUBST = 6"), 1);
  EXPECT_EQ(Contar("EVENTOTPCONTR", "CODIGOEVENTO = 4"), 1);
  EXPECT_EQ(Contar("EVENTOTIPOCALC", "CODIGOEVENTO IN (4, 5)"), 2);
  EXPECT_EQ(Contar("EVENTOSITUACAO", "CODIGOEVENTO = 6 AND CODIGOSIT = 2"), 1);
  EXPECT_EQ(Contar("EVENTOSELECAO", "CODIGOEVENTO = 7 AND CODIGOSELECAO = 7"), 1);
  EXPECT_EQ(Contar("EVENTOFORMULA", "CODIGOEVENTO = 4"), 1);
  // The sources are untouched.
  EXPECT_EQ(Contar("EVENTOBASE", "CODIGOEVENTO IN (10, 40) AND CODIGOEVENTOBASE = 20"), 2);
  // The relation the grid marked: 2 receives the copy of 30.
  EXPECT_EQ(Contar("EVENTOBASE", "CODIGOEVENTO = 2 AND CODIGOEVENTOBASE = 6 AND SEQ = 1 AND ORIGEMDADO = 1"), 1);
  // The new group (first free code) points back to the origins.
  EXPECT_EQ(pl::VarToStr(Campo("EVENTOGRUPODUPLICAR", "DESCRGRUPODUP", "CODIGOEVENTOGRUPO = 2")), "Dissídio 2025");
  for (auto [novo, origem] : {std::pair{4, 10}, {5, 20}, {6, 30}, {7, 40}})
    EXPECT_EQ(Contar("EVENTOGRUPODUPLICARDET", "CODIGOEVENTOGRUPO = 2 AND CODIGOEVENTO = " + std::to_string(novo) +
                                                   " AND CODIGOEVENTOORIGEM = " + std::to_string(origem)),
              1);
  // The calculation order was computed again.
  EXPECT_EQ(pl::VarToIntDef(Campo("OPCAOSISTEMA", "ORDEMEVENTO", ""), 0), 1);
  // The summary file: the summary lines, then the final message.
  ASSERT_TRUE(std::filesystem::exists(arquivo));
  const std::string texto = pl::Cp1252ToUtf8(pl::LerArquivo(arquivo));
  EXPECT_EQ(texto.rfind("Diferênça entre os Eventos gerados com os Eventos de Origem", 0), 0u) << texto;
  EXPECT_TRUE(Tem(texto, "Origem..: 40 Base D")) << texto;
  EXPECT_TRUE(Tem(texto, "Destino.: 7 Cópia da Base D")) << texto;
  EXPECT_TRUE(Tem(texto, "Tabela: Eventos de Base")) << texto;
  const std::string fim = "Novo Grupo: 2 Dissídio 2025\r\nNovo Grupo de Eventos criado com sucesso!\r\nProcesso concluído!";
  EXPECT_TRUE(texto.size() >= fim.size() && texto.compare(texto.size() - fim.size(), fim.size(), fim) == 0) << texto;
}

// The grid marks an event not to be generated: the others are recorded and
// the new group lists only them; a second grid line for an unknown event is
// refused before anything is stored.
TEST_P(CasosEventoCadastroWizard, GradeMarcaEventoNaoGerado) {
  const std::string csv = (pasta_ / "eventos.csv").string();
  pl::GravarConteudoEmArquivo(csv, "CODIGOEVENTO;NAOGERAR\n40;1\n");
  pl::TnPedidoExecucao pedido = Pedido({{"pTipo", "0"}, {"pGrupo", "3"}, {"pNovoGrupo", "Sem D"}});
  pedido.Grades = {{"TnMoxDMEvento", csv}};
  pedido.Botoes = {"Finalizar"};
  auto r = pl::ExecutarTela(pedido);
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem << "\n" << Arvore(r);
  EXPECT_EQ(Contar("EVENTO", "CODIGOEVENTO IN (4, 5, 6)"), 3);
  EXPECT_EQ(Contar("EVENTO", "CODIGOEVENTO = 7"), 0);
  EXPECT_EQ(Contar("EVENTOGRUPODUPLICARDET", "CODIGOEVENTOGRUPO = 2"), 3);
  EXPECT_EQ(Contar("EVENTOGRUPODUPLICARDET", "CODIGOEVENTOORIGEM = 40"), 0);

  pl::GravarConteudoEmArquivo(csv, "CODIGOEVENTO;NAOGERAR\n99;1\n");
  pedido.Valores[2].second = "Outro";
  r = pl::ExecutarTela(pedido);
  EXPECT_EQ(r.Codigo, pl::csParametro) << r.Mensagem;
  EXPECT_EQ(Contar("EVENTOGRUPODUPLICAR"), 3);
  // An event left out that another one uses: Finish stays disabled and the
  // run ends with the summary's warning.
  pl::GravarConteudoEmArquivo(csv, "CODIGOEVENTO;NAOGERAR\n20;1\n");
  r = pl::ExecutarTela(pedido);
  EXPECT_EQ(r.Codigo, pl::csFalha);
  // Codes 4 to 6 are taken now: 20 becomes 8, in the bases of 7 and 11.
  EXPECT_TRUE(Tem(r.Mensagem, "Atenção! Evento 8 foi marcado par não ser gerado, sendo que:\n- Está na base do Evento 7\n- Está na base do Evento 11")) << r.Mensagem;
  EXPECT_EQ(Contar("EVENTOGRUPODUPLICAR"), 3);
  // A relation the group does not offer stops Finish; nothing is stored.
  const std::string relacoes = (pasta_ / "relacoes.csv").string();
  pl::GravarConteudoEmArquivo(relacoes, "CODIGOEVENTOREF;CODIGOEVENTO;MARCADO\n3;10;1\n");
  pedido.Grades = {{"RelacaoEventosBase", relacoes}};
  r = pl::ExecutarTela(pedido);
  EXPECT_EQ(r.Codigo, pl::csFalha);
  EXPECT_EQ(r.Mensagem, "A relação de base do evento 3 com o evento 10 não é oferecida pelo grupo.");
  EXPECT_EQ(Contar("EVENTOGRUPODUPLICAR"), 3);
}

// Parameters and the group: refusals before anything is opened; nothing
// is stored before Finish.
TEST_P(CasosEventoCadastroWizard, ParametrosEGrupo) {
  struct Caso {
    const char* oque;
    std::vector<std::pair<std::string, std::string>> valores;
    int codigo;
    const char* mensagem;
  };
  const Caso casos[] = {
      {"mínimo 10 sem máximo", {{"pValorMin", "10"}}, pl::csParametro, "Valor Mínimo está maior que o valor Máximo"},
      {"máximo 10 sem mínimo", {{"pValorMax", "10"}}, pl::csConcluido, ""},
      {"mínimo acima do máximo", {{"pValorMin", "10"}, {"pValorMax", "5"}}, pl::csParametro,
       "Valor Mínimo está maior que o valor Máximo"},
      {"grupo sem eventos", {{"pGrupo", "9"}}, pl::csParametro, "Nenhum evento cadastrado no grupo selecionado"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.oque);
    std::vector<std::pair<std::string, std::string>> v = {{"pTipo", "0"}, {"pGrupo", "3"}, {"pNovoGrupo", "Novo"}};
    for (const auto& p : c.valores) {
      auto it = std::find_if(v.begin(), v.end(), [&](auto& x) { return x.first == p.first; });
      if (it != v.end())
        it->second = p.second;
      else
        v.push_back(p);
    }
    auto r = pl::ExecutarTela(Pedido(v));
    EXPECT_EQ(r.Codigo, c.codigo) << r.Mensagem;
    if (*c.mensagem) {
      EXPECT_EQ(r.Mensagem, c.mensagem);
    }
    EXPECT_EQ(Contar("EVENTO"), 7);
    EXPECT_EQ(Contar("EVENTOGRUPODUPLICAR"), 2);
  }
}

// No free code below 5000 for every event: refused, nothing stored.
TEST_P(CasosEventoCadastroWizard, SemCodigosLivres) {
  std::vector<std::vector<pl::Variant>> linhas;
  for (int c = 4; c <= 4999; ++c)
    if (c != 10 && c != 20 && c != 30 && c != 40 && c != 100 && c != 200 && c != 300)
      linhas.push_back({c, "Ocupado"});
  {
    pl::TTransacao t;
    pl::ExecutarSQLLote("INSERT INTO EVENTO (CODIGOEVENTO, DESCREVENTO) VALUES (:C, :D)", linhas);
    t.Commit();
  }
  const int antes = Contar("EVENTO");
  auto r = pl::ExecutarTela(Pedido({{"pTipo", "0"}, {"pGrupo", "3"}, {"pNovoGrupo", "Novo"}}, {}, {"Finalizar"}));
  EXPECT_EQ(r.Codigo, pl::csParametro) << r.Mensagem;
  EXPECT_EQ(r.Mensagem, "Não há códigos livres para gerar os eventos necessários");
  EXPECT_EQ(Contar("EVENTO"), antes);
  EXPECT_EQ(Contar("EVENTOGRUPODUPLICAR"), 2);
}

// Navigation: one page per event with the new code, the check box on event
// pages only, the base page built once and its marks kept.
TEST_P(CasosEventoCadastroWizard, PaginasEMarcasDaBase) {
  Wizard& w = Duplicar();
  ASSERT_EQ(w.PaginaBase(), 4);
  ASSERT_EQ(w.PaginaResumo(), 5);
  EXPECT_EQ(w.MapaOrig().at(10)->CodigoEvento, 4);
  EXPECT_EQ(w.MapaOrig().at(40)->CodigoEvento, 7);
  EXPECT_EQ(w.MapaDest().at(6)->CodigoEvento, 30);
  EXPECT_TRUE(w.CheckBoxNaoGerar().Visible);
  AvancarAte(w, w.PaginaBase());
  EXPECT_FALSE(w.CheckBoxNaoGerar().Visible);
  EXPECT_EQ(w.ConsultasRelacao(), 1);
  // Offers: 10 and 40 may receive 5 (copy of 20), 2 may receive 6 (copy of 30).
  std::vector<std::string> filhos;
  for (const auto& no : w.Arvore())
    if (no.Nivel == 1) filhos.push_back(no.Valor + ">" + std::to_string(no.Objeto->CodigoEventoUtil));
  EXPECT_EQ(filhos, (std::vector<std::string>{"10>5", "40>5", "2>6"}));
  w.MarcarRelacao(2, 6, 0, true);
  w.Voltar();
  EXPECT_EQ(w.PaginaAtiva(), 3);
  EXPECT_TRUE(w.CheckBoxNaoGerar().Visible);
  w.Avancar();
  w.Avancar();  // summary
  w.Voltar();   // base page again, as it was
  EXPECT_EQ(w.PaginaAtiva(), w.PaginaBase());
  w.Avancar();
  EXPECT_EQ(w.ConsultasRelacao(), 1);
  bool marcado = false;
  for (const auto& no : w.Arvore())
    if (no.Nivel == 1 && no.Objeto->CodigoEventoRef == 2) marcado = no.Marcado;
  EXPECT_TRUE(marcado);
  EXPECT_TRUE(w.FinalizarHabilitado()) << Resumo(w);
  EXPECT_TRUE(Tem(Resumo(w), "[x] 2 Adicional")) << Resumo(w);
  w.Finalizar();
  ASSERT_TRUE(w.Finalizou()) << Resumo(w);
  EXPECT_EQ(Contar("EVENTOBASE", "CODIGOEVENTO = 2 AND CODIGOEVENTOBASE = 6 AND SEQ = 1 AND ORIGEMDADO = 1"), 1);
  EXPECT_EQ(Contar("EVENTOBASE", "CODIGOEVENTO = 2 AND CODIGOEVENTOBASE = 30"), 1);
}

// A run while the wizard is open does nothing; leaving it before the
// recording asks, after it does not.
TEST_P(CasosEventoCadastroWizard, NovaExecucaoESaida) {
  Wizard& w = Duplicar();
  w.Avancar();
  w.Executar();
  EXPECT_EQ(w.PaginaAtiva(), 1);
  auto& respostas = pl::TnRespostasDialogo::Instancia();
  respostas.Limpar();
  respostas.Adicionar("descartar as alterações", "Não");
  EXPECT_FALSE(w.PodeSair());
  respostas.Limpar();
  respostas.Adicionar("descartar as alterações", "Sim");
  EXPECT_TRUE(w.PodeSair());
  respostas.Limpar();
  respostas.Adicionar("descartar as alterações", "Não");
  AvancarAte(w, w.PaginaResumo());
  w.Finalizar();
  ASSERT_TRUE(w.Finalizou()) << Resumo(w);
  EXPECT_TRUE(w.PodeSair());
  respostas.Limpar();
}

// An event marked not to be generated that another one uses: its warning
// block, Finish disabled until the mark or the reference goes.
TEST_P(CasosEventoCadastroWizard, EventoNaoGeradoAindaUsado) {
  Wizard& w = Duplicar();
  w.Avancar();  // page of 20 (new 5)
  w.SetNaoGerar(true);
  AvancarAte(w, w.PaginaResumo());
  const std::string r = Resumo(w);
  EXPECT_TRUE(Tem(r, "Atenção! Evento 5 foi marcado par não ser gerado, sendo que:\n- Está na base do Evento 4\n"
                     "- Está na base do Evento 7\n")) << r;
  EXPECT_TRUE(Tem(r, "Para permitir finalizar deve-se habilitar o evento")) << r;
  EXPECT_FALSE(w.FinalizarHabilitado());
  // The mark goes: the summary allows Finish.
  w.IrParaPagina(1);
  EXPECT_EQ(w.PaginaAtiva(), 1);
  EXPECT_TRUE(w.CheckBoxNaoGerar().Checked);
  w.SetNaoGerar(false);
  AvancarAte(w, w.PaginaResumo());
  EXPECT_TRUE(w.FinalizarHabilitado()) << Resumo(w);
  // Marked again, the references go: 5 is dropped, the others recorded.
  w.IrParaPagina(1);
  w.SetNaoGerar(true);
  pl::TnClientDataSet& base = DetalheDestino(w, "Base");
  base.CancelRange();
  for (base.First(); !base.Eof();)
    if (base.FieldByName("CODIGOEVENTOUTIL")->AsInteger() == 5)
      base.Delete();
    else
      base.Next();
  AvancarAte(w, w.PaginaResumo());
  ASSERT_TRUE(w.FinalizarHabilitado()) << Resumo(w);
  w.Finalizar();
  ASSERT_TRUE(w.Finalizou()) << Resumo(w);
  EXPECT_TRUE(Tem(Resumo(w), "Eventos não gerados:\n   5 Base B\n")) << Resumo(w);
  EXPECT_EQ(Contar("EVENTO", "CODIGOEVENTO IN (4, 6, 7)"), 3);
  EXPECT_EQ(Contar("EVENTO", "CODIGOEVENTO = 5"), 0);
  EXPECT_EQ(Contar("EVENTOSUBST", "CODIGOEVENTO = 5"), 0);
  EXPECT_EQ(Contar("EVENTOGRUPODUPLICARDET", "CODIGOEVENTOGRUPO = 2"), 3);
}

// Every event marked not to be generated: nothing to record.
TEST_P(CasosEventoCadastroWizard, TodosNaoGerados) {
  Wizard& w = Duplicar("1");
  w.SetNaoGerar(true);
  AvancarAte(w, w.PaginaResumo());
  ASSERT_TRUE(w.FinalizarHabilitado()) << Resumo(w);
  w.Finalizar();
  EXPECT_FALSE(w.Finalizou());
  EXPECT_EQ(w.PaginaAtiva(), w.PaginaResumo());
  const std::string r = Resumo(w);
  EXPECT_TRUE(Tem(r, "Eventos não gerados:\n   4 Salário\n")) << r;
  EXPECT_TRUE(Tem(r, "Não há evento a ser gravado.")) << r;
  EXPECT_EQ(Contar("EVENTO"), 7);
  EXPECT_EQ(Contar("EVENTOGRUPODUPLICAR"), 2);
}

// A chosen relation closing a cycle with a copy's own base.
TEST_P(CasosEventoCadastroWizard, ReferenciaCircular) {
  Wizard& w = Duplicar();
  pl::TnClientDataSet& base = DetalheDestino(w, "Base");
  base.CancelRange();
  base.Append();
  base.FieldByName("CODIGOEVENTO")->SetValue(6);
  base.FieldByName("OPERADOR")->SetValue(1);
  base.FieldByName("CODIGOEVENTOUTIL")->SetValue(2);
  base.FieldByName("CODIGOTIPO")->SetValue(1);
  base.Post();
  AvancarAte(w, w.PaginaBase());
  w.MarcarRelacao(2, 6, 0, true);
  w.Avancar();
  const std::string r = Resumo(w);
  EXPECT_TRUE(Tem(r, "Atenção, referência circular encontrada.\n")) << r;
  EXPECT_TRUE(Tem(r, "2 -> 6 -> 2")) << r;
  EXPECT_FALSE(w.FinalizarHabilitado());
  bool asterisco = false;
  for (const auto& i : w.ItensCombo()) asterisco = asterisco || i.Texto == "6 * Base C";
  EXPECT_TRUE(asterisco);
  w.Voltar();
  w.MarcarRelacao(2, 6, 0, false);
  w.Avancar();
  EXPECT_TRUE(w.FinalizarHabilitado()) << Resumo(w);
  for (const auto& i : w.ItensCombo()) EXPECT_NE(i.Texto, "6 * Base C");
}

// Editing the group in place: nothing created; unmarking an existing
// relation deletes exactly that row; a changed field is written in place.
TEST_P(CasosEventoCadastroWizard, EdicaoDoGrupo) {
  Wizard& w = Abrir({{"pTipo", "1"}, {"pGrupo", "3"}});
  EXPECT_FALSE(w.CheckBoxNaoGerar().Visible);
  EXPECT_EQ(w.ItensCombo().size(), 5u);
  pl::TnClientDataSet& des = w.DMDes()->Principal();
  ASSERT_TRUE(des.Locate("CODIGOEVENTO", 20));
  des.Edit();
  des.FieldByName("DESCREVENTO")->SetValue("Base B editada");
  des.Post();
  w.IrParaPagina(4);  // "Relação Evento Duplicar"
  ASSERT_EQ(w.PaginaAtiva(), w.PaginaBase());
  w.MarcarRelacao(10, 20, 5, false);
  w.Avancar();
  ASSERT_TRUE(w.FinalizarHabilitado()) << Resumo(w);
  EXPECT_TRUE(Tem(Resumo(w), "Atenção! \r\nQuando o processo for de EDIÇÃO")) << Resumo(w);
  const int antes = Contar("EVENTOBASE");
  w.Finalizar();
  ASSERT_TRUE(w.Finalizou()) << Resumo(w);
  EXPECT_EQ(Contar("EVENTOBASE"), antes - 1);
  EXPECT_EQ(Contar("EVENTOBASE", "CODIGOEVENTO = 10 AND CODIGOEVENTOBASE = 20"), 0);
  EXPECT_EQ(Contar("EVENTOBASE", "CODIGOEVENTO = 40 AND CODIGOEVENTOBASE = 20"), 1);
  EXPECT_EQ(Contar("EVENTO"), 7);
  EXPECT_EQ(Contar("EVENTOGRUPODUPLICAR"), 2);
  EXPECT_EQ(pl::VarToStr(Campo("EVENTO", "DESCREVENTO", "CODIGOEVENTO = 20")), "Base B editada");
  EXPECT_EQ(w.MsgFinal(), "Processo concluído!");
}

// Editing a duplicated group offers the bases of the origins; marking one
// inserts a row with the next SEQ and ORIGEMDADO 1.
TEST_P(CasosEventoCadastroWizard, EdicaoDeGrupoDuplicadoOfereceBasesDaOrigem) {
  auto r = pl::ExecutarTela(Pedido({{"pTipo", "0"}, {"pGrupo", "3"}, {"pNovoGrupo", "Cópias"}}, {}, {"Finalizar"}));
  ASSERT_EQ(r.Codigo, pl::csConcluido) << r.Mensagem << Arvore(r);
  Sql("UPDATE EVENTOBASE SET SEQ = 4 WHERE CODIGOEVENTO = 2 AND CODIGOEVENTOBASE = 30");
  Wizard& w = Abrir({{"pTipo", "1"}, {"pGrupo", "2"}});
  AvancarAte(w, w.PaginaBase());
  bool oferecida = false;
  for (const auto& no : w.Arvore())
    if (no.Nivel == 1 && no.Objeto->CodigoEventoRef == 2 && no.Objeto->CodigoEventoUtil == 6)
      oferecida = !no.Marcado && !no.Objeto->BeginCheckState;
  ASSERT_TRUE(oferecida);
  w.MarcarRelacao(2, 6, 4, true);
  w.Avancar();
  ASSERT_TRUE(w.FinalizarHabilitado()) << Resumo(w);
  w.Finalizar();
  ASSERT_TRUE(w.Finalizou()) << Resumo(w);
  EXPECT_EQ(Contar("EVENTOBASE", "CODIGOEVENTO = 2 AND CODIGOEVENTOBASE = 6 AND SEQ = 5 AND ORIGEMDADO = 1"), 1);
  EXPECT_EQ(Contar("EVENTOBASE", "CODIGOEVENTO = 2"), 2);
}

// "Salvar Resumo": cancelled writes nothing; confirmed into a folder names
// the file after the group.
TEST_P(CasosEventoCadastroWizard, SalvarResumo) {
  Wizard& w = Duplicar();
  AvancarAte(w, w.PaginaResumo());
  w.Finalizar();
  ASSERT_TRUE(w.Finalizou()) << Resumo(w);
  w.SalvarResumo();
  EXPECT_TRUE(std::filesystem::is_empty(pasta_));
  w.Item("pArquivoResumo").SetValue(pasta_.string());
  w.SalvarResumo();
  const auto arquivo = pasta_ / "Dissidio 2025.txt";
  ASSERT_TRUE(std::filesystem::exists(arquivo));
  const std::string texto = pl::Cp1252ToUtf8(pl::LerArquivo(arquivo.string()));
  EXPECT_TRUE(Tem(texto, "Resumo dos Eventos inseridos nas bases")) << texto;
  EXPECT_TRUE(Tem(texto, w.MsgFinal()));
}

// One transaction for events, details, base relations and group: a failure
// in any of them leaves none of them stored.
TEST_P(CasosEventoCadastroWizard, GravacaoAtomica) {
  struct Caso {
    const char* oque;
    std::function<void(Wizard&)> preparar;  // before the summary
    std::function<void(Wizard&)> marcar;    // on the base page
    const char* mensagem;
    std::string nomeGrupo;
  };
  const std::string longo(80, 'x');
  const Caso casos[] = {
      {"eventos",
       [](Wizard& w) {
         pl::TnClientDataSet& des = w.DMDes()->Principal();
         des.Locate("CODIGOEVENTO", 6);
         des.Edit();
         des.FieldByName("DESCREVENTO")->SetValue(std::string(150, 'd'));
         des.Post();
       },
       {}, "Erro ao inserir os Eventos, inserção cancelada", "Novo"},
      {"detalhes", [](Wizard&) { Sql("INSERT INTO EVENTOTIPOCALC (CODIGOEVENTO, CODIGOTIPOCALC) VALUES (5, 1)"); }, {},
       "Erro ao inserir os Detalhes dos Evento, inserção cancelada.", "Novo"},
      {"bases",
       [](Wizard&) {
         Sql("INSERT INTO EVENTOBASE (CODIGOEVENTO, OPERADOR, CODIGOEVENTOBASE, CODIGOTIPO) VALUES (2, 1, 6, 1)");
       },
       [](Wizard& w) { w.MarcarRelacao(2, 6, 0, true); }, "", "Novo"},
      {"grupo", {}, {}, "Ocorreu um erro inesperado ao gravar novo Grupo de Eventos.", longo},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.oque);
    if (tela_) pl::DestruirDMDefinitivo(tela_);
    Wizard& w = Abrir({{"pTipo", "0"}, {"pGrupo", "3"}, {"pNovoGrupo", c.nomeGrupo}});
    if (c.preparar) c.preparar(w);
    AvancarAte(w, w.PaginaBase());
    if (c.marcar) c.marcar(w);
    w.Avancar();
    ASSERT_TRUE(w.FinalizarHabilitado()) << Resumo(w);
    w.Finalizar();
    EXPECT_FALSE(w.Finalizou());
    EXPECT_EQ(w.PaginaAtiva(), w.PaginaResumo());
    if (*c.mensagem) {
      EXPECT_TRUE(Tem(Resumo(w) + w.MsgFinal(), c.mensagem)) << Resumo(w) << w.MsgFinal();
    }
    if (c.nomeGrupo == longo) {
      EXPECT_TRUE(Tem(w.MsgFinal(), "\r\nstack:\r\n")) << w.MsgFinal();
      EXPECT_TRUE(Tem(w.MsgFinal(), "Verifique o novo Grupo criado!"));
      EXPECT_FALSE(Tem(w.MsgFinal(), "Processo concluído!"));
    }
    EXPECT_EQ(Contar("EVENTO"), 7);
    EXPECT_EQ(Contar("EVENTOBASE", "CODIGOEVENTO BETWEEN 4 AND 7"), 0);
    EXPECT_EQ(Contar("EVENTOTIPOCALC", "CODIGOEVENTO = 4"), 0);
    EXPECT_EQ(Contar("EVENTOBASE", "CODIGOEVENTO = 2 AND CODIGOEVENTOBASE = 6 AND SEQ IS NOT NULL"), 0);
    EXPECT_EQ(Contar("EVENTOGRUPODUPLICAR"), 2);
    Sql("DELETE FROM EVENTOTIPOCALC WHERE CODIGOEVENTO = 5");
    Sql("DELETE FROM EVENTOBASE WHERE CODIGOEVENTO = 2 AND CODIGOEVENTOBASE = 6");
  }
}

// The calculation order fails after the commit: its message is raised, the
// recording stays, the wizard stays on the summary.
TEST_P(CasosEventoCadastroWizard, OrdemDeCalculoFalhaDepoisDeGravar) {
  Sql("DELETE FROM OPCAOSISTEMA");
  Wizard& w = Duplicar();
  AvancarAte(w, w.PaginaResumo());
  try {
    w.Finalizar();
    FAIL() << "sem erro";
  } catch (const std::exception& e) {
    EXPECT_TRUE(Tem(e.what(), "Para Ordenar Eventos é necessário configurar a opção do sistema")) << e.what();
  }
  EXPECT_FALSE(w.Finalizou());
  EXPECT_EQ(w.PaginaAtiva(), w.PaginaResumo());
  EXPECT_EQ(Contar("EVENTO", "CODIGOEVENTO BETWEEN 4 AND 7"), 4);
  EXPECT_EQ(Contar("EVENTOGRUPODUPLICAR"), 3);
}

}  // namespace teste
